#pragma once

#include <string>
#include <string_view>

#include "separators.hpp"
#include "variant.hpp"

namespace tarvex::platform {

// Formats a number with a named format or a digit pattern, as amounts are shown everywhere.
// The value is first written as decimal text (7 significant digits for a single, 15 for a
// double, exactly for currency and integers), that text is rounded half away from zero to
// the pattern's decimals, and the user's separators are put in: 0.285f gives "0,29" and
// 1.005 gives "1,01" under German separators.
//
// Named formats (any case): "Standard" (#,##0.00), "Fixed" (0.00), "Percent" (0.00%, the
// value times 100), "General Number" (plain number text). A pattern has up to three
// sections "positive;negative;zero" with the placeholders 0 (digit always shown), # (digit
// shown when significant), "." (decimal separator), "," between integer placeholders
// (thousands grouping) and "%" (times 100); other characters, quoted "text" and \x are
// written as they stand before or after the number. A text value that is a number in the
// user's locale is formatted as that number; any other text comes back unchanged. A value
// that rounds to zero at the decimals shown is zero: it never shows as minus zero ("-0,00"),
// and a negative one takes the zero section, where there is one, not the negative one.
std::string FormatNumber(const Variant& value, std::string_view pattern, const Separators& separators);

// Plain number text: the shortest form of the stored type with the user's decimal separator
// and no grouping ("14,6", not "14,6000003814697"); very large or small values in exponent
// form ("1,234568E+07").
std::string PlainNumberText(const Variant& value, const Separators& separators);

// A number as a box shows it for editing: plain decimal text with the user's decimal separator,
// no grouping and never exponent form, which reads back as the same value. A single or double
// keeps the digits of PlainNumberText where they read back as the same value ("14,6",
// "1234,5"), else the fewest more that do (12345678 gives "12345678", not "12345680"); a
// currency or integer is exact anyway.
std::string ExactNumberText(const Variant& value, const Separators& separators);

// Text in a fixed-width field: the pattern "!" followed by n "@" left-aligns in n characters,
// n "@" alone right-align; a longer text comes back whole, never cut.
std::string PadText(std::string_view text, std::string_view pattern);

}  // namespace tarvex::platform
