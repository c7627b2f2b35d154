#include "tests/support/run_temp_folder.hpp"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_folder.hpp"

namespace tarvex::support {
namespace {

namespace fs = std::filesystem;

std::string Env(const char* name) {
  const char* value = ::getenv(name);
  return value ? value : "(none)";
}

// The failures a run's end reports, their texts.
std::vector<std::string> Ende(RunTempFolder& lauf) {
  ::testing::TestPartResultArray gemeldet;
  {
    const ::testing::ScopedFakeTestPartResultReporter fang(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &gemeldet);
    lauf.TearDown();
  }
  std::vector<std::string> texte;
  for (int i = 0; i < gemeldet.size(); ++i) texte.push_back(gemeldet.GetTestPartResult(i).message());
  return texte;
}

// While a run lives, TMPDIR and the runtime folder are its own. At its end what a test left
// there (beside the runtime folder, in it, in a folder it made read-only) fails the run, each
// named once; Qt's own settings are not the tests'. Everything goes, and the environment is
// the old one again.
TEST(RunTempFolderTest, NamesWhatATestLeftAndTakesEverythingAway) {
  const std::string tmp = Env("TMPDIR");
  const std::string laufzeit = Env("XDG_RUNTIME_DIR");
  fs::path ordner;
  {
    RunTempFolder lauf;
    ordner = fs::temp_directory_path();
    EXPECT_NE(ordner.string(), tmp);
    EXPECT_EQ(Env("XDG_RUNTIME_DIR"), (ordner / "laufzeit").string());
    EXPECT_EQ(RunTempFolder::QtSettingsFolder().parent_path(), ordner);
    fs::create_directories(RunTempFolder::QtSettingsFolder());
    WriteBytes(RunTempFolder::QtSettingsFolder() / "QtProject.conf", "[FileDialog]\n");
    WriteBytes(ordner / "vergessen.txt", "x");
    WriteBytes(ordner / "laufzeit" / "tarvex.lock", "4711\n");
    fs::create_directories(ordner / "gesperrt" / "innen");
    WriteBytes(ordner / "gesperrt" / "innen" / "datei", "x");
    fs::permissions(ordner / "gesperrt", fs::perms::owner_read | fs::perms::owner_exec);

    const std::vector<std::string> gemeldet = Ende(lauf);
    ASSERT_EQ(gemeldet.size(), 1u);
    const std::string& text = gemeldet[0];
    for (const char* name : {"\n  vergessen.txt", "\n  laufzeit/tarvex.lock", "\n  gesperrt"}) {
      EXPECT_NE(text.find(name), std::string::npos) << name << " in " << text;
    }
    EXPECT_EQ(text.find("QtProject"), std::string::npos) << text;
    EXPECT_EQ(text.find("innen"), std::string::npos) << text;  // the folder named once
    EXPECT_FALSE(fs::exists(ordner));
    EXPECT_EQ(Env("TMPDIR"), tmp);
    EXPECT_EQ(Env("XDG_RUNTIME_DIR"), laufzeit);
  }

  // A run whose tests leave nothing ends without a word.
  RunTempFolder leer;
  ordner = fs::temp_directory_path();
  { TempFolder aufgeraeumt; }
  EXPECT_EQ(Ende(leer), std::vector<std::string>());
  EXPECT_FALSE(fs::exists(ordner));
}

}  // namespace
}  // namespace tarvex::support
