#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tarvex::support {

// Runs `task` with an ordinary user's rights, so a file or folder whose permissions a test
// took away really refuses it: directly when the tests run as an ordinary user; as root,
// who may read and write anything, in a child process that has become the user "nobody"
// first. Its text comes back; nothing when no child could give up root here. The folders
// on the way to the files must let others in (a fresh TempFolder does not).
std::optional<std::string> RunWithoutRoot(const std::function<std::string()>& task);

}  // namespace tarvex::support
