/*
 * Reads expected outputs from disk and compares them with what a test produced, position by
 * position. Both sides are split by SplitLines and lose their empty lines at the end, but '#'
 * lines are removed from the golden side alone, so one in an actual output counts as a difference.
 * GoldenBytes bypasses the splitting to keep line ends. MatchesFormDump builds on MatchesGolden,
 * or rewrites its file instead of comparing.
 */
#include "tests/support/golden.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "platform/forms/layout_dump.hpp"
#include "tests/support/temp_folder.hpp"

namespace tarvex::support {

namespace fs = std::filesystem;

namespace {

void DropTrailingEmptyLines(std::vector<std::string>& lines) {
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    // Steps over the LF. After a last line without one, start passes the size and the loop ends;
    // after a final LF it equals the size, so no empty line is added.
    start = end + 1;
  }
  return lines;
}

}  // namespace

fs::path GoldenFolder(std::string_view kind) { return fs::path(TARVEX_SOURCE_DIR) / "tests" / "golden" / kind; }

std::vector<std::string> GoldenCases(const fs::path& folder, std::string_view extension) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) names.push_back(entry.path().stem().string());
  }
  // Directory iteration has no fixed order; sorting keeps the cases in the same order on every
  // machine.
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines = SplitLines(text);
  DropTrailingEmptyLines(lines);
  return lines;
}

std::vector<std::string> GoldenLines(const fs::path& file) {
  std::vector<std::string> lines = SplitLines(ReadBytes(file));
  // Must come before the trailing empty lines are dropped: in "x", "", "# end" the empty line is
  // last only once the '#' line is gone.
  std::erase_if(lines, [](const std::string& line) { return line.starts_with('#'); });
  DropTrailingEmptyLines(lines);
  return lines;
}

std::string GoldenBytes(const fs::path& file) {
  const std::string all = ReadBytes(file);
  std::string bytes;
  for (size_t from = 0; from < all.size();) {
    const size_t lf = all.find('\n', from);
    const size_t end = lf == std::string::npos ? all.size() : lf + 1;
    // `from` is at the start of a line here, so a '#' further inside does not drop it.
    if (all[from] != '#') bytes.append(all, from, end - from);
    from = end;
  }
  return bytes;
}

std::string GoldenText(const fs::path& file, std::string_view lineEnd) {
  std::string text;
  const std::vector<std::string> lines = GoldenLines(file);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += lineEnd;
    text += lines[i];
  }
  return text;
}

// Lines are paired by index without realignment, so one inserted line can make the lines after it
// show as differing too.
std::string LineDiff(const std::vector<std::string>& expected, const std::vector<std::string>& actual) {
  std::ostringstream diff;
  const size_t n = std::max(expected.size(), actual.size());
  for (size_t i = 0; i < n; ++i) {
    const std::string a = i < expected.size() ? expected[i] : "<fehlt>";
    const std::string b = i < actual.size() ? actual[i] : "<fehlt>";
    if (a != b) diff << "Zeile " << (i + 1) << ":\n- " << a << "\n+ " << b << '\n';
  }
  return diff.str();
}

::testing::AssertionResult MatchesGolden(std::string_view actual, const fs::path& file) {
  // Checked first because a missing file reads as no lines, which an empty output would match.
  if (!fs::is_regular_file(file)) return ::testing::AssertionFailure() << "keine Golden-Datei " << file.string();
  const std::vector<std::string> expected = GoldenLines(file);
  const std::vector<std::string> lines = Lines(actual);
  if (expected == lines) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << file.string() << ":\n" << LineDiff(expected, lines);
}

::testing::AssertionResult MatchesFormDump(const platform::Form& form, std::string_view name) {
  const fs::path file = GoldenFolder("forms") / (std::string(name) + ".txt");
  const std::string actual = platform::LayoutDump(form);
  const char* rewrite = std::getenv("TARVEX_FORMEN_SCHREIBEN");
  // Just the value "1" rewrites; the dump then replaces the whole file, and success is reported
  // without a comparison.
  if (rewrite && std::string_view(rewrite) == "1") {
    WriteBytes(file, actual);
    return ::testing::AssertionSuccess();
  }
  return MatchesGolden(actual, file);
}

std::string TestName(std::string_view caseName) {
  std::string name(caseName);
  // The cast is needed because isalnum is undefined for negative char values, which bytes of UTF-8
  // letters can be. Different cases can end up with one name: "a-b" and "a.b" both give "a_b".
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
}

}  // namespace tarvex::support
