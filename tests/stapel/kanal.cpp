#include "tests/stapel/kanal.hpp"

#include <stdlib.h>

#include <optional>

#include "platform/qt/editor_channel.hpp"

namespace tarvex::stapel {

std::filesystem::path Editorkanal(const std::filesystem::path& ini, const std::filesystem::path& laufzeit) {
  // The rule reads the runtime folder from the environment, as the programs do.
  const char* vorher = ::getenv("XDG_RUNTIME_DIR");
  const std::optional<std::string> alt = vorher ? std::optional<std::string>(vorher) : std::nullopt;
  ::setenv("XDG_RUNTIME_DIR", laufzeit.c_str(), 1);
  const QString pfad = platform::qt::EditorChannelPath(ini.string());
  if (alt) {
    ::setenv("XDG_RUNTIME_DIR", alt->c_str(), 1);
  } else {
    ::unsetenv("XDG_RUNTIME_DIR");
  }
  return std::filesystem::path(pfad.toStdString());
}

}  // namespace tarvex::stapel
