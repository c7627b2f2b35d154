// The start-settings loader's failure message.

#include "storage/formate/voreinstellungen_leser.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tarvex::storage {
namespace {

TEST(StartSchluessel, FehlermeldungNenntSchrittUndDatei) {
  // The step text goes into the message unchanged, so its outer spaces reappear as the double
  // space after "beim:" and the space before the comma.
  const std::string meldung =
      Fehlermeldung(kUngueltigesArgument, " Schreiben von Voreinstellungen 1 ", "/home/u/.config/Tarvex/tarvex.ini");
  // The error code supplies both the number 5 and the "wegen:" text. The whole text is compared,
  // so any change of wording or line breaks fails here.
  EXPECT_EQ(meldung,
            "Beim Laden der Voreinstellungen ist ein Fehler aufgetreten!\n\n"
            "Wenn Sie sich an den Autor wenden, geben Sie bitte an: Fehler 5\n"
            "wurde ausgelöst beim:  Schreiben von Voreinstellungen 1 ,\n"
            "wegen: Ungültiger Prozeduraufruf oder ungültiges Argument\n"
            "Einstellungsdatei: /home/u/.config/Tarvex/tarvex.ini\n"
            "Bitte wenden Sie sich an den Autor, falls eine korrekte Neuinstallation den Fehler nicht beseitigt!\n\n"
            "Das Programm wird abgebrochen!");
}

}  // namespace
}  // namespace tarvex::storage
