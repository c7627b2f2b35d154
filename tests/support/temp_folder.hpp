#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tarvex::support {

// A fresh folder under the system's temporary folder, removed with everything in it, also
// what a test made read-only.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// A file's bytes, written or read whole and unchanged (no line-end conversion).
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);
std::string ReadBytes(const std::filesystem::path& file);

// Runs `write` while `folder` (inside `temp`) cannot be written to: its write permission
// taken away, with an ordinary user's rights (RunWithoutRoot: as root in a child process,
// on the child's copy of the test's objects, only the result coming back). Nothing when no
// process could give up root here.
std::optional<bool> WriteWithoutFolderAccess(const TempFolder& temp, const std::filesystem::path& folder,
                                             const std::function<bool()>& write);

}  // namespace tarvex::support
