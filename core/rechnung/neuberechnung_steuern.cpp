#include "core/rechnung/neuberechnung_steuern.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/rechnung/einmaljahreslohn.hpp"
#include "core/rechnung/einmalzahlung.hpp"
#include "core/rechnung/jahresangaben.hpp"
#include "core/rechnung/neuberechnung_eingaben.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/einkommensteuertarif.hpp"
#include "core/tarif/jahreslohnsteuer.hpp"
#include "core/tarif/kalender.hpp"
#include "core/tarif/lohnsteuer56.hpp"
#include "core/tarif/solidaritaetszuschlag.hpp"
#include "core/tarif/tarifformen.hpp"
#include "core/tarif/vorsorgepauschale.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/exact_decimal.hpp"
#include "platform/numeric/money_sum.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/rounding.hpp"

namespace tarvex::core {

namespace {

using platform::Add;
using platform::Apply;
using platform::Div;
using platform::ExactDecimal;
using platform::FormatNumber;
using platform::Int;
using platform::Mul;
using platform::Op;
using platform::PlainNumberText;
using platform::RundenPerFormat;
using platform::Sub;

constexpr int16_t kNull = 0;

// ---- Small pieces shared by the steps ----

bool IstDezember2015(const Rechenstand& rs) { return rs.JahrCode == JC(2015) && rs.RechenMonat == 12; }

bool KlasseFuenfOderSechs(const Rechenstand& rs) { return rs.LStKlasse == 5 || rs.LStKlasse == 6; }

// Year code of the tariff calls: 2015 is computed with the 2014 tariff until December.
int16_t Tarifjahr(const Rechenstand& rs) {
  const bool vorDezember2015 = rs.JahrCode == JC(2015) && rs.RechenMonat >= 1 && rs.RechenMonat <= 11;
  return vorDezember2015 ? int16_t{114} : rs.JahrCode;
}

// The December-2015 catch-up of two annual values (2014 and 2015 tariff): the 2015 value
// less eleven times the overpayment of January to November.
Variant Nachholen(const Variant& alt, const Variant& neu) {
  return Apply(Op::Sub, neu, Apply(Op::Mul, int16_t{11}, Apply(Op::Sub, alt, neu)));
}

// A number held as text (the constant-rate tax) is read as the user's locale writes it.
Variant AlsZahl(const Rechenkontext& k, const Variant& wert) { return wert.ToNumber(k.rs.separators); }

double Wert(const Rechenkontext& k, const Variant& wert) { return AlsZahl(k, wert).ToDouble(); }

// The largest whole number not above the value, in the value's own type.
Variant Ganzteil(const Variant& wert) {
  switch (wert.kind()) {
    case Variant::Kind::Single:
      return Int(wert.AsSingle());
    case Variant::Kind::Double:
      return Int(wert.AsDouble());
    case Variant::Kind::Currency:
      return Int(wert.AsCurrency());
    case Variant::Kind::Empty:
      return kNull;
    default:
      return wert;  // whole numbers already
  }
}

Variant NichtNegativ(const Variant& wert) { return wert.ToDouble() < 0 ? Variant(kNull) : wert; }

// The income-tax tariff with the profile's relief switch and factor; before 2010 the
// tariff resets the factor, and the profile keeps what the tariff leaves.
double Tarif(Rechenkontext& k, const Variant& einkommen, int16_t jahr) {
  const Tarifergebnis t =
      Einkommensteuertarif(k.rs, einkommen.ToDouble(), jahr, k.rs.ExistenzminimumAus, k.rs.FaktorverfWert);
  k.rs.FaktorverfWert = t.faktor;
  return t.steuer;
}

// Class VI of 2002 and 2003 levies no annual tax of exactly 3.
Variant OhneKleinstbetrag(const Rechenstand& rs, const Variant& steuer) {
  const bool betroffen = rs.LStKlasse == 6 && (rs.JahrCode == JC(2002) || rs.JahrCode == JC(2003));
  return betroffen && steuer.ToDouble() == 3 ? Variant(kNull) : steuer;
}

// The annual wage tax of the class for an annual wage of the one-off payment's computation;
// the lump sums of the year it used stay in the state.
// `zvE`, where given, takes the taxable income the tax was taken on.
double Jahressteuer(Rechenkontext& k, const Jahreslohnteile& lohn, int16_t jahr, float kinderfreibetraege = 0,
                    double* zvE = nullptr) {
  Rechenstand& rs = k.rs;
  const JahreslohnsteuerErgebnis e = Jahreslohnsteuer(rs, lohn.lohn, rs.LStKlasse, k.lauf.Altersfrei.vorsorgetabelle,
                                                      jahr, kinderfreibetraege, lohn.vorsorgelohn, lohn.pauschbetraege);
  rs.SAPauschbetrag = e.SAPauschbetrag;
  rs.EntlastBetrag = e.EntlastBetrag;
  if (zvE) *zvE = e.zvE;
  return e.steuer;
}

// The 2014 and 2015 annual measure taxes of December 2015, kept for the month's surcharge
// and church tax.
struct Dezember2015 {
  Variant LStAlt;
  Variant LStNeu;
};

// ---- Annual taxes ----

// The 2015 child allowance rose by 72 per parent: 144 per allowance for classes I and II,
// 72 for class IV, where each parent has one share (as the child-allowance panel counts).
float Kinderzuschlag2015(const Rechenstand& rs) {
  if (rs.LStKlasse == 4) return Mul(Mul(rs.KfbZahl, int16_t{72}), rs.KfbFaktor);
  return Mul(rs.KfbZahl, int16_t{144});
}

// The measure tax of the year, always with the child allowances: the base of surcharge and
// church tax. December 2015 charges the whole year's relief in that month.
Dezember2015 Massstabsteuer(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  const int16_t y = Tarifjahr(rs);
  const bool dezember2015 = IstDezember2015(rs);
  const float x = AufTabellenstufe(rs, k.lauf.ZvEMassstab);  // halved for class III already

  Dezember2015 teile;
  Variant steuer;
  if (KlasseFuenfOderSechs(rs)) {
    if (dezember2015) {
      teile.LStAlt = Lohnsteuer56(rs, x, 114).steuer;
      teile.LStNeu = Lohnsteuer56(rs, x, 115).steuer;
      steuer = Nachholen(teile.LStAlt, teile.LStNeu);
    } else {
      steuer = Lohnsteuer56(rs, x, y).steuer;
    }
    steuer = OhneKleinstbetrag(rs, steuer);
  } else if (rs.JahrCode == JC(1993)) {
    steuer = Lohnsteuer1993(rs, x, rs.ExistenzminimumAus, rs.LStKlasse);
  } else if (dezember2015) {
    // The relief for single parents rose by 600 in 2015: the 2014 part gets it as well.
    const int16_t entlastung = rs.LStKlasse == 2 ? 600 : 0;
    teile.LStAlt = Mul(Tarif(k, Add(x, entlastung), 114), k.lauf.Splittingfaktor);
    if (rs.LStKlasse == 3) {
      teile.LStNeu = Mul(Tarif(k, Sub(x, Mul(rs.KfbZahl, int16_t{72})), 115), int16_t{2});
    } else {
      teile.LStNeu = Tarif(k, Sub(x, Kinderzuschlag2015(rs)), 115);
    }
    steuer = Nachholen(teile.LStAlt, teile.LStNeu);
  } else {
    steuer = Tarif(k, x, y);
  }
  // December 2015's parts carry the splitting already.
  k.lohn.LStMassstab = dezember2015 ? steuer : Apply(Op::Mul, steuer, k.lauf.Splittingfaktor);
  return teile;
}

// Income of the marginal tax: 100 more pay a month, less the rise of the Vorsorgepauschale
// that the higher pay brings, each per half of the splitting.
Variant Grenzeinkommen(const Rechenkontext& k) {
  const int16_t n = k.lauf.Splittingfaktor;
  const float mehrLohn = Div(int16_t{1200}, n);
  const Variant mehrVorsorge = Apply(Op::Div, Apply(Op::Sub, k.lauf.VorsorgeBetrag, k.lauf.VorsorgeBetragPlus), n);
  return Apply(Op::Add, Add(k.lohn.ZvEJahr, mehrLohn), mehrVorsorge);
}

// Wage tax and marginal tax of classes V and VI. In 2001 to 2003 the tax is that of the
// middle of the table step, and ZvEJahr keeps the raised income.
void JahressteuernKlasse56(Rechenkontext& k, Variant& lst, Variant& grenz) {
  Rechenstand& rs = k.rs;
  float& zvE = k.lohn.ZvEJahr;
  if (IstDezember2015(rs)) {
    lst = Nachholen(Lohnsteuer56(rs, zvE, 114).steuer, Lohnsteuer56(rs, zvE, 115).steuer);
    const float mehr = Add(zvE, int16_t{1200});
    grenz = Nachholen(Lohnsteuer56(rs, mehr, 114).steuer, Lohnsteuer56(rs, mehr, 115).steuer);
  } else {
    const int16_t y = Tarifjahr(rs);
    const Lohnsteuer56Ergebnis r = Lohnsteuer56(rs, zvE, y);
    lst = r.steuer;
    zvE = static_cast<float>(r.einkommen.ToDouble());
    grenz = Lohnsteuer56(rs, Add(zvE, int16_t{1200}), y).steuer;
  }
  lst = OhneKleinstbetrag(rs, lst);
  grenz = OhneKleinstbetrag(rs, grenz);
}

// Wage tax and marginal tax of classes I to IV.
void JahressteuernKlasse14(Rechenkontext& k, Variant& lst, Variant& grenz) {
  Rechenstand& rs = k.rs;
  const float zvE = k.lohn.ZvEJahr;
  const Variant z = Grenzeinkommen(k);
  if (rs.JahrCode == JC(1993)) {
    lst = Lohnsteuer1993(rs, zvE, rs.ExistenzminimumAus, rs.LStKlasse);
    grenz = Lohnsteuer1993(rs, z.ToDouble(), rs.ExistenzminimumAus, rs.LStKlasse);
  } else if (IstDezember2015(rs)) {
    const int16_t entlastung = rs.LStKlasse == 2 ? 600 : 0;
    lst = Nachholen(Tarif(k, Add(zvE, entlastung), 114), Tarif(k, zvE, 115));
    grenz = Nachholen(Tarif(k, Apply(Op::Add, z, entlastung), 114), Tarif(k, z, 115));
  } else {
    const int16_t y = Tarifjahr(rs);
    lst = Tarif(k, zvE, y);
    grenz = Tarif(k, z, y);
  }
}

// The annual wage tax (LStMonat until the month's step) and the marginal tax of the year.
void Jahreslohnsteuern(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  if (rs.LStKlasse == 3) lohn.ZvEJahr = Div(lohn.ZvEJahr, int16_t{2});
  lohn.ZvEJahr = AufTabellenstufe(rs, lohn.ZvEJahr);

  Variant lst;
  Variant grenz;
  if (KlasseFuenfOderSechs(rs)) {
    JahressteuernKlasse56(k, lst, grenz);
  } else {
    JahressteuernKlasse14(k, lst, grenz);
  }
  lohn.LStMonat = Apply(Op::Mul, lst, k.lauf.Splittingfaktor);
  k.lauf.GrenzLStJahr = Apply(Op::Mul, grenz, k.lauf.Splittingfaktor);
}

// A marginal employment whose options leave the employee without wage tax, or a short-term
// employment (the employer's flat tax, or none, takes its place), on the month's pay and on a
// one-off payment alike: pay taxed flat is left out of the employee's wage tax (§ 40a Abs. 5
// with § 40 Abs. 3 EStG). The kind of employment decides it.
bool OhneLohnsteuer(const Rechenkontext& k) { return k.lohn.Beschaeftigung.ohneLohnsteuer; }

void MinijobOhneLohnsteuer(Rechenkontext& k) {
  if (OhneLohnsteuer(k)) {
    k.lohn.LStMonat = kNull;
    k.lauf.GrenzLStJahr = kNull;
    k.lohn.LStMassstab = kNull;
  }
}

// ---- The one-off payment ----

// The premium that leaves the payment's taxable part (the flat-taxed one at most the cap
// while capped: what lies above stays in the payment; the tax-free one within its limits)
// with the flat taxes on it that the employee bears under the old rules: they leave the
// year's taxable wage. A Pensionskasse's flat-taxed part is converted from the month's pay,
// not from the payment.
float Pauschalkorrektur(const Rechenstand& rs, int16_t dvKorrektur) {
  const PauschalsteuernAN p = PauschalsteuernArbeitnehmer(rs);
  const float steuerfrei = DVFreiAusEinmalzahlung(rs).steuerfrei;
  const float korrektur = Mul(dvKorrektur, Sub(Sub(Sub(-steuerfrei, p.kirche), p.soli), p.lohnsteuer));
  // Never more than the payment: its tax is never negative.
  return std::max(korrektur, -EZBetragAlsSingle(rs));
}

// Child allowances of the year that the surcharge measure deducts.
float KfbSummeJahrZuKlasse(const Rechenstand& rs) {
  switch (rs.LStKlasse) {
    case 1:
    case 2:
    case 3:
      return Mul(Mul(rs.KfbZahl, int16_t{2}), rs.KfbBetrag);
    case 4:
      return Mul(rs.KfbZahl, rs.KfbBetrag);
    default:
      return 0.0f;
  }
}

// From 2021 the measure of the one-off surcharge is the annual tax on the taxable income of
// the year's wage with the payment, the child allowances deducted from that income after
// the Vorsorgepauschale of the whole wage. The lump sums are those of the annual wage tax
// just computed (whole-euro steps from 2004). `zvEMassstab` takes the taxable income of the measure.
double MassstabsteuerAb2021(Rechenkontext& k, const Jahreslohnteile& j1, double& zvEMassstab) {
  Rechenstand& rs = k.rs;
  const int16_t jahr = rs.JahrCode;
  if (rs.LStKlasse < 1 || rs.LStKlasse > 4) return Jahressteuer(k, j1, jahr, 0, &zvEMassstab);  // no child allowances

  const double lohnstufe = Int(j1.lohn.ToDouble());
  const int16_t faktor = rs.LStKlasse == 3 ? 2 : 1;
  const double vorsorge =
      Vorsorgepauschalerechnen(rs, faktor, j1.vorsorgelohn, k.lauf.Altersfrei.vorsorgetabelle, jahr).betrag;
  const float wk = j1.pauschbetraege.value_or(ArbeitnehmerpauschbetragDesJahres(rs, jahr));
  const float entlastung = rs.LStKlasse == 2 ? rs.EntlastBetrag : 0.0f;
  const double zvE = Int(lohnstufe - entlastung - rs.SAPauschbetrag - wk - vorsorge) - rs.KfbSummeJahr;
  zvEMassstab = zvE;
  if (rs.LStKlasse == 3) return 2 * Tarif(k, Int(zvE / 2), jahr);
  return Tarif(k, zvE, jahr);
}

// Exemption limit of the one-off surcharge's measure tax from 2021, doubled for class III.
int32_t EinmalSoliFreigrenze(const Rechenstand& rs) {
  const int32_t grenze = rs.JahrCode >= JC(2023) ? 17543 : 16956;
  return rs.LStKlasse == 3 ? 2 * grenze : grenze;
}

// The payment's church tax: the rate in percent of its wage tax, cut to cents. The single
// product is kept while a single sums its cents (platform::kSingleOhneCent); from there the
// rate as shown is taken exactly on the tax, which a single holds whole.
Variant EinmalKirchensteuer(float satz, float steuer) {
  const float kist = Div(Int(Mul(satz, steuer)), int16_t{100});
  if (std::fabs(kist) < platform::kSingleOhneCent) return kist;
  const ExactDecimal cent =
      (ExactDecimal::FromSingle(satz) * ExactDecimal::FromCurrency(Currency::FromSingle(steuer))).Floor();
  return platform::MoneyAmount(Currency::FromRaw(cent.ToInt64() * (Currency::kScale / 100)));
}

// Wage tax, surcharge and church tax of the one-off payment: the difference of the annual
// taxes with and without it.
void Einmalsteuern(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  if (!(rs.EZBetrag > 0)) {
    lohn.EinmalSteuer = 0;
    lohn.EinmalSoli = 0.0f;
    lohn.EinmalKiSt = 0.0f;
    lohn.EinmalZvE = {};
    return;
  }
  rs.KfbSummeJahr = KfbSummeJahrZuKlasse(rs);
  rs.EinmalMassstabSteuer = 0;
  k.lauf.DVKorrektur = DVAusEinmalzahlung(rs) ? 1 : 0;
  k.lauf.PauschalKorrektur = Pauschalkorrektur(rs, k.lauf.DVKorrektur);

  const Einmaljahreslohn j = EinmalJahreslohn(rs, k.lauf.PauschalKorrektur);
  const int16_t y = Tarifjahr(rs);  // December 2015 without the catch-up
  // Up to 1995 the wage tax grants the child allowances on the card, the month's as the
  // payment's: both annual taxes take them (§ 39b Abs. 3 EStG of those years).
  const float kfb = rs.JahrCode <= JC(1995) && rs.KfbInLSt == 1 ? rs.KfbSummeJahr : 0.0f;
  double zvEMit = 0;
  const double mit = Jahressteuer(k, j.mit, y, kfb, &zvEMit);
  const double ohne = Jahressteuer(k, j.ohne, y, kfb);
  lohn.EinmalSteuer = static_cast<float>(mit - ohne);

  // Up to 2020 the measure tax bears on none of the payment's taxes: its income is the wage
  // tax's.
  double zvEMassstab = zvEMit;
  rs.EinmalMassstabSteuer = static_cast<float>(rs.JahrCode < JC(2021) ? Jahressteuer(k, j.massstab, rs.JahrCode)
                                                                      : MassstabsteuerAb2021(k, j.mit, zvEMassstab));
  lohn.EinmalZvE = {zvEMit, zvEMassstab};
  // From 2021 the payment bears the full surcharge only above the limit; no phase-in zone.
  const bool soli = rs.JahrCode < JC(2021) || rs.EinmalMassstabSteuer > EinmalSoliFreigrenze(rs);
  lohn.EinmalSoli =
      soli ? platform::MoneyAmount(
                 SolizuschlagAufSteuer(ExactDecimal::FromSingle(lohn.EinmalSteuer), rs.SoliSatz).ToCurrency())
           : Variant(0.0f);
  lohn.EinmalKiSt = EinmalKirchensteuer(rs.KiStSatz, lohn.EinmalSteuer);
  // Such an employment's one-off payment bears no wage tax either, like the month's pay.
  if (OhneLohnsteuer(k)) {
    lohn.EinmalSteuer = 0;
    lohn.EinmalSoli = 0.0f;
    lohn.EinmalKiSt = 0.0f;
  }
}

// ---- Constant rate, short-term employment, gauge ----

// Constant-rate mode: the annual tax is the rate times the pay, kept as its "FIXED" text
// (the surcharge of the month is levied on that text). Short-term employment bears no
// wage tax.
void FestsatzUndKurzfristig(Rechenkontext& k, Variant& festsatzText) {
  const Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  if (rs.AnfSteuAktiv != 0) {
    const Currency jahressteuer = Mul(Mul(int16_t{12}, rs.LaufEntgelt), rs.AnfSteuSatz);
    festsatzText = FormatNumber(jahressteuer, "Fixed", rs.separators);
    lohn.LStMonat = festsatzText;
    lohn.LStMassstab = Div(Int(Mul(Mul(int16_t{1200}, rs.LaufEntgelt), rs.AnfSteuSatz)), int16_t{100});
  }
  if (lohn.Beschaeftigung.kurzfristig) {
    lohn.LStMonat = kNull;
    lohn.LStMassstab = kNull;
    k.lauf.GrenzLStJahr = kNull;
  }
}

// The marginal rate: the difference of the two annual taxes divided by 12 is the tax on
// 100 more pay a month, that is the rate in percent.
void Grenzsteueranzeige(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  if (rs.AnfSteuAktiv != 0) {
    const float satz = Mul(rs.AnfSteuSatz, int16_t{100});
    k.lohn.niftometer11.SetFloodPercent(satz);
    rs.GrenzSteuerProzent = satz;
    return;
  }
  const Variant differenz = Apply(Op::Sub, AlsZahl(k, k.lauf.GrenzLStJahr), AlsZahl(k, k.lohn.LStMonat));
  double g = Ganzteil(Apply(Op::Add, Apply(Op::Div, differenz, int16_t{12}), 0.5)).ToDouble();
  if (g < 0) g = 0;
  if (g > 100) g = 100;
  k.lohn.niftometer11.SetFloodPercent(Int(g));

  double prozent =
      Apply(Op::Div, Ganzteil(Apply(Op::Div, Apply(Op::Mul, differenz, int16_t{100}), int16_t{12})), int16_t{100})
          .ToDouble();
  if (!(prozent >= 0)) prozent = 0;
  if (prozent > 100) prozent = 100;
  rs.GrenzSteuerProzent = static_cast<float>(prozent);
}

// ---- The month's surcharge, church tax and wage tax ----

// From 2006 the month's surcharge in exact decimals: a twelfth of the annual surcharge,
// floored to cents. December 2015 takes the annual surcharges of the 2014 and the 2015
// measure tax and charges the eleven months' overpayment in that month.
Variant SoliDesMonatsExakt(const Rechenkontext& k, const Dezember2015& teile) {
  const Rechenstand& rs = k.rs;
  const int16_t n = k.lauf.Splittingfaktor;
  const auto jahr = [&](const Variant& steuer) {
    return SolizuschlagJahr(tarif::Exakt(steuer), n, rs.SoliSatz, rs.JahrCode);
  };
  if (!IstDezember2015(rs)) return SoliMonatsbetrag(k.lohn.LStMassstab, n, rs.SoliSatz, rs.JahrCode);
  const ExactDecimal alt = jahr(teile.LStAlt);
  const ExactDecimal neu = jahr(teile.LStNeu);
  const ExactDecimal nachgeholt = neu - ExactDecimal::FromInt(11) * (alt - neu);
  return NichtNegativ(SolizuschlagMonat(nachgeholt).ToDouble());
}

void SoliDesMonats(Rechenkontext& k, const Dezember2015& teile) {
  const Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  const int16_t n = k.lauf.Splittingfaktor;
  lohn.SoliMonat = rs.JahrCode >= JC(2006) ? SoliDesMonatsExakt(k, teile)
                                           : Variant(SoliMonatsbetrag(lohn.LStMassstab, n, rs.SoliSatz, rs.JahrCode));
  // From here the measure tax is the month's, floored to cents; the December-2015 catch-up
  // never makes it negative.
  const Variant monat = Apply(Op::Div, Apply(Op::Mul, lohn.LStMassstab, int16_t{100}), int16_t{12});
  lohn.LStMassstab = NichtNegativ(Apply(Op::Div, Ganzteil(monat), int16_t{100}));
}

// The minimum church tax by state: Hamburg and Schleswig-Holstein (one church, one rule)
// for classes I to IV with wage tax, Hessen where church tax is due at all, elsewhere with
// wage tax. Wage tax withheld in the month counts whether it falls on the pay or on a
// one-off payment alone. Where no wage tax is withheld (below the threshold, or short-term
// employment the employer flat-taxes) no minimum is levied.
bool MindestkirchensteuerGilt(const Rechenkontext& k, double kist) {
  const Rechenstand& rs = k.rs;
  if (kist > rs.KiStMindestBetrag) return false;
  const bool klasse1bis4 = rs.LStKlasse >= 1 && rs.LStKlasse <= 4;
  const bool mitLohnsteuer = Wert(k, k.lohn.LStMonat) > 0 || k.lohn.EinmalSteuer > 0;  // still the annual tax
  if (rs.LandNeu == 0) {
    switch (rs.LandIndex) {
      case 4:
      case 10:
        return mitLohnsteuer && klasse1bis4;
      case 5:
        return kist > 0;
      default:
        break;
    }
  }
  return mitLohnsteuer;
}

}  // namespace

Variant KirchensteuerInCent(const Variant& steuer, double kinderabzug, float satz) {
  return Ganzteil(Apply(Op::Mul, Apply(Op::Sub, steuer, kinderabzug), satz));
}

Variant KirchensteuerDerSteuer(const Variant& steuer, double kinderabzug, float satz) {
  return Apply(Op::Div, KirchensteuerInCent(steuer, kinderabzug, satz), int16_t{100});
}

namespace {

void KirchensteuerDesMonats(Rechenkontext& k, const Dezember2015& teile) {
  const Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  // 1992 to 1995 the base is the tax less 12.5 a month per child allowance and parent.
  const double kinderabzug = Mul(Mul(Mul(rs.KiStKinderabzug, rs.KfbZahl), rs.KfbFaktor), 12.5);
  Variant kist;
  if (IstDezember2015(rs)) {
    // The base of December 2015 is the 2015 measure tax less eleven times the overpayment of
    // January to November, a twelfth of it cut to cents and never below 0; the rate applies to
    // that base.
    const Variant jahr = Nachholen(teile.LStAlt, teile.LStNeu);
    const Variant basis = NichtNegativ(
        Apply(Op::Div, Ganzteil(Apply(Op::Div, Apply(Op::Mul, jahr, int16_t{100}), int16_t{12})), int16_t{100}));
    kist = NichtNegativ(KirchensteuerDerSteuer(basis, kinderabzug, rs.KiStSatz));
  } else {
    kist = KirchensteuerDerSteuer(lohn.LStMassstab, kinderabzug, rs.KiStSatz);
  }

  if (rs.KiStKappSatz > 0) {
    // The cap is written with two decimals and then divided by 100, as a single.
    const float monatlich = Div(Mul(rs.KiStKappSatz, rs.KiStKappBasis), int16_t{12});
    const float kappung = static_cast<float>(RundenPerFormat(monatlich, 2) / 100.0);
    if (kist.ToDouble() > kappung) kist = kappung;
  }
  kist = NichtNegativ(kist);
  kist = NichtNegativ(platform::MoneyAdd(kist, lohn.EinmalKiSt));

  if (rs.KiStSatz > 0 && rs.KiStMindestBetrag > 0 && MindestkirchensteuerGilt(k, kist.ToDouble())) {
    kist = rs.KiStMindestBetrag;
  }
  if (kist.ToDouble() > Add(rs.StPflMonatslohn, rs.EZBetrag).ToDouble()) kist = kNull;

  lohn.KiStMonat = kist;
  if (k.tafeltexte) lohn.KirchSteuer.SetCaption(Betragstext(rs, kist));
  if (k.tafeltexte) lohn.DDEKi.SetText(PlainNumberText(kist, rs.separators));
}

// The month's wage tax in percent of the gross with the one-off payment.
void ProzentAnzeigen(Rechenkontext& k, const Variant& lst) {
  const Rechenstand& rs = k.rs;
  const float vwl = VWLAGZumBrutto(rs);
  const Currency steuerpflichtig = Add(Add(Sub(rs.BruttoMonat, rs.SteuerfreiMonat), rs.EZBetrag), vwl);
  const Currency brutto = Add(Add(rs.BruttoMonat, rs.EZBetrag), vwl);
  // A gross that sums to 0 shows 0 % as well, instead of dividing by it.
  const bool anzeigen = rs.BruttoMonat != Currency{} && steuerpflichtig != Currency{} && brutto != Currency{};
  k.lohn.Prozent.SetCaption(anzeigen ? FormatNumber(Apply(Op::Div, lst, brutto), "Percent", rs.separators)
                                     : std::string("0,00%"));
}

void LohnsteuerDesMonats(Rechenkontext& k, const Variant& festsatzText) {
  const Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  const Variant monat = Apply(Op::Div, Apply(Op::Mul, AlsZahl(k, lohn.LStMonat), int16_t{100}), int16_t{12});
  // A month's wage tax is never negative: December 2015's catch-up of a year's relief that
  // exceeds the month's tax leaves it at 0 and never reduces a one-off payment's tax.
  // The payment's tax is added to the cent, also where the sum is too large for a single.
  Variant lst = platform::MoneyAdd(NichtNegativ(Apply(Op::Div, Ganzteil(monat), int16_t{100})), lohn.EinmalSteuer);
  lohn.LStMonat = lst;

  Variant soli = NichtNegativ(platform::MoneyAdd(lohn.SoliMonat, lohn.EinmalSoli));
  if (rs.AnfSteuAktiv != 0) {
    if (lohn.OhnSol.value() == 1) {
      soli = kNull;
    } else {
      soli = SoliMonatsbetrag(AlsZahl(k, festsatzText), 1, rs.SoliSatz, rs.JahrCode);
      if (lohn.Beschaeftigung.kurzfristig) soli = kNull;
    }
  }
  lohn.SoliMonat = soli;

  if (k.tafeltexte) ProzentAnzeigen(k, lst);

  lst = NichtNegativ(lst);
  lohn.LStMonat = lst;
  if (k.tafeltexte) lohn.Steuern.SetCaption(Betragstext(rs, lst));
  if (k.tafeltexte) lohn.SteuernDDE.SetText(PlainNumberText(lst, rs.separators));
}

}  // namespace

void Steuerstufe(Rechenkontext& k) {
  const Dezember2015 teile = Massstabsteuer(k);  // measure tax of the year
  Jahreslohnsteuern(k);                          // wage tax and marginal tax of the year
  MinijobOhneLohnsteuer(k);
  Einmalsteuern(k);
  Variant festsatzText;
  FestsatzUndKurzfristig(k, festsatzText);
  Grenzsteueranzeige(k);
  SoliDesMonats(k, teile);
  KirchensteuerDesMonats(k, teile);
  LohnsteuerDesMonats(k, festsatzText);
}

}  // namespace tarvex::core
