#include "core/tarif/klassenfaktoren.hpp"

#include <cstddef>

#include "core/tarif/kalender.hpp"

namespace tarvex::core {

namespace {

// Minimum church tax per month in one state: DM years, euro years to 2014, from 2015; none
// after the year code `bis`.
struct Mindestkirchensteuer {
  int16_t landIndex;
  float dm;
  float euroBis2014;
  float euroAb2015;
  int16_t bis = kLetzterJahrCode;
};

constexpr Mindestkirchensteuer kMindestOst[] = {
    {3, 0.6f, 0.3f, 0.3f},  // Sachsen
    {5, 0.6f, 0.3f, 0.3f},  // Thüringen
    {2, 0.0f, 0.3f, 0.3f},  // Mecklenburg-Vorpommern
    {4, 0.0f, 0.3f, 0.3f},  // Sachsen-Anhalt
};

// Baden-Württemberg: the announcements of the church-tax rates set the minimum where wage tax
// is withheld up to 2008 (0,60 DM, from 2002 0,30 €); 2009 has none.
constexpr Mindestkirchensteuer kMindestWest[] = {
    {0, 0.6f, 0.3f, 0.0f, JC(2008)},            // Baden-Württemberg
    {4, 0.6f, 0.3f, 0.3f, kLetzterJahrCode},    // Hamburg
    {5, 0.3f, 0.15f, 0.15f, kLetzterJahrCode},  // Hessen
    {6, 0.6f, 0.3f, 0.0f, kLetzterJahrCode},    // Niedersachsen
    {10, 0.6f, 0.3f, 0.3f, kLetzterJahrCode},   // Schleswig-Holstein
};

constexpr int16_t kSchleswigHolstein = 10;

template <std::size_t N>
float MindestbetragIn(const Mindestkirchensteuer (&liste)[N], int16_t landIndex, int16_t jahr) {
  for (const Mindestkirchensteuer& z : liste) {
    if (z.landIndex != landIndex) continue;
    if (jahr > z.bis) return 0.0f;
    if (jahr < JC(2002)) return z.dm;
    return jahr < JC(2015) ? z.euroBis2014 : z.euroAb2015;
  }
  return 0.0f;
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
  const bool dmJahr = rs.JahrCode < JC(2002);
  if (rs.LandNeu == 1) {
    rs.KiStMindestBetrag = MindestbetragIn(kMindestOst, rs.LandIndex, rs.JahrCode);
    rs.KiStMindest = int16_t{0};
    return;
  }
  rs.KiStMindestBetrag = MindestbetragIn(kMindestWest, rs.LandIndex, rs.JahrCode);
  if (rs.LandIndex == kSchleswigHolstein) {
    rs.KiStMindest = dmJahr ? 0.6 : 0.3;
  } else {
    rs.KiStMindest = int16_t{0};
  }
}

}  // namespace tarvex::core
