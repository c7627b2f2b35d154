#include "dialogs/bav.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/rechnung/vierprozentgrenze.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/kalender.hpp"
#include "dialogs/betragsfelder.hpp"
#include "dialogs/hinweis.hpp"
#include "dialogs/op.hpp"
#include "mainwindow/fensterfunktionen.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/forms/palette.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/number_parse.hpp"
#include "platform/numeric/rounding.hpp"
#include "platform/services/message_service.hpp"

namespace tarvex::dialogs {

namespace pf = tarvex::platform;
using core::JC;

namespace {

constexpr int kInnenBreite = 6510;
constexpr int kInnenHoehe = 3090;

// The vehicles as the window's Tag names them and as the state's BAVArt counts them.
constexpr const char* kUKasse = "0";
constexpr const char* kLAZ = "1";
constexpr const char* kPensionskasse = "2";
constexpr const char* kPensionsfonds = "3";

// How the program takes a Pensionskasse's or a Pensionsfonds's contribution, with the § 3
// Nr. 63 EStG limits of the year: 4 % of the ceiling from 2002, from 2005 the extra 1.800 a
// year for a commitment made after 2004, from 2018 8 % for every commitment.
std::string Kassentext(const core::Rechenstand& rs) {
  std::string grenzen = "bis 4% der BBG";
  if (rs.JahrCode >= JC(2018)) {
    grenzen = "bis 8% der BBG";
  } else if (rs.JahrCode >= JC(2005)) {
    grenzen += " (+" + core::Betragstext_ganz(rs, pf::Variant(rs.AufstockungJahr)) + " bei Zusage ab 2005)";
  }
  return "Das Programm setzt diesen Beitrag " + grenzen +
         " als steuerfreien Bestandteil des Bruttolohnes an und zieht ihn als Nettoabzug 2 ab. Bitte beachten und "
         "Werte und Texte ggf. abwandeln.";
}

}  // namespace

BAV::BAV(mainwindow::Lohn& lohn, Op& op) : pf::Form("BAV"), lohn_(lohn), op_(op) {
  using pf::CommandButton;
  using pf::TextBox;
  // The intro across the top, the amount with its reset note beside it, the note on how the
  // amount is entered, the note on a direct insurance and the buttons; below the design
  // area the 4 % limit of the year, which the enlarged window shows. The intro ends where
  // the reset note begins, the amount's name where its box begins and the entry note where
  // the direct-insurance note begins, so that no two of them overlap.
  // clang-format off
  Build({{On(&Form::onLoad, &BAV::Form_Load), On(&Form::onUnload, &BAV::Form_Unload)},
         {
             {&Bezeichnung1(0), nullptr, {60, 30, 6375, 780},
              "Mit dem Gesetz zur Verbesserung der betrieblichen Altersversorgung (BetrAVG) ist seit 1.1.1999 eine "
              "steuer- und sozialabgabenfreie arbeitnehmerfinanzierte betriebliche Altersversorgung ermöglicht worden."},
             {&Bezeichnung1(2), nullptr, {330, 960, 2580, 285}, "Monatliche Zahlung in DM:"},
             {&BAVwert,         nullptr, {2910, 900, 1335, 315}, nullptr,
              {On(&TextBox::onKeyPress, &BAV::BAVwert_KeyPress), On(&TextBox::onChange, &BAV::BAVwert_Change)}, 0},
             {&Label2,          nullptr, {4560, 810, 1905, 645},
              "Zum Rücksetzen das Feld leer lassen und dann übernehmen!"},
             {&Bezeichnung1(1), nullptr, {60, 1470, 6105, 630},
              "Das Programm setzt diesen Beitrag als steuerfreien Bestandteil des Bruttolohnes an und zieht ihn als "
              "Nettoabzug 2 ab. Bitte beachten Sie dies und wandeln Sie die Werte und Texte ggf. entsprechend ab."},
             {&Label1,          nullptr, {60, 2100, 5895, 465},
              "Bitte beachten Sie selbst diese Grenzen bei einer ergänzenden Direktversicherung!"},
             {&Befehl1(0),      nullptr, {60, 2610, 3100, 375}, "&Abbrechen",
              {On(&CommandButton::onClick, &BAV::Befehl1_Click)}, 2},
             {&Befehl1(1),      nullptr, {3330, 2610, 3100, 375}, "&Übernehmen",
              {On(&CommandButton::onClick, &BAV::Befehl1_Click)}, 1},
             pf::Hidden({&Bezeichnung1(3), nullptr, {90, 3120, 6255, 495},
              "Ab 2002 Begrenzung der SV-Freiheit auf 4% der West- Beitragsbemessungsgrenze der Rentenversicherung, "
              "dies entspricht "}),
             pf::Hidden({&Bezeichnung1(4), nullptr, {120, 3630, 6225, 255}, "Im Jahr"}),
             {&Bezeichnung1(5), nullptr, {90, 3900, 5985, 255}, ""},
         }});
  // clang-format on
  SetCaption("Arbeitnehmerfinanzierte Unterstützungskasse");
  MakeFixedDialog(kInnenBreite, kInnenHoehe);
  Bezeichnung1(0).alignment = pf::Alignment::Centre;
  Bezeichnung1(4).alignment = pf::Alignment::Centre;
  for (pf::Label* rot : {&Label2, &Bezeichnung1(3), &Bezeichnung1(4), &Bezeichnung1(5)}) rot->foreColour = pf::kRed;
  Befehl1(1).defaultButton = true;
  Befehl1(0).cancelButton = true;
}

double BAV::VierProzent() const {
  // Always the general West ceiling, also for the miners' scheme.
  return core::VierProzentGrenze(lohn_.rs);
}

void BAV::Form_Load() {
  const core::Rechenstand& rs = lohn_.rs;
  mainwindow::Fenster_zentrieren(*this, lohn_.dienste.screen);
  const std::string waehrung = core::Waehrungswort(rs);
  Bezeichnung1(2).SetCaption(std::string("Monatliche Zahlung in ") + waehrung);
  const bool ab2005 = rs.JahrCode >= JC(2005);
  if (ab2005) Bezeichnung1(0).SetCaption(Bezeichnung1(0).caption() + " (ab 2005 angepaßt durch Alterseinkünftegesetz)");
  Label1.SetVisible(ab2005);
}

void BAV::Fahrzeug_einstellen() {
  const core::Rechenstand& rs = lohn_.rs;
  const bool ab2002 = rs.JahrCode >= JC(2002);
  bool vergroessern = false;
  if (Tag == kUKasse) {
    vergroessern = ab2002;
  } else if (Tag == kLAZ) {
    SetCaption("Zahlung auf ein Lebensarbeitszeit-Konto");
    Bezeichnung1(0).SetCaption(
        "Mit dem Altersteilzeitgesetz (AtG) und dem Gesetz zur sozialrechtlichen Absicherung flexibler "
        "Arbeitszeitregelungen kann seit dem 1.4.1998 auf ein Lebensarbeitszeit-Konto eingezahlt werden:");
  } else if ((Tag == kPensionskasse || Tag == kPensionsfonds) && ab2002) {
    // Both vehicles share the tax-free limits of the year.
    Bezeichnung1(1).SetCaption(Kassentext(rs));
    SetCaption(Tag == kPensionskasse ? "Pensionskasse" : "Pensionsfonds");
    vergroessern = true;
  }
  if (!vergroessern) return;
  // The 4 % amount of the year below the design area; the top edge stays where the loading
  // centred the window.
  Bezeichnung1(3).SetVisible(true);
  Bezeichnung1(4).SetVisible(true);
  Bezeichnung1(4).SetCaption(Bezeichnung1(4).caption() + "  " + std::to_string(core::Kalenderjahr(rs.JahrCode)) +
                             ":  " + core::Betragstext_ganz(rs, pf::Variant(VierProzent())) + "  pro Monat");
  Resize(width, Bezeichnung1(5).top + Bezeichnung1(5).height + 290);
}

void BAV::BAVwert_KeyPress(int16_t& KeyAscii) { Ziffernfilter(KeyAscii); }

void BAV::BAVwert_Change() {
  // A text that no further typing makes an amount (only a paste brings one), and an amount
  // beyond the largest of a month, is refused and the box keeps what it held; an empty box
  // stays empty and counts as 0 on take-over.
  const std::string& text = BAVwert.text();
  const pf::Separators& trenner = lohn_.rs.separators;
  if (text.empty() || (pf::IsStrictAmountPrefix(text, trenner, false) &&
                       !pf::IsStrictAmountBeyond(text, trenner, false, pf::kHoechsterMonatsbetrag))) {
    gueltigerText_ = text;
    return;
  }
  lohn_.dienste.messages.MsgBox(pf::kKeineGueltigeZahl, pf::msg::kExclamation, "Eingabe korrigieren!");
  BAVwert.SetText(gueltigerText_);
}

void BAV::Befehl1_Click(int16_t Index) {
  if (Index == 0) {
    lohn_.dienste.forms.Unload(*this);
    return;
  }
  if (BAVwert.text().empty()) BAVwert.SetText("0");
  const auto zahl = Zahl(BAVwert.text(), lohn_.rs.separators);
  if (!zahl) {
    // The beginning of an amount that was never finished ("," alone): nothing is written.
    lohn_.dienste.messages.MsgBox(pf::kKeineGueltigeZahl, pf::msg::kExclamation, "Eingabe korrigieren!");
    BAVwert.SetFocus();
    mainwindow::Text_markieren(BAVwert);
    return;
  }
  const double v = *zahl;
  if (v <= 0) {
    Loeschen();
  } else {
    Eintragen(static_cast<float>(std::fabs(v)));
  }
  if (Tag == kUKasse) Warnen(v);
  // The list's click handler sets BAVArt to the same value.
  op_.Combo1.SetListIndex(lohn_.rs.BAVArt);
  uebernommen = true;
  lohn_.dienste.forms.Unload(*this);
}

// The tab's tax-free and SV-free boxes show what the recomputation derives for the amount and
// the vehicle: the tab's run of `DVanpasser` after this window fills them.
void BAV::Loeschen() {
  op_.SonstAbzug(1).SetText("0");
  op_.BenennungAbzug(1).SetText("Netto-Be-/Abzug 2:");
  op_.SteuFreiBen.SetText("davon steuerfrei im Monat:");
  op_.Combo1.SetListIndex(0);
  lohn_.rs.BAVArt = 0;
}

void BAV::Eintragen(float a) {
  core::Rechenstand& rs = lohn_.rs;
  op_.SonstAbzug(1).SetText(Zahltext(-a, rs.separators));
  if (Tag == kUKasse) {
    op_.BenennungAbzug(1).SetText("Beitrag U-Kasse:");
    rs.BAVArt = 1;
  } else if (Tag == kLAZ) {
    op_.BenennungAbzug(1).SetText("Auf Lebensarbeitszeit-Konto:");
    rs.BAVArt = 2;
  } else if (Tag == kPensionskasse) {
    // The extra tax-free amount exists from 2005; before, the tax-free-only choice does not.
    if (rs.JahrCode < JC(2005)) rs.BAVNurSteuerfrei = 0;
    op_.BenennungAbzug(1).SetText("Beitrag Pensionskasse:");
    rs.BAVArt = 3;
  } else if (Tag == kPensionsfonds) {
    op_.BenennungAbzug(1).SetText("Beitrag Pensionsfonds:");
    rs.BAVArt = 4;
  }
}

void BAV::Warnen(double v) {
  const core::Rechenstand& rs = lohn_.rs;
  const double brutto = rs.BruttoEingabe.ToDouble();
  pf::MessageService& meldungen = lohn_.dienste.messages;
  if (pf::Int(brutto) > rs.KVPflichtgrenze && pf::Int(brutto - v) < rs.KVPflichtgrenze) {
    meldungen.MsgBox(
        "Bitte beachten Sie einen möglichen Übergang in die Krankenversicherungspflicht bei Unterschreitung der "
        "Pflichtversicherungsgrenze der gesetzlichen Krankenversicherung!",
        pf::msg::kExclamation, "Bitte beachten!");
  }
  // Up to 2004 a conversion above a tenth of the gross could count as an abuse of the law.
  if (rs.JahrCode < JC(2005) && rs.WarnungenAus != -1 && pf::Int(v) > pf::Int(pf::Mul(brutto, 0.1))) {
    meldungen.MsgBox(
        "Anlage in BAV mehr als 10% des Bruttoeinkommens!\r(Nur ein Hinweis, weil ggf. Gestaltungsmißbrauch "
        "ausgeschlossen werden muß!)",
        pf::msg::kExclamation, "Bitte beachten!");
  }
}

void BAV::Form_Unload(int16_t& /*Cancel*/) {
  // The settings dialog stays shown behind this window; nothing to restore.
  Hide();
}

// ---- The settings dialog's buttons to these windows ------------------------------------------

void Op::Befehl3_Click(int16_t Index) {
  if (Index < 0 || Index > 3) return;
  // A Pensionskasse or Pensionsfonds needs the first employment; class VI has none.
  if (Index >= 2 && lohn_.rs.LStKlasse == 6) {
    lohn_.dienste.messages.MsgBox(
        "Bei Steuerklasse 6 keine BAV über Direktversicherung, Pensionskasse oder\rPensionsfonds möglich (kein erstes "
        "Dienstverhältnis)!",
        platform::msg::kCritical, "Berechnung nicht zulässig!");
    return;
  }
  BAV fenster(lohn_, *this);
  fenster.Tag = std::to_string(Index);
  fenster.Load();
  if (!fenster.loaded()) return;
  fenster.Fahrzeug_einstellen();
  lohn_.dienste.forms.ShowModal(fenster);
  // The splits of a Pensionskasse, a Pensionsfonds and the SV-free part of a U-Kasse follow
  // the tab's rules, not the window's first figures. A window left without "Übernehmen"
  // changed nothing to follow.
  if (fenster.uebernommen) DVanpasser();
}

void Op::Command3_Click() {
  Hinweis fenster(lohn_);
  lohn_.dienste.forms.ShowModal(fenster);
}

}  // namespace tarvex::dialogs
