#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/forms/check_box.hpp"
#include "platform/forms/combo_box.hpp"
#include "platform/forms/command_button.hpp"
#include "platform/forms/control_array.hpp"
#include "platform/forms/form.hpp"
#include "platform/forms/frame.hpp"
#include "platform/forms/label.hpp"
#include "platform/forms/line.hpp"
#include "platform/forms/option_button.hpp"
#include "platform/forms/panel.hpp"
#include "platform/forms/shape.hpp"
#include "platform/forms/tab_strip.hpp"
#include "platform/forms/text_box.hpp"
#include "platform/numeric/separators.hpp"
#include "platform/services/desktop_services.hpp"
#include "settingseditor/setup.hpp"
#include "startsettings/editorschluessel.hpp"

namespace tarvex::settingseditor {

// The application title of the settings editor: message boxes without a title of their own
// show it.
inline constexpr const char* kAnwendungstitel = "Tarvex: Starteinstellungen";

// The 17 state names: 0 to 5 the eastern states (Berlin included), 6 to 16 the western ones
// with Berlin a second time at 8. The [Starteinstellungen] Land value indexes the list as
// shown, the eastern or the western part.
extern const std::array<const char*, 17> kLaendernamen;

// Shows the colour dialog with `farbe` selected and sixteen white custom colours, made anew
// for every call. True when the user confirmed: `farbe` then holds the chosen colour; false
// when the dialog was cancelled or closed, `farbe` unchanged.
bool Farbe_waehlen(platform::ColorDialogService& farben, int32_t& farbe);

// The settings editor's one window: the start settings of tarvex.ini on nine tabs, with the
// start password and the own colour scheme, saved back key by key where they changed.
//
// The load reads the file, fills every control and keeps the composition of every key the
// editor writes (`vorher`); a save composes again from the controls and writes only what
// differs, so values shown in place of unusable stored ones (a default for a number that is
// none, the first state for a state outside the list) are written only when the user
// changes them, and keys the main program wrote in the meantime survive.
//
// The start password is never shown: both boxes start empty (the password stays as it is),
// equal texts store a new record, "Startpaßwort entfernen" removes it; a line beside the
// boxes says whether one is set.
class setupForm : public platform::Form {
 public:
  // `datei` is the start-settings file (the data folder's tarvex.ini in the program).
  setupForm(platform::Services& dienste, std::filesystem::path datei);

  // ---- Frame of the window.
  platform::Label Ueberschrift{"Ueberschrift"};  // "Anpassung der Einstellungen des Programms"
  platform::Label Hinweis{"Hinweis"};            // the note that changes apply at the next start
  platform::TabStrip SSTab1{"SSTab1"};
  platform::ControlArray<platform::Frame> Rahmen{"Rahmen", 0, 8};  // the frame of tab i
  platform::CommandButton Befehl2{"Befehl2"};                      // "&Abbrechen"
  platform::CommandButton Befehl1{"Befehl1"};                      // "&Speichern"
  platform::CommandButton Befehl3{"Befehl3"};                      // "S&peichern und Schließen"
  // The descriptive labels of all tabs, in table order (the constants in the control table
  // name the few that handlers tell apart).
  platform::ControlArray<platform::Label> Beschriftung{"Beschriftung", 0, 65};

  // ---- Tab 0 "Anfang".
  platform::ComboBox KVPLUSCmb{"KVPLUSCmb"};                       // extra health rate
  platform::ControlArray<platform::TextBox> Text3{"Text3", 0, 7};  // 2..7 invisible
  platform::CheckBox Sondertab{"Sondertab"};
  platform::CheckBox StartKirchenwert{"StartKirchenwert"};
  platform::CheckBox MarkKnapp{"MarkKnapp"};
  platform::CheckBox Laeuter{"Laeuter"};
  platform::CheckBox Symbol{"Symbol"};
  platform::CheckBox ToolT{"ToolT"};
  platform::CheckBox Uhrz{"Uhrz"};
  platform::ControlArray<platform::OptionButton> LandStart{"LandStart", 0, 1};
  platform::ComboBox Kombi1{"Kombi1"};
  platform::Frame RundRahmen{"RundRahmen"};
  platform::ControlArray<platform::OptionButton> Rund{"Rund", 0, 2};
  platform::Label lblstatus{"lblstatus"};

  // ---- [folgender Zeitraum], on tabs 0 to 4.
  platform::ControlArray<platform::TextBox> Text2{"Text2", 0, 20};

  // ---- Tab 2 "Kammerbeitrag".
  platform::TextBox KammBei{"KammBei"};
  platform::TextBox Kammab{"Kammab"};
  platform::TextBox Kammmax{"Kammmax"};

  // ---- Tab 5 "GKV".
  platform::ControlArray<platform::TextBox> Kasse{"Kasse", 0, 7};
  platform::ControlArray<platform::TextBox> Kassensatz{"Kassensatz", 0, 7};

  // ---- Tab 6 "AG-Daten".
  platform::ControlArray<platform::TextBox> StuLo{"StuLo", 0, 6};
  platform::ControlArray<platform::TextBox> Text4{"Text4", 0, 3};
  platform::CheckBox Insocheck{"Insocheck"};
  platform::TextBox Text5{"Text5"};                // the new start password, masked
  platform::TextBox Text6{"Text6"};                // its confirmation, masked
  platform::Label Passwortstand{"Passwortstand"};  // whether a start password is set
  platform::CheckBox PassEntfernen{"PassEntfernen"};
  platform::ControlArray<platform::Line> Trennlinie{"Trennlinie", 0, 1};

  // ---- Tab 7 "Drucken".
  platform::TextBox ObWert{"ObWert"};
  platform::TextBox LiWert{"LiWert"};
  platform::Frame SGORahmen{"SGORahmen"};
  platform::ControlArray<platform::OptionButton> SGO{"SGO", 0, 4};
  platform::TextBox Text7{"Text7"};
  platform::ControlArray<platform::TextBox> Haftung{"Haftung", 0, 3};
  platform::CheckBox Fusszeigen{"Fusszeigen"};

  // ---- Tab 8 "Farben": the buttons and the preview of the main window's result area.
  platform::ControlArray<platform::CommandButton> Command1{"Command1", 0, 11};
  platform::ControlArray<platform::Panel> Feld{"Feld", 0, 7};
  platform::Label Label15{"Label15"};              // "Krankenvers.:"
  platform::Label Label16{"Label16"};              // "Rentenversicherung:"
  platform::Label Label17{"Label17"};              // "Arbeitslosenversicherung:"
  platform::Label Bezeichnung21{"Bezeichnung21"};  // "Pflegeversicherung:"
  platform::Shape Gleitshape{"Gleitshape"};
  platform::Label Gleittext{"Gleittext"};
  platform::Panel Nifto{"Nifto"};

  // ---- The module's variables as read, and the values the handlers keep for the save.
  Setupwerte werte;
  std::string Dezimalzeichen;
  int16_t OstWest = 0;  // 0 western states, 1 eastern states
  int16_t KnappschaftWahl = 0;
  int16_t Rundungsvorschrift = 0;
  int16_t SonderWahl = 0;
  std::array<int32_t, 12> Arbeitsfarben{};  // the colours being edited

  // The composition of every key as the save writes it, in the save's order; false with a
  // message shown when the child allowance is no number or a password record cannot be made.
  bool Zusammenstellen(std::vector<Eintrag>& eintraege);
  // The composition right after the load or the last completed save.
  const std::vector<Eintrag>& vorher() const { return vorher_; }

  // ---- Handlers.
  void Form_Load();
  void Form_Unload(int16_t& Cancel);
  void SSTab1_Click(int PreviousTab);
  void Befehl1_Click();
  void Befehl2_Click();
  void Befehl3_Click();
  void LandStart_Click(int16_t Index);
  void Rund_Click(int16_t Index);
  void SGO_Click(int16_t Index);
  void Insocheck_Click();
  void MarkKnapp_Click();
  void Sondertab_Click();
  void Fusszeigen_Click();
  void Uhrz_Click();
  void PassEntfernen_Click();
  void KVPLUSCmb_Change();
  void KVPLUSCmb_Click();
  void Command1_Click(int16_t Index);
  // The tax-class box and the invisible start-value boxes: their key filter and change rule.
  void Text3_KeyPress(int16_t Index, int16_t& KeyAscii);
  void Text3_Change(int16_t Index);
  // Hints in lblstatus.
  void Laeuter_MouseMove();
  void MarkKnapp_MouseMove();
  void Sondertab_MouseMove();
  void Symbol_MouseMove();
  void ToolT_MouseMove();
  void Uhrz_MouseMove();
  void Rund_MouseMove(int16_t Index);
  void Text2_MouseMove(int16_t Index);
  void Text3_MouseMove(int16_t Index);
  void Beschriftung_MouseMove(int16_t Index);
  void Rahmen_MouseMove(int16_t Index);

 private:
  void Formular_fuellen();
  // The save: false when nothing was written because of a mismatch or a failure.
  bool Starteinstellungen_speichern();
  // Paints the preview elements of colour slot `slot` with the working colour.
  void Farbe_zeigen(int slot);
  void Passwortstand_zeigen();
  // The extra-rate rule on the current text of KVPLUSCmb.
  void Zusatzbeitrag_pruefen();
  // Joins the number boxes' key filter, paste filter, select-on-focus and check on leaving,
  // and the free text boxes' paste rule, to every box of its kind.
  void Felder_verbinden();
  // Whether a number box the user can reach and changed holds a number; if not, the message,
  // its tab shown and the focus back in it. The boxes on the tabs the user cannot open, and
  // texts as read, are written back as they stand.
  bool Zahl_pruefen(platform::TextBox& feld);
  // The main program's key of a box whose value it reads and checks, else nullptr: the key's
  // rule is the box's.
  const startsettings::StartSchluessel* Hauptschluessel(const platform::TextBox& feld) const;
  // Every number box checked in tab order; false at the first that holds no number.
  bool Zahlen_pruefen();
  // The number boxes' texts as loaded or last saved, which pass unchecked.
  void Zahlen_merken();

  platform::Services& dienste_;
  std::filesystem::path datei_;
  platform::Separators trenner_;
  std::vector<Eintrag> vorher_;
  std::map<const platform::TextBox*, std::string> zahlenGespeichert_;
  // The key each box of a value of the file edits (startsettings/editorschluessel.hpp).
  std::map<const platform::TextBox*, const startsettings::EditorSchluessel*> feldschluessel_;
  // The footer flag as read and the box state the fill showed for it.
  std::string fusszeileGelesen_;
  int16_t fusszeileGefuellt_ = 0;
  bool fuellt_ = false;  // the filling shows stored texts, which pass no key filter
  platform::OptionGroup landGruppe_, rundGruppe_, sgoGruppe_;
};

}  // namespace tarvex::settingseditor
