#pragma once

#include <string>
#include <system_error>

namespace tarvex::platform {

// Why the system refused to create, read or write a file or folder, in the user's words
// (German, as every message). Every reason a file operation can give has its own words; one
// the table does not know says so with its number.
std::string FileErrorReason(const std::error_code& fehler);

}  // namespace tarvex::platform
