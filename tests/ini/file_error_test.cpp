#include "platform/ini/file_error.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace tarvex::platform {
namespace {

// Every error the file layer can give (open, read, write, fsync, close, rename, mkdir, stat
// and the size limit of the readers) reads as German words of its own; an input/output
// error, a rename across devices and a symbolic-link loop once read "Systemfehler 5." /
// "18." / "40.".
TEST(FileErrorTest, EveryErrorOfTheFileLayerHasGermanWords) {
  struct Case {
    int error;
    const char* reason;
  } const cases[] = {
      {EACCES, "Zugriff verweigert."},
      {EPERM, "Die Datei ist schreibgeschützt."},
      {EROFS, "Der Datenträger ist schreibgeschützt."},
      {ENOSPC, "Auf dem Datenträger ist kein Platz mehr frei."},
      {EDQUOT, "Der Speicherplatz des Benutzers auf dem Datenträger ist erschöpft."},
      {EFBIG, "Die Datei wird für den Datenträger zu groß."},
      {ENAMETOOLONG, "Der Name ist zu lang."},
      {ENOTDIR, "Ein Teil des Pfades ist eine Datei, kein Ordner."},
      {EEXIST, "Ein Teil des Pfades ist eine Datei, kein Ordner."},
      {EISDIR, "Unter diesem Namen besteht bereits ein Ordner."},
      {ENOTEMPTY, "Unter diesem Namen besteht bereits ein Ordner."},
      {ENOENT, "Die Datei oder ein Ordner des Pfades fehlt."},
      {EIO, "Ein Ein-/Ausgabefehler des Datenträgers ist aufgetreten."},
      {EXDEV, "Die Datei kann nicht über die Grenze eines Datenträgers hinweg ersetzt werden."},
      {ELOOP, "Der Pfad enthält zu viele symbolische Verknüpfungen (eine Schleife)."},
      {EMLINK, "Der Ordner enthält zu viele Einträge."},
      {EBUSY, "Die Datei ist von einem anderen Programm belegt."},
      {ETXTBSY, "Die Datei ist von einem anderen Programm belegt."},
      {EAGAIN, "Die Datei ist vorübergehend gesperrt."},
      {EMFILE, "Das Programm hat zu viele Dateien geöffnet."},
      {ENFILE, "Im System sind zu viele Dateien geöffnet."},
      {ENOMEM, "Der Arbeitsspeicher reicht nicht aus."},
      {EINVAL, "Der Name ist für diesen Datenträger ungültig."},
      {ENXIO, "Das Gerät der Datei ist nicht erreichbar."},
      {ENODEV, "Das Gerät der Datei ist nicht erreichbar."},
      {ESTALE, "Die Datei auf dem Netzlaufwerk ist nicht mehr gültig."},
      {ENOTCONN, "Die Verbindung zum Netzlaufwerk ist getrennt."},
      {ETIMEDOUT, "Das Netzlaufwerk antwortet nicht."},
      {EINTR, "Der Vorgang wurde unterbrochen."},
      {EBADF, "Die Datei war nicht mehr geöffnet."},
      {EOVERFLOW, "Die Datei ist zu groß."},
      {ENOTSUP, "Der Datenträger unterstützt diesen Vorgang nicht."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileErrorReason(std::error_code(c.error, std::generic_category())), c.reason) << c.error;
    // std::filesystem reports in the system category: the same words.
    EXPECT_EQ(FileErrorReason(std::error_code(c.error, std::system_category())), c.reason) << c.error;
  }
  EXPECT_EQ(FileErrorReason(std::error_code(4242, std::generic_category())),
            "Unbekannter Fehler des Systems (Nummer 4242).");
}

}  // namespace
}  // namespace tarvex::platform
