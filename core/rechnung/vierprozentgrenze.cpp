#include "core/rechnung/vierprozentgrenze.hpp"

#include <algorithm>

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

float AufstockungDerZusage(const Rechenstand& rs) {
  if (rs.JahrCode >= JC(2018)) return rs.AufstockungMonat;
  if (rs.JahrCode >= JC(2005) && rs.ZusageAb2005 == 1) return rs.AufstockungMonat;
  return 0.0f;
}

}  // namespace tarvex::core
