#pragma once

#include <cstdint>
#include <optional>

#include "core/tarif/rechenstand.hpp"

namespace tarvex::core {

// Whether the earlier law the mini-job options keep (GleitAltRecht 1) stood in the month:
// - 2013 and 2014: the 2013 reform's transitional rule for employments of 31 December 2012
//   (§ 276b SGB VI, § 444 SGB III): 400.01 to 450 € kept in the zone of 2012,
//   800.01 to 850 € kept out of the zone; it ended on 31 December 2014;
// - October 2022 to December 2023: the protection of the employees insured on 30 September 2022
//   with 450.01 to 520 € (§ 7 Abs. 2 SGB V, § 454 Abs. 2 SGB III; contributions § 134 SGB IV,
//   § 249 Abs. 4 SGB V, § 58 Abs. 5 SGB XI), which ended on 31 December 2023.
// In any other month the statement stays as stated and changes nothing.
bool AltRechtImMonat(const Rechenstand& rs);
// Whether the month lies in one of those two periods, whatever the statement.
bool AltRechtszeitraum(const Rechenstand& rs);

// The upper limit of the transition zone (Gleitzone, Übergangsbereich) for the period:
// 800 to 2012, 850 (800 under the old law of 2012 in 2013 and 2014) from 2013, 1300 from
// July 2019, 1600 from October 2022, 2000 from 2023; the setter writes it into
// GleitzoneObergrenze.
float GleitzoneObergrenzeDesMonats(const Rechenstand& rs);
void GleitzoneObergrenzeSetzen(Rechenstand& rs);
// The upper limit of the month's zone by the law in force, whatever the earlier-law box: 850
// in 2013 and 2014, where the box keeps only the employments of 800.01 to 850 € out of the zone.
float GleitzoneObergrenzeDesGesetzes(const Rechenstand& rs);

// The mini-job limit under the earlier law (GleitAltRecht 1) where it stood: in 2013 and 2014
// the year's limit 450 becomes 400, from October 2022 to 2023 the limit 520 becomes 450 (the
// protected employment above 450 is insured). The year setter applies it right after it has
// taken GeringGrenze from the tables, so that the whole recomputation sees that limit.
void GeringGrenzeAltRechtAnwenden(Rechenstand& rs);
// The mini-job limit of § 8 Abs. 1 Nr. 1 SGB IV in the month: GeringGrenze without the earlier
// law's lowering (520 € from October 2022, also where the box keeps 450.01 to 520 € insured).
float GeringGrenzeDesGesetzes(const Rechenstand& rs);

// The zone of September 2022 whose procedure the protected employment of October 2022 to 2023
// keeps for health, care and unemployment (§ 134 SGB IV with § 20 Abs. 2 SGB IV as it stood
// then): from the mini-job limit of that time, 450 €, to 1300 €.
inline constexpr int16_t kBestandsschutzzoneVon = 450;
inline constexpr int16_t kBestandsschutzzoneBis = 1300;

// What the earlier-law box keeps in a month where its law stood, had it been ticked, for the
// mini-job options window to name; none in any other month.
struct AltRechtsbereich {
  float von = 0;  // the mini-job limit the earlier law keeps: 400 in 2013 and 2014, 450 from October 2022
  float bis = 0;  // the law's limit of the month above it: 450, 520
  // October 2022 to 2023: pay from `von` to `bis` stays marginal (its tax and pension follow the
  // mini-job options), its health, care and unemployment take the zone of September 2022,
  // `zoneVon` 450 to `zoneBis` 1300. 2013 and 2014: pay from `von` to `bis` stays in the zone
  // of 2012, 400 to 800, and pay from 800 to `gesetzZoneBis` 850 outside any zone.
  bool bestandsschutz = false;
  float zoneVon = 0;
  float zoneBis = 0;
  float gesetzZoneBis = 0;
};
std::optional<AltRechtsbereich> AltRechtsbereichDesMonats(const Rechenstand& rs);

// The protected employment of October 2022 to 2023 on the regular pay `entgelt`: the earlier
// law kept, the pay above the kept limit 450 and not above the new mini-job limit 520. The
// regular pay is the month's pay without its one-off payment: whether an employment is
// marginal is judged on the regular monthly pay (§ 8 Abs. 1 Nr. 1 SGB IV), and the protection
// holds for as long as the employment would be marginal under the new limit (§ 7 Abs. 2 SGB V,
// § 20 Abs. 1 SGB XI, § 454 SGB III), so a one-off payment neither takes the protection away
// nor gives it.
bool BestandsschutzAb2022(const Rechenstand& rs, Currency entgelt);

}  // namespace tarvex::core
