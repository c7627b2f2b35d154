#include "core/rechnung/eingabewirkung.hpp"

#include <algorithm>
#include <string>

#include "core/rechnung/jahresangaben.hpp"
#include "core/rechnung/klassensetzer.hpp"
#include "core/rechnung/maerzklausel.hpp"
#include "core/rechnung/monatswahl.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "core/tarif/altersfreiheit.hpp"
#include "core/tarif/beitraege.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/kalender.hpp"
#include "core/tarif/versorgung_kindergeld.hpp"
#include "platform/forms/event.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/conversions.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/number_parse.hpp"
#include "platform/numeric/rounding.hpp"

namespace tarvex::core {

namespace msg = platform::msg;
namespace pf = tarvex::platform;
using platform::DecimalDigits;
using platform::Mul;
using platform::Variant;

namespace {

constexpr int16_t kDezember = 12;

// A three-dimensional option reports -1 when it is selected.
constexpr int16_t kGewaehlt = -1;

// Digit i of the digits, counted from the first stored one (index 0 stands for
// 10^(pointPos-1)); places before the first and after the last stored digit are zeros.
int Ziffer(const DecimalDigits& d, int i) {
  return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(i)] - '0' : 0;
}

// Shown when the child benefit is switched off: the tax then shown is only the measure of
// the surcharge and the church tax.
std::string MassstabsteuerWarnung() {
  return std::string("Die gleich angezeigte Steuer wird mit Kinderfreibeträgen berechnet.") + "\r" +
         "Es ist dies NICHT die Lohnsteuer, sondern die Maßstabsteuer" + "\r" +
         "für die Berechnung des Solizuschlags und der Kirchensteuer" + "\r" + "und wird zur Information mitgeteilt!" +
         "\n\n" + "Für korrekte Berechnungen muß das Kästchen IMMER angekreuzt sein!" + "\r" +
         "Sollte beim Familienleistungsausgleich die Berücksichtigung von" + "\r" +
         "Kinderfreibeträgen günstiger als die Zahlung von Kindergeld sein," + "\r" +
         "dann wird dies von Amts wegen im Rahmen der Einkommensteuererklärung" + "\r" + "festgestellt und angewendet!";
}

}  // namespace

// ---- Amounts as decimal digits ----------------------------------------------------------

std::optional<DecimalDigits> Dezimalwert(const Rechenstand& rs, const Variant& wert) {
  switch (wert.kind()) {
    case Variant::Kind::Empty:
      return DecimalDigits{};
    case Variant::Kind::Int16:
      return platform::DigitsOf(int64_t{wert.AsInt16()});
    case Variant::Kind::Int32:
      return platform::DigitsOf(int64_t{wert.AsInt32()});
    case Variant::Kind::Single:
      return platform::DigitsOf(wert.AsSingle());
    case Variant::Kind::Double:
      return platform::DigitsOf(wert.AsDouble());
    case Variant::Kind::Currency:
      return platform::DigitsOf(wert.AsCurrency());
    case Variant::Kind::Text:
      return platform::ParseLocaleNumber(wert.AsText(), rs.separators);
  }
  return std::nullopt;
}

double Zahlwert(const Rechenstand& rs, const Variant& wert) {
  const auto d = Dezimalwert(rs, wert);
  return d ? platform::ToDouble(*d) : 0.0;
}

std::optional<int64_t> Ganzteil(const DecimalDigits& betrag) {
  if (betrag.negative && !betrag.IsZero()) return std::nullopt;
  if (betrag.pointPos > 15) return std::nullopt;
  int64_t ganze = 0;
  for (int i = 0; i < betrag.pointPos; ++i) ganze = ganze * 10 + Ziffer(betrag, i);
  return ganze;
}

std::optional<int64_t> Hundertstel(const DecimalDigits& betrag) {
  const DecimalDigits h = platform::ShiftPoint(betrag, 2);
  const auto ganze = Ganzteil(h);
  if (!ganze) return std::nullopt;
  // The rest below one hundredth: its first digit, and whether any digit follows (the
  // digits carry no trailing zeros, so a further stored digit is a non-zero rest).
  const int erste = Ziffer(h, h.pointPos);
  const bool mehr = static_cast<int>(h.digits.size()) > h.pointPos + 1;
  const bool auf = erste > 5 || (erste == 5 && (mehr || *ganze % 2 == 1));
  return *ganze + (auf ? 1 : 0);
}

// ---- Gross pay ----------------------------------------------------------------------------

double Reglerbetrag(const LohnBasis& lohn) {
  const int32_t hundertstel = int32_t{lohn.GeldEingabe.value()} * 100 + lohn.PfgEingabe.value();
  return platform::Div(static_cast<double>(hundertstel), 100.0);
}

void Reglerschritt(Rechenkontext& k, const std::function<void(Rechenkontext&)>& neuberechnung) {
  Rechenstand& rs = k.rs;
  rs.Geaendert = 1;
  neuberechnung(k);
  rs.BruttoEingabe = Variant(Reglerbetrag(k.lohn));
  k.lohn.BruttoEinkommen.SetCaption(Betragstext(rs, rs.BruttoEingabe));
}

void Regleraenderung(Rechenkontext& k, const std::function<void(Rechenkontext&)>& neuberechnung) {
  if (Zahlwert(k.rs, k.rs.BruttoEingabe) > kReglerGrenze) k.rs.BruttoEingabe = Variant(0.0);
  Reglerschritt(k, neuberechnung);
}

void ReglerbruttoSetzen(Rechenkontext& k, int64_t cent, const std::function<void(Rechenkontext&)>& neuberechnung) {
  LohnBasis& lohn = k.lohn;
  {
    const platform::SilentEvents still;
    lohn.GeldEingabe.SetValue(static_cast<int16_t>(cent / 100));
    lohn.PfgEingabe.SetValue(static_cast<int16_t>(cent % 100));
  }
  Regleraenderung(k, neuberechnung);
}

void BruttoAnwenden(Rechenkontext& k, const std::optional<DecimalDigits>& betrag) {
  Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  lohn.BruttoEinkommen.SetCaption(Betragstext(rs, rs.BruttoEingabe));
  if (Zahlwert(rs, rs.BruttoEingabe) <= kReglerGrenze && betrag) {
    // The amount is kept here: each bar's change handler overwrites BruttoEingabe with the
    // bars' amount, and the hundredths are taken after the whole units have moved.
    const auto ganze = Ganzteil(*betrag);
    const auto hundertstel = Hundertstel(*betrag);
    if (ganze && hundertstel && *ganze <= kReglerGanzeHoechst) {
      lohn.GeldEingabe.SetValue(static_cast<int16_t>(*ganze));
      const int64_t rest = *hundertstel - int64_t{lohn.GeldEingabe.value()} * 100;
      if (rest >= 0 && rest <= kReglerHundertstelHoechst) lohn.PfgEingabe.SetValue(static_cast<int16_t>(rest));
      // Bars that already stood there raised no change; the gross is their amount all the
      // same, rounded to whole cents.
      rs.BruttoEingabe = Variant(Reglerbetrag(lohn));
      lohn.BruttoEinkommen.SetCaption(Betragstext(rs, rs.BruttoEingabe));
    }
  }
  rs.Geaendert = 1;
  rs.EinmalNettoModus = 0;  // a typed gross ends the net one-off payment mode
  Neuberechnung(k);
}

void BruttoInKraftSetzen(Rechenkontext& k, const DecimalDigits& betrag) {
  k.rs.BruttoEingabe = Variant(platform::ToDouble(betrag));
  BruttoAnwenden(k, betrag);
}

// ---- Tax class ------------------------------------------------------------------------------

namespace {

// The child options and the factor field open by class: classes V and VI carry no child
// allowances, and the factor procedure belongs to class IV.
void KinderfelderNachKlasse(LohnBasis& lohn, int16_t klasse) {
  const bool mitKindern = klasse <= 4;
  lohn.Kinderfreibetraegewahl.SetEnabled(mitKindern);
  lohn.Kinder.ForEach([mitKindern](pf::OptionButton& b) { b.SetEnabled(mitKindern || b.index() == 0); });
  lohn.Faktorverf.SetEnabled(klasse == 4);
}

}  // namespace

void Steuerklasse_Click(Rechenkontext& k, int16_t Index) {
  Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  rs.LStKlasse = Index;
  KinderfelderNachKlasse(lohn, Index);
  if (Index > 4) {
    if (!lohn.Kinder(0).value()) lohn.Kinder(0).SetValue(true);
    rs.KfbZahl = 0;
  }
  Neuberechnung(k);
  Klassenfreibetraegesetzen(k);
  k.fenster.Kinderfreibetrag_anzeigen();
}

void KlasseZeigen(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  rs.LStKlasse = std::clamp<int16_t>(rs.LStKlasse, 1, 6);
  const bool ohneKinder = rs.LStKlasse > 4;
  // Classes V and VI carry no child allowances: none is stated, and a parent's childless tick
  // is open again.
  if (ohneKinder) {
    rs.KfbZahl = 0;
    lohn.MehrKind.SetVisible(false);
    lohn.PVP.SetEnabled(true);
  }
  {
    const platform::SilentEvents zeigen;
    lohn.Steuerklasse(rs.LStKlasse).SetValue(true);
    if (ohneKinder) lohn.Kinder(0).SetValue(true);
  }
  KinderfelderNachKlasse(lohn, rs.LStKlasse);
}

// ---- Child allowances and child benefit ---------------------------------------------------

void Kinderfreibetrag_anzeigen(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  rs.Geaendert = 1;
  // December 2015 catches up the rise of the allowance by 72 per parent for the whole year.
  const int16_t proElternteil =
      rs.JahrCode == JC(2015) && rs.RechenMonat == kDezember ? static_cast<int16_t>(rs.KfbBetrag + 72) : rs.KfbBetrag;
  k.lohn.Kinderfreibetraege.SetCaption(Betragstext_ganz(rs, Mul(Mul(rs.KfbFaktor, rs.KfbZahl), proElternteil)));
  k.fenster.Kindergeldwahl_zeigen();
  Neuberechnung(k);
}

namespace {

// The child-benefit box ticked, as the year and the class show it: the choice is set in the
// state by the caller, so the box's click does not run.
void KindgeldwahlZeigen(LohnBasis& lohn) {
  const platform::SilentEvents zeigen;
  lohn.Kindgeldwahl.SetValue(1);
}

}  // namespace

void Kindergeldwahl_zeigen(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  if (rs.AnfSteuAktiv != 0) {
    lohn.Kindgeldwahl.SetVisible(false);
    lohn.ZTAB.SetVisible(false);
    return;
  }
  const int16_t klasse = rs.LStKlasse;
  if (rs.JahrCode <= JC(1995)) {
    // Up to 1995 the allowances always reduce the wage tax; the box shows the child benefit
    // (hidden) without its click, which would state the choice again.
    KindgeldwahlZeigen(lohn);
    lohn.Kindgeldwahl.SetVisible(false);
    rs.KfbInLSt = 1;
    if (rs.JahrCode == JC(1992)) {
      lohn.ZTAB.SetVisible(false);
      rs.ExistenzminimumAus = 0;
    } else {
      // 1993 to 1995: the relief of the subsistence minimum in classes I to IV, none in V and
      // VI; the box shows it without its click.
      const bool entlastet = klasse <= 4;
      rs.ExistenzminimumAus = entlastet ? int16_t{0} : int16_t{1};
      lohn.ZTAB.SetVisible(entlastet);
      const platform::SilentEvents zeigen;
      lohn.ZTAB.SetValue(entlastet ? 1 : 0);
    }
    return;
  }
  // From 1996 the child benefit replaces the allowances in the wage tax. The relief of 1993 to
  // 1995 is no part of the tariff (nor of 1992's): its flag rests at 0, as in a profile never
  // taken to those years.
  {
    const platform::SilentEvents zeigen;
    lohn.ZTAB.SetValue(0);
  }
  rs.ExistenzminimumAus = 0;
  lohn.ZTAB.SetVisible(false);
  rs.KfbInLSt = 0;
  KindgeldwahlZeigen(lohn);
  if (rs.KfbZahl > 0 || klasse == 5) {
    lohn.Kindgeldwahl.SetVisible(true);
  } else {
    lohn.Kindgeldwahl.SetVisible(false);
    rs.KfbInLSt = 1;
    rs.KindergeldNetto = 0;
  }
  if (klasse == 6) lohn.Kindgeldwahl.SetVisible(false);
}

// The monthly child benefit for the allowances entered, when it is paid out with the net pay
// (KindergeldNetto -1), else 0. The amounts are whole currency units.
float Kindergeld(const Rechenstand& rs) {
  return static_cast<float>(Kindergeldrechnen(rs, rs.KfbZahl, rs.KindergeldNetto, rs.JahrCode).ToDouble());
}

void Kinder_Click(Rechenkontext& k, int16_t Index, int16_t Value) {
  Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  if (lohn.MehrKindSperre == 1) return;
  if (Index == 9) {
    // "mehr": the number box shows the current count for editing.
    lohn.MehrKind.SetVisible(true);
    lohn.MehrKind.SetText(platform::FormatNumber(platform::Variant(rs.KfbZahl), "#0.0", rs.separators));
    // The cursor goes into the box, whose focus handler selects its text.
    lohn.MehrKind.SetFocus();
  } else if (Value == kGewaehlt) {
    rs.KfbZahl = platform::Div(Index, int16_t{2});
    lohn.MehrKind.SetVisible(false);
  }
  if (rs.LStKlasse != 5 && rs.KindergeldNetto == -1) {
    rs.NettoBeAbzug[2] = Kindergeld(rs);
  }
  if (rs.KfbZahl > 0) {
    // Parents pay no care surcharge for the childless.
    rs.PVKinderlosZuschlag = 0;
    lohn.PVP.SetValue(0);
    lohn.PVP.SetEnabled(false);
  } else {
    lohn.PVP.SetEnabled(true);
  }
  k.fenster.Kinderfreibetrag_anzeigen();
}

void Kindgeldwahl_Click(Rechenkontext& k, int16_t Value) {
  Rechenstand& rs = k.rs;
  if (Value != 0) {
    rs.KfbInLSt = 0;
  } else {
    rs.KfbInLSt = 1;
    rs.KindergeldNetto = 0;
    rs.NettoBeAbzug[2] = 0;
    if (rs.KfbZahl > 0 && rs.JahrCode >= JC(1996) && rs.LStKlasse < 5 && rs.WarnungenAus == 0) {
      k.meldungen.MsgBox(MassstabsteuerWarnung(), msg::kExclamation,
                         "Achtung: Anzeige der Maßstabsteuer für Soli u. Kirchensteuer");
    }
  }
  rs.NettoAbzugText3 = "Netto-Be-/Abzug 3:";
  Neuberechnung(k);
}

void ZTAB_Click(Rechenkontext& k, int16_t Value) {
  k.rs.ExistenzminimumAus = Value != 0 ? int16_t{0} : int16_t{1};
  Neuberechnung(k);
}

void OhnSol_Click(Rechenkontext& k, int16_t Value) {
  // The computation reads the box itself; the value is kept for the profile file.
  Neuberechnung(k);
  k.rs.OhneSoliWert = Value;
}

// ---- Health and care insurance -------------------------------------------------------------

void HBildlauf1_Scroll(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  if (rs.JahrCode >= JC(2009)) {
    // The legal rate (0 stays 0: no statutory insurance) with the bar fixed at it. When that
    // moves the bar, its change runs this step once more and finds the same rate.
    KrankenSatzAb2009(k);
  } else {
    // Up to December 2008 the program knows no insurer's rate but the profile's own: the
    // previous December's rate follows it while it is the one the program filled.
    const bool dezemberGefuellt = rs.KVSatzVorjahr > 0 && rs.KVSatzVorjahr == KVSatzDezemberVorgabe(rs);
    lohn.HBildlauf1.SetEnabled(true);
    // Under a short-term employment the bar states the rate set aside, and the rate stays 0.
    KVReglerSatzUebernehmen(rs, platform::Div(lohn.HBildlauf1.value(), int16_t{10}));
    if (dezemberGefuellt) rs.KVSatzVorjahr = KVSatzDezemberVorgabe(rs);
    // From July 2005 the employee pays a special contribution of 0.9 points on top.
    const std::string satz = platform::FormatNumber(platform::Variant(KVReglerSatz(rs)), "0.0", rs.separators);
    lohn.SatzKrankK.SetCaption(satz + (AbMonat(rs, 2005, 7) ? "%+0,9%" : "%"));
  }
  GKVWechselAbfrageZeigen(k);
  KVPVMaxbeitraege(rs, rs.SVAutoModus);
  Neuberechnung(k);
  rs.Geaendert = 1;
}

void PVP_Click(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  rs.PVKinderlosZuschlag = lohn.PVP.value();
  rs.PVElternteil = lohn.PVP.value() == 0 ? 1 : 0;
  if (rs.JahrCode < JC(2023)) {
    rs.PVKinderUnter25 = 0;
    lohn.PflegeKinderCmb.SetText("0");
    lohn.PflegeKinderCmb.SetVisible(false);
  } else if (rs.RechenMonat <= 6) {
    // Until June 2023 the childless surcharge of 0.35 points, without children steps.
    rs.PVZuAbschlag = 0.35f;
    lohn.PVP.SetCaption(PVZuAbschlagMitVorzeichen(rs, rs.PVZuAbschlag));
    rs.PVKinderUnter25 = 0;
    rs.PVKinderStufe = rs.PVElternteil;
    lohn.PflegeKinderCmb.SetText("0");
    lohn.PflegeKinderCmb.SetVisible(false);
  } else {
    if (lohn.PVP.value() != 0) {
      rs.PVKinderUnter25 = 0;
      lohn.PflegeKinderCmb.SetText("0");
      lohn.PflegeKinderCmb.SetVisible(false);
    } else {
      lohn.PflegeKinderCmb.SetVisible(true);
    }
    rs.PVKinderStufe = static_cast<int16_t>(rs.PVKinderUnter25 + rs.PVElternteil);
    rs.PVZuAbschlag = PVKinderZuAbschlag(rs.PVKinderStufe, rs.JahrCode, rs.RechenMonat);
    lohn.PVP.SetCaption(PVZuAbschlagMitVorzeichen(rs, rs.PVZuAbschlag));
  }
  Neuberechnung(k);
  rs.Geaendert = 1;
}

void PflegeKinderUebernehmen(Rechenkontext& k, int16_t kinder) {
  Rechenstand& rs = k.rs;
  rs.PVKinderUnter25 = kinder;
  rs.PVKinderMerk = kinder;
  rs.PVKinderStufe = static_cast<int16_t>(kinder + rs.PVElternteil);
  if (AbMonat(rs, 2023, 7)) {
    rs.PVZuAbschlag = PVKinderZuAbschlag(rs.PVKinderStufe, rs.JahrCode, rs.RechenMonat);
    k.lohn.PVP.SetCaption(PVZuAbschlagMitVorzeichen(rs, rs.PVZuAbschlag));
  } else if (rs.JahrCode == JC(2023)) {
    rs.PVZuAbschlag = 0.35f;
    k.lohn.PVP.SetCaption(PVZuAbschlagMitVorzeichen(rs, rs.PVZuAbschlag));
  }
  Neuberechnung(k);
  // A changed count of children is a change of the profile.
  rs.Geaendert = 1;
}

// ---- Constant-rate mode ------------------------------------------------------------------

void Anfangssteuer_zeigen(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  const bool an = rs.AnfSteuAktiv != 0;
  lohn.Anfangsfeld.SetVisible(an);
  lohn.OhnSol.SetVisible(an);
  // The mode has no children's allowances and no factor; the factor exists from 2010.
  lohn.Kinderfreibetraegewahl.SetVisible(!an);
  lohn.ZTAB.SetVisible(!an);
  lohn.Faktorverf.SetVisible(!an && rs.JahrCode > JC(2009));
  lohn.Steuerklassenwahl.SetCaption(an ? "Steuersatz" : "Steuerklasse");
  // The rate in force: the year's, or the one the clerk typed since (hidden while the mode is
  // off).
  lohn.Anfangsfeld.SetCaption(platform::PlainNumberText(Variant(Mul(rs.AnfSteuSatz, int16_t{100})), rs.separators) +
                              " %");
  lohn.SonstFreiBetrag.SetCaption(Betragstext_ganz(rs, Variant(platform::Int(rs.JahresFreibetrag))));
  lohn.Steuerklasse.ForEach([&rs](pf::OptionButton& b) { b.SetVisible(rs.AnfSteuAktiv != -1); });
  Klassenfreibetraegesetzen(k);
  k.fenster.Kindergeldwahl_zeigen();
}

void AnfangssteuerFreibetragUmschalten(Rechenstand& rs) {
  if (rs.AnfSteuAktiv != 0) {
    // The tax-card allowance is parked while the rate applies.
    // It is the allowance typed: a currency it was typed in comes back with it.
    rs.JahresFreibetragGemerkt = rs.JahresFreibetrag;
    UmrechnungMitnehmen(rs, "JahresFreibetrag", "JahresFreibetragGemerkt");
    rs.JahresFreibetrag = 0;
  } else if (rs.JahresFreibetragGemerkt != 0) {
    // The parked amount comes back, and stays parked for the next time: an allowance, or an
    // amount the tax card adds to the pay (negative), each stands until the clerk changes it.
    rs.JahresFreibetrag = rs.JahresFreibetragGemerkt;
    UmrechnungMitnehmen(rs, "JahresFreibetragGemerkt", "JahresFreibetrag");
  }
}

float JahresFreibetragAngegeben(const Rechenstand& rs) {
  return rs.AnfSteuAktiv != 0 && rs.JahresFreibetrag == 0 ? rs.JahresFreibetragGemerkt : rs.JahresFreibetrag;
}

void JahresFreibetragSetzen(Rechenstand& rs, float jahresbetrag) {
  rs.JahresFreibetrag = jahresbetrag;
  // Typed while the constant rate applies, the amount is parked as the one it replaces was, and
  // comes back when the mode ends.
  if (rs.AnfSteuAktiv != 0) AnfangssteuerFreibetragUmschalten(rs);
}

void Anfangssteuer_umschalten(Rechenkontext& k) {
  AnfangssteuerFreibetragUmschalten(k.rs);
  // Switched on, the mode starts from the year's rate.
  if (k.rs.AnfSteuAktiv != 0) k.rs.AnfSteuSatz = AnfangssteuersatzDesJahres(k.rs.JahrCode);
  k.lohn.OhnSol.SetValue(k.rs.AnfSteuAktiv != 0 ? 0 : 1);
  Anfangssteuer_zeigen(k);
}

// ---- Wage-tax table, ID and comment --------------------------------------------------------

void VorPausch_Click(Rechenkontext& k) {
  if (k.tabelleZeigen) return;
  const int16_t gewaehlt = k.lohn.VorPausch(1).value() ? int16_t{1} : int16_t{0};
  if (gewaehlt == 0 && AllgemeineTabelleAusgeschlossen(k.rs)) {
    // The law refuses the choice: nothing is stored, nothing recomputed; the options name the
    // table in force again and the status line says why.
    k.tabelleZeigen = true;
    k.lohn.VorPausch(1).SetValue(true);
    k.tabelleZeigen = false;
    k.lohn.lblStatus.SetCaption(kAllgemeineTabelleAbgelehnt);
    return;
  }
  k.rs.LStTabelle = gewaehlt;
  Neuberechnung(k);
  k.rs.Geaendert = 1;
}

void ID_Change(Rechenkontext& k) {
  k.rs.Geaendert = 1;
  k.rs.IDText = k.lohn.ID.text();
}

void Kommentar_Change(Rechenkontext& k) {
  k.rs.Geaendert = 1;
  k.rs.KommentarText = k.lohn.Kommentar.text();
}

}  // namespace tarvex::core
