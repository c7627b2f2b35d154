#pragma once

#include <string>

// The start-settings loader's failure message, without the main window.
namespace tarvex::storage {

// A failure while the loaded start settings are applied, with its number and description.
struct Ladefehler {
  int nummer;
  std::string beschreibung;
};

inline const Ladefehler kUngueltigesArgument{5, "Ungültiger Prozeduraufruf oder ungültiges Argument"};
inline const Ladefehler kUeberlauf{6, "Überlauf"};
inline const Ladefehler kTypenUnvertraeglich{13, "Typen unverträglich"};

// The loader's failure message: the error number, the step it happened in, the reason and
// the settings file it was reading.
std::string Fehlermeldung(const Ladefehler& fehler, const std::string& schritt, const std::string& datei);

}  // namespace tarvex::storage
