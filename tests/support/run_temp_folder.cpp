#include "tests/support/run_temp_folder.hpp"

#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <system_error>
#include <vector>

namespace tarvex::support {

namespace fs = std::filesystem;

namespace {

constexpr const char* kRuntime = "laufzeit";
constexpr const char* kQtSettings = "qt-einstellungen";

std::optional<std::string> Get(const char* name) {
  const char* value = ::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

void Restore(const char* name, const std::optional<std::string>& value) {
  if (value) {
    ::setenv(name, value->c_str(), 1);
  } else {
    ::unsetenv(name);
  }
}

}  // namespace

RunTempFolder::RunTempFolder() {
  // A death test's child runs in its parent's folder and never reaches the end of a run; a
  // listing runs nothing.
  if (!GTEST_FLAG_GET(internal_run_death_test).empty() || GTEST_FLAG_GET(list_tests)) return;
  std::string pattern = (fs::temp_directory_path() / "tarvex-lauf-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
  }
  folder_ = pattern;
  // Open to every user as the system's temporary folder is, for a test that runs a part as
  // another user; the runtime folder is the user's alone.
  fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
  ::mkdir((folder_ / kRuntime).c_str(), 0700);
  oldTmp_ = Get("TMPDIR");
  oldRuntime_ = Get("XDG_RUNTIME_DIR");
  ::setenv("TMPDIR", folder_.c_str(), 1);
  ::setenv("XDG_RUNTIME_DIR", (folder_ / kRuntime).c_str(), 1);
}

void RunTempFolder::TearDown() {
  if (folder_.empty()) return;
  // What the tests left: beside the runtime folder and Qt's settings, and in the runtime folder.
  std::vector<std::string> left;
  std::error_code ec;
  for (const fs::path& place : {folder_, folder_ / kRuntime}) {
    for (const auto& entry : fs::directory_iterator(place, ec)) {
      const fs::path relative = entry.path().lexically_relative(folder_);
      if (relative != kRuntime && relative != kQtSettings) left.push_back(relative.string());
    }
  }
  const std::string folder = folder_.string();
  Remove();
  if (!left.empty()) {
    std::string names;
    for (const std::string& name : left) names += "\n  " + name;
    ADD_FAILURE() << "Left in the temporary folder of the run (" << folder << "):" << names;
  }
}

// A run that ends without its end (nothing to run, a test that ends the program) still
// takes its folder away.
RunTempFolder::~RunTempFolder() { Remove(); }

void RunTempFolder::Remove() {
  if (folder_.empty()) return;
  Restore("TMPDIR", oldTmp_);
  Restore("XDG_RUNTIME_DIR", oldRuntime_);
  // Everything given back the write access a test may have taken, so that it can go.
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(folder_, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    std::error_code ignored;
    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  }
  fs::remove_all(folder_, ec);
  folder_.clear();
}

fs::path RunTempFolder::QtSettingsFolder() { return fs::temp_directory_path() / kQtSettings; }

}  // namespace tarvex::support
