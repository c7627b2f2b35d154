#include "storage/form8.hpp"

#include <array>
#include <filesystem>
#include <optional>
#include <system_error>

#include "mainwindow/fensterfunktionen.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/forms/palette.hpp"
#include "platform/services/file_error_message.hpp"
#include "platform/services/message_service.hpp"

namespace tarvex::storage {

namespace pf = tarvex::platform;

namespace {

constexpr int kInnenBreite = 7800;
constexpr int kInnenHoehe = 3150;

constexpr int16_t kAbbrechen = 0;

// The four kinds of files, in the order of the fields: the [Ordner] key, which is also the
// default folder's name below the base data folder and what the folder chooser's title
// names, and the state's folder.
struct Ordnerart {
  const char* schluessel;
  std::string core::Rechenstand::*feld;
};
constexpr std::array<Ordnerart, 4> kOrdner{{
    {"Daten", &core::Rechenstand::OrdnerDaten},
    {"Stunden", &core::Rechenstand::OrdnerStunden},
    {"Autos", &core::Rechenstand::OrdnerAutos},
    {"Grafiken", &core::Rechenstand::OrdnerGrafiken},
}};

// Creates `ordner` with every missing level; why that failed, if it did. An empty folder
// stands for none and creates nothing.
std::error_code Anlegen(const std::string& ordner) {
  std::error_code fehler;
  if (!ordner.empty()) std::filesystem::create_directories(ordner, fehler);
  return fehler;
}

}  // namespace

Form8::Form8(mainwindow::Lohn& lohn) : pf::Form("Form8"), lohn_(lohn) {
  using pf::CommandButton;
  const auto zuweisen = On(&CommandButton::onClick, &Form8::Command2_Click);
  // The heading, then a row per folder of label, field and "Zuweisen" button, and the three
  // buttons along the bottom: "&Standard" on the left, take over and cancel on the right.
  // clang-format off
  Build({{On(&Form::onLoad, &Form8::Form_Load)},
         {
             pf::WithFont({&Label1,      nullptr, {120, 120, 7560, 255},
              "Hier können Sie den Ordner festlegen, in dem Daten gespeichert werden sollen:"}, pf::BoldFont()),
             {&Label2(0),   nullptr, {120, 615, 1020, 255},   "Daten:"},
             {&fillist(0),  nullptr, {1200, 540, 4980, 315}},
             {&Command2(0), nullptr, {6300, 525, 1380, 345},  "Zuweisen", {zuweisen}},
             {&Label2(1),   nullptr, {120, 1095, 1020, 255},  "Stunden:"},
             {&fillist(1),  nullptr, {1200, 1020, 4980, 315}},
             {&Command2(1), nullptr, {6300, 1005, 1380, 345}, "Zuweisen", {zuweisen}},
             {&Label2(2),   nullptr, {120, 1575, 1020, 255},  "Autos:"},
             {&fillist(2),  nullptr, {1200, 1500, 4980, 315}},
             {&Command2(2), nullptr, {6300, 1485, 1380, 345}, "Zuweisen", {zuweisen}},
             {&Label2(3),   nullptr, {120, 2055, 1020, 255},  "Grafiken:"},
             {&fillist(3),  nullptr, {1200, 1980, 4980, 315}},
             {&Command2(3), nullptr, {6300, 1965, 1380, 345}, "Zuweisen", {zuweisen}},
             {&Command1,    nullptr, {120, 2655, 1500, 375},  "&Standard",
              {On(&CommandButton::onClick, &Form8::Command1_Click)}},
             {&Beenden(1),  nullptr, {4620, 2655, 1500, 375}, "&Übernehmen",
              {On(&CommandButton::onClick, &Form8::Beenden_Click)}},
             {&Beenden(0),  nullptr, {6180, 2655, 1500, 375}, "&Abbrechen",
              {On(&CommandButton::onClick, &Form8::Beenden_Click)}},
         }});
  // clang-format on
  SetCaption("Speichereinstellungen");
  MakeFixedDialog(kInnenBreite, kInnenHoehe);
  Beenden(1).defaultButton = true;
  Beenden(0).cancelButton = true;
  fillist.ForEach([](pf::TextBox& ordner) { ordner.holdsNumber = false; });
}

void Form8::Form_Load() {
  const core::Rechenstand& rs = lohn_.rs;
  for (int i = 0; i < 4; ++i) fillist(i).SetText(rs.*kOrdner[static_cast<size_t>(i)].feld);

  // Unlike most secondary windows this one leaves the main window in its layer.
  const pf::ScreenInfo bildschirm = lohn_.dienste.screen.Screen();
  if (lohn_.mnuFenstergross.checked && height * 3 / 2 <= bildschirm.heightTwips) mainwindow::Anderthalbfach(*this);
  mainwindow::Fenster_zentrieren(*this, bildschirm);
}

void Form8::Command2_Click(int16_t Index) {
  const Ordnerart& art = kOrdner[static_cast<size_t>(Index)];
  const std::optional<std::string> gewaehlt =
      lohn_.dienste.files.ChooseFolder(std::string("Ordner für ") + art.schluessel + " wählen", fillist(Index).text());
  if (!gewaehlt || gewaehlt->empty()) return;  // cancelled: the field stays
  // Folders are kept without a closing "/"; the root keeps its own.
  std::string ordner = *gewaehlt;
  while (ordner.size() > 1 && ordner.back() == '/') ordner.pop_back();
  fillist(Index).SetText(ordner);
}

void Form8::Command1_Click() {
  const std::filesystem::path basis(lohn_.rs.Basisordner);
  for (int i = 0; i < 4; ++i) fillist(i).SetText((basis / kOrdner[static_cast<size_t>(i)].schluessel).string());
}

void Form8::Beenden_Click(int16_t Index) {
  if (Index == kAbbrechen) {
    lohn_.dienste.forms.Unload(*this);
    return;
  }
  core::Rechenstand& rs = lohn_.rs;
  // The texts are taken as they stand, unchecked; a folder that cannot be created is still
  // taken over, and the dialogs that start in it fall back to wherever the desktop's do.
  // Every folder that cannot be created in one message, each in the form of every file error.
  std::string meldung;
  for (int i = 0; i < 4; ++i) {
    const std::string& ordner = fillist(i).text();
    rs.*kOrdner[static_cast<size_t>(i)].feld = ordner;
    if (const std::error_code fehler = Anlegen(ordner)) {
      meldung += pf::Dateifehlertext("Der Ordner konnte nicht angelegt werden:", ordner, fehler) + "\n\n";
    }
  }
  if (!meldung.empty()) {
    lohn_.dienste.messages.MsgBox(meldung + "Die Einstellung wird trotzdem übernommen.", pf::msg::kCritical, "Fehler");
  }
  for (const Ordnerart& art : kOrdner) lohn_.Starteinstellung_schreiben("Ordner", art.schluessel, rs.*art.feld);
  lohn_.dienste.forms.Unload(*this);
}

void Form8_registrieren(mainwindow::Fensterregister& fenster) {
  fenster.Anmelden(mainwindow::Aufruf::Form8, [](mainwindow::Lohn& lohn, const mainwindow::Aufrufdaten&) {
    Form8 fenster(lohn);
    lohn.dienste.forms.ShowModal(fenster);
    // A window closed through its frame is unloaded by the desktop; make sure it is in any case.
    if (fenster.loaded()) lohn.dienste.forms.Unload(fenster);
  });
}

}  // namespace tarvex::storage
