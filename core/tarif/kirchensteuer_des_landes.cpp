#include "core/tarif/kirchensteuer_des_landes.hpp"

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

// The flat church-tax rate of a state from the year code `ab` on, until a later row of the
// same state.
struct KiStPauschalsatz {
  int16_t landNeu;
  int16_t landIndex;
  int16_t ab;
  float satz;
};

// Each state's rate as its announcements of the church-tax rates set it. From 2001 Hamburg
// (with its church tax raised from 8 % to 9 %) levies 4 % in place of 4,5 % and
// Schleswig-Holstein 6 % in place of 7 %; Baden-Württemberg lowered its rate in 2005, 2011 and
// 2018.
constexpr KiStPauschalsatz kKiStPauschalsaetze[] = {
    // East list: every state 5 %.
    {1, 0, kErsterJahrCode, 5.0f},  // Berlin (Ost)
    {1, 1, kErsterJahrCode, 5.0f},  // Brandenburg
    {1, 2, kErsterJahrCode, 5.0f},  // Mecklenburg-Vorpommern
    {1, 3, kErsterJahrCode, 5.0f},  // Sachsen
    {1, 4, kErsterJahrCode, 5.0f},  // Sachsen-Anhalt
    {1, 5, kErsterJahrCode, 5.0f},  // Thüringen
    // West list.
    {0, 0, kErsterJahrCode, 7.0f},  // Baden-Württemberg
    {0, 0, JC(2005), 6.5f},
    {0, 0, JC(2011), 6.0f},
    {0, 0, JC(2018), 5.5f},
    {0, 1, kErsterJahrCode, 7.0f},  // Bayern
    {0, 2, kErsterJahrCode, 5.0f},  // Berlin (West)
    {0, 3, kErsterJahrCode, 7.0f},  // Bremen
    {0, 4, kErsterJahrCode, 4.5f},  // Hamburg
    {0, 4, JC(2001), 4.0f},
    {0, 5, kErsterJahrCode, 7.0f},   // Hessen
    {0, 6, kErsterJahrCode, 6.0f},   // Niedersachsen
    {0, 7, kErsterJahrCode, 7.0f},   // Nordrhein-Westfalen
    {0, 8, kErsterJahrCode, 7.0f},   // Rheinland-Pfalz
    {0, 9, kErsterJahrCode, 7.0f},   // Saarland
    {0, 10, kErsterJahrCode, 7.0f},  // Schleswig-Holstein
    {0, 10, JC(2001), 6.0f},
};

}  // namespace

void Kirchenminipassung(Rechenstand& rs) {
  const Mindestkirchensteuern m = MindestkirchensteuernDesLandes(rs.LandNeu, rs.LandIndex, rs.JahrCode);
  rs.KiStMindestBetrag = m.betrag;
  if (m.zweiter > 0) {
    rs.KiStMindest = m.zweiter;
  } else {
    rs.KiStMindest = int16_t{0};
  }
}

std::optional<float> KiStPauschalSatzDesLandes(int16_t landNeu, int16_t landIndex, int16_t jahrCode) {
  std::optional<float> satz;
  // A year before the first the program computes takes the first year's rate.
  const int16_t jahr = jahrCode < kErsterJahrCode ? kErsterJahrCode : jahrCode;
  for (const KiStPauschalsatz& z : kKiStPauschalsaetze) {
    if (z.landNeu == landNeu && z.landIndex == landIndex && z.ab <= jahr) satz = z.satz;
  }
  return satz;
}

}  // namespace tarvex::core
