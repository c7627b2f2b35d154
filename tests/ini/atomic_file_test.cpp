#include "platform/ini/atomic_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <system_error>
#include <vector>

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
  EXPECT_EQ(WriteFileAtomically(file, "neu\r\n"), std::error_code());
  EXPECT_EQ(ReadBytes(file), "neu\r\n");
  std::string bytes = "vorher";
  EXPECT_EQ(ReadFileBytes(file, bytes), std::error_code());
  EXPECT_EQ(bytes, "neu\r\n");
}

TEST(AtomicFileTest, CreatesMissingFolders) {
  TempFolder temp;
  const fs::path file = temp / "Tarvex" / "Daten" / "profil.ein";
  EXPECT_EQ(WriteFileAtomically(file, "x"), std::error_code());
  EXPECT_EQ(ReadBytes(file), "x");
}

TEST(AtomicFileTest, ExistingFileKeepsItsPermissions) {
  TempFolder temp;
  const fs::path file = temp / "tarvex.ini";
  WriteBytes(file, "alt");
  const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;  // 0640
  fs::permissions(file, mode);
  EXPECT_EQ(WriteFileAtomically(file, "neu"), std::error_code());
  EXPECT_EQ(fs::status(file).permissions(), mode);
}

TEST(AtomicFileTest, SymbolicLinkKeepsPointingAtItsFile) {
  TempFolder temp;
  const fs::path real = temp / "real.ini";
  const fs::path link = temp / "tarvex.ini";
  WriteBytes(real, "alt");
  fs::create_symlink(real, link);
  EXPECT_EQ(WriteFileAtomically(link, "neu"), std::error_code());
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadBytes(real), "neu");
}

// A file that cannot be read says why and leaves no bytes behind (a reader that ignores the
// reason reads an empty file).
TEST(AtomicFileTest, MissingOrUnreadableFileReadsAsNothingAndSaysWhy) {
  TempFolder temp;
  std::string bytes = "vorher";
  EXPECT_EQ(ReadFileBytes(temp / "fehlt.ini", bytes), std::errc::no_such_file_or_directory);
  EXPECT_EQ(bytes, "");
  bytes = "vorher";
  EXPECT_EQ(ReadFileBytes(temp.path(), bytes), std::errc::is_a_directory);
  EXPECT_EQ(bytes, "");
  WriteBytes(temp / "datei", "x");
  EXPECT_EQ(ReadFileBytes(temp / "datei" / "mehr.ini", bytes), std::errc::not_a_directory);
  WriteBytes(temp / "leer.ini", "");
  EXPECT_EQ(ReadFileBytes(temp / "leer.ini", bytes), std::error_code());
  EXPECT_EQ(bytes, "");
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
    std::string bytes;
    const std::error_code error = ReadFileBytes(temp / "datei", bytes, kLimit);
    if (c.read) {
      EXPECT_EQ(error, std::error_code());
      EXPECT_EQ(bytes, std::string(c.size, 'x'));
    } else {
      EXPECT_EQ(FileErrorReason(error), "Die Datei ist zu groß.");
      EXPECT_EQ(bytes, "");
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
    EXPECT_EQ(FileErrorReason(WriteFileAtomically(file, "neu\r\n")), "Die Datei ist schreibgeschützt.") << c.name;
    EXPECT_EQ(ReadBytes(file), "alt\r\n") << c.name;
    EXPECT_EQ(fs::status(file).permissions(), c.mode) << c.name;
  }
}

// Each interrupted step gives its own reason, not that of the clean-up after it.
TEST(AtomicFileTest, InterruptedSaveKeepsTheOldFileAndSaysWhy) {
  TempFolder temp;
  const fs::path file = temp / "a.stt";
  WriteBytes(file, "alt\r\n");
  std::vector<std::error_code> errors;
  const auto save = [&] {
    const std::error_code error = WriteFileAtomically(file, "neu");
    if (error) errors.push_back(error);
    return !error;
  };
  // One write, fsync, close, rename: four steps, each failing once, as a full disk, an
  // input/output error twice and a folder on another device.
  EXPECT_EQ(support::ExpectEveryInterruptedSaveKeepsTheOldFile(file, save), 4);
  EXPECT_EQ(errors,
            (std::vector<std::error_code>{
                std::make_error_code(std::errc::no_space_on_device), std::make_error_code(std::errc::io_error),
                std::make_error_code(std::errc::io_error), std::make_error_code(std::errc::cross_device_link)}));
  EXPECT_EQ(ReadBytes(file), "neu");
}

}  // namespace
}  // namespace tarvex::platform
