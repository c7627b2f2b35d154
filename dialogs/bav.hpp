#pragma once

#include <cstdint>
#include <string>

#include "platform/forms/command_button.hpp"
#include "platform/forms/control_array.hpp"
#include "platform/forms/form.hpp"
#include "platform/forms/label.hpp"
#include "platform/forms/text_box.hpp"

namespace tarvex::mainwindow {
class Lohn;
}

namespace tarvex::dialogs {

class Op;

// The employee-financed company-pension window: the monthly amount of a salary conversion
// into a support fund (U-Kasse), a working-lifetime account, a Pensionskasse or a
// Pensionsfonds. "&Übernehmen" enters it in the settings dialog as net deduction 2 with its
// tax-free and SV-free parts and the vehicle, or clears all of that for an empty amount or 0.
// The settings dialog's vehicle buttons create it afresh at every opening, prepare it for
// their vehicle (`Tag`) and show it modally. It computes no tax or contribution.
class BAV : public platform::Form {
 public:
  BAV(mainwindow::Lohn& lohn, Op& op);

  platform::ControlArray<platform::Label> Bezeichnung1{"Bezeichnung1", 0, 5};
  platform::TextBox BAVwert{"BAVwert"};  // the monthly amount
  platform::Label Label2{"Label2"};      // red: leave empty to reset
  platform::Label Label1{"Label1"};      // the limits hold for a direct insurance too (from 2005)
  platform::ControlArray<platform::CommandButton> Befehl1{"Befehl1", 0, 1};  // 0 cancel, 1 take over

  // The vehicle: "0" U-Kasse, "1" working-lifetime account, "2" Pensionskasse, "3" Pensionsfonds.
  std::string Tag;
  // Whether "Übernehmen" wrote an amount; a window cancelled or closed wrote nothing.
  bool uebernommen = false;

  // What the opener does once the window is loaded: caption, texts and size for the vehicle
  // in `Tag`.
  void Fahrzeug_einstellen();

  void Form_Load();
  void Form_Unload(int16_t& Cancel);
  void BAVwert_KeyPress(int16_t& KeyAscii);
  void BAVwert_Change();
  void Befehl1_Click(int16_t Index);

 private:
  // The West pension ceiling's 4 % amount, unrounded.
  double VierProzent() const;
  // Writes the amount `a` (> 0) for the vehicle into the settings dialog and the state.
  void Eintragen(float a);
  void Loeschen();
  void Warnen(double v);

  mainwindow::Lohn& lohn_;
  Op& op_;
  std::string gueltigerText_;  // the box's last text that is, or may become, an amount
};

}  // namespace tarvex::dialogs
