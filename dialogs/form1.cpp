#include "dialogs/form1.hpp"

#include <optional>
#include <string>

#include "dialogs/einstellungen.hpp"
#include "mainwindow/fensterfunktionen.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/forms/palette.hpp"
#include "platform/numeric/number_format.hpp"
#include "startsettings/startschluessel.hpp"

namespace tarvex::dialogs {

namespace pf = tarvex::platform;

namespace {

constexpr int kInnenBreite = 6600;
constexpr int kInnenHoehe = 5010;
constexpr int kZeilenAnfang = 1500;
constexpr int kZeilenAbstand = 360;

int Zeile(int i) { return kZeilenAnfang + i * kZeilenAbstand; }

}  // namespace

Form1::Form1(mainwindow::Lohn& lohn) : pf::Form("Form1"), lohn_(lohn) {
  using pf::CommandButton;
  using pf::Label;
  const auto kasse = [this](int i) -> pf::ControlRow {
    return {&Kass(i), nullptr, {120, Zeile(i), 4920, 315}, "", {On(&Label::onClick, &Form1::Kass_Click)}};
  };
  const auto beitrag = [this](int i) -> pf::ControlRow {
    return {&Bei(i), nullptr, {5160, Zeile(i), 1320, 315}, "", {On(&Label::onClick, &Form1::Bei_Click)}};
  };
  // The notes at the top, then the eight rows of name and rate, the close button centred
  // below them.
  // clang-format off
  pf::FormTable tabelle{{On(&Form::onLoad, &Form1::Form_Load)},
                        {
                            pf::WithFont({&Label1,       nullptr, {120, 120, 6360, 255},
                             "Zusatzbeiträge gesetzlicher Krankenversicherungen ab 2015."}, pf::BoldFont()),
                            {&Bezeichnung1, nullptr, {120, 435, 6360, 480},
                             "Werte ändern über Menü Einstellungen / Starteinstellungen / GKV. Übernehmen Sie "
                             "einen Beitragssatz durch Doppelklick!"},
                            pf::WithFont({&Bezeichnung2, nullptr, {120, 1035, 6360, 255},
                             "ACHTUNG: Bitte halten Sie die Daten aktuell!"}, pf::BoldFont()),
                        }};
  // clang-format on
  for (int i = 0; i <= 7; ++i) {
    tabelle.controls.push_back(kasse(i));
    tabelle.controls.push_back(beitrag(i));
  }
  tabelle.controls.push_back(
      {&S, nullptr, {2400, 4515, 1800, 375}, "&Schließen", {On(&CommandButton::onClick, &Form1::S_Click)}, 0});
  Build(tabelle);
  SetCaption("Gesetzliche Krankenversicherungen");
  MakeFixedDialog(kInnenBreite, kInnenHoehe);
  Bezeichnung2.SetForeColour(pf::kRed);
  for (int i = 0; i <= 7; ++i) {
    Kass(i).border = true;
    Kass(i).SetBackColour(pf::kWhite);
    Bei(i).border = true;
    Bei(i).SetAlignment(pf::Alignment::Centre);
  }
  S.defaultButton = true;
  S.cancelButton = true;
}

void Form1::Form_Load() {
  const core::Rechenstand& rs = lohn_.rs;
  const pf::ScreenInfo bildschirm = lohn_.dienste.screen.Screen();
  mainwindow::Fenster_zentrieren(*this, bildschirm);

  // The insurers as the file holds them now, each value by its key's rule: a name of at most
  // 39 characters, a rate up to what the extra-rate box takes, written with either decimal
  // sign (shown with the user's). A value the rule refuses was named at start and shows
  // empty, as a missing one.
  const startsettings::StartSettings start =
      startsettings::StartSettings::Laden(rs.IniPfad, rs.separators, rs.Basisordner);
  for (int i = 0; i <= 7; ++i) {
    Kass(i).SetCaption(start.Text(startsettings::Kasse(static_cast<size_t>(i))));
    Bei(i).SetCaption(start.Text(startsettings::Kassenbeitrag(static_cast<size_t>(i))));
  }

  if (lohn_.mnuFenstergross.checked && height - scaleHeight + scaleHeight * 3 / 2 < bildschirm.heightTwips) {
    borderStyle = pf::BorderStyle::Sizable;
    SetAutoScale(true);
    Resize(width - scaleWidth + scaleWidth * 3 / 2, height - scaleHeight + scaleHeight * 3 / 2);
    mainwindow::Fenster_zentrieren(*this, bildschirm);
  }
}

void Form1::Bei_Click(int16_t Index) {
  // A row without a rate takes nothing over.
  const std::optional<float> satz = startsettings::Einzelzahl(Bei(Index).caption(), lohn_.rs.separators);
  if (satz) Uebernehmen(*satz);
  lohn_.dienste.forms.Unload(*this);
}

void Form1::Kass_Click(int16_t Index) { Bei_Click(Index); }

void Form1::S_Click() { lohn_.dienste.forms.Unload(*this); }

void Form1::Uebernehmen(float x) {
  core::Rechenstand& rs = lohn_.rs;
  const std::string satzText = pf::PlainNumberText(pf::Variant(x), rs.separators);
  rs.BeitrSatzKVZusatz = x;
  // The settings dialog's loading derives the year's general health rate, which the
  // scroll bar then shows (its change recomputes when the value moves).
  Einstellungen_ableiten(lohn_);
  lohn_.HBildlauf1.SetValue(core::KVSatzReglerwert(rs.BeitrSatzKV));
  // The extra-rate box checks the rate, stores it and recomputes.
  lohn_.KVPLUSCmb.SetText(satzText);
}

void Form1Registrieren(mainwindow::Fensterregister& fenster) {
  fenster.Anmelden(mainwindow::Aufruf::Form1, [](mainwindow::Lohn& lohn, const mainwindow::Aufrufdaten&) {
    Form1 fenster(lohn);
    lohn.dienste.forms.ShowModal(fenster);
    // A window closed through its frame is unloaded by the desktop; make sure it is in any case.
    if (fenster.loaded()) lohn.dienste.forms.Unload(fenster);
  });
}

}  // namespace tarvex::dialogs
