#include "core/rechnung/vierprozentgrenze.hpp"

#include <algorithm>
#include <cmath>

#include "core/tarif/jahrestabellen.hpp"
#include "core/tarif/kalender.hpp"
#include "platform/numeric/arithmetic.hpp"

namespace tarvex::core {

float RentenGrenzeWestAllgemein(const Rechenstand& rs, int16_t jahrCode) {
  // A year code outside the tables counts as the nearest year they hold.
  const int jahr = Jahrestabellen::JahrIndex(std::clamp(jahrCode, kErsterJahrCode, kLetzterJahrCode));
  return rs.tabellen.JahrBBGRV[static_cast<size_t>(Jahrestabellen::Index(jahr, 0, 0))];
}

double VierProzentGrenze(const Rechenstand& rs, int16_t jahrCode) {
  return platform::Mul(0.04, RentenGrenzeWestAllgemein(rs, jahrCode));
}

double VierProzentGrenze(const Rechenstand& rs) { return VierProzentGrenze(rs, rs.JahrCode); }

float AufstockungDerZusage(int16_t jahrCode, bool zusageAb2005, float aufstockungMonat) {
  if (jahrCode >= JC(2018)) return aufstockungMonat;
  if (jahrCode >= JC(2005) && zusageAb2005) return aufstockungMonat;
  return 0.0f;
}

float AufstockungDerZusage(const Rechenstand& rs) {
  return AufstockungDerZusage(rs.JahrCode, rs.ZusageAb2005 == 1, rs.AufstockungMonat);
}

// The rule grants the year's amount or none, whatever the period the amount is counted for.
float AufstockungJahrDerZusage(const Rechenstand& rs) {
  return AufstockungDerZusage(rs.JahrCode, rs.ZusageAb2005 == 1, rs.AufstockungJahr);
}

int16_t DVGrenzeMonatDesRechts(const Rechenstand& rs) {
  if (rs.DVNeuesRecht == 1 && rs.JahrCode >= JC(2005)) {
    const double grenze = (1 - rs.DVNurSteuerfrei) * VierProzentGrenze(rs) + AufstockungDerZusage(rs);
    return static_cast<int16_t>(std::nearbyint(grenze));
  }
  return rs.JahrCode < JC(1996) ? int16_t{250} : rs.JahrCode < JC(2002) ? int16_t{284} : int16_t{146};
}

}  // namespace tarvex::core
