#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "settingseditor/setupform.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/test_services.hpp"

namespace tarvex::settingseditor::testing {

// The settings editor opened on a tarvex.ini of its own in a fresh data folder, with the
// services' doubles (German separators unless a test sets others before Oeffnen).
struct Editor {
  support::TempFolder ordner;
  platform::TestServices d;
  std::filesystem::path datei = ordner / "Tarvex" / "tarvex.ini";
  std::unique_ptr<setupForm> fenster;

  // Writes `inhalt` as the file's bytes (none: no file at all) and opens the window.
  setupForm& Oeffnen(std::string_view inhalt = {}) {
    if (!inhalt.empty()) {
      std::filesystem::create_directories(datei.parent_path());
      support::WriteBytes(datei, inhalt);
    }
    fenster = std::make_unique<setupForm>(d.services, datei);
    d.forms.Show(*fenster);
    return *fenster;
  }
  setupForm& f() { return *fenster; }
  // The file's bytes, or "<fehlt>" when there is none.
  std::string Datei() const {
    return std::filesystem::exists(datei) ? support::ReadBytes(datei) : std::string("<fehlt>");
  }
};

// Types the keys one by one into a box, as the user does.
inline void Tippen(platform::TextBox& feld, std::string_view tasten) {
  for (char t : tasten) feld.TypeKey(t);
}

}  // namespace tarvex::settingseditor::testing
