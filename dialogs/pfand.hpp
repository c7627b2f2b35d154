#pragma once

#include <cstdint>
#include <string>

#include "platform/forms/command_button.hpp"
#include "platform/forms/control_array.hpp"
#include "platform/forms/form.hpp"
#include "platform/forms/label.hpp"
#include "platform/forms/option_button.hpp"
#include "platform/forms/text_box.hpp"

namespace tarvex::mainwindow {
class Lohn;
}

namespace tarvex::dialogs {

class Op;

// The garnishment window: how much of the net pay of the last computation may be garnished
// under the table of §850c ZPO valid in the calculation year and month, for 0 to 5 or more
// dependants, and the entry of a garnishment as net deduction 1 of the settings dialog.
// Shown modally by the settings dialog's button "&Pfändung", a fresh instance at every
// opening; it writes only the two controls of that deduction, which the settings dialog's
// close stores.
class Pfand : public platform::Form {
 public:
  Pfand(mainwindow::Lohn& lohn, Op& op);

  platform::Label Label1{"Label1"};  // what the employer as third-party debtor has to do
  platform::Label Label3{"Label3"};
  platform::Label BNETT{"BNETT"};  // the net income
  platform::Label Label2{"Label2"};
  platform::Label Label4{"Label4"};
  platform::ControlArray<platform::OptionButton> Option3D1{"Option3D1", 0, 5};  // index = dependants
  platform::Label Label5{"Label5"};
  platform::Label Label6{"Label6"};  // the garnishable amount
  platform::Label Label9{"Label9"};
  platform::Label Tabellname{"Tabellname"};  // the table's validity period
  platform::Label Label7{"Label7"};
  platform::TextBox Pfandwert{"Pfandwert"};  // the garnishment to enter
  platform::Label Label8{"Label8"};
  platform::Label Label10{"Label10"};
  platform::CommandButton Command3{"Command3"};  // "&Wert eintragen"
  platform::CommandButton Command2{"Command2"};  // "&Schließen": take-over
  platform::CommandButton Command1{"Command1"};  // "&Abbrechen"

  void Form_Load();
  void Form_Unload(int16_t& Cancel);
  void Option3D1_Click(int16_t Index);
  void Command3_Click();
  void Command2_Click();
  void Command1_Click();
  void Pfandwert_GotFocus();
  void Pfandwert_KeyPress(int16_t& KeyAscii);
  void Pfandwert_Change();
  void Label1_MouseMove();

 private:
  void Pfaendung_berechnen(int16_t d);

  mainwindow::Lohn& lohn_;
  Op& op_;
  platform::OptionGroup unterhaltGruppe_;
  int64_t nettoCent_ = 0;        // the net income as shown
  int64_t pfaendbarCent_ = 0;    // the garnishable amount last computed (pfennigs before 2002)
  std::string pfandwertVorher_;  // the entry before the latest change, for a refused paste
};

}  // namespace tarvex::dialogs
