#pragma once

#include <map>
#include <string>
#include <vector>

#include "settingseditor/setup.hpp"
#include "startsettings/editorschluessel.hpp"

// For tests and benchmarks that link tarvex_settingseditor.
namespace tarvex::support {

// A composition as the settings editor's save makes it: every key the editor writes
// ([Warnungen] never), in the shared table's order, each with its default there unless
// `werte` names it ("Abschnitt/Schluessel").
inline std::vector<settingseditor::Eintrag> SetupZusammensetzung(const std::map<std::string, std::string>& werte = {}) {
  std::vector<settingseditor::Eintrag> eintraege;
  for (const startsettings::EditorSchluessel& k : startsettings::kEditorSchluessel) {
    if (std::string(k.abschnitt) == "Warnungen") continue;
    const auto anders = werte.find(std::string(k.abschnitt) + "/" + k.name);
    eintraege.push_back({k.abschnitt, k.name, anders != werte.end() ? anders->second : startsettings::Vorgabe(k)});
  }
  return eintraege;
}

}  // namespace tarvex::support
