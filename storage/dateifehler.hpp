#pragma once

#include <string>
#include <system_error>

namespace tarvex::storage {

// Why the system refused to create, read or write a file or folder, in the user's words;
// the system's error number where no German text fits.
std::string Systemgrund(const std::error_code& fehler);

}  // namespace tarvex::storage
