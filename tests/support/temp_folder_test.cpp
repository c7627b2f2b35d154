/*
 * Checks that a TempFolder starts empty and vanishes with its contents, and that WriteBytes and
 * ReadBytes keep every byte.
 */
#include "tests/support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace tarvex::support {
namespace {

namespace fs = std::filesystem;

// Each folder is new and empty, and goes with everything in it, also what a test made
// read-only.
TEST(TempFolderTest, FreshFolderRemovedWithItsReadOnlyContents) {
  // Declared outside the block because the paths are checked after both folders are gone.
  std::optional<fs::path> first, second;
  {
    TempFolder a, b;
    first = a.path();
    second = b.path();
    EXPECT_NE(*first, *second);
    EXPECT_TRUE(fs::is_directory(*first));
    EXPECT_TRUE(fs::is_empty(*first));
    fs::create_directories(a / "Tarvex" / "Profile");
    WriteBytes(a / "Tarvex" / "Profile" / "a.ein", "x");
    fs::permissions(a / "Tarvex" / "Profile" / "a.ein", fs::perms::owner_read);
    // Locked last, since creating the file needs write access; now the file can go only once the
    // destructor gives that access back.
    fs::permissions(a / "Tarvex" / "Profile", fs::perms::owner_read | fs::perms::owner_exec);
  }
  EXPECT_FALSE(fs::exists(*first));
  EXPECT_FALSE(fs::exists(*second));
}

TEST(TempFolderTest, BytesAreWrittenAndReadUnchanged) {
  TempFolder temp;
  // Split because a hex escape would take the following e as one more digit.
  static const char kBytes[] =
      "Gr\xF6\xDF"
      "e\r\nZeile\n\0Ende";
  // The explicit length keeps the embedded zero byte and drops the terminating one.
  const std::string bytes(kBytes, sizeof kBytes - 1);
  WriteBytes(temp / "datei", bytes);
  EXPECT_EQ(ReadBytes(temp / "datei"), bytes);
  WriteBytes(temp / "datei", "kurz");  // replaces, never appends
  EXPECT_EQ(ReadBytes(temp / "datei"), "kurz");
  EXPECT_EQ(ReadBytes(temp / "fehlt"), "");
}

}  // namespace
}  // namespace tarvex::support
