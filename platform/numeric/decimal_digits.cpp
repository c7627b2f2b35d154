#include "decimal_digits.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>
#include <type_traits>

#include "numeric_error.hpp"

namespace tarvex::platform {

namespace {

void Normalize(DecimalDigits& d) {
  size_t lead = 0;
  while (lead < d.digits.size() && d.digits[lead] == '0') ++lead;
  d.digits.erase(0, lead);
  d.pointPos -= static_cast<int>(lead);
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) {
    d.negative = false;
    d.pointPos = 0;
  }
}

// Parses the output of to_chars in scientific form: "-d.ddde+XX".
DecimalDigits FromScientific(std::string_view text) {
  DecimalDigits d;
  size_t i = 0;
  if (text[i] == '-') {
    d.negative = true;
    ++i;
  }
  int exponent = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      d.digits.push_back(c);
    } else if (c == 'e') {
      std::from_chars(text.data() + i + 1 + (text[i + 1] == '+'), text.data() + text.size(), exponent);
      break;
    }
  }
  d.pointPos = exponent + 1;
  Normalize(d);
  return d;
}

// The text path: the library writes the digits, and they are read back.
DecimalDigits SignificantByText(double value, int digits) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1);
  return FromScientific(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
}

using Wide = unsigned __int128;

constexpr std::array<Wide, 55> kPow5 = [] {
  std::array<Wide, 55> p{};  // 5^54 is the last power below 2^127
  p[0] = 1;
  for (size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 5;
  return p;
}();

constexpr std::array<uint64_t, 20> kPow10 = [] {
  std::array<uint64_t, 20> p{};
  p[0] = 1;
  for (size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
  return p;
}();

// Drops the trailing zeros of at most 16 digits: 8, 4, 2 and 1 at a time.
SignificantDigits Stripped(bool negative, uint64_t digits, int exponent) {
  for (const int zeros : {8, 4, 2, 1}) {
    if (digits % kPow10[static_cast<size_t>(zeros)] == 0) {
      digits /= kPow10[static_cast<size_t>(zeros)];
      exponent += zeros;
    }
  }
  return {negative, digits, exponent};
}

// The doubles nearest to 10^-30 ... 10^30.
constexpr int kKleinsteZehnerpotenz = 30;
constexpr std::array<double, 61> kZehnerpotenzen = [] {
  std::array<double, 61> p{};
  double hoch = 1;
  for (int i = 0; i <= kKleinsteZehnerpotenz; ++i) {
    p[static_cast<size_t>(kKleinsteZehnerpotenz + i)] = hoch;
    p[static_cast<size_t>(kKleinsteZehnerpotenz - i)] = 1 / hoch;
    hoch *= 10;
  }
  return p;
}();

constexpr std::array<int, kPow5.size()> kPow5Bits = [] {
  std::array<int, kPow5.size()> bits{};
  for (size_t i = 0; i < bits.size(); ++i) {
    for (Wide p = kPow5[i]; p != 0; p >>= 1) ++bits[i];
  }
  return bits;
}();

// a x 2^-shift as its whole part and whether it rounds up (half to even); the caller makes
// sure the shifted value fits U.
struct Geteilt {
  Wide whole;
  bool up;
};

template <typename U>
Geteilt Shifted(U a, int shift) {
  if (shift <= 0) return {static_cast<Wide>(a << -shift), false};
  const U whole = a >> shift;
  const U rest = a & ((U{1} << shift) - 1);
  const U half = U{1} << (shift - 1);
  return {whole, rest > half || (rest == half && (whole & 1) != 0)};
}

// The digits of m x 2^e (m > 0) rounded to `precision` significant digits half to even, by
// integer arithmetic: q = m x 2^e x 10^s = m x 5^s x 2^(e+s) for the s that gives q
// `precision` whole digits, in 64 bits when they suffice. Empty when 128 bits do not cover
// the number (very large or very small), and the text path takes it.
std::optional<SignificantDigits> SignificantByInteger(bool negative, uint64_t m, int e, double magnitude,
                                                      int precision) {
  const uint64_t lowest = kPow10[static_cast<size_t>(precision - 1)];
  const uint64_t highest = kPow10[static_cast<size_t>(precision)];
  const int log2 = static_cast<int>(std::bit_width(m)) - 1 + e;  // floor(log2 x)
  // floor(log10 x) is this or one more: the nearest double of the power of ten decides, and
  // when it misleads, the second attempt or the text path puts it right.
  int log10 = (log2 * 78913) >> 18;
  const int naechste = log10 + 1 + kKleinsteZehnerpotenz;
  if (naechste < 0 || naechste >= static_cast<int>(kZehnerpotenzen.size()) ||
      magnitude >= kZehnerpotenzen[static_cast<size_t>(naechste)]) {
    ++log10;
  }
  for (int attempt = 0; attempt < 2; ++attempt, --log10) {
    const int s = precision - 1 - log10;
    if (s < 0 || s >= static_cast<int>(kPow5.size())) return std::nullopt;
    const int shift = -(e + s);  // to the right
    const int bits = static_cast<int>(std::bit_width(m)) + kPow5Bits[static_cast<size_t>(s)] + std::max(-shift, 0);
    Geteilt q;
    if (bits <= 64 && shift < 64) {
      q = Shifted<uint64_t>(m * static_cast<uint64_t>(kPow5[static_cast<size_t>(s)]), shift);
    } else if (bits <= 128 && shift < 128) {
      q = Shifted<Wide>(m * kPow5[static_cast<size_t>(s)], shift);
    } else {
      return std::nullopt;
    }
    if (q.whole < lowest) continue;  // the power of ten was one too high
    if (q.whole >= highest) return std::nullopt;
    auto digits = static_cast<uint64_t>(q.whole) + (q.up ? 1 : 0);
    int exponent = log10 - precision + 1;
    if (digits == highest) {  // rounded up to the next power of ten
      digits = lowest;
      ++exponent;
    }
    return Stripped(negative, digits, exponent);
  }
  return std::nullopt;
}

SignificantDigits SignificantUncached(double value, uint64_t bits, int precision);

// A recomputation meets the same rates, limits and amounts again and again: the last results
// are kept by the number's bits (per thread).
SignificantDigits Significant(double value, int precision) {
  if (!std::isfinite(value)) throw NumericOverflow("Not a finite number");
  if (value == 0) return {};
  struct Gemerkt {
    uint64_t bits = 0;
    int precision = 0;  // 0: empty
    SignificantDigits digits;
  };
  thread_local std::array<Gemerkt, 256> gemerkt{};
  const auto bits = std::bit_cast<uint64_t>(value);
  Gemerkt& platz = gemerkt[((bits ^ (bits >> 32)) * 0x9E3779B97F4A7C15ull) >> 56];
  if (platz.bits != bits || platz.precision != precision) {
    platz = {bits, precision, SignificantUncached(value, bits, precision)};
  }
  return platz.digits;
}

SignificantDigits SignificantUncached(double value, uint64_t bits, int precision) {
  const bool negative = (bits >> 63) != 0;
  const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
  uint64_t m = bits & ((uint64_t{1} << 52) - 1);
  int e = biased == 0 ? -1074 : biased - 1075;
  if (biased != 0) m |= uint64_t{1} << 52;
  const int zeros = std::countr_zero(m);
  if (auto fast = SignificantByInteger(negative, m >> zeros, e + zeros, std::fabs(value), precision)) {
    return *fast;
  }
  const DecimalDigits text = SignificantByText(value, precision);
  uint64_t digits = 0;
  for (char c : text.digits) digits = digits * 10 + static_cast<uint64_t>(c - '0');
  return {text.negative, digits, text.pointPos - static_cast<int>(text.digits.size())};
}

DecimalDigits FromSignificant(const SignificantDigits& s) {
  DecimalDigits d;
  if (s.digits == 0) return d;
  char buffer[24];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, s.digits).ptr;
  d.negative = s.negative;
  d.digits.assign(buffer, end);
  d.pointPos = static_cast<int>(d.digits.size()) + s.exponent;
  return d;
}

DecimalDigits FromInteger(__int128 value, int decimals) {
  DecimalDigits d;
  d.negative = value < 0;
  unsigned __int128 magnitude = d.negative ? -static_cast<unsigned __int128>(value) : value;
  if (magnitude <= std::numeric_limits<uint64_t>::max()) {  // every currency amount
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<uint64_t>(magnitude)).ptr;
    d.digits.assign(buffer, end);
    d.pointPos = static_cast<int>(d.digits.size()) - decimals;
    Normalize(d);
    return d;
  }
  std::string reversed;
  do {
    reversed.push_back(static_cast<char>('0' + static_cast<int>(magnitude % 10)));
    magnitude /= 10;
  } while (magnitude != 0);
  d.digits.assign(reversed.rbegin(), reversed.rend());
  d.pointPos = static_cast<int>(d.digits.size()) - decimals;
  Normalize(d);
  return d;
}

}  // namespace

DecimalDigits Normalized(DecimalDigits value) {
  Normalize(value);
  return value;
}

SignificantDigits SignificantOf(float value) { return Significant(static_cast<double>(value), 7); }
SignificantDigits SignificantOf(double value) { return Significant(value, 15); }
DecimalDigits DigitsOf(float value) { return FromSignificant(SignificantOf(value)); }
DecimalDigits DigitsOf(double value) { return FromSignificant(SignificantOf(value)); }
DecimalDigits DigitsOf(Currency value) { return FromInteger(value.Raw(), 4); }
DecimalDigits DigitsOf(int64_t value) { return FromInteger(value, 0); }
DecimalDigits DigitsOfScaled(__int128 mantissa, int decimals) { return FromInteger(mantissa, decimals); }

DecimalDigits RoundHalfAway(DecimalDigits value, int decimals) {
  const int keep = value.pointPos + decimals;  // digits that stay
  if (keep >= static_cast<int>(value.digits.size())) return value;
  if (keep < 0) return DecimalDigits{};
  const bool up = value.digits[static_cast<size_t>(keep)] >= '5';
  value.digits.resize(static_cast<size_t>(keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && value.digits[static_cast<size_t>(i)] == '9') {
      value.digits[static_cast<size_t>(i)] = '0';
      --i;
    }
    if (i >= 0) {
      ++value.digits[static_cast<size_t>(i)];
    } else {
      value.digits.insert(value.digits.begin(), '1');
      ++value.pointPos;
    }
  }
  Normalize(value);
  return value;
}

DecimalDigits ShiftPoint(DecimalDigits value, int n) {
  if (!value.IsZero()) value.pointPos += n;
  return value;
}

std::string ToPlainDotText(const DecimalDigits& value) {
  if (value.IsZero()) return "0";
  std::string text = value.negative ? "-" : "";
  const int size = static_cast<int>(value.digits.size());
  if (value.pointPos <= 0) {
    text += "0.";
    text.append(static_cast<size_t>(-value.pointPos), '0');
    text += value.digits;
  } else if (value.pointPos >= size) {
    text += value.digits;
    text.append(static_cast<size_t>(value.pointPos - size), '0');
  } else {
    text += value.digits.substr(0, static_cast<size_t>(value.pointPos));
    text += '.';
    text += value.digits.substr(static_cast<size_t>(value.pointPos));
  }
  return text;
}

namespace {

// The powers of ten a float and a double hold exactly, for the reading of short decimals.
template <class T>
constexpr int kExakteZehnerpotenzen = std::is_same_v<T, float> ? 10 : 22;
template <class T>
constexpr uint64_t kExakteMantisse = uint64_t{1} << std::numeric_limits<T>::digits;

template <class T>
constexpr std::array<T, kExakteZehnerpotenzen<T> + 1> kExakteHoch = [] {
  std::array<T, kExakteZehnerpotenzen<T> + 1> p{};
  p[0] = 1;
  for (size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
  return p;
}();

// Digits that make an integer the type holds exactly, times or divided by a power of ten it
// holds exactly: one multiplication or division rounds them correctly, as the parsing of
// their text does. Nothing for longer digits or larger exponents.
template <class T>
std::optional<T> KurzGelesen(const DecimalDigits& value) {
  if (value.digits.size() > 19) return std::nullopt;
  uint64_t n = 0;
  for (const char c : value.digits) n = n * 10 + static_cast<uint64_t>(c - '0');
  if (n > kExakteMantisse<T>) return std::nullopt;
  const int exponent = value.pointPos - static_cast<int>(value.digits.size());
  if (exponent < -kExakteZehnerpotenzen<T> || exponent > kExakteZehnerpotenzen<T>) return std::nullopt;
  const auto ganz = static_cast<T>(n);
  const T betrag = exponent < 0 ? ganz / kExakteHoch<T>[static_cast<size_t>(-exponent)]
                                : ganz * kExakteHoch<T>[static_cast<size_t>(exponent)];
  return value.negative ? -betrag : betrag;
}

template <class T>
T ParseFloat(const DecimalDigits& value) {
  if (value.IsZero()) return T{0};
  if (const auto kurz = KurzGelesen<T>(value)) return *kurz;
  // Scientific text keeps the string short whatever the exponent.
  std::string text = value.negative ? "-0." : "0.";
  text += value.digits;
  char exponent[16];
  const auto end = std::to_chars(exponent, exponent + sizeof exponent, value.pointPos).ptr;
  text += 'e';
  text.append(exponent, end);
  T result{};
  const auto r = std::from_chars(text.data(), text.data() + text.size(), result);
  if (r.ec == std::errc::result_out_of_range && value.pointPos > 0) {
    throw NumericOverflow("Number out of range");
  }
  return result;
}

}  // namespace

double ToDouble(const DecimalDigits& value) { return ParseFloat<double>(value); }

std::optional<double> ToDoubleIfInRange(const DecimalDigits& value) {
  try {
    return ToDouble(value);
  } catch (const NumericOverflow&) {
    return std::nullopt;
  }
}
float ToSingle(const DecimalDigits& value) { return ParseFloat<float>(value); }

std::optional<float> ToSingleIfInRange(const DecimalDigits& value) {
  try {
    return ToSingle(value);
  } catch (const NumericOverflow&) {
    return std::nullopt;
  }
}

Currency ToCurrency(const DecimalDigits& value) {
  if (value.IsZero()) return Currency{};
  // Ten-thousandths: the digits up to the fourth decimal, the rest decides half to even.
  const int whole = value.pointPos + 4;
  if (whole > 19) throw NumericOverflow("Currency overflow");
  __int128 units = 0;
  for (int i = 0; i < whole; ++i) {
    units = units * 10 + (i < static_cast<int>(value.digits.size()) ? value.digits[static_cast<size_t>(i)] - '0' : 0);
  }
  if (whole < static_cast<int>(value.digits.size())) {
    const std::string rest = value.digits.substr(static_cast<size_t>(std::max(whole, 0)));
    const int leadingZeros = whole < 0 ? -whole : 0;
    int cmp;  // rest compared with one half
    if (leadingZeros > 0) {
      cmp = -1;
    } else if (rest[0] != '5') {
      cmp = rest[0] > '5' ? 1 : -1;
    } else {
      cmp = rest.size() > 1 ? 1 : 0;  // normalized: no trailing zeros
    }
    if (cmp > 0 || (cmp == 0 && units % 2 != 0)) units += 1;
  }
  if (value.negative) units = -units;
  if (units > std::numeric_limits<int64_t>::max() || units < std::numeric_limits<int64_t>::min()) {
    throw NumericOverflow("Currency overflow");
  }
  return Currency::FromRaw(static_cast<int64_t>(units));
}

}  // namespace tarvex::platform
