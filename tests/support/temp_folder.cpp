/*
 * Gives a test a folder that lives as long as its TempFolder object, file access byte for byte,
 * and a trial write into a folder whose write permission is withdrawn for that one call.
 */
#include "tests/support/temp_folder.hpp"

#include <stdlib.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

#include "tests/support/without_root.hpp"

namespace tarvex::support {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  // mkdtemp replaces the six X in place, so the string must be writable and afterwards holds the
  // real name.
  std::string pattern = (fs::temp_directory_path() / "tarvex-test-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
  }
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // Tests may have taken write access away; give it back so everything can go.
  for (auto it = fs::recursive_directory_iterator(path_, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    // Deleting an entry needs write access to its folder; the walk visits a folder before
    // descending, so a locked one is opened in time.
    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
  }
  fs::remove_all(path_, ec);
}

void WriteBytes(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadBytes(const fs::path& file) {
  // A file that cannot be opened yields an empty string, just like an empty file.
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::optional<bool> WriteWithoutFolderAccess(const TempFolder& temp, const fs::path& folder,
                                             const std::function<bool()>& write) {
  using fs::perms;
  const perms readAndEnter = perms::owner_read | perms::owner_exec | perms::group_read | perms::group_exec |
                             perms::others_read | perms::others_exec;
  // mkdtemp grants access to the owner alone; another user could not reach `folder` otherwise.
  fs::permissions(temp.path(), readAndEnter | perms::owner_write);
  fs::permissions(folder, readAndEnter);
  const auto result = RunWithoutRoot([&] { return std::string(write() ? "1" : "0"); });
  // Restored before the result is examined, so also when there is none.
  fs::permissions(folder, readAndEnter | perms::owner_write);
  if (!result) return std::nullopt;
  return *result == "1";
}

}  // namespace tarvex::support
