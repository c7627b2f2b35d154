#include "rounding.hpp"

#include <cmath>

#include "decimal_digits.hpp"
#include "numeric_error.hpp"

namespace tarvex::platform {

namespace {

double Read(const DecimalDigits& d) { return ToDouble(d); }

int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

}  // namespace

Currency Int(Currency x) { return Currency::FromRaw(FloorDiv(x.Raw(), Currency::kScale) * Currency::kScale); }

Currency Fix(Currency x) { return Currency::FromRaw(x.Raw() / Currency::kScale * Currency::kScale); }

double RundenPerFormat(float x, int decimals) { return Read(RoundHalfAway(DigitsOf(x), decimals)); }
double RundenPerFormat(double x, int decimals) { return Read(RoundHalfAway(DigitsOf(x), decimals)); }
double RundenPerFormat(Currency x, int decimals) { return Read(RoundHalfAway(DigitsOf(x), decimals)); }

int64_t Cents(float x) { return std::llround(Read(RoundHalfAway(DigitsOf(x), 2)) * 100.0); }

int64_t Cents(Currency x) {
  const int64_t raw = x.Raw();
  const int64_t half = raw < 0 ? -50 : 50;
  return (raw + half) / 100;
}

double KaufmRunden(Currency wert, int16_t stellen) {
  if (stellen < 0) return 0.0;
  if (stellen >= 4) return wert.ToDouble();  // already exact at four decimals
  int64_t scale = 1;
  for (int i = 0; i < stellen; ++i) scale *= 10;
  // Int(raw * 10^n / 10^4 + 0.5) = floor((raw * 10^n + 5000) / 10^4), exact in 128 bits.
  const __int128 shifted = static_cast<__int128>(wert.Raw()) * scale + Currency::kScale / 2;
  __int128 whole = shifted / Currency::kScale;
  if (shifted % Currency::kScale < 0) --whole;
  return static_cast<double>(whole) / static_cast<double>(scale);
}

double KaufmRunden(double wert, int16_t stellen) {
  if (stellen < 0) return 0.0;
  const double scale = std::pow(10.0, stellen);
  return std::floor(wert * scale + 0.5) / scale;
}

double KaufmRunden(const Variant& wert, int16_t stellen) {
  if (wert.kind() == Variant::Kind::Currency) return KaufmRunden(wert.AsCurrency(), stellen);
  return KaufmRunden(wert.ToDouble(), stellen);
}

}  // namespace tarvex::platform
