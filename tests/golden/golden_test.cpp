#include "tests/support/golden.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ios>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "tools/rechnen/profil_rechner.hpp"

namespace tarvex::rechnen {
namespace {

namespace fs = std::filesystem;

using support::GoldenCases;
using support::Lines;

class GoldenProfilTest : public ::testing::TestWithParam<std::string> {};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(GoldenProfilTest);

TEST_P(GoldenProfilTest, ComputesTheExpectedResults) {
  const fs::path basis = support::GoldenFolder("profiles") / GetParam();
  std::ifstream ein(basis.string() + ".profil", std::ios::binary);
  ASSERT_TRUE(ein) << "missing profile";
  std::ostringstream aus, fehler;
  Profilrechner rechner;
  EXPECT_EQ(rechner.Verarbeiten(ein, GetParam(), aus, fehler, false), 0) << fehler.str();
  EXPECT_TRUE(support::MatchesGolden(aus.str(), basis.string() + ".erwartet"));
}

INSTANTIATE_TEST_SUITE_P(Profile, GoldenProfilTest,
                         ::testing::ValuesIn(GoldenCases(support::GoldenFolder("profiles"), ".profil")),
                         [](const auto& info) { return support::TestName(info.param); });

TEST(ProfilrechnerTest, RefusesMalformedLinesWithTheirLineNumbers) {
  std::istringstream ein(
      "GeldEingabe=3000\n"
      "Unbekannt=1\n"  // line 2: unknown name
      "\n"
      "LStKlasse=drei\n"  // line 4: not a number
      "\n"
      "ohne Gleichheitszeichen\n"  // line 6
      "\n"
      "NettoBeAbzug(9)=1\n"  // line 8: index out of range
      "\n"
      "LStKlasse=2.5\n"  // line 10: not whole
      "\n"
      "JahrCode=91\n"  // line 12: outside 92..123
      "\n"
      "GeldEingabe=2500\n");
  std::ostringstream aus, fehler;
  Profilrechner rechner;
  EXPECT_EQ(rechner.Verarbeiten(ein, "t", aus, fehler, false), 6);
  const std::string meldungen = fehler.str();
  for (const char* erwartet :
       {"t:2: unbekannter Name „Unbekannt“", "t:4: Wert „drei“ für LStKlasse nicht lesbar", "t:6: „Name=Wert“ erwartet",
        "t:8: NettoBeAbzug braucht einen Index 0 bis 4", "t:10: Wert „2.5“ für LStKlasse nicht lesbar",
        "t:12: JahrCode muss zwischen 92 und 123 liegen"}) {
    EXPECT_NE(meldungen.find(erwartet), std::string::npos) << erwartet << "\n" << meldungen;
  }
  // Only the last profile is computed.
  EXPECT_NE(aus.str().find("BruttoEinkommen=2.500,00  €"), std::string::npos);
  EXPECT_EQ(aus.str().find("BruttoEinkommen=3.000,00"), std::string::npos);
}

// A value the member or the type cannot hold is refused with the line it stands in, before
// anything is converted: a selector outside its range would read outside the year tables,
// a number beyond the double range must not fail later at the profile's first line.
TEST(ProfilrechnerTest, RefusesValuesOutsideTheirRangeWithTheirLineNumbers) {
  struct Case {
    const char* zeile;
    const char* meldung;  // empty: the profile is computed
  };
  const Case cases[] = {
      {"BBGGebietRV=-1", "BBGGebietRV muss zwischen 0 und 1 liegen"},
      {"BBGGebietKV=7", "BBGGebietKV muss zwischen 0 und 1 liegen"},
      {"LandNeu=32767", "LandNeu muss zwischen 0 und 1 liegen"},
      {"KnappschaftVersichert=32767", "KnappschaftVersichert muss zwischen 0 und 1 liegen"},
      {"KnappschaftVersichert=2", "KnappschaftVersichert muss zwischen 0 und 1 liegen"},
      {"LandIndex=11", "LandIndex muss zwischen 0 und 10 liegen"},
      {"FeiertagKomp=0", "FeiertagKomp muss zwischen 1 und 2 liegen"},
      {"MiniJobSVArt=6", "MiniJobSVArt muss zwischen 0 und 5 liegen"},
      {"LStKlasse=99999999999999999999", "LStKlasse muss zwischen 1 und 6 liegen"},
      {"JahrCode=1e400", "JahrCode muss zwischen 92 und 123 liegen"},
      {"RechenMonat=-1e400", "RechenMonat muss zwischen 1 und 12 liegen"},
      // 16- and 32-bit members without a range of their own take their type's range.
      {"SVTageAnzahl=32768", "Wert „32768“ für SVTageAnzahl nicht lesbar (außerhalb des Wertebereichs)"},
      {"SVTageAnzahl=1e400", "Wert „1e400“ für SVTageAnzahl nicht lesbar (außerhalb des Wertebereichs)"},
      {"FarbTabelle(0)=2147483648", "Wert „2147483648“ für FarbTabelle(0) nicht lesbar (außerhalb des Wertebereichs)"},
      {"SVTageAnzahl=1e-400", "Wert „1e-400“ für SVTageAnzahl nicht lesbar (keine ganze Zahl)"},
      // Single, double, currency and variant members beyond their range.
      {"KfbZahl=1e39", "Wert „1e39“ für KfbZahl nicht lesbar (außerhalb des Wertebereichs)"},
      {"FaktorverfWert=1e400", "Wert „1e400“ für FaktorverfWert nicht lesbar (außerhalb des Wertebereichs)"},
      {"VersorgSonderzahlung=1e15", "Wert „1e15“ für VersorgSonderzahlung nicht lesbar (außerhalb des Wertebereichs)"},
      {"BruttoEingabe=1e400", "Wert „1e400“ für BruttoEingabe nicht lesbar (außerhalb des Wertebereichs)"},
      // Controls and indexes.
      {"GeldEingabe=1e400", "Wert „1e400“ für GeldEingabe: außerhalb des Wertebereichs"},
      {"PVP=1e400", "Wert „1e400“ für PVP: 0, 1 oder 2 erwartet"},
      {"NettoBeAbzug(1e400)=1", "Index von „NettoBeAbzug(1e400)“ nicht lesbar"},
      // The ends of the ranges are taken.
      {"BBGGebietKV=1", ""},
      {"LandIndex=10", ""},
      {"KnappschaftVersichert=0", ""},
      {"JahrCode=92", ""},
  };
  for (const Case& c : cases) {
    std::istringstream ein(std::string("GeldEingabe=3000\n") + c.zeile + "\n");
    std::ostringstream aus, fehler;
    Profilrechner rechner;
    const bool gut = std::string(c.meldung).empty();
    EXPECT_EQ(rechner.Verarbeiten(ein, "t", aus, fehler, false), gut ? 0 : 1) << c.zeile;
    EXPECT_EQ(fehler.str(), gut ? "" : std::string("t:2: ") + c.meldung + "\n") << c.zeile;
    EXPECT_EQ(aus.str().empty(), !gut) << c.zeile;
  }
}

// The working old-age pensioner in the Übergangsbereich, June 2023, 1500: the calculator reads
// the one rule as the main window does. With the pension and unemployment rates back on he is
// insured and pays as any insured employee: employee 2 x ANB(1324,32, 9,3) = 123,16 and
// ANB(1324,32, 2,6) = 17,22 on his own base 2000/1480 x 980; the employer the totals on the
// reduced base 1445,93 less them: 268,94 - 123,16 = 145,78 and 37,60 - 17,22 = 20,38. With the
// rates off he is free: the employer's halves on the pay, 9,3 % and 1,3 % of 1500 = 139,50 and
// 19,50 (derivations in tests/core/uebergangsbereich_arbeitgeber_test.cpp).
TEST(ProfilrechnerTest, WorkingPensionerInTheZoneByTheRatesInForce) {
  const auto zeile = [](const std::string& aus, const std::string& name) {
    const size_t anfang = aus.find("\n" + name + "=");
    if (anfang == std::string::npos) return std::string("fehlt");
    const size_t wert = anfang + name.size() + 2;
    return aus.substr(wert, aus.find('\n', wert) - wert);
  };
  struct Case {
    const char* name;
    const char* zusatz;  // lines after the common profile
    const char* anRV;
    const char* anAV;
    const char* agRV;
    const char* agAV;
  };
  const Case cases[] = {
      {"insured", "", "123.16", "17.22", "145.78", "20.38"},
      {"pensioner, rates back on", "Alter64=1\nGeburtsjahrIndex=17\nAltersrentenBezug=1\n", "123.16", "17.22", "145.78",
       "20.38"},
      {"pensioner, rates off", "Alter64=1\nGeburtsjahrIndex=17\nAltersrentenBezug=1\nRVSatzAn=0\nAVSatzAn=0\n", "0",
       "0", "139.5", "19.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::istringstream ein(std::string("JahrCode=123\nRechenMonat=6\nGleitzoneAn=-1\n") + c.zusatz +
                           "GeldEingabe=1500\n");
    std::ostringstream aus, fehler;
    Profilrechner rechner;
    ASSERT_EQ(rechner.Verarbeiten(ein, "t", aus, fehler, false), 0) << fehler.str();
    EXPECT_EQ(zeile(aus.str(), "ANBeitragRV"), c.anRV);
    EXPECT_EQ(zeile(aus.str(), "ANBeitragAV"), c.anAV);
    EXPECT_EQ(zeile(aus.str(), "AGAnteilRV"), c.agRV);
    EXPECT_EQ(zeile(aus.str(), "AGAnteilAV"), c.agAV);
  }
}

// The employer's part of the capital-forming payments stands beside them as the main window
// shows it, in parentheses while the gross contains it, in the year the lines end in: the
// calculator's year choice converts no amounts, so 40 DM stated in 1997 stay 40,00 in 2022,
// as in the window with the conversion switched off.
TEST(ProfilrechnerTest, VWLEmployerPartAsTheWindowShowsIt) {
  struct Case {
    const char* zeilen;
    const char* vl;
  };
  const Case cases[] = {
      {"JahrCode=97\nVWLBetrag=78\nVWLAGAnteil=40\n", "(40,00)"},
      {"JahrCode=97\nVWLBetrag=78\nVWLAGAnteil=40\nJahrCode=122\n", "(40,00)"},
      {"JahrCode=122\nVWLBetrag=40\nVWLAGAnteil=20.45\nVWLAGzuBrutto=1\n", "20,45+"},
      {"JahrCode=122\nVWLBetrag=40\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zeilen);
    std::istringstream ein(std::string("GeldEingabe=3000\n") + c.zeilen);
    std::ostringstream aus, fehler;
    Profilrechner rechner;
    ASSERT_EQ(rechner.Verarbeiten(ein, "t", aus, fehler, false), 0) << fehler.str();
    EXPECT_NE(aus.str().find(std::string("\nVL=") + c.vl + "\n"), std::string::npos) << aus.str();
  }
}

// The program's exit status: 0 all computed, 1 a profile skipped, 2 an input that is missing,
// a folder or unreadable, with a message naming it.
TEST(ProfilrechnerTest, ExitStatusForFoldersAndUnreadableInput) {
  const fs::path profile = support::GoldenFolder("profiles");
  const std::string gut = (profile / "2023_klasse1_nrw.profil").string();
  const std::string fehlerhaft = (support::GoldenFolder("") / "fehlerhaft.profil").string();
  const std::string fehlt = (profile / "gibt_es_nicht.profil").string();
  struct Case {
    std::vector<std::string> argumente;
    int status;
    std::string meldung;  // the beginning of the error output
  };
  const Case cases[] = {
      {{gut}, 0, ""},
      {{fehlerhaft}, 1, fehlerhaft + ":3: "},
      {{profile.string()}, 2, profile.string() + ": Datei kann nicht gelesen werden\n"},
      {{fehlt}, 2, fehlt + ": Datei kann nicht gelesen werden\n"},
      {{gut, profile.string(), gut}, 2, profile.string() + ": Datei kann nicht gelesen werden\n"},
  };
  for (const Case& c : cases) {
    std::istringstream leer;
    std::ostringstream aus, fehler;
    EXPECT_EQ(Programm(c.argumente, leer, aus, fehler), c.status) << c.argumente[0];
    EXPECT_EQ(fehler.str().substr(0, c.meldung.size()), c.meldung) << c.argumente[0];
  }

  // Standard input that fails while it is read.
  struct Kaputt : std::streambuf {
    int_type underflow() override { throw std::ios_base::failure("Lesefehler"); }
  } kaputt;
  std::istream ein(&kaputt);
  std::ostringstream aus, fehler;
  EXPECT_EQ(Programm({}, ein, aus, fehler), 2);
  EXPECT_EQ(fehler.str(), "<stdin>: Datei kann nicht gelesen werden\n");
}

TEST(ProfilrechnerTest, CsvHasOneHeaderAndOneRowPerProfile) {
  std::istringstream ein("GeldEingabe=3000\n\nGeldEingabe=2000\n");
  std::ostringstream aus, fehler;
  Profilrechner rechner;
  EXPECT_EQ(rechner.Verarbeiten(ein, "t", aus, fehler, true), 0);
  const auto zeilen = Lines(aus.str());
  ASSERT_EQ(zeilen.size(), 3u);
  EXPECT_EQ(zeilen[0].rfind("BruttoEinkommen;VorteilsGeld;", 0), 0u);
  EXPECT_EQ(zeilen[1].rfind("3.000,00  €;", 0), 0u);
  EXPECT_EQ(zeilen[2].rfind("2.000,00  €;", 0), 0u);
}

}  // namespace
}  // namespace tarvex::rechnen
