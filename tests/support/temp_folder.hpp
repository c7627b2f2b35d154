#pragma once

#include <filesystem>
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

}  // namespace tarvex::support
