#include "platform/services/file_error_message.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "platform/services/silent_services.hpp"

namespace tarvex::platform {
namespace {

std::error_code Fehler(int nummer) { return std::error_code(nummer, std::generic_category()); }

// The one form: what failed, the path in „…“ on its own line, the reason; a sentence that
// names the file keeps its wording with the path in its place; a last line after a blank one.
TEST(FileErrorMessageTest, ShowsTheOperationThePathAndTheReason) {
  struct Case {
    const char* name;
    const char* vorgang;
    const char* pfad;
    std::error_code fehler;
    const char* nachsatz;
    const char* text;
  } const cases[] = {
      {"path on its own line", "Die Stundentafel konnte nicht gespeichert werden:", "/home/anna/Stunden/mai.stt",
       Fehler(ENOSPC), "",
       "Die Stundentafel konnte nicht gespeichert werden:\n„/home/anna/Stunden/mai.stt“\n"
       "Auf dem Datenträger ist kein Platz mehr frei."},
      {"path inside the sentence", "Die Datei „…“ wurde nicht gefunden oder kann nicht gelesen werden.",
       "/home/anna/alt.ein", Fehler(ENOENT), "",
       "Die Datei „/home/anna/alt.ein“ wurde nicht gefunden oder kann nicht gelesen werden.\n"
       "Die Datei oder ein Ordner des Pfades fehlt."},
      {"last line", "Die Starteinstellungen konnten nicht gespeichert werden:", "/home/anna/.config/Tarvex/tarvex.ini",
       Fehler(EROFS), "Die Änderung gilt bis zum Programmende.",
       "Die Starteinstellungen konnten nicht gespeichert werden:\n„/home/anna/.config/Tarvex/tarvex.ini“\n"
       "Der Datenträger ist schreibgeschützt.\n\nDie Änderung gilt bis zum Programmende."},
      // A failure that gave no reason is an input/output error, never "Nummer 0".
      {"no reason given", "Die Grafik konnte nicht gespeichert werden:", "/tmp/bild.bmp", std::error_code(), "",
       "Die Grafik konnte nicht gespeichert werden:\n„/tmp/bild.bmp“\n"
       "Ein Ein-/Ausgabefehler des Datenträgers ist aufgetreten."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Dateifehlertext(c.vorgang, c.pfad, c.fehler, c.nachsatz), c.text) << c.name;
  }
}

// The box: OK only with the error icon and the title "Fehler", unless the window's settled
// wording names its own.
TEST(FileErrorMessageTest, ShowsOneBoxWithTitleAndIcon) {
  SilentMessages meldungen;
  Dateifehler_melden(meldungen, "Die Auto-Datei konnte nicht gespeichert werden:", "/a/b.ato", Fehler(EACCES));
  Dateifehler_melden(meldungen, "Die Datei „…“ wurde nicht gefunden oder kann nicht gelesen werden.", "/a/c.ein",
                     Fehler(EISDIR), {.titel = "Abbruch", .symbol = msg::kExclamation});
  ASSERT_EQ(meldungen.shown.size(), 2u);
  EXPECT_EQ(meldungen.shown[0].prompt,
            "Die Auto-Datei konnte nicht gespeichert werden:\n„/a/b.ato“\nZugriff verweigert.");
  EXPECT_EQ(meldungen.shown[0].style, msg::kOkOnly + msg::kCritical);
  EXPECT_EQ(meldungen.shown[0].title, "Fehler");
  EXPECT_EQ(meldungen.shown[1].prompt,
            "Die Datei „/a/c.ein“ wurde nicht gefunden oder kann nicht gelesen werden.\n"
            "Unter diesem Namen besteht bereits ein Ordner.");
  EXPECT_EQ(meldungen.shown[1].style, msg::kExclamation);
  EXPECT_EQ(meldungen.shown[1].title, "Abbruch");
}

}  // namespace
}  // namespace tarvex::platform
