#pragma once

#include <cstdint>
#include <string>

#include "mainwindow/lohn.hpp"
#include "platform/forms/command_button.hpp"
#include "platform/forms/control_array.hpp"
#include "platform/forms/form.hpp"
#include "platform/forms/frame.hpp"
#include "platform/forms/option_button.hpp"
#include "storage/formate/csv.hpp"

namespace tarvex::storage {

// The file menu's "E&xport": the note on the measure tax, then the export window, modal.
void Export_zeigen(mainwindow::Lohn& lohn);

// The export window "Datenexport" (the form `export`; the word is taken in C++): writes the
// current calculation as one CSV record into a new file, with or without the header line, or
// appends it to an existing file after a backup copy beside it. A new file replaces an
// existing one only when it is complete; the first failure stops the export with one message
// and keeps the window open. A fresh instance at every opening; it never enlarges itself.
class ExportFenster : public platform::Form {
 public:
  explicit ExportFenster(mainwindow::Lohn& lohn);

  platform::Frame Frame3D1{"Frame3D1"};                                         // "Art des Exports"
  platform::ControlArray<platform::OptionButton> Option3D1{"Option3D1", 0, 1};  // 0 append, 1 new file
  platform::Frame NamFeld{"NamFeld"};                                           // "Feldnamen", new file only
  platform::ControlArray<platform::OptionButton> Option3D2{"Option3D2", 0, 1};  // 0 no header, 1 header
  platform::Frame Frame3D2{"Frame3D2"};                                         // "Feldtrenner"
  platform::ControlArray<platform::OptionButton> Option3D3{"Option3D3", 0, 2};  // ";", Tab, ","
  // 0 back up and append, 1 create (both in one place), 2 cancel.
  platform::ControlArray<platform::CommandButton> Befehl1{"Befehl1", 0, 2};

  std::string Trennzeichen;
  int16_t KopfzeileAn = 1;
  std::string Dateifilter;
  std::string Exportpfad;

  void Form_Load();
  void Option3D1_Click(int16_t Index);
  void Option3D2_Click(int16_t Index);
  void Option3D3_Click(int16_t Index);
  void Befehl1_Click(int16_t Index);
  void Frame3D1_MouseMove();

 private:
  // The record's sources as the main window and the settings dialog show them now.
  CsvQuelle Quelle();
  // "&Erzeugen" and "Anhängen mit &Sicherheitskopie" with the built lines; false after a
  // failure, which has been reported.
  bool Erzeugen(const std::string& datensatz, const std::string& kopfzeile);
  bool Anhaengen(const std::string& datensatz);
  // The save dialog, for appending one that takes an existing file without asking; false
  // when it returned no name.
  bool Datei_waehlen(bool anhaengen);
  void Fehler(const std::string& grund);

  mainwindow::Lohn& lohn_;
  platform::OptionGroup artGruppe_, kopfGruppe_, trennerGruppe_;
};

}  // namespace tarvex::storage
