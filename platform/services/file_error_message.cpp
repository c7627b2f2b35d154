#include "platform/services/file_error_message.hpp"

#include "platform/ini/file_error.hpp"

namespace tarvex::platform {

namespace {
constexpr std::string_view kPfadstelle = "„…“";
}

std::string Dateifehlertext(std::string_view vorgang, const std::filesystem::path& pfad, const std::error_code& fehler,
                            std::string_view nachsatz) {
  const std::string genannt = "„" + pfad.string() + "“";
  std::string text(vorgang);
  if (const size_t stelle = text.find(kPfadstelle); stelle != std::string::npos) {
    text.replace(stelle, kPfadstelle.size(), genannt);
  } else {
    text += "\n" + genannt;
  }
  text += "\n" + FileErrorReason(fehler ? fehler : std::make_error_code(std::errc::io_error));
  if (!nachsatz.empty()) text += "\n\n" + std::string(nachsatz);
  return text;
}

int16_t Dateifehler_melden(MessageService& meldungen, std::string_view vorgang, const std::filesystem::path& pfad,
                           const std::error_code& fehler, const Dateifehlerrahmen& rahmen, std::string_view nachsatz) {
  return meldungen.MsgBox(Dateifehlertext(vorgang, pfad, fehler, nachsatz), rahmen.symbol, rahmen.titel);
}

}  // namespace tarvex::platform
