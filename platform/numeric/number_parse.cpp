/*
 * Reads numbers written with the user's separators into decimal digits, without going through
 * binary. There are two grammars: a lenient one that takes a plus sign, an exponent and loosely
 * placed grouping, and a strict one for amounts that refuses these. Each collects the digits
 * without separators, remembers how many stood before the point and must consume the whole text.
 * The remaining functions build on the strict grammar and add a range check, a limit or a test of
 * unfinished input.
 */
#include "number_parse.hpp"

#include <cmath>

namespace tarvex::platform {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool StartsWith(std::string_view text, size_t at, const std::string& what) {
  // An empty separator never matches; otherwise, with no grouping set, "1234,5" would be refused
  // at the comma as a group of four digits. `at` may equal the text's size but not exceed it, or
  // substr throws.
  return !what.empty() && text.substr(at, what.size()) == what;
}

// Builds the number from its digits, of which `integerDigits` stand before the point, and
// its decimal exponent.
DecimalDigits Compose(bool negative, std::string digits, size_t integerDigits, long exponent) {
  DecimalDigits d;
  d.negative = negative;
  d.digits = std::move(digits);
  // The point stands after this many digits: "1,5E3" has digits "15" and 1 + 3 = 4, which is 1500.
  d.pointPos = static_cast<int>(integerDigits) + static_cast<int>(exponent);
  return Normalized(std::move(d));
}

}  // namespace

std::optional<DecimalDigits> ParseLocaleNumber(std::string_view text, const Separators& separators) {
  text = Trim(text);
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  std::string digits;
  for (;;) {
    if (i < text.size() && IsDigit(text[i])) {
      digits.push_back(text[i++]);
    } else if (!digits.empty() && StartsWith(text, i, separators.grouping) &&
               i + separators.grouping.size() < text.size() && IsDigit(text[i + separators.grouping.size()])) {
      // Only a separator between two digits is skipped, but group lengths are not checked: with
      // "." as grouping, "1.5" reads as 15.
      i += separators.grouping.size();
    } else {
      break;
    }
  }
  const size_t integerDigits = digits.size();
  if (StartsWith(text, i, separators.decimal)) {
    i += separators.decimal.size();
    while (i < text.size() && IsDigit(text[i])) digits.push_back(text[i++]);
  }
  if (digits.empty()) return std::nullopt;
  long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool minus = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) minus = text[i++] == '-';
    if (i >= text.size() || !IsDigit(text[i])) return std::nullopt;
    while (i < text.size() && IsDigit(text[i])) {
      exponent = exponent * 10 + (text[i++] - '0');
      // Checked at each digit, so a long exponent cannot overflow; it applies before the sign, so
      // "1E-401" is refused as well.
      if (exponent > 400) return std::nullopt;
    }
    if (minus) exponent = -exponent;
  }
  if (i != text.size()) return std::nullopt;
  return Compose(negative, std::move(digits), integerDigits, exponent);
}

namespace {

// The strict parser's syntax alone, whatever the size of the number.
std::optional<DecimalDigits> ParseStrictSyntax(std::string_view text, const Separators& separators, bool allowMinus) {
  text = Trim(text);
  size_t i = 0;
  bool negative = false;
  if (allowMinus && i < text.size() && text[i] == '-') {
    negative = true;
    ++i;
  }
  std::string digits;
  size_t groupDigits = 0;  // digits since the last grouping separator
  bool grouped = false;
  while (i < text.size()) {
    if (IsDigit(text[i])) {
      digits.push_back(text[i++]);
      ++groupDigits;
    } else if (StartsWith(text, i, separators.grouping)) {
      // The first group holds 1 to 3 digits, every later one exactly 3.
      if (groupDigits == 0 || groupDigits > 3 || (grouped && groupDigits != 3)) return std::nullopt;
      grouped = true;
      groupDigits = 0;
      i += separators.grouping.size();
    } else {
      break;
    }
  }
  // The loop checks a group only when another separator follows, so the last one is checked here:
  // "12.34" fails with "." as grouping.
  if (grouped && groupDigits != 3) return std::nullopt;
  const size_t integerDigits = digits.size();
  if (StartsWith(text, i, separators.decimal)) {
    i += separators.decimal.size();
    while (i < text.size() && IsDigit(text[i])) digits.push_back(text[i++]);
  }
  if (i != text.size() || digits.empty()) return std::nullopt;
  return Compose(negative, std::move(digits), integerDigits, 0);
}

}  // namespace

std::optional<DecimalDigits> ParseStrictAmount(std::string_view text, const Separators& separators, bool allowMinus) {
  std::optional<DecimalDigits> amount = ParseStrictSyntax(text, separators, allowMinus);
  if (amount && !ToDoubleIfInRange(*amount)) return std::nullopt;
  return amount;
}

bool IsStrictAmountBeyond(std::string_view text, const Separators& separators, bool allowMinus, double limit) {
  const std::optional<DecimalDigits> amount = ParseStrictSyntax(text, separators, allowMinus);
  // Uses the syntax alone, because ParseStrictAmount would already drop a number too large for a
  // double, which has to count as beyond. Malformed text gives false.
  return amount && Exceeds(*amount, limit);
}

bool IsStrictAmountPrefix(std::string_view text, const Separators& separators, bool allowMinus) {
  // Typing goes on at the end: a digit completes a sign, a leading separator or an empty
  // text, and at most three complete a started group of thousands.
  std::string completed(text);
  // With "." as grouping, "1." passes once it is "1.000", and "-" as "-0"; "1.2345" fails every
  // time, as added zeros cannot mend a group that is too long.
  for (int digits = 0; digits <= 3; ++digits) {
    if (ParseStrictAmount(completed, separators, allowMinus)) return true;
    completed.push_back('0');
  }
  return false;
}

bool Exceeds(const DecimalDigits& value, double limit) {
  const std::optional<double> number = ToDoubleIfInRange(value);
  // A number without a double in range exceeds whatever the limit is. The magnitude is compared,
  // and a value equal to the limit does not exceed it.
  return !number || std::fabs(*number) > limit;
}

std::optional<double> StrictAmountUpTo(std::string_view text, const Separators& separators, bool allowMinus,
                                       double limit) {
  const std::optional<DecimalDigits> amount = ParseStrictAmount(text, separators, allowMinus);
  // Malformed text and an amount over the limit both give none; IsStrictAmountBeyond tells them
  // apart.
  if (!amount || Exceeds(*amount, limit)) return std::nullopt;
  return ToDouble(*amount);
}

}  // namespace tarvex::platform
