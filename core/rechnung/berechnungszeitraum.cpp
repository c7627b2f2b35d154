/*
 * Words the calculation period for display and derives from the March clause which year the
 * earlier social-insurance values belong to.
 */
#include "core/rechnung/berechnungszeitraum.hpp"

#include <array>

#include "core/rechnung/maerzklausel.hpp"
#include "core/tarif/kalender.hpp"

namespace tarvex::core {

std::string Berechnungsmonat(const Rechenstand& rs) {
  static constexpr std::array<const char*, 12> kMonate = {"Januar",    "Februar", "März",     "April",
                                                          "Mai",       "Juni",    "Juli",     "August",
                                                          "September", "Oktober", "November", "Dezember"};
  // A month outside 1 to 12 never reaches a computation; its number stands rather than a wrong name.
  const int monat = rs.RechenMonat;
  // The range check also guards the array index, which counts from 0: month 2 reads entry 1,
  // "Februar".
  const std::string name = monat >= 1 && monat <= 12 ? kMonate[static_cast<size_t>(monat - 1)] : std::to_string(monat);
  return name + " " + std::to_string(Kalenderjahr(rs.JahrCode));
}

bool SVWerteAusDemVorjahr(const Rechenstand& rs) { return MaerzklauselGilt(rs); }

int SVJahrDerBisherigenWerte(const Rechenstand& rs) {
  // For a calculation year of 2023 this gives 2022 under the March clause, else 2023.
  return Kalenderjahr(rs.JahrCode) - (SVWerteAusDemVorjahr(rs) ? 1 : 0);
}

}  // namespace tarvex::core
