#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "dialogs/pkw_formel.hpp"
#include "platform/forms/check_box.hpp"
#include "platform/forms/command_button.hpp"
#include "platform/forms/control_array.hpp"
#include "platform/forms/form.hpp"
#include "platform/forms/label.hpp"
#include "platform/forms/text_box.hpp"

namespace tarvex::mainwindow {
class Lohn;
class Fensterregister;
}  // namespace tarvex::mainwindow

namespace tarvex::storage {
struct Autodatei;
}

namespace tarvex::dialogs {

// The company-car window: the monthly benefit of a company car the employee may use
// privately, plus any further benefit in kind, and the car's inputs kept in *.ato files.
// Shown modally, a fresh instance at every opening, by the settings dialog's button
// "PKW-Nutzung" (its take-over then writes the dialog's benefit box `ziel` as well) and by
// a right click on the main window's benefit panel (it then writes only `GeldwVorteil`).
class pkw : public platform::Form {
 public:
  explicit pkw(mainwindow::Lohn& lohn, platform::TextBox* ziel = nullptr);

  platform::Label Label4{"Label4"};  // "Auto-Kennzeichen:"
  platform::TextBox Text4{"Text4"};  // the number plate, free text
  platform::Label Label1{"Label1"};  // "Bruttolistenpreis in " + currency + ":"
  platform::TextBox Text1{"Text1"};  // gross list price
  // 0 daily trips to work, 1 family home trips, 2 all private use.
  platform::ControlArray<platform::CheckBox> Art{"Art", 0, 2};
  platform::ControlArray<platform::TextBox> Text2{"Text2", 0, 1};  // one-way km next to Art(0), Art(1)
  platform::ControlArray<platform::Label> Km{"Km", 0, 1};          // "km" behind them
  platform::TextBox FamZahl{"FamZahl"};                            // home trips per month, left of Art(1)
  platform::CheckBox Ch2002{"Ch2002"};                             // "1,5%"
  platform::CheckBox ElektroChk{"ElektroChk"};
  platform::Label Label3{"Label3"};  // the driver note
  platform::Label Label5{"Label5"};  // "als geldwerter Vorteil sind anzusetzen:"
  platform::Label Label2{"Label2"};  // the car's benefit
  platform::Label Label7{"Label7"};  // "weitere geldwerte Sachbezüge:"
  platform::TextBox Text3{"Text3"};  // further benefit in kind per month
  platform::Label Label8{"Label8"};  // "gesamter geldwerter Vorteil:"
  platform::Label Label6{"Label6"};  // the total
  platform::ControlArray<platform::CommandButton> Befehl1{"Befehl1", 0, 1};  // 0 load, 1 save a car
  platform::CommandButton Command3{"Command3"};                              // the notes window
  platform::CommandButton Command1{"Command1"};                              // take over
  platform::CommandButton Command2{"Command2"};                              // cancel

  // The usage kinds as the boxes Art(i) hold them: 1 while ticked.
  int16_t Nutzungsart(int i) const { return Art(i).value() == 1 ? 1 : 0; }

  // Window state, fresh at every opening.
  std::array<int16_t, 2> FahrerGestellt{0, 0};  // -1 while a driver is provided for Text2(i)
  std::array<float, 2> Fahrerfaktor{1, 1};
  int16_t Elektrofahrzeug = 0;  // a file's flag is kept for saving also before 2019
  float GesamtVorteil = 0;      // car benefit plus further benefit, per month

  void Form_Load();
  void Form_Unload(int16_t& Cancel);
  void Form_MouseMove();
  void Art_Click(int16_t Index);
  void Art_MouseMove(int16_t Index);
  void Ch2002_Click();
  void ElektroChk_Click();
  void Text4_Change();
  void Text1_Change();
  void Text1_KeyPress(int16_t& KeyAscii);
  void Text1_MouseMove();
  void Text2_Change(int16_t Index);
  void Text2_KeyPress(int16_t Index, int16_t& KeyAscii);
  void Text2_DblClick(int16_t Index);
  void Text2_MouseMove(int16_t Index);
  void FamZahl_Change();
  void FamZahl_KeyPress(int16_t& KeyAscii);
  void FamZahl_MouseMove();
  void Text3_Change();
  void Text3_KeyPress(int16_t& KeyAscii);
  void Text3_MouseMove();
  void Label3_MouseMove();
  void Befehl1_Click(int16_t Index);
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();

 private:
  void Nutzungswert_berechnen();
  // The inputs as the formula reads them.
  Pkwnutzung Eingaben() const;
  // The car's benefit of the boxes as they read now, and the total with the further benefit.
  double Vorteil() const;
  double Gesamtwert() const;
  void Auto_laden();
  void Auto_speichern();
  void Anwenden(const storage::Autodatei& auto_);
  storage::Autodatei Datensatz() const;
  // The driver's factor and colour of distance `index` after its flag changed.
  void Fahrer_zeigen(int16_t index);
  void Hinweis(const char* text);
  // Runs a number box's change rule; true when it changed the text (the nested run recomputed).
  // A text that makes the total larger than the settings dialog's benefit box takes (an
  // amount of a month) is refused like a text that is no number.
  bool Pruefen(platform::TextBox& feld);

  mainwindow::Lohn& lohn_;
  platform::TextBox* ziel_;
  std::map<const platform::TextBox*, std::string> angenommen_;  // each number box's last accepted text
};

// Registers the company-car window for the main window's benefit panel.
void PkwRegistrieren(mainwindow::Fensterregister& fenster);

}  // namespace tarvex::dialogs
