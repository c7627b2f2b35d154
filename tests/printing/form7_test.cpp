// The printer choice: the list of the print service's printers with the current one
// selected, with and without installed printers; "&OK" making the chosen printer current and
// writing "Drucker" and "Druckermerken" as the box says, also with nothing selected;
// "&Abbrechen"; Drucker_einstellen's exact match; the file menu's entries 5 and 6 and the
// update-order form's button; the remembered printer chosen again at start; the layout.

#include "printing/form7.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwindow/form333.hpp"
#include "platform/ini/private_profile.hpp"
#include "printing/druck.hpp"
#include "printing/registrieren.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/hauptfenster_fixture.hpp"
#include "tests/support/startumgebung.hpp"
#include "tests/support/temp_folder.hpp"

namespace tarvex::printing {
namespace {

namespace pf = tarvex::platform;
using mainwindow::testing::Hauptfenster;
using Liste = std::vector<std::string>;

// The main window with a recording printer: three installed printers, the second current.
struct Druckerwahl {
  Hauptfenster h;
  pf::RecordingPrinter drucker;
  Druckerwahl() {
    drucker.printers = {"Büro", "Labor", "Empfang", pf::kPdfPrinterName};
    drucker.current = "Labor";
    h.dienste.printer.Use(drucker);
    h.rs.DruckerDauerhaft = 0;
  }
};

// With three printers installed and the second current, the list shows all of them in the
// service's order, "PDF-Datei" last, the second selected; without any printer installed only
// the PDF file, which is then current. The box shows `DruckerDauerhaft`.
TEST(Druckerauswahl, ListeDerDruckerMitDemAktuellen) {
  struct Case {
    const char* name;
    Liste drucker;
    const char* aktuell;
    int16_t dauerhaft;
    int gewaehlt;
  };
  const Case cases[] = {
      {"drei Drucker", {"Büro", "Labor", "Empfang", pf::kPdfPrinterName}, "Labor", 1, 1},
      {"kein Drucker", {pf::kPdfPrinterName}, pf::kPdfPrinterName, 0, 0},
      {"aktueller nicht in der Liste", {"Büro", pf::kPdfPrinterName}, "weg", 0, -1},
      {"gar keine Liste", {}, "", 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Druckerwahl w;
    w.drucker.printers = c.drucker;
    w.drucker.current = c.aktuell;
    w.h.rs.DruckerDauerhaft = c.dauerhaft;
    Form7 fenster(w.h.lohn);
    fenster.Load();
    EXPECT_EQ(fenster.caption(), "Druckerauswahl");
    EXPECT_EQ(fenster.cmbPrinters.items(), c.drucker);
    EXPECT_EQ(fenster.cmbPrinters.listIndex(), c.gewaehlt);
    EXPECT_EQ(fenster.DruckMerkenChk.value(), c.dauerhaft);
    EXPECT_EQ(fenster.icon, w.h.lohn.icon);
  }
}

// "&OK": the chosen printer becomes current; "Druckermerken" is written in every case, the
// device name only with the box ticked. With nothing selected the current printer stays and
// only "Druckermerken" is written.
TEST(Druckerauswahl, OkSetztUndMerkt) {
  struct Case {
    const char* name;
    Liste drucker;
    int wahl;  // -1: nothing chosen
    bool ankreuzen;
    const char* aktuellDanach;
    const char* druckermerken;
    const char* druckerIni;
  };
  const Case cases[] = {
      {"gemerkt", {"Büro", "Labor", "Empfang", pf::kPdfPrinterName}, 2, true, "Empfang", "1", "Empfang"},
      {"nur fuer diesen Lauf", {"Büro", "Labor", "Empfang", pf::kPdfPrinterName}, 0, false, "Büro", "0", "alt"},
      {"PDF-Datei gemerkt", {"Büro", "Labor", "Empfang", pf::kPdfPrinterName}, 3, true, "PDF-Datei", "1", "PDF-Datei"},
      {"nichts gewaehlt, angekreuzt", {}, -1, true, "Labor", "1", "alt"},
      {"nichts gewaehlt", {}, -1, false, "Labor", "0", "alt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Druckerwahl w;
    pf::WritePrivateProfileString("Starteinstellungen", "Drucker", "alt", w.h.rs.IniPfad);
    w.drucker.printers = c.drucker;
    Form7 fenster(w.h.lohn);
    fenster.Load();
    if (c.wahl >= 0) fenster.cmbPrinters.SetListIndex(c.wahl);
    if (c.ankreuzen) fenster.DruckMerkenChk.Click();
    EXPECT_EQ(w.h.rs.DruckerDauerhaft, c.ankreuzen ? 1 : 0) << "the box takes effect at once";
    fenster.Command1.Click();
    EXPECT_FALSE(fenster.loaded());
    EXPECT_EQ(w.drucker.current, c.aktuellDanach);
    EXPECT_EQ(w.h.Ini("Starteinstellungen", "Druckermerken"), c.druckermerken);
    EXPECT_EQ(w.h.Ini("Starteinstellungen", "Drucker"), c.druckerIni);
    EXPECT_TRUE(w.h.dienste.messages.shown.empty());
  }
}

// "&Abbrechen" keeps the printer and the file; a change of the box stays in the state for the
// rest of the run (the next opening shows it) but reaches the file only through "&OK".
TEST(Druckerauswahl, AbbrechenBehaeltDruckerUndDatei) {
  Druckerwahl w;
  {
    Form7 fenster(w.h.lohn);
    fenster.Load();
    fenster.cmbPrinters.SetListIndex(0);
    fenster.DruckMerkenChk.Click();
    fenster.Command2.Click();
    EXPECT_FALSE(fenster.loaded());
  }
  EXPECT_EQ(w.drucker.current, "Labor");
  EXPECT_EQ(w.h.rs.DruckerDauerhaft, 1);
  EXPECT_EQ(w.h.Ini("Starteinstellungen", "Druckermerken"), "<fehlt>");
  EXPECT_EQ(w.h.Ini("Starteinstellungen", "Drucker"), "<fehlt>");
  Form7 wieder(w.h.lohn);
  wieder.Load();
  EXPECT_EQ(wieder.DruckMerkenChk.value(), 1);
  EXPECT_EQ(wieder.cmbPrinters.listIndex(), 1);
}

// Drucker_einstellen matches the device name exactly, case included; an empty or unknown
// name, or no printer at all, selects nothing; for an empty name (a start without a remembered
// printer) the print system is not even asked for its printers.
TEST(Druckerauswahl, DruckerEinstellenNurBeiGleichemNamen) {
  struct Case {
    const char* name;
    Liste drucker;
    const char* gesucht;
    bool gefunden;
    const char* aktuellDanach;
  };
  const Case cases[] = {
      {"gleicher Name", {"Büro", "Labor", pf::kPdfPrinterName}, "Büro", true, "Büro"},
      {"PDF-Datei", {"Büro", "Labor", pf::kPdfPrinterName}, "PDF-Datei", true, "PDF-Datei"},
      {"andere Schreibweise", {"Büro", "Labor", pf::kPdfPrinterName}, "labor", false, "Labor"},
      {"leerer Name", {"Büro", "Labor", pf::kPdfPrinterName}, "", false, "Labor"},
      {"nicht mehr installiert", {"Büro", "Labor", pf::kPdfPrinterName}, "Keller", false, "Labor"},
      {"Name laenger", {"Büro", "Labor", pf::kPdfPrinterName}, "Labor ", false, "Labor"},
      {"kein Drucker", {}, "Labor", false, "Labor"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Druckerwahl w;
    w.drucker.printers = c.drucker;
    EXPECT_EQ(Drucker_einstellen(w.h.lohn, c.gesucht), c.gefunden);
    EXPECT_EQ(w.drucker.current, c.aktuellDanach);
    EXPECT_EQ(w.drucker.listed, *c.gesucht ? 1 : 0);
  }
}

// Registered: the file menu's "Drucker &wählen" and the update-order form's "&Drucker wählen"
// show the printer choice modally and leave it unloaded; "&Drucken" opens the print dialog.
TEST(Druckerauswahl, AufrufeAusMenueUndBestellschein) {
  core::Rechenstand rs;
  pf::TestServices dienste;
  pf::RecordingPrinter drucker;
  dienste.printer.Use(drucker);
  mainwindow::Fensterregister fenster;
  printing::Registrieren(fenster);
  mainwindow::Lohn lohn(rs, dienste.services, fenster);
  std::vector<std::string> gesehen;
  dienste.forms.whileModal = [&](pf::Form& f) {
    gesehen.push_back(f.name());
    if (auto* wahl = dynamic_cast<Form7*>(&f)) wahl->Command2.Click();
    if (auto* dialog = dynamic_cast<Druck*>(&f)) dialog->Befehl3.Click();
    if (auto* bestellung = dynamic_cast<mainwindow::Form333*>(&f)) {
      bestellung->Command1_Click();
      f.Unload(pf::unload::kControlMenu);
    }
  };

  lohn.mnuDat_Click(6);
  EXPECT_EQ(gesehen, Liste{"Form7"});
  EXPECT_TRUE(dienste.messages.shown.empty());

  gesehen.clear();
  lohn.mnuDat_Click(5);
  EXPECT_EQ(gesehen, Liste{"Druck"});
  EXPECT_TRUE(dienste.messages.shown.empty());
  EXPECT_TRUE(drucker.jobs.empty()) << "cancelled in the dialog: nothing printed";

  gesehen.clear();
  mainwindow::Form333 bestellschein(lohn);
  dienste.forms.ShowModal(bestellschein);
  EXPECT_EQ(gesehen, (Liste{"Form333", "Form7"}));
  EXPECT_TRUE(dienste.forms.leftOpen.empty());
}

// At start the remembered printer becomes current when "Druckermerken" is 1 and it is still
// installed, by its exact name (a name cut to 63 characters when read matches none); a
// missing name stands for the printer current at start. Otherwise the system's default
// stays, silently.
TEST(Druckerauswahl, GemerkterDruckerBeimStart) {
  struct Case {
    const char* name;
    std::string ini;
    const char* aktuell;
    std::string gemerkt;
  };
  const Case cases[] = {
      {"gemerkt und installiert", "[Starteinstellungen]\nDruckermerken=1\nDrucker=Labor", "Labor", "Labor"},
      {"nicht gemerkt", "[Starteinstellungen]\nDruckermerken=0\nDrucker=Labor", "Büro", ""},
      {"nicht mehr installiert", "[Starteinstellungen]\nDruckermerken=1\nDrucker=Keller", "Büro", "Keller"},
      {"andere Schreibweise", "[Starteinstellungen]\nDruckermerken=1\nDrucker=LABOR", "Büro", "LABOR"},
      {"gemerkt ohne Namen", "[Starteinstellungen]\nDruckermerken=1", "Büro", "Büro"},
      {"Name zu lang", "[Starteinstellungen]\nDruckermerken=1\nDrucker=" + std::string(70, 'L'), "Büro",
       std::string(63, 'L')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mainwindow::testing::Startumgebung u;
    printing::Registrieren(u.fenster);
    pf::RecordingPrinter drucker;
    drucker.printers = {"Büro", "Labor", std::string(70, 'L'), pf::kPdfPrinterName};
    u.doubles.printer.Use(drucker);
    u.doubles.clock.Set(2023, 5, 15, 9);
    u.Ini(c.ini);
    mainwindow::Lohn* lohn = u.Starten();
    ASSERT_NE(lohn, nullptr);
    EXPECT_EQ(drucker.current, c.aktuell);
    EXPECT_EQ(lohn->rs.DruckerGemerkt, c.gemerkt);
  }
}

// A start-settings file that cannot be written: "&OK" still makes the printer current and
// closes; the first failed write of the run says so once, naming the file, the second
// stays silent.
TEST(Druckerauswahl, NichtSchreibbareStarteinstellungen) {
  Druckerwahl w;
  support::WriteBytes(w.h.ordner.path() / "keinordner", "");
  w.h.rs.IniPfad = (w.h.ordner.path() / "keinordner" / "tarvex.ini").string();
  Form7 fenster(w.h.lohn);
  fenster.Load();
  fenster.cmbPrinters.SetListIndex(0);
  fenster.DruckMerkenChk.Click();
  fenster.Command1.Click();
  EXPECT_FALSE(fenster.loaded());
  EXPECT_EQ(w.drucker.current, "Büro");
  ASSERT_EQ(w.h.dienste.messages.shown.size(), 1u);
  EXPECT_NE(w.h.dienste.messages.shown[0].prompt.find("Die Starteinstellungen konnten nicht gespeichert werden:\n„" +
                                                      w.h.rs.IniPfad + "“"),
            std::string::npos);
}

TEST(Druckerauswahl, Layout) {
  Hauptfenster h;
  Form7 fenster(h.lohn);
  EXPECT_TRUE(support::MatchesFormDump(fenster, "Form7"));
}

}  // namespace
}  // namespace tarvex::printing
