#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

namespace tarvex::platform {

// Reads the whole content of `file` into `bytes`. Empty when it was read; else why it is
// missing or cannot be read, and `bytes` is empty. A file of a kind that is never larger
// than `limit` bytes is not read at all when it is larger (EOVERFLOW), so a huge file costs
// no memory.
std::error_code ReadFileBytes(const std::filesystem::path& file, std::string& bytes,
                              std::uintmax_t limit = std::numeric_limits<std::uintmax_t>::max());

// Writes `bytes` to a temporary file beside `file` and puts it in place of `file` only
// when it is complete, so a failed write never leaves a half file. The folder is created
// when missing; an existing file keeps its permissions, and a symbolic link keeps pointing
// at the file it names. A file the user may not write (no write permission for the user, or
// none at all) is never replaced (EPERM). Empty when the file was written; else why it was
// not, and the old file is untouched.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// The system calls that write a save, so a test can fail any one of them (a full disk at the
// third write, an fsync that reports an I/O error). Every save uses the calls set last.
struct SaveCalls {
  ssize_t (*write)(int fd, const void* data, size_t size);
  int (*fsync)(int fd);
  int (*close)(int fd);
  int (*rename)(const char* from, const char* to);
};
SaveCalls SystemSaveCalls();
// Puts `calls` in force and returns the calls in force before.
SaveCalls UseSaveCalls(const SaveCalls& calls);

}  // namespace tarvex::platform
