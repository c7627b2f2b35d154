#include "core/tarif/klassenfaktoren.hpp"

#include "core/tarif/kalender.hpp"

namespace tarvex::core {

namespace {

// The minimum church tax per month of the states that levy one: its amount in the DM years (to
// 2001) and in the euro years, none after the year code `bis`. The states set it where wage
// tax is withheld; from 2002 the euro amounts took the DM amounts' place at about half.
struct Mindestkirchensteuer {
  int16_t landNeu;
  int16_t landIndex;
  double dm;
  double euro;
  int16_t bis = kLetzterJahrCode;
};

constexpr Mindestkirchensteuer kMindestkirchensteuern[] = {
    // East list.
    {1, 2, 0.0, 0.3},  // Mecklenburg-Vorpommern: from 2002
    {1, 3, 0.6, 0.3},  // Sachsen
    {1, 4, 0.0, 0.3},  // Sachsen-Anhalt: from 2002
    {1, 5, 0.6, 0.3},  // Thüringen
    // West list. Baden-Württemberg's announcements of the church-tax rates set the minimum up
    // to 2008, 2009 has none; Niedersachsen levied it up to 2014.
    {0, 0, 0.6, 0.3, JC(2008)},  // Baden-Württemberg
    {0, 4, 0.6, 0.3},            // Hamburg
    {0, 5, 0.3, 0.15},           // Hessen
    {0, 6, 0.6, 0.3, JC(2014)},  // Niedersachsen
    {0, 10, 0.6, 0.3},           // Schleswig-Holstein
};

// Schleswig-Holstein keeps its minimum in the second box of the church-tax tab as well.
constexpr int16_t kSchleswigHolstein = 10;

// A state's two minimum amounts in a year: the one levied and the church-tax tab's second one.
struct Mindestkirchensteuern {
  float betrag = 0;
  double zweiter = 0;
};

Mindestkirchensteuern MindestkirchensteuernDesLandes(int16_t landNeu, int16_t landIndex, int16_t jahr) {
  for (const Mindestkirchensteuer& z : kMindestkirchensteuern) {
    if (z.landNeu != landNeu || z.landIndex != landIndex) continue;
    if (jahr > z.bis) return {};
    const double betrag = jahr < JC(2002) ? z.dm : z.euro;
    const bool zweites = landNeu == 0 && landIndex == kSchleswigHolstein;
    return {static_cast<float>(betrag), zweites ? betrag : 0.0};
  }
  return {};
}

}  // namespace

int16_t KfbFaktorZuKlasse(int16_t klasse) {
  if (klasse <= 3) return 2;
  return klasse == 4 ? 1 : 0;
}

int16_t SAFaktorZuKlasse(int16_t klasse, int16_t jahr) {
  if (klasse == 6) return 0;
  if (jahr >= JC(2010)) return 1;
  if (klasse == 3) return 2;
  return klasse == 5 ? 0 : 1;
}

float EntlastBetragZuKlasse(int16_t klasse, int16_t jahr) {
  if (klasse != 2) return 0.0f;
  if (jahr <= JC(2001)) return 5616.0f;  // DM
  if (jahr <= JC(2003)) return 2340.0f;
  if (jahr <= JC(2015)) return 1308.0f;
  if (jahr <= JC(2021)) return 1908.0f;
  if (jahr == JC(2022)) return 4008.0f;
  return 4260.0f;
}

float AnfangssteuersatzDesJahres(int16_t jahr) {
  if (jahr <= JC(1995)) return 0.19f;
  if (jahr <= JC(1998)) return 0.259f;
  if (jahr == JC(1999)) return 0.239f;
  if (jahr == JC(2000)) return 0.229f;
  if (jahr <= JC(2003)) return 0.199f;
  if (jahr == JC(2004)) return 0.16f;
  if (jahr <= JC(2008)) return 0.15f;
  return 0.14f;
}

void Kirchenminipassung(Rechenstand& rs) {
  const Mindestkirchensteuern m = MindestkirchensteuernDesLandes(rs.LandNeu, rs.LandIndex, rs.JahrCode);
  rs.KiStMindestBetrag = m.betrag;
  if (m.zweiter > 0) {
    rs.KiStMindest = m.zweiter;
  } else {
    rs.KiStMindest = int16_t{0};
  }
}

}  // namespace tarvex::core
