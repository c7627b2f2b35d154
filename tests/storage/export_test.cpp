// The export window on the main window, driven headless: the file it writes (against the
// golden files of tests/golden/csv), the backup before an append, its failures, the separator
// kept in the start settings and the window's own behaviour.

#include "storage/export.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/rechnung/neuberechnung.hpp"
#include "dialogs/einstellungen.hpp"
#include "tests/support/betraege.hpp"
#include "tests/support/failing_saves.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/hauptfenster_fixture.hpp"
#include "tests/support/temp_folder.hpp"

namespace tarvex::storage {
namespace {

namespace fs = std::filesystem;
using mainwindow::testing::Hauptfenster;

constexpr int16_t kAnhaengen = 0, kErzeugen = 1, kAbbrechen = 2;

// The settings dialog's boxes as a loading would fill them for the calculation below.
mainwindow::Einstellungstexte Dialogtexte() {
  mainwindow::Einstellungstexte t;
  t.SteuerFrei = "10";
  t.DirektVers = "20";
  t.SVbrutto = "3000";
  t.SonstAbzug = {"1", "-12,5", "3"};
  t.FreiBeitrag = "650";
  t.Erstatt = "403,99";
  t.FreiPflege = "120";
  t.ErstPflege = "75,38";
  return t;
}

// The main window in November 2023, class I, no children, a gross of 3000 without one-off
// payment, its labels and panels showing fixed texts, so that every field of the record is
// the text the test puts there (panels: money text with the "  €" suffix).
struct Exportumgebung {
  Hauptfenster h{123, 11};
  support::TempFolder ziele;

  Exportumgebung() {
    h.fenster.AbleitungAnmelden([](mainwindow::Lohn&) { return Dialogtexte(); });
    h.rs.OrdnerDaten = ziele.path().string() + "/";
    h.rs.FeldtrennerWahl = 0;
    Anzeigen();
  }

  // The texts of the main window the record reads; a recomputation overwrites them.
  void Anzeigen() {
    mainwindow::Lohn& l = h.lohn;
    h.rs.BruttoEingabe = 3000.0;
    h.rs.EZBetrag = support::Euro(0);
    h.rs.LStKlasse = 1;
    h.rs.KfbZahl = 0;
    h.rs.VWLAGAnteil = 0;
    h.rs.KammerBeitragMonat = 7.5f;
    l.ID.SetText("1");
    l.Monat.SetCaption("11-2023");
    l.Bezeichnung23.SetCaption("14.12.2026");
    // Each panel its own text, so that a field taken from the wrong one shows.
    l.SonstFreiBetrag.SetCaption("1,00  €");
    l.AlterWert.SetCaption("2,00  €");
    l.VorteilsGeld.SetCaption("3,00  €");
    l.SoliBei.SetCaption("4,00  €");
    l.PauschAnz.SetCaption("5,00  €");
    l.VermLeistu.SetCaption("6,00  €");
    l.Steuern.SetCaption("335,16  €");
    l.KirchSteuer.SetCaption("26,81  €");
    l.RentBei.SetCaption("279,00  €");
    l.ArbeitslosBei.SetCaption("39,00  €");
    l.NettoE.SetCaption("1.918,38  €");
    l.KrankBei.SetCaption("243,00  €");
    l.PflegeBei.SetCaption("51,00  €");
  }

  // Opens the window through the file menu's procedure; `bedienung` acts as the user.
  void Zeigen(const std::function<void(ExportFenster&)>& bedienung) {
    h.dienste.forms.whileModal = [&bedienung](platform::Form& f) { bedienung(dynamic_cast<ExportFenster&>(f)); };
    Export_zeigen(h.lohn);
  }

  // Whether the last opening ended with the window still open.
  bool OffenGeblieben() const {
    return !h.dienste.forms.leftOpen.empty() && h.dienste.forms.leftOpen.back() == "export";
  }
};

// A golden file's bytes without its derivation lines.
std::string Golden(const std::string& name) { return support::GoldenBytes(support::GoldenFolder("csv") / name); }

TEST(Export, DateiWieDieGoldenenDateien) {
  struct Fall {
    const char* name;
    int16_t trenner;
    int16_t art;         // kErzeugen or kAnhaengen
    int16_t kopfzeile;   // Option3D2 chosen before pressing
    const char* datei;   // name in the data folder
    const char* bisher;  // the target's bytes before, nullptr: no file
    std::function<void(Exportumgebung&)> vorher;
    const char* golden;     // the target afterwards
    const char* sicherung;  // the backup's name, nullptr: none
    bool gescheitert;
  };
  const Fall faelle[] = {
      {"Semikolon mit Kopfzeile", 0, kErzeugen, 1, "daten.csv", nullptr, {}, "semikolon_kopfzeile.csv", nullptr, false},
      {"Tabulator ohne Kopfzeile",
       1,
       kErzeugen,
       0,
       "daten.txt",
       nullptr,
       {},
       "tabulator_ohne_kopfzeile.csv",
       nullptr,
       false},
      {"Komma, Felder mit dem Trenner", 2, kErzeugen, 1, "daten.asc", nullptr,
       [](Exportumgebung& u) {
         u.h.lohn.ID.SetText("Müller,Bau");
         u.h.rs.VWLAGAnteil = 13.29f;
       },
       "komma_trenner_im_feld.csv", nullptr, false},
      {"vorhandene Datei ersetzt",
       0,
       kErzeugen,
       1,
       "daten.csv",
       "alt\r\n",
       {},
       "semikolon_kopfzeile.csv",
       nullptr,
       false},
      // The header option chosen before switching to append has no effect.
      {"Anhaengen an neue Datei", 0, kAnhaengen, 1, "neu.csv", nullptr, {}, "anhaengen_neue_datei.csv", nullptr, false},
      {"Anhaengen an x.bak ohne letztes Zeilenende",
       0,
       kAnhaengen,
       1,
       "x.bak",
       "\"ID\"\r\n0;\"10-2023\"",
       {},
       "anhaengen_x_bak.csv",
       "x.bak.BAK",
       false},
      {"Anhaengen, Sicherung scheitert", 0, kAnhaengen, 0, "daten.csv", "0;\"10-2023\"\r\n",
       [](Exportumgebung& u) { fs::create_directory(u.ziele / "daten.BAK"); }, "anhaengen_sicherung_gescheitert.csv",
       nullptr, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Exportumgebung u;
    const fs::path ziel = u.ziele / f.datei;
    if (f.bisher) support::WriteBytes(ziel, f.bisher);
    if (f.vorher) f.vorher(u);
    u.h.dienste.files.answers.push_back(ziel.string());
    u.Zeigen([&f](ExportFenster& e) {
      // The header option before and after the kind: switching to a new file selects the
      // header line again.
      e.Option3D3(f.trenner).SetValue(true);
      e.Option3D2(f.kopfzeile).SetValue(true);
      e.Option3D1(f.art).SetValue(true);
      e.Option3D2(f.kopfzeile).SetValue(true);
      e.Befehl1(f.art).Click();
    });
    EXPECT_EQ(support::ReadBytes(ziel), Golden(f.golden));
    if (f.sicherung) {
      EXPECT_EQ(support::ReadBytes(u.ziele / f.sicherung), f.bisher);
    }
    EXPECT_EQ(u.OffenGeblieben(), f.gescheitert);
    EXPECT_EQ(u.h.dienste.messages.shown.size(), f.gescheitert ? 1u : 0u);
    // Nothing but the target, its backup and what the case put there.
    size_t dateien = 0;
    for ([[maybe_unused]] const auto& eintrag : fs::directory_iterator(u.ziele.path())) ++dateien;
    EXPECT_EQ(dateien, 1u + (f.sicherung ? 1u : 0u) + (f.gescheitert ? 1u : 0u));
  }
}

TEST(Export, PrivatfallFolgtDemZustandNichtDerFarbeDerBezeichnung) {
  struct Fall {
    const char* name;
    int brutto;
    int16_t privImmer;
    platform::Colour warnfarbe;
    bool privat;
  };
  // 2023: health ceiling 4987,50 a month.
  const Fall faelle[] = {
      {"unter der Grenze", 3000, 0, 0x000000FF, false},
      {"ueber der Grenze, rote Warnfarbe", 9000, 0, 0x000000FF, true},
      {"ueber der Grenze, gruene Warnfarbe", 9000, 0, 0x00008000, true},
      {"unter der Grenze, immer privat", 3000, 1, 0x00008000, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Exportumgebung u;
    u.h.lohn.GrenzFarbe = f.warnfarbe;
    u.h.rs.PrivKVImmer = f.privImmer;
    u.h.lohn.GeldEingabe.SetValue(f.brutto);  // recomputes
    const fs::path ziel = u.ziele / "privat.csv";
    u.h.dienste.files.answers.push_back(ziel.string());
    u.Zeigen([](ExportFenster& e) {
      e.Option3D2(0).SetValue(true);
      e.Befehl1(kErzeugen).Click();
    });
    const std::string zeile = support::ReadBytes(ziel);
    const std::string privat = ";\"650\";\"403,99\";\"120\";\"75,38\"\r\n";
    EXPECT_EQ(zeile.ends_with(privat), f.privat) << zeile;
    if (!f.privat) {
      EXPECT_TRUE(zeile.ends_with(";0\r\n")) << zeile;
    }
  }
}

// Field 20 is the month's chamber levy on the state's base, with the payment's share.
// November 2023, 3.000 of which 1.000 pension payments (begun 2021), no part of either base:
// Bremen Int(2.000 x 0,14) / 100 = 2,80; with a payment of 1.000, Int(3.000 x 0,14) / 100 =
// 4,20; Saarland 3,00 and 4,50 at 0,15 %.
TEST(Export, KammerbeitragAufDerBasisDesLandes) {
  struct Fall {
    int16_t land;
    float satz;
    double zahlung;
    const char* feld;
  };
  const Fall faelle[] = {
      {3, 0.14f, 0, "\"2,8\""}, {3, 0.14f, 1000, "\"4,2\""}, {9, 0.15f, 0, "\"3\""}, {9, 0.15f, 1000, "\"4,5\""}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.land) + " " + std::to_string(f.zahlung));
    Exportumgebung u;
    u.h.rs.LandIndex = f.land;
    u.h.rs.KammerSatz = f.satz;
    u.h.rs.VersorgBezug = 1000;
    u.h.rs.VersorgBeginnIndex = 2021 - 2004;
    u.h.rs.EZBetrag = support::Euro(f.zahlung);
    u.h.lohn.GeldEingabe.SetValue(3000);
    core::Neuberechnung(u.h.lohn.kontext());
    const fs::path ziel = u.ziele / "kammer.csv";
    u.h.dienste.files.answers.push_back(ziel.string());
    u.Zeigen([](ExportFenster& e) {
      e.Option3D2(0).SetValue(true);
      e.Befehl1(kErzeugen).Click();
    });
    const std::string zeile = support::ReadBytes(ziel);
    std::vector<std::string> felder;
    for (size_t a = 0, e = 0; e != std::string::npos; a = e + 1) {
      e = zeile.find(';', a);
      felder.push_back(zeile.substr(a, e == std::string::npos ? std::string::npos : e - a));
    }
    ASSERT_GT(felder.size(), 20u) << zeile;
    EXPECT_EQ(felder[19], f.feld) << zeile;
  }
}

TEST(Export, PrivatfallUnterNichtRoterWarnfarbeAlsGoldeneDatei) {
  Exportumgebung u;
  u.h.lohn.GrenzFarbe = 0x00008000;     // a scheme whose warning colour is green
  u.h.lohn.GeldEingabe.SetValue(9000);  // recomputes
  ASSERT_NE(u.h.lohn.Bezeichnung7.foreColour, platform::Colour{0x000000FF});
  u.Anzeigen();
  u.h.rs.BruttoEingabe = 9000.0;
  const fs::path ziel = u.ziele / "privat.csv";
  u.h.dienste.files.answers.push_back(ziel.string());
  u.Zeigen([](ExportFenster& e) { e.Befehl1(kErzeugen).Click(); });
  EXPECT_EQ(support::ReadBytes(ziel), Golden("privat_gruene_warnfarbe.csv"));
}

TEST(Export, ZweitesAnhaengenErsetztDieSicherungDurchDenVorigenStand) {
  Exportumgebung u;
  const fs::path ziel = u.ziele / "daten.csv";
  support::WriteBytes(ziel, "A\r\n");
  const auto anhaengen = [&u, &ziel] {
    u.h.dienste.files.answers.push_back(ziel.string());
    u.Zeigen([](ExportFenster& e) {
      e.Option3D1(kAnhaengen).SetValue(true);
      e.Befehl1(kAnhaengen).Click();
    });
  };
  anhaengen();
  const std::string nachErstem = support::ReadBytes(ziel);
  EXPECT_EQ(support::ReadBytes(u.ziele / "daten.BAK"), "A\r\n");
  anhaengen();
  EXPECT_EQ(support::ReadBytes(u.ziele / "daten.BAK"), nachErstem);
  EXPECT_TRUE(nachErstem.starts_with("A\r\n1;"));
  EXPECT_EQ(support::ReadBytes(ziel).size(), 2 * nachErstem.size() - 3);
}

// An export broken off at any step (a write, fsync, close or rename failing) keeps the old
// file byte for byte and says so; an append's backup holds the file's former content or
// the earlier backup, never part of either.
TEST(Export, UnterbrochenBleibtDieAlteDatei) {
  struct Fall {
    const char* name;
    int16_t art;
    std::optional<std::string> sicherungVorher;  // an earlier backup
    int schritte;                                // of a complete export: 4 per file written
  };
  const Fall faelle[] = {
      {"new over an existing file", kErzeugen, std::nullopt, 4},
      {"append, first backup", kAnhaengen, std::nullopt, 8},
      {"append, earlier backup", kAnhaengen, "FRUEHER\r\n", 8},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Exportumgebung u;
    const fs::path ziel = u.ziele / "daten.csv", sicherung = u.ziele / "daten.BAK";
    const auto exportieren = [&] {
      u.h.dienste.messages.shown.clear();
      u.h.dienste.files.answers.push_back(ziel.string());
      u.Zeigen([&f](ExportFenster& e) {
        e.Option3D1(f.art).SetValue(true);
        e.Befehl1(f.art).Click();
      });
      if (f.art == kAnhaengen) {
        const std::string jetzt = fs::exists(sicherung) ? support::ReadBytes(sicherung) : "<fehlt>";
        EXPECT_TRUE(jetzt == "A\r\n" || jetzt == f.sicherungVorher.value_or("<fehlt>")) << jetzt;
      }
      return u.h.dienste.messages.shown.empty();
    };
    const auto zuruecksetzen = [&] {
      support::WriteBytes(ziel, "A\r\n");
      fs::remove(sicherung);
      if (f.sicherungVorher) support::WriteBytes(sicherung, *f.sicherungVorher);
    };
    zuruecksetzen();
    EXPECT_EQ(support::ExpectEveryInterruptedSaveKeepsTheOldFile(ziel, exportieren, zuruecksetzen), f.schritte);
  }
}

TEST(Export, FehlschlagMeldetEinmalUndLaesstDasFensterOffen) {
  struct Fall {
    const char* name;
    std::function<fs::path(Exportumgebung&)> ziel;  // prepares the target
    int16_t art;
    const char* schritt;
    const char* grund;
  };
  const Fall faelle[] = {
      {"Ordner ist eine Datei",
       [](Exportumgebung& u) {
         support::WriteBytes(u.ziele / "ordner", "x");
         return u.ziele / "ordner" / "daten.csv";
       },
       kErzeugen, "Die Datei konnte nicht geschrieben werden:", "Ein Teil des Pfades ist eine Datei, kein Ordner."},
      {"Ziel ist ein Ordner",
       [](Exportumgebung& u) {
         fs::create_directory(u.ziele / "daten.csv");
         return u.ziele / "daten.csv";
       },
       kErzeugen, "Die Datei konnte nicht geschrieben werden:", "Unter diesem Namen besteht bereits ein Ordner."},
      {"Anhaengen an einen Ordner",
       [](Exportumgebung& u) {
         fs::create_directory(u.ziele / "daten.csv");
         return u.ziele / "daten.csv";
       },
       kAnhaengen, "Die Datei konnte nicht gelesen werden:", "Unter diesem Namen besteht bereits ein Ordner."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Exportumgebung u;
    const fs::path ziel = f.ziel(u);
    u.h.dienste.files.answers.push_back(ziel.string());
    u.Zeigen([&f](ExportFenster& e) {
      e.Option3D1(f.art).SetValue(true);
      e.Befehl1(f.art).Click();
    });
    ASSERT_EQ(u.h.dienste.messages.shown.size(), 1u);
    const auto& meldung = u.h.dienste.messages.shown[0];
    EXPECT_EQ(meldung.title, "Fehler");
    EXPECT_EQ(meldung.style, platform::msg::kCritical);
    // The export's own words above the common form of a failed file operation.
    EXPECT_EQ(meldung.prompt,
              std::string("Export war nicht erfolgreich!\n\n") + f.schritt + "\n„" + ziel.string() + "“\n" + f.grund);
    EXPECT_TRUE(u.OffenGeblieben());
  }
}

TEST(Export, FeldDasNichtGebildetWerdenKannFragtNachKeinerDatei) {
  Exportumgebung u;
  u.h.lohn.NettoE.SetCaption("");
  u.Zeigen([](ExportFenster& e) { e.Befehl1(kErzeugen).Click(); });
  EXPECT_TRUE(u.h.dienste.files.asked.empty());
  ASSERT_EQ(u.h.dienste.messages.shown.size(), 1u);
  EXPECT_EQ(u.h.dienste.messages.shown[0].prompt,
            "Export war nicht erfolgreich!\n\nDas Feld NETTO kann nicht gebildet werden.");
  EXPECT_TRUE(u.OffenGeblieben());
}

TEST(Export, SpeicherdialogAbgebrochenSchreibtNichtsUndBleibtOffen) {
  for (int16_t art : {kErzeugen, kAnhaengen}) {
    SCOPED_TRACE(art);
    Exportumgebung u;
    const std::string ordner = u.h.rs.OrdnerDaten;
    u.Zeigen([art](ExportFenster& e) {
      e.Option3D1(art).SetValue(true);
      e.Befehl1(art).Click();
    });
    ASSERT_EQ(u.h.dienste.files.asked.size(), 1u);
    const auto& dialog = u.h.dienste.files.asked[0];
    EXPECT_TRUE(dialog.save);
    EXPECT_EQ(dialog.title, "Datei speichern");
    EXPECT_EQ(dialog.folder, ordner);
    EXPECT_EQ(dialog.filter,
              "Ergebnis-Dateien (*.csv)|*.csv|Ergebnis-Dateien (*.txt)|*.txt|Ergebnis-Dateien (*.asc)|*.asc|");
    EXPECT_EQ(dialog.extension, "csv");
    // Appending takes an existing file without the question whether to overwrite it; a new
    // file asks before it replaces one.
    EXPECT_EQ(dialog.append, art == kAnhaengen);
    EXPECT_TRUE(u.OffenGeblieben());
    EXPECT_TRUE(u.h.dienste.messages.shown.empty());
    EXPECT_TRUE(fs::is_empty(u.ziele.path()));
  }
}

TEST(Export, DerDialogVerschiebtDenDatenordnerNicht) {
  Exportumgebung u;
  fs::create_directory(u.ziele / "anderswo");
  const std::string ordner = u.h.rs.OrdnerDaten;
  u.h.dienste.files.answers.push_back((u.ziele / "anderswo" / "a.csv").string());
  u.Zeigen([](ExportFenster& e) { e.Befehl1(kErzeugen).Click(); });
  EXPECT_EQ(u.h.rs.OrdnerDaten, ordner);
  EXPECT_TRUE(fs::exists(u.ziele / "anderswo" / "a.csv"));
}

TEST(Export, AbbrechenSchliesstOhneDialogUndOhneDatei) {
  Exportumgebung u;
  u.h.rs.Geaendert = 0;
  u.Zeigen([](ExportFenster& e) { e.Befehl1(kAbbrechen).Click(); });
  EXPECT_FALSE(u.OffenGeblieben());
  EXPECT_TRUE(u.h.dienste.files.asked.empty());
  EXPECT_TRUE(fs::is_empty(u.ziele.path()));
  EXPECT_EQ(u.h.rs.Geaendert, 0);
}

TEST(Export, OeffnenWaehltNeueDateiMitKopfzeileUndDenGespeichertenTrenner) {
  struct Fall {
    int16_t wahl;
    int16_t gewaehlt;
    const char* trenner;
  };
  // A choice outside the three counts as the semicolon.
  const Fall faelle[] = {{0, 0, ";"}, {1, 1, "\t"}, {2, 2, ","}, {7, 0, ";"}, {-1, 0, ";"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.wahl);
    Exportumgebung u;
    u.h.rs.FeldtrennerWahl = f.wahl;
    u.h.lohn.SetTopMost(true);
    u.h.lohn.mnuFenstergross.SetChecked(true);
    ExportFenster* gezeigt = nullptr;
    int breite = 0;
    u.Zeigen([&](ExportFenster& e) {
      gezeigt = &e;
      breite = e.width;
      EXPECT_EQ(e.caption(), "Datenexport");
      EXPECT_TRUE(e.Option3D3(f.gewaehlt).value());
      EXPECT_EQ(e.Trennzeichen, f.trenner);
      EXPECT_TRUE(e.Option3D1(kErzeugen).value());
      EXPECT_TRUE(e.Option3D2(1).value());
      EXPECT_EQ(e.KopfzeileAn, 1);
      EXPECT_TRUE(e.NamFeld.visible);
      EXPECT_TRUE(e.Befehl1(kErzeugen).visible);
      EXPECT_FALSE(e.Befehl1(kAnhaengen).visible);
      e.Befehl1(kAbbrechen).Click();
    });
    ASSERT_NE(gezeigt, nullptr);
    EXPECT_TRUE(u.h.lohn.topMost());  // the main window's layer is not the window's business
    // Never enlarged: the width is the design's whatever the enlargement option says.
    ExportFenster frisch(u.h.lohn);
    EXPECT_EQ(breite, frisch.width);
    // Opening writes no start setting.
    EXPECT_EQ(u.h.Ini("Feldtrenner", "Zeichen"), "<fehlt>");
  }
}

TEST(Export, ArtDesExportsSchaltetKopfzeileUndKnopf) {
  Exportumgebung u;
  u.Zeigen([](ExportFenster& e) {
    e.Option3D1(kAnhaengen).SetValue(true);
    EXPECT_FALSE(e.NamFeld.visible);
    EXPECT_FALSE(e.Befehl1(kErzeugen).visible);
    EXPECT_TRUE(e.Befehl1(kAnhaengen).visible);
    EXPECT_TRUE(e.Option3D2(0).value());
    EXPECT_EQ(e.KopfzeileAn, 0);
    EXPECT_EQ(e.Befehl1(kAnhaengen).left, e.Befehl1(kErzeugen).left);
    EXPECT_EQ(e.Befehl1(kAnhaengen).top, e.Befehl1(kErzeugen).top);
    e.Option3D1(kErzeugen).SetValue(true);
    EXPECT_TRUE(e.NamFeld.visible);
    EXPECT_TRUE(e.Option3D2(1).value());
    EXPECT_EQ(e.KopfzeileAn, 1);
    e.Befehl1(kAbbrechen).Click();
  });
}

TEST(Export, TrennerwahlWirdInDenStarteinstellungenGemerkt) {
  Exportumgebung u;
  u.h.rs.Geaendert = 0;
  u.Zeigen([&u](ExportFenster& e) {
    e.Option3D3(0).SetValue(true);  // the stored choice again: nothing written
    EXPECT_EQ(u.h.Ini("Feldtrenner", "Zeichen"), "<fehlt>");
    e.Option3D3(1).SetValue(true);
    EXPECT_EQ(u.h.rs.FeldtrennerWahl, 1);
    EXPECT_EQ(u.h.Ini("Feldtrenner", "Zeichen"), "1");
    e.Option3D3(2).SetValue(true);
    EXPECT_EQ(u.h.Ini("Feldtrenner", "Zeichen"), "2");
    EXPECT_EQ(e.Trennzeichen, ",");
    e.Befehl1(kAbbrechen).Click();
  });
  EXPECT_EQ(u.h.rs.FeldtrennerWahl, 2);
  EXPECT_EQ(u.h.rs.Geaendert, 0);
}

TEST(Export, HinweisDesRahmensInDerStatuszeile) {
  Exportumgebung u;
  u.Zeigen([](ExportFenster& e) {
    e.Frame3D1.MouseMove();
    e.Befehl1(kAbbrechen).Click();
  });
  EXPECT_EQ(u.h.lohn.lblStatus.caption(), "Es wird eine *.csv-Datei (comma separated values) erstellt bzw. erweitert");
}

TEST(Export, DieDateimenuefunktionZeigtDasFensterModal) {
  Exportumgebung u;
  u.Zeigen([](ExportFenster& e) { e.Befehl1(kAbbrechen).Click(); });
  ASSERT_FALSE(u.h.dienste.forms.calls.empty());
  EXPECT_EQ(u.h.dienste.forms.calls.front().what, "ShowModal");
  EXPECT_EQ(u.h.dienste.forms.calls.front().form, "export");
}

TEST(Export, FelderDesEinstellungsdialogsAusSeinemLaden) {
  // The settings dialog's real loading on a profile with a tax-free amount, a direct
  // insurance and a deduction: the record carries its boxes as the loading fills them.
  Exportumgebung u;
  u.h.fenster.AbleitungAnmelden(dialogs::Einstellungen_ableiten);
  u.h.rs.SteuerfreiAllg = 44;
  u.h.rs.DVBeitrag = 100;
  u.h.rs.NettoBeAbzug[1] = -25.5f;
  const mainwindow::Einstellungstexte texte = dialogs::Einstellungen_ableiten(u.h.lohn);
  u.Anzeigen();
  const fs::path ziel = u.ziele / "op.csv";
  u.h.dienste.files.answers.push_back(ziel.string());
  u.Zeigen([](ExportFenster& e) {
    e.Option3D2(0).SetValue(true);
    e.Befehl1(kErzeugen).Click();
  });
  const std::string zeile = support::ReadBytes(ziel);
  const std::string erwartet = ";\"" + texte.SteuerFrei + "\";\"" + texte.DirektVers + "\";0;";
  EXPECT_NE(zeile.find(erwartet), std::string::npos) << zeile << " / " << erwartet;
  EXPECT_NE(zeile.find(";\"" + texte.SonstAbzug[1] + "\";"), std::string::npos) << zeile;
  EXPECT_EQ(texte.SteuerFrei, "44");
}

TEST(Export, Layout) {
  Hauptfenster h;
  ExportFenster e(h.lohn);
  EXPECT_TRUE(support::MatchesFormDump(e, "export"));
}

}  // namespace
}  // namespace tarvex::storage
