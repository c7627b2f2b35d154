#pragma once

#include <string>
#include <system_error>

namespace tarvex::platform {

// Why the system refused to create, read or write a file or folder, in the user's words
// (German, as every message); the system's error number where no German text fits.
std::string FileErrorReason(const std::error_code& fehler);

}  // namespace tarvex::platform
