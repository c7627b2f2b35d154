#pragma once

#include <string>

#include "mainwindow/fensterregister.hpp"
#include "platform/forms/check_box.hpp"
#include "platform/forms/combo_box.hpp"
#include "platform/forms/command_button.hpp"
#include "platform/forms/form.hpp"

namespace tarvex::mainwindow {
class Lohn;
}

namespace tarvex::printing {

// The printer choice "Druckerauswahl": makes one of the print service's printers (the
// installed ones, then "PDF-Datei") the program's current printer for the rest of the run
// and, with "Auswahl dauerhaft festlegen" ticked, remembers it in the start settings for the
// next start. Choosing never changes the system's default printer. A fresh instance at every
// opening, so the list is read afresh each time.
//
// "&OK" with no entry selected keeps the current printer and writes only "Druckermerken".
class Form7 : public platform::Form {
 public:
  explicit Form7(mainwindow::Lohn& lohn);

  platform::ComboBox cmbPrinters{"cmbPrinters"};
  platform::CheckBox DruckMerkenChk{"DruckMerkenChk"};  // "Auswahl dauerhaft festlegen"
  platform::CommandButton Command1{"Command1"};         // "&OK"
  platform::CommandButton Command2{"Command2"};         // "&Abbrechen"
  // The control scaler ActiveResize1 is the form's automatic scaling.

  void Form_Load();
  void DruckMerkenChk_Click();
  void Command1_Click();
  void Command2_Click();

 private:
  mainwindow::Lohn& lohn_;
};

// Makes the print service's printer named exactly `name` (same case) the current one.
// False, with nothing changed, when no printer of that name is there; no message.
bool Drucker_einstellen(mainwindow::Lohn& lohn, const std::string& name);

// The file menu's "Drucker &wählen" (mnuDat_Click index 6): the printer choice, modal; its
// index 5, "&Drucken", is the print command (Druckbefehl). Also serves the start-up's choice
// of the remembered printer.
void Form7_registrieren(mainwindow::Fensterregister& fenster);

}  // namespace tarvex::printing
