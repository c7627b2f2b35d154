#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "dialogs/einstellungen.hpp"
#include "mainwindow/fensterregister.hpp"
#include "mainwindow/programmstart.hpp"
#include "platform/forms/headless_forms.hpp"
#include "storage/registrieren.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/test_services.hpp"

namespace tarvex::mainwindow::testing {

// A start of the program without a desktop: a fresh configuration folder (XDG_CONFIG_HOME
// points to it while the object lives, so the data folder is <folder>/Tarvex), the services'
// doubles, windows that load and show as the renderer does, and the windows of the later
// folders registered as the program registers them.
class Startumgebung {
 public:
  Startumgebung() {
    Registrieren(fenster);
    dialogs::Registrieren(fenster);
    storage::Registrieren(fenster);
    if (const char* alt = ::getenv("XDG_CONFIG_HOME")) altesXdg_ = alt;
    ::setenv("XDG_CONFIG_HOME", ordner_.path().c_str(), 1);
  }
  ~Startumgebung() {
    programm.reset();
    if (altesXdg_) {
      ::setenv("XDG_CONFIG_HOME", altesXdg_->c_str(), 1);
    } else {
      ::unsetenv("XDG_CONFIG_HOME");
    }
  }
  Startumgebung(const Startumgebung&) = delete;
  Startumgebung& operator=(const Startumgebung&) = delete;

  // The data folder and the start-settings file in it.
  std::filesystem::path Datenordner() const { return ordner_ / "Tarvex"; }
  std::filesystem::path IniDatei() const { return Datenordner() / "tarvex.ini"; }

  // Writes the start-settings file: lines as given, each ended by CR LF.
  void Ini(const std::string& zeilen) {
    std::filesystem::create_directories(Datenordner());
    std::string inhalt;
    size_t anfang = 0;
    while (anfang < zeilen.size()) {
      const size_t ende = zeilen.find('\n', anfang);
      inhalt += zeilen.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang) + "\r\n";
      if (ende == std::string::npos) break;
      anfang = ende + 1;
    }
    support::WriteBytes(IniDatei(), inhalt);
  }

  // Starts the program; the main window when it runs, else nullptr.
  Lohn* Starten(const std::string& kommandozeile = "") {
    programm = Programmstart(dienste, kommandozeile, fenster);
    return programm ? programm->lohn.get() : nullptr;
  }

  Fensterregister fenster;
  platform::TestServices doubles;
  platform::HeadlessForms forms;
  platform::Services dienste = doubles.WithForms(forms);
  std::unique_ptr<Programm> programm;

 private:
  support::TempFolder ordner_;
  std::optional<std::string> altesXdg_;
};

}  // namespace tarvex::mainwindow::testing
