#include "dialogs/pfand.hpp"

#include <cmath>

#include "dialogs/betragsfelder.hpp"
#include "dialogs/op.hpp"
#include "dialogs/pfaendung.hpp"
#include "mainwindow/fensterfunktionen.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/forms/palette.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/number_parse.hpp"
#include "platform/services/message_service.hpp"

namespace tarvex::dialogs {

namespace pf = tarvex::platform;

namespace {

constexpr int kInnenBreite = 6840;
constexpr int kInnenHoehe = 4980;
const pf::Font kFett = pf::BoldFont();

constexpr const char* kHinweis =
    "Bei einem Pfändungsbeschluß muß der Arbeitgeber als Drittschuldner den pfändbaren Teil des "
    "Netto-Arbeitseinkommens ermitteln. Dabei darf dem Schuldner die Lebensgrundlage nicht entzogen werden. Zu "
    "berücksichtigen sind die Unterhaltsleistungen des Schuldners gegenüber seinem Ehegatten, einem früheren "
    "Ehegatten, einem Verwandten oder der Mutter eines unehelichen Kindes.";

constexpr const char* kKorrektur = "Korrektur!";

}  // namespace

Pfand::Pfand(mainwindow::Lohn& lohn, Op& op) : pf::Form("Pfand"), lohn_(lohn), op_(op) {
  using pf::CommandButton;
  using pf::OptionButton;
  using pf::TextBox;
  // The note across the top; net income, dependants, the garnishable amount with the table's
  // period and the entry in rows below it, the amounts right-aligned in one column with the
  // currency after them; the hint on other programs and the three buttons at the bottom.
  // clang-format off
  Build({{On(&Form::onLoad, &Pfand::Form_Load), On(&Form::onUnload, &Pfand::Form_Unload)},
         {
             {&Label1,       nullptr, {120, 120, 6600, 1200}, kHinweis,
              {On(&pf::Control::onMouseMove, &Pfand::Label1_MouseMove)}},
             {&Label3,       nullptr, {120, 1440, 2400, 255}, "Nettoeinkommen:"},
             pf::WithFont({&BNETT,        nullptr, {2640, 1440, 1440, 255}, nullptr}, kFett),
             {&Label2,       nullptr, {4200, 1440, 600, 255}},
             {&Label4,       nullptr, {120, 1845, 6600, 255}, "Unterhaltspflicht für Personen:"},
             {&Option3D1(0), nullptr, {120, 2160, 720, 255}, "0",
              {On(&OptionButton::onClick, &Pfand::Option3D1_Click)}, 0},
             {&Option3D1(1), nullptr, {960, 2160, 720, 255}, "1",
              {On(&OptionButton::onClick, &Pfand::Option3D1_Click)}, 1},
             {&Option3D1(2), nullptr, {1800, 2160, 720, 255}, "2",
              {On(&OptionButton::onClick, &Pfand::Option3D1_Click)}, 2},
             {&Option3D1(3), nullptr, {2640, 2160, 720, 255}, "3",
              {On(&OptionButton::onClick, &Pfand::Option3D1_Click)}, 3},
             {&Option3D1(4), nullptr, {3480, 2160, 720, 255}, "4",
              {On(&OptionButton::onClick, &Pfand::Option3D1_Click)}, 4},
             {&Option3D1(5), nullptr, {4320, 2160, 1560, 255}, "5 oder mehr",
              {On(&OptionButton::onClick, &Pfand::Option3D1_Click)}, 5},
             {&Label5,       nullptr, {120, 2640, 2400, 255}, "pfändbarer Betrag:"},
             pf::WithFont({&Label6,       nullptr, {2640, 2640, 1440, 255}, nullptr}, kFett),
             {&Label9,       nullptr, {4200, 2640, 600, 255}},
             {&Tabellname,   nullptr, {120, 3000, 6600, 255}},
             {&Label7,       nullptr, {120, 3420, 2400, 255}, "Pfändung:"},
             {&Pfandwert,    nullptr, {2640, 3390, 1440, 315}, "0,00",
              {On(&pf::Control::onGotFocus, &Pfand::Pfandwert_GotFocus),
               On(&TextBox::onKeyPress, &Pfand::Pfandwert_KeyPress),
               On(&TextBox::onChange, &Pfand::Pfandwert_Change)}, 6, kFett},
             {&Label8,       nullptr, {4200, 3420, 600, 255}},
             {&Label10,      nullptr, {120, 3840, 6600, 480},
              "Benutzen Sie bitte externe Programme, falls die automatische Übernahme des Nettoeinkommens hier zu "
              "unflexibel ist!"},
             {&Command3,     nullptr, {120, 4440, 2040, 375}, "&Wert eintragen",
              {On(&CommandButton::onClick, &Pfand::Command3_Click)}, 7},
             {&Command2,     nullptr, {2400, 4440, 2040, 375}, "&Schließen",
              {On(&CommandButton::onClick, &Pfand::Command2_Click)}, 8},
             {&Command1,     nullptr, {4680, 4440, 2040, 375}, "&Abbrechen",
              {On(&CommandButton::onClick, &Pfand::Command1_Click)}, 9},
         }});
  // clang-format on
  SetCaption("Pfändungstabelle nach §850 ZPO");
  MakeFixedDialog(kInnenBreite, kInnenHoehe);
  BNETT.foreColour = pf::kBlue;
  BNETT.SetAlignment(pf::Alignment::Right);
  Label6.foreColour = pf::kRed;
  Label6.SetAlignment(pf::Alignment::Right);
  Tabellname.foreColour = pf::kDarkRed;
  Tabellname.SetAlignment(pf::Alignment::Centre);
  Pfandwert.alignment = pf::Alignment::Right;
  Option3D1.ForEach([this](pf::OptionButton& b) { unterhaltGruppe_.Add(b); });
  pfandwertVorher_ = Pfandwert.text();
  Command1.cancelButton = true;
}

void Pfand::Form_Load() {
  const core::Rechenstand& rs = lohn_.rs;
  BNETT.SetCaption(pf::FormatNumber(rs.PfandNetto, "Fixed", rs.separators));
  // The table is applied to the net income as shown, in whole cents; a net that is no
  // number counts as nothing garnishable.
  nettoCent_ = NettoCent(rs.PfandNetto, rs.separators).value_or(0);
  const std::string waehrung = op_.cur();
  Label2.SetCaption(waehrung);
  Label9.SetCaption(waehrung);
  Label8.SetCaption(waehrung);
  Option3D1(0).SetValue(true);
  if (lohn_.mnuFenstergross.checked) {
    borderStyle = pf::BorderStyle::Sizable;
    SetAutoScale(true);
    Resize(width - scaleWidth + scaleWidth * 3 / 2, height - scaleHeight + scaleHeight * 3 / 2);
  }
  mainwindow::Fenster_zentrieren(*this, lohn_.dienste.screen);
}

void Pfand::Option3D1_Click(int16_t Index) {
  if (Option3D1(Index).value()) Pfaendung_berechnen(Index);
}

void Pfand::Pfaendung_berechnen(int16_t d) {
  const core::Rechenstand& rs = lohn_.rs;
  const Pfaendungstabelle& tabelle = Pfaendungstabelle_fuer(rs.JahrCode, rs.RechenMonat);
  Tabellname.SetCaption(tabelle.titel);
  pfaendbarCent_ = PfaendbarCent(tabelle, nettoCent_, d);
  Label6.SetCaption(Centtext(pfaendbarCent_, rs.separators));
}

void Pfand::Command3_Click() { Pfandwert.SetText(Label6.caption()); }

void Pfand::Command2_Click() {
  const core::Rechenstand& rs = lohn_.rs;
  auto& meldungen = lohn_.dienste.messages;
  double wert = 0;
  if (!Pfandwert.text().empty()) {
    const auto zahl = Zahl(Pfandwert.text(), rs.separators);
    if (!zahl) {
      // The beginning of an amount (a lone separator) cannot be entered.
      meldungen.MsgBox(pf::kKeineGueltigeZahl, pf::msg::kExclamation, kKorrektur);
      SetFocus(Pfandwert);
      mainwindow::Text_markieren(Pfandwert);
      return;
    }
    wert = *zahl;
  }
  // Both are the doubles nearest to their decimals, so an entry of exactly the computed
  // amount is never above it.
  if (wert > static_cast<double>(pfaendbarCent_) / 100.0) {
    meldungen.MsgBox("Pfändung zu hoch!", pf::msg::kExclamation, kKorrektur);
    return;
  }
  if (Pfandwert.text().empty()) Pfandwert.SetText("0");
  if (wert == 0) {
    op_.BenennungAbzug(0).SetText("Netto-Be-/Abzug 1:");
    op_.SonstAbzug(0).SetText("0");
  } else {
    op_.BenennungAbzug(0).SetText("Pfändung:");
    op_.SonstAbzug(0).SetText(Zahltext(-std::fabs(wert), rs.separators));
  }
  lohn_.dienste.forms.Unload(*this);
}

void Pfand::Command1_Click() { lohn_.dienste.forms.Unload(*this); }

void Pfand::Pfandwert_GotFocus() { mainwindow::Text_markieren(Pfandwert); }

void Pfand::Pfandwert_KeyPress(int16_t& KeyAscii) { Ziffernfilter(KeyAscii); }

void Pfand::Pfandwert_Change() {
  // Typed keys are filtered; a text that no further typing makes an amount (a pasted one, a
  // second decimal sign) is refused whole with a message, and the entry before it stays.
  if (pf::IsStrictAmountPrefix(Pfandwert.text(), lohn_.rs.separators, false)) {
    pfandwertVorher_ = Pfandwert.text();
    return;
  }
  Pfandwert.SetText(pfandwertVorher_);  // runs this handler again with an accepted text
  Pfandwert.selStart = static_cast<int>(Pfandwert.text().size());
  Pfandwert.selLength = 0;
  lohn_.dienste.messages.MsgBox(pf::kKeineGueltigeZahl, pf::msg::kExclamation, kKorrektur);
}

void Pfand::Label1_MouseMove() { lohn_.lblStatus.SetCaption("§§ 1615l, 1615n BGB; BGBl. I 1992 S. 745; § 850 ZPO"); }

void Pfand::Form_Unload(int16_t& /*Cancel*/) {
  // The settings dialog stays shown behind this window; nothing to restore.
  Hide();
}

}  // namespace tarvex::dialogs
