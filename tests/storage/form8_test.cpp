// The storage-folders window: its fields filled from the state, "&Standard", "Zuweisen" through
// the scripted folder chooser, "&Übernehmen" creating every missing level, a folder that
// cannot be created (named in a message and still taken over), "&Abbrechen", the [Ordner]
// keys written whole in Windows-1252, the opening from the main window's menu with its
// enlargement and centring, and the layout as designed.

#include "storage/form8.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/ini/private_profile.hpp"
#include "platform/services/message_service.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/hauptfenster_fixture.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/zustand.hpp"

namespace tarvex::storage {
namespace {

namespace fs = std::filesystem;
namespace pf = tarvex::platform;
using mainwindow::testing::Hauptfenster;

// The main window with its four folders below the test's folder, none of them existing.
struct Ordnerfenster {
  Hauptfenster h;
  fs::path wurzel = h.ordner.path() / "Tarvex";

  Ordnerfenster() {
    h.rs.Basisordner = wurzel.string();
    h.rs.OrdnerDaten = "/srv/lohn/Profile";
    h.rs.OrdnerStunden = (wurzel / "Stunden").string();
    h.rs.OrdnerAutos = "";
    h.rs.OrdnerGrafiken = "/home/anna/Bilder/Lohn";
    h.rs.Geaendert = 0;
  }

  std::vector<std::string> Ordner() const {
    return {h.rs.OrdnerDaten, h.rs.OrdnerStunden, h.rs.OrdnerAutos, h.rs.OrdnerGrafiken};
  }
  static std::vector<std::string> Felder(Form8& f) {
    return {f.fillist(0).text(), f.fillist(1).text(), f.fillist(2).text(), f.fillist(3).text()};
  }
  void Eintragen(Form8& f, const std::vector<std::string>& ordner) {
    for (int i = 0; i < 4; ++i) f.fillist(i).SetText(ordner[static_cast<size_t>(i)]);
  }
  // The four [Ordner] keys as the next start reads them, through a buffer large enough for any path.
  std::vector<std::string> Ini() const {
    std::vector<std::string> werte;
    for (const char* k : {"Daten", "Stunden", "Autos", "Grafiken"}) {
      werte.push_back(pf::GetPrivateProfileString("Ordner", k, "<fehlt>", 4096, h.rs.IniPfad));
    }
    return werte;
  }
};

TEST(Speicherorte, FelderZeigenDieOrdnerDesZustands) {
  Ordnerfenster o;
  Form8 fenster(o.h.lohn);
  fenster.Load();
  EXPECT_EQ(fenster.caption(), "Speichereinstellungen");
  EXPECT_EQ(Ordnerfenster::Felder(fenster), o.Ordner());
  // Loading neither writes the state nor marks the profile changed.
  EXPECT_EQ(o.h.rs.Geaendert, 0);
}

// "&Standard" fills the base folder's four subfolders into the fields only; "&Abbrechen"
// afterwards leaves the state, the start settings and the disk as they were.
TEST(Speicherorte, StandardUndAbbrechenAendernNichts) {
  Ordnerfenster o;
  const std::vector<std::string> vorher = support::Zustand(o.h.rs);
  Form8 fenster(o.h.lohn);
  fenster.Load();
  fenster.Command1.Click();
  const std::string w = o.wurzel.string();
  EXPECT_EQ(Ordnerfenster::Felder(fenster),
            (std::vector<std::string>{w + "/Daten", w + "/Stunden", w + "/Autos", w + "/Grafiken"}));
  EXPECT_EQ(support::Zustandsunterschiede(vorher, support::Zustand(o.h.rs)), "");
  fenster.Beenden(0).Click();
  EXPECT_FALSE(fenster.loaded());
  EXPECT_EQ(support::Zustandsunterschiede(vorher, support::Zustand(o.h.rs)), "");
  EXPECT_FALSE(fs::exists(o.h.rs.IniPfad));
  EXPECT_FALSE(fs::exists(o.wurzel));
  EXPECT_TRUE(o.h.dienste.messages.shown.empty());
}

// A base folder that ends in "/" gives no doubled separator.
TEST(Speicherorte, StandardUnterEinemBasisordnerMitSchraegstrich) {
  Ordnerfenster o;
  o.h.rs.Basisordner = "/home/anna/.config/Tarvex/";
  Form8 fenster(o.h.lohn);
  fenster.Load();
  fenster.Command1.Click();
  EXPECT_EQ(fenster.fillist(2).text(), "/home/anna/.config/Tarvex/Autos");
}

// "Zuweisen" of row i opens the folder chooser at that row's folder and puts the choice into
// that row only; Cancel (or an empty answer) leaves the field; a closing "/" is dropped, the
// root keeps its own.
TEST(Speicherorte, ZuweisenUebernimmtDieWahlDesOrdnerwaehlers) {
  struct Fall {
    const char* name;
    int16_t zeile;
    std::optional<std::string> antwort;
    const char* titel;
    std::string feld;  // the row's field afterwards
  };
  const Fall faelle[] = {
      {"Daten chosen", 0, "/daten/neu", "Ordner für Daten wählen", "/daten/neu"},
      {"Stunden with closing slash", 1, "/mnt/Stunden/", "Ordner für Stunden wählen", "/mnt/Stunden"},
      {"Autos: the root", 2, "/", "Ordner für Autos wählen", "/"},
      {"Grafiken with umlauts", 3, "/home/jörg/Grafiken für 2023", "Ordner für Grafiken wählen",
       "/home/jörg/Grafiken für 2023"},
      {"cancelled", 0, std::nullopt, "Ordner für Daten wählen", "/srv/lohn/Profile"},
      {"empty answer", 3, "", "Ordner für Grafiken wählen", "/home/anna/Bilder/Lohn"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Ordnerfenster o;
    Form8 fenster(o.h.lohn);
    fenster.Load();
    const std::vector<std::string> vorher = Ordnerfenster::Felder(fenster);
    o.h.dienste.files.answers = {f.antwort};
    fenster.Command2(f.zeile).Click();
    ASSERT_EQ(o.h.dienste.files.asked.size(), 1u);
    const auto& gefragt = o.h.dienste.files.asked[0];
    EXPECT_TRUE(gefragt.chooseFolder);
    EXPECT_EQ(gefragt.title, f.titel);
    EXPECT_EQ(gefragt.folder, vorher[static_cast<size_t>(f.zeile)]);
    std::vector<std::string> erwartet = vorher;
    erwartet[static_cast<size_t>(f.zeile)] = f.feld;
    EXPECT_EQ(Ordnerfenster::Felder(fenster), erwartet);
    // Nothing is taken over before "&Übernehmen".
    EXPECT_EQ(o.Ordner(), vorher);
    EXPECT_TRUE(fenster.loaded());
  }
}

// "&Übernehmen" with folders up to three levels below a missing parent creates every level,
// puts the texts into the state as typed, writes the four keys and closes; an empty field
// stores an empty folder and an empty value and creates nothing; an existing folder is no
// failure. No message, and the profile's changed flag stays.
TEST(Speicherorte, UebernehmenLegtAlleFehlendenEbenenAn) {
  Ordnerfenster o;
  fs::create_directories(o.wurzel / "Stunden");
  const std::vector<std::string> neu = {(o.wurzel / "a" / "b" / "Daten").string(), (o.wurzel / "Stunden").string(), "",
                                        (o.wurzel / "Bilder" / "Lohn 2023").string()};
  Form8 fenster(o.h.lohn);
  fenster.Load();
  o.Eintragen(fenster, neu);
  fenster.Beenden(1).Click();
  EXPECT_FALSE(fenster.loaded());
  EXPECT_EQ(o.Ordner(), neu);
  EXPECT_TRUE(fs::is_directory(neu[0]));
  EXPECT_TRUE(fs::is_directory(neu[1]));
  EXPECT_TRUE(fs::is_directory(neu[3]));
  EXPECT_EQ(o.Ini(), neu);
  EXPECT_TRUE(o.h.dienste.messages.shown.empty());
  EXPECT_EQ(o.h.rs.Geaendert, 0);
}

// A folder below an existing file cannot be created (also as root, where permissions stop
// nothing): the message names each such folder with its reason, and the folders are still
// taken over and written, the others created.
TEST(Speicherorte, NichtAnlegbarerOrdnerWirdGemeldetUndTrotzdemUebernommen) {
  Ordnerfenster o;
  fs::create_directories(o.wurzel);
  support::WriteBytes(o.wurzel / "datei", "kein Ordner");
  const std::string unterDatei = (o.wurzel / "datei" / "Daten").string();
  const std::string dieDatei = (o.wurzel / "datei").string();
  const std::vector<std::string> neu = {unterDatei, (o.wurzel / "Stunden").string(), dieDatei,
                                        (o.wurzel / "Grafiken").string()};
  Form8 fenster(o.h.lohn);
  fenster.Load();
  o.Eintragen(fenster, neu);
  fenster.Beenden(1).Click();
  ASSERT_EQ(o.h.dienste.messages.shown.size(), 1u);
  const auto& meldung = o.h.dienste.messages.shown[0];
  // Each folder in the common form of a failed file operation, then what follows.
  EXPECT_EQ(meldung.prompt, "Der Ordner konnte nicht angelegt werden:\n„" + unterDatei +
                                "“\nEin Teil des Pfades ist eine Datei, kein Ordner.\n\n"
                                "Der Ordner konnte nicht angelegt werden:\n„" +
                                dieDatei +
                                "“\nEin Teil des Pfades ist eine Datei, kein Ordner.\n\n"
                                "Die Einstellung wird trotzdem übernommen.");
  EXPECT_EQ(meldung.title, "Fehler");
  EXPECT_EQ(meldung.style, pf::msg::kCritical);
  EXPECT_EQ(o.Ordner(), neu);
  EXPECT_EQ(o.Ini(), neu);
  EXPECT_TRUE(fs::is_directory(neu[1]));
  EXPECT_TRUE(fs::is_directory(neu[3]));
  EXPECT_EQ(support::ReadBytes(dieDatei), "kein Ordner");
  EXPECT_FALSE(fenster.loaded());
}

// The keys are written whole however long the path, in the order Daten, Stunden, Autos,
// Grafiken, as Windows-1252 with CR LF ("ä" is E4, "€" is 80), and read back as typed.
TEST(Speicherorte, SchluesselWerdenGanzGeschrieben) {
  Ordnerfenster o;
  std::string lang = (o.wurzel / "Lohnabrechnung").string();
  while (lang.size() < 400) lang += "/Unterordner für Kostenstelle";
  const std::vector<std::string> neu = {lang, (o.wurzel / "Stunden").string(), (o.wurzel / "Autos €").string(),
                                        (o.wurzel / "Grafiken").string()};
  Form8 fenster(o.h.lohn);
  fenster.Load();
  o.Eintragen(fenster, neu);
  fenster.Beenden(1).Click();
  EXPECT_EQ(o.Ini(), neu);
  const std::string roh = support::ReadBytes(o.h.rs.IniPfad);
  const auto stelle = [&roh](const std::string& s) { return roh.find(s); };
  ASSERT_NE(stelle("[Ordner]\r\n"), std::string::npos);
  EXPECT_LT(stelle("[Ordner]\r\n"), stelle("Daten="));
  EXPECT_LT(stelle("Daten="), stelle("Stunden="));
  EXPECT_LT(stelle("Stunden="), stelle("Autos="));
  EXPECT_LT(stelle("Autos="), stelle("Grafiken="));
  EXPECT_NE(stelle("/Unterordner f\xFCr Kostenstelle/"), std::string::npos);
  EXPECT_NE(stelle("/Autos \x80\r\n"), std::string::npos);
  EXPECT_TRUE(fs::is_directory(lang));
}

// The main window's menu item opens the window modally; it leaves the main window in the top
// layer, centres on the screen and grows 1.5-fold with the main window's enlargement while
// 1.5 times its height fits the screen.
TEST(Speicherorte, OeffnenAusDemMenue) {
  struct Fall {
    const char* name;
    bool vergroessert;
    int bildschirmHoehe;  // twips
    bool waechst;
  };
  // The window is 3150 + 390 = 3540 twips high with its frame; 1.5 times that is 5310.
  const Fall faelle[] = {
      {"normal", false, 1080 * 15, false},
      {"enlarged", true, 1080 * 15, true},
      {"enlarged, screen just high enough", true, 5310, true},
      {"enlarged, screen too low", true, 5309, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Ordnerfenster o;
    Form8_registrieren(o.h.fenster);
    o.h.lohn.mnuFenstergross.SetChecked(f.vergroessert);
    o.h.dienste.screen.info.heightTwips = f.bildschirmHoehe;
    o.h.lohn.SetTopMost(true);
    bool gezeigt = false;
    o.h.dienste.forms.whileModal = [&](pf::Form& form) {
      auto* fenster = dynamic_cast<Form8*>(&form);
      ASSERT_NE(fenster, nullptr);
      gezeigt = true;
      EXPECT_TRUE(form.shownModal());
      EXPECT_TRUE(o.h.lohn.topMost());
      EXPECT_EQ(Ordnerfenster::Felder(*fenster), o.Ordner());
      EXPECT_EQ(form.scaleWidth, f.waechst ? 11700 : 7800);
      EXPECT_EQ(form.scaleHeight, f.waechst ? 4725 : 3150);
      EXPECT_EQ(form.borderStyle, f.waechst ? pf::BorderStyle::Sizable : pf::BorderStyle::FixedDialog);
      EXPECT_EQ(form.autoScale(), f.waechst);
      // Centred: the margins on both sides differ by at most the half twip of an odd difference.
      EXPECT_LE(std::abs(2 * form.left + form.width - 1920 * 15), 1);
      EXPECT_LE(std::abs(2 * form.top + form.height - f.bildschirmHoehe), 1);
      fenster->Beenden(0).Click();
    };
    o.h.lohn.mnuorte_Click();
    EXPECT_TRUE(gezeigt);
    EXPECT_TRUE(o.h.lohn.topMost());
    EXPECT_TRUE(o.h.dienste.forms.leftOpen.empty());
  }
}

TEST(Speicherorte, Layout) {
  Ordnerfenster o;
  Form8 fenster(o.h.lohn);
  EXPECT_TRUE(support::MatchesFormDump(fenster, "Form8"));
}

}  // namespace
}  // namespace tarvex::storage
