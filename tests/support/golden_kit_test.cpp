#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/golden.hpp"
#include "tests/support/temp_folder.hpp"

namespace tarvex::support {
namespace {

namespace fs = std::filesystem;
using Zeilen = std::vector<std::string>;

TEST(GoldenKitTest, CasesAreTheSortedFilesOfOneExtension) {
  TempFolder temp;
  for (const char* name : {"b.profil", "a.profil", "a.erwartet", "c.txt", "profil"}) WriteBytes(temp / name, "x");
  fs::create_directory(temp / "d.profil");  // a folder is no case
  EXPECT_EQ(GoldenCases(temp.path(), ".profil"), (Zeilen{"a", "b"}));
  EXPECT_EQ(GoldenCases(temp.path(), ".csv"), Zeilen{});
  EXPECT_FALSE(GoldenCases(GoldenFolder("profiles"), ".profil").empty());
}

// Line ends of either kind; the blank lines at the end do not count, inner ones do.
TEST(GoldenKitTest, LinesSplitAtEitherLineEnd) {
  struct Case {
    const char* text;
    Zeilen lines;
  };
  const Case cases[] = {
      {"", {}},
      {"\n\r\n", {}},
      {"a", {"a"}},
      {"a\r\nb\nc\r\n", {"a", "b", "c"}},
      {"a\n\nb\n\n\n", {"a", "", "b"}},
      {"a\rb\n", {"a\rb"}},  // a lone CR stays in its line
  };
  for (const Case& c : cases) EXPECT_EQ(Lines(c.text), c.lines) << c.text;
}

// Derivation lines go wherever they stand, also when they end the file after a blank line;
// a '#' inside a line is kept.
TEST(GoldenKitTest, GoldenLinesDropTheDerivation) {
  TempFolder temp;
  WriteBytes(temp / "f.erwartet",
             "# Taxable 36000 - 1230 = 34770\r\n"
             "Lohnsteuer=350.91\r\n"
             "# the surcharge stays below the exemption limit\n"
             "Soli=0 # none\n"
             "\n"
             "# end\n");
  EXPECT_EQ(GoldenLines(temp / "f.erwartet"), (Zeilen{"Lohnsteuer=350.91", "Soli=0 # none"}));
  EXPECT_EQ(GoldenText(temp / "f.erwartet", "\r\n"), "Lohnsteuer=350.91\r\nSoli=0 # none");
  EXPECT_EQ(GoldenLines(temp / "fehlt.erwartet"), Zeilen{});  // a missing file has no lines
}

TEST(GoldenKitTest, LineDiffNamesTheDifferingLines) {
  EXPECT_EQ(LineDiff({"a", "b"}, {"a", "b"}), "");
  EXPECT_EQ(LineDiff({"a", "b"}, {"a", "c", "d"}), "Zeile 2:\n- b\n+ c\nZeile 3:\n- <fehlt>\n+ d\n");
  EXPECT_EQ(LineDiff({"a"}, {}), "Zeile 1:\n- a\n+ <fehlt>\n");
}

// An output matches its golden file whatever its line ends; a differing or missing line
// fails with the file's name and the diff, and so does a missing file.
TEST(GoldenKitTest, MatchesGoldenShowsTheDiff) {
  TempFolder temp;
  WriteBytes(temp / "f.txt", "# derivation\nLohnsteuer=350.91\nSoli=0\n");
  EXPECT_TRUE(MatchesGolden("Lohnsteuer=350.91\r\nSoli=0\r\n\r\n", temp / "f.txt"));
  const ::testing::AssertionResult anders = MatchesGolden("Lohnsteuer=350.92\n", temp / "f.txt");
  EXPECT_FALSE(anders);
  EXPECT_EQ(std::string(anders.message()), (temp / "f.txt").string() +
                                               ":\nZeile 1:\n- Lohnsteuer=350.91\n+ Lohnsteuer=350.92\n"
                                               "Zeile 2:\n- Soli=0\n+ <fehlt>\n");
  EXPECT_FALSE(MatchesGolden("", temp / "fehlt.txt"));
}

TEST(GoldenKitTest, TestNameKeepsLettersAndDigits) {
  EXPECT_EQ(TestName("2023_juli-klasse4.faktor"), "2023_juli_klasse4_faktor");
  EXPECT_EQ(TestName("größe"), "gr____e");  // each byte of an umlaut
}

}  // namespace
}  // namespace tarvex::support
