// The statutory health insurers window: the rows it fills from start-settings files the tests
// write (Windows-1252, CR LF, as the settings editor keeps them) by the keys' rule: a rate
// written with the other decimal sign, a name cut to its 39 characters, the take-over of a
// row's rate through a click on its rate or its name, the rates that are none and take
// nothing over, the main window's top layer, and the layout as designed.

#include "dialogs/form1.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/tarif/kalender.hpp"
#include "dialogs/einstellungen.hpp"
#include "platform/services/message_service.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/hauptfenster_fixture.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/zustand.hpp"

namespace tarvex::dialogs {
namespace {

namespace pf = tarvex::platform;
using mainwindow::testing::Hauptfenster;

// The section's name as the file holds it: "ä" is one byte in Windows-1252.
const std::string kAbschnitt = "[Krankenkassenbeitr\xE4ge]\r\n";

// A start-settings file with the section's lines `zeilen` (each "key=value"), ended by CR LF.
std::string Datei(const std::vector<std::string>& zeilen) {
  std::string text = "[Starteinstellungen]\r\nSteuerklasse=1\r\n" + kAbschnitt;
  for (const std::string& z : zeilen) text += z + "\r\n";
  return text;
}

// The main window over the 2023 profile with the decimal separator `dezimal` (grouping the
// other sign), its start-settings file holding `inhalt`.
void Einrichten(Hauptfenster& h, const std::string& inhalt, const std::string& dezimal = ",") {
  h.rs.Dezimaltrenner = dezimal;
  h.rs.separators = {dezimal, dezimal == "," ? "." : ","};
  support::WriteBytes(h.rs.IniPfad, inhalt);
}

std::vector<std::string> Spalte(pf::ControlArray<pf::Label>& feld) {
  std::vector<std::string> texte;
  for (int i = 0; i <= 7; ++i) texte.push_back(feld(i).caption());
  return texte;
}

TEST(Krankenkassen, ZeilenAusDenStarteinstellungen) {
  struct Fall {
    const char* name;
    std::string inhalt;
    std::vector<std::string> kassen, saetze;
  };
  const std::vector<std::string> leer(8, "");
  // A name of 45 characters is cut to the 39 the window shows whole; a rate longer than its
  // 4 characters is none; the umlaut of the file's code page reads as "ü".
  const std::string lang44 = "Betriebskrankenkasse der Musterwerke Nord AG";
  const Fall faelle[] = {
      {"no file at all", "", leer, leer},
      {"no section", "[Starteinstellungen]\r\nSteuerklasse=1\r\n", leer, leer},
      {"rows with gaps",
       Datei({"Kasse1=AOK Rheinland/Hamburg", "Beitrag1=1,5", "Kasse4=Techniker Krankenkasse", "Beitrag4=1.2",
              "Kasse8=BKK S\xFC"
              "dwest",
              "Beitrag8=1,75"}),
       {"AOK Rheinland/Hamburg", "", "", "Techniker Krankenkasse", "", "", "", "BKK Südwest"},
       {"1,5", "", "", "1,2", "", "", "", "1,75"}},
      {"45 characters",
       Datei({"Kasse2=" + lang44 + "X", "Beitrag2=1.1234567890123456789012345678901234567890123"}),
       {"", "Betriebskrankenkasse der Musterwerke No", "", "", "", "", "", ""},
       leer},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h;
    if (!f.inhalt.empty()) Einrichten(h, f.inhalt);
    h.rs.Dezimaltrenner = ",";
    Form1 fenster(h.lohn);
    fenster.Load();
    EXPECT_EQ(fenster.caption(), "Gesetzliche Krankenversicherungen");
    EXPECT_EQ(Spalte(fenster.Kass), f.kassen);
    EXPECT_EQ(Spalte(fenster.Bei), f.saetze);
  }
}

TEST(Krankenkassen, TrennzeichenDerSaetze) {
  struct Fall {
    const char* dezimal;
    const char* gespeichert;
    const char* angezeigt;
  };
  // A rate written with the other decimal sign is shown with the user's; a text that is no
  // rate even so shows none.
  const Fall faelle[] = {
      {",", "1.3", "1,3"}, {",", "1,3", "1,3"}, {".", "1,3", "1.3"}, {".", "0.9", "0.9"},
      {",", "1.2.5", ""},  {".", "1,2,5", ""},  {",", "2", "2"},     {",", "1,2.5", ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.dezimal) + " " + f.gespeichert);
    Hauptfenster h;
    Einrichten(h, Datei({std::string("Beitrag3=") + f.gespeichert}), f.dezimal);
    Form1 fenster(h.lohn);
    fenster.Load();
    EXPECT_EQ(fenster.Bei(2).caption(), f.angezeigt);
  }
}

// A click on a row's rate or name takes the rate over: the state's extra rate, the main
// window's extra-rate box and the health-rate scroll bar at the year's general rate (2023:
// 14.6 % x 10 = 146); the profile counts as changed and the window closes.
TEST(Krankenkassen, KlickUebernimmtDenSatzDerZeile) {
  struct Fall {
    const char* name;
    const char* dezimal;
    const char* gespeichert;  // Beitrag4 of the file
    std::function<void(Form1&)> klick;
    float satz;
    const char* kasten;
  };
  const auto satz = [](Form1& f) { f.Bei(3).Click(); };
  const auto name = [](Form1& f) { f.Kass(3).Click(); };
  const Fall faelle[] = {
      {"rate, decimal comma, stored with a point", ",", "1.3", satz, 1.3f, "1,3"},
      {"rate, decimal point, stored with a comma", ".", "1,3", satz, 1.3f, "1.3"},
      {"name of the row", ",", "1,7", name, 1.7f, "1,7"},
      {"the highest rate the box takes", ",", "3", satz, 3.0f, "3"},
      {"a small rate", ",", "0,01", name, 0.01f, "0,01"},
      // An insurer without an extra rate: 0 is taken over as 0.
      {"a rate of 0", ",", "0,00", satz, 0.0f, "0"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h;
    // Row 3 holds another rate, so that a click on the name shows it takes its own row's.
    Einrichten(h, Datei({"Kasse3=Dritte", "Beitrag3=2,2", "Kasse4=Vierte", std::string("Beitrag4=") + f.gespeichert}),
               f.dezimal);
    h.rs.Geaendert = 0;
    h.lohn.HBildlauf1.SetValue(100);
    Form1 fenster(h.lohn);
    fenster.Load();
    f.klick(fenster);
    EXPECT_FLOAT_EQ(h.rs.BeitrSatzKVZusatz, f.satz);
    EXPECT_EQ(h.lohn.KVPLUSCmb.text(), f.kasten);
    EXPECT_EQ(h.lohn.HBildlauf1.value(), 146);
    EXPECT_FLOAT_EQ(h.rs.BeitrSatzKV, 14.6f);
    EXPECT_EQ(h.rs.Geaendert, 1);
    EXPECT_FALSE(fenster.loaded());
    EXPECT_TRUE(h.dienste.messages.shown.empty());
  }
}

// The take-over recomputes: the employee's health contribution on 3000 in 2023, below the
// ceiling of 4987.50, is half of the general and the extra rate, before the click
// 3000 x 14.6 / 200 = 219.00, after taking 1.6 % over 3000 x (14.6 + 1.6) / 200 = 243.00.
TEST(Krankenkassen, UebernahmeRechnetNeu) {
  Hauptfenster h;
  Einrichten(h, Datei({"Kasse2=Zweite", "Beitrag2=1,6"}));
  h.lohn.GeldEingabe.SetValue(3000);
  ASSERT_EQ(h.lohn.KrankBei.caption(), "219,00  €");
  Form1 fenster(h.lohn);
  fenster.Load();
  fenster.Kass(1).Click();
  EXPECT_EQ(h.lohn.KrankBei.caption(), "243,00  €");
}

// Rates that take nothing over: the row shows no rate, the state stays as it was, no message,
// and the window still closes. An empty rate (also of a file without the section), a sign,
// a text that is no number (letters, two separators, a percent sign) and a third decimal.
TEST(Krankenkassen, KeineZahlUebernimmtNichts) {
  const char* const faelle[] = {"", "-0,5", "abc", "1.2.5", "1,5%", "1,,5", "1,255"};
  for (const char* gespeichert : faelle) {
    for (const bool ohneAbschnitt : {false, true}) {
      if (ohneAbschnitt && *gespeichert != '\0') continue;
      SCOPED_TRACE(std::string("\"") + gespeichert + "\"" + (ohneAbschnitt ? " without the section" : ""));
      Hauptfenster h;
      Einrichten(h, ohneAbschnitt ? "[Starteinstellungen]\r\nSteuerklasse=1\r\n"
                                  : Datei({"Kasse1=Erste", std::string("Beitrag1=") + gespeichert}));
      h.rs.BeitrSatzKVZusatz = 1.6f;
      h.rs.Geaendert = 0;
      const std::vector<std::string> vorher = support::Zustand(h.rs);
      const std::string kasten = h.lohn.KVPLUSCmb.text();
      for (int klick = 0; klick < 2; ++klick) {
        Form1 fenster(h.lohn);
        fenster.Load();
        EXPECT_EQ(fenster.Bei(0).caption(), "");
        if (klick == 0)
          fenster.Bei(0).Click();
        else
          fenster.Kass(0).Click();
        EXPECT_FALSE(fenster.loaded());
      }
      EXPECT_EQ(support::Zustandsunterschiede(vorher, support::Zustand(h.rs)), "");
      EXPECT_EQ(h.lohn.KVPLUSCmb.text(), kasten);
      EXPECT_TRUE(h.dienste.messages.shown.empty());
    }
  }
}

// A rate above the 3 % the extra-rate box takes is no rate of the list (it is named at
// start): the row shows none, and a click changes nothing, without a message: the state keeps
// its extra rate (and everything else), the box its text.
TEST(Krankenkassen, SatzUeberDreiProzentAendertNichts) {
  for (const char* gespeichert : {"3,01", "3.5", "12"}) {
    SCOPED_TRACE(gespeichert);
    Hauptfenster h;
    Einrichten(h, Datei({"Kasse1=Teure Kasse", std::string("Beitrag1=") + gespeichert}));
    h.lohn.KVPLUSCmb.SetText("1,6");
    h.rs.Geaendert = 0;
    const std::vector<std::string> vorher = support::Zustand(h.rs);
    Form1 fenster(h.lohn);
    fenster.Load();
    EXPECT_EQ(fenster.Bei(0).caption(), "");
    fenster.Bei(0).Click();
    EXPECT_TRUE(h.dienste.messages.shown.empty());
    EXPECT_EQ(support::Zustandsunterschiede(vorher, support::Zustand(h.rs)), "");
    EXPECT_FLOAT_EQ(h.rs.BeitrSatzKVZusatz, 1.6f);
    EXPECT_EQ(h.lohn.KVPLUSCmb.text(), "1,6");
    EXPECT_FALSE(fenster.loaded());
  }
}

// Opened from the main window's health-contribution panel, the window takes the main window
// out of the always-on-top layer while it is shown and puts it back into the layer the user
// chose however it closes: its button, a row, the window's frame, or left open.
TEST(Krankenkassen, ObersteEbeneDesHauptfensters) {
  struct Fall {
    const char* name;
    std::function<void(Form1&)> benutzer;
  };
  const Fall faelle[] = {
      {"Schließen", [](Form1& f) { f.S.Click(); }},
      {"a rate taken over", [](Form1& f) { f.Bei(0).Click(); }},
      {"an empty row", [](Form1& f) { f.Kass(5).Click(); }},
      {"the frame's close box", [](Form1& f) { f.Unload(pf::unload::kControlMenu); }},
      {"left open", [](Form1&) {}},
  };
  for (const Fall& f : faelle) {
    for (const int16_t immer : {int16_t{-1}, int16_t{0}}) {
      SCOPED_TRACE(std::string(f.name) + (immer ? ", always on top" : ", normal layer"));
      Hauptfenster h;
      Einrichten(h, Datei({"Kasse1=Erste", "Beitrag1=1,2"}));
      Form1Registrieren(h.fenster);
      h.rs.ImmerVordergrund = immer;
      h.lohn.SetTopMost(immer == -1);
      bool obenWaehrend = true;
      bool gezeigt = false;
      h.dienste.forms.whileModal = [&](pf::Form& form) {
        gezeigt = true;
        obenWaehrend = h.lohn.topMost();
        f.benutzer(dynamic_cast<Form1&>(form));
      };
      h.lohn.KrankBei_MouseDown(pf::kLeftButton);
      EXPECT_TRUE(gezeigt);
      EXPECT_EQ(obenWaehrend, immer == -1);  // the window leaves the main window's layer alone
      EXPECT_EQ(h.lohn.topMost(), immer == -1);
    }
  }
}

// The settings dialog's registration brings the window along: the panel opens it, not the
// notice of a missing function.
TEST(Krankenkassen, MitDenEinstellungenAngemeldet) {
  mainwindow::Fensterregister fenster;
  dialogs::Registrieren(fenster);
  EXPECT_TRUE(fenster.Angemeldet(mainwindow::Aufruf::Form1));
}

TEST(Krankenkassen, LayoutWieEntworfen) {
  Hauptfenster h;
  Form1 fenster(h.lohn);
  EXPECT_TRUE(support::MatchesFormDump(fenster, "form1"));
}

}  // namespace
}  // namespace tarvex::dialogs
