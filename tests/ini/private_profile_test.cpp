/*
 * Pins down how settings are read from and written to an INI file through GetPrivateProfileString
 * and WritePrivateProfileString. Most tests put exact bytes on disk in a temporary folder, then
 * compare either the text read back in UTF-8 or the bytes after a write, so encoding and line ends
 * are checked too. The read tests run tables of cases through one shared helper. The later tests
 * make a write fail, by refused names, permissions, size limits or interrupted steps, and expect
 * false together with an unchanged old file.
 */
#include "platform/ini/private_profile.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/failing_saves.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/without_root.hpp"

namespace tarvex::platform {
namespace {

namespace fs = std::filesystem;
using support::ReadBytes;
using support::TempFolder;
using support::WriteBytes;
using support::WriteWithoutFolderAccess;

// One read and its result. The buffer size counts characters including a terminator, so at most
// buffer - 1 characters come back; names, default and expected text are UTF-8 whatever the file
// holds.
struct ReadCase {
  const char* name;
  const char* section;
  const char* key;
  const char* defaultValue;
  int buffer;
  const char* expected;
};

// Uses EXPECT, so a failing case is reported by its name and the remaining ones still run. The
// file is read afresh for each case and never written.
void ExpectReads(const fs::path& file, const std::vector<ReadCase>& cases) {
  for (const ReadCase& c : cases) {
    EXPECT_EQ(GetPrivateProfileString(c.section, c.key, c.defaultValue, c.buffer, file), c.expected) << c.name;
  }
}

// The limit counts characters, not UTF-8 bytes: with a buffer of 4, "Größe" gives the three
// characters "Grö", which are four bytes. A byte count would cut the ö in half. The file has no
// section Warnungen, so those cases show that a default is cut by the same rule.
TEST(PrivateProfileTest, BufferOfNCharactersReturnsAtMostNMinusOne) {
  TempFolder folder;
  // The literal below is split after \xDF because a hex escape takes in every hex digit that
  // follows, and the "e" of "Größe" is one.
  const fs::path file = folder / "tarvex.ini";
  // Windows-1252 on disk: "Größe" is G r 0xF6 0xDF e, five characters.
  WriteBytes(file,
             "[Passwort]\r\nPass=geheim12\r\n[Randeinstellung]\r\nZeile1=Gr\xF6\xDF"
             "e\r\n");
  ExpectReads(file, {
                        {"fits with room to spare", "Passwort", "Pass", "", 25, "geheim12"},
                        {"eight characters in nine", "Passwort", "Pass", "", 9, "geheim12"},
                        {"cut to seven", "Passwort", "Pass", "", 8, "geheim1"},
                        {"cut to one", "Passwort", "Pass", "", 2, "g"},
                        {"buffer of one holds only the terminator", "Passwort", "Pass", "", 1, ""},
                        {"no buffer", "Passwort", "Pass", "", 0, ""},
                        {"an umlaut is one character", "Randeinstellung", "Zeile1", "", 4, "Grö"},
                        {"sharp s is one character", "Randeinstellung", "Zeile1", "", 5, "Größ"},
                        {"default cut the same way", "Warnungen", "Warnen", "99", 2, "9"},
                        {"negative default cut to its sign", "Warnungen", "Wechsel", "-1", 2, "-"},
                        {"default whole", "Warnungen", "Warnen", "99", 5, "99"},
                        {"trailing blanks of the default dropped", "Warnungen", "Warnen", "ab  ", 10, "ab"},
                    });
}

// A missing file or folder is no error for a reader, it just yields the default. A key that is
// present with nothing after the '=' counts as found, so "Leer" gives "" and not its default "7".
TEST(PrivateProfileTest, MissingFileSectionOrKeyGivesTheDefault) {
  TempFolder folder;
  ExpectReads(folder / "fehlt.ini", {{"missing file", "Warnungen", "Warnen", "99", 5, "99"}});
  ExpectReads(folder / "nirgends" / "tarvex.ini", {{"missing folder", "Warnungen", "LAZ", "9", 4, "9"}});

  const fs::path file = folder / "tarvex.ini";
  WriteBytes(file,
             "Warnen=1\r\n"  // before any section: belongs to none
             "[Warnungen]\r\nAG=1\r\nLeer=\r\nNurText\r\n");
  ExpectReads(file, {
                        {"missing section", "VorNach", "GKV", "0", 6, "0"},
                        {"missing key", "Warnungen", "MUS", "0", 4, "0"},
                        {"key outside every section", "Warnungen", "Warnen", "0", 4, "0"},
                        {"present but empty is empty, not the default", "Warnungen", "Leer", "7", 4, ""},
                        {"a line without '=' is no key", "Warnungen", "NurText", "x", 4, "x"},
                        {"present key", "Warnungen", "AG", "0", 4, "1"},
                    });
}

// Folding case for ASCII alone is not enough: the section is stored with 0xE4 (ä) and asked for
// with a UTF-8 "Ä", so both must be brought to the same character set before they are compared.
// Blanks around the names passed in are dropped as well.
TEST(PrivateProfileTest, SectionsAndKeysMatchWithoutRegardToCase) {
  TempFolder folder;
  const fs::path file = folder / "tarvex.ini";
  WriteBytes(file,
             "[Starteinstellungen]\r\nKVzusatzB=1,3\r\n"
             "[Krankenkassenbeitr\xE4ge]\r\nKasse1=AOK\r\n");
  ExpectReads(file, {
                        {"as the other program spells it", "Starteinstellungen", "KVZusatzB", "0", 5, "1,3"},
                        {"all capitals", "STARTEINSTELLUNGEN", "KVZUSATZB", "0", 5, "1,3"},
                        {"all lower case", "starteinstellungen", "kvzusatzb", "0", 5, "1,3"},
                        {"umlaut in capitals", "KRANKENKASSENBEITRÄGE", "kasse1", "", 40, "AOK"},
                        {"blanks around the names", " Starteinstellungen ", " KVzusatzB ", "0", 5, "1,3"},
                    });
}

// Section, key and value are all converted. The key "Kinderfreibeträge" is passed in UTF-8, where
// ä takes two bytes, and must still match the single byte 0xE4 in the file.
TEST(PrivateProfileTest, Windows1252FileIsReadAsUtf8) {
  TempFolder folder;
  const fs::path file = folder / "tarvex.ini";
  // ä ö ü ß are 0xE4 0xF6 0xFC 0xDF in Windows-1252; the key names carry umlauts too.
  WriteBytes(file,
             "[Starteinstellungen]\r\nKinderfreibetr\xE4ge=1,5\r\nErl\xE4uterungszeile=1\r\n"
             "[Randeinstellung]\r\nAnfangstext=Gr\xFC\xDF"
             "e aus K\xF6ln \x80\r\n");
  ExpectReads(file, {
                        {"value with umlauts, sharp s and euro sign", "Randeinstellung", "Anfangstext", "", 100,
                         "Grüße aus Köln €"},
                        {"key with umlaut", "Starteinstellungen", "Kinderfreibeträge", "0", 5, "1,5"},
                        {"another key with umlaut", "Starteinstellungen", "Erläuterungszeile", "1", 5, "1"},
                    });
}

// The first file has no byte-order mark, so its encoding has to be told from the content; taken as
// Windows-1252, each umlaut would come back as two characters. In the second the mark must be
// skipped, or the first line would not start with '[' and its section would be lost.
TEST(PrivateProfileTest, Utf8FileIsReadAsUtf8) {
  TempFolder folder;
  const fs::path plain = folder / "utf8.ini";
  WriteBytes(plain, "[Randeinstellung]\nAnfangstext=Grüße aus Köln €\n");
  const fs::path marked = folder / "bom.ini";
  WriteBytes(marked, "\xEF\xBB\xBF[Randeinstellung]\r\nAnfangstext=Größe\r\n");
  ExpectReads(plain, {{"UTF-8 with LF line ends", "Randeinstellung", "Anfangstext", "", 100, "Grüße aus Köln €"}});
  ExpectReads(marked,
              {{"byte-order mark before the first section", "randeinstellung", "anfangstext", "", 100, "Größe"}});
}

// Blanks are trimmed outside the quotes only, and one matching pair of quotes is then dropped.
// That makes quotes the way to keep leading and trailing blanks in a value: "  zwei  Leerzeichen "
// keeps its two in front and one behind.
TEST(PrivateProfileTest, BlanksAroundNamesAndValuesAndQuotesAreStripped) {
  TempFolder folder;
  const fs::path file = folder / "tarvex.ini";
  WriteBytes(file,
             "  [ Kammerbeitrag ]  \n"
             "  Prozent  =  0,15  \n"
             "\tab\t=\t100\t\n"
             "Zeile = \"  zwei  Leerzeichen \"\n"
             "Einfach='x'\n"
             "Halb=\"offen\n"
             "Gleich=a=b\n");
  ExpectReads(
      file, {
                {"blanks around key and value", "Kammerbeitrag", "Prozent", "", 6, "0,15"},
                {"tabs around key and value", "Kammerbeitrag", "ab", "", 6, "100"},
                {"double quotes dropped, blanks inside kept", "Kammerbeitrag", "Zeile", "", 40, "  zwei  Leerzeichen "},
                {"single quotes dropped", "Kammerbeitrag", "Einfach", "", 40, "x"},
                {"an unmatched quote stays", "Kammerbeitrag", "Halb", "", 40, "\"offen"},
                {"the first '=' ends the key", "Kammerbeitrag", "Gleich", "", 40, "a=b"},
            });
}

// Sections are equal regardless of case, so [warnungen] repeats [Warnungen] and is not searched.
// MUS stands only in the repeat and therefore gives its default "0", while Warnen gives 1, not 2
// or 3.
TEST(PrivateProfileTest, CommentsAreNoKeysAndTheFirstOccurrenceCounts) {
  TempFolder folder;
  const fs::path file = folder / "tarvex.ini";
  WriteBytes(file, "[Warnungen]\n;LAZ=1\n  ; AG=1\nWarnen=1\nWarnen=2\n[warnungen]\nWarnen=3\nMUS=1\n");
  ExpectReads(file, {
                        {"commented key", "Warnungen", "LAZ", "9", 4, "9"},
                        {"indented commented key", "Warnungen", "AG", "0", 4, "0"},
                        {"first of two equal keys", "Warnungen", "Warnen", "0", 4, "1"},
                        {"only the first of two equal sections is searched", "Warnungen", "MUS", "0", 4, "0"},
                    });
}

// Two folder levels are missing here and both are created. The second write replaces the value, it
// does not add a second line with the same key.
TEST(PrivateProfileTest, FirstWriteCreatesFolderAndFileWithCrLf) {
  TempFolder folder;
  const fs::path file = folder / "config" / "Tarvex" / "tarvex.ini";
  EXPECT_TRUE(WritePrivateProfileString("Programm", "gross", "0", file));
  EXPECT_EQ(ReadBytes(file), "[Programm]\r\ngross=0\r\n");
  EXPECT_TRUE(WritePrivateProfileString("Programm", "gross", "-1", file));
  EXPECT_EQ(ReadBytes(file), "[Programm]\r\ngross=-1\r\n");
}

// The four writes build on each other, each reading the file the one before left behind, and only
// the final bytes are compared. Comments, blank lines and untouched keys have to survive all of
// them.
TEST(PrivateProfileTest, WriteReplacesInPlaceAddsKeysAndSectionsAndKeepsTheRest) {
  TempFolder folder;
  const fs::path file = folder / "tarvex.ini";
  WriteBytes(file,
             "; Tarvex start settings\n"
             "[Warnungen]\n"
             "Warnen = -1\n"
             ";LAZ=1\n"
             "\n"
             "[starteinstellungen]\n"
             "Torte=0\n");
  // The key keeps the spelling it has in the file.
  EXPECT_TRUE(WritePrivateProfileString("Warnungen", "warnen", "0", file));
  // A new key goes after the section's last line that is not blank (the comment here).
  EXPECT_TRUE(WritePrivateProfileString("Warnungen", "AG", "1", file));
  // A new section goes to the end of the file.
  EXPECT_TRUE(WritePrivateProfileString("Programm", "gross", "0", file));
  // A section spelled otherwise is still the same section.
  EXPECT_TRUE(WritePrivateProfileString("STARTEINSTELLUNGEN", "Form", "2", file));

  // The whole file now has CRLF line ends although it began with LF, and "Warnen = -1" lost the
  // blanks around its '=' when it was replaced. AG=1 stands before the blank line, so the gap
  // between the sections stays, and no blank line is put before [Programm].
  EXPECT_EQ(ReadBytes(file),
            "; Tarvex start settings\r\n"
            "[Warnungen]\r\n"
            "Warnen=0\r\n"
            ";LAZ=1\r\n"
            "AG=1\r\n"
            "\r\n"
            "[starteinstellungen]\r\n"
            "Torte=0\r\n"
            "Form=2\r\n"
            "[Programm]\r\n"
            "gross=0\r\n");
}

// Checks the bytes as well as the values read back, since a reader and a writer that shared the
// same wrong encoding would still agree with each other. The euro sign is the single byte 0x80 in
// Windows-1252.
TEST(PrivateProfileTest, UmlautsRoundTripAsWindows1252) {
  TempFolder folder;
  const fs::path file = folder / "tarvex.ini";
  EXPECT_TRUE(WritePrivateProfileString("Krankenkassenbeiträge", "Kasse1", "Größe Müller", file));
  EXPECT_TRUE(WritePrivateProfileString("Krankenkassenbeiträge", "Beitrag1", "1,3 €", file));
  EXPECT_EQ(ReadBytes(file),
            "[Krankenkassenbeitr\xE4ge]\r\n"
            "Kasse1=Gr\xF6\xDF"
            "e M\xFCller\r\n"
            "Beitrag1=1,3 \x80\r\n");
  EXPECT_EQ(GetPrivateProfileString("Krankenkassenbeiträge", "Kasse1", "", 40, file), "Größe Müller");
  EXPECT_EQ(GetPrivateProfileString("KRANKENKASSENBEITRÄGE", "Beitrag1", "", 40, file), "1,3 €");
}

// The encoding is chosen anew at each write from the content of the whole file, so one value can
// switch it in either direction.
TEST(PrivateProfileTest, CharacterWindows1252CannotHoldKeepsTheFileInUtf8) {
  TempFolder folder;
  const fs::path file = folder / "tarvex.ini";
  EXPECT_TRUE(WritePrivateProfileString("Randeinstellung", "Zeile1", "Grüße", file));
  // Ł and ź are not in Windows-1252 (ó is): the whole file, the earlier umlauts too, is
  // written as UTF-8 behind the byte-order mark, so a path like this one comes back exactly.
  EXPECT_TRUE(WritePrivateProfileString("Dateien", "1", "/home/anna/Łódź/Документы.ein", file));
  EXPECT_EQ(ReadBytes(file),
            "\xEF\xBB\xBF[Randeinstellung]\r\nZeile1=Grüße\r\n[Dateien]\r\n1=/home/anna/Łódź/Документы.ein\r\n");
  EXPECT_EQ(GetPrivateProfileString("Dateien", "1", "", 128, file), "/home/anna/Łódź/Документы.ein");
  // The umlauts written earlier as single bytes must have been converted along with the rest; left
  // as they were, they would be invalid in a UTF-8 file.
  EXPECT_EQ(GetPrivateProfileString("Randeinstellung", "Zeile1", "", 130, file), "Grüße");
  // Once the value is gone, the file goes back to Windows-1252.
  EXPECT_TRUE(WritePrivateProfileString("Dateien", "1", "", file));
  // An empty value leaves the key in place as "1=", it does not delete the line.
  EXPECT_EQ(ReadBytes(file),
            "[Randeinstellung]\r\nZeile1=Gr\xFC\xDF"
            "e\r\n[Dateien]\r\n1=\r\n");
}

// Adding one key re-encodes the lines it does not touch too. Copying Zeile1 through as raw bytes
// would leave a file with two encodings in it.
TEST(PrivateProfileTest, Utf8FileIsRewrittenAsWindows1252) {
  TempFolder folder;
  const fs::path file = folder / "tarvex.ini";
  WriteBytes(file, "[Randeinstellung]\nZeile1=Grüße\n");
  EXPECT_TRUE(WritePrivateProfileString("Randeinstellung", "Zeile2", "schön", file));
  EXPECT_EQ(ReadBytes(file),
            "[Randeinstellung]\r\nZeile1=Gr\xFC\xDF"
            "e\r\nZeile2=sch\xF6n\r\n");
  EXPECT_EQ(GetPrivateProfileString("Randeinstellung", "Zeile1", "", 130, file), "Grüße");
}

// Each of these would read back as something else: a line break would start a new line, the key
// "a=b" would become the key "a" with a longer value, ";Zeile1" would be a comment, and a blank
// key is trimmed to nothing.
TEST(PrivateProfileTest, NamesAndValuesThatWouldBreakTheFileAreRefused) {
  TempFolder folder;
  const fs::path file = folder / "tarvex.ini";
  struct Case {
    const char* name;
    std::string section, key, value;
  } cases[] = {
      {"line feed in the value", "Randeinstellung", "Zeile1", "a\nb"},
      {"carriage return in the value", "Randeinstellung", "Zeile1", "a\rb"},
      {"line feed in the key", "Randeinstellung", "Zei\nle1", "x"},
      {"line feed in the section", "Rand\neinstellung", "Zeile1", "x"},
      {"'=' in the key", "Randeinstellung", "a=b", "x"},
      {"empty key", "Randeinstellung", "", "x"},
      {"blank key", "Randeinstellung", "  ", "x"},
      {"key that reads as a comment", "Randeinstellung", ";Zeile1", "x"},
      {"']' in the section", "Rand]", "Zeile1", "x"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(WritePrivateProfileString(c.section, c.key, c.value, file)) << c.name;
  }
  // The refusal comes before the disk is touched, so not even an empty file appears.
  EXPECT_FALSE(fs::exists(file));
}

// The file itself stays writable and only its folder is closed, so the write must report the
// failure and not fall back to overwriting the file directly, which could damage it halfway.
TEST(PrivateProfileTest, FailedWriteReportsFalseAndLeavesTheOldFile) {
  TempFolder temp;
  const fs::path folder = temp / "Tarvex";
  fs::create_directory(folder);
  const fs::path file = folder / "tarvex.ini";
  const std::string old = "[Warnungen]\r\nWarnen=0\r\n";
  WriteBytes(file, old);

  // The result is empty if the folder could not be made unwritable, and the test is then skipped;
  // otherwise it holds what the write returned.
  const auto written = WriteWithoutFolderAccess(
      temp, folder, [&] { return WritePrivateProfileString("Warnungen", "Warnen", "-1", file); });
  if (!written) GTEST_SKIP() << "no way to make a folder unwritable here";
  EXPECT_FALSE(*written);
  EXPECT_EQ(ReadBytes(file), old);
  // Exactly one entry, tarvex.ini itself; a leftover temporary file would make it two.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
      << "no temporary file left behind";
}

TEST(PrivateProfileTest, WriteBrokenOffHalfwayLeavesTheOldFile) {
  TempFolder temp;
  const fs::path file = temp / "tarvex.ini";
  const std::string old = "[Randeinstellung]\r\nZeile1=alt\r\n";
  WriteBytes(file, old);

  // A file-size limit stops the write after 64 bytes, even for root; the signal it raises
  // is ignored so the write reports the error instead.
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default SIGXFSZ ends the process. With the signal ignored, a write past the limit fails
  // with EFBIG, which the code under test can report.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
  // soft one again without special rights.
  small.rlim_cur = 64;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool written = WritePrivateProfileString("Randeinstellung", "Zeile2", std::string(200, 'x'), file);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  // Limit and signal handling belong to the whole process, so both go back before the checks;
  // otherwise later tests, or a report written to a file, would run into the limit.
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(written);
  EXPECT_EQ(ReadBytes(file), old);
  EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), fs::directory_iterator()), 1)
      << "no temporary file left behind";
}

// A missing file may be started afresh, but one that exists and cannot be read must fail the
// write. Treating it as empty would replace all its settings with a single key.
TEST(PrivateProfileTest, FileThatCannotBeReadIsNotReplaced) {
  TempFolder temp;
  // A folder where the file should be: it can be neither read nor replaced by one key.
  const fs::path file = temp / "tarvex.ini";
  fs::create_directory(file);
  EXPECT_FALSE(WritePrivateProfileString("Warnungen", "Warnen", "0", file));
  EXPECT_TRUE(fs::is_directory(file));
  // The reader does not report the failure, it gives the default just as for a missing file.
  EXPECT_EQ(GetPrivateProfileString("Warnungen", "Warnen", "99", 5, file), "99");
}

TEST(PrivateProfileTest, FileBeyond16MiBIsNotReadAndNotReplaced) {
  // Padded with blank lines, which are no keys: at 16 MiB the key is read and written, one
  // byte more and the file counts as unreadable.
  struct Case {
    size_t size;
    bool read;
  };
  for (const Case c : {Case{size_t{16} << 20, true}, Case{(size_t{16} << 20) + 1, false}}) {
    SCOPED_TRACE(c.size);
    TempFolder temp;
    const fs::path file = temp / "tarvex.ini";
    std::string old = "[Warnungen]\r\nWarnen=1\r\n";
    // The 23 bytes of settings are filled up with line feeds to exactly c.size, so the key lies at
    // the very start and only the size of the file decides the outcome.
    old.resize(c.size, '\n');
    WriteBytes(file, old);
    EXPECT_EQ(GetPrivateProfileString("Warnungen", "Warnen", "99", 5, file), c.read ? "1" : "99");
    // Reading and writing must share the same limit: if the writer took an oversized file for an
    // empty one, it would throw away the user's settings.
    EXPECT_EQ(WritePrivateProfileString("Warnungen", "Warnen", "0", file), c.read);
    if (!c.read) {
      EXPECT_EQ(ReadBytes(file), old);
    }
  }
}

// The folder cannot be made because a plain file has its name; the write must answer with false,
// as for other failures, and not let an exception out.
TEST(PrivateProfileTest, FolderThatCannotBeCreatedFailsTheWrite) {
  TempFolder temp;
  WriteBytes(temp / "Tarvex", "a plain file where the folder should be");
  EXPECT_FALSE(WritePrivateProfileString("Warnungen", "Warnen", "0", temp / "Tarvex" / "tarvex.ini"));
}

// Every step of the write failing in turn (write, fsync, close, rename), for a file in
// Windows-1252 and one in UTF-8: the old file stays byte for byte.
TEST(PrivateProfileTest, InterruptedWriteAtEveryStepLeavesTheOldFile) {
  // The second text holds a Cyrillic letter that Windows-1252 lacks, so its rewrite stays in
  // UTF-8, while the first is rewritten in Windows-1252. Both ways of writing thus go through the
  // failing steps.
  for (const std::string& old : {std::string("[Randeinstellung]\r\nZeile1=Gr\xFC\xDF"
                                             "e\r\n"),
                                 std::string("\xEF\xBB\xBF[Dateien]\r\n1=/home/anna/\xD0\x94.ein\r\n")}) {
    TempFolder folder;
    const fs::path file = folder / "tarvex.ini";
    WriteBytes(file, old);
    support::ExpectEveryInterruptedSaveKeepsTheOldFile(
        file, [&] { return WritePrivateProfileString("Randeinstellung", "Zeile2", "neu", file); });
  }
}

// The main program's start-settings writes once replaced a write-protected tarvex.ini.
TEST(PrivateProfileTest, WriteProtectedFileIsNotReplaced) {
  TempFolder folder;
  const fs::path file = folder / "tarvex.ini";
  WriteBytes(file, "[Dateien]\r\n1=/a.ein\r\n");
  // Mode 0444 on the file alone: the folder stays writable, so a rename over the file would
  // succeed, and the refusal has to come from looking at the file's own mode.
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_FALSE(WritePrivateProfileString("Dateien", "1", "/b.ein", file));
  EXPECT_EQ(ReadBytes(file), "[Dateien]\r\n1=/a.ein\r\n");
}

}  // namespace
}  // namespace tarvex::platform
