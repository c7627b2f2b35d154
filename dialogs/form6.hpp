#pragma once

#include "platform/forms/command_button.hpp"
#include "platform/forms/control_array.hpp"
#include "platform/forms/form.hpp"
#include "platform/forms/label.hpp"

namespace tarvex::mainwindow {
class Lohn;
}

namespace tarvex::dialogs {

// The notes on the benefit of a company car: fixed text on the flat 15 % tax of the part
// that counts as work expenses. Shown modally by the company-car window.
class Form6 : public platform::Form {
 public:
  explicit Form6(mainwindow::Lohn& lohn);

  // Top to bottom 0, 1, 3, 2.
  platform::ControlArray<platform::Label> Label1{"Label1", 0, 3};
  platform::CommandButton Command1{"Command1"};  // "&Schließen"

  void Form_Load();
  void Form_Unload(int16_t& Cancel);
  void Command1_Click();

 private:
  mainwindow::Lohn& lohn_;
};

}  // namespace tarvex::dialogs
