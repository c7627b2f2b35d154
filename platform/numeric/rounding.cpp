#include "rounding.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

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

// A number's significant digits rounded half away from zero to `decimals` places, as a whole
// number of those places, where that number is below `grenze`: straight from the digits, as
// the rounding of the digits' text gives it, without building and parsing the text (the
// searches round every amount of every recomputation so). Nothing for a larger number.
std::optional<int64_t> GanzeStellen(const SignificantDigits& s, int decimals, uint64_t grenze) {
  if (s.digits == 0) return int64_t{0};
  const int e = s.exponent + decimals;
  uint64_t n = s.digits;
  if (e >= 0) {
    for (int i = 0; i < e; ++i) {
      if (n >= grenze) return std::nullopt;
      n *= 10;
    }
  } else if (e < -19) {
    n = 0;  // fifteen significant digits at most, below half of 10^19
  } else {
    uint64_t teiler = 1;
    for (int i = 0; i < -e; ++i) teiler *= 10;
    const uint64_t rest = n % teiler;
    n /= teiler;
    if (rest >= teiler - rest) ++n;  // the first digit dropped is 5 or more
  }
  if (n >= grenze) return std::nullopt;
  return s.negative ? -static_cast<int64_t>(n) : static_cast<int64_t>(n);
}

// Integers below 2^53 are doubles exactly, and a division of two is rounded correctly, as the
// parsing of the decimal's text is.
constexpr uint64_t kExakteGanzzahl = uint64_t{1} << 53;
// The powers of ten a double holds exactly.
constexpr double kZehnerpotenzen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A currency value's decimals, and the divisors that drop some of them.
constexpr int kWaehrungsstellen = 4;
constexpr int64_t kGanzeZehnerpotenzen[] = {1, 10, 100, 1000, 10000};

template <typename T>
std::optional<int64_t> BinaerGezeigt(T x, int decimals) {
  if (!std::isfinite(x) || decimals < 0 || decimals > 22) return std::nullopt;
  return GanzeStellen(SignificantOf(x), decimals, kExakteGanzzahl);
}

// The whole number of places read back as the number they stand for.
double Gelesen(int64_t stellen, int decimals) {
  return static_cast<double>(stellen) / kZehnerpotenzen[static_cast<size_t>(decimals)];
}

}  // namespace

Currency Int(Currency x) { return Currency::FromRaw(FloorDiv(x.Raw(), Currency::kScale) * Currency::kScale); }

Currency Fix(Currency x) { return Currency::FromRaw(x.Raw() / Currency::kScale * Currency::kScale); }

std::optional<int64_t> ShownUnits(float x, int decimals) { return BinaerGezeigt(x, decimals); }
std::optional<int64_t> ShownUnits(double x, int decimals) { return BinaerGezeigt(x, decimals); }

std::optional<int64_t> ShownUnits(Currency x, int decimals) {
  // A currency value's digits are its ten-thousandths: rounded half away from zero to up to
  // four places they are a whole number of those places; beyond four nothing rounds.
  if (decimals < 0 || decimals > 22) return std::nullopt;
  const int gerundet = std::min(decimals, kWaehrungsstellen);
  const auto teiler = static_cast<uint64_t>(kGanzeZehnerpotenzen[static_cast<size_t>(kWaehrungsstellen - gerundet)]);
  const int64_t raw = x.Raw();
  const uint64_t betrag = raw < 0 ? 0 - static_cast<uint64_t>(raw) : static_cast<uint64_t>(raw);
  uint64_t n = betrag / teiler + (2 * (betrag % teiler) >= teiler ? 1 : 0);
  for (int i = gerundet; i < decimals && n < kExakteGanzzahl; ++i) n *= 10;
  if (n >= kExakteGanzzahl) return std::nullopt;
  return raw < 0 ? -static_cast<int64_t>(n) : static_cast<int64_t>(n);
}

namespace {

// Without text where the whole number of places is exact in a double, through the digits'
// text otherwise.
template <typename T>
double GerundetGelesen(T x, int decimals) {
  if (const auto n = ShownUnits(x, decimals)) return Gelesen(*n, decimals);
  return Read(RoundHalfAway(DigitsOf(x), decimals));
}

}  // namespace

double RundenPerFormat(float x, int decimals) { return GerundetGelesen(x, decimals); }
double RundenPerFormat(double x, int decimals) { return GerundetGelesen(x, decimals); }
double RundenPerFormat(Currency x, int decimals) { return GerundetGelesen(x, decimals); }

int64_t Cents(float x) {
  // Below 2^40 cents the hundredths read back and scaled by 100 come back to the same whole.
  if (std::isfinite(x)) {
    if (const auto n = GanzeStellen(SignificantOf(x), 2, uint64_t{1} << 40)) return *n;
  }
  return std::llround(Read(RoundHalfAway(DigitsOf(x), 2)) * 100.0);
}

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
