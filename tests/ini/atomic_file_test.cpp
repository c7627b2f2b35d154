#include "platform/ini/atomic_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/ini/file_error.hpp"
#include "tests/support/failing_saves.hpp"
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
  errno = 0;
  EXPECT_FALSE(ReadFileBytes(temp / "fehlt.ini"));
  EXPECT_EQ(errno, ENOENT);
  EXPECT_FALSE(ReadFileBytes(temp.path()));  // a folder
  EXPECT_EQ(errno, EISDIR);
  WriteBytes(temp / "leer.ini", "");
  EXPECT_EQ(ReadFileBytes(temp / "leer.ini"), "");
}

// A file of a kind with a size limit is read up to the limit and refused beyond it, unread,
// with a reason the user can be given.
TEST(AtomicFileTest, FileBeyondItsLimitIsNotRead) {
  struct Case {
    const char* name;
    size_t size;
    bool read;
  };
  constexpr size_t kLimit = 1000;
  const Case cases[] = {{"empty", 0, true}, {"at the limit", kLimit, true}, {"one byte over", kLimit + 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder temp;
    WriteBytes(temp / "datei", std::string(c.size, 'x'));
    errno = 0;
    const auto bytes = ReadFileBytes(temp / "datei", kLimit);
    ASSERT_EQ(bytes.has_value(), c.read);
    if (c.read) {
      EXPECT_EQ(*bytes, std::string(c.size, 'x'));
    } else {
      EXPECT_EQ(LastFileErrorReason(), "Die Datei ist zu groß.");
    }
  }
}

// A write-protected file in a writable folder was once replaced without a word: the folder
// lets a new file take its place, but the mode says the user wants it kept.
TEST(AtomicFileTest, WriteProtectedFileIsNeverReplaced) {
  struct Case {
    const char* name;
    fs::perms mode;
  } const cases[] = {
      {"0444", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read},
      {"0400", fs::perms::owner_read},
  };
  for (const Case& c : cases) {
    TempFolder temp;
    const fs::path file = temp / "profil.ein";
    WriteBytes(file, "alt\r\n");
    fs::permissions(file, c.mode);
    errno = 0;
    EXPECT_FALSE(WriteFileAtomically(file, "neu\r\n")) << c.name;
    EXPECT_EQ(LastFileErrorReason(), "Die Datei ist schreibgeschützt.") << c.name;
    EXPECT_EQ(ReadBytes(file), "alt\r\n") << c.name;
    EXPECT_EQ(fs::status(file).permissions(), c.mode) << c.name;
  }
}

TEST(AtomicFileTest, InterruptedSaveKeepsTheOldFile) {
  TempFolder temp;
  const fs::path file = temp / "a.stt";
  WriteBytes(file, "alt\r\n");
  // One write, fsync, close, rename: four steps, each failing once.
  EXPECT_EQ(support::ExpectEveryInterruptedSaveKeepsTheOldFile(file, [&] { return WriteFileAtomically(file, "neu"); }),
            4);
  EXPECT_EQ(ReadBytes(file), "neu");
}

}  // namespace
}  // namespace tarvex::platform
