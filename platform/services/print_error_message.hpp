#pragma once

#include <string>

#include "platform/services/message_service.hpp"
#include "platform/services/print_service.hpp"

namespace tarvex::platform {

// The printer-problem message: "Druckerproblem", exclamation icon, the error's number and
// description, its possible causes and `schluss` as the last line ("Druck wird abgebrochen!"
// unless a printout says more). Every printout shows it for a failed job.
void Druckfehler_melden(MessageService& meldungen, const PrintResult& fehler,
                        const std::string& schluss = "Druck wird abgebrochen!");

}  // namespace tarvex::platform
