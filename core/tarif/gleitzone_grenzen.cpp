#include "core/tarif/gleitzone_grenzen.hpp"

#include "core/tarif/kalender.hpp"
#include "platform/numeric/arithmetic.hpp"

namespace tarvex::core {

void GleitzoneObergrenzeSetzen(Rechenstand& rs) {
  // The later rule wins.
  rs.GleitzoneObergrenze = rs.JahrCode > JC(2012) ? static_cast<float>(850 - 50 * rs.GleitAltRecht) : 800.0f;
  if (AbMonat(rs, 2019, 7)) rs.GleitzoneObergrenze = 1300.0f;
  if (rs.JahrCode == JC(2022) && rs.RechenMonat > 9) rs.GleitzoneObergrenze = 1600.0f;
  if (rs.JahrCode > JC(2022)) rs.GleitzoneObergrenze = 2000.0f;
}

void GeringGrenzeAltRechtAnwenden(Rechenstand& rs) {
  if (rs.GleitAltRecht != 1 || rs.JahrCode <= JC(2012)) return;
  rs.GeringGrenze = platform::Sub(rs.GeringGrenze, AbMonat(rs, 2022, 10) ? int16_t{70} : int16_t{50});
}

}  // namespace tarvex::core
