#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/numeric/separators.hpp"
#include "platform/numeric/variant.hpp"

namespace tarvex::dialogs {

// The wage-garnishment table of §850c ZPO and its formula, in whole cents (pfennigs before
// 2002), so that no step of the table is lost to binary fractions.

// One cell of the table: for a number of dependants, the lowest net income of the first
// garnishable step, the amount garnishable there and the increment per further step.
struct Pfaendungsstufe {
  int64_t schwelle;  // T
  int64_t basis;     // B
  int64_t zuwachs;   // I
};

// One validity period: its caption, the step width, the upper limit above which the excess
// is garnishable in full, and the cells for 0 to 5 (five or more) dependants.
struct Pfaendungstabelle {
  const char* titel;
  int64_t schritt;     // S
  int64_t obergrenze;  // L
  std::array<Pfaendungsstufe, 6> stufen;
};

// The table valid in the calculation year (a year code) and month; a period that starts on
// 1 July begins with month 7 of its first year.
const Pfaendungstabelle& Pfaendungstabelle_fuer(int16_t jahrCode, int16_t monat);

// The garnishable amount in cents for the net income `nettoCent` and `unterhalt` dependants
// (0 to 5; more count as 5, fewer as 0).
int64_t PfaendbarCent(const Pfaendungstabelle& tabelle, int64_t nettoCent, int unterhalt);

// The net income in cents as the window shows it: the value formatted "fixed" (two
// decimals, half away from zero) and read back. Nothing for a value that is no number.
std::optional<int64_t> NettoCent(const platform::Variant& netto, const platform::Separators& trenner);

// Cents as the window shows them: two decimals with the user's decimal sign ("2840,17").
std::string Centtext(int64_t cent, const platform::Separators& trenner);

}  // namespace tarvex::dialogs
