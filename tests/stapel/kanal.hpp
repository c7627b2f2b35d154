#pragma once

#include <filesystem>
#include <string>

namespace tarvex::stapel {

// Where the programs put the channel of the editor of `ini` for a user whose runtime folder is
// `laufzeit`: the programs' own rule (the runtime folder, or a short name in the user's folder
// below /tmp where the runtime folder is too deep for a socket). Apart from the X headers,
// whose macros the Qt headers do not bear.
std::filesystem::path Editorkanal(const std::filesystem::path& ini, const std::filesystem::path& laufzeit);

}  // namespace tarvex::stapel
