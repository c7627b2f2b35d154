#include "platform/ini/file_error.hpp"

#include <cerrno>

namespace tarvex::platform {

std::string FileErrorReason(const std::error_code& fehler) {
  if (fehler == std::errc::not_a_directory || fehler == std::errc::file_exists) {
    return "Ein Teil des Pfades ist eine Datei, kein Ordner.";
  }
  if (fehler == std::errc::is_a_directory) return "Unter diesem Namen besteht bereits ein Ordner.";
  if (fehler == std::errc::permission_denied || fehler == std::errc::operation_not_permitted) {
    return "Zugriff verweigert.";
  }
  if (fehler == std::errc::read_only_file_system) return "Der Datenträger ist schreibgeschützt.";
  if (fehler == std::errc::no_space_on_device || fehler.value() == EDQUOT) {
    return "Auf dem Datenträger ist kein Platz mehr frei.";
  }
  if (fehler == std::errc::filename_too_long) return "Der Name ist zu lang.";
  return "Systemfehler " + std::to_string(fehler.value()) + ".";
}

}  // namespace tarvex::platform
