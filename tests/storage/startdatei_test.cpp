#include "storage/startdatei.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/einstellungen.hpp"
#include "platform/numeric/number_parse.hpp"
#include "storage/dateien.hpp"
#include "storage/registrieren.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/hauptfenster_fixture.hpp"
#include "tests/support/startumgebung.hpp"

namespace tarvex::storage {
namespace {

namespace fs = std::filesystem;

// The command line names a profile after an optional switch; the path is taken whole,
// blanks inside kept, and made absolute against the working folder.
TEST(Startdatei, BefehlszeileNenntDenPfad) {
  const std::string hier = fs::current_path().string();
  struct Fall {
    const char* zeile;
    std::optional<std::string> pfad;
  };
  const Fall faelle[] = {
      {"/n /daten/x.ein", "/daten/x.ein"},
      {"-n  /daten/x.EIN ", "/daten/x.EIN"},
      {"/N /daten/Lohn 2023.Ein", "/daten/Lohn 2023.Ein"},
      {"  /daten/x.ein  ", "/daten/x.ein"},
      {"x.ein", hier + "/x.ein"},
      {"/n profile/../x.ein", hier + "/profile/../x.ein"},  // the system resolves "..", links and all
      {"/nfs/home/x.ein", "/nfs/home/x.ein"},               // a path that begins like the switch
      {"/daten/x.ein.txt", std::nullopt},
      {"x.txt", std::nullopt},
      {"/n", std::nullopt},
      {"", std::nullopt},
      {"ein", std::nullopt},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zeile);
    EXPECT_EQ(Startdatei_aus(f.zeile), f.pfad);
  }
}

// The start file goes through the file menu's opening: a file that is not there says so
// with its absolute path, and the new profile stays, unchanged.
TEST(Startdatei, FehlendeDateiMeldetDenAbsolutenPfad) {
  struct Fall {
    const char* zeile;
    bool geoeffnet;
  };
  const Fall faelle[] = {
      {"/n fehlt.ein", true},
      {"-n  FEHLT.EIN ", true},
      {"fehlt.txt", false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zeile);
    mainwindow::testing::Hauptfenster h;
    h.fenster.DateidienstAnmelden(std::make_shared<Dateien>());
    h.fenster.AbleitungAnmelden(dialogs::Einstellungen_ableiten);
    h.rs.ProfilName = "Neue Datei";
    h.rs.Geaendert = 1;
    h.lohn.Kommandozeile = f.zeile;
    Startdatei_laden(h.lohn);
    if (f.geoeffnet) {
      ASSERT_EQ(h.dienste.messages.shown.size(), 1u);
      EXPECT_EQ(h.dienste.messages.shown[0].title, "Abbruch");
      EXPECT_EQ(h.dienste.messages.shown[0].prompt,
                "Die Datei „" + *Startdatei_aus(f.zeile) +
                    "“ wurde nicht gefunden oder kann nicht gelesen werden.\nDie Datei oder ein Ordner des Pfades "
                    "fehlt.");
      EXPECT_EQ(Startdatei_aus(f.zeile)->front(), '/');
      EXPECT_EQ(h.rs.StartDatei, *Startdatei_aus(f.zeile));
    } else {
      EXPECT_TRUE(h.dienste.messages.shown.empty());
    }
    EXPECT_EQ(h.rs.ProfilName, "Neue Datei");
    EXPECT_EQ(h.rs.Geaendert, 0);
    EXPECT_TRUE(h.lohn.LetzteDateien[1].empty());
  }
}

// A whole start with the storage layer: the missing start file is reported and the start
// goes on to its end.
TEST(Startdatei, ProgrammstartGehtNachFehlenderDateiWeiter) {
  mainwindow::testing::Startumgebung u;
  mainwindow::Fensterregister fenster;
  storage::Registrieren(fenster);
  u.programm = mainwindow::Programmstart(u.dienste, "/n /gibt/es/nicht.ein", fenster);
  ASSERT_NE(u.programm, nullptr);
  bool gemeldet = false;
  for (const auto& m : u.doubles.messages.shown) {
    gemeldet = gemeldet || m.prompt ==
                               "Die Datei „/gibt/es/nicht.ein“ wurde nicht gefunden oder kann nicht gelesen "
                               "werden.\nDie Datei oder ein Ordner des Pfades fehlt.";
  }
  EXPECT_TRUE(gemeldet);
  EXPECT_EQ(u.programm->lohn->rs.StartFertig, 1);
  EXPECT_EQ(u.programm->lohn->rs.Geaendert, 0);
  u.programm.reset();  // before the registry it uses
}

// A profile of the previous version whose net deduction 3 holds 5000000, its box's limit
// being 99.999,99, once showed "Bitte geben Sie eine gültige Zahl ein!" at the start, once for
// each such amount, from the settings dialog loaded while the profile was applied, and the
// amounts stayed in force. Started with it, the program refuses the file once, naming it, the
// first such item and its limit, and the new profile stays as it was.
TEST(Startdatei, BetragUeberDerGrenzeSeinesFeldesWirdAbgelehnt) {
  // Pieces of the new profile's line 1: item 58 after its label, item 45 after item 44.
  const std::string abzug3 = "\"Netto-Be-/Abzug 3:\",0,";
  const std::string abzug1 = "5.5,0,0,1,0,\"davon";
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> ersetzt;
    const char* posten;  // the item the refusal names: the first beyond its limit
  };
  const Case faelle[] = {
      {"item 58", {{abzug3, "\"Netto-Be-/Abzug 3:\",5000000,"}}, "58 (Netto-Be-/Abzug 3)"},
      {"items 45 and 58",
       {{abzug3, "\"Netto-Be-/Abzug 3:\",5000000,"}, {abzug1, "5.5,-5000000,0,1,0,\"davon"}},
       "45 (Netto-Be-/Abzug 1)"},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    mainwindow::testing::Startumgebung u;
    support::TempFolder daten;
    std::string bytes = support::ReadBytes(support::GoldenFolder("ein") / "neues_profil.ein");
    for (const auto& [vorher, nachher] : c.ersetzt) {
      const size_t stelle = bytes.find(vorher);
      ASSERT_NE(stelle, std::string::npos) << vorher;
      bytes.replace(stelle, vorher.size(), nachher);
    }
    const std::string pfad = (daten.path() / "alt.ein").string();
    support::WriteBytes(pfad, bytes);

    mainwindow::Lohn* lohn = u.Starten("/n " + pfad);
    ASSERT_NE(lohn, nullptr);
    std::vector<std::string> abbruch;
    for (const auto& m : u.doubles.messages.shown) {
      EXPECT_NE(m.prompt, platform::kKeineGueltigeZahl);
      if (m.title == "Abbruch") abbruch.push_back(m.prompt);
    }
    ASSERT_EQ(abbruch.size(), 1u);
    EXPECT_EQ(abbruch[0], "Kann Datei nicht öffnen!\n„" + pfad + "“\nZeile 1, Posten " + c.posten +
                              ": Zahl zu groß, höchstens 99.999,99");
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(lohn->rs.NettoBeAbzug[i], 0) << i;
    EXPECT_EQ(lohn->rs.ProfilName, "Neue Datei");
    EXPECT_EQ(lohn->rs.Geaendert, 0);
  }
}

}  // namespace
}  // namespace tarvex::storage
