#pragma once

#include <optional>
#include <string_view>

#include "decimal_digits.hpp"
#include "separators.hpp"

namespace tarvex::platform {

// Text to number as the user's locale reads it (the runtime's conversion of text in
// arithmetic): blanks around it, a leading sign, the locale's grouping separators between
// digits, its decimal separator and an exponent are accepted. Empty or malformed text
// gives nothing.
std::optional<DecimalDigits> ParseLocaleNumber(std::string_view text, const Separators& separators);

// "Numeric in the user's locale".
inline bool IsNumeric(std::string_view text, const Separators& separators) {
  return ParseLocaleNumber(text, separators).has_value();
}

// The one strict parser of typed amounts: optional blanks around, a leading "-" only where
// `allowMinus`, digits grouped by the locale's grouping separator in threes (or not at all),
// at most one decimal separator; no exponent, no currency sign, no "+".
std::optional<DecimalDigits> ParseStrictAmount(std::string_view text, const Separators& separators, bool allowMinus);

// Whether `text` is the beginning of an amount the strict parser takes: the amount itself,
// or a text the user is still typing ("", "-" where a sign is allowed, ",", "1.0" on the
// way to "1.000"). Text that no further typing makes an amount gives false.
bool IsStrictAmountPrefix(std::string_view text, const Separators& separators, bool allowMinus);

// What a window says when it refuses a typed text the strict parser does not take.
inline constexpr const char* kKeineGueltigeZahl = "Bitte geben Sie eine gültige Zahl ein!";

}  // namespace tarvex::platform
