// Start values are held to what their boxes take when tarvex.ini is read: a value no box
// would take is named at the start (file, key, value, reason, the value taken instead) and
// never reaches the computation, so a profile saved under it is one the reader takes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "storage/formate/profil.hpp"
#include "tests/support/startumgebung.hpp"
#include "tests/support/temp_folder.hpp"

namespace tarvex::storage {
namespace {

using mainwindow::Lohn;
using mainwindow::testing::Startumgebung;

std::string Lesen(const std::filesystem::path& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

TEST(StartwerteGehalten, AbgelehnterWertWirdGenanntUndNichtVerwendet) {
  struct Fall {
    const char* abschnitt;
    const char* schluessel;
    std::string wert;
    const char* grund;
    const char* verwendet;
    std::function<void(const Lohn&)> pruefen;
  };
  // The church-tax key holds the box's tick (0 or 1; 1 is the state's rate, 9 % in the
  // default Niedersachsen); the bars and lists hold their ranges; rates go up to 100 %,
  // month amounts up to 99.999,99, the accident ceiling (a year's) up to 9.999.999.
  const Fall faelle[] = {
      {"Starteinstellungen", "Kirchensteuerpflicht", "50", "kein zulässiger Wert (ganze Zahl von 0 bis 1)", "1",
       [](const Lohn& l) { EXPECT_EQ(l.rs.KiStSatz, 9.0f); }},
      {"Starteinstellungen", "Kirchensteuerpflicht", "7", "kein zulässiger Wert (ganze Zahl von 0 bis 1)", "1",
       [](const Lohn& l) { EXPECT_EQ(l.rs.KiStSatz, 9.0f); }},
      {"Starteinstellungen", "Kirchensteuerpflicht", "8,5", "kein zulässiger Wert (ganze Zahl von 0 bis 1)", "1",
       [](const Lohn& l) { EXPECT_EQ(l.rs.KiStSatz, 9.0f); }},
      // A line of ten million characters: longer than the key's four, read as its first five.
      {"Starteinstellungen", "Kirchensteuerpflicht", std::string(10'000'000, '5'), "länger als 4 Zeichen", "1",
       [](const Lohn& l) { EXPECT_EQ(l.rs.KiStSatz, 9.0f); }},
      {"Starteinstellungen", "Steuerklasse", "7", "kein zulässiger Wert (ganze Zahl von 1 bis 6)", "3",
       [](const Lohn& l) { EXPECT_EQ(l.rs.LStKlasse, 3); }},
      {"Starteinstellungen", "Kinderfreibeträge", "0,3", "kein zulässiger Wert (0 bis 99,5 in halben Schritten)", "0",
       [](const Lohn& l) { EXPECT_EQ(l.rs.KfbZahl, 0.0f); }},
      {"Starteinstellungen", "Neuland", "2", "kein zulässiger Wert (ganze Zahl von 0 bis 1)", "0",
       [](const Lohn& l) { EXPECT_EQ(l.rs.LandNeu, 0); }},
      {"Starteinstellungen", "Land", "11", "kein zulässiger Wert (ganze Zahl von 0 bis 10)", "6",
       [](const Lohn& l) { EXPECT_EQ(l.rs.LandIndex, 6); }},
      {"Starteinstellungen", "SV-Automatik", "4", "kein zulässiger Wert (ganze Zahl von 0 bis 3)", "3",
       [](const Lohn& l) { EXPECT_EQ(l.rs.SVAutoModus, 3); }},
      {"Starteinstellungen", "Sonder", "2", "kein zulässiger Wert (ganze Zahl von 0 bis 1)", "0",
       [](const Lohn& l) { EXPECT_EQ(l.rs.LStTabelle, 0); }},
      {"Starteinstellungen", "Knappschaft", "2", "kein zulässiger Wert (ganze Zahl von -1 bis 1)", "0",
       [](const Lohn& l) { EXPECT_EQ(l.rs.KnappschaftVersichert, 0); }},
      {"Starteinstellungen", "KVZusatzB", "200", "kein zulässiger Wert (0 bis 3 mit höchstens 2 Nachkommastellen)", "0",
       [](const Lohn& l) { EXPECT_EQ(l.rs.BeitrSatzKVZusatz, 0.0f); }},
      {"folgender Zeitraum", "KVB", "150", "kein zulässiger Wert (0 bis 30 mit höchstens einer Nachkommastelle)",
       "14,6", [](const Lohn& l) { EXPECT_EQ(l.rs.VorgabeKVSatz.AsText(), "14,6"); }},
      {"folgender Zeitraum", "FB", "-5", "kein zulässiger Wert (0 bis 99999,99 mit höchstens 2 Nachkommastellen)", "0",
       [](const Lohn& l) { EXPECT_EQ(l.rs.VorgabeFreiBeitrag.AsText(), "0"); }},
      {"folgender Zeitraum", "AGE", "abc", "keine Zahl", "0",
       [](const Lohn& l) { EXPECT_EQ(l.rs.VorgabeErstatt.AsText(), "0"); }},
      {"folgender Zeitraum", "FBP", "100000", "kein zulässiger Wert (0 bis 99999,99 mit höchstens 2 Nachkommastellen)",
       "0", [](const Lohn& l) { EXPECT_EQ(l.rs.VorgabeFreiPflege.AsText(), "0"); }},
      {"folgender Zeitraum", "AGEP", "-1", "kein zulässiger Wert (0 bis 99999,99 mit höchstens 2 Nachkommastellen)",
       "0", [](const Lohn& l) { EXPECT_EQ(l.rs.VorgabeErstPflege.AsText(), "0"); }},
      // The rate in force is the state's of the year: the default state has no chamber, 0.
      {"Kammerbeitrag", "Prozent", "150", "kein zulässiger Wert (0 bis 100 mit höchstens 2 Nachkommastellen)", "0",
       [](const Lohn& l) {
         EXPECT_EQ(l.rs.KammerSatzIni, 0.15f);
         EXPECT_EQ(l.rs.KammerSatz, 0.0f);
       }},
      {"Kammerbeitrag", "maximal", "-3", "kein zulässiger Wert (0 bis 99999,99 mit höchstens 2 Nachkommastellen)", "0",
       [](const Lohn& l) { EXPECT_EQ(l.rs.KammerMaxIni, 0.0f); }},
      {"Arbeitgeber", "U1", "120", "kein zulässiger Wert (0 bis 100 mit höchstens 3 Nachkommastellen)", "0",
       [](const Lohn& l) { EXPECT_EQ(l.rs.SatzU1.AsText(), "0"); }},
      {"Arbeitgeber", "U2", "-1", "kein zulässiger Wert (0 bis 100 mit höchstens 3 Nachkommastellen)", "0",
       [](const Lohn& l) { EXPECT_EQ(l.rs.SatzU2.AsText(), "0"); }},
      {"Arbeitgeber", "BGG", "x", "keine Zahl", "0", [](const Lohn& l) { EXPECT_EQ(l.rs.SatzBG.AsText(), "0"); }},
      {"Arbeitgeber", "BG-Grenze", "-1", "kein zulässiger Wert (ganze Zahl von 0 bis 9999999)", "144000",
       [](const Lohn& l) { EXPECT_EQ(l.rs.BGGrenzeStart, 144000.0f); }},
      {"Randeinstellung", "oben", "150", "kein zulässiger Wert (ganze Zahl von 0 bis 100)", "100",
       [](const Lohn& l) { EXPECT_EQ(l.rs.DruckRandOben, 100); }},
      {"Randeinstellung", "Fontsize", "20", "kein zulässiger Wert (ganze Zahl von 8 bis 12)", "11",
       [](const Lohn& l) { EXPECT_EQ(l.rs.DruckSchrift, 11); }},
      {"Randeinstellung", "Euro", "2", "kein zulässiger Wert (ganze Zahl von 0 bis 1)", "0",
       [](const Lohn& l) { EXPECT_EQ(l.rs.DruckMitEuro, 0); }},
      {"Farben", "Auswahl", "9", "kein zulässiger Wert (ganze Zahl von 0 bis 5)", "0",
       [](const Lohn& l) { EXPECT_EQ(l.rs.FarbAuswahl, 0); }},
      {"Feldtrenner", "Zeichen", "3", "kein zulässiger Wert (ganze Zahl von 0 bis 2)", "0",
       [](const Lohn& l) { EXPECT_EQ(l.rs.FeldtrennerWahl, 0); }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.schluessel) + "=" + f.wert.substr(0, 8));
    Startumgebung u;
    u.doubles.clock.Set(2023, 6, 15, 9);
    u.Ini(std::string("[") + f.abschnitt + "]\n" + f.schluessel + "=" + f.wert);
    Lohn* lohn = u.Starten();
    ASSERT_NE(lohn, nullptr);
    ASSERT_EQ(u.doubles.messages.shown.size(), 1u);
    const auto& meldung = u.doubles.messages.shown[0];
    EXPECT_EQ(meldung.title, "Starteinstellungen");
    EXPECT_EQ(meldung.prompt, "Die Starteinstellungen in „" + u.IniDatei().string() +
                                  "“ enthalten Werte, die nicht übernommen werden:\n[" + f.abschnitt + "] " +
                                  f.schluessel + " = „" + (f.wert.size() > 8 ? f.wert.substr(0, 5) + "…" : f.wert) +
                                  "“: " + f.grund + "; es gilt „" + f.verwendet + "“.");
    f.pruefen(*lohn);

    // A profile saved under these start settings is one the reader takes again.
    support::TempFolder daten;
    const std::filesystem::path pfad = daten / "start.ein";
    u.doubles.files.answers.push_back(pfad.string());
    lohn->mnuDat_Click(3);
    const Profillesung lesung = ParseProfile(Lesen(pfad));
    EXPECT_TRUE(lesung.profil) << lesung.fehler;
    u.doubles.files.answers.push_back(pfad.string());
    lohn->mnuDat_Click(1);
    EXPECT_EQ(u.doubles.messages.shown.size(), 1u);
    EXPECT_EQ(lohn->rs.ProfilPfad, pfad.string());
  }
}

}  // namespace
}  // namespace tarvex::storage
