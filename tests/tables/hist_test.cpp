// The statistics window: its cells and index rows from the comparison arrays, the inflation
// switch, the width that snaps between its limits and the height that never changes, the
// copied table, the hints, the window's pictures with a failed save and the calculator.
#include "tables/statistics/hist.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/palette.hpp"
#include "platform/ini/atomic_file.hpp"
#include "platform/services/window_picture.hpp"
#include "tests/support/event_failure_guard.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/test_services.hpp"
#include "tests/tables/hist_fixture.hpp"

namespace tarvex::tables {
namespace {

namespace fs = std::filesystem;
namespace pf = tarvex::platform;

constexpr pf::Colour kGruen = 0x0000C000;  // RGB 0, 192, 0

// The window over the fixture, loaded; `rechner` counts the calculator's starts.
struct Fenster {
  testing::HistStand stand;
  pf::TestServices& dienste = stand.profil.dienste;
  int rechner = 0;
  std::unique_ptr<Hist> hist;

  explicit Fenster(bool laden = true) {
    HistUmfeld umfeld;
    umfeld.rechner = [this] { ++rechner; };
    umfeld.icon = "tarvex";
    hist = stand.profil.Bauen<Hist>(stand.spalten, std::move(umfeld));
    if (laden) hist->Load();
  }
};

TEST(Hist, ZellenAusDenSpaltenUndDemProfil) {
  Fenster f;
  Hist& h = *f.hist;
  EXPECT_EQ(h.caption(), "Statistische Betrachtungen zur Einkommensentwicklung 1992 bis 2007");
  EXPECT_EQ(h.icon, "tarvex");
  EXPECT_EQ(h.Jahr(0).caption(), "1992");
  EXPECT_EQ(h.Jahr(15).caption(), "2007");
  EXPECT_EQ(h.BruttoE(0).caption(), "2.000,00  €");
  EXPECT_EQ(h.BruttoE(16).caption(), "Brutto");
  EXPECT_EQ(h.KirchSteuer(15).caption(), "24,00  €");
  EXPECT_EQ(h.Kigeld(3).caption(), "100,00  €");
  EXPECT_EQ(h.PersE(15).caption(), "4.200,00  €");
  // The indexes with one decimal: 104.4 and, for 2004, the stored 134.4f shown as 134,4.
  EXPECT_EQ(h.Inflat(1).caption(), "104,4 %");
  EXPECT_EQ(h.Lohnent(12).caption(), "134,4 %");
  EXPECT_EQ(h.Label1.caption(), "Juli");
  EXPECT_EQ(h.Bundland.caption(), "Nordrhein-Westfalen");
  EXPECT_EQ(h.StKlasse.caption(), "Steuerklasse: 3 / 1,5");
  // Net plus Kindergeld 1150 against 1100 in 1993: 104,55 % green; 1992 black. Personnel
  // costs 2520 against 2400: 105,00 %, a rise, red.
  EXPECT_EQ(h.ProzNettoE(0).caption(), "100,00 % ");
  EXPECT_EQ(h.ProzNettoE(0).foreColour, pf::kBlack);
  EXPECT_EQ(h.ProzNettoE(1).caption(), "104,55 % ");
  EXPECT_EQ(h.ProzNettoE(1).foreColour, kGruen);
  EXPECT_EQ(h.ProzPersE(1).caption(), "105,00 % ");
  EXPECT_EQ(h.ProzPersE(1).foreColour, pf::kRed);
  EXPECT_EQ(h.ProzPersE(0).foreColour, pf::kBlack);
}

TEST(Hist, NettoindexMitUndOhneInflation) {
  Fenster f;
  Hist& h = *f.hist;
  // 2007: 1850 / 1100 = 1,681818 -> 168,18 %; corrected 1850 x 100 / 130,2 / 1100 = 1,291704
  // -> 129,17 %, the nominal index divided by 1,302. 1994: 1200 x 100 / 107,2 / 1100 =
  // 1,017639 -> 101,76 %. The personnel costs stay nominal.
  h.Kuchen.Click();
  EXPECT_EQ(h.ProzNettoE(15).caption(), "129,17 % ");
  EXPECT_EQ(h.ProzNettoE(2).caption(), "101,76 % ");
  EXPECT_EQ(h.ProzNettoE(0).caption(), "100,00 % ");
  EXPECT_EQ(h.ProzPersE(15).caption(), "175,00 % ");
  h.Kuchen.Click();
  EXPECT_EQ(h.ProzNettoE(15).caption(), "168,18 % ");
  EXPECT_EQ(h.ProzNettoE(2).caption(), "109,09 % ");
}

// A collected net of 0 or less in a later year: 0,00 % in red; no 1992 value: a dash in
// black throughout, before and after the inflation switch.
TEST(Hist, IndexzeilenOhneEinkommen) {
  Fenster f(false);
  f.stand.spalten.VglNettoE[4] = comparisons::Spaltenwert_lesen(f.stand.rs, "-150,00  €");  // with 100 Kindergeld: -50
  f.stand.spalten.VglNettoP[0] = comparisons::Spaltenwert_lesen(f.stand.rs, "0,00  €");
  f.hist->Load();
  Hist& h = *f.hist;
  for (int klick = 0; klick < 3; ++klick) {
    SCOPED_TRACE(klick);
    EXPECT_EQ(h.ProzNettoE(4).caption(), "0,00 % ");
    EXPECT_EQ(h.ProzNettoE(4).foreColour, pf::kRed);
    EXPECT_EQ(h.ProzPersE(7).caption(), "–");
    EXPECT_EQ(h.ProzPersE(7).foreColour, pf::kBlack);
    h.Kuchen.Click();
  }
}

// The indexes add the amounts kept beside the collected texts, never the texts read back.
TEST(Hist, IndexeAusDenGemerktenBetraegen) {
  Fenster f(false);
  auto& s = f.stand.spalten;
  // 1993 as collected (net 1050, Kindergeld 100, personnel costs 2520), captions that show
  // no amount.
  s.VglNettoE[1].text = s.VglKindergeld[1].text = s.VglNettoP[1].text = "—";
  f.hist->Load();
  // Still (1050 + 100) / 1100 = 1,045454 -> 104,55 % and 2520 / 2400 -> 105,00 %.
  EXPECT_EQ(f.hist->ProzNettoE(1).caption(), "104,55 % ");
  EXPECT_EQ(f.hist->ProzPersE(1).caption(), "105,00 % ");
}

// A written text without an amount is a fault of the run: it is reported, never read as 0.
TEST(Hist, TextOhneBetragIstEinFehler) {
  Fenster f(false);
  f.stand.spalten.VglNettoP[3] = comparisons::Spaltenwert_lesen(f.stand.rs, "kein Betrag");
  const support::InternalErrorExpected erwartet;
  f.hist->Load();
  ASSERT_EQ(erwartet.failures().size(), 1u);
  EXPECT_NE(erwartet.failures()[0].find("„kein Betrag“ ist kein Betrag"), std::string::npos) << erwartet.failures()[0];
}

TEST(Hist, BreiteRastetEinHoeheBleibt) {
  struct Case {
    const char* name;
    int breite, hoehe;
    int breiteDanach;
  } const faelle[] = {
      {"schmaler als 2350", 2000, 7275, 2350},
      {"breiter als 17235", 20000, 7275, 17235},
      {"nur höher", 17235, 9000, 17235},
      {"schmaler und niedriger", 9000, 5000, 9000},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Fenster f;
    Hist& h = *f.hist;
    h.Resize(c.breite, c.hoehe);
    EXPECT_EQ(h.width, c.breiteDanach);
    EXPECT_EQ(h.height, 7275);
    // The frame 1530 and the bar 1740 narrower than the window; the bar reaches 60 beyond.
    EXPECT_EQ(h.Frame2.width, c.breiteDanach - 1530);
    EXPECT_EQ(h.HScroll1.width, c.breiteDanach - 1740);
    EXPECT_EQ(h.HScroll1.max(), c.breiteDanach - 1530 + 60);
    EXPECT_EQ(h.HScroll1.min(), -15000);
  }
  // At full width the columns (60 + 15500) fit the frame (15705) without scrolling.
  Fenster f;
  EXPECT_GE(f.hist->Frame2.width, f.hist->Frame1.left + f.hist->Frame1.width);
}

TEST(Hist, BildlaufUndStandard) {
  Fenster f;
  Hist& h = *f.hist;
  h.HScroll1.SetValue(5000);
  EXPECT_EQ(h.Frame1.left, 5000);
  // Narrowed to 3000: the frame is 1470 wide; the bar's value above it becomes 1370.
  h.Resize(3000, 7275);
  EXPECT_EQ(h.HScroll1.value(), 1370);
  EXPECT_EQ(h.Frame1.left, 1370);
  // "Standard" on a screen of 15000 twips: as wide as the screen, the columns at 60, centred.
  f.dienste.screen.info.widthTwips = 15000;
  h.Command1.Click();
  EXPECT_EQ(h.width, 15000);
  EXPECT_EQ(h.HScroll1.value(), 60);
  EXPECT_EQ(h.Frame1.left, 60);
  EXPECT_EQ(h.left, 0);
}

TEST(Hist, SchmalerBildschirmBeimLaden) {
  Fenster f(false);
  f.dienste.screen.info.widthTwips = 12000;
  f.hist->Load();
  EXPECT_EQ(f.hist->width, 12000);
  EXPECT_EQ(f.hist->height, 7275);
}

TEST(Hist, TabellentextAlsGoldenDatei) {
  Fenster f;
  Hist& h = *f.hist;
  h.SetCaption(h.caption() + kMitTariferhoehungen);
  f.dienste.clipboard.text = "alt";
  h.Befehl1(1).Click();
  EXPECT_EQ(f.dienste.clipboard.text,
            support::GoldenText(support::GoldenFolder("clipboard") / "statistik.txt", "\r\n"));
  // Ticked: the corrected net index and the last line say so.
  h.Kuchen.Click();
  h.Befehl1(1).Click();
  const std::vector<std::string> zeilen = support::Lines(f.dienste.clipboard.text);
  ASSERT_EQ(zeilen.size(), 25u);
  EXPECT_TRUE(zeilen[17].ends_with("\t129,17 % ")) << zeilen[17];
  EXPECT_EQ(zeilen[24], "Nettoindex um Inflationsindex korrigiert!");
}

TEST(Hist, HinweiseUnterDerMaus) {
  Fenster f;
  Hist& h = *f.hist;
  struct Case {
    const char* name;
    std::function<void()> bewegen;
    const char* hinweis;
  } const faelle[] = {
      // 2005 in July: 13,3 written with two decimals.
      {"KV 2005", [&] { h.KrankBei(13).MouseMove(); },
       "Durchschnittlicher Krankenversicherungsbeitragssatz von 13,30 %"},
      {"Preisindex", [&] { h.Inflat(3).MouseMove(); }, "Index der Verbraucherpreise"},
      {"Brutto geklickt", [&] { h.BruttoE(3).Click(); }, ""},
      {"Lohnindex", [&] { h.Lohnent(16).MouseMove(); }, "Index der Tariflöhne und Tarifgehälter (gemittelt)"},
      {"Jahr", [&] { h.Jahr(2).MouseMove(); }, ""},
      {"Personalkosten", [&] { h.PersE(0).MouseMove(); },
       "Bruttoentgelt plus direkt zurechenbare AG-Anteile an der Sozialversicherung"},
      {"freie Fläche", [&] { h.MouseMove(); }, ""},
      {"Nettoindex", [&] { h.ProzNettoE(5).MouseMove(); },
       "Index des verfügbaren Nettoeinkommens (incl. Kindergeld), nominell"},
      {"Inflation", [&] { h.Kuchen.MouseMove(); }, "Nettoindex kann mit Preisindex korrigiert werden!"},
      {"Nettoindex bereinigt",
       [&] {
         h.Kuchen.Click();
         h.ProzNettoE(5).MouseMove();
       },
       "Index des verfügbaren Nettoeinkommens (incl. Kindergeld), um Preisindex bereinigt"},
      {"Hinweiszeile", [&] { h.Redlabel.MouseMove(); },
       "Hier steht ein Erläuterungstext, wenn Sie die Maus über einige Felder bewegen"},
      {"Steuern", [&] { h.Steuern(1).MouseMove(); }, ""},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    c.bewegen();
    EXPECT_EQ(h.Redlabel.caption(), c.hinweis);
  }
}

// The renderer's pictures as a test sees them: a few bytes that name the format, or none.
class Bilder : public pf::WindowPictureService {
 public:
  bool gelingt = true;
  std::vector<uint8_t> Grab(pf::Form&, pf::PictureFormat format) override {
    if (!gelingt) return {};
    return format == pf::PictureFormat::Png ? std::vector<uint8_t>{0x89, 'P', 'N', 'G'}
                                            : std::vector<uint8_t>{'B', 'M', 1, 2, 3};
  }
};

TEST(Hist, FensterbildUndGrafikdatei) {
  support::TempFolder ordner;
  Fenster f;
  Bilder bilder;
  f.dienste.windowPictures.Use(bilder);
  Hist& h = *f.hist;

  h.Befehl1(3).Click();
  EXPECT_EQ(f.dienste.clipboard.png, (std::vector<uint8_t>{0x89, 'P', 'N', 'G'}));

  // Saved where the dialog points; the dialog starts in the graphics folder.
  f.dienste.files.answers = {(ordner.path() / "stat.bmp").string()};
  h.Befehl1(2).Click();
  ASSERT_EQ(f.dienste.files.asked.size(), 1u);
  EXPECT_EQ(f.dienste.files.asked[0].title, "Grafik speichern");
  EXPECT_EQ(f.dienste.files.asked[0].filter, "Bitmap-Dateien (*.bmp)|*.bmp|");
  std::string bytes;
  EXPECT_FALSE(pf::ReadFileBytes(ordner.path() / "stat.bmp", bytes));
  EXPECT_EQ(bytes, std::string("BM\x01\x02\x03", 5));
  EXPECT_TRUE(h.Picture1Bild.empty());

  // Cancelled: nothing written, nothing said.
  h.Befehl1(2).Click();
  EXPECT_TRUE(f.dienste.messages.shown.empty());

  // A "folder" that is a file: the failed save is reported with its path.
  support::WriteBytes(ordner.path() / "datei", "x");
  const fs::path fehlt = ordner.path() / "datei" / "stat.bmp";
  f.dienste.files.answers = {fehlt.string()};
  h.Befehl1(2).Click();
  ASSERT_EQ(f.dienste.messages.shown.size(), 1u);
  EXPECT_EQ(f.dienste.messages.shown[0].title, "Fehler");
  EXPECT_NE(f.dienste.messages.shown[0].prompt.find("Die Grafik konnte nicht gespeichert werden:"), std::string::npos);
  EXPECT_NE(f.dienste.messages.shown[0].prompt.find(fehlt.string()), std::string::npos);
  EXPECT_FALSE(fs::exists(fehlt));
}

TEST(Hist, OhneBildMeldetJederBildknopf) {
  for (int16_t knopf : {int16_t{2}, int16_t{3}}) {
    SCOPED_TRACE(knopf);
    Fenster f;
    Bilder bilder;
    bilder.gelingt = false;
    f.dienste.windowPictures.Use(bilder);
    f.dienste.clipboard.text = "alt";
    f.hist->Befehl1(knopf).Click();
    ASSERT_EQ(f.dienste.messages.shown.size(), 1u);
    EXPECT_EQ(f.dienste.messages.shown[0].prompt, "Grafik kann nicht erstellt werden!");
    EXPECT_EQ(f.dienste.messages.shown[0].title, "Fehler");
    EXPECT_EQ(f.dienste.messages.shown[0].style, pf::msg::kCritical);
    EXPECT_TRUE(f.dienste.files.asked.empty());
    EXPECT_EQ(f.dienste.clipboard.text, "alt");
  }
}

TEST(Hist, Formularlayout) {
  Fenster f(false);
  EXPECT_TRUE(support::MatchesFormDump(*f.hist, "Hist"));
}

}  // namespace
}  // namespace tarvex::tables
