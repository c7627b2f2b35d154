#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/services/message_service.hpp"

namespace tarvex::platform {

// The box of the message: the title "Fehler" and the error icon, unless a window's settled
// wording names its own.
struct Dateifehlerrahmen {
  std::string titel = "Fehler";
  int16_t symbol = msg::kCritical;
};

// The one form of a failed file operation: what failed (`vorgang`, "Die Stundentafel konnte
// nicht gespeichert werden:"), the path in „…“ on a line of its own, and the German reason
// of `fehler` (a failure without one counts as an input/output error). A `vorgang` whose
// settled wording names the file inside its sentence holds „…“ there: the path takes its
// place and gets no line of its own.
std::string Dateifehlertext(std::string_view vorgang, const std::filesystem::path& pfad, const std::error_code& fehler,
                            std::string_view nachsatz = {});

// Shows that text in a message box (OK only), `nachsatz` as its last line; the box's answer.
int16_t Dateifehler_melden(MessageService& meldungen, std::string_view vorgang, const std::filesystem::path& pfad,
                           const std::error_code& fehler, const Dateifehlerrahmen& rahmen = {},
                           std::string_view nachsatz = {});

}  // namespace tarvex::platform
