// The contributions overview window: narrow and wide layout, the plus heading, the check box
// that moves a net one-off payment's contributions to the employer and back, the copied
// table and green totals, the print question and the closing.

#include "tables/overview/form3.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/golden.hpp"
#include "tests/tables/abgaben_fixture.hpp"

namespace tarvex::tables {
namespace {

namespace pf = tarvex::platform;
using testing::OhneEinmalzahlung;
using testing::Uebersicht;

// The table text as the clipboard golden files write it: one line per line, CR LF joined.
std::string Golden(const char* name) { return support::GoldenText(support::GoldenFolder("clipboard") / name, "\r\n"); }

TEST(Form3, SchmalOderBreitNachEinmalzahlungUndNettoModus) {
  struct Case {
    const char* name;
    float einmalzahlung;
    int16_t netto;
    bool breit;
    const char* plus;
  };
  const Case faelle[] = {
      {"no one-off payment", 0, 0, false, "plus Jahr"},
      {"one-off payment", 3500, 0, true, "plus Jahr"},
      {"net one-off payment", 0, -1, true, "plus Monat"},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Uebersicht u(123, c.einmalzahlung, c.netto);
    Form3& f = *u.f;
    // The narrow window is 4800 twips wide so that its title fits; its month column stands
    // (4800 - 2910) / 2 = 945 twips right of the designed place, the other columns hidden.
    EXPECT_EQ(f.width, c.breit ? 5355 : 4800);
    EXPECT_EQ(f.JAN(0).visible, c.breit);
    EXPECT_EQ(f.SAG(0).visible, c.breit);
    EXPECT_EQ(f.MAN(0).left, c.breit ? 1620 : 1620 + 945);
    EXPECT_EQ(f.height, 7290);
    EXPECT_EQ(f.Check3D1.visible, c.breit);
    EXPECT_EQ(f.Bezeichnung71.visible, c.breit);
    EXPECT_EQ(f.Bezeichnung2.caption(), c.plus);
    EXPECT_EQ(f.Bezeichnung41.caption(), c.plus);
    // The buttons: side by side under the wide table; in the narrow one the clipboard button
    // on its own line above the other two. Narrow inner width 4800 - 90 = 4710: the clipboard
    // button 4710 - 2 x 90 = 4530 wide, the other two (4530 - 105) / 2 = 2212 each, the
    // second ending 90 from the right edge (4710 - 90 - 2212 = 2408).
    const pf::CommandButton& ablage = f.Befehl1(0);
    const pf::CommandButton& schliessen = f.Befehl1(2);
    if (c.breit) {
      EXPECT_EQ((std::array{ablage.left, ablage.top, ablage.width}), (std::array{90, 6480, 1600}));
      EXPECT_EQ((std::array{schliessen.left, schliessen.top, schliessen.width}), (std::array{3570, 6480, 1600}));
    } else {
      EXPECT_EQ((std::array{ablage.left, ablage.top, ablage.width}), (std::array{90, 5990, 4530}));
      EXPECT_EQ((std::array{schliessen.left, schliessen.top, schliessen.width}), (std::array{2408, 6480, 2212}));
    }
  }
}

// The rows' names say which row of the window they pick: each named row of the employee
// (AN) and the employer (AG) block shows its caption.
TEST(Form3, ZeilennamenZeigenIhreBeschriftung) {
  struct Case {
    bool arbeitgeber;
    size_t zeile;
    const char* beschriftung;
  };
  const Case cases[] = {{false, ANZeile::kLohnsteuer, "Lohnsteuer"},
                        {false, ANZeile::kSoli, "Soli"},
                        {false, ANZeile::kKirchensteuer, "Kirchen-St."},
                        {false, ANZeile::kSteuersumme, "Steuersumme"},
                        {false, ANZeile::kKV, "KV"},
                        {false, ANZeile::kRV, "RV"},
                        {false, ANZeile::kAV, "AV"},
                        {false, ANZeile::kPV, "PV"},
                        {false, ANZeile::kSVAN, "SV-AN"},
                        {false, ANZeile::kPauschalsteuer, "Pauschal-St."},
                        {false, ANZeile::kKammerbeitrag, "Kammerbeitrag"},
                        {true, AGZeile::kKV, "KV"},
                        {true, AGZeile::kRV, "RV"},
                        {true, AGZeile::kAV, "AV"},
                        {true, AGZeile::kPV, "PV"},
                        {true, AGZeile::kSVAG, "SV-AG"},
                        {true, AGZeile::kPauschalsteuer, "Pauschal-St. etc."},
                        {true, AGZeile::kU1, "U1"},
                        {true, AGZeile::kU2, "U2"},
                        {true, AGZeile::kBG, "BG"},
                        {true, AGZeile::kInsoU, "InsoU"},
                        {true, AGZeile::kLohnnebenkosten, "Lohnnebenkosten"}};
  Uebersicht u;
  for (const Case& c : cases) {
    const int i = static_cast<int>(c.zeile);
    EXPECT_EQ((c.arbeitgeber ? u.f->BezAG(i) : u.f->Bez(i)).caption(), c.beschriftung)
        << (c.arbeitgeber ? "AG " : "AN ") << c.zeile;
  }
}

TEST(Form3, HakenTauschtUndGibtGenauZurueck) {
  Uebersicht u(123, 0, -1);
  Form3& f = *u.f;
  const std::string jan4 = f.JAN(4).caption(), sag4 = f.SAG(4).caption(), allj = f.ALLJ.caption();
  const std::string gruen = f.Gigant(4).caption(), monat = f.MAN(4).caption();
  for (int runde = 0; runde < 2; ++runde) {
    f.Check3D1.SetValue(1);
    EXPECT_EQ(f.JAN(4).caption(), "0,00  €");
    EXPECT_EQ(f.SAN(8).caption(), "582,75  €");  // the month value of SV-AN
    EXPECT_EQ(f.JAG(0).caption(), "495,00  €");  // 240 + 255
    EXPECT_EQ(f.SAG(4).caption(), "1.917,25  €");
    EXPECT_EQ(f.ALLS.caption(), "2.058,19  €");
    // Month columns and green totals stay.
    EXPECT_EQ(f.MAN(4).caption(), monat);
    EXPECT_EQ(f.Gigant(4).caption(), gruen);
    f.Check3D1.SetValue(0);
    EXPECT_EQ(f.JAN(4).caption(), jan4);
    EXPECT_EQ(f.SAG(4).caption(), sag4);
    EXPECT_EQ(f.ALLJ.caption(), allj);
    EXPECT_EQ(f.Gigant(4).caption(), gruen);
  }
  EXPECT_EQ(f.AbgabenMerktexte[0], jan4);
  EXPECT_EQ(f.AbgabenMerktexte[20], allj);
}

TEST(Form3, TabelleInDieZwischenablage) {
  struct Case {
    const char* datei;
    float einmalzahlung;
    int16_t netto;
    bool haken;
    bool ohneEinmal;
  };
  const Case faelle[] = {
      {"uebersicht_schmal.txt", 0, 0, false, true},
      {"uebersicht_breit.txt", 3500, 0, false, false},
      {"uebersicht_netto_getauscht.txt", 0, -1, true, false},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.datei);
    Uebersicht u(123, c.einmalzahlung, c.netto, c.ohneEinmal ? OhneEinmalzahlung() : testing::Monatswerte());
    if (c.haken) u.f->Check3D1.SetValue(1);
    u.h.dienste.clipboard.text = "alt";
    u.f->Befehl1(0).Click();
    // The last line ends in CR LF as well.
    EXPECT_EQ(u.h.dienste.clipboard.text, Golden(c.datei) + "\r\n");
    EXPECT_EQ(u.f->Tabellentext, u.h.dienste.clipboard.text);
  }
}

TEST(Form3, GrueneSummenInDieZwischenablage) {
  Uebersicht u;
  Form3& f = *u.f;
  f.Gigant(4).Click();
  EXPECT_EQ(u.h.dienste.clipboard.text, "2500,00");
  for (int i = 0; i < 4; ++i) {
    u.h.dienste.clipboard.text.clear();
    f.Gigant(i).Click();
    EXPECT_EQ(u.h.dienste.clipboard.text, "KV\t924,00\r\nRV\t1209,00\r\nAV\t169,00\r\nPV\t198,00\r\nges.\t2500,00");
  }
  EXPECT_EQ(f.Tabellentext, u.h.dienste.clipboard.text);
}

TEST(Form3, HinweiseInDerStatuszeile) {
  Uebersicht u;
  Form3& f = *u.f;
  f.Gigant(2).MouseMove();
  EXPECT_EQ(u.Status(), "Zwischenablage: Klick: grünes");
  f.Gigant(4).MouseMove();
  EXPECT_EQ(u.Status(), "Zwischenablage: Klick: Summe");
  f.BezAG(3).MouseMove();
  EXPECT_EQ(u.Status(), "");
  f.Gigant(0).MouseMove();
  f.MouseMove();
  EXPECT_EQ(u.Status(), "");
}

TEST(Form3, DruckfrageUndLayoutNachJahr) {
  struct Case {
    const char* name;
    int16_t jahr;
    int16_t antwort;
    size_t auftraege;
    const char* ersteTabellenzeileKV;  // the health row's label
  };
  const Case faelle[] = {
      {"Cancel prints nothing", 123, pf::msg::kCancel, 0, ""},
      {"No, 2014: one health row", 114, pf::msg::kNo, 1, "KV"},
      {"Yes, 2015: base and additional contribution", 115, pf::msg::kYes, 1, "KV-Basisbeitrag"},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Uebersicht u(c.jahr);
    pf::RecordingPrinter drucker;
    u.h.dienste.printer.Use(drucker);
    u.h.dienste.messages.answers = {c.antwort};
    u.f->Befehl1(1).Click();
    const auto& frage = u.h.dienste.messages.shown.back();
    EXPECT_EQ(frage.prompt, "Soll der im Hauptfenster eingetragene Kommentar-Text mitgedruckt werden?");
    EXPECT_EQ(frage.title, "Drucken?");
    EXPECT_EQ(frage.style, pf::msg::kYesNoCancel + pf::msg::kExclamation);
    EXPECT_EQ(u.f->DruckAntwort, c.antwort);
    ASSERT_EQ(drucker.jobs.size(), c.auftraege);
    if (c.auftraege == 0) continue;
    bool gefunden = false;
    for (const pf::CanvasOp& op : drucker.jobs[0].pages.at(0)) {
      gefunden = gefunden || op.text.starts_with(std::string(c.ersteTabellenzeileKV) + " ");
    }
    EXPECT_TRUE(gefunden);
  }
}

TEST(Form3, SchliessenBeendetDenNettoModus) {
  Uebersicht u(123, 0, -1);
  u.f->Befehl1(2).Click();
  EXPECT_FALSE(u.f->loaded());
  EXPECT_EQ(u.h.rs.EinmalNettoModus, 0);
}

TEST(Form3, LayoutAsDesigned) {
  Uebersicht u;
  EXPECT_TRUE(support::MatchesFormDump(*u.f, "Form3"));
}

}  // namespace
}  // namespace tarvex::tables
