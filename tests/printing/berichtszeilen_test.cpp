#include "printing/berichtszeilen.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "mainwindow/lohn.hpp"
#include "printing/berichtsstand.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/zustand.hpp"
#include "tools/rechnen/profil_rechner.hpp"

namespace tarvex::printing {
namespace {

// The report lines as the golden files show them: "NN|text|", CR LF as "⏎" and the
// paragraph mark (character 160) as "⍽", so line ends and trailing blanks stay visible.
std::string Zeilendump(const Berichtszeilen& zeilen) {
  std::string aus;
  for (size_t i = 0; i < zeilen.size(); ++i) {
    std::string text = zeilen[i];
    for (size_t p = 0; (p = text.find(kZeilenumbruch, p)) != std::string::npos;) text.replace(p, 2, "⏎");
    for (size_t p = 0; (p = text.find(kAbsatzzeichen, p)) != std::string::npos;) text.replace(p, 2, "⍽");
    aus += (i < 10 ? "0" : "") + std::to_string(i) + "|" + text + "|\n";
  }
  return aus;
}

// ---- Golden reports ---------------------------------------------------------------------
// Each case of tests/golden/report is a profile (*.profil, the print settings among its
// members) and its 60 report lines (*.bericht) with their derivations. The profile is
// computed; the report is built from the window after the recomputation, and building it
// leaves the state as it was.
class Goldbericht : public ::testing::TestWithParam<std::string> {};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Goldbericht);

TEST_P(Goldbericht, ZeigtSeineZeilen) {
  const std::filesystem::path basis = support::GoldenFolder("report") / GetParam();
  std::string dump;
  rechnen::Profilrechner rechner;
  rechner.nachBerechnung = [&](mainwindow::Lohn& lohn) {
    lohn.rs.Geaendert = 1;
    lohn.Bezeichnung23.SetCaption("14.12.2026");
    const std::vector<std::string> vorher = support::Zustand(lohn.rs);
    dump = Zeilendump(Berichtszeilen_bauen(Berichtsstand_aufnehmen(lohn)));
    EXPECT_EQ(support::Zustandsunterschiede(vorher, support::Zustand(lohn.rs)), "");
    EXPECT_EQ(lohn.rs.Geaendert, 1);
  };
  std::ifstream ein(basis.string() + ".profil", std::ios::binary);
  ASSERT_TRUE(ein);
  std::ostringstream aus, fehler;
  ASSERT_EQ(rechner.Verarbeiten(ein, GetParam(), aus, fehler, false), 0) << fehler.str();
  if (std::getenv("TARVEX_BERICHT_ZEIGEN")) std::fputs(dump.c_str(), stdout);
  EXPECT_TRUE(support::MatchesGolden(dump, basis.string() + ".bericht"));
}

INSTANTIATE_TEST_SUITE_P(Berichte, Goldbericht,
                         ::testing::ValuesIn(support::GoldenCases(support::GoldenFolder("report"), ".profil")),
                         [](const auto& info) { return support::TestName(info.param); });

}  // namespace
}  // namespace tarvex::printing
