// The contributions overview's printouts: whole pages as golden files (up to 2014 wide and
// month-only, from 2015 with a comment across two pages, 2018 and 2019 with the health row
// split), and the parts of the lines that vary: the footer's switch, the comment region, the
// capital-forming note, the net one-off correction, the split of the health total within the
// transition zone, and a printer that fails.

#include "tables/overview/abgabendruck.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>

#include "platform/numeric/number_format.hpp"
#include "tests/support/golden.hpp"
#include "tests/tables/abgaben_fixture.hpp"

namespace tarvex::tables {
namespace {

namespace pf = tarvex::platform;
using testing::OhneEinmalzahlung;
using testing::Uebersicht;

// Every text of the job as "y mm|font size|text" under a line "Seite n" for each page.
std::string Dump(const pf::PageJob& job) {
  std::string text = job.title + "\n";
  int seite = 0;
  for (const pf::Page& p : job.pages) {
    text += "Seite " + std::to_string(++seite) + "\n";
    for (const pf::CanvasOp& op : p) {
      const std::string y = pf::FormatNumber(pf::Variant(op.y1), "0.0", {".", ""});
      text += y + "|" + op.font.name + " " + pf::PlainNumberText(pf::Variant(op.font.size), {".", ""}) + "|" + op.text +
              "\n";
    }
  }
  return text;
}

// The printing state of every page case: gross 3000, print size `schrift`, footer on with
// the start text "Tarvex Lohnrechner", direct insurance under the flat-tax law.
void Druckstand(core::Rechenstand& rs, int16_t schrift) {
  rs.BruttoEingabe = 3000.0;
  rs.VersorgBezug = 0;
  rs.SteuerfreiMonat = 0;
  rs.DVBeitrag = 0;
  rs.DVNeuesRecht = 0;
  rs.VWLAGAnteil = 0;
  rs.DruckSchrift = schrift;
  rs.FusszeileDrucken = "1";
  rs.FussAnfangstext = "Tarvex Lohnrechner";
}

TEST(Abgabendruck, SeiteAlsGoldenFile) {
  struct Case {
    const char* datei;
    int16_t jahr;
    bool einmal;
    int16_t schrift;
    int16_t antwort;
    const char* kommentar;
  };
  const Case faelle[] = {
      {"abgaben_2014_breit", 114, true, 8, pf::msg::kNo, ""},
      {"abgaben_2014_monat", 114, false, 8, pf::msg::kNo, ""},
      {"abgaben_2014_fuss_unter_koerper", 114, true, 10, pf::msg::kNo, ""},
      {"abgaben_2015_kommentar_zwei_seiten", 115, true, 11, pf::msg::kYes, "Erste Zeile\r\nZweite Zeile\r\nDritte"},
      {"abgaben_2018_monat", 118, false, 8, pf::msg::kNo, ""},
      {"abgaben_2019_teilung", 119, false, 8, pf::msg::kNo, ""},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.datei);
    Uebersicht u(c.jahr, c.einmal ? 3500.0f : 0.0f, 0, c.einmal ? testing::Monatswerte() : OhneEinmalzahlung(),
                 c.kommentar);
    Druckstand(u.h.rs, c.schrift);
    // From 2019 the employee's share of the extra rate 1,6 % on 3000 is 24,00; the pay lies
    // above the transition zone.
    u.h.rs.KVZusatzBeitragAN = support::Euro(24);
    u.h.rs.SVBruttoUngemindert = support::Euro(3000);
    u.h.rs.GleitzoneObergrenze = 1300;
    u.h.rs.PrivKVAktiv = 0;
    pf::RecordingPrinter drucker;
    u.h.dienste.printer.Use(drucker);
    u.h.dienste.messages.answers = {c.antwort};
    u.f->Befehl1(1).Click();
    ASSERT_EQ(drucker.jobs.size(), 1u);
    EXPECT_EQ(drucker.jobs[0].pdfName, "Tarvex-Abgabenübersicht-" + std::to_string(1900 + u.h.rs.JahrCode) + ".pdf");
    EXPECT_TRUE(support::MatchesGolden(Dump(drucker.jobs[0]),
                                       support::GoldenFolder("report") / (std::string(c.datei) + ".seite")));
  }
}

TEST(Abgabendruck, FusszeileNurBeiGenauEins) {
  struct Case {
    const char* wert;
    bool gedruckt;
  };
  const Case faelle[] = {{"1", true}, {"0", false}, {"True", false}, {"-1", false}, {" 1", false}, {"", false}};
  for (const Case& c : faelle) {
    SCOPED_TRACE(std::string("\"") + c.wert + "\"");
    Uebersicht u(114);
    Druckstand(u.h.rs, 8);
    u.h.rs.FusszeileDrucken = c.wert;
    const Abgabendruckzeilen d = Abgabendruck_bauen(*u.f);
    EXPECT_EQ(d.fusszeile, c.gedruckt ? "Tarvex Lohnrechner für Steuerjahr 2014 gedruckt am 01.03.2024" : "");
    EXPECT_EQ(d.fussObenMm, 255);
  }
}

TEST(Abgabendruck, KommentarbereichBisSechsZeilenUndRest) {
  struct Case {
    const char* name;
    int16_t antwort;
    std::string kommentar;
    std::array<std::string, 7> bereich;
  };
  const std::string nbsp = "\xC2\xA0";
  const Case faelle[] = {
      {"answer No", pf::msg::kNo, "A\r\nB", {}},
      {"three lines", pf::msg::kYes, "A\r\nB\r\nC", {"A", "B", "C"}},
      // Six lines, then the seventh to ninth with their line ends as blanks (non-breaking).
      {"nine lines",
       pf::msg::kYes,
       "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9",
       {"1", "2", "3", "4", "5", "6", "7" + nbsp + "8" + nbsp + "9" + nbsp}},
      // A typed non-breaking space ends a line as a line break does.
      {"non-breaking space", pf::msg::kYes, "A" + nbsp + "B", {"A", "B"}},
      // The rest is cut to 65 characters.
      {"long rest",
       pf::msg::kYes,
       "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n" + std::string(70, 'x'),
       {"1", "2", "3", "4", "5", "6", std::string(65, 'x')}},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    for (int16_t jahr : {114, 115}) {
      Uebersicht u(jahr, 3500, 0, testing::Monatswerte(), c.kommentar);
      u.f->DruckAntwort = c.antwort;
      const Abgabendruckzeilen d = Abgabendruck_bauen(*u.f);
      // The region: lines 25 to 31 up to 2014, 26 to 32 from 2015.
      const size_t erste = jahr == 114 ? 25 : 26;
      for (size_t i = 0; i < 7; ++i) EXPECT_EQ(d.Abgabenzeilen[erste + i], c.bereich[i]) << jahr << " line " << i;
    }
  }
}

TEST(Abgabendruck, VermoegenswirksamerHinweis) {
  struct Case {
    const char* name;
    int16_t jahr;
    float anteil;
    int16_t zuBrutto;
    int16_t euroAlsText;
    const char* ende;
  };
  // The gross 3000 + one-off 3500 = 6500 in the amount field, then the note.
  const Case faelle[] = {
      {"no employer part", 123, 0, 0, 0, "6.500,00  €"},
      {"contained, euro sign", 123, 40, 0, 0, "6.500,00  € (incl.  40 € vwL-AG)"},
      {"on top, EUR", 123, 40, 1, -1, "6.500,00EUR +  40 EUR vwL-AG)"},
      {"DM year", 101, 26.5f, 0, 0, "6.500,00 DM (incl.  26.5 DM vwL-AG)"},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Uebersicht u(c.jahr);
    Druckstand(u.h.rs, 8);
    u.h.rs.VWLAGAnteil = c.anteil;
    u.h.rs.VWLAGzuBrutto = c.zuBrutto;
    u.h.rs.EuroAlsText = c.euroAlsText;
    const std::string zeile = Abgabendruck_bauen(*u.f).Entgeltzeilen[0];
    EXPECT_TRUE(zeile.starts_with("gezahltes Brutto:")) << zeile;
    EXPECT_TRUE(zeile.ends_with(c.ende)) << zeile;
  }
}

TEST(Abgabendruck, NettoKorrekturInBeidenLayouts) {
  for (int16_t jahr : {114, 115}) {
    SCOPED_TRACE(jahr);
    Uebersicht u(jahr, 0, -1);
    u.f->Check3D1.SetValue(1);
    const Abgabendruckzeilen d = Abgabendruck_bauen(*u.f);
    EXPECT_EQ(d.Entgeltzeilen[7], "Einmalzahlung erfolgte Netto (AG trägt Beiträge,");
    EXPECT_EQ(d.Entgeltzeilen[8], "Korrektur für Nacherhebungsverfahren von Beiträgen)\r\n\r\n");
    // Amount fields of 14 characters, right-aligned. The chamber line stays; "AN-Abgaben:" leaves the plus column's contributions out:
    // month 0 + 964,70; plus 1572,62 - 687 = 885,62; sum 1572,62 + 964,70 + 0 - 687 = 1850,32.
    const size_t kammer = jahr == 114 ? 11 : 12;
    EXPECT_TRUE(d.Abgabenzeilen[kammer].starts_with("Kammerbeitrag"));
    EXPECT_EQ(d.Abgabenzeilen[kammer + 1],
              std::string("AN-Abgaben:           ") + "     964,70  €" + "     885,62  €" + "   1.850,32  €" + "\r\n");
  }
}

TEST(Abgabendruck, TeilungDerKrankenversicherungImUebergangsbereich) {
  struct Case {
    const char* name;
    double entgelt;
    float zusatzsatz;
    double zusatzAN;
    const char* teilung;
  };
  // Health total of both sides 219 + 210 = 429. Within the zone Z = KVZusatzBeitragAN + E,
  // E = min(pay, ceiling 4987,50) x extra rate / 200 rounded half up to cents.
  const Case faelle[] = {
      // 1000 x 0,9 / 200 = 4,50; Z = 3,85 + 4,50 = 8,35; 429 - 8,35 = 420,65.
      {"in the zone", 1000, 0.9f, 3.85, "     =  420,65  € + 8,35  €"},
      // 1001 x 1,0 / 200 = 5,005 -> 5,01 (half up); Z = 4,00 + 5,01 = 9,01; 429 - 9,01 = 419,99.
      {"half a cent", 1001, 1.0f, 4.00, "     =  419,99  € + 9,01  €"},
      // At the zone's upper limit 1300 still within: 1300 x 1,6 / 200 = 10,40; Z = 9,00 + 10,40.
      {"at the upper limit", 1300, 1.6f, 9.00, "     =  409,60  € + 19,40  €"},
      // A cent above: twice the employee's share, Z = 2 x 10,40 = 20,80.
      {"a cent above", 1300.01, 1.6f, 10.40, "     =  408,20  € + 20,80  €"},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Uebersicht u(123, 0, 0, OhneEinmalzahlung());
    u.h.rs.SVBruttoUngemindert = support::Euro(c.entgelt);
    u.h.rs.GleitzoneObergrenze = 1300;
    u.h.rs.BemGrenzeKV = 4987.5f;
    u.h.rs.BeitrSatzKVZusatz = c.zusatzsatz;
    u.h.rs.KVZusatzBeitragAN = support::Euro(c.zusatzAN);
    u.h.rs.PrivKVAktiv = 0;
    const std::string zeile = Abgabendruck_bauen(*u.f).Abgabenzeilen[34];
    EXPECT_EQ(zeile, std::string("KV                    ") + "     429,00  €" + c.teilung);
  }
  // No split with private health insurance, with a one-off payment, or before 2019.
  for (auto [jahr, einmal, privat] :
       {std::tuple{123, 0.0f, 1}, std::tuple{123, 3500.0f, 0}, std::tuple{118, 0.0f, 0}}) {
    Uebersicht u(static_cast<int16_t>(jahr), einmal, 0, OhneEinmalzahlung());
    u.h.rs.PrivKVAktiv = static_cast<int16_t>(privat);
    u.h.rs.SVBruttoUngemindert = support::Euro(3000);
    EXPECT_EQ(Abgabendruck_bauen(*u.f).Abgabenzeilen[34].find("="), std::string::npos) << jahr << " " << einmal;
  }
}

TEST(Abgabendruck, OhneDruckerMeldungUndAbbruch) {
  Uebersicht u;
  pf::RecordingMousePointer zeiger;
  u.h.dienste.mousePointer.Use(zeiger);
  pf::RecordingPrinter drucker;
  drucker.failure = pf::PrintResult{pf::PrintResult::Status::Failed, pf::kNoPrinterErrorNumber,
                                    "Es ist kein Drucker eingerichtet", ""};
  u.h.dienste.printer.Use(drucker);
  u.h.dienste.messages.answers = {pf::msg::kNo};
  const size_t vorher = u.h.dienste.messages.shown.size();
  u.f->Befehl1(1).Click();
  const auto& gezeigt = u.h.dienste.messages.shown;
  ASSERT_EQ(gezeigt.size(), vorher + 2);
  EXPECT_EQ(gezeigt.back().title, "Druckerproblem");
  EXPECT_TRUE(gezeigt.back().prompt.starts_with("Druck kann nicht korrekt ausgeführt werden, Fehlernummer: 484"));
  EXPECT_TRUE(gezeigt.back().prompt.ends_with("Druck wird abgebrochen!"));
  // The one job handed over was refused: the print service cancels it, nothing is printed.
  EXPECT_EQ(drucker.jobs.size(), 1u);
  EXPECT_TRUE(u.f->loaded());
  EXPECT_EQ(zeiger.depth, 0);  // the normal pointer is back
}

}  // namespace
}  // namespace tarvex::tables
