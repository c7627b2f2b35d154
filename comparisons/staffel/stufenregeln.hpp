#pragma once

#include <cstdint>
#include <string>

#include "core/tarif/rechenstand.hpp"
#include "platform/numeric/separators.hpp"

namespace tarvex::comparisons {

// The rules of the staffel input dialog as pure functions of texts and the calculation
// state; the dialog only gathers its boxes' texts and shows what these return.

// Whether a box's text is a staffel amount: the strict amount parser's number (grouping in
// threes, one decimal comma, a leading minus) of at most 99.999,99 in magnitude, the largest
// amount of a month any box takes (and a profile holds).
bool IstStaffelbetrag(const std::string& text, const platform::Separators& trenner);

// The clean-up of an amount box: an empty text becomes "0"; a text that is no staffel amount
// loses its last character until it is one or empty (then "0"). "12a" gives "12", a pasted
// "1e5" gives "1", a 30-digit number its first 5 digits. A minus counts as a character the
// text may hold only with `minus`: the key filter never lets one in, so a typed or pasted
// text with one ("-50" gives "0") is cut back like any other; only the texts the dialog
// writes itself (the stored stages, a proposal's negative subsidy) keep theirs.
std::string Eingabe_bereinigen(const std::string& text, const platform::Separators& trenner, bool minus = false);

// The clean-up of the percentage box: as Eingabe_bereinigen without a minus, so the
// percentage is never negative (the proposal divides by 100 + p).
std::string Prozent_bereinigen(const std::string& text, const platform::Separators& trenner);

// The keys the amount boxes take: digits, backspace, comma and point; every other is dropped.
bool StaffeltasteErlaubt(int16_t keyAscii);

// The number of a box's text as arithmetic reads it (a leading "+" or "-" allowed), 0 for a
// text that is no number.
double Boxwert(const std::string& text, const platform::Separators& trenner);

// The 4 % limit of the calculation year (core::VierProzentGrenze, the general West ceiling's
// also for the miners' scheme): the part of a conversion that is free of contributions.
double VierProzentDeckel(const core::Rechenstand& rs);

// What the dialog shows of one stage: the employee's own conversion and the subsidy as a
// percentage of its contribution-free part, bold when the cap applies.
struct Stufenanteil {
  std::string eigenanteil;  // ANEU
  std::string prozent;      // AGP, "" when the own share is not above 0
  bool fett = false;
};

// Own share W - V x dissolved - Z and the subsidy percentage of one stage; W, V and Z are
// the texts of the total, the former employer VWL part and the subsidy, `deckel` is
// VierProzentDeckel.
Stufenanteil EigenanteilRechnen(const std::string& gesamt, const std::string& vwlAnteil, int16_t aufloesen,
                                const std::string& zuschuss, double deckel, const platform::Separators& trenner);

// The subsidy "BRSG anwenden" proposes for a stage at `prozent` percent: p / (100 + p) of the
// total (at most (1 + p/100) x the cap) less the dissolved former employer VWL part, half
// up to the cent; as the plain text the subsidy box takes.
std::string Zuschussvorschlag(double prozent, const std::string& gesamt, const std::string& vwlAnteil,
                              int16_t aufloesen, double deckel, const platform::Separators& trenner);

// The hint over the regular pay: above the pension ceiling of the employee's region, between
// the health ceiling (always the East column) and it, or below the health ceiling.
std::string Entgelthinweis(const core::Rechenstand& rs);

}  // namespace tarvex::comparisons
