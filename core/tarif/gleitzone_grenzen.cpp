/*
 * Derives the mini-job limit and the upper end of the transition zone from the year, the month and
 * the earlier-law choice in the Rechenstand. Two period tests decide which law applies, and the
 * limits, the range and the protection test build on them. GeringGrenze must come fresh from the
 * tables before it is lowered, and GeringGrenzeDesGesetzes relies on that lowering having been
 * done.
 */
#include "core/tarif/gleitzone_grenzen.hpp"

#include "core/tarif/kalender.hpp"
#include "platform/numeric/arithmetic.hpp"

namespace tarvex::core {

namespace {

bool Bestandsschutzzeitraum(const Rechenstand& rs) { return AbMonat(rs, 2022, 10) && rs.JahrCode <= JC(2023); }

}  // namespace

bool AltRechtszeitraum(const Rechenstand& rs) {
  return rs.JahrCode == JC(2013) || rs.JahrCode == JC(2014) || Bestandsschutzzeitraum(rs);
}

bool AltRechtImMonat(const Rechenstand& rs) { return rs.GleitAltRecht == 1 && AltRechtszeitraum(rs); }

namespace {

// Tested from the newest period back, so the first match wins; altRecht matters only from 2013
// until June 2019, where it turns 850 into 800.
float Obergrenze(const Rechenstand& rs, bool altRecht) {
  if (rs.JahrCode > JC(2022)) return 2000.0f;
  if (AbMonat(rs, 2022, 10)) return 1600.0f;
  if (AbMonat(rs, 2019, 7)) return 1300.0f;
  return rs.JahrCode > JC(2012) && !altRecht ? 850.0f : 800.0f;
}

// What the earlier law takes off the year's mini-job limit: 50 in 2013 and 2014 (450 to 400),
// 70 from October 2022 to 2023 (520 to 450).
int16_t AltRechtAbschlag(const Rechenstand& rs) { return Bestandsschutzzeitraum(rs) ? int16_t{70} : int16_t{50}; }

}  // namespace

float GleitzoneObergrenzeDesMonats(const Rechenstand& rs) { return Obergrenze(rs, AltRechtImMonat(rs)); }

float GleitzoneObergrenzeDesGesetzes(const Rechenstand& rs) { return Obergrenze(rs, false); }

void GleitzoneObergrenzeSetzen(Rechenstand& rs) { rs.GleitzoneObergrenze = GleitzoneObergrenzeDesMonats(rs); }

void GeringGrenzeAltRechtAnwenden(Rechenstand& rs) {
  if (!AltRechtImMonat(rs)) return;
  // Lowers in place: a second call without a fresh limit would take 450 to 400 and then to 350.
  rs.GeringGrenze = platform::Sub(rs.GeringGrenze, AltRechtAbschlag(rs));
}

float GeringGrenzeDesGesetzes(const Rechenstand& rs) {
  // Adds back what was taken off, for example 450 + 70 = 520 in 2023.
  return AltRechtImMonat(rs) ? platform::Add(rs.GeringGrenze, AltRechtAbschlag(rs)) : rs.GeringGrenze;
}

std::optional<AltRechtsbereich> AltRechtsbereichDesMonats(const Rechenstand& rs) {
  if (!AltRechtszeitraum(rs)) return std::nullopt;
  AltRechtsbereich b;
  b.bis = GeringGrenzeDesGesetzes(rs);
  b.von = platform::Sub(b.bis, AltRechtAbschlag(rs));
  b.bestandsschutz = Bestandsschutzzeitraum(rs);
  // The zone of 2012 began at that year's mini-job limit, the one the box keeps.
  b.zoneVon = b.bestandsschutz ? float{kBestandsschutzzoneVon} : b.von;
  b.zoneBis = b.bestandsschutz ? float{kBestandsschutzzoneBis} : Obergrenze(rs, true);
  b.gesetzZoneBis = GleitzoneObergrenzeDesGesetzes(rs);
  return b;
}

// Open below and closed above: 450.00 fails, 450.01 and 520.00 pass, 520.01 fails.
bool BestandsschutzAb2022(const Rechenstand& rs, Currency entgelt) {
  return AltRechtImMonat(rs) && Bestandsschutzzeitraum(rs) && entgelt > Currency::FromInt(kBestandsschutzzoneVon) &&
         entgelt <= Currency::FromInt(520);
}

}  // namespace tarvex::core
