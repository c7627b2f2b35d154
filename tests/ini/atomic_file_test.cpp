#include "platform/ini/atomic_file.hpp"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.hpp"

namespace tarvex::platform {
namespace {

namespace fs = std::filesystem;
using support::ReadBytes;
using support::TempFolder;
using support::WriteBytes;

TEST(AtomicFileTest, ReplacesTheWholeContent) {
  TempFolder temp;
  const fs::path file = temp / "a.csv";
  WriteBytes(file, "a much longer old content\r\n");
  EXPECT_TRUE(WriteFileAtomically(file, "neu\r\n"));
  EXPECT_EQ(ReadBytes(file), "neu\r\n");
  EXPECT_EQ(ReadFileBytes(file), "neu\r\n");
}

TEST(AtomicFileTest, CreatesMissingFolders) {
  TempFolder temp;
  const fs::path file = temp / "Tarvex" / "Daten" / "profil.ein";
  EXPECT_TRUE(WriteFileAtomically(file, "x"));
  EXPECT_EQ(ReadBytes(file), "x");
}

TEST(AtomicFileTest, ExistingFileKeepsItsPermissions) {
  TempFolder temp;
  const fs::path file = temp / "tarvex.ini";
  WriteBytes(file, "alt");
  const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;  // 0640
  fs::permissions(file, mode);
  EXPECT_TRUE(WriteFileAtomically(file, "neu"));
  EXPECT_EQ(fs::status(file).permissions(), mode);
}

TEST(AtomicFileTest, SymbolicLinkKeepsPointingAtItsFile) {
  TempFolder temp;
  const fs::path real = temp / "real.ini";
  const fs::path link = temp / "tarvex.ini";
  WriteBytes(real, "alt");
  fs::create_symlink(real, link);
  EXPECT_TRUE(WriteFileAtomically(link, "neu"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadBytes(real), "neu");
}

TEST(AtomicFileTest, MissingOrUnreadableFileReadsAsNothing) {
  TempFolder temp;
  EXPECT_FALSE(ReadFileBytes(temp / "fehlt.ini"));
  EXPECT_FALSE(ReadFileBytes(temp.path()));  // a folder
  WriteBytes(temp / "leer.ini", "");
  EXPECT_EQ(ReadFileBytes(temp / "leer.ini"), "");
}

}  // namespace
}  // namespace tarvex::platform
