#include "core/rechnung/klassensetzer.hpp"

#include <cstddef>

#include "core/tarif/betragstext.hpp"
#include "platform/numeric/arithmetic.hpp"

namespace tarvex::core {

namespace {

using platform::Mul;

constexpr int16_t kDezember = 12;

bool Konstantsatz(const Rechenstand& rs) { return rs.AnfSteuAktiv != 0; }

// Employee lump sum of the year without the pension addition. December 2011 catches up the
// rise to 1000 for the whole year in the month's regular pay: 1000 + 11 x 80 = 1880.
float Arbeitnehmerpauschbetrag(int16_t jahr, int16_t monat) {
  if (jahr < 102) return 2000.0f;  // DM
  if (jahr <= 103) return 1044.0f;
  if (jahr <= 111) return jahr == 111 && monat == kDezember ? 1880.0f : 920.0f;
  if (jahr <= 121) return 1000.0f;
  if (jahr == 122) return monat > 5 ? 1200.0f : 1000.0f;
  return 1230.0f;
}

// From 2005 pension payments bring their own lump sum of 102 instead of the employee one
// for the part of the pay that is pension. A wage not above the pension payments is all
// pension and gets only the 102.
float MitVersorgungsanteil(const Rechenstand& rs, float grundbetrag) {
  if (rs.VersorgBezug == 0.0f) return grundbetrag;
  const float lohn = static_cast<float>(rs.StPflMonatslohn.ToDouble());
  const float versorgung = rs.VersorgBezug > 0.0f ? 102.0f : 0.0f;
  return lohn > rs.VersorgBezug ? grundbetrag + versorgung : versorgung;
}

// Minimum church tax per month in one state: DM years, euro years to 2014, from 2015.
struct Mindestkirchensteuer {
  int16_t landIndex;
  float dm;
  float euroBis2014;
  float euroAb2015;
};

constexpr Mindestkirchensteuer kMindestOst[] = {
    {3, 0.6f, 0.3f, 0.3f},  // Sachsen
    {5, 0.6f, 0.3f, 0.3f},  // Thüringen
    {2, 0.0f, 0.3f, 0.3f},  // Mecklenburg-Vorpommern
    {4, 0.0f, 0.3f, 0.3f},  // Sachsen-Anhalt
};

constexpr Mindestkirchensteuer kMindestWest[] = {
    {0, 0.6f, 0.0f, 0.0f},    // Baden-Württemberg
    {4, 0.6f, 0.3f, 0.3f},    // Hamburg
    {5, 0.3f, 0.15f, 0.15f},  // Hessen
    {6, 0.6f, 0.3f, 0.0f},    // Niedersachsen
    {10, 0.6f, 0.3f, 0.3f},   // Schleswig-Holstein
};

constexpr int16_t kSchleswigHolstein = 10;

template <std::size_t N>
float MindestbetragIn(const Mindestkirchensteuer (&liste)[N], int16_t landIndex, int16_t jahr) {
  for (const Mindestkirchensteuer& z : liste) {
    if (z.landIndex != landIndex) continue;
    if (jahr < 102) return z.dm;
    return jahr < 115 ? z.euroBis2014 : z.euroAb2015;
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
  if (jahr >= 110) return 1;
  if (klasse == 3) return 2;
  return klasse == 5 ? 0 : 1;
}

float EntlastBetragZuKlasse(int16_t klasse, int16_t jahr) {
  if (klasse != 2) return 0.0f;
  if (jahr <= 101) return 5616.0f;  // DM
  if (jahr <= 103) return 2340.0f;
  if (jahr <= 115) return 1308.0f;
  if (jahr <= 121) return 1908.0f;
  if (jahr == 122) return 4008.0f;
  return 4260.0f;
}

float AnfangssteuersatzDesJahres(int16_t jahr) {
  if (jahr <= 95) return 0.19f;
  if (jahr <= 98) return 0.259f;
  if (jahr == 99) return 0.239f;
  if (jahr == 100) return 0.229f;
  if (jahr <= 103) return 0.199f;
  if (jahr == 104) return 0.16f;
  if (jahr <= 108) return 0.15f;
  return 0.14f;
}

void Klassenfreibetraegesetzen(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  const int16_t klasse = rs.LStKlasse;
  rs.KfbFaktor = KfbFaktorZuKlasse(klasse);
  rs.SAFaktor = SAFaktorZuKlasse(klasse, rs.JahrCode);
  rs.EntlastBetrag = EntlastBetragZuKlasse(klasse, rs.JahrCode);
  Werbungskostensetzen(k);

  // Basic allowance: doubled for the joint assessment of class III, none in V and VI.
  int16_t grundFaktor = klasse >= 5 ? 0 : klasse == 3 ? 2 : 1;
  if (Konstantsatz(rs)) {
    // The constant rate replaces the tariff: no allowance of any kind.
    rs.GrundFBKlasse = 0.0f;
    rs.WKPauschbetrag = 0.0f;
    rs.EntlastBetrag = 0.0f;
    rs.SAFaktor = 0;
    rs.KfbFaktor = 0;
    k.lohn.Kinder(0).SetValue(true);
    grundFaktor = 0;
  }
  rs.GrundFBKlasse = Mul(grundFaktor, rs.GrundFB);

  // December 2015 shows the allowances of the whole year's retroactive computation.
  if (rs.JahrCode == 115 && rs.RechenMonat == kDezember) {
    const int16_t entlastung = klasse == 2 ? 1908 : 0;
    k.lohn.Haushaltsfreibetrag.SetCaption(Betragstext_ganz(rs, entlastung));
    k.lohn.Grundfreibetrag.SetCaption(Betragstext_ganz(rs, int16_t{8472}));
  } else {
    k.lohn.Haushaltsfreibetrag.SetCaption(Betragstext_ganz(rs, rs.EntlastBetrag));
    k.lohn.Grundfreibetrag.SetCaption(Betragstext_ganz(rs, rs.GrundFBKlasse));
  }
  k.lohn.Sonderausgaben.SetCaption(Betragstext_ganz(rs, Mul(rs.SAFaktor, rs.SAPauschbetrag)));

  k.fenster.Kinderfreibetrag_anzeigen();
}

void Werbungskostensetzen(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  if (rs.LStKlasse == 6) {
    rs.WKPauschbetrag = 0.0f;
  } else {
    const float grundbetrag = Arbeitnehmerpauschbetrag(rs.JahrCode, rs.RechenMonat);
    rs.WKPauschbetrag = rs.JahrCode < 105 ? grundbetrag : MitVersorgungsanteil(rs, grundbetrag);
  }
  if (Konstantsatz(rs)) rs.WKPauschbetrag = 0.0f;
  k.lohn.Werbungskosten.SetCaption(Betragstext_ganz(rs, rs.WKPauschbetrag));
}

void Kirchenminipassung(Rechenstand& rs) {
  const bool dmJahr = rs.JahrCode < 102;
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
