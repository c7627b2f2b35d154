#pragma once

#include <cstdint>
#include <stdexcept>

// The words for dates in law: the years the program computes, the fixed DM rate, and the
// tests that say from which month of which year a rule applies.
namespace tarvex::core {

// The year code of a calendar year: the year minus 1900, as the state keeps it.
constexpr int16_t JC(int jahr) { return static_cast<int16_t>(jahr - 1900); }
// The calendar year of a year code, for texts and for tables kept by calendar year: 2005 for 105.
constexpr int Kalenderjahr(int jahrCode) { return jahrCode + 1900; }

// The program computes 1992 to 2023.
inline constexpr int kErstesJahr = 1992;
inline constexpr int kLetztesJahr = 2023;
inline constexpr int16_t kErsterJahrCode = JC(kErstesJahr);
inline constexpr int16_t kLetzterJahrCode = JC(kLetztesJahr);

// The fixed rate of the euro: 1.95583 DM per euro, as a double where the arithmetic takes
// the double constant, and as the single 195583 / 100000 that the state's EuroKurs holds.
inline constexpr double kDMjeEuro = 1.95583;
inline constexpr float kDMjeEuroEinzel = 195583.0f / 100000.0f;

// Care insurance exists from 1995 (contributions due from 1 January 1995, § 20, § 55 SGB XI):
// a care rate of 0 before is the law's, no rate switched off.
constexpr bool MitPflegeversicherung(int jahrCode) { return jahrCode >= JC(1995); }

// True from the first day of month `monat` of `jahr` on, for the year and month of the
// calculation state `rs` (a Rechenstand, or anything with its JahrCode and RechenMonat).
// `jahr` is a calendar year; a year code (103 for 2003) would make every rule apply, so it
// is refused.
template <typename Stand>
constexpr bool AbMonat(const Stand& rs, int jahr, int monat) {
  if (jahr < 1900) throw std::invalid_argument("AbMonat: a calendar year, not a year code");
  return rs.JahrCode > JC(jahr) || (rs.JahrCode == JC(jahr) && rs.RechenMonat >= monat);
}

}  // namespace tarvex::core
