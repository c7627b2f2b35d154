/*
 * Joins fixed German text with a failure's number, step, reason and file; it only returns the
 * text, which announces the program's end.
 */
#include "storage/formate/voreinstellungen_leser.hpp"

namespace tarvex::storage {

std::string Fehlermeldung(const Ladefehler& fehler, const std::string& schritt, const std::string& datei) {
  // std::to_string makes the chain a std::string; two literals alone could not be added.
  return "Beim Laden der Voreinstellungen ist ein Fehler aufgetreten!\n"
         "\n"
         "Wenn Sie sich an den Autor wenden, geben Sie bitte an: Fehler " +
         std::to_string(fehler.nummer) + "\n" + "wurde ausgelöst beim: " + schritt + ",\n" +
         "wegen: " + fehler.beschreibung + "\n" + "Einstellungsdatei: " + datei + "\n" +
         "Bitte wenden Sie sich an den Autor, falls eine korrekte Neuinstallation den Fehler nicht beseitigt!\n"
         "\n"
         "Das Programm wird abgebrochen!";
}

}  // namespace tarvex::storage
