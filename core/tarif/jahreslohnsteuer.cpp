#include "core/tarif/jahreslohnsteuer.hpp"

#include <algorithm>

#include "core/tarif/einkommensteuertarif.hpp"
#include "core/tarif/kalender.hpp"
#include "core/tarif/lohnsteuer56.hpp"
#include "core/tarif/vorsorgepauschale.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/rounding.hpp"

namespace tarvex::core {

namespace {

using platform::Apply;
using platform::Int;
using platform::Op;

// Step and offset of the wage-tax table and the annual lump sums (DM to 2001, euro from
// 2002), one row per range of year codes.
struct Jahreswerte {
  int16_t bis;
  int16_t stufe;
  int16_t versatz;
  int16_t arbeitnehmerPauschbetrag;
  int16_t sonderausgabenPauschbetrag;
  int16_t entlastungsbetrag;  // household relief of class II
};

constexpr Jahreswerte kJahreswerte[] = {
    {100, 54, 2, 2000, 108, 5616}, {101, 54, 0, 2000, 108, 5616}, {103, 36, 0, 1044, 36, 2340},
    {111, 1, 0, 920, 36, 1308},    {115, 1, 0, 1000, 36, 1308},   {121, 1, 0, 1000, 36, 1908},
    {122, 1, 0, 1000, 36, 4008},   {123, 1, 0, 1230, 36, 4260},
};

const Jahreswerte& JahreswerteZu(int16_t jahr) {
  for (const Jahreswerte& w : kJahreswerte) {
    if (jahr <= w.bis) return w;
  }
  return kJahreswerte[std::size(kJahreswerte) - 1];
}

// The employee lump sum follows the calculation year where it changed within a year: 1000
// for whole-year computations in December 2011 (920 before), 1200 from June 2022.
float Arbeitnehmerpauschbetrag(const Rechenstand& rs, const Jahreswerte& w) {
  if (rs.JahrCode == JC(2011) && rs.RechenMonat == 12) return 1000;
  if (rs.JahrCode == JC(2022)) return rs.RechenMonat >= 6 ? 1200 : 1000;
  if (rs.JahrCode >= JC(2023)) return 1230;
  return w.arbeitnehmerPauschbetrag;
}

// The household relief of class II rose to 1908 in December 2015 for the whole year.
float Entlastungsbetrag(const Rechenstand& rs, const Jahreswerte& w, int16_t jahr) {
  if (jahr == JC(2015) && rs.RechenMonat == 12) return 1908;
  return w.entlastungsbetrag;
}

// Int(x / s) x s: the income rounded down to the table step.
double AufStufe(double x, int16_t s) { return Int(x / s) * s; }

double Grundtarif(const Rechenstand& rs, double einkommen, int16_t jahr) {
  return Einkommensteuertarif(rs, einkommen, jahr, rs.ExistenzminimumAus, rs.FaktorverfWert).steuer;
}

double Klasse56(const Rechenstand& rs, double einkommen, int16_t jahr) {
  return Lohnsteuer56(rs, Variant(einkommen), jahr).steuer.ToDouble();
}

}  // namespace

float ArbeitnehmerpauschbetragDesJahres(const Rechenstand& rs, int16_t jahr) {
  const int16_t j = std::clamp(jahr, kErsterJahrCode, kLetzterJahrCode);
  return Arbeitnehmerpauschbetrag(rs, JahreswerteZu(j));
}

double ZvEAusgangsbetrag(int16_t jahr, double lohn, double stufe) { return jahr <= JC(2001) ? lohn : stufe; }

JahreslohnsteuerErgebnis Jahreslohnsteuer(const Rechenstand& rs, const Variant& jahresbrutto, int16_t klasse,
                                          int16_t tabelle, int16_t jahr, float kinderfreibetraege,
                                          const Variant& vorsorgelohn, std::optional<float> pauschbetraege) {
  jahr = std::clamp(jahr, kErsterJahrCode, kLetzterJahrCode);
  const Jahreswerte& werte = JahreswerteZu(jahr);
  const int16_t s = werte.stufe;

  // The wage rounded down to its table step; the Vorsorgepauschale is taken from the
  // step's upper end, from 2006 from the exact annual wage. Up to 2000 the steps begin 2 DM
  // above the multiples of 54, as in the month's computation: a multiple of 54, and one
  // more, still belong to the step below.
  const Variant ueberStufenanfang = Apply(Op::Sub, jahresbrutto, werte.versatz);
  const double l = Int(Apply(Op::Div, ueberStufenanfang, s).ToDouble()) * s + werte.versatz;
  const double lohn = ZvEAusgangsbetrag(jahr, jahresbrutto.ToDouble(), l);
  const Variant& vomJahreslohn = vorsorgelohn.IsEmpty() ? jahresbrutto : vorsorgelohn;
  const Variant vspLohn = jahr >= JC(2006) ? vomJahreslohn : Variant(l + s - 1);
  const int16_t vspJahr = rs.JahrCode == JC(2015) ? int16_t{115} : jahr;
  const auto vorsorge = [&](int16_t faktor) {
    return Vorsorgepauschalerechnen(rs, faktor, vspLohn, tabelle, vspJahr).betrag;
  };

  // The lump sums of the year, returned for the caller to store.
  JahreslohnsteuerErgebnis ergebnis;
  ergebnis.jahresbrutto = l;
  ergebnis.SAPauschbetrag = werte.sonderausgabenPauschbetrag;
  ergebnis.EntlastBetrag = klasse == 2 ? Entlastungsbetrag(rs, werte, jahr) : 0.0f;
  const float wk = pauschbetraege.value_or(Arbeitnehmerpauschbetrag(rs, werte));
  const float sa = ergebnis.SAPauschbetrag;
  const bool ab2010 = jahr >= JC(2010);

  // The taxable amount and the tariff of the class.
  switch (klasse) {
    case 1:
    case 4:
      ergebnis.zvE = AufStufe(lohn - wk - sa - vorsorge(1) - kinderfreibetraege, s);
      ergebnis.steuer = Grundtarif(rs, ergebnis.zvE, jahr);
      break;
    case 2:
      ergebnis.zvE = AufStufe(lohn - ergebnis.EntlastBetrag - sa - wk - vorsorge(1) - kinderfreibetraege, s);
      ergebnis.steuer = Grundtarif(rs, ergebnis.zvE, jahr);
      break;
    case 3: {
      // Splitting: the couple's special-expenses lump sum is doubled up to 2009.
      const double sa3 = ab2010 ? sa : 2 * sa;
      const double z = AufStufe(lohn - wk - sa3 - vorsorge(2) - kinderfreibetraege, s);
      ergebnis.zvE = z;
      ergebnis.steuer = 2 * Grundtarif(rs, AufStufe(z / 2, s), jahr);
      break;
    }
    case 5: {
      // Before 2010 class V keeps only the employee lump sum.
      const double z = ab2010 ? lohn - wk - sa - vorsorge(1) : lohn - wk;
      ergebnis.zvE = AufStufe(z, s);
      ergebnis.steuer = Klasse56(rs, ergebnis.zvE, jahr);
      break;
    }
    case 6: {
      const double z = ab2010 ? lohn - vorsorge(1) : lohn;
      ergebnis.zvE = AufStufe(z, s);
      ergebnis.steuer = Klasse56(rs, ergebnis.zvE, jahr);
      break;
    }
    default:
      ergebnis.steuer = 0;
  }
  return ergebnis;
}

}  // namespace tarvex::core
