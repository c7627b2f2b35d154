#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

#include "currency.hpp"
#include "variant.hpp"

namespace tarvex::platform {

// Int: the largest whole number not above x (Int(-2.5) = -3); the type stays.
inline float Int(float x) { return std::floor(x); }
inline double Int(double x) { return std::floor(x); }
inline long double Int(long double x) { return std::floor(x); }
Currency Int(Currency x);

// Fix: truncation toward zero (Fix(-2.5) = -2).
inline float Fix(float x) { return std::trunc(x); }
inline double Fix(double x) { return std::trunc(x); }
Currency Fix(Currency x);

// Rounding by formatting: the value written with `decimals` places as Format does (7 or 15
// significant digits, then half away from zero) and read back as a number.
double RundenPerFormat(float x, int decimals);
double RundenPerFormat(double x, int decimals);
double RundenPerFormat(Currency x, int decimals);

// The same rounding as a whole number of the places (1234.565 at 2 places is 123457), without
// building text; nothing where that number is 2^53 or more, the number is not finite, or the
// places are not 0 to 22.
std::optional<int64_t> ShownUnits(float x, int decimals);
std::optional<int64_t> ShownUnits(double x, int decimals);
std::optional<int64_t> ShownUnits(Currency x, int decimals);

// Commercial rounding half up at `stellen` decimals: Int(wert * 10^stellen + 0.5) / 10^stellen
// for every stellen >= 0, 0 for a negative count. A currency value is scaled exactly; other
// numbers are scaled in double precision.
double KaufmRunden(Currency wert, int16_t stellen);
double KaufmRunden(double wert, int16_t stellen);
double KaufmRunden(const Variant& wert, int16_t stellen);

// An amount in whole cents, for money decisions that compare exact cents: a single as the
// decimal it shows (7 significant digits, so 6839.1f is 683910 cents and not a hundredth of a
// cent more), a currency value exactly; both rounded half away from zero at the cent.
int64_t Cents(float x);
int64_t Cents(Currency x);

}  // namespace tarvex::platform
