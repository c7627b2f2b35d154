#include "core/rechnung/neuberechnung_eingaben.hpp"

#include "core/rechnung/betriebsrente.hpp"
#include "core/rechnung/einmalzahlung.hpp"
#include "core/rechnung/jahresangaben.hpp"
#include "core/rechnung/klassensetzer.hpp"
#include "core/rechnung/monatsversorgung.hpp"
#include "core/tarif/altersfreiheit.hpp"
#include "core/tarif/beitraege.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/jahr_setzen.hpp"
#include "core/tarif/jahreslohnsteuer.hpp"
#include "core/tarif/kalender.hpp"
#include "core/tarif/versorgung_kindergeld.hpp"
#include "core/tarif/vorsorgepauschale.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/conversions.hpp"
#include "platform/numeric/decimal_digits.hpp"
#include "platform/numeric/exact_decimal.hpp"
#include "platform/numeric/number_parse.hpp"
#include "platform/numeric/rounding.hpp"

namespace tarvex::core {

namespace {

using platform::Add;
using platform::Apply;
using platform::Div;
using platform::Int;
using platform::Mul;
using platform::Op;
using platform::Sub;

constexpr int16_t kDezember = 12;
// Above this gross the scroll bars cannot carry the amount; the entered value holds it.
constexpr double kReglerHoechstbetrag = 30000.99;

bool Dezember2015(const Rechenstand& rs) { return rs.JahrCode == JC(2015) && rs.RechenMonat == kDezember; }

// ---- Care flag, tables and year; extra health rate; capital-forming payments --------------

void PflegeflagUndJahr(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  // From July 2023 the care adjustment applies to every employee, parents included.
  rs.PVZuschlagPflicht = AbMonat(rs, 2023, 7) ? int16_t{1} : rs.PVKinderlosZuschlag;
  SVTabellenfuellen(rs);
  JahrParameterSetzen(rs, k.lohn);
}

void SondertabelleOderZusatzsatz(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  if (rs.LStTabelle == 1) {
    // Employees without statutory pension insurance pay none of these contributions.
    rs.BeitrSatzRV = 0.0f;
    rs.BeitrSatzPV = 0.0f;
    rs.BeitrSatzAV = 0.0f;
    rs.BeitrSatzKVZusatz = 0.0f;
    return;
  }
  // A text that is no number keeps the last valid rate.
  const auto satz = platform::ParseLocaleNumber(k.lohn.KVPLUSCmb.text(), rs.separators);
  if (satz) rs.BeitrSatzKVZusatz = platform::ToSingle(*satz);
}

// The table options name the table the run's wage tax takes: from 2010 a working old-age
// pensioner's special table whatever was chosen. What the clerk chose stays as stated.
void TabelleZeigen(Rechenkontext& k) {
  platform::OptionButton& inKraft = k.lohn.VorPausch(k.lauf.LStTabelleInKraft());
  if (inKraft.value()) return;
  k.tabelleZeigen = true;
  inKraft.SetValue(true);
  k.tabelleZeigen = false;
}

// The capital-forming payment and the employer's part beside it, in the currency the amounts
// stand in now: a change of year that converts them shows the converted part, as the
// reopened profile does.
void VWLAnzeige(Rechenkontext& k) {
  if (!k.tafeltexte) return;
  k.lohn.VermLeistu.SetCaption(Betragstext(k.rs, VWLDesJahres(k.rs).betrag));
  k.lohn.VL.SetCaption(VLAnteiltext(k.rs));
  k.lohn.VL.SetVisible(k.rs.VWLAGAnteil > 0);
}

// ---- Factor, class factors, direct insurance and lump sums --------------------------------

void FaktorUndKlassenfaktoren(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  // The factor procedure exists from 2010 and only in class IV; an empty or invalid factor
  // counts as 1, and so does 0, which is no factor (§ 39f EStG: above 0) and which a profile
  // reads as 1.
  rs.FaktorverfWert = rs.JahrCode > JC(2009) && rs.LStKlasse == 4 ? FaktorWieAngegeben(k.lohn, rs.separators) : 1.0;
  rs.KfbFaktor = KfbFaktorZuKlasse(rs.LStKlasse);
  rs.SAFaktor = SAFaktorZuKlasse(rs.LStKlasse, rs.JahrCode);
}

void DirektversicherungUndPauschbetraege(Rechenstand& rs) {
  // Every vehicle's tax-free, SV-free and flat-taxed part of the month, by the law.
  BAVTeileSetzen(rs);
  // Under § 40b the month's flat-taxed premium, or out of a one-off payment what the payment
  // covers within the year's flat-tax limit (a premium above it is paid out of the net).
  if (!DVSteuerfreiesRecht(rs)) {
    rs.DVBeitragGekappt =
        DVAusEinmalzahlung(rs) ? DVFreiAusEinmalzahlung(rs).steuerfrei : BAVMonatsteile(rs).dvPauschal;
    rs.PauschalBasis = Add(rs.DVBeitragGekappt, rs.PKPauschalAnteil);
  } else {
    rs.DVBeitragGekappt = DVBeitragNachDeckel(rs);
    rs.PauschalBasis = rs.PKPauschalAnteil;
  }
  rs.SAPauschbetrag = rs.JahrCode > JC(2001) ? 36.0f : 108.0f;
  // The employee's special health contribution of 0.9 points began in July 2005.
  rs.KVSonderbeitragAbJuli2005 = (rs.JahrCode == JC(2005) && rs.RechenMonat > 6) || rs.JahrCode > JC(2005) ? 1 : 0;
}

void Entlastungsbetrag(Rechenstand& rs) {
  rs.EntlastBetrag = EntlastBetragZuKlasse(rs.LStKlasse, rs.JahrCode);
  // The relief rose to 1908 for 2015; December 2015 catches up the whole year.
  if (rs.LStKlasse == 2 && Dezember2015(rs)) rs.EntlastBetrag = 1908.0f;
}

void KinderfreibetragAnzeige(Rechenkontext& k) {
  const Rechenstand& rs = k.rs;
  // December 2015 adds the rise of 72 per parent and allowance for the whole year.
  const int16_t betrag = Dezember2015(rs) ? platform::ToInt16(Add(rs.KfbBetrag, int16_t{72})) : rs.KfbBetrag;
  if (!k.tafeltexte) return;
  k.lohn.Kinderfreibetraege.SetCaption(Betragstext_ganz(rs, Mul(Mul(rs.KfbFaktor, rs.KfbZahl), betrag)));
}

// ---- Gross and taxable pay; chamber levy ------------------------------------------------

// The gross as the two scroll bars hold it: whole units and hundredths, exact in cents.
Currency ReglerBrutto(const LohnBasis& lohn) {
  return Currency::FromInt(lohn.GeldEingabe.value()) + Currency::FromRaw(int64_t{lohn.PfgEingabe.value()} * 100);
}

// The entered gross as a number; a text that is no number counts as 0.
Variant EingabeAlsZahl(const Rechenstand& rs) {
  if (!rs.BruttoEingabe.IsText()) return rs.BruttoEingabe;
  const auto zahl = platform::ParseLocaleNumber(rs.BruttoEingabe.AsText(), rs.separators);
  return zahl ? Variant(platform::ToDouble(*zahl)) : Variant(int16_t{0});
}

Currency AlsCurrency(const Variant& wert) {
  if (wert.kind() == Variant::Kind::Currency) return wert.AsCurrency();
  return Currency::FromDouble(wert.ToDouble());
}

void BruttoUndSteuerpflichtig(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  const Variant eingabe = EingabeAlsZahl(rs);
  rs.BruttoMonat = eingabe.ToDouble() <= kReglerHoechstbetrag ? ReglerBrutto(k.lohn) : AlsCurrency(eingabe);
  rs.SteuerfreiMonat = Add(Add(rs.SteuerfreiAllg, rs.SteuerfreiBAV), rs.SteuerfreiDV);
  rs.StPflMonatslohn = rs.BruttoMonat + Currency::FromSingle(rs.GeldwVorteil) -
                       Currency::FromSingle(rs.SteuerfreiMonat) + Currency::FromSingle(VWLAGZumBrutto(rs));
  Werbungskostensetzen(k);
}

// ---- Regular pay, pension allowance, flat-tax law of the direct insurance ----------------

// Twelve months of a monthly amount plus the month's supplement of the years before 2008.
Currency Zwoelfmal(Currency monat, float zuschlag) { return Mul(Add(monat, zuschlag), int16_t{12}); }

// The same cut to cents, as the official program of 2006 and 2007 takes the year's wage.
Currency ZwoelfmalInCent(Currency monat, float zuschlag) {
  return platform::ExactDecimal::FromCurrency(Zwoelfmal(monat, zuschlag)).Floor(2).ToCurrency();
}

// The allowances and the age relief take the individually taxed pay: a premium flat-taxed under
// § 40b has left it already.
void Versorgungsfreibetraege(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  const Monatsversorgung v = MonatsversorgungBerechnen(rs, rs.LStKlasse, rs.StPflMonatslohn, rs.JahresFreibetrag);
  rs.AlterFreiMonat = v.alterFreiMonat;
  Rechenlauf& lauf = k.lauf;
  lauf.VersorgExakt = v.exakt;
  if (v.exakt) {
    lauf.VersorgAbzugMonat = v.abzugMonat;
    lauf.VersorgAbzugJahr = v.abzugJahr;
    lauf.VersorgZuschlag = v.zuschlag;
    // 2005 sets its lump sums with the employee lump sum (Werbungskostensetzen).
    if (v.pauschbetraege) Werbungskosten_mitVersorgung(k, *v.pauschbetraege);
  }
}

}  // namespace

PauschalsteuernAN PauschalsteuernArbeitnehmer(const Rechenstand& rs) {
  const float f = Int(Mul(rs.PauschalBasis, rs.PauschalsteuerSatz));  // flat wage tax in hundredths
  const auto traegt = static_cast<int16_t>(rs.PauschAltRecht * rs.PauschalStAN);
  return {
      Div(Mul(f, traegt), int16_t{100}),
      Div(Mul(Int(Div(Mul(Mul(f, rs.SoliSatz), rs.PauschalStAN), int16_t{100})), rs.PauschAltRecht), int16_t{100}),
      Mul(Mul(Div(Int(Div(Mul(Mul(f, rs.KiStPauschalSatz), rs.PauschalStAN), int16_t{100})), int16_t{100}),
              rs.PauschAltRecht),
          rs.KiStPauschalPflicht),
  };
}

namespace {

// Under the flat-tax law a contribution paid by salary waiver leaves the taxable pay, the
// part above the cap paid in addition joins it, and under the old rules (up to March 1999) the
// flat taxes the employee bears leave it too, once, where the premium is paid: a premium paid
// out of a one-off payment takes them off that payment alone, so the month's pay keeps them. A
// part above the cap paid out of a one-off payment stays in that payment and is taxed with it.
void PauschalbesteuerteDirektversicherung(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  k.lauf.DVUeberschuss = 0.0f;
  if (DVSteuerfreiesRecht(rs)) return;

  k.lauf.DVUeberschuss = BAVMonatsteile(rs).dvUeberDeckel;
  rs.StPflMonatslohn = rs.StPflMonatslohn + Currency::FromSingle(k.lauf.DVUeberschuss) -
                       Currency::FromSingle(Mul(rs.DVVerzicht, rs.DVBeitragGekappt));
  if (DVAusEinmalzahlung(rs)) return;
  const PauschalsteuernAN p = PauschalsteuernArbeitnehmer(rs);
  rs.StPflMonatslohn = rs.StPflMonatslohn - Currency::FromSingle(p.kirche) - Currency::FromSingle(p.soli) -
                       Currency::FromSingle(p.lohnsteuer);
}

// ---- Annual wage and its steps; Vorsorgepauschale ----------------------------------------

void Jahresarbeitslohn(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  Rechenlauf& lauf = k.lauf;
  LohnBasis& lohn = k.lohn;

  if (k.tafeltexte) {
    lohn.AlterWert.SetCaption(Betragstext_ganz(rs, Int(Mul(Add(rs.AlterFreiMonat, 0.005), int16_t{12}))));
  }
  const Currency ohneFreibetraege = rs.StPflMonatslohn;  // the pay before the allowances
  rs.StPflVorFreibetraegen = ohneFreibetraege;

  // The monthly wage after the pension allowance; before 2007 the tax-card allowance is
  // deducted per month here, from 2007 from the annual income.
  Currency monatslohn = Sub(rs.StPflMonatslohn, rs.AlterFreiMonat);
  if (rs.JahrCode < JC(2007)) monatslohn = Sub(monatslohn, JahresfreibetragMonat(rs.JahrCode, rs.JahresFreibetrag));
  // From 2006 the annual wage is the exact amount (12 x the monthly amount, as currency), as
  // the official program has it; before, the wage passes through the single
  // JahresArbeitslohn.
  const bool exakt = rs.JahrCode > JC(2005);
  // From 2010 the Vorsorgepauschale is taken from the pay before the pension allowance,
  // earlier from the pay after it.
  const Currency vorsorgeMonat =
      rs.JahrCode > JC(2009) ? rs.StPflMonatslohn : Sub(rs.StPflMonatslohn, rs.AlterFreiMonat);

  lohn.JahresArbeitslohn = static_cast<float>(monatslohn.ToDouble());
  rs.StPflMonatslohn = exakt ? monatslohn : Currency::FromSingle(lohn.JahresArbeitslohn);
  lauf.MonatsZuschlag = rs.JahrCode < JC(2008) ? 0.0067f : 0.0f;

  Currency jahreslohn;    // exact annual wage, from 2006
  Currency vorsorgeJahr;  // annual base of the Vorsorgepauschale
  const bool positiv = exakt ? monatslohn > Currency{} : lohn.JahresArbeitslohn > 0;
  if (positiv) {
    if (exakt) {
      jahreslohn = Zwoelfmal(monatslohn, lauf.MonatsZuschlag);
      lohn.JahresArbeitslohn = static_cast<float>(jahreslohn.ToDouble());
    } else {
      lohn.JahresArbeitslohn = Mul(Add(lohn.JahresArbeitslohn, lauf.MonatsZuschlag), int16_t{12});
    }
    vorsorgeJahr = Zwoelfmal(vorsorgeMonat, lauf.MonatsZuschlag);
  } else {
    lohn.JahresArbeitslohn = 0.0f;
  }
  if (lauf.VersorgExakt) {
    // Exact in cents: twelve months less the month's deductions (the allowance 2006, the
    // relief 2006-2007), cut to cents, less the year's allowance (from 2007), relief (from
    // 2008) and the surcharge; the Vorsorgepauschale base of 2006-2009 keeps the surcharge.
    const Currency monat =
        Sub(ohneFreibetraege, JahresfreibetragMonat(rs.JahrCode, rs.JahresFreibetrag)) - lauf.VersorgAbzugMonat;
    const Currency jahr = ZwoelfmalInCent(monat, lauf.MonatsZuschlag) - lauf.VersorgAbzugJahr - lauf.VersorgZuschlag;
    jahreslohn = jahr > Currency{} ? jahr : Currency{};
    lohn.JahresArbeitslohn = static_cast<float>(jahreslohn.ToDouble());
    if (rs.JahrCode <= JC(2009)) {
      vorsorgeJahr =
          ZwoelfmalInCent(ohneFreibetraege - lauf.VersorgAbzugMonat, lauf.MonatsZuschlag) - lauf.VersorgAbzugJahr;
    }
  }

  // The wage-tax tables ran in steps of 54 DM and of 36 euro in 2002 and 2003; up to 2000
  // the step follows the wage, from 2001 its upper end follows the Vorsorgepauschale base.
  if (rs.JahrCode <= JC(2000)) {
    const float x = Mul(Int(Div(Sub(lohn.JahresArbeitslohn, int16_t{2}), int16_t{54})), int16_t{54});
    lauf.StufeUnten = Add(x, int16_t{2});
    lauf.StufeOben = Add(lauf.StufeUnten, int16_t{53});
  } else if (rs.JahrCode <= JC(2003)) {
    const int16_t breite = rs.JahrCode == JC(2001) ? 54 : 36;
    lauf.StufeUnten = Mul(Int(Div(lohn.JahresArbeitslohn, breite)), breite);
    lohn.ZvEJahr = static_cast<float>(Mul(Int(Div(vorsorgeJahr, breite)), breite));
    lauf.StufeOben = Add(lohn.ZvEJahr, static_cast<int16_t>(breite - 1));
  } else {
    lauf.StufeUnten = exakt ? static_cast<float>(Int(jahreslohn).ToDouble()) : Int(lohn.JahresArbeitslohn);
    lohn.ZvEJahr = static_cast<float>(vorsorgeJahr.ToDouble());
    lauf.StufeOben = exakt ? Variant(vorsorgeJahr) : Variant(lohn.ZvEJahr);
  }
}

void Vorsorgepauschale(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  Rechenlauf& lauf = k.lauf;
  lauf.Splittingfaktor = rs.LStKlasse == 3 ? 2 : 1;
  // Before 2010 classes V and VI had no Vorsorgepauschale.
  if (rs.JahrCode > JC(2009) || rs.LStKlasse <= 4) {
    const VorsorgepauschaleErgebnis erste = Vorsorgepauschalerechnen(rs, lauf.Splittingfaktor, lauf.StufeOben,
                                                                     lauf.Altersfrei.vorsorgetabelle, rs.JahrCode);
    lauf.VorsorgeBetrag = erste.betrag;
    // The wage as the first call leaves it (rounded, raised or capped) is the base of the second.
    lauf.StufeOben = erste.jahreslohn;
    const Variant hoeher = Apply(Op::Add, lauf.StufeOben, int16_t{1200});
    lauf.VorsorgeBetragPlus =
        Vorsorgepauschalerechnen(rs, lauf.Splittingfaktor, hoeher, lauf.Altersfrei.vorsorgetabelle, rs.JahrCode).betrag;
  } else {
    lauf.VorsorgeBetrag = int16_t{0};
    lauf.VorsorgeBetragPlus = int16_t{0};
  }
  if (rs.AnfSteuAktiv != 0) lauf.VorsorgeBetrag = int16_t{0};
  if (k.tafeltexte) k.lohn.Vorsorgepauschale.SetCaption(Betragstext_ganz(rs, lauf.VorsorgeBetrag));
}

// ---- Allowance panels and annual taxable incomes ----------------------------------------

void Freibetragsanzeigen(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  const int16_t klasse = rs.LStKlasse;

  // Vorsorgepauschale plus the allowances of the tax card, with the relief `e`.
  const auto vorsorgeUndFreibetraege = [&](float e) {
    const float l =
        Add(Add(Add(Add(Int(Mul(rs.AlterFreiMonat, int16_t{12})), Int(rs.JahresFreibetrag)), rs.WKPauschbetrag),
                Mul(rs.SAFaktor, rs.SAPauschbetrag)),
            e);
    return Apply(Op::Add, k.lauf.VorsorgeBetrag, l);
  };

  // The basic allowance of 2022 rose in June (applied by the payroll from June): the month's,
  // whichever month the class was chosen in, for the sum as for its own panel.
  if (rs.JahrCode == JC(2022)) {
    rs.GrundFB = rs.RechenMonat > 5 ? 10347.0f : 9984.0f;
    const int16_t faktor = rs.GrundFBKlasse == 0 ? 0 : klasse == 3 ? 2 : 1;
    rs.GrundFBKlasse = Mul(rs.GrundFB, faktor);
  }

  if (rs.JahrCode == JC(1995)) {
    const float kinder = Mul(Mul(rs.KfbZahl, rs.KfbBetrag), rs.KfbFaktor);
    const Variant summe =
        Apply(Op::Add, Apply(Op::Add, vorsorgeUndFreibetraege(rs.EntlastBetrag), rs.GrundFBKlasse), kinder);
    if (k.tafeltexte) lohn.SummeFreibetraege.SetCaption(Betragstext_ganz(rs, summe));
  } else if (Dezember2015(rs)) {
    // The retroactive computation of December 2015 shows the allowances of the new law.
    const int16_t entlastung = klasse == 2 ? 1908 : 0;
    if (k.tafeltexte) lohn.Haushaltsfreibetrag.SetCaption(Betragstext_ganz(rs, entlastung));
    const int16_t g = klasse == 3 ? 2 : klasse >= 5 ? 0 : 1;
    const Variant grund = platform::ToInt16(Mul(g, int16_t{8472}));
    const Variant summe = Apply(Op::Add, vorsorgeUndFreibetraege(entlastung), grund);
    if (k.tafeltexte) lohn.SummeFreibetraege.SetCaption(Betragstext_ganz(rs, summe));
    if (k.tafeltexte) lohn.Grundfreibetrag.SetCaption(Betragstext_ganz(rs, grund));
  } else {
    if (rs.JahrCode == JC(2015)) {
      rs.EntlastBetrag = klasse == 2 ? 1308.0f : 0.0f;
      if (k.tafeltexte) lohn.Haushaltsfreibetrag.SetCaption(Betragstext_ganz(rs, rs.EntlastBetrag));
    }
    const Variant summe = Apply(Op::Add, vorsorgeUndFreibetraege(rs.EntlastBetrag), rs.GrundFBKlasse);
    if (k.tafeltexte) lohn.SummeFreibetraege.SetCaption(Betragstext_ganz(rs, summe));
    if (k.tafeltexte) lohn.Grundfreibetrag.SetCaption(Betragstext_ganz(rs, rs.GrundFBKlasse));
  }
}

void ZuVersteuerndeEinkommen(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  Rechenlauf& lauf = k.lauf;
  // The DM years' taxable income is the annual wage itself less the class's deductions,
  // rounded down to the tariff's 54-DM step (§ 32a Abs. 2 EStG); from 2002 it starts from
  // the wage's step.
  const bool dmJahr = rs.JahrCode <= JC(2001);
  const float lohn = static_cast<float>(ZvEAusgangsbetrag(rs.JahrCode, k.lohn.JahresArbeitslohn, lauf.StufeUnten));
  const float g = rs.JahrCode < JC(2007) ? lohn : Sub(lohn, rs.JahresFreibetrag);
  const float sonderausgaben = Mul(rs.SAFaktor, rs.SAPauschbetrag);
  const auto einkommen = [&](int16_t kinderfaktor) {
    const float kinder = Mul(Mul(rs.KfbZahl, rs.KfbBetrag), kinderfaktor);
    const float vorVorsorge = Sub(Sub(Sub(Sub(g, rs.WKPauschbetrag), kinder), sonderausgaben), rs.EntlastBetrag);
    const float z = static_cast<float>(Apply(Op::Sub, vorVorsorge, lauf.VorsorgeBetrag).ToDouble());
    return dmJahr ? AufTabellenstufe(rs, z) : z;
  };
  // The measure income of surcharge and church tax always has the child allowances; the
  // wage tax has them only when they are not paid out as child benefit.
  lauf.ZvEMassstab = einkommen(rs.KfbFaktor);
  k.lohn.ZvEJahr = einkommen(static_cast<int16_t>(rs.KfbInLSt * rs.KfbFaktor));
  rs.KiStKappBasis = lauf.ZvEMassstab;
  if (rs.LStKlasse == 3) lauf.ZvEMassstab = Div(lauf.ZvEMassstab, int16_t{2});
}

}  // namespace

float AufTabellenstufe(const Rechenstand& rs, float x) {
  if (rs.JahrCode <= JC(2001)) return Mul(Int(Div(x, int16_t{54})), int16_t{54});
  if (rs.JahrCode <= JC(2003)) return Mul(Int(Div(x, int16_t{36})), int16_t{36});
  return Int(x);
}

void Eingabestufe(Rechenkontext& k) {
  PflegeflagUndJahr(k);
  SondertabelleOderZusatzsatz(k);
  // The rates are final here: the ticks and the rates in force decide once for the run.
  k.lauf.Altersfrei = AltersfreiheitBestimmen(k.rs, k.rs.LStTabelle);
  TabelleZeigen(k);
  VWLAnzeige(k);
  FaktorUndKlassenfaktoren(k);
  DirektversicherungUndPauschbetraege(k.rs);
  Entlastungsbetrag(k.rs);
  KinderfreibetragAnzeige(k);
  BruttoUndSteuerpflichtig(k);
  k.rs.LaufEntgelt = k.rs.StPflMonatslohn;
  PauschalbesteuerteDirektversicherung(k);
  Versorgungsfreibetraege(k);
  Jahresarbeitslohn(k);
  Vorsorgepauschale(k);
  Freibetragsanzeigen(k);
  ZuVersteuerndeEinkommen(k);
}

double FaktorWieAngegeben(const LohnBasis& lohn, const platform::Separators& trenner) {
  const auto faktor = platform::ParseLocaleNumber(lohn.Faktorverf.text(), trenner);
  return faktor && !faktor->IsZero() ? platform::ToDouble(*faktor) : 1.0;
}

}  // namespace tarvex::core
