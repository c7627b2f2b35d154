#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "currency.hpp"

namespace tarvex::platform {

// A number as decimal text: value = 0.d1d2d3... x 10^pointPos, negative when `negative`.
// `digits` holds no leading or trailing zeros; the value zero has empty digits.
// Every number is formatted through this form, so a single is seen as the 7 significant
// digits it shows and a double as its 15, never as its binary expansion.
struct DecimalDigits {
  bool negative = false;
  std::string digits;
  int pointPos = 0;

  bool IsZero() const { return digits.empty(); }
  friend bool operator==(const DecimalDigits&, const DecimalDigits&) = default;
};

// A number rounded to its significant digits as one integer: value = +-digits x 10^exponent,
// `digits` without trailing zeros (zero: digits 0, exponent 0). The digits are those of the
// binary value rounded half to even, exactly as DigitsOf gives them, without building text.
struct SignificantDigits {
  bool negative = false;
  uint64_t digits = 0;
  int exponent = 0;
};

SignificantDigits SignificantOf(float value);   // 7 significant digits
SignificantDigits SignificantOf(double value);  // 15 significant digits

DecimalDigits DigitsOf(float value);                            // 7 significant digits
DecimalDigits DigitsOf(double value);                           // 15 significant digits
DecimalDigits DigitsOf(Currency value);                         // exact
DecimalDigits DigitsOf(int64_t value);                          // exact
DecimalDigits DigitsOfScaled(__int128 mantissa, int decimals);  // mantissa / 10^decimals, exact

// Drops leading and trailing zeros (and the sign of zero) of hand-built digits.
DecimalDigits Normalized(DecimalDigits value);

// Rounds half away from zero to `decimals` places after the point (decimals >= 0).
DecimalDigits RoundHalfAway(DecimalDigits value, int decimals);

// Multiplies by 10^n exactly (a shift of the point).
DecimalDigits ShiftPoint(DecimalDigits value, int n);

// The value with "." as decimal point and no exponent, e.g. "-0.0125", for exact parsing.
std::string ToPlainDotText(const DecimalDigits& value);

double ToDouble(const DecimalDigits& value);  // correctly rounded
// The same, or nothing for a value beyond the double range (hundreds of digits), where
// ToDouble throws: for input that counts such a number as no number.
std::optional<double> ToDoubleIfInRange(const DecimalDigits& value);
float ToSingle(const DecimalDigits& value);  // correctly rounded, straight from the decimal
// The same, or nothing for a value beyond the single range (1e39), where ToSingle throws.
std::optional<float> ToSingleIfInRange(const DecimalDigits& value);
Currency ToCurrency(const DecimalDigits& value);  // half to even at the fourth decimal

}  // namespace tarvex::platform
