/*
 * Checks where DataFolder and IniFile place the settings, and that looking up or reading them
 * leaves the disk untouched. Each test bends the process environment through a scoped guard, so
 * the paths depend only on the values set here and the next test finds the old environment again.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "platform/ini/private_profile.hpp"
#include "tests/support/temp_folder.hpp"

namespace tarvex::platform {
namespace {

// Sets or removes an environment variable for the test and restores it afterwards.
class EnvironmentVariable {
 public:
  // The old value is copied before Apply runs, since setenv may overwrite the storage getenv
  // points into. A variable that was unset leaves old_ empty, and the destructor then removes it
  // again.
  EnvironmentVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    Apply(value);
  }
  ~EnvironmentVariable() { Apply(old_); }
  EnvironmentVariable(const EnvironmentVariable&) = delete;
  EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

 private:
  void Apply(const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name_, value->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // Borrowed, not copied: the name must outlive the guard, as the string literals here do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataFolderTest, FollowsXdgConfigHomeElseTheHomeFolder) {
  struct Case {
    const char* name;
    // nullopt removes the variable while "" sets it to nothing; both must end in the home folder.
    std::optional<std::string> xdgConfigHome;
    std::string expected;
  } cases[] = {
      {"absolute XDG_CONFIG_HOME", "/srv/konfig", "/srv/konfig/Tarvex"},
      {"with a trailing slash", "/srv/konfig/", "/srv/konfig/Tarvex"},
      {"unset", std::nullopt, "/home/anna/.config/Tarvex"},
      {"empty", "", "/home/anna/.config/Tarvex"},
      {"relative, so ignored", "konfig", "/home/anna/.config/Tarvex"},
  };
  const EnvironmentVariable home("HOME", "/home/anna");
  for (const Case& c : cases) {
    const EnvironmentVariable xdg("XDG_CONFIG_HOME", c.xdgConfigHome);
    EXPECT_EQ(DataFolder().string(), c.expected) << c.name;
  }
}

TEST(DataFolderTest, IniFileIsTarvexIniInTheDataFolder) {
  const EnvironmentVariable xdg("XDG_CONFIG_HOME", "/srv/konfig");
  EXPECT_EQ(IniFile().string(), "/srv/konfig/Tarvex/tarvex.ini");
}

TEST(DataFolderTest, FolderIsNotCreatedUntilTheFirstWrite) {
  support::TempFolder temp;
  const EnvironmentVariable xdg("XDG_CONFIG_HOME", temp.path().string());
  EXPECT_FALSE(std::filesystem::exists(DataFolder()));
  // The read must fall back to its default without creating anything; only the write below makes
  // the folder.
  EXPECT_EQ(GetPrivateProfileString("Warnungen", "Warnen", "99", 5, IniFile()), "99");
  EXPECT_FALSE(std::filesystem::exists(DataFolder()));
  EXPECT_TRUE(WritePrivateProfileString("Warnungen", "Warnen", "0", IniFile()));
  EXPECT_EQ(support::ReadBytes(temp / "Tarvex" / "tarvex.ini"), "[Warnungen]\r\nWarnen=0\r\n");
}

}  // namespace
}  // namespace tarvex::platform
