#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/tarif/rechenstand.hpp"
#include "platform/forms/check_box.hpp"
#include "platform/forms/command_button.hpp"
#include "platform/forms/control_array.hpp"
#include "platform/forms/form.hpp"
#include "platform/forms/frame.hpp"
#include "platform/forms/grid.hpp"
#include "platform/forms/label.hpp"
#include "platform/forms/option_button.hpp"
#include "platform/forms/tab_strip.hpp"
#include "platform/forms/text_box.hpp"
#include "platform/numeric/exact_decimal.hpp"
#include "platform/services/desktop_services.hpp"
#include "tables/wagetax/tabellenseite.hpp"

namespace tarvex::tables {

// What the table window takes from the program beyond the state and the services: the
// status line for its hints, whether secondary windows enlarge themselves, and the date the
// printed footer shows.
struct TabSchauUmgebung {
  std::function<void(const std::string&)> statuszeile;
  bool vergroessern = false;
  std::string datum;
};

// The wage-tax table window "Lohnsteuertabelle": month, year, day or week tables of 51 wages
// from a start in a step, of all classes or of one class with child allowances, showing the
// tax, the surcharge or the church tax; aligned to the official steps, paged, printed and
// copied. It computes on its own copy of the calculation state, taken when it is made: the
// profile and the main window are never touched, so closing restores everything. A fresh
// instance at every opening.
class TabSchau : public platform::Form {
 public:
  TabSchau(const core::Rechenstand& stand, const platform::Services& dienste, TabSchauUmgebung umgebung);

  platform::TabStrip SSTab1{"SSTab1"};
  // Page "Darstellung".
  platform::Frame Rahmen1{"Rahmen1"};  // "Darstellung"
  platform::ControlArray<platform::OptionButton> Wahl{"Wahl", 0, 1};
  platform::Frame WahlKlasse{"WahlKlasse"};
  platform::ControlArray<platform::OptionButton> KlasseN{"KlasseN", 0, 3};
  platform::Frame Rahmen2{"Rahmen2"};  // "tabelle"
  platform::ControlArray<platform::OptionButton> Zeitraum{"Zeitraum", 0, 3};
  // Page "Werte".
  platform::Frame Rahmen3{"Rahmen3"};            // "Wertebereich"
  platform::Label Bezeichnung1{"Bezeichnung1"};  // "Brutto ab"
  platform::TextBox StartWert{"StartWert"};
  platform::Label Bezeichnung2{"Bezeichnung2"};  // "Sprung"
  platform::TextBox Sprung{"Sprung"};
  platform::Label Bezeichnung3{"Bezeichnung3"};  // "bis"
  platform::TextBox EndWert{"EndWert"};
  platform::CommandButton Befehl1{"Befehl1"};  // "&Berechne"
  platform::ControlArray<platform::OptionButton> ZeigSoli{"ZeigSoli", 0, 3};
  platform::CheckBox Check3D1{"Check3D1"};  // "amtlich"
  platform::CheckBox BesTab{"BesTab"};      // "bes.Tab."
  platform::CommandButton Tipp2010{"Tipp2010"};
  // Page "Drucken".
  platform::Frame Rahmen4{"Rahmen4"};  // "Überschrift"
  platform::TextBox Tabtitel{"Tabtitel"};
  platform::TextBox TabTitel2{"TabTitel2"};
  platform::CommandButton Befehl2{"Befehl2"};  // "&Drucken"
  // Below the pages.
  platform::Grid Gitter1{"Gitter1"};
  platform::CommandButton CopyGrid{"CopyGrid"};  // "&Ablage"
  platform::CommandButton Befehl5{"Befehl5"};    // "<< |"
  platform::CommandButton Befehl4{"Befehl4"};    // "| >>"
  platform::CommandButton Befehl3{"Befehl3"};    // "&Schließen"

  // The window's state.
  int16_t Tabellenart = kAlleKlassen;
  int16_t EinzelKlasse = 3;
  int16_t BesTabAktiv = 0;
  int16_t Zeilenzahl = 52;
  int16_t TabAnzeige = kSteuer;
  tables::Zeitraum Periode = tables::Zeitraum::Monat;
  platform::ExactDecimal StartStandard;
  platform::ExactDecimal SprungStandard;
  std::string Tabellenname = "allgemeine Tabelle";
  std::string Titelname = "allgemeine Tabelle";
  // The numbers the cells show, beside their texts (nothing for a text such as "Stkl. 2").
  std::array<std::array<std::optional<double>, kHoechstspalten>, kDatenzeilen + 1> Zellzahlen{};
  // The printed lines 0 to 59.
  std::array<std::string, 60> Druckzeilen{};

  // The copy of the calculation state the window computes on.
  const core::Rechenstand& stand() const { return rs_; }

  void Form_Load();
  void Befehl1_Click();
  void Befehl2_Click();
  void Befehl3_Click();
  void Befehl4_Click();
  void Befehl5_Click();
  void CopyGrid_Click();
  void Tipp2010_Click();
  void Zeitraum_Click(int16_t Index);
  void Wahl_Click(int16_t Index);
  void KlasseN_Click(int16_t Index);
  void ZeigSoli_Click(int16_t Index);
  void Check3D1_Click();
  void BesTab_Click();
  void SSTab1_Click(int previousTab);
  void StartWert_Change();
  void Sprung_Change();
  void StartWert_KeyPress(int16_t& KeyAscii);
  void Sprung_KeyPress(int16_t& KeyAscii);
  void StartWert_LostFocus();
  void StartWert_GotFocus();
  void Sprung_GotFocus();

 private:
  void Periodenvorgaben_setzen(tables::Zeitraum zeitraum);
  void Endwert_setzen();
  void Startwert_angleichen();
  void Tabellentitel_setzen();
  void Spaltenbreiten_setzen();
  void Klassenspalten_beschriften();
  void Kinderspalten_beschriften();
  void Klassenkopf_setzen();
  void Eckzelle_setzen(const std::string& text);
  void Zahlenfeld_pruefen(platform::TextBox& feld, std::string& gueltig);
  void Zahlentaste(int16_t& KeyAscii);
  std::optional<platform::ExactDecimal> Zahl(const platform::TextBox& feld) const;
  // A step of 0 or less refused with its message; true when the step may be used.
  bool SprungGueltig();
  Tabelleneingaben Eingaben() const;
  std::string Text00(const platform::ExactDecimal& wert) const;
  void Hinweis(const std::string& text);
  void Anzeigehinweise_setzen();
  // The printed page of Druckzeilen with the titles.
  platform::PageJob Druckauftrag() const;

  core::Rechenstand rs_;
  const platform::Services& dienste_;
  TabSchauUmgebung umgebung_;
  platform::Separators trenner_;
  platform::OptionGroup wahlGruppe_, klassenGruppe_, zeitraumGruppe_, anzeigeGruppe_;
  // The values the special table replaces, as they were when the window opened.
  int16_t privKVAktiv_ = 0;
  double privKVPVBeitrag_ = 0;
  float privPVZuschuss_ = 0;
  int16_t pvKinderlos_ = 0;
  // The last valid texts of the two boxes, which a refused entry gets back.
  std::string startGueltig_ = "0", sprungGueltig_ = "0";
  bool laedt_ = false;
};

}  // namespace tarvex::tables
