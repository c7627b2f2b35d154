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
// at most one decimal separator; no exponent, no currency sign, no "+". A number beyond the
// range of a double (309 digits and more) is no amount: whatever it parses to converts to a
// double without an overflow. What the computation carries is the kinds' limits below.
std::optional<DecimalDigits> ParseStrictAmount(std::string_view text, const Separators& separators, bool allowMinus);

// Whether `text` is the beginning of an amount the strict parser takes: the amount itself,
// or a text the user is still typing ("", "-" where a sign is allowed, ",", "1.0" on the
// way to "1.000"). Text that no further typing makes an amount gives false.
bool IsStrictAmountPrefix(std::string_view text, const Separators& separators, bool allowMinus);

// What a window says when it refuses a typed text the strict parser does not take.
inline constexpr const char* kKeineGueltigeZahl = "Bitte geben Sie eine gültige Zahl ein!";

// ---- The largest amounts a box or prompt takes, one for each kind of amount ----
//
// A box or prompt refuses a larger amount when it is typed, so no stored value can make a
// recomputation overflow. The computation carries amounts as currency values, whose range
// ends at 922.337.203.685.477,5807 (64 bits of ten-thousandths), and as doubles converted to
// them. On its way an amount is added to a few dozen others, taken twelve or thirteen times
// for a year, multiplied by a rate in percent before the division by 100 (x 100), by the
// factors of the car window and the transition zone (below 2) and, in the gross-up searches
// and projections, by a few hundred steps. The largest limit below, 9.999.999, squared is
// 1e14, still below that range: even the product of two accepted amounts fits, and a year
// of months at the monthly limit times 100 (1,2e8) leaves a margin of more than a million.
// Both amount limits keep to the seven significant digits of the single in which the
// calculation state holds most amounts, so that the largest accepted amount is stored and
// shown again as the text that was typed.

// An amount of one month: the pay and its parts, the net additions and deductions, tax-free
// and contribution-free parts, pensions, premiums, benefits in kind, a wanted net pay or
// personnel cost. The largest monthly gross the main window takes.
inline constexpr double kHoechsterMonatsbetrag = 99999.99;
// An amount of a year or of the year so far: a one-off payment, the pay, tax and
// contribution gross up to the previous month, a pension's special payment. Eleven months
// at the monthly limit and a one-off payment of several million fit below it.
inline constexpr double kHoechsterJahresbetrag = 9999999;
// A rate in percent (levies, chamber contribution, previous year's health rate).
inline constexpr double kHoechsterProzentsatz = 100;
// An insurer's extra health rate in percent: the main window's extra-rate box, the profile
// reader and the start settings take at most this.
inline constexpr double kHoechsterZusatzbeitrag = 3;

// The kind of an amount a box holds, by which its limit above is chosen: the boxes and every
// reader of stored amounts (the profile file) judge an amount by the same kind.
enum class Betragsart { Monat, Jahr, Prozent };

constexpr double Hoechstbetrag(Betragsart art) {
  switch (art) {
    case Betragsart::Jahr:
      return kHoechsterJahresbetrag;
    case Betragsart::Prozent:
      return kHoechsterProzentsatz;
    default:
      return kHoechsterMonatsbetrag;
  }
}

// Whether a number is larger in magnitude than `limit`; a number beyond the double range is.
bool Exceeds(const DecimalDigits& value, double limit);

// Whether `text` is written as the strict parser's syntax takes an amount but is larger in
// magnitude than `limit`, also beyond the range of a double: a number the user typed in
// full that a box refuses for its size.
bool IsStrictAmountBeyond(std::string_view text, const Separators& separators, bool allowMinus, double limit);

// The strict parser's amount as a double when it is at most `limit` in magnitude; nothing for
// a text that is no amount and for an amount beyond the limit.
std::optional<double> StrictAmountUpTo(std::string_view text, const Separators& separators, bool allowMinus,
                                       double limit);

}  // namespace tarvex::platform
