// Inputs of the main window around the tax-class frame and the result area: the constant
// rate mode and its rate, the factor of the class IV factor procedure, the tax class set
// again after a profile is read, the panels and the icon that forward to a toolbar action,
// the switch between the employee's payout and the employer's cost, the percentages of the
// pie chart, and the two linked inputs for the gross and the tax class.
#include <algorithm>
#include <string>

#include "core/rechnung/eingabefelder.hpp"
#include "core/rechnung/eingabewirkung.hpp"
#include "core/rechnung/klassensetzer.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "core/rechnung/symbolknoepfe.hpp"
#include "core/tarif/betragstext.hpp"
#include "mainwindow/brutto_eingabe.hpp"
#include "mainwindow/fensterfunktionen.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/forms/event.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/conversions.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/number_parse.hpp"
#include "platform/numeric/rounding.hpp"

namespace tarvex::mainwindow {

namespace msg = platform::msg;
using platform::Variant;

namespace {

constexpr const char* kTitelBrutto = "Brutto-Einkommen";
constexpr const char* kTitelKlasse = "Steuerklasse";
constexpr const char* kTitelSatz = "Konstanter Steuersatz";
constexpr double kHoechsterSatz = 100.0;  // a constant tax rate is a share of the pay

constexpr int16_t kTasteRuecktaste = 8;

// The caption without its access-key markers ("&Arbeitgeber" reads "Arbeitgeber").
std::string OhneZugriffstaste(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
  return text;
}

// Only a beginning left unfinished is refused when the box is left; an empty box changes
// nothing, and any other text was refused as it came.
bool UnfertigeZahl(const std::string& text, const pf::Separators& trenner, bool minus) {
  return !text.empty() && !platform::ParseStrictAmount(text, trenner, minus) &&
         platform::IsStrictAmountPrefix(text, trenner, minus);
}

}  // namespace

// ---- Constant-rate mode ------------------------------------------------------------------

void Lohn::Anfangssteuer_umschalten() {
  mnuAnfSteu.SetChecked(rs.AnfSteuAktiv != 0);
  core::Anfangssteuer_umschalten(k_);
}

void Lohn::Anfangsfeld_Click() {
  const std::string vorgabe =
      platform::PlainNumberText(Variant(platform::Mul(rs.AnfSteuSatz, int16_t{100})), rs.separators);
  const std::string aufforderung =
      "Bitte geben Sie einen vom Anfangssteuersatz abweichenden konstanten Steuersatz in % ein!\n\n"
      "(Zurück zum Anfangssteuersatz durch Wechsel des Berechnungsjahres)";
  for (;;) {
    const platform::InputAnswer antwort = dienste.inputs.InputBox(aufforderung, kTitelSatz, vorgabe);
    if (antwort.cancelled || antwort.text.empty()) return;  // nothing changes
    const auto satz = platform::ParseStrictAmount(antwort.text, rs.separators, false);
    if (!satz || platform::ToDouble(*satz) > kHoechsterSatz) {
      dienste.messages.MsgBox(platform::kKeineGueltigeZahl, msg::kExclamation, kTitelSatz);
      continue;
    }
    rs.AnfSteuSatz = platform::Div(platform::ToSingle(*satz), int16_t{100});
    Anfangsfeld.SetCaption(antwort.text + " %");
    core::Neuberechnung(k_);
    return;
  }
}

// ---- Tax class after a profile is read ------------------------------------------------------

void Lohn::Klassenwahl_setzen() {
  // The class read is shown, not clicked: its click would state it again and recompute. What
  // the class derives, its allowances, follows once.
  core::KlasseZeigen(k_);
  Steuerklasse(rs.LStKlasse).SetFocus();
  Bezeichnung22.SetCaption("Solidaritätszuschlag:");
  {
    const platform::SilentEvents zeigen;
    HBildlauf1.SetValue(core::KVReglerwert(rs));
  }
  core::Klassenfreibetraegesetzen(k_);
}

// ---- Factor of the class IV factor procedure ----------------------------------------------

void Lohn::Faktorverf_KeyPress(int16_t& KeyAscii) {
  const bool ziffer = KeyAscii >= '0' && KeyAscii <= '9';
  const bool trenner =
      !rs.separators.decimal.empty() && KeyAscii == static_cast<unsigned char>(rs.separators.decimal.front());
  if (!ziffer && !trenner && KeyAscii != kTasteRuecktaste) KeyAscii = 0;
}

void Lohn::Faktorverf_GotFocus() { Text_markieren(Faktorverf); }

void Lohn::Faktorverf_Change() { core::Faktorverf_Change(k_); }

void Lohn::Faktorverf_Validate() { core::Faktorverf_Validate(k_); }

void Lohn::Faktorverf_LostFocus() { Faktorverf.SetText(core::FaktorText(rs.FaktorverfWert, rs.separators)); }

// ---- Panels and the icon that forward to the toolbar ----------------------------------------

void Lohn::AlterWert_Click() {
  if (rs.EuroAnzeige != 0) return;
  Knopf_druecken(core::kKnopfAltersentlastung);
}

void Lohn::Anzeige1_Click() { Knopf_druecken(core::kKnopfInfo); }

void Lohn::ArbeitslosBei_MouseDown(int16_t Button) {
  if (rs.EuroAnzeige != 0) return;
  if (Button == pf::kLeftButton) {
    Knopf_druecken(core::kKnopfSozialversicherung);
  } else if (Button == pf::kRightButton) {
    Abgabenuebersicht_zeigen(Button);
  }
}

// The one-off payment settings open also while the euro display is on.
void Lohn::Einmal_Click(int16_t /*Index*/) { Knopf_druecken(core::kKnopfEinmalzahlungen); }

// ---- Employee's payout or employer's cost; percentages of the pie chart ---------------------

void Lohn::Command1_Click() {
  if (rs.EuroAnzeige != 0) return;
  if (OhneZugriffstaste(Command1.caption) == "Arbeitgeber") {
    Command1.SetCaption("Arbeitnehmer");
    Bezeichnung16.SetCaption("Personalkosten:");
  } else {
    Command1.SetCaption("Arbeitgeber");
    Bezeichnung16.SetCaption("Auszahlung:");
  }
  // The two panels share one place; the shown one changes, nothing is recomputed.
  NettoP.SetVisible(!NettoP.visible);
  NettoE.SetVisible(!NettoE.visible);
}

void Lohn::Check1_Click() {
  ProzentAnzeige = Check1.value();
  Chart_Zeigen();
}

// ---- Linked inputs ----------------------------------------------------------------------

void Lohn::DDE_Change() {
  const std::string& text = DDE.text();
  const auto brutto = platform::ParseStrictAmount(text, rs.separators, false);
  // The beginning of an amount waits for the rest; an empty box (a link that delivers
  // nothing) leaves the gross alone.
  if (!brutto && platform::IsStrictAmountPrefix(text, rs.separators, false)) return;
  if (!brutto) {
    Eingabe_ablehnen(platform::kKeineGueltigeZahl, msg::kExclamation, kTitelBrutto);
    return;
  }
  if (platform::ToDouble(*brutto) > kBruttoHoechstwert) {
    Eingabe_ablehnen("Maximal ist Eingabe von " + core::Betragstext(rs, Variant(kBruttoHoechstwert)) + " möglich!!",
                     msg::kExclamation, kTitelBrutto);
    return;
  }
  rs.BruttoEingabe = Variant(platform::ToDouble(*brutto));
  BruttoEinkommen.SetCaption(core::Betragstext(rs, rs.BruttoEingabe));
  if (platform::ToDouble(*brutto) > kReglerGrenze) {
    dienste.messages.MsgBox("Bei Betätigung des Reglers springt der eingegebene Wert zurück!", msg::kExclamation,
                            kTitelBrutto);
  }
  // A bar that cannot take its part keeps its value; each bar that moves recomputes and
  // takes the bars' amount into BruttoEingabe. The hundredths are counted from the whole
  // units the bar holds afterwards.
  const auto ganze = Ganzteil(*brutto);
  if (ganze && *ganze <= kReglerGanzeHoechst) GeldEingabe.SetValue(static_cast<int16_t>(*ganze));
  if (const auto hundertstel = Hundertstel(*brutto)) {
    const int64_t rest = *hundertstel - int64_t{GeldEingabe.value()} * 100;
    if (rest >= 0 && rest <= kReglerHundertstelHoechst) PfgEingabe.SetValue(static_cast<int16_t>(rest));
  }
  core::Neuberechnung(k_);
  rs.Geaendert = 1;
}

void Lohn::DDE_Validate() {
  if (UnfertigeZahl(DDE.text(), rs.separators, false))
    Eingabe_ablehnen(platform::kKeineGueltigeZahl, msg::kExclamation, kTitelBrutto);
}

void Lohn::DDEStK_Validate() {
  if (UnfertigeZahl(DDEStK.text(), rs.separators, true)) {
    Eingabe_ablehnen(platform::kKeineGueltigeZahl, msg::kExclamation, kTitelKlasse);
  }
}

void Lohn::DDEStK_Change() {
  const std::string& text = DDEStK.text();
  const auto zahl = platform::ParseStrictAmount(text, rs.separators, true);
  // The beginning of a number ("", "-") waits for the rest.
  if (!zahl && platform::IsStrictAmountPrefix(text, rs.separators, true)) return;
  if (!zahl) {
    // A text that is no number changes nothing.
    Eingabe_ablehnen(platform::kKeineGueltigeZahl, msg::kExclamation, kTitelKlasse);
    return;
  }
  // Halves go to the even class (2,5 is 2, 3,5 is 4); anything beyond the classes is the
  // nearest of them.
  const double wert = std::clamp(platform::ToDouble(*zahl), 0.0, 7.0);
  rs.LStKlasse = std::clamp<int16_t>(platform::ToInt16(wert), 1, 6);
  Steuerklasse(std::clamp<int16_t>(rs.LStKlasse, 1, 6)).SetValue(true);
  core::Klassenfreibetraegesetzen(k_);
}

}  // namespace tarvex::mainwindow
