#include "platform/ini/file_error.hpp"

#include <array>
#include <cerrno>

namespace tarvex::platform {
namespace {

struct Grund {
  int nummer;
  const char* text;
};

// The reasons open, read, write, fsync, close, rename, mkdir and stat give, in German.
constexpr std::array kGruende{
    Grund{EACCES, "Zugriff verweigert."},
    // Also what a save of a file the user may not write reports.
    Grund{EPERM, "Die Datei ist schreibgeschützt."},
    Grund{EROFS, "Der Datenträger ist schreibgeschützt."},
    Grund{ENOSPC, "Auf dem Datenträger ist kein Platz mehr frei."},
    Grund{EDQUOT, "Der Speicherplatz des Benutzers auf dem Datenträger ist erschöpft."},
    Grund{EFBIG, "Die Datei wird für den Datenträger zu groß."},
    Grund{ENAMETOOLONG, "Der Name ist zu lang."},
    Grund{ENOTDIR, "Ein Teil des Pfades ist eine Datei, kein Ordner."},
    Grund{EEXIST, "Ein Teil des Pfades ist eine Datei, kein Ordner."},
    Grund{EISDIR, "Unter diesem Namen besteht bereits ein Ordner."},
    Grund{ENOENT, "Die Datei oder ein Ordner des Pfades fehlt."},
    Grund{EIO, "Ein Ein-/Ausgabefehler des Datenträgers ist aufgetreten."},
    Grund{EXDEV, "Die Datei kann nicht über die Grenze eines Datenträgers hinweg ersetzt werden."},
    Grund{ELOOP, "Der Pfad enthält zu viele symbolische Verknüpfungen (eine Schleife)."},
    Grund{EMLINK, "Der Ordner enthält zu viele Einträge."},
    Grund{EBUSY, "Die Datei ist von einem anderen Programm belegt."},
    Grund{ETXTBSY, "Die Datei ist von einem anderen Programm belegt."},
    Grund{EAGAIN, "Die Datei ist vorübergehend gesperrt."},
    Grund{EMFILE, "Das Programm hat zu viele Dateien geöffnet."},
    Grund{ENFILE, "Im System sind zu viele Dateien geöffnet."},
    Grund{ENOMEM, "Der Arbeitsspeicher reicht nicht aus."},
    Grund{EINVAL, "Der Name ist für diesen Datenträger ungültig."},
    Grund{ENXIO, "Das Gerät der Datei ist nicht erreichbar."},
    Grund{ENODEV, "Das Gerät der Datei ist nicht erreichbar."},
    Grund{ESTALE, "Die Datei auf dem Netzlaufwerk ist nicht mehr gültig."},
    Grund{ENOTCONN, "Die Verbindung zum Netzlaufwerk ist getrennt."},
    Grund{ETIMEDOUT, "Das Netzlaufwerk antwortet nicht."},
    Grund{EINTR, "Der Vorgang wurde unterbrochen."},
    Grund{ENOTEMPTY, "Unter diesem Namen besteht bereits ein Ordner."},
    Grund{EBADF, "Die Datei war nicht mehr geöffnet."},
    Grund{EOVERFLOW, "Die Datei ist zu groß."},
    Grund{ENOTSUP, "Der Datenträger unterstützt diesen Vorgang nicht."},
};

}  // namespace

std::string FileErrorReason(const std::error_code& fehler) {
  if (fehler.category() == std::generic_category() || fehler.category() == std::system_category()) {
    for (const Grund& g : kGruende) {
      if (g.nummer == fehler.value()) return g.text;
    }
  }
  return "Unbekannter Fehler des Systems (Nummer " + std::to_string(fehler.value()) + ").";
}

}  // namespace tarvex::platform
