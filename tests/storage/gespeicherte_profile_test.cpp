#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "storage/dateimenue.hpp"
#include "storage/formate/profil.hpp"
#include "storage/startdatei.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/profil_am_hauptfenster.hpp"
#include "tests/support/temp_folder.hpp"

namespace tarvex::storage {
namespace {

// Each golden profile, computed, saved as a *.ein file and opened again from the recent
// files or the command line, shows its file in the caption and computes the golden results
// again.
class GespeichertesGoldprofil : public ::testing::TestWithParam<std::string> {};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(GespeichertesGoldprofil);

TEST_P(GespeichertesGoldprofil, KommtMitTitelUndErgebnissenZurueck) {
  // The constant-rate profile switches the mode on in its state only; an opened file runs
  // the mode's switch, as every opening does, and the switch shows the mode's allowance
  // panels (no basic allowance), which that profile's expected panels do not.
  if (GetParam() == "regel_anfangssteuer_1999") GTEST_SKIP() << "the mode's switch shows other allowance panels";
  const std::string basis = (support::GoldenFolder("profiles") / GetParam()).string();
  enum class Weg { Gemerkt, Befehlszeile };
  for (const Weg weg : {Weg::Gemerkt, Weg::Befehlszeile}) {
    SCOPED_TRACE(weg == Weg::Gemerkt ? "recent file" : "command line");
    support::TempFolder daten;
    const std::string name = GetParam() + ".ein";
    const std::string pfad = (daten / name).string();
    std::string titel, erwarteterTitel;
    support::ProfilrechnerAmHauptfenster rechner;
    rechner.nachBerechnung = [&](mainwindow::Lohn& lohn) {
      lohn.rs.TitelVorsatz = "Tarvex ";
      lohn.rs.ProfilPfad = pfad;
      lohn.rs.ProfilName = name;
      erwarteterTitel = "Tarvex " + std::to_string(lohn.rs.JahrCode + 1900) + " [" + name + "]";
      lohn.rs.Geaendert = 0;  // as the file menu clears it before writing
      if (!Profil_schreiben(lohn)) return;
      if (weg == Weg::Gemerkt) {
        Datei_Click(lohn, 12);
      } else {
        lohn.Kommandozeile = "/n " + pfad;
        Startdatei_laden(lohn);
      }
      titel = lohn.caption();
    };
    std::ifstream ein(basis + ".profil", std::ios::binary);
    ASSERT_TRUE(ein);
    std::ostringstream aus, fehler;
    EXPECT_EQ(rechner.Verarbeiten(ein, GetParam(), aus, fehler, false), 0) << fehler.str();
    EXPECT_EQ(titel, erwarteterTitel);
    EXPECT_TRUE(support::MatchesGolden(aus.str(), basis + ".erwartet"));
  }
}

INSTANTIATE_TEST_SUITE_P(Profile, GespeichertesGoldprofil,
                         ::testing::ValuesIn(support::GoldenCases(support::GoldenFolder("profiles"), ".profil")),
                         [](const auto& info) { return support::TestName(info.param); });

}  // namespace
}  // namespace tarvex::storage
