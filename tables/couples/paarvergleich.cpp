#include "tables/couples/paarvergleich.hpp"

#include "core/tarif/altersfreiheit.hpp"
#include "core/tarif/einkommensteuertarif.hpp"
#include "core/tarif/jahreslohnsteuer.hpp"
#include "core/tarif/kalender.hpp"
#include "core/tarif/lohnsteuer56.hpp"
#include "core/tarif/solidaritaetszuschlag.hpp"
#include "core/tarif/versorgung_kindergeld.hpp"
#include "core/tarif/vorsorgepauschale.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/exact_decimal.hpp"
#include "platform/numeric/rounding.hpp"

namespace tarvex::tables {

namespace pf = tarvex::platform;
using core::JC;
using pf::Div;
using pf::Int;
using pf::Mul;

namespace {

// The slots of one spouse: III, IV and V of row 1, III and IV of row 2.
struct Slotsatz {
  int drei, vier, fuenf, dreiZeile2, vierZeile2;
};
constexpr Slotsatz kFrau{0, 1, 4, 6, 7};
constexpr Slotsatz kMann{2, 3, 5, 8, 9};

// Splitting factor of the slots 0-5 for the Vorsorgepauschale and the surcharge.
constexpr int16_t kSplitting[6] = {2, 1, 2, 1, 1, 1};

bool IstDreierSlot(int k) { return k == 0 || k == 2 || k == 6 || k == 8; }
bool IstFrauenSlot(int k) { return k == 0 || k == 1 || k == 4 || k == 6 || k == 7; }

// The taxable income on the table step of the year: 54 DM up to 2001, 36 euro in
// 2002-2003, whole units from 2004.
float AufStufe(double v, int16_t jahrCode) {
  if (jahrCode <= JC(2001)) return static_cast<float>(Int(v / 54) * 54);
  if (jahrCode <= JC(2003)) return static_cast<float>(Int(v / 36) * 36);
  return static_cast<float>(Int(v));
}

pf::ExactDecimal Exakt(const pf::DecimalDigits& d) { return pf::ExactDecimal::Parse(pf::ToPlainDotText(d)); }

// The month's part of a yearly allowance cut to cents, exactly: Int(Z x 100 / 12) / 100,
// where Int(y / 12) = Int(Int(y) / 12) for every y.
pf::ExactDecimal Monatsanteil(const pf::DecimalDigits& zusatz) {
  const int64_t hundertstel = (Exakt(zusatz) * pf::ExactDecimal::FromInt(100)).Floor(0).ToInt64();
  const int64_t monat = hundertstel >= 0 ? hundertstel / 12 : -((-hundertstel + 11) / 12);
  return pf::ExactDecimal::FromInt(monat).DivPow10(2);
}

// The age relief of the profile's employee on a month's pay, as the month's computation
// deducts it: up to 2006 a month's, from 2007 the year's (with no pension payments, whose
// allowances the spouses never have).
struct Altersentlastung {
  double monat = 0;
  pf::ExactDecimal jahr = pf::ExactDecimal::FromInt(0);
};

Altersentlastung Altersentlastung_berechnen(const core::Rechenstand& rs, const pf::ExactDecimal& monatslohn) {
  Altersentlastung a;
  if (core::AltersentlastungImJahr(rs.JahrCode, rs.Alter64, rs.GeburtsjahrIndex) != 1) return a;
  const core::Currency lohn = monatslohn.ToCurrency();
  if (rs.JahrCode <= JC(2005)) {
    a.monat = static_cast<float>(
        core::Versorgungsfreibetragrechnen(rs.JahrCode, rs.LStKlasse, 1, 0.0f, lohn, 0, rs.GeburtsjahrIndex, {}, {}));
    return a;
  }
  const core::Versorgungsabzuege v =
      core::VersorgungsabzuegeAb2006(rs.JahrCode, rs.LStKlasse, 1, 0.0f, lohn, 0, rs.GeburtsjahrIndex, {}, {});
  a.monat = v.monatlich.ToDouble();
  a.jahr = pf::ExactDecimal::FromCurrency(v.jaehrlich);
  return a;
}

// The Vorsorgepauschale of a spouse in each class: on a copy of the upper end, and from
// 2010 with the spouse's insurance and the slot's class set in the state: the profile's
// employee with the profile's insurance and the table his month takes, the other spouse by
// the special-table box, privately insured without a premium.
Vorsorge Vorsorge_berechnen(core::Rechenstand& rs, const Ehegatte& g) {
  const bool ab2010 = rs.JahrCode >= JC(2010);
  if (ab2010 && g.profil) {
    rs.PrivKVAktiv = g.profil->privKVAktiv;
    rs.PrivKVPVBeitrag = g.profil->privKVPVBeitrag;
    rs.PrivPVZuschuss = g.profil->privPVZuschuss;
  } else if (ab2010) {
    rs.PrivKVAktiv = g.sonder;
    rs.PrivKVPVBeitrag = 0;
    rs.PrivPVZuschuss = 0;
  }
  const int16_t tabelle = g.profil ? core::AltersfreiheitBestimmen(rs, g.sonder).vorsorgetabelle : g.sonder;
  const auto p = [&](int16_t n, int16_t klasse) {
    if (ab2010) rs.LStKlasse = klasse;
    const pf::Variant kopie = g.einkommen.obergrenze;
    return core::Vorsorgepauschalerechnen(rs, n, kopie, tabelle, rs.JahrCode).betrag;
  };
  Vorsorge v;
  v.klasse3 = p(2, 3);
  v.klasse4 = p(1, 4);
  if (ab2010) v.klasse5 = p(1, 5);
  return v;
}

// The taxable incomes of one spouse in both sets, on the table step.
void Einkommen_einsetzen(const core::Rechenstand& rs, const Ehegatte& g, const Vorsorge& p, const Slotsatz& s,
                         Paarergebnis& e) {
  const int16_t jahr = rs.JahrCode;
  // Up to 2001 the wage itself, as in the month's computation: 2001's steps begin at the
  // multiples of 54, and the deductions lie 2 above one.
  const double E = core::ZvEAusgangsbetrag(jahr, g.einkommen.lohn, g.einkommen.untergrenze);
  const double W = rs.WKPauschbetrag;
  const double S = rs.SAPauschbetrag;
  // The child allowance per spouse and year; 2015 adds the 72 of that year's rise.
  const int16_t K = static_cast<int16_t>(rs.KfbBetrag + (jahr == JC(2015) ? 72 : 0));
  const double cK = static_cast<double>(g.kfb) * K;

  double dreiOhne, dreiMit, vierOhne, vierMit, dreiZeile2, vierZeile2, fuenf;
  if (jahr <= JC(1995)) {
    // Row 1 carries the child allowances in its wage tax, row 2 does not.
    dreiOhne = dreiMit = (E - W - 2 * S - 2 * cK - p.klasse3) / 2;
    vierOhne = vierMit = E - W - S - cK - p.klasse4;
    dreiZeile2 = (E - W - 2 * S - p.klasse3) / 2;
    vierZeile2 = E - W - S - p.klasse4;
    fuenf = E - W;
  } else {
    // From 1996 the allowances act only through the surcharge and the church tax; from 2010
    // the special-expenses lump sum is no longer doubled in class III.
    const double sDrei = jahr >= JC(2010) ? S : 2 * S;
    dreiOhne = dreiZeile2 = (E - W - sDrei - p.klasse3) / 2;
    dreiMit = (E - W - sDrei - 2 * cK - p.klasse3) / 2;
    vierOhne = vierZeile2 = E - W - S - p.klasse4;
    vierMit = E - W - S - cK - p.klasse4;
    fuenf = jahr >= JC(2010) ? E - W - S - p.klasse5 : E - W;
  }
  e.zvEOhneKfb[s.drei] = AufStufe(dreiOhne, jahr);
  e.zvEOhneKfb[s.vier] = AufStufe(vierOhne, jahr);
  e.zvEOhneKfb[s.fuenf] = AufStufe(fuenf, jahr);
  e.zvEOhneKfb[s.dreiZeile2] = AufStufe(dreiZeile2, jahr);
  e.zvEOhneKfb[s.vierZeile2] = AufStufe(vierZeile2, jahr);
  e.zvEMitKfb[s.drei] = AufStufe(dreiMit, jahr);
  e.zvEMitKfb[s.vier] = AufStufe(vierMit, jahr);
  e.zvEMitKfb[s.fuenf] = AufStufe(fuenf, jahr);
}

// The annual tax of a slot of class III or IV: the 1993 wage tax of the class, in every
// other year the basic table with the class IV factor; class III doubled (splitting).
float Jahressteuer_3_4(const core::Rechenstand& rs, float zvE, bool dreier, int16_t zTabAus) {
  double t;
  if (rs.JahrCode == JC(1993)) {
    t = core::Lohnsteuer1993(rs, zvE, zTabAus, dreier ? 3 : 4);
  } else {
    t = core::Einkommensteuertarif(rs, zvE, rs.JahrCode, zTabAus, dreier ? 1.0 : rs.FaktorverfWert).steuer;
  }
  return static_cast<float>(dreier ? 2 * t : t);
}

float Jahressteuer_5(const core::Rechenstand& rs, float zvE) {
  return static_cast<float>(core::Lohnsteuer56(rs, pf::Variant(zvE), rs.JahrCode).steuer.ToDouble());
}

}  // namespace

Jahreseinkommen Jahreseinkommen_berechnen(const core::Rechenstand& rs, const pf::DecimalDigits& brutto, float vwl,
                                          const pf::DecimalDigits& zusatz, bool profil) {
  const int16_t jahr = rs.JahrCode;
  Jahreseinkommen j;
  const pf::ExactDecimal lohn = Exakt(brutto) + pf::ExactDecimal::FromSingle(vwl);
  const Altersentlastung entlastung = profil ? Altersentlastung_berechnen(rs, lohn) : Altersentlastung{};
  if (jahr >= JC(2010)) {
    const pf::ExactDecimal zwoelf = pf::ExactDecimal::FromInt(12);
    j.obergrenze = (zwoelf * lohn).Floor(2).ToCurrency();
    j.untergrenze = (zwoelf * (lohn - Monatsanteil(zusatz)) - entlastung.jahr).Floor(0).ToDouble();
    return j;
  }
  const double G = pf::ToDouble(brutto) - entlastung.monat;
  const double Z = pf::ToDouble(zusatz);
  const double m = Int(Z * 100 / 12) / 100;
  const double d = jahr <= JC(2007) ? 0.0067 : 0.0;
  // The annual wage of a month's amount, held as a single; 2007-2009 less the year's relief.
  const double jahresentlastung = entlastung.jahr.ToDouble();
  const auto jahreslohn = [&](double monat) {
    return static_cast<float>((monat + d) * 12 - (jahr <= JC(2000) ? 2 : 0) - jahresentlastung);
  };
  // The steps in single precision, as a single with whole numbers computes them.
  const auto stufe = [](float x, int16_t s) { return static_cast<float>(Mul(Int(Div(x, s)), s)); };
  const float x = jahreslohn(G + vwl - m);  // after the allowance: the taxable income's
  const float x0 = jahreslohn(G + vwl);     // before it: the Vorsorgepauschale's
  float unter, ober;
  if (jahr <= JC(2000)) {
    unter = stufe(x, 54) + 2;
    ober = stufe(x0, 54) + 2 + 53;
  } else if (jahr == JC(2001)) {
    unter = stufe(x, 54);
    ober = stufe(x0, 54) + 53;
  } else if (jahr <= JC(2003)) {
    unter = stufe(x, 36);
    ober = stufe(x0, 36) + 35;
  } else {
    ober = static_cast<float>(Div(Int(Mul(x0, int16_t{100})), int16_t{100}));
    unter = Int(x);
  }
  j.untergrenze = unter;
  j.obergrenze = ober;
  // x holds the 2 DM less of the steps up to 2000.
  j.lohn = static_cast<double>(x) + (jahr <= JC(2000) ? 2 : 0);
  return j;
}

Profilversicherung ProfilversicherungAus(const core::Rechenstand& rs) {
  return {rs.PrivKVAktiv, rs.PrivKVPVBeitrag, rs.PrivPVZuschuss};
}

float Arbeitnehmerpauschbetrag_paar(const core::Rechenstand& rs) {
  const int16_t jahr = rs.JahrCode;
  if (jahr <= JC(2001)) return 2000;
  if (jahr <= JC(2003)) return 1044;
  if (jahr <= JC(2011)) return jahr == JC(2011) && rs.RechenMonat == 12 ? 1880 : 920;
  if (jahr <= JC(2021)) return 1000;
  if (jahr == JC(2022)) return core::AbMonat(rs, 2022, 6) ? 1200 : 1000;
  return 1230;
}

int Guenstigste_Summe(const std::array<float, kSummen>& s, int16_t jahrCode) {
  int b = 0;
  if (s[0] > s[1]) b = 1;
  if (s[2] <= s[static_cast<size_t>(b)]) b = 2;
  if (jahrCode <= JC(1995)) return b;
  int w = 3;
  if (s[3] > s[4]) w = 4;
  if (s[5] <= s[static_cast<size_t>(w)]) w = 5;
  return s[static_cast<size_t>(b)] < s[static_cast<size_t>(w)] ? b : w;
}

Paarergebnis Steuerklassen_vergleichen(core::Rechenstand& rs, const Paareingaben& ein) {
  Paarergebnis e;
  rs.WKPauschbetrag = Arbeitnehmerpauschbetrag_paar(rs);
  // The spouses have no pension payments; the profile's would add 900 to the wage of 2005.
  const float versorgBezug = rs.VersorgBezug;
  rs.VersorgBezug = 0;
  e.vorsorgeFrau = Vorsorge_berechnen(rs, ein.frau);
  e.vorsorgeMann = Vorsorge_berechnen(rs, ein.mann);
  rs.VersorgBezug = versorgBezug;
  Einkommen_einsetzen(rs, ein.frau, e.vorsorgeFrau, kFrau, e);
  Einkommen_einsetzen(rs, ein.mann, e.vorsorgeMann, kMann, e);

  // The annual taxes of both sets.
  for (int k = 0; k < 10; ++k) {
    const float zvE = e.zvEOhneKfb[static_cast<size_t>(k)];
    e.jahresteuer[static_cast<size_t>(k)] =
        k == 4 || k == 5 ? Jahressteuer_5(rs, zvE) : Jahressteuer_3_4(rs, zvE, IstDreierSlot(k), ein.zTabAus);
  }
  for (int j = 0; j < 6; ++j) {
    const float zvE = e.zvEMitKfb[static_cast<size_t>(j)];
    e.steuerMitKfb[static_cast<size_t>(j)] =
        j >= 4 ? Jahressteuer_5(rs, zvE) : Jahressteuer_3_4(rs, zvE, IstDreierSlot(j), ein.zTabAus);
  }

  // The month: the wage tax of the slot's own set, surcharge and church tax of the set with
  // the child allowances.
  for (int k = 0; k < 10; ++k) {
    const int j = k <= 5 ? k : k - 6;
    const double T = e.jahresteuer[static_cast<size_t>(k)];
    const float Tm = e.steuerMitKfb[static_cast<size_t>(j)];
    const int16_t q = IstFrauenSlot(k) ? ein.frau.kirche : ein.mann.kirche;
    const double lohnsteuer = Int(T * 100 / 12) / 100;
    // The month's surcharge as the main window takes it, on the tax as a double.
    const double soli =
        core::SoliMonatsbetrag(pf::Variant(static_cast<double>(Tm)), kSplitting[j], rs.SoliSatz, rs.JahrCode) *
        ein.soliEin;
    const double kirche =
        Int(Int(static_cast<double>(Tm) * 100 / 12) / 100 * ein.kirchProzent) * ein.kirchEin * q / 100;
    e.steuer[static_cast<size_t>(k)] = static_cast<float>(soli + lohnsteuer + kirche);
  }
  e.steuer[10] = e.steuer[4];
  e.steuer[11] = e.steuer[5];

  const auto& st = e.steuer;
  const double kg = ein.kindergeld;
  e.summen = {st[5] + st[0],
              st[4] + st[2],
              st[3] + st[1],
              static_cast<float>(st[11] + st[6] - kg),
              static_cast<float>(st[10] + st[8] - kg),
              static_cast<float>(st[9] + st[7] - kg)};
  e.markiert = Guenstigste_Summe(e.summen, rs.JahrCode);
  return e;
}

}  // namespace tarvex::tables
