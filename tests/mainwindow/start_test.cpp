// The program start and the main window's start-up, driven headless: what a start makes of
// the start settings, the desktop's number format, the clock, the screen and the start
// password.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "mainwindow/form5.hpp"
#include "platform/security/start_password.hpp"
#include "platform/services/link_service.hpp"
#include "tests/support/hauptfenster_fixture.hpp"
#include "tests/support/startumgebung.hpp"

namespace tarvex::mainwindow {
namespace {

namespace msg = platform::msg;
using testing::Dateirecorder;
using testing::Startumgebung;

TEST(Programmstart, OhneStarteinstellungenGiltJedeVorgabe) {
  Startumgebung u;  // no tarvex.ini at all; the clock stands at Thursday, 15 June 2023
  Lohn* lohn = u.Starten();
  ASSERT_NE(lohn, nullptr);
  const core::Rechenstand& rs = lohn->rs;

  EXPECT_TRUE(lohn->visible);
  EXPECT_TRUE(u.doubles.messages.shown.empty());
  EXPECT_EQ(u.forms.calls.size(), 1u);  // the main window shown, no password prompt

  // Data folder and start-settings file in the user's configuration folder.
  EXPECT_EQ(rs.Basisordner, u.Datenordner().string());
  EXPECT_EQ(rs.IniPfad, u.IniDatei().string());

  // Warnings on.
  EXPECT_EQ(rs.WarnungenAus, 0);
  EXPECT_FALSE(lohn->mnuWarnung.checked);
  EXPECT_EQ(rs.AGEffektAus, 0);
  EXPECT_FALSE(lohn->mnuagukk.checked);
  // Working-time-account comparisons hidden: the item checked but invisible.
  EXPECT_EQ(rs.LAZVergleichAus, 9);
  EXPECT_TRUE(lohn->mnuLAZweg.checked);
  EXPECT_FALSE(lohn->mnuLAZweg.visible);
  EXPECT_FALSE(lohn->mnuLebensAZ.visible);
  // The normal edition.
  EXPECT_EQ(rs.Sonderedition, 0);
  EXPECT_EQ(rs.TitelVorsatz, "Kelso  Zalvo ");
  EXPECT_EQ(lohn->caption(), "Kelso  Zalvo 2023 [Neue Datei]");
  // Extended display with the pie chart.
  EXPECT_TRUE(lohn->mnuuhr.checked);
  EXPECT_TRUE(lohn->mnuTorte.checked);
  EXPECT_FALSE(lohn->mnuBanknote.checked);
  EXPECT_FALSE(lohn->mnuTorte.enabled);
  EXPECT_FALSE(lohn->mnuBanknote.enabled);
  EXPECT_FALSE(lohn->Abdeckung.visible);
  EXPECT_TRUE(lohn->RMChartX1.visible);
  EXPECT_TRUE(lohn->Check1.visible);
  EXPECT_TRUE(lohn->mnuTortKop(0).enabled);
  EXPECT_EQ(rs.Diagrammform, 0);
  // Amounts convert at the DM/euro switch; the before/after questions.
  EXPECT_EQ(lohn->WechselAnpassen, -1);
  EXPECT_TRUE(lohn->mnuwechsel.checked);
  EXPECT_TRUE(lohn->mnuAbfrageZU.checked);
  EXPECT_TRUE(lohn->mnuVWLfrag.checked);
  EXPECT_FALSE(lohn->mnuGKVWechsel.checked);
  EXPECT_FALSE(lohn->mnuFolgejahr.checked);
  EXPECT_EQ(rs.VorNachZuschuss, -1);
  EXPECT_EQ(rs.VorNachGKV, 0);
  EXPECT_EQ(rs.VorNachFolgejahr, 0);
  EXPECT_EQ(rs.VorNachVWLweg, -1);
  // Normal window size; no printer remembered; no insolvency levy.
  EXPECT_EQ(rs.GrossMerk, -1);
  EXPECT_FALSE(lohn->mnuFenstergross.checked);
  EXPECT_EQ(rs.DruckerDauerhaft, 0);
  EXPECT_EQ(rs.DruckerGemerkt, "");
  EXPECT_EQ(rs.InsoUmlageWeg, 1);
  EXPECT_EQ(rs.PassGespeichert, "");

  // The new profile: this year and month, ready and unchanged.
  EXPECT_EQ(rs.JahrCode, 123);
  EXPECT_EQ(rs.RechenMonat, 6);
  EXPECT_TRUE(lohn->Option3D1(31).value());
  EXPECT_EQ(lohn->Monatsgeber.value(), 6);
  EXPECT_EQ(rs.ProfilName, "Neue Datei");
  EXPECT_EQ(rs.StartFertig, 1);
  EXPECT_EQ(rs.Geaendert, 0);
  EXPECT_EQ(rs.Dez2015Gezeigt, 0);
  // Class III from the start settings' default, no children.
  EXPECT_EQ(rs.LStKlasse, 3);
  EXPECT_TRUE(lohn->Steuerklasse(3).value());
  EXPECT_TRUE(lohn->Kinder(0).value());

  // What the window shows.
  EXPECT_EQ(lohn->Bezeichnung26.caption(), "V 31.59");
  EXPECT_EQ(lohn->Wota.caption(), "Donnerstag");
  EXPECT_EQ(lohn->Bezeichnung23.caption(), "15.06.2023");
  EXPECT_EQ(lohn->Bezeichnung25.caption(), "€");
  EXPECT_EQ(lohn->Faktorverf.text(), "1,000");
  EXPECT_EQ(rs.ProfilFilter, "Einkommen-Dateien (*.ein;*.EIN)|*.ein;*.EIN|");
  EXPECT_FALSE(lohn->mnuDat(2).enabled);
  EXPECT_EQ(lohn->mnuDat(10).caption, "&Beenden\tAlt+F4");
  EXPECT_EQ(lohn->mnuStaffel.caption, "&Staffelberechnung Altersvorsorge\tStrg+3");
  EXPECT_EQ(lohn->mnuFAQ.caption, "FA&Q - Häufige Fragen\tStrg+Q");
  EXPECT_EQ(lohn->mnuUmwid[0].caption, "VWL in &U-Kasse\tUmsch+Strg+U");
  EXPECT_EQ(lohn->mnuUmwid[3].caption, "VWL in DV §3 Nr. 63\tUmsch+Strg+D");
  EXPECT_EQ(lohn->mnuuhr.caption, "&erweitert\tStrg+H");
  // The dial's box: 1300 wide and 660 high, so that the date and the weekday below it stay
  // free.
  EXPECT_EQ(lohn->HG.width, 1300);
  EXPECT_EQ(lohn->HG.height, 660);
  EXPECT_EQ(lohn->Abdeckung.left, 120);
  EXPECT_EQ(lohn->Abdeckung.top, 1215);
  EXPECT_FLOAT_EQ(rs.Bildfaktor, 1.0f);
  EXPECT_EQ(rs.EuroAlsText, 0);
  EXPECT_EQ(rs.Starthoehe, lohn->height);
  // Centred on the 1920 x 1080 screen (28800 x 16200 twips): the window is 9660 wide and
  // 6630 + 390 (frame and caption) + 300 (menu bar) = 7320 high, so (28800 - 9660) / 2 = 9570
  // and (16200 - 7320) / 2 = 4440.
  EXPECT_EQ(lohn->left, 9570);
  EXPECT_EQ(lohn->top, 4440);
  // Order year: the next one; its menus stay hidden in June 2023.
  EXPECT_EQ(rs.Bestelljahr, 2024);
  EXPECT_EQ(lohn->mnubestellschein.caption, "Update-Bestellung drucken für 2024");
  EXPECT_FALSE(lohn->mnubestellschein.visible);
  EXPECT_FALSE(lohn->mnuUpdate.visible);
  // Folders below the data folder.
  EXPECT_EQ(rs.OrdnerDaten, (u.Datenordner() / "Daten").string());
  EXPECT_EQ(rs.OrdnerGrafiken, (u.Datenordner() / "Grafiken").string());
}

// Every key the start-up reads itself comes through a buffer of the listed length: of the
// value, at most length - 1 characters count. A value of length - 2 zeros and "19" then
// reads as 1; one character more or less in the buffer would read 19 or 0.
TEST(Programmstart, JederSchluesselMitSeinerPufferlaenge) {
  struct Fall {
    const char* abschnitt;
    const char* schluessel;
    int puffer;
    std::function<int(const Lohn&)> wert;
  };
  const Fall faelle[] = {
      {"Warnungen", "Warnen", 4, [](const Lohn& l) { return l.rs.WarnungenAus; }},
      {"Warnungen", "AG", 4, [](const Lohn& l) { return l.rs.AGEffektAus; }},
      {"Warnungen", "LAZ", 4, [](const Lohn& l) { return l.rs.LAZVergleichAus; }},
      {"Warnungen", "MUS", 4, [](const Lohn& l) { return l.rs.Sonderedition; }},
      {"Warnungen", "Wechsel", 4, [](const Lohn& l) { return l.WechselAnpassen; }},
      {"Starteinstellungen", "Form", 7, [](const Lohn& l) { return l.rs.Diagrammform; }},
      {"Starteinstellungen", "Druckermerken", 30, [](const Lohn& l) { return l.rs.DruckerDauerhaft; }},
      {"VorNach", "Zuschuss", 6, [](const Lohn& l) { return l.rs.VorNachZuschuss; }},
      {"VorNach", "GKV", 6, [](const Lohn& l) { return l.rs.VorNachGKV; }},
      {"VorNach", "Folgejahr", 6, [](const Lohn& l) { return l.rs.VorNachFolgejahr; }},
      {"VorNach", "VWLweg", 6, [](const Lohn& l) { return l.rs.VorNachVWLweg; }},
      {"Programm", "gross", 6, [](const Lohn& l) { return l.rs.GrossMerk; }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.abschnitt) + "/" + f.schluessel);
    Startumgebung u;
    u.Ini(std::string("[") + f.abschnitt + "]\n" + f.schluessel + "=" + std::string(f.puffer - 2, '0') + "19");
    Lohn* lohn = u.Starten();
    ASSERT_NE(lohn, nullptr);
    EXPECT_EQ(f.wert(*lohn), 1);
  }
}

// The two display keys only check their menu item when not 0: "0..01" with the 1 in the
// last place the buffer keeps checks it, one place further it does not.
TEST(Programmstart, AnzeigeschluesselMitIhrerPufferlaenge) {
  struct Fall {
    const char* schluessel;
    std::function<bool(const Lohn&)> abgehakt;
  };
  // (The extended surface's key, which the settings editor writes, holds its rule instead:
  // -1 to 1 in at most three characters.)
  const Fall faelle[] = {{"Torte", [](const Lohn& l) { return l.mnuTorte.checked; }}};
  for (const Fall& f : faelle) {
    for (const int nullen : {2, 3}) {
      SCOPED_TRACE(std::string(f.schluessel) + " mit " + std::to_string(nullen) + " Nullen");
      Startumgebung u;
      u.Ini(std::string("[Starteinstellungen]\n") + f.schluessel + "=" + std::string(nullen, '0') + "1");
      Lohn* lohn = u.Starten();
      ASSERT_NE(lohn, nullptr);
      EXPECT_EQ(f.abgehakt(*lohn), nullen == 2);  // buffer 4 keeps "001", not "0001"
    }
  }
}

TEST(Programmstart, DruckernameNurBeiGemerktemDrucker) {
  const std::string name(70, 'D');
  for (const char* merken : {"1", "0"}) {
    SCOPED_TRACE(merken);
    Startumgebung u;
    u.Ini(std::string("[Starteinstellungen]\nDruckermerken=") + merken + "\nDrucker=" + name);
    Lohn* lohn = u.Starten();
    ASSERT_NE(lohn, nullptr);
    // a buffer of 64 keeps 63 characters
    EXPECT_EQ(lohn->rs.DruckerGemerkt, std::string(merken) == "1" ? std::string(63, 'D') : "");
  }
  // An empty name is no name of the file, as a missing one: the printer current at start.
  for (const char* zeile : {"\nDrucker=", ""}) {
    SCOPED_TRACE(zeile);
    Startumgebung u;
    u.Ini(std::string("[Starteinstellungen]\nDruckermerken=1") + zeile);
    Lohn* lohn = u.Starten();
    ASSERT_NE(lohn, nullptr);
    EXPECT_EQ(lohn->rs.DruckerGemerkt, u.doubles.printer.CurrentPrinter());
  }
}

TEST(Programmstart, EinstellungenAusDerDateiWirken) {
  Startumgebung u;
  u.Ini(
      "[Warnungen]\nWarnen=-1\nAG=1\nLAZ=1\nWechsel=0\n"
      "[Starteinstellungen]\nFreibetr=0\nTorte=0\nForm=2\nInsolvenzumlage=0\n"
      "[VorNach]\nZuschuss=0\nGKV=-1\nFolgejahr=-1\nVWLweg=0\n");
  Lohn* lohn = u.Starten();
  ASSERT_NE(lohn, nullptr);
  const core::Rechenstand& rs = lohn->rs;
  EXPECT_TRUE(lohn->mnuWarnung.checked);
  EXPECT_TRUE(lohn->mnuagukk.checked);
  EXPECT_TRUE(lohn->mnuLAZweg.checked);  // LAZ 1: checked and shown
  EXPECT_TRUE(lohn->mnuLAZweg.visible);
  EXPECT_FALSE(lohn->mnuwechsel.checked);
  EXPECT_EQ(lohn->WechselAnpassen, 0);
  // Simple display with the banknote.
  EXPECT_FALSE(lohn->mnuuhr.checked);
  EXPECT_TRUE(lohn->mnuTorte.enabled);
  EXPECT_TRUE(lohn->mnuBanknote.enabled);
  EXPECT_TRUE(lohn->Abdeckung.visible);
  EXPECT_FALSE(lohn->mnuTorte.checked);
  EXPECT_TRUE(lohn->mnuBanknote.checked);
  EXPECT_FALSE(lohn->RMChartX1.visible);
  EXPECT_FALSE(lohn->Check1.visible);
  EXPECT_FALSE(lohn->mnuTortKop(1).enabled);
  EXPECT_EQ(rs.Diagrammform, 2);
  EXPECT_EQ(rs.InsoUmlageWeg, 0);
  EXPECT_FALSE(lohn->mnuAbfrageZU.checked);
  EXPECT_TRUE(lohn->mnuGKVWechsel.checked);
  EXPECT_TRUE(lohn->mnuFolgejahr.checked);
  EXPECT_FALSE(lohn->mnuVWLfrag.checked);
}

TEST(Programmstart, LAZNullZeigtDenMenuepunktOhneHaken) {
  Startumgebung u;
  u.Ini("[Warnungen]\nLAZ=0");
  Lohn* lohn = u.Starten();
  ASSERT_NE(lohn, nullptr);
  EXPECT_FALSE(lohn->mnuLAZweg.checked);
  EXPECT_TRUE(lohn->mnuLAZweg.visible);
  EXPECT_TRUE(lohn->mnuLebensAZ.visible);
}

TEST(Programmstart, SondereditionHatIhrenTitelUndZeigtLAZ) {
  Startumgebung u;
  u.Ini("[Warnungen]\nMUS=1");
  Lohn* lohn = u.Starten();
  ASSERT_NE(lohn, nullptr);
  EXPECT_EQ(lohn->rs.TitelVorsatz, "Ostrel Zalvo ");
  EXPECT_EQ(lohn->caption(), "Ostrel Zalvo 2023 [Neue Datei]");
  EXPECT_TRUE(lohn->mnuLAZweg.visible);  // LAZ 9 would hide it in the normal edition
}

TEST(Programmstart, KeineGanzeZahlGiltAlsFehlenderSchluessel) {
  Startumgebung u;
  u.Ini("[Warnungen]\nLAZ=abc\nWechsel=\n[VorNach]\nGKV=x");
  Lohn* lohn = u.Starten();
  ASSERT_NE(lohn, nullptr);
  EXPECT_EQ(lohn->rs.LAZVergleichAus, 9);
  EXPECT_EQ(lohn->WechselAnpassen, -1);
  EXPECT_EQ(lohn->rs.VorNachGKV, 0);
  // The start names the values it did not take; an empty one says nothing and is not named.
  ASSERT_EQ(u.doubles.messages.shown.size(), 1u);
  EXPECT_EQ(u.doubles.messages.shown[0].prompt,
            "Die Starteinstellungen in „" + u.IniDatei().string() +
                "“ enthalten Werte, die nicht übernommen werden:\n[Warnungen] LAZ = „abc“: keine Zahl; es gilt „9“."
                "\n[VorNach] GKV = „x“: keine Zahl; es gilt „0“.");
}

TEST(Programmstart, GleicheTrennzeichenBrechenAb) {
  for (const char* zeichen : {".", ","}) {
    SCOPED_TRACE(zeichen);
    Startumgebung u;
    u.doubles.locale.decimal = zeichen;
    u.doubles.locale.thousands = zeichen;
    EXPECT_EQ(u.Starten(), nullptr);
    ASSERT_EQ(u.doubles.messages.shown.size(), 1u);  // nothing else runs
    const auto& meldung = u.doubles.messages.shown[0];
    EXPECT_EQ(meldung.title, "Abbruch");
    EXPECT_EQ(meldung.style, msg::kCritical);
    const std::string z = zeichen;
    EXPECT_EQ(meldung.prompt,
              "Die Ländereinstellungen Ihres Betriebssystems weisen falsche Einstellungen auf!\n"
              "Ihre Einstellung für das Dezimaltrennzeichen ist \"" +
                  z +
                  "\"\n"
                  "Ihre Einstellung für das 1000er Gruppierungssymbol ist auch \"" +
                  z +
                  "\"\n"
                  "Bitte korrigieren Sie diese Einstellung über Einstellungen/Region und Sprache Ihrer "
                  "Arbeitsumgebung in den\n"
                  "Ländereinstellungen. Die falsche Einstellung kann auch in anderen Programmen stören!\n"
                  "\n"
                  "Dezimaltrennzeichen muß Komma sein, und\n"
                  "Symbol für Zifferngruppierung der Punkt!\n"
                  "\n"
                  "Das Programm wird abgebrochen!");
  }
}

TEST(Programmstart, EnglischesZahlenformatStartetMitSeinenTrennzeichen) {
  Startumgebung u;
  u.doubles.locale.decimal = ".";
  u.doubles.locale.thousands = ",";
  Lohn* lohn = u.Starten();
  ASSERT_NE(lohn, nullptr);
  EXPECT_EQ(lohn->rs.Dezimaltrenner, ".");
  EXPECT_EQ(lohn->Faktorverf.text(), "1.000");
}

TEST(Programmstart, ZweiteInstanzWirdAbgewiesen) {
  Startumgebung u;
  u.doubles.instanceLock.otherInstanceRunning = true;
  EXPECT_EQ(u.Starten(), nullptr);
  ASSERT_EQ(u.doubles.messages.shown.size(), 1u);
  EXPECT_EQ(u.doubles.messages.shown[0].prompt, "Das Programm läuft bereits!");
  EXPECT_EQ(u.doubles.messages.shown[0].title, "Hinweis!");
  EXPECT_EQ(u.doubles.messages.shown[0].style, msg::kExclamation);
  EXPECT_TRUE(u.forms.calls.empty());  // no window at all
}

// A session bus that notes what the program serves and announces.
class Sitzungsbus : public platform::LinkService {
 public:
  platform::LinkSource* bedient = nullptr;
  int ankuendigungen = 0;
  bool Serve(platform::LinkSource& quelle) override {
    bedient = &quelle;
    return true;
  }
  void ItemsChanged() override { ++ankuendigungen; }
  std::optional<platform::LinkValue> Follow(const std::string&, const std::string&, const std::string&,
                                            std::function<void(const platform::LinkValue&)>) override {
    return std::nullopt;
  }
  void Unfollow(const std::string&) override {}
};

TEST(Programmstart, VerknuepfungenUeberDenBusDerDienste) {
  // A started program serves its links on the bus of the services and announces every
  // recomputation; a start that stops serves nothing.
  struct Fall {
    const char* name;
    const char* ini;
    bool laeuft;
  };
  const Fall faelle[] = {
      {"started", "", true},
      {"start stopped by equal separators", "", false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Startumgebung u;
    Sitzungsbus bus;
    u.dienste.links = &bus;
    if (*f.ini) u.Ini(f.ini);
    if (!f.laeuft) u.doubles.locale.thousands = u.doubles.locale.decimal;
    Lohn* lohn = u.Starten();
    ASSERT_EQ(lohn != nullptr, f.laeuft);
    if (!f.laeuft) {
      EXPECT_EQ(bus.bedient, nullptr);
      continue;
    }
    EXPECT_EQ(bus.bedient, &lohn->verknuepfungen);
    EXPECT_TRUE(lohn->verknuepfungen.verfuegbar());
    const int vorher = bus.ankuendigungen;
    lohn->GeldEingabe.SetValue(3000);
    EXPECT_GT(bus.ankuendigungen, vorher);
  }
}

TEST(Programmstart, OhneSitzungsbusKeineVerknuepfungen) {
  Startumgebung u;
  Lohn* lohn = u.Starten();
  ASSERT_NE(lohn, nullptr);
  EXPECT_FALSE(lohn->verknuepfungen.verfuegbar());
}

TEST(Programmstart, BildschirmOhne96DpiVergroessertDieBanknote) {
  int breite = 0, hoehe = 0;
  for (const double dpi : {96.0, 120.0}) {
    SCOPED_TRACE(dpi);
    Startumgebung u;
    u.doubles.screen.info.logicalDpi = dpi;
    Lohn* lohn = u.Starten();
    ASSERT_NE(lohn, nullptr);
    if (dpi == 96.0) {
      EXPECT_FLOAT_EQ(lohn->rs.Bildfaktor, 1.0f);
      breite = lohn->Picture2.width;
      hoehe = lohn->Picture2.height;
    } else {
      EXPECT_FLOAT_EQ(lohn->rs.Bildfaktor, 1.25f);
      // the whole part of 1.25 times the design size
      EXPECT_EQ(lohn->Picture2.width, breite * 5 / 4);
      EXPECT_EQ(lohn->Picture2.height, hoehe * 5 / 4);
    }
  }
}

TEST(Programmstart, UhrBestimmtJahrMonatUndBestelljahr) {
  struct Fall {
    const char* name;
    int jahr, monat, tag;
    int jahrCode;
    int bestelljahr;
    bool jahresmeldung;
    bool bestellmenues;
  };
  const Fall faelle[] = {
      {"vor 1992", 1991, 5, 10, 92, 1992, false, false},
      {"Januar", 2023, 1, 15, 123, 2024, false, false},
      {"Oktober 2023", 2023, 10, 31, 123, 2024, false, false},
      {"November 2023", 2023, 11, 1, 123, 2024, false, true},
      {"2024", 2024, 3, 1, 123, 2024, true, true},
      {"2031", 2031, 12, 24, 123, 2031, true, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Startumgebung u;
    u.doubles.clock.Set(f.jahr, f.monat, f.tag, 9, 30);
    Lohn* lohn = u.Starten();
    ASSERT_NE(lohn, nullptr);
    EXPECT_EQ(lohn->rs.JahrCode, f.jahrCode);
    EXPECT_EQ(lohn->rs.RechenMonat, f.monat);  // January stays January after the new profile
    EXPECT_TRUE(lohn->Option3D1(f.jahrCode - 92).value());
    EXPECT_EQ(lohn->rs.Bestelljahr, f.bestelljahr);
    EXPECT_EQ(lohn->mnubestellschein.visible, f.bestellmenues);
    EXPECT_EQ(lohn->mnuUpdate.visible, f.bestellmenues);
    EXPECT_EQ(lohn->mnuUpdate.caption, "Update online bestellen für " + std::to_string(f.bestelljahr));
    bool gemeldet = false;
    for (const auto& m : u.doubles.messages.shown) {
      if (m.title == "Bitte beachten!") {
        gemeldet = true;
        EXPECT_EQ(m.prompt,
                  "Die Berechnungen können nur bis zum Jahr 2023 durchgeführt werden\n"
                  "Darum wird jetzt auf das Jahr 2023 eingestellt!");
        EXPECT_EQ(m.style, msg::kExclamation);
      }
    }
    EXPECT_EQ(gemeldet, f.jahresmeldung);
  }
}

TEST(Programmstart, SondereditionOhneJahresmeldungUndBestellmenues) {
  Startumgebung u;
  u.doubles.clock.Set(2024, 3, 1);
  u.Ini("[Warnungen]\nMUS=1");
  Lohn* lohn = u.Starten();
  ASSERT_NE(lohn, nullptr);
  EXPECT_TRUE(u.doubles.messages.shown.empty());
  EXPECT_FALSE(lohn->mnubestellschein.visible);
  EXPECT_FALSE(lohn->mnuUpdate.visible);
}

TEST(Programmstart, PflegezuschlagKinderloserNachJahr) {
  struct Fall {
    int jahr;
    float zuschlag;
  };
  // 2004 none; 2005 to 2021 0.25 points; 2022 0.35 points.
  const Fall faelle[] = {{2004, 0.0f}, {2005, 0.25f}, {2021, 0.25f}, {2022, 0.35f}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.jahr);
    Startumgebung u;
    u.doubles.clock.Set(f.jahr, 3, 1);
    Lohn* lohn = u.Starten();
    ASSERT_NE(lohn, nullptr);
    EXPECT_FLOAT_EQ(lohn->rs.PVZuAbschlag, f.zuschlag);
  }
}

TEST(Programmstart, VergroesserungWirdWiederhergestellt) {
  Startumgebung u;
  u.Ini("[Programm]\ngross=0");
  Lohn* lohn = u.Starten();
  ASSERT_NE(lohn, nullptr);
  EXPECT_TRUE(lohn->mnuFenstergross.checked);
  EXPECT_GT(lohn->height, lohn->rs.Starthoehe);
}

TEST(Programmstart, VergroesserungDieNichtPasstWirdAbgelehnt) {
  Startumgebung u;
  u.doubles.screen.info = {1024 * 15, 600 * 15, 96.0};  // 1.5 times the window is taller
  u.Ini("[Programm]\ngross=0");
  Lohn* lohn = u.Starten();
  ASSERT_NE(lohn, nullptr);
  EXPECT_FALSE(lohn->mnuFenstergross.checked);
  EXPECT_EQ(lohn->height, lohn->rs.Starthoehe);
  ASSERT_EQ(u.doubles.messages.shown.size(), 1u);
  EXPECT_EQ(u.doubles.messages.shown[0].prompt,
            "Die Höhe des Fensters würde die Monitorhöhe überschreiten, daher ist die Vergrößerung nicht "
            "sinnvoll und wird nicht ausgeführt!");
}

TEST(Programmstart, DateiDerBefehlszeileGehtZurAblage) {
  // The storage layer opens the profile named on the command line, once, after the start
  // settings and the start values; the start goes on with Geaendert 0.
  Startumgebung u;
  const auto dateien = std::make_shared<Dateirecorder>();
  u.fenster.DateidienstAnmelden(dateien);
  Lohn* lohn = u.Starten("/home/anna/Lohn 2023.ein");
  ASSERT_NE(lohn, nullptr);
  EXPECT_EQ(dateien->calls,
            (std::vector<std::string>{"Voreinstellungen_laden", "Voreinstellungen_laden", "Startwerte_setzen",
                                      "Startdatei_laden(/home/anna/Lohn 2023.ein)"}));
  EXPECT_TRUE(u.doubles.messages.shown.empty());
  EXPECT_EQ(lohn->rs.Geaendert, 0);
  EXPECT_EQ(lohn->rs.StartFertig, 1);
}

// ---- Start password -------------------------------------------------------------------

class Startpasswort : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto record = platform::HashStartPassword("Geheim-7");
    ASSERT_TRUE(record.has_value());
    u.Ini("[Passwort]\nPass=" + *record);
  }

  // The user types `text` into the prompt and confirms it with OK or Enter.
  void Eingeben(const std::string& text, bool mitEnter = false) {
    u.forms.whileModal = [this, text, mitEnter](platform::Form& form) {
      auto& abfrage = dynamic_cast<Form5&>(form);
      gefragt = abfrage.caption();
      maske = abfrage.Text1.passwordChar;
      for (const char c : text) abfrage.Text1.TypeKey(c);
      if (mitEnter) {
        abfrage.Text1.TypeKey('\r');
      } else {
        abfrage.Command1.Click();
      }
    };
  }

  Startumgebung u;
  std::string gefragt, maske;
};

TEST_F(Startpasswort, RichtigesPasswortStartet) {
  for (const bool mitEnter : {false, true}) {
    SCOPED_TRACE(mitEnter ? "Enter" : "OK");
    Eingeben("Geheim-7", mitEnter);
    Lohn* lohn = u.Starten();
    ASSERT_NE(lohn, nullptr);
    EXPECT_EQ(gefragt, "Paßwortabfrage");
    EXPECT_EQ(maske, "#");
    EXPECT_TRUE(u.forms.leftOpen.empty());  // the prompt closed itself
    EXPECT_TRUE(u.doubles.messages.shown.empty());
    EXPECT_TRUE(lohn->visible);
    EXPECT_TRUE(lohn->rs.PassEingabe.empty());  // the typed text does not stay in memory
    u.programm.reset();
  }
}

TEST_F(Startpasswort, FalschesPasswortBeendetMitMeldung) {
  for (const char* falsch : {"geheim-7", "Geheim-", "Geheim-77"}) {
    SCOPED_TRACE(falsch);
    u.doubles.messages.shown.clear();
    Eingeben(falsch);
    EXPECT_EQ(u.Starten(), nullptr);
    ASSERT_EQ(u.doubles.messages.shown.size(), 1u);
    const auto& meldung = u.doubles.messages.shown[0];
    EXPECT_EQ(meldung.prompt, "Das Paßwort ist falsch.\nSie sind nicht berechtigt, das Programm zu nutzen!");
    EXPECT_EQ(meldung.title, "Paßwort erforderlich");
    EXPECT_EQ(meldung.style, msg::kExclamation);
  }
}

TEST_F(Startpasswort, LeereEingabeBeendetOhneMeldung) {
  for (const char* eingabe : {"", "x\b"}) {  // nothing typed, or typed and deleted again
    SCOPED_TRACE(eingabe);
    Eingeben(eingabe);
    EXPECT_EQ(u.Starten(), nullptr);
    EXPECT_TRUE(u.doubles.messages.shown.empty());
  }
}

TEST(StartpasswortOhneAbfrage, AlterWertKannNichtGeprueftWerden) {
  Startumgebung u;
  u.Ini("[Passwort]\nPass=x}v~r");  // a scrambled value of an older edition
  EXPECT_EQ(u.Starten(), nullptr);
  EXPECT_EQ(u.forms.calls.size(), 1u);  // no prompt: the value cannot be checked anyway
  ASSERT_EQ(u.doubles.messages.shown.size(), 1u);
  const auto& meldung = u.doubles.messages.shown[0];
  EXPECT_EQ(meldung.prompt,
            "Das gespeicherte Startpaßwort stammt aus einer älteren Programmversion und kann nicht geprüft "
            "werden. Bitte vergeben Sie es mit dem Einstellungsprogramm neu.");
  EXPECT_EQ(meldung.title, "Paßwort erforderlich");
}

TEST(StartpasswortOhneAbfrage, VerstuemmelterDatensatzIstNichtPruefbar) {
  Startumgebung u;
  u.Ini("[Passwort]\nPass=$argon2id$v=19$abgeschnitten");  // looks like a record, is none
  u.forms.whileModal = [](platform::Form& form) {
    auto& abfrage = dynamic_cast<Form5&>(form);
    abfrage.Text1.SetText("Geheim-7");
    abfrage.Command1.Click();
  };
  EXPECT_EQ(u.Starten(), nullptr);
  ASSERT_EQ(u.doubles.messages.shown.size(), 1u);
  EXPECT_EQ(u.doubles.messages.shown[0].title, "Paßwort erforderlich");
  EXPECT_EQ(u.doubles.messages.shown[0].prompt.rfind("Das gespeicherte Startpaßwort stammt", 0), 0u);
}

TEST(StartpasswortOhneAbfrage, LeererWertFragtNicht) {
  Startumgebung u;
  u.Ini("[Passwort]\nPass=");
  ASSERT_NE(u.Starten(), nullptr);
  EXPECT_EQ(u.forms.calls.size(), 1u);
}

}  // namespace
}  // namespace tarvex::mainwindow
