#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tarvex::platform {
class Form;
}

namespace tarvex::support {

// Golden files: an expected output under tests/golden/<kind>/, its figures derived by hand
// in lines starting with '#', which are not compared. A case is one file (or a pair of an
// input and its expected file) found by listing the folder, so a new case is a new file.

// tests/golden/<kind> in the source tree.
std::filesystem::path GoldenFolder(std::string_view kind);

// The cases of a folder: the names, without the extension, of the files ending in
// `extension` (".profil"), sorted.
std::vector<std::string> GoldenCases(const std::filesystem::path& folder, std::string_view extension);

// A text's lines: split at LF, a CR before it dropped; the empty lines at the end (and the
// last line end) start no line, so outputs and files compare whatever blank lines end them.
std::vector<std::string> Lines(std::string_view text);

// A golden file's lines without its derivation lines ('#'), as Lines gives them.
std::vector<std::string> GoldenLines(const std::filesystem::path& file);

// A golden file's bytes as they stand, without its derivation lines ('#' to the end of the
// line, its LF included): for files whose bytes are the output, line ends and code page
// as written (CSV exports, hour tables, INI files).
std::string GoldenBytes(const std::filesystem::path& file);

// The golden lines joined by `lineEnd`, with no line end after the last ("\r\n" for texts
// the program puts on the clipboard).
std::string GoldenText(const std::filesystem::path& file, std::string_view lineEnd);

// The differing lines, expected (-) against actual (+), each with its line number; a line
// one side lacks shows as "<fehlt>". Empty when both are equal.
std::string LineDiff(const std::vector<std::string>& expected, const std::vector<std::string>& actual);

// Whether `actual` has the golden file's lines (as GoldenLines and Lines give them); a
// failure names the file and shows the line diff. For EXPECT_TRUE / ASSERT_TRUE.
::testing::AssertionResult MatchesGolden(std::string_view actual, const std::filesystem::path& file);

// Whether the layout dump of `form` (platform/forms/layout_dump.hpp) has the lines of
// tests/golden/forms/<name>.txt. With TARVEX_FORMEN_SCHREIBEN=1 in the environment it writes
// the file from the form instead, for review after a deliberate change of the layout.
::testing::AssertionResult MatchesFormDump(const platform::Form& form, std::string_view name);

// A case name as a test name: every character but ASCII letters and digits becomes '_'.
std::string TestName(std::string_view caseName);

}  // namespace tarvex::support
