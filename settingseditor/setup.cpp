#include "settingseditor/setup.hpp"

namespace tarvex::settingseditor {

// Placeholders until the reader and the writer land.
Setupwerte Starteinstellungen_lesen(const std::filesystem::path& datei, char) {
  Setupwerte werte;
  werte.Einstelldatei = datei;
  werte.Einstellordner = datei.parent_path();
  return werte;
}

bool Geaenderte_schreiben(const std::filesystem::path&, const std::vector<Eintrag>&, const std::vector<Eintrag>&,
                          std::string&) {
  return true;
}

}  // namespace tarvex::settingseditor
