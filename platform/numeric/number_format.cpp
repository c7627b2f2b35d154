#include "number_format.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "decimal_digits.hpp"
#include "number_parse.hpp"
#include "rounding.hpp"

namespace tarvex::platform {

namespace {

DecimalDigits DigitsOfNumber(const Variant& value) {
  switch (value.kind()) {
    case Variant::Kind::Empty:
      return {};
    case Variant::Kind::Int16:
      return DigitsOf(static_cast<int64_t>(value.AsInt16()));
    case Variant::Kind::Int32:
      return DigitsOf(static_cast<int64_t>(value.AsInt32()));
    case Variant::Kind::Single:
      return DigitsOf(value.AsSingle());
    case Variant::Kind::Double:
      return DigitsOf(value.AsDouble());
    case Variant::Kind::Currency:
      return DigitsOf(value.AsCurrency());
    case Variant::Kind::Text:
      break;
  }
  return {};
}

int Precision(const Variant& value) {
  switch (value.kind()) {
    case Variant::Kind::Single:
      return 7;
    case Variant::Kind::Double:
      return 15;
    default:
      return 0;  // exact types never switch to exponent form
  }
}

// Whether `text` is `lowerName` in any case (ASCII).
bool IsName(std::string_view text, std::string_view lowerName) {
  return std::equal(text.begin(), text.end(), lowerName.begin(), lowerName.end(),
                    [](char c, char n) { return (c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c) == n; });
}

// Splits a pattern into its sections at ";" outside quotes and escapes.
std::vector<std::string> Sections(std::string_view pattern) {
  std::vector<std::string> sections(1);
  bool quoted = false;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '"') quoted = !quoted;
    if (!quoted && c == '\\' && i + 1 < pattern.size()) {
      sections.back() += c;
      sections.back() += pattern[++i];
      continue;
    }
    if (!quoted && c == ';') {
      sections.emplace_back();
    } else {
      sections.back() += c;
    }
  }
  return sections;
}

struct Section {
  std::string prefix, suffix;
  int minInteger = 0;
  int minDecimals = 0;
  int maxDecimals = 0;
  bool point = false;
  bool grouping = false;
  bool percent = false;
};

Section ParseSection(std::string_view text) {
  struct Element {
    char kind;  // '0', '#', '.', ',', or 'L' for literal text
    std::string literal;
  };
  std::vector<Element> elements;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      const size_t end = text.find('"', i + 1);
      const size_t stop = end == std::string_view::npos ? text.size() : end;
      elements.push_back({'L', std::string(text.substr(i + 1, stop - i - 1))});
      i = stop;
    } else if (c == '\\' && i + 1 < text.size()) {
      elements.push_back({'L', std::string(1, text[++i])});
    } else if (c == '0' || c == '#' || c == '.' || c == ',') {
      elements.push_back({c, {}});
    } else {
      elements.push_back({'L', std::string(1, c)});
    }
  }
  Section s;
  s.percent = text.find('%') != std::string_view::npos;
  const auto isNumberPart = [](const Element& e) { return e.kind != 'L' && e.kind != ','; };
  const auto first = std::find_if(elements.begin(), elements.end(), isNumberPart);
  const auto last = std::find_if(elements.rbegin(), elements.rend(), isNumberPart);
  if (first == elements.end()) {  // no placeholder: the literals alone
    for (const auto& e : elements) s.prefix += e.kind == 'L' ? e.literal : std::string(1, e.kind);
    return s;
  }
  const auto lastIt = last.base();
  for (auto it = elements.begin(); it != first; ++it) s.prefix += it->literal;
  for (auto it = lastIt; it != elements.end(); ++it) s.suffix += it->kind == 'L' ? it->literal : "";
  bool inDecimals = false;
  for (auto it = first; it != lastIt; ++it) {
    switch (it->kind) {
      case '.':
        s.point = true;
        inDecimals = true;
        break;
      case ',':
        if (!inDecimals) s.grouping = true;
        break;
      case '0':
        if (inDecimals) {
          ++s.minDecimals;
          ++s.maxDecimals;
        } else {
          ++s.minInteger;
        }
        break;
      case '#':
        if (inDecimals) ++s.maxDecimals;
        break;
      default:
        break;  // literals inside the number are not shown
    }
  }
  return s;
}

// Written straight into one text: sign, prefix, the integer digits (zero-padded to the
// section's minimum, grouped in threes), the point and the decimals (zero-padded), suffix.
std::string Render(DecimalDigits d, const Section& s, bool showSign, const Separators& separators) {
  if (s.percent) d = ShiftPoint(d, 2);
  d = RoundHalfAway(std::move(d), s.maxDecimals);
  const std::string_view digits = d.digits;
  const size_t size = digits.size();
  const size_t integerDigits = d.pointPos > 0 ? static_cast<size_t>(d.pointPos) : 0;
  const size_t integerWidth = std::max(integerDigits, static_cast<size_t>(std::max(s.minInteger, 0)));
  const size_t leadingZeros = integerWidth - integerDigits;
  // The decimals: the digits after the point, or zeros up to the first digit and all digits.
  const size_t fractionZeros = d.pointPos < 0 ? static_cast<size_t>(-d.pointPos) : 0;
  const std::string_view fractionDigits = d.pointPos > 0 ? digits.substr(std::min(size, integerDigits)) : digits;

  const size_t fractionWidth =
      std::max(fractionZeros + fractionDigits.size(), static_cast<size_t>(std::max(s.minDecimals, 0)));
  const size_t groups = s.grouping && integerWidth > 0 ? (integerWidth - 1) / 3 : 0;
  const bool sign = showSign && d.negative;  // a value rounded to zero has no sign
  std::string out(static_cast<size_t>(sign) + s.prefix.size() + integerWidth + groups * separators.grouping.size() +
                      (s.point ? separators.decimal.size() + fractionWidth : 0) + s.suffix.size(),
                  '0');
  char* p = out.data();
  auto put = [&p](std::string_view text) { p = std::copy(text.begin(), text.end(), p); };
  if (sign) *p++ = '-';
  put(s.prefix);
  for (size_t i = 0; i < integerWidth; ++i) {
    if (s.grouping && i > 0 && (integerWidth - i) % 3 == 0) put(separators.grouping);
    const size_t at = i - leadingZeros;  // position in the digits
    *p++ = i < leadingZeros || at >= size ? '0' : digits[at];
  }
  if (s.point) {
    put(separators.decimal);
    p += fractionZeros;  // already '0'
    put(fractionDigits);
    p = out.data() + (out.size() - s.suffix.size());  // the rest of the decimals stay '0'
  }
  put(s.suffix);
  return out;
}

// Whether `d` rounds to zero at the decimals of `s` (percent: after the shift).
bool ShownAsZero(DecimalDigits d, const Section& s) {
  if (s.percent) d = ShiftPoint(d, 2);
  return RoundHalfAway(std::move(d), s.maxDecimals).IsZero();
}

std::string ExponentText(DecimalDigits d, int precision, const Separators& separators) {
  // Written as one digit before the point; rounding may carry into a new leading digit.
  int exponent = d.pointPos - 1;
  d = RoundHalfAway(ShiftPoint(d, -exponent), precision - 1);
  exponent += d.pointPos - 1;
  d.pointPos = 1;
  std::string out = d.negative ? "-" : "";
  out += d.digits.substr(0, 1);
  if (d.digits.size() > 1) out += separators.decimal + d.digits.substr(1);
  const int magnitude = std::abs(exponent);
  out += exponent < 0 ? "E-" : "E+";
  if (magnitude < 10) out += '0';
  char buffer[8];
  out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr);
  return out;
}

std::string PlainDigitsText(const DecimalDigits& d, int precision, const Separators& separators) {
  if (d.IsZero()) return "0";
  const int exponent = d.pointPos - 1;
  if (precision > 0 && (exponent >= precision || exponent < -4)) {
    return ExponentText(d, precision, separators);
  }
  const int decimals = std::max(0, static_cast<int>(d.digits.size()) - d.pointPos);
  Section s;
  s.minInteger = 1;
  s.maxDecimals = decimals;
  s.point = decimals > 0;
  return Render(d, s, true, separators);
}

// The significant digits of a single or double that read back as the same value, as a box's
// text is read: straight into the type, or through a double into a single. The digits of its
// plain text first, then one more at a time (a single needs at most 9, a double 17).
template <class T>
DecimalDigits ExactDigits(T value, DecimalDigits digits, int precision) {
  const auto readsBack = [value](const DecimalDigits& d) {
    const std::optional<double> wide = ToDoubleIfInRange(d);
    if (!wide) return false;
    if constexpr (std::is_same_v<T, float>) {
      const std::optional<float> narrow = ToSingleIfInRange(d);
      return narrow && *narrow == value && static_cast<float>(*wide) == value;
    } else {
      return *wide == value;
    }
  };
  for (int p = precision + 1; !readsBack(digits) && p <= 17; ++p) {
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, p - 1);
    const auto parsed =
        ParseLocaleNumber(std::string_view(buffer, static_cast<size_t>(written.ptr - buffer)), Separators{".", ""});
    if (!parsed) break;
    digits = *parsed;
  }
  return digits;
}

// The sections of a pattern, parsed once per pattern (an empty section stays empty); the
// few patterns of the program are formatted thousands of times.
const std::vector<std::optional<Section>>& ParsedPattern(std::string_view pattern) {
  thread_local std::unordered_map<std::string, std::vector<std::optional<Section>>> cache;
  // Texts of one kind come in runs: the pattern of the last call is looked up first.
  thread_local const std::pair<const std::string, std::vector<std::optional<Section>>>* last = nullptr;
  if (last != nullptr && last->first == pattern) return last->second;
  const auto found = cache.find(std::string(pattern));
  if (found != cache.end()) {
    last = &*found;
    return found->second;
  }
  std::vector<std::optional<Section>> parsed;
  for (const std::string& section : Sections(pattern)) {
    parsed.push_back(section.empty() && !parsed.empty() ? std::nullopt : std::optional<Section>(ParseSection(section)));
  }
  last = &*cache.emplace(std::string(pattern), std::move(parsed)).first;
  return last->second;
}

// A section that writes the number alone, with at least one integer digit and a fixed count
// of decimals: "0.00", "#,##0.00", the formats of the amounts.
bool PlainFixed(const Section& s) {
  return s.prefix.empty() && s.suffix.empty() && !s.percent && s.minInteger == 1 && s.minDecimals == s.maxDecimals &&
         s.point == (s.maxDecimals > 0) && s.maxDecimals <= 15;
}

// The number rounded as Render rounds it, as a whole number of the places, where that is exact.
std::optional<int64_t> UnitsOfNumber(const Variant& value, int decimals) {
  const auto ganz = [decimals](int64_t v) {
    for (int i = 0; i < decimals; ++i) v *= 10;
    return v;
  };
  switch (value.kind()) {
    case Variant::Kind::Empty:
      return 0;
    case Variant::Kind::Int16:
    case Variant::Kind::Int32:
      if (decimals > 9) return std::nullopt;  // beyond, 64 bits might not hold it
      return ganz(value.kind() == Variant::Kind::Int16 ? value.AsInt16() : value.AsInt32());
    case Variant::Kind::Single:
      return ShownUnits(value.AsSingle(), decimals);
    case Variant::Kind::Double:
      return ShownUnits(value.AsDouble(), decimals);
    case Variant::Kind::Currency:
      return ShownUnits(value.AsCurrency(), decimals);
    case Variant::Kind::Text:
      break;
  }
  return std::nullopt;
}

// The whole number of places written as Render writes the section: the amounts of every
// recomputation's panels take this way, without a text of digits to round. One text of the
// final size, which short amounts keep without an allocation.
std::string RenderUnits(int64_t units, const Section& s, const Separators& separators) {
  const bool negative = units < 0;  // a value rounded to zero has no sign
  const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(units) : static_cast<uint64_t>(units);
  uint64_t divisor = 1;
  for (int i = 0; i < s.maxDecimals; ++i) divisor *= 10;
  char whole[24];
  const auto wholeSize =
      static_cast<size_t>(std::to_chars(whole, whole + sizeof whole, magnitude / divisor).ptr - whole);
  const size_t groups = s.grouping ? (wholeSize - 1) / 3 : 0;
  const auto decimals = static_cast<size_t>(s.maxDecimals);
  std::string out(static_cast<size_t>(negative) + wholeSize + groups * separators.grouping.size() +
                      (s.point ? separators.decimal.size() + decimals : 0),
                  '0');
  char* p = out.data();
  auto put = [&p](std::string_view text) { p = std::copy(text.begin(), text.end(), p); };
  if (negative) *p++ = '-';
  for (size_t i = 0; i < wholeSize; ++i) {
    if (s.grouping && i > 0 && (wholeSize - i) % 3 == 0) put(separators.grouping);
    *p++ = whole[i];
  }
  if (s.point) {
    put(separators.decimal);
    uint64_t fraction = magnitude % divisor;
    for (size_t i = decimals; i > 0; --i, fraction /= 10) p[i - 1] = static_cast<char>('0' + fraction % 10);
  }
  return out;
}

}  // namespace

std::string PlainNumberText(const Variant& value, const Separators& separators) {
  if (value.IsEmpty()) return {};
  if (value.IsText()) return value.AsText();
  return PlainDigitsText(DigitsOfNumber(value), Precision(value), separators);
}

std::string ExactNumberText(const Variant& value, const Separators& separators) {
  if (value.IsEmpty()) return {};
  if (value.IsText()) return value.AsText();
  DecimalDigits digits = DigitsOfNumber(value);
  if (value.kind() == Variant::Kind::Single && std::isfinite(value.AsSingle())) {
    digits = ExactDigits(value.AsSingle(), std::move(digits), Precision(value));
  } else if (value.kind() == Variant::Kind::Double && std::isfinite(value.AsDouble())) {
    digits = ExactDigits(value.AsDouble(), std::move(digits), Precision(value));
  }
  return PlainDigitsText(digits, 0, separators);  // precision 0: never exponent form
}

std::string FormatNumber(const Variant& value, std::string_view pattern, const Separators& separators) {
  Variant parsedNumber;
  if (value.IsText()) {
    const auto parsed = ParseLocaleNumber(value.AsText(), separators);
    if (!parsed) return value.AsText();
    parsedNumber = ToDouble(*parsed);
  }
  const Variant& number = value.IsText() ? parsedNumber : value;
  std::string_view custom = pattern;
  if (IsName(pattern, "standard")) {
    custom = "#,##0.00";
  } else if (IsName(pattern, "fixed")) {
    custom = "0.00";
  } else if (IsName(pattern, "percent")) {
    custom = "0.00%";
  } else if (pattern.empty() || IsName(pattern, "general number")) {
    return PlainNumberText(number, separators);
  }
  const std::vector<std::optional<Section>>& sections = ParsedPattern(custom);
  if (sections.size() == 1 && sections[0] && PlainFixed(*sections[0])) {
    if (const auto units = UnitsOfNumber(number, sections[0]->maxDecimals)) {
      return RenderUnits(*units, *sections[0], separators);
    }
  }
  const DecimalDigits digits = DigitsOfNumber(number);
  const Section first = sections[0].value_or(Section{});
  const std::optional<Section>* negative = sections.size() > 1 && sections[1] ? &sections[1] : nullptr;
  // A negative value that rounds to zero at the decimals it would be shown with is zero: it
  // never shows as minus zero, nor in the negative section.
  if (digits.negative && ShownAsZero(digits, negative ? **negative : first)) {
    if (sections.size() > 2 && sections[2]) return Render({}, *sections[2], false, separators);
    return Render({}, first, false, separators);
  }
  if (digits.IsZero() && sections.size() > 2 && sections[2]) {
    return Render(digits, *sections[2], false, separators);
  }
  if (digits.negative && negative) {
    DecimalDigits magnitude = digits;
    magnitude.negative = false;
    return Render(magnitude, **negative, false, separators);
  }
  return Render(digits, first, true, separators);
}

std::string PadText(std::string_view text, std::string_view pattern) {
  const bool left = !pattern.empty() && pattern.front() == '!';
  const size_t width = static_cast<size_t>(std::count(pattern.begin(), pattern.end(), '@'));
  // Width counts characters, not bytes: "€" is one.
  const size_t length = static_cast<size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
  if (length >= width) return std::string(text);
  const std::string fill(width - length, ' ');
  return left ? std::string(text) + fill : fill + std::string(text);
}

}  // namespace tarvex::platform
