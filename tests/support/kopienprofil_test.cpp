// The fixture of windows without the main window: a profile file put in force on its copy
// holds the results tarvex-rechnen computes for it, and the copy's entry points recompute.

#include "tests/support/kopienprofil.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/golden.hpp"
#include "tools/rechnen/profil_rechner.hpp"

namespace tarvex::support {
namespace {

class KopienprofilTest : public ::testing::TestWithParam<std::string> {};

// Every figure of a golden profile, as its .erwartet file derives it (the messages aside).
TEST_P(KopienprofilTest, ProfileFileHoldsTheResultsTarvexRechnenComputes) {
  const std::filesystem::path basis = GoldenFolder("profiles") / GetParam();
  Kopienprofil p;
  p.Profil(basis.string() + ".profil");
  std::vector<std::string> zeilen;
  for (const auto& [name, wert] : rechnen::Ergebnis(p.lohn, p.rs).werte) zeilen.push_back(name + "=" + wert);
  std::vector<std::string> erwartet;
  for (const std::string& zeile : GoldenLines(basis.string() + ".erwartet")) {
    if (!zeile.starts_with("Meldung=")) erwartet.push_back(zeile);
  }
  EXPECT_EQ(LineDiff(erwartet, zeilen), "");
}

INSTANTIATE_TEST_SUITE_P(Profile, KopienprofilTest,
                         ::testing::ValuesIn(GoldenCases(GoldenFolder("profiles"), ".profil")),
                         [](const auto& info) { return TestName(info.param); });

TEST(KopienprofilEntryPointsTest, GrossAndClassPutInGiveTheFiguresOfTheProfileFile) {
  // The base profile with a gross of 3000 in class I is 2023_klasse1_nrw.profil; its wage
  // tax 350,91 € and net 2.034,76 € are derived in 2023_klasse1_nrw.erwartet.
  Kopienprofil p;
  p.Steuerklasse(1);
  p.Brutto(3000);
  EXPECT_EQ(p.lohn.Steuern.caption(), "350,91  €");
  EXPECT_EQ(p.lohn.NettoE.caption(), "2.034,76  €");
}

}  // namespace
}  // namespace tarvex::support
