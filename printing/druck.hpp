#pragma once

#include <cstdint>
#include <string>

#include "platform/forms/check_box.hpp"
#include "platform/forms/command_button.hpp"
#include "platform/forms/control_array.hpp"
#include "platform/forms/form.hpp"
#include "platform/forms/frame.hpp"
#include "platform/forms/label.hpp"
#include "platform/forms/option_button.hpp"
#include "platform/forms/panel.hpp"
#include "platform/forms/scroll_bar.hpp"
#include "platform/forms/tab_strip.hpp"
#include "platform/forms/text_box.hpp"

namespace tarvex::mainwindow {
class Lohn;
}

namespace tarvex::printing {

// The action codes the print dialog leaves in `DruckAktion` for its caller.
inline constexpr int16_t kDruckNichts = 0;    // "Einstlg. &sichern", "&Abbrechen" or closed otherwise
inline constexpr int16_t kDruckDrucken = 1;   // "&Drucken": print the report
inline constexpr int16_t kDruckVorschau = 9;  // "&Vorschau": draw and show the preview

// The print dialog "Drucken": the report kind, its two title lines and its last line, the
// margins, the body font's style and size and, in DM years, whether euro amounts are added.
// Everything it settles goes into the state's `Druck*` members: kind, style and font size
// the moment they are clicked, titles, last line, margins and "mit Euro" only through the
// three take-over buttons, which also leave the action code. It writes one start setting
// itself, "Euro" of "Randeinstellung", in DM years only. A fresh instance at every opening;
// it has no close box.
//
// A damaged profile or a hand-edited start-settings file cannot make it fail: a report kind
// outside 1-3 counts as 1, a style outside 0-1 as 1 ("mager"), and the state takes them; the
// font size selects the nearest of 8-12 and the margins' scroll bars stop at 0 and 100.
class Druck : public platform::Form {
 public:
  explicit Druck(mainwindow::Lohn& lohn);

  platform::TabStrip SSTab1{"SSTab1"};  // "Texte" and "Gestaltung", each holding DruckTab(page)
  platform::ControlArray<platform::Frame> DruckTab{"DruckTab", 0, 1};

  // Page "Texte".
  platform::Frame Frame3D2{"Frame3D2"};  // "Titel"
  platform::Label Bezeichnung1{"Bezeichnung1"};
  platform::Label Bezeichnung2{"Bezeichnung2"};
  platform::ControlArray<platform::TextBox> Text1{"Text1", 0, 1};  // first and second title
  platform::Frame Frame3D4{"Frame3D4"};                            // "letzte Zeile"
  platform::TextBox Text2{"Text2"};
  platform::Label Bezeichnung3{"Bezeichnung3"};  // the note that the texts are saved

  // Page "Gestaltung".
  platform::Frame Frame3D1{"Frame3D1"};  // "Layout"
  platform::ControlArray<platform::OptionButton> Report{"Report", 0, 2};
  platform::CheckBox Check1{"Check1"};           // "mit Euro", DM years only
  platform::Frame Frame3D5{"Frame3D5"};          // "Abstand vom Rand"
  platform::Label Bezeichnung4{"Bezeichnung4"};  // "links"
  platform::ScrollBar HBildlauf1{"HBildlauf1", 0, 100};
  platform::Panel LinkRand{"LinkRand"};
  platform::Label Bezeichnung5{"Bezeichnung5"};  // "oben"
  platform::ScrollBar VBildlauf1{"VBildlauf1", 0, 100};
  platform::Panel ObenRand{"ObenRand"};
  platform::Label Bezeichnung6{"Bezeichnung6"};                       // where 0 mm lies
  platform::Frame Frame3D3{"Frame3D3"};                               // "Schriftstil"
  platform::ControlArray<platform::OptionButton> Stil{"Stil", 0, 1};  // 0 "fett", 1 "mager"
  platform::Frame Frame3D6{"Frame3D6"};                               // "Schriftgröße"
  platform::ControlArray<platform::OptionButton> SGO{"SGO", 0, 4};    // 8 to 12 points

  platform::CommandButton Befehl1{"Befehl1"};    // "&Drucken"
  platform::CommandButton Command1{"Command1"};  // "&Vorschau"
  platform::CommandButton Befehl2{"Befehl2"};    // "Einstlg. &sichern"
  platform::CommandButton Befehl3{"Befehl3"};    // "&Abbrechen"
  // The control scaler ActiveResize1 is the form's automatic scaling.

  void Form_Load();
  void Form_Activate();
  void Form_MouseMove();
  void Report_Click(int16_t Index);
  void Report_MouseMove(int16_t Index);
  void SGO_Click(int16_t Index);
  void Stil_Click(int16_t Index);
  void Stil_MouseMove(int16_t Index);
  void HBildlauf1_Change();
  void VBildlauf1_Change();
  void Text1_GotFocus(int16_t Index);
  void Text1_KeyPress(int16_t Index, int16_t& KeyAscii);
  void Text1_Change(int16_t Index);
  void Text2_GotFocus();
  void Text2_KeyPress(int16_t& KeyAscii);
  void Text2_Change();
  void Frame3D1_MouseMove();
  void Frame3D2_MouseMove();
  void Befehl1_Click();
  void Befehl1_MouseMove();
  void Command1_Click();
  void Befehl2_Click();
  void Befehl2_MouseMove();
  void Befehl3_Click();
  void Befehl3_MouseMove();

 private:
  // The three take-over buttons: the action code, the dialog's texts and margins and, in DM
  // years, "mit Euro" into the state and the start settings; then the window unloads.
  void Uebernehmen(int16_t aktion);
  void Statuszeile(const char* text);

  // Puts back what the clerk's clicks wrote at once: a window cancelled or closed otherwise
  // leaves the profile as it was opened.
  void Zuruecksetzen();

  mainwindow::Lohn& lohn_;
  platform::OptionGroup reportGruppe_, stilGruppe_, groesseGruppe_;
  // Taken at opening as the state held them; "&Abbrechen" puts them back.
  std::string titel1_, titel2_;
  int16_t bericht_ = 1, stil_ = 1, geaendert_ = 0;
  // The first title as the loading showed it: taken over unchanged, the stored one stays.
  std::string titelGezeigt_;
  // While the loading (or the window's activation) selects what the state holds, the
  // options' handlers write nothing: opening the dialog states nothing.
  bool laedt_ = false;
  // Whether a take-over button ended the dialog.
  bool uebernommen_ = false;

  friend int16_t Druck_zeigen(mainwindow::Lohn& lohn);
};

// The print command's use of the dialog: shows it modally on `lohn` (a fresh instance),
// makes sure it is unloaded however it was closed, and returns the action code it left in
// `DruckAktion`: kDruckDrucken, kDruckVorschau or kDruckNichts.
int16_t Druck_zeigen(mainwindow::Lohn& lohn);

}  // namespace tarvex::printing
