#include "conversions.hpp"

#include <cmath>
#include <limits>

#include "numeric_error.hpp"

namespace tarvex::platform {

namespace {

template <class Int>
Int RoundInto(long double value) {
  if (!std::isfinite(value)) throw NumericOverflow("Integer overflow");
  const long double rounded = std::rint(value);  // half to even, as Currency::FromScaled
  if (rounded < static_cast<long double>(std::numeric_limits<Int>::min()) ||
      rounded > static_cast<long double>(std::numeric_limits<Int>::max())) {
    throw NumericOverflow("Integer overflow");
  }
  return static_cast<Int>(rounded);
}

}  // namespace

int16_t ToInt16(double value) { return RoundInto<int16_t>(value); }
// A currency value's ten-thousandths are exact in long double, so its halves are seen exactly.
int16_t ToInt16(Currency value) { return RoundInto<int16_t>(value.ToLongDouble()); }
int32_t ToInt32(double value) { return RoundInto<int32_t>(value); }
int32_t ToInt32(Currency value) { return RoundInto<int32_t>(value.ToLongDouble()); }

}  // namespace tarvex::platform
