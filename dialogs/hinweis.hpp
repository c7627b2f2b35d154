#pragma once

#include <cstdint>

#include "platform/forms/command_button.hpp"
#include "platform/forms/form.hpp"
#include "platform/forms/label.hpp"

namespace tarvex::mainwindow {
class Lohn;
}

namespace tarvex::dialogs {

// The notes window on the company-pension rules of the tax-free 4 % and the extra 1,800
// euros, the same text for every year. Shown modally by the settings dialog's "??" button,
// a fresh instance at every opening; enlarged by half when the main window asks for large
// windows and the screen holds it.
class Hinweis : public platform::Form {
 public:
  explicit Hinweis(mainwindow::Lohn& lohn);

  platform::Label Label1{"Label1"};
  platform::Label Label2{"Label2"};
  platform::Label Label3{"Label3"};
  platform::Label Label4{"Label4"};
  platform::CommandButton Command1{"Command1"};  // "Schließen"
  // The control scaler ActiveResize1 is the form's automatic scaling.

  void Form_Load();
  void Form_Unload(int16_t& Cancel);
  void Command1_Click();

 private:
  mainwindow::Lohn& lohn_;
};

}  // namespace tarvex::dialogs
