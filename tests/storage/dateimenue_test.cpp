#include "storage/dateimenue.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/einstellungen.hpp"
#include "storage/dateien.hpp"
#include "storage/formate/profil.hpp"
#include "storage/letzte_dateien.hpp"
#include "storage/profil_zustand.hpp"
#include "storage/startdatei.hpp"
#include "tests/support/failing_saves.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/hauptfenster_fixture.hpp"
#include "tests/support/profilposten.hpp"

namespace tarvex::storage {
namespace {

namespace msg = platform::msg;
namespace fs = std::filesystem;

constexpr const char* kFrage = "Geändertes Einkommens-Profil speichern?";
constexpr const char* kFilter = "Einkommen-Dateien (*.ein;*.EIN)|*.ein;*.EIN|";

// The main window with the storage layer's file service, shown, over a plain 2023 profile
// that has the file alt.ein in a folder of its own. A profile opens as in the program: the
// settings dialog's derivation runs where the reading asks for it.
struct Dateifenster {
  support::TempFolder daten;
  mainwindow::testing::Hauptfenster h;
  mainwindow::Lohn& lohn = h.lohn;
  core::Rechenstand& rs = h.rs;

  Dateifenster() {
    h.fenster.DateidienstAnmelden(std::make_shared<Dateien>());
    h.fenster.AbleitungAnmelden(dialogs::Einstellungen_ableiten);
    rs.ProfilFilter = kFilter;
    rs.TitelVorsatz = "Tarvex ";
    rs.OrdnerDaten = daten.path().string() + "/";
    Mit_Datei("alt.ein");
    rs.Geaendert = 0;
    lohn.Load();
  }

  std::string Pfad(const std::string& name) const { return (daten / name).string(); }

  // The profile has the file `name` in the data folder, which holds "ALT".
  void Mit_Datei(const std::string& name) {
    support::WriteBytes(daten / name, "ALT");
    rs.ProfilPfad = Pfad(name);
    rs.ProfilName = name;
    lohn.SetCaption("Tarvex 2023 [" + name + "]");
    lohn.mnuDat(2).SetEnabled(true);
  }

  // The profile has no file yet.
  void Ohne_Datei() {
    rs.ProfilPfad.clear();
    rs.ProfilName = "Neue Datei";
    lohn.SetCaption("Tarvex 2023 [Neue Datei]");
    lohn.mnuDat(2).SetEnabled(false);
  }

  // How many times the save question was asked.
  size_t Fragen() const {
    size_t n = 0;
    for (const auto& m : h.dienste.messages.shown) n += m.prompt == kFrage ? 1 : 0;
    return n;
  }
  // The texts of the messages titled `titel`.
  std::vector<std::string> Meldungen(const std::string& titel) const {
    std::vector<std::string> texte;
    for (const auto& m : h.dienste.messages.shown) {
      if (m.title == titel) texte.push_back(m.prompt);
    }
    return texte;
  }
};

// ---- The question before unsaved changes are lost -------------------------------------

enum class Befehl { Neu, Oeffnen, Gemerkt, Beenden, Schliessfeld };

// Every command that replaces the profile or closes the window asks the same question, and
// goes on only when the changes are saved or given up: Cancel, a cancelled save dialog and
// a failed save keep the profile and the window.
TEST(Speichernachfrage, JederBefehlFragtNurBeiAenderungenUndGehtNurNachSichernWeiter) {
  struct Fall {
    const char* name;
    int16_t geaendert;
    bool neueDatei;                                  // the profile has no file yet
    bool blockiert;                                  // its file lies below a file, so saving fails
    std::vector<int16_t> antwort;                    // to the question
    std::vector<std::optional<std::string>> dialog;  // save dialog, names in the data folder
    bool gefragt, weiter;
    const char* geschrieben;  // the file saved, "" for none
  };
  const Fall faelle[] = {
      {"unchanged: never asked", 0, false, false, {}, {}, false, true, ""},
      {"unchanged new profile", 0, true, false, {}, {}, false, true, ""},
      {"No gives the changes up", 1, false, false, {msg::kNo}, {}, true, true, ""},
      {"Cancel keeps everything", 1, false, false, {msg::kCancel}, {}, true, false, ""},
      {"Yes saves to its file", 1, false, false, {msg::kYes}, {}, true, true, "alt.ein"},
      {"Yes, new profile, named", 1, true, false, {msg::kYes}, {"neu.ein"}, true, true, "neu.ein"},
      {"Yes, new profile, dialog cancelled", 1, true, false, {msg::kYes}, {std::nullopt}, true, false, ""},
      {"Yes, the save fails", 1, false, true, {msg::kYes}, {}, true, false, ""},
  };
  const Befehl befehle[] = {Befehl::Neu, Befehl::Oeffnen, Befehl::Gemerkt, Befehl::Beenden, Befehl::Schliessfeld};
  for (const Fall& f : faelle) {
    for (const Befehl befehl : befehle) {
      SCOPED_TRACE(std::string(f.name) + ", command " + std::to_string(static_cast<int>(befehl)));
      Dateifenster d;
      if (f.neueDatei) d.Ohne_Datei();
      if (f.blockiert) {
        support::WriteBytes(d.daten / "blockiert", "");
        d.rs.ProfilPfad = d.Pfad("blockiert/alt.ein");
      }
      d.rs.Geaendert = f.geaendert;
      for (const int16_t a : f.antwort) d.h.dienste.messages.answers.push_back(a);
      for (const auto& name : f.dialog) {
        d.h.dienste.files.answers.push_back(name ? std::optional<std::string>(d.Pfad(*name)) : std::nullopt);
      }
      const std::string gemerkt = d.Pfad("gemerkt.ein");  // not there: opening it says so
      d.lohn.LetzteDateien[1] = gemerkt;
      const std::string ordnerVorher = d.rs.OrdnerDaten;

      bool weiter = false;
      switch (befehl) {
        case Befehl::Neu:
          d.lohn.mnuDat_Click(0);
          weiter = !d.lohn.mnuDat(2).enabled && d.rs.SpeichernAbbruch == 0;
          break;
        case Befehl::Oeffnen:
          d.lohn.mnuDat_Click(1);
          weiter = !d.h.dienste.files.asked.empty() && !d.h.dienste.files.asked.back().save;
          break;
        case Befehl::Gemerkt:
          d.lohn.mnuDat_Click(12);
          weiter = d.Meldungen("Abbruch").size() == 1;
          break;
        case Befehl::Beenden:
          d.lohn.mnuDat_Click(10);
          weiter = !d.lohn.loaded();
          break;
        case Befehl::Schliessfeld:
          weiter = d.lohn.Unload(platform::unload::kControlMenu);
          break;
      }
      EXPECT_EQ(d.Fragen(), f.gefragt ? 1u : 0u);  // "&Beenden" does not ask a second time
      EXPECT_EQ(weiter, f.weiter);
      EXPECT_EQ(d.lohn.ProfilLaedt, 0);
      EXPECT_EQ(support::ReadBytes(d.daten / "alt.ein") != "ALT", f.geschrieben == std::string("alt.ein"));
      EXPECT_EQ(fs::exists(d.daten / "neu.ein"), f.geschrieben == std::string("neu.ein"));
      if (!f.weiter) {
        EXPECT_EQ(d.rs.Geaendert, 1);
        EXPECT_TRUE(d.lohn.loaded());
        EXPECT_EQ(d.rs.ProfilName, f.neueDatei ? "Neue Datei" : "alt.ein");
        EXPECT_EQ(d.lohn.LetzteDateien[1], gemerkt);
      }
      if (f.geschrieben == std::string("neu.ein")) {
        // The folder of a name chosen in the question becomes the dialogs' folder, except
        // on the way out.
        const bool hinaus = befehl == Befehl::Beenden || befehl == Befehl::Schliessfeld;
        EXPECT_EQ(d.rs.OrdnerDaten, hinaus ? ordnerVorher : d.daten.path().string() + "/");
        ASSERT_FALSE(d.h.dienste.files.asked.empty());
        const auto& gefragt = d.h.dienste.files.asked.front();
        EXPECT_TRUE(gefragt.save);
        EXPECT_EQ(gefragt.title, "Datei speichern");
        EXPECT_EQ(gefragt.filter, kFilter);
        EXPECT_EQ(gefragt.folder, ordnerVorher);
        EXPECT_EQ(gefragt.extension, "ein");
      }
      if (f.gefragt) {
        const auto& frage = d.h.dienste.messages.shown.front();
        EXPECT_EQ(frage.style, msg::kYesNoCancel + msg::kQuestion);
        EXPECT_EQ(frage.title, "Tarvex");
      }
      EXPECT_EQ(d.Meldungen("Fehler").size(), f.blockiert ? 1u : 0u);
    }
  }
}

TEST(Speichernachfrage, ProgrammEigenesEntladenFragtNicht) {
  Dateifenster d;
  d.rs.Geaendert = 1;
  EXPECT_FALSE(Schliessen_fragen(d.lohn, platform::unload::kCode));
  EXPECT_FALSE(Schliessen_fragen(d.lohn, platform::unload::kAppWindows));
  EXPECT_EQ(d.Fragen(), 0u);
}

// ---- Save and save under ------------------------------------------------------------

TEST(Speichern, UnterNeuemNamenGibtDemProfilDieDatei) {
  Dateifenster d;
  d.Ohne_Datei();
  d.rs.Geaendert = 1;
  d.rs.OrdnerDaten = d.Pfad("woanders") + "/";
  fs::create_directories(d.daten / "Unter Ordner");
  d.h.dienste.files.answers.push_back(d.Pfad("Unter Ordner/Lohn & Gehalt.ein"));
  d.lohn.mnuDat_Click(3);

  ASSERT_EQ(d.h.dienste.files.asked.size(), 1u);
  EXPECT_EQ(d.h.dienste.files.asked[0].folder, d.Pfad("woanders") + "/");
  EXPECT_TRUE(fs::exists(d.daten / "Unter Ordner/Lohn & Gehalt.ein"));
  EXPECT_EQ(d.rs.ProfilPfad, d.Pfad("Unter Ordner/Lohn & Gehalt.ein"));
  EXPECT_EQ(d.rs.ProfilName, "Lohn & Gehalt.ein");
  EXPECT_EQ(d.rs.OrdnerDaten, d.Pfad("Unter Ordner") + "/");
  EXPECT_EQ(d.lohn.caption(), "Tarvex 2023 [Lohn & Gehalt.ein]");
  EXPECT_EQ(d.rs.Geaendert, 0);
  EXPECT_TRUE(d.lohn.mnuDat(2).enabled);
  EXPECT_EQ(d.lohn.LetzteDateien[1], d.rs.ProfilPfad);
  EXPECT_EQ(d.h.Ini("Dateien", "1"), d.rs.ProfilPfad);
  EXPECT_TRUE(d.h.dienste.messages.shown.empty());
}

TEST(Speichern, AbgebrochenerDialogAendertNichts) {
  Dateifenster d;
  d.rs.Geaendert = 1;
  d.lohn.mnuDat_Click(3);
  EXPECT_EQ(d.h.dienste.files.asked.size(), 1u);
  EXPECT_EQ(d.rs.ProfilPfad, d.Pfad("alt.ein"));
  EXPECT_EQ(d.rs.Geaendert, 1);
  EXPECT_EQ(support::ReadBytes(d.daten / "alt.ein"), "ALT");
  EXPECT_TRUE(d.lohn.LetzteDateien[1].empty());
}

TEST(Speichern, NeuesProfilUeberschreibtNieDieDateiDesVorigen) {
  // "&Neu" leaves the last file's path behind; saving the new profile asks for a name.
  Dateifenster d;
  d.lohn.mnuDat_Click(0);
  ASSERT_EQ(d.rs.ProfilName, "Neue Datei");
  d.rs.Geaendert = 1;
  d.lohn.mnuDat_Click(2);
  ASSERT_EQ(d.h.dienste.files.asked.size(), 1u);
  EXPECT_EQ(d.h.dienste.files.asked[0].title, "Datei speichern");
  EXPECT_EQ(support::ReadBytes(d.daten / "alt.ein"), "ALT");
}

TEST(Speichern, SpeichernSchreibtOhneDialogInDieEigeneDatei) {
  Dateifenster d;
  d.rs.Geaendert = 1;
  d.lohn.mnuDat_Click(2);
  EXPECT_TRUE(d.h.dienste.files.asked.empty());
  EXPECT_EQ(support::ReadBytes(d.daten / "alt.ein"), WriteProfile(ProfilAusZustand(d.lohn)));
  EXPECT_EQ(d.rs.Geaendert, 0);
  EXPECT_EQ(d.lohn.LetzteDateien[1], d.Pfad("alt.ein"));
}

// A save that fails says where and why, keeps the old file, the name, the caption and the
// recent files, and leaves the profile marked changed. The folder is made a file, since
// permissions do not stop the root user the tests may run as.
TEST(Speichern, FehlschlagMeldetUndLaesstAllesStehen) {
  struct Fall {
    const char* name;
    int16_t index;      // 2 save, 3 save under
    const char* ziel;   // the path saved to, in the data folder
    const char* grund;  // the message's last line
  };
  const Fall faelle[] = {
      {"save, its folder is a file", 2, "blockiert/alt.ein", "Ein Teil des Pfades ist eine Datei, kein Ordner."},
      {"save under, its folder is a file", 3, "blockiert/neu.ein", "Ein Teil des Pfades ist eine Datei, kein Ordner."},
      {"save under a folder's name", 3, "ordner.ein", "Unter diesem Namen besteht bereits ein Ordner."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Dateifenster d;
    support::WriteBytes(d.daten / "blockiert", "DATEI");
    fs::create_directories(d.daten / "ordner.ein");
    d.lohn.LetzteDateien[1] = "/zuletzt/a.ein";
    if (f.index == 2) {
      d.rs.ProfilPfad = d.Pfad(f.ziel);
    } else {
      d.h.dienste.files.answers.push_back(d.Pfad(f.ziel));
    }
    const std::string pfadVorher = d.rs.ProfilPfad, ordnerVorher = d.rs.OrdnerDaten;
    d.rs.Geaendert = 1;
    d.lohn.mnuDat_Click(f.index);

    ASSERT_EQ(d.Meldungen("Fehler").size(), 1u);
    EXPECT_EQ(d.Meldungen("Fehler")[0],
              "Das Einkommens-Profil konnte nicht gespeichert werden:\n„" + d.Pfad(f.ziel) + "“\n" + f.grund);
    EXPECT_EQ(d.h.dienste.messages.shown.back().style, msg::kCritical);
    EXPECT_EQ(d.rs.Geaendert, 1);
    EXPECT_EQ(d.rs.ProfilPfad, pfadVorher);
    EXPECT_EQ(d.rs.ProfilName, "alt.ein");
    EXPECT_EQ(d.rs.OrdnerDaten, ordnerVorher);
    EXPECT_EQ(d.lohn.caption(), "Tarvex 2023 [alt.ein]");
    EXPECT_TRUE(d.lohn.mnuDat(2).enabled);
    EXPECT_EQ(d.lohn.LetzteDateien[1], "/zuletzt/a.ein");
    EXPECT_EQ(d.h.Ini("Dateien", "1"), "<fehlt>");
    EXPECT_EQ(support::ReadBytes(d.daten / "alt.ein"), "ALT");
    EXPECT_EQ(support::ReadBytes(d.daten / "blockiert"), "DATEI");
    EXPECT_TRUE(d.lohn.loaded());
  }
}

// A save broken off at any step (a write, fsync, close or rename failing) keeps the old
// file byte for byte, says so and leaves the profile marked changed.
TEST(Speichern, UnterbrochenBleibtDieAlteDatei) {
  Dateifenster d;
  const fs::path datei = d.daten / "alt.ein";
  const auto speichern = [&d] {
    d.h.dienste.messages.shown.clear();
    d.rs.Geaendert = 1;
    d.lohn.mnuDat_Click(2);
    const bool gemeldet = d.Meldungen("Fehler").size() == 1;
    EXPECT_EQ(d.rs.Geaendert, gemeldet ? 1 : 0);
    return !gemeldet;
  };
  // The file is already first in the recent files: the save writes nothing else.
  const auto zuruecksetzen = [&] {
    support::WriteBytes(datei, "ALT");
    d.lohn.LetzteDateien[1] = datei.string();
  };
  EXPECT_EQ(support::ExpectEveryInterruptedSaveKeepsTheOldFile(datei, speichern, zuruecksetzen), 4);
}

// ---- Opening ---------------------------------------------------------------------------

TEST(Oeffnen, DialogBeginntImOrdnerDerDaten) {
  Dateifenster d;
  d.lohn.mnuDat_Click(1);
  ASSERT_EQ(d.h.dienste.files.asked.size(), 1u);
  const auto& gefragt = d.h.dienste.files.asked[0];
  EXPECT_FALSE(gefragt.save);
  EXPECT_EQ(gefragt.title, "Datei öffnen");
  EXPECT_EQ(gefragt.filter, kFilter);
  EXPECT_EQ(gefragt.folder, d.daten.path().string() + "/");
  EXPECT_TRUE(d.h.dienste.messages.shown.empty());
}

// A file that cannot be read or is refused leaves the current profile as it was: its
// name, path, folder, caption, changed flag, "&Speichern" and the recent files.
TEST(Oeffnen, UnlesbareOderAbgelehnteDateiAendertNichts) {
  struct Fall {
    const char* name;
    const char* datei;   // in the data folder
    const char* inhalt;  // nullptr: not there
    const char* grund;   // the reason of the message on a missing file, "" for none
  };
  const Fall faelle[] = {
      {"missing", "fehlt.ein", nullptr, "Die Datei oder ein Ordner des Pfades fehlt."},
      {"a folder", "ordner.ein", nullptr, "Unter diesem Namen besteht bereits ein Ordner."},
      {"garbage", "muell.ein", "kein Profil\r\n", ""},
      {"empty", "leer.ein", "", ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Dateifenster d;
    if (f.inhalt) support::WriteBytes(d.daten / f.datei, f.inhalt);
    if (std::string(f.datei) == "ordner.ein") fs::create_directories(d.daten / f.datei);
    d.lohn.LetzteDateien[1] = "/zuletzt/a.ein";
    d.rs.Geaendert = 0;
    d.rs.OrdnerDaten = d.Pfad("woanders") + "/";
    d.h.dienste.files.answers.push_back(d.Pfad(f.datei));
    d.lohn.mnuDat_Click(1);

    const std::vector<std::string> abbruch = d.Meldungen("Abbruch");
    if (*f.grund != '\0') {
      ASSERT_EQ(abbruch.size(), 1u);
      EXPECT_EQ(abbruch[0],
                "Die Datei „" + d.Pfad(f.datei) + "“ wurde nicht gefunden oder kann nicht gelesen werden.\n" + f.grund);
    }
    EXPECT_EQ(d.rs.ProfilPfad, d.Pfad("alt.ein"));
    EXPECT_EQ(d.rs.ProfilName, "alt.ein");
    EXPECT_EQ(d.rs.OrdnerDaten, d.Pfad("woanders") + "/");
    EXPECT_EQ(d.lohn.caption(), "Tarvex 2023 [alt.ein]");
    EXPECT_TRUE(d.lohn.mnuDat(2).enabled);
    EXPECT_EQ(d.lohn.LetzteDateien[1], "/zuletzt/a.ein");
    EXPECT_EQ(d.lohn.ProfilLaedt, 0);
  }
}

// No profile comes near 1 MiB: a larger file is refused as damaged before it is read (a
// 50 MB profile once took up to 1.9 GB before its refusal). A valid profile padded with
// blank lines, which are no items, to exactly 1 MiB still opens.
TEST(Oeffnen, DateiUeberEinemMebibyteIstBeschaedigtUndWirdNichtGelesen) {
  struct Fall {
    const char* name;
    size_t groesse;  // bytes of the file
    bool oeffnet;
  };
  const Fall faelle[] = {
      {"exactly 1 MiB", size_t{1} << 20, true},
      {"one byte more", (size_t{1} << 20) + 1, false},
      {"50 MB", size_t{50'000'000}, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Dateifenster d;
    std::string bytes = WriteProfile(ProfilAusZustand(d.lohn));
    ASSERT_LT(bytes.size(), f.groesse);
    bytes.resize(f.groesse, '\n');
    support::WriteBytes(d.daten / "gross.ein", bytes);
    bytes = {};
    d.h.dienste.files.answers.push_back(d.Pfad("gross.ein"));
    d.lohn.mnuDat_Click(1);

    const std::vector<std::string> abbruch = d.Meldungen("Abbruch");
    if (f.oeffnet) {
      EXPECT_TRUE(abbruch.empty());
      EXPECT_EQ(d.rs.ProfilPfad, d.Pfad("gross.ein"));
    } else {
      ASSERT_EQ(abbruch.size(), 1u);
      EXPECT_EQ(abbruch[0], "Kann Datei nicht öffnen! Daten korrupt!\n„" + d.Pfad("gross.ein") +
                                "“\nDatei größer als 1 MiB (kein Einkommens-Profil ist so groß)\nBitte Daten im "
                                "aktuellen Format neu speichern!");
      EXPECT_EQ(d.rs.ProfilPfad, d.Pfad("alt.ein"));
      EXPECT_EQ(d.lohn.caption(), "Tarvex 2023 [alt.ein]");
      EXPECT_EQ(d.lohn.ProfilLaedt, 0);
    }
  }
}

// Damaged profiles and files of other kinds, written here from the format's golden files,
// opened by Strg+O and by the command line, which share one read and apply: each is refused
// once, the message naming what the file was taken for, the file and why (where known with
// its line and item); the file keeps its bytes and the profile in force stays as it was.
TEST(Oeffnen, AbgelehnteDateiNenntDateiUndGrundUndAendertNichts) {
  const std::string neu = support::ReadBytes(support::GoldenFolder("ein") / "neues_profil.ein");
  const std::string alt89 = support::ReadBytes(support::GoldenFolder("ein") / "alt_89_posten.ein");
  const std::string alt80 = support::ReadBytes(support::GoldenFolder("ein") / "alt_80_posten.ein");
  const std::string alt59 = support::ReadBytes(support::GoldenFolder("ein") / "alt_59_posten.ein");
  // The golden file with its first `vorher` replaced.
  auto ersetzt = [](std::string bytes, const std::string& vorher, const std::string& nachher) {
    const size_t stelle = bytes.find(vorher);
    EXPECT_NE(stelle, std::string::npos) << vorher;
    if (stelle != std::string::npos) bytes.replace(stelle, vorher.size(), nachher);
    return bytes;
  };
  std::string utf16 = "\xFF\xFE";
  for (const char c : neu) utf16 += std::string{c, '\0'};
  std::string zip = std::string("PK\x03\x04\x14\0\x06\0", 8) + "[Content_Types].xml";
  for (int i = 0; i < 512; ++i) zip += static_cast<char>((i * 167 + 89) % 256);

  // The first line: a damaged profile, an older layout, or the refusal alone (no profile, an
  // amount beyond its box's limit), which saving again would not help.
  enum Kopf { Korrupt, Veraltet, Schlicht };
  struct Fall {
    const char* name;
    std::string bytes;
    Kopf kopf;
    std::string grund;
  };
  const std::string bereich = "Wert außerhalb des zulässigen Bereichs ";
  const Fall faelle[] = {
      {"leer", "", Schlicht, "Datei ist leer"},
      {"nur Zeilenenden", "\r\n\r\n\r\n", Schlicht, "Datei ist leer (nur Zeilenenden)"},
      // Items 1 to 32 of line 1, cut before the report title.
      {"abgeschnitten", neu.substr(0, neu.find(",\"Report")), Korrupt, "Datei endet vorzeitig: 32 von 130 Posten"},
      {"falsche Postenzahl", neu.substr(0, neu.size() - 2) + ",0\r\n", Korrupt, "Zeile 2 hat 32 Posten statt 31"},
      // Line 1 whole, then the zeros a crash leaves.
      {"Nullbytes", neu.substr(0, neu.find("\r\n") + 2) + std::string(512, '\0'), Korrupt,
       "Zeile 2, Posten 1 (Beginn der Versorgungsbezüge): unzulässiges Zeichen (Nullbyte)"},
      {"Binaerdatei", zip, Schlicht, "kein Einkommens-Profil (unbekanntes Format)"},
      {"UTF-16", utf16, Korrupt, "Datei ist nicht in Windows-1252 oder UTF-8 kodiert (UTF-16)"},
      {"NaN", ersetzt(neu, "0,0,1,9,", "NaN,0,1,9,"), Korrupt,
       "Zeile 1, Posten 1 (Brutto-Monatseinkommen): keine Zahl"},
      {"riesige Zahl", ersetzt(neu, ",14.6,", ",1e999,"), Schlicht,
       "Zeile 1, Posten 17 (Beitragssatz Krankenversicherung): Zahl zu groß, höchstens 100"},
      {"Klasse 99999", ersetzt(neu, "0,0,1,9,", "0,0,99999,9,"), Korrupt,
       "Zeile 1, Posten 3 (Steuerklasse): " + bereich + "(1 bis 6)"},
      {"PDF", "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<< /Type /Catalog >>\nendobj\n%%EOF\n", Schlicht,
       "kein Einkommens-Profil (unbekanntes Format)"},
      {"89 Posten mit Klasse 9", ersetzt(alt89, "0,0,1,9,", "0,0,9,9,"), Veraltet,
       "Zeile 1, Posten 3 (Steuerklasse): " + bereich + "(1 bis 6)"},
      // Values no box of the window takes, in each layout.
      {"Kirchensteuer 50 %", support::MitPostenErsetzt(neu, 4, "50"), Korrupt,
       "Zeile 1, Posten 4 (Kirchensteuersatz): kein wählbarer Satz (0 %, 8 % oder 9 %)"},
      {"Einmalzahlung negativ", support::MitPostenErsetzt(neu, 59, "-5000"), Korrupt,
       "Zeile 1, Posten 59 (Einmalzahlung): " + bereich + "(0 bis 9.999.999)"},
      {"ohne Insolvenzgeldumlage -1", support::MitPostenErsetzt(neu, 99 + 14, "-1"), Korrupt,
       "Zeile 2, Posten 14 (ohne Insolvenzgeldumlage): " + bereich + "(0 bis 1)"},
      {"89 Posten mit SV-Tagen -30", support::MitPostenErsetzt(alt89, 67, "-30"), Veraltet,
       "Zeile 1, Posten 67 (SV-Tage): " + bereich + "(0 bis 360)"},
      {"80 Posten mit Unfallsatz abc", support::MitPostenErsetzt(alt80, 64, "\"abc\""), Veraltet,
       "Zeile 1, Posten 64 (Beitragssatz Berufsgenossenschaft): keine Zahl"},
      {"59 Posten mit Steuerfreiem negativ", support::MitPostenErsetzt(alt59, 39, "-50"), Veraltet,
       "Zeile 1, Posten 39 (steuerfrei im Monat): " + bereich + "(0 bis 99.999,99)"},
  };
  for (const Fall& f : faelle) {
    for (const bool befehlszeile : {false, true}) {
      SCOPED_TRACE(std::string(f.name) + (befehlszeile ? ", Befehlszeile" : ", Strg+O"));
      Dateifenster d;
      d.h.lohn.GeldEingabe.SetValue(2000);
      d.lohn.LetzteDateien[1] = "/zuletzt/a.ein";
      d.rs.Geaendert = 0;
      const std::string netto = d.lohn.NettoE.caption();
      const std::string pfad = d.Pfad("kaputt.ein");
      support::WriteBytes(pfad, f.bytes);
      if (befehlszeile) {
        d.lohn.Kommandozeile = "/n " + pfad;
        Startdatei_laden(d.lohn);
      } else {
        d.h.dienste.files.answers.push_back(pfad);
        d.lohn.mnuDat_Click(1);
      }

      const std::string kopf = f.kopf == Korrupt    ? "Kann Datei nicht öffnen! Daten korrupt!"
                               : f.kopf == Veraltet ? "Kann Datei nicht öffnen! Datenformat veraltet!"
                                                    : "Kann Datei nicht öffnen!";
      const std::string schluss = f.kopf == Schlicht ? "" : "\nBitte Daten im aktuellen Format neu speichern!";
      const std::vector<std::string> abbruch = d.Meldungen("Abbruch");
      ASSERT_EQ(abbruch.size(), 1u);
      EXPECT_EQ(abbruch[0], kopf + "\n„" + pfad + "“\n" + f.grund + schluss);
      EXPECT_EQ(d.h.dienste.messages.shown.size(), 1u);
      EXPECT_EQ(support::ReadBytes(pfad), f.bytes);
      EXPECT_EQ(d.rs.ProfilPfad, d.Pfad("alt.ein"));
      EXPECT_EQ(d.lohn.caption(), "Tarvex 2023 [alt.ein]");
      EXPECT_EQ(d.lohn.GeldEingabe.value(), 2000);
      EXPECT_EQ(d.lohn.NettoE.caption(), netto);
      EXPECT_EQ(d.lohn.LetzteDateien[1], "/zuletzt/a.ein");
      EXPECT_EQ(d.rs.Geaendert, 0);
      EXPECT_EQ(d.lohn.ProfilLaedt, 0);
    }
  }
}

// A folder whose name holds a line break once made the open warn that the start settings
// could not be saved, using up the warning of the run: the profile opens, the list passes
// the path over, silently.
TEST(Oeffnen, OrdnerMitZeilenumbruchOeffnetOhneMeldung) {
  Dateifenster d;
  const fs::path ordner = d.daten / "Lohn\n2023";
  fs::create_directories(ordner);
  support::WriteBytes(ordner / "a.ein", WriteProfile(ProfilAusZustand(d.lohn)));
  d.lohn.LetzteDateien[1] = "/zuletzt/a.ein";
  d.h.dienste.files.answers.push_back((ordner / "a.ein").string());
  d.lohn.mnuDat_Click(1);
  EXPECT_TRUE(d.h.dienste.messages.shown.empty());
  EXPECT_EQ(d.rs.ProfilPfad, (ordner / "a.ein").string());
  EXPECT_EQ(d.lohn.LetzteDateien[1], "/zuletzt/a.ein");
  EXPECT_FALSE(d.lohn.StarteinstellungFehlerGezeigt);
}

// A recent file opens the path the list keeps, not the capitals of its menu item.
TEST(Oeffnen, GemerkteDateiOeffnetDenGenauenPfad) {
  Dateifenster d;
  const std::string pfad = d.Pfad("Müller & Söhne/profil.ein");
  Dateien_merken(d.lohn, pfad);
  Dateien_merken(d.lohn, d.Pfad("zweite.ein"));
  d.lohn.mnuDat_Click(13);
  ASSERT_EQ(d.Meldungen("Abbruch").size(), 1u);
  EXPECT_NE(d.Meldungen("Abbruch")[0].find("„" + pfad + "“"), std::string::npos);
  // The entry of a file that is gone stays in the list.
  EXPECT_EQ(d.lohn.LetzteDateien[2], pfad);
}

// The recent files stand in the menu as saved, so two profiles whose names differ only in
// letter case are told apart; "&" is doubled for the menu only. A click on an item opens
// the file its text names.
TEST(Oeffnen, GemerkteDateienStehenImMenueWieGespeichert) {
  Dateifenster d;
  const std::string klein = d.Pfad("p3_hb.ein"), gross = d.Pfad("P3_HB.ein"), und = d.Pfad("Lohn & Gehalt.ein");
  for (const std::string& pfad : {klein, gross, und}) {
    d.h.dienste.files.answers.push_back(pfad);
    d.lohn.mnuDat_Click(3);
    ASSERT_TRUE(fs::exists(pfad)) << pfad;
  }
  EXPECT_EQ(d.lohn.mnuDat(12).caption, d.Pfad("Lohn && Gehalt.ein"));
  EXPECT_EQ(d.lohn.mnuDat(13).caption, gross);
  EXPECT_EQ(d.lohn.mnuDat(14).caption, klein);
  d.lohn.mnuDat_Click(14);
  EXPECT_TRUE(d.h.dienste.messages.shown.empty());
  EXPECT_EQ(d.rs.ProfilPfad, klein);
  EXPECT_EQ(d.lohn.caption(), "Tarvex 2023 [p3_hb.ein]");
  EXPECT_EQ(d.lohn.mnuDat(12).caption, klein);
  d.lohn.mnuDat_Click(14);
  EXPECT_EQ(d.rs.ProfilPfad, gross);
  EXPECT_EQ(d.lohn.caption(), "Tarvex 2023 [P3_HB.ein]");
}

// Four files saved, three of them named alike but for letter case, then opened from the
// list: each file stands once, the one opened at the top, and none drops out.
TEST(Oeffnen, GemerkteDateiStehtEinmalUndKommtNachVorn) {
  Dateifenster d;
  const std::string fall = d.Pfad("fall.ein"), Fall = d.Pfad("Fall.ein"), FALL = d.Pfad("FALL.ein"),
                    lohn = d.Pfad("Lohn & Gehälter.ein");
  for (const std::string& pfad : {fall, Fall, FALL, lohn}) {
    d.h.dienste.files.answers.push_back(pfad);
    d.lohn.mnuDat_Click(3);
    ASSERT_TRUE(fs::exists(pfad)) << pfad;
  }
  const auto liste = [&d] {
    return std::vector<std::string>(d.lohn.LetzteDateien.begin() + 1, d.lohn.LetzteDateien.end());
  };
  const std::string alt;  // the fixture's own file was never opened or saved
  ASSERT_EQ(liste(), (std::vector<std::string>{lohn, FALL, Fall, fall, alt}));
  struct Schritt {
    int16_t eintrag;  // the menu item clicked: 12 is the first of the list
    std::string geoeffnet;
    std::vector<std::string> danach;
  };
  const Schritt schritte[] = {
      {13, FALL, {FALL, lohn, Fall, fall, alt}},
      {15, fall, {fall, FALL, lohn, Fall, alt}},
      {13, FALL, {FALL, fall, lohn, Fall, alt}},
  };
  for (const Schritt& s : schritte) {
    SCOPED_TRACE(s.geoeffnet);
    d.lohn.mnuDat_Click(s.eintrag);
    EXPECT_TRUE(d.h.dienste.messages.shown.empty());
    EXPECT_EQ(d.rs.ProfilPfad, s.geoeffnet);
    EXPECT_EQ(liste(), s.danach);
    for (size_t platz = 1; platz <= 5; ++platz) {
      if (!s.danach[platz - 1].empty()) {
        EXPECT_EQ(d.lohn.mnuDat(static_cast<int>(11 + platz)).caption, Menuetext_der_Datei(s.danach[platz - 1]));
      }
      EXPECT_EQ(d.h.Ini("Dateien", std::to_string(platz)), s.danach[platz - 1]) << platz;
    }
  }
}

// The profile written by the file menu comes back through each of the three ways of
// opening with its path, name, folder and caption.
TEST(Oeffnen, GespeichertesProfilKommtAufJedemWegZurueck) {
  enum class Weg { Menue, Gemerkt, Befehlszeile };
  for (const Weg weg : {Weg::Menue, Weg::Gemerkt, Weg::Befehlszeile}) {
    SCOPED_TRACE(static_cast<int>(weg));
    Dateifenster e;
    const std::string pfad = e.Pfad("Jahr 2023.ein");
    e.h.dienste.files.answers.push_back(pfad);
    e.lohn.mnuDat_Click(3);
    ASSERT_TRUE(fs::exists(pfad));
    e.lohn.mnuDat_Click(0);
    Dateien_merken(e.lohn, e.Pfad("andere.ein"));
    e.rs.OrdnerDaten = e.Pfad("woanders") + "/";
    switch (weg) {
      case Weg::Menue:
        e.h.dienste.files.answers.push_back(pfad);
        e.lohn.mnuDat_Click(1);
        break;
      case Weg::Gemerkt:
        e.lohn.mnuDat_Click(13);
        break;
      case Weg::Befehlszeile:
        e.lohn.Kommandozeile = "/n " + pfad;
        e.h.fenster.Dateien()->Startdatei_laden(e.lohn);
        break;
    }
    EXPECT_EQ(e.lohn.caption(), "Tarvex 2023 [Jahr 2023.ein]");
    EXPECT_EQ(e.rs.ProfilPfad, pfad);
    EXPECT_EQ(e.rs.OrdnerDaten, e.daten.path().string() + "/");
    EXPECT_EQ(e.lohn.LetzteDateien[1], pfad);
    EXPECT_TRUE(e.lohn.mnuDat(2).enabled);
    EXPECT_EQ(e.rs.Geaendert, 0);
    EXPECT_EQ(e.lohn.ProfilLaedt, 0);
  }
}

// ---- New -------------------------------------------------------------------------------

TEST(Neu, StartetOhneDateiUndOhneAenderung) {
  Dateifenster d;
  d.rs.Geaendert = 1;
  d.h.dienste.messages.answers.push_back(msg::kNo);
  d.lohn.mnuDat_Click(0);
  EXPECT_EQ(d.rs.Geaendert, 0);
  EXPECT_EQ(d.rs.SpeichernAbbruch, 0);
  EXPECT_FALSE(d.lohn.mnuDat(2).enabled);
  EXPECT_EQ(d.lohn.ProfilLaedt, 0);
  EXPECT_EQ(support::ReadBytes(d.daten / "alt.ein"), "ALT");
}

// ---- Entries without an action ---------------------------------------------------------

TEST(Dateimenue, TrennlinienTunNichts) {
  for (const int16_t index : {4, 7, 9, 11}) {
    SCOPED_TRACE(index);
    Dateifenster d;
    d.rs.Geaendert = 1;
    const mainwindow::testing::Protokoll p(d.h);
    d.lohn.mnuDat_Click(index);
    EXPECT_EQ(p.Gelesen(), "");
    EXPECT_EQ(d.rs.Geaendert, 1);
  }
}

}  // namespace
}  // namespace tarvex::storage
