#pragma once

#include <cstdint>
#include <string>

#include "mainwindow/fensterregister.hpp"
#include "platform/forms/command_button.hpp"
#include "platform/forms/control_array.hpp"
#include "platform/forms/form.hpp"
#include "platform/forms/label.hpp"
#include "platform/forms/text_box.hpp"

namespace tarvex::mainwindow {
class Lohn;
}

namespace tarvex::storage {

// The storage-folders window "Speichereinstellungen": the four folders in which the program
// keeps income profiles (and CSV exports), hour tables, company-car files and window
// pictures. Each field may be typed into or filled by its "Zuweisen" button through the
// desktop's folder chooser; "&Standard" fills the four defaults below the base data folder.
// "&Übernehmen" puts the folders into force at once, creates the missing ones with all
// their missing levels (a folder that cannot be created is named in a message and still
// taken over) and writes them to section [Ordner] of the start settings, whole. Shown modally
// by the main window's "Speicher&orte festlegen", a fresh instance at every opening; it
// leaves the main window's top layer alone, grows with the main window's enlargement and
// centres itself. The profile's changed flag is never touched.
class Form8 : public platform::Form {
 public:
  explicit Form8(mainwindow::Lohn& lohn);

  platform::Label Label1{"Label1"};                                            // the heading
  platform::ControlArray<platform::Label> Label2{"Label2", 0, 3};              // "Daten:" .. "Grafiken:"
  platform::ControlArray<platform::TextBox> fillist{"fillist", 0, 3};          // the four folders
  platform::ControlArray<platform::CommandButton> Command2{"Command2", 0, 3};  // "Zuweisen"
  platform::CommandButton Command1{"Command1"};                                // "&Standard"
  platform::ControlArray<platform::CommandButton> Beenden{"Beenden", 0, 1};    // 0 cancel, 1 take over
  // The control scaler ActiveResize1 is the form's automatic scaling. The drive, directory
  // and file lists of the desktop this window was made for give way to the folder chooser
  // behind "Zuweisen".

  void Form_Load();
  void Command2_Click(int16_t Index);
  void Command1_Click();
  void Beenden_Click(int16_t Index);

 private:
  mainwindow::Lohn& lohn_;
};

// The storage-folders window serves "Speicher&orte festlegen".
void Form8_registrieren(mainwindow::Fensterregister& fenster);

}  // namespace tarvex::storage
