// The main window's layout switches: the 1.5-fold enlargement with its start setting, the
// status line and the toolbar with the heights they give to the work area and the comment,
// the tax-class frame by year and scale, and the always-on-top layer.
//
// Measures of the fixture's window: inner area 9570 x 6630 twips; the frame adds 90 in width
// and 390 + 300 (caption bar and menu bar) in height, so the window is 9660 x 7320. The
// screen double is 1920 x 1080 pixels at 15 twips each: 28800 x 16200 twips.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/hauptfenster_fixture.hpp"
#include "tests/support/startumgebung.hpp"

namespace tarvex::mainwindow {
namespace {

using testing::Hauptfenster;
using testing::Startumgebung;

constexpr const char* kZuHoch =
    "Die Höhe des Fensters würde die Monitorhöhe überschreiten, daher ist die Vergrößerung nicht sinnvoll "
    "und wird nicht ausgeführt!";

// The fixture never ran its start, so the height the start keeps is set as the start would.
void StarthoeheMerken(Hauptfenster& h) { h.rs.Starthoehe = static_cast<int16_t>(h.lohn.height); }

TEST(Fensterlayout, LeistenhoehenNachGroesseUndSichtbarenLeisten) {
  // Design heights of the work area and the comment by the bars shown; each bar shown takes
  // its own height from both (toolbar 390, status line 405). In the enlarged window every
  // height is 1.5 times as much, a half twip going to the even neighbour:
  // 5835 x 1.5 = 8752.5 -> 8752, 705 x 1.5 = 1057.5 -> 1058, 6225 x 1.5 = 9337.5 -> 9338,
  // 1095 x 1.5 = 1642.5 -> 1642, 6240 x 1.5 = 9360, 1110 x 1.5 = 1665, 6630 x 1.5 = 9945,
  // 1500 x 1.5 = 2250.
  struct Fall {
    const char* name;
    bool vergroessert, statuszeile, symbolleiste;
    int bild1, kommentar;
  };
  const Fall faelle[] = {
      {"normal, both bars", false, true, true, 5835, 705},
      {"normal, status line only", false, true, false, 6225, 1095},
      {"normal, toolbar only", false, false, true, 6240, 1110},
      {"normal, no bar", false, false, false, 6630, 1500},
      {"enlarged, both bars", true, true, true, 8752, 1058},
      {"enlarged, status line only", true, true, false, 9338, 1642},
      {"enlarged, toolbar only", true, false, true, 9360, 1665},
      {"enlarged, no bar", true, false, false, 9945, 2250},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h;
    h.lohn.mnuFenstergross.SetChecked(f.vergroessert);
    h.lohn.mnuStatus.SetChecked(f.statuszeile);
    h.lohn.mnu0Toolbar.SetChecked(f.symbolleiste);
    h.lohn.Leisten_umschalten();
    EXPECT_EQ(h.lohn.lblStatus.visible, f.statuszeile);
    EXPECT_EQ(h.lohn.picToolbar.visible, f.symbolleiste);
    EXPECT_EQ(h.lohn.Linie1.visible, f.symbolleiste);
    EXPECT_EQ(h.lohn.Bild1.height, f.bild1);
    EXPECT_EQ(h.lohn.Kommentar.height, f.kommentar);
    // The menu checks are what it read; it leaves them, and the scaler is on afterwards.
    EXPECT_EQ(h.lohn.mnuStatus.checked, f.statuszeile);
    EXPECT_EQ(h.lohn.mnu0Toolbar.checked, f.symbolleiste);
    EXPECT_TRUE(h.lohn.autoScale());
  }
}

TEST(Fensterlayout, VergroessernUndZurueckMitDemMenue) {
  Hauptfenster h;
  StarthoeheMerken(h);
  h.lohn.mnuFenstergross.Click();
  EXPECT_TRUE(h.lohn.mnuFenstergross.checked);
  // The key holds the state before the click: "0" = enlarged at the next start.
  EXPECT_EQ(h.Ini("Programm", "gross"), "0");
  EXPECT_EQ(h.rs.GrossMerk, 0);
  // Inner area 1.5 x (9570 x 6630) = 14355 x 9945; the frame keeps 90 x 690.
  EXPECT_EQ(h.lohn.width, 14445);
  EXPECT_EQ(h.lohn.height, 10635);
  // The scaler moved everything; the bars got their heights after it: 8752.5 -> 8752 and
  // 1057.5 -> 1058, the toolbar 390 x 1.5 = 585 above the work area.
  EXPECT_EQ(h.lohn.picToolbar.height, 585);
  EXPECT_EQ(h.lohn.Bild1.top, 585);
  EXPECT_EQ(h.lohn.Bild1.height, 8752);
  EXPECT_EQ(h.lohn.Kommentar.height, 1058);
  // The cover of the middle column stands where the tax-class frame begins: 120 x 1.5.
  EXPECT_EQ(h.lohn.Abdeckung.left, h.lohn.Steuerklassenwahl.left);
  EXPECT_EQ(h.lohn.Abdeckung.left, 180);
  // Frame fixed again, scaler on for the way back; centred: (28800 - 14445) / 2 = 7177.5 ->
  // 7178 and (16200 - 10635) / 2 = 2782.5 -> 2782 (halves to the even neighbour).
  EXPECT_EQ(h.lohn.borderStyle, platform::BorderStyle::FixedSingle);
  EXPECT_TRUE(h.lohn.autoScale());
  EXPECT_EQ(h.lohn.left, 7178);
  EXPECT_EQ(h.lohn.top, 2782);
  // 2023: the frame with the factor box, 1455 x 1.5 = 2182.5 -> 2182.
  EXPECT_EQ(h.lohn.Steuerklassenwahl.width, 2182);
  EXPECT_TRUE(h.dienste.messages.shown.empty());

  h.lohn.mnuFenstergross.Click();
  EXPECT_FALSE(h.lohn.mnuFenstergross.checked);
  EXPECT_EQ(h.Ini("Programm", "gross"), "-1");
  EXPECT_EQ(h.rs.GrossMerk, -1);
  // Back to width 9660 and the height of the start; everything shrinks with the window.
  EXPECT_EQ(h.lohn.width, 9660);
  EXPECT_EQ(h.lohn.height, 7320);
  EXPECT_EQ(h.lohn.scaleHeight, 6630);
  EXPECT_EQ(h.lohn.Bild1.top, 390);
  EXPECT_EQ(h.lohn.Bild1.height, 5835);
  EXPECT_EQ(h.lohn.Kommentar.height, 705);
  EXPECT_EQ(h.lohn.lblStatus.top, 6225);
  EXPECT_EQ(h.lohn.lblStatus.height, 405);
  EXPECT_EQ(h.lohn.Abdeckung.left, 120);
  EXPECT_EQ(h.lohn.Steuerklassenwahl.width, 1455);
  // (28800 - 9660) / 2 = 9570, (16200 - 7320) / 2 = 4440.
  EXPECT_EQ(h.lohn.left, 9570);
  EXPECT_EQ(h.lohn.top, 4440);
}

TEST(Fensterlayout, KlassenrahmenFolgtVergroesserungUndJahr) {
  // Up to 2009 no factor box: the frame is 1330 wide, class 5 at 780, 570 and class 6 at
  // 780, 870; times 1.5 in the enlarged window: 1995; 1170, 855; 1170, 1305.
  Hauptfenster h(109, 1);
  StarthoeheMerken(h);
  h.lohn.mnuFenstergross.Click();
  EXPECT_FALSE(h.lohn.Faktorverf.visible);
  EXPECT_EQ(h.lohn.Steuerklassenwahl.width, 1995);
  EXPECT_EQ(h.lohn.Steuerklasse(5).left, 1170);
  EXPECT_EQ(h.lohn.Steuerklasse(5).top, 855);
  EXPECT_EQ(h.lohn.Steuerklasse(6).left, 1170);
  EXPECT_EQ(h.lohn.Steuerklasse(6).top, 1305);
  h.lohn.mnuFenstergross.Click();
  EXPECT_EQ(h.lohn.Steuerklassenwahl.width, 1330);
  EXPECT_EQ(h.lohn.Steuerklasse(5).left, 780);
  EXPECT_EQ(h.lohn.Steuerklasse(5).top, 570);
}

TEST(Fensterlayout, ZuHoheVergroesserungWirdAbgelehntUndAlsNichtVergroessertGemerkt) {
  // 7320 x 1.5 = 10980 twips: a screen of exactly that height takes it, one twip less not.
  struct Fall {
    const char* name;
    int bildschirmhoehe;
    bool vergroessert;
  };
  const Fall faelle[] = {
      {"screen as high as the enlarged window", 10980, true},
      {"one twip lower", 10979, false},
      {"700 pixels", 700 * 15, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h;
    StarthoeheMerken(h);
    h.dienste.screen.info.heightTwips = f.bildschirmhoehe;
    const int links = h.lohn.left;
    const int nettoLinks = h.lohn.NettoE.left;
    h.lohn.mnuFenstergross.Click();
    EXPECT_EQ(h.lohn.mnuFenstergross.checked, f.vergroessert);
    if (f.vergroessert) {
      EXPECT_EQ(h.Ini("Programm", "gross"), "0");
      EXPECT_TRUE(h.dienste.messages.shown.empty());
      continue;
    }
    // Refused: the message (OK only, the program's title), the window as it was, and the
    // key holds "not enlarged", so the next start does not try again.
    ASSERT_EQ(h.dienste.messages.shown.size(), 1u);
    EXPECT_EQ(h.dienste.messages.shown[0].prompt, kZuHoch);
    EXPECT_EQ(h.dienste.messages.shown[0].style, platform::msg::kOkOnly);
    EXPECT_EQ(h.dienste.messages.shown[0].title, "");
    EXPECT_EQ(h.Ini("Programm", "gross"), "-1");
    EXPECT_EQ(h.rs.GrossMerk, -1);
    EXPECT_EQ(h.lohn.width, 9660);
    EXPECT_EQ(h.lohn.height, 7320);
    EXPECT_EQ(h.lohn.left, links);
    EXPECT_EQ(h.lohn.NettoE.left, nettoLinks);
    EXPECT_EQ(h.lohn.Bild1.height, 5835);
    EXPECT_FALSE(h.lohn.autoScale());
  }
}

TEST(Fensterlayout, AbgelehnteVergroesserungBeimStartKommtNurEinmal) {
  // The last run left the window enlarged ("0"); this screen is too low for it.
  Startumgebung u;
  u.doubles.screen.info = {1024 * 15, 600 * 15, 96.0};
  u.Ini("[Programm]\ngross=0");
  ASSERT_NE(u.Starten(), nullptr);
  ASSERT_EQ(u.doubles.messages.shown.size(), 1u);
  EXPECT_EQ(u.doubles.messages.shown[0].prompt, kZuHoch);
  EXPECT_EQ(platform::GetPrivateProfileString("Programm", "gross", "<fehlt>", 10, u.IniDatei().string()), "-1");
  // The next start on the same screen starts normal and says nothing.
  u.programm.reset();
  Lohn* lohn = u.Starten();
  ASSERT_NE(lohn, nullptr);
  EXPECT_EQ(u.doubles.messages.shown.size(), 1u);
  EXPECT_FALSE(lohn->mnuFenstergross.checked);
}

TEST(Fensterlayout, LeistenAusDenStarteinstellungen) {
  // Element 5 "Symbolleiste": shown unless 0; element 6 "Erläuterungszeile": shown only
  // for exactly 1.
  struct Fall {
    const char* symbolleiste;
    const char* erlaeuterungszeile;
    bool toolbarGezeigt, statuszeileGezeigt;
    int bild1, kommentar;
  };
  const Fall faelle[] = {
      {"1", "1", true, true, 5835, 705},    {"0", "1", false, true, 6225, 1095}, {"1", "0", true, false, 6240, 1110},
      {"0", "0", false, false, 6630, 1500}, {"2", "2", true, false, 6240, 1110},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string("Symbolleiste ") + f.symbolleiste + ", Erläuterungszeile " + f.erlaeuterungszeile);
    Hauptfenster h;
    h.rs.StartWerte[5] = platform::Variant(f.symbolleiste);
    h.rs.StartWerte[6] = platform::Variant(f.erlaeuterungszeile);
    h.lohn.Leisten_anordnen();
    EXPECT_EQ(h.lohn.mnu0Toolbar.checked, f.toolbarGezeigt);
    EXPECT_EQ(h.lohn.picToolbar.visible, f.toolbarGezeigt);
    EXPECT_EQ(h.lohn.Linie1.visible, f.toolbarGezeigt);
    EXPECT_EQ(h.lohn.mnuStatus.checked, f.statuszeileGezeigt);
    EXPECT_EQ(h.lohn.lblStatus.visible, f.statuszeileGezeigt);
    EXPECT_EQ(h.lohn.Bild1.height, f.bild1);
    EXPECT_EQ(h.lohn.Kommentar.height, f.kommentar);
  }
}

TEST(Fensterlayout, LeistenAusDenStarteinstellungenImVergroessertenFenster) {
  // No bar: 6630 x 1.5 = 9945 and 1500 x 1.5 = 2250.
  Hauptfenster h;
  h.lohn.mnuFenstergross.SetChecked(true);
  h.rs.StartWerte[5] = platform::Variant("0");
  h.rs.StartWerte[6] = platform::Variant("0");
  h.lohn.Leisten_anordnen();
  EXPECT_EQ(h.lohn.Bild1.height, 9945);
  EXPECT_EQ(h.lohn.Kommentar.height, 2250);
}

TEST(Fensterlayout, StartOhneSymbolleisteUndErlaeuterungszeile) {
  // The settings editor switched both bars off; the loader lays them out at start.
  Startumgebung u;
  u.Ini("[Starteinstellungen]\nSymbolleiste=0\nErläuterungszeile=0");
  Lohn* lohn = u.Starten();
  ASSERT_NE(lohn, nullptr);
  EXPECT_FALSE(lohn->mnu0Toolbar.checked);
  EXPECT_FALSE(lohn->picToolbar.visible);
  EXPECT_FALSE(lohn->mnuStatus.checked);
  EXPECT_FALSE(lohn->lblStatus.visible);
  EXPECT_EQ(lohn->Bild1.top, 0);
  EXPECT_EQ(lohn->Bild1.height, 6630);
  EXPECT_EQ(lohn->Kommentar.height, 1500);
}

TEST(Fensterlayout, StarteinstellungOhneZahlGiltAlsVorgabe) {
  // A bar setting that is no number takes its default 1, which the start says: the status
  // line shows.
  Startumgebung u;
  u.Ini("[Starteinstellungen]\nErläuterungszeile=ja");
  Lohn* lohn = u.Starten();
  ASSERT_NE(lohn, nullptr);
  ASSERT_EQ(u.doubles.messages.shown.size(), 1u);
  EXPECT_EQ(u.doubles.messages.shown[0].title, "Starteinstellungen");
  EXPECT_EQ(u.doubles.messages.shown[0].prompt,
            "Die Starteinstellungen in „" + u.IniDatei().string() +
                "“ enthalten Werte, die nicht übernommen werden:\n[Starteinstellungen] Erläuterungszeile = „ja“: "
                "keine Zahl; es gilt „1“.");
  EXPECT_TRUE(lohn->mnuStatus.checked);
  EXPECT_TRUE(lohn->lblStatus.visible);
}

TEST(Fensterlayout, UmschalterVerschiebenDieAktuelleLeistenhoehe) {
  // In the enlarged window the bars are 585 (toolbar) and 405 x 1.5 = 607.5 -> 608 (status
  // line, as the scaler rounds) high; each toggle moves exactly that height.
  Hauptfenster h;
  StarthoeheMerken(h);
  h.lohn.mnuFenstergross.Click();
  ASSERT_EQ(h.lohn.Bild1.height, 8752);
  ASSERT_EQ(h.lohn.Kommentar.height, 1058);
  ASSERT_EQ(h.lohn.picToolbar.height, 585);
  ASSERT_EQ(h.lohn.lblStatus.height, 608);

  h.lohn.mnu0Toolbar.Click();  // F2
  EXPECT_FALSE(h.lohn.picToolbar.visible);
  EXPECT_FALSE(h.lohn.Linie1.visible);
  EXPECT_EQ(h.lohn.Bild1.top, 0);
  EXPECT_EQ(h.lohn.Bild1.height, 8752 + 585);
  EXPECT_EQ(h.lohn.Kommentar.height, 1058 + 585);

  h.lohn.mnuStatus.Click();  // Ctrl+Z
  EXPECT_FALSE(h.lohn.lblStatus.visible);
  EXPECT_EQ(h.lohn.Bild1.height, 8752 + 585 + 608);
  EXPECT_EQ(h.lohn.Kommentar.height, 1058 + 585 + 608);

  h.lohn.mnuStatus.Click();
  h.lohn.mnu0Toolbar.Click();
  EXPECT_TRUE(h.lohn.lblStatus.visible);
  EXPECT_TRUE(h.lohn.picToolbar.visible);
  EXPECT_EQ(h.lohn.Bild1.top, 585);
  EXPECT_EQ(h.lohn.Bild1.height, 8752);
  EXPECT_EQ(h.lohn.Kommentar.height, 1058);
}

TEST(Fensterlayout, DoppelklicksSchaltenLeistenAb) {
  Hauptfenster h;
  // The toolbar's double click hides it and clears the status line.
  h.lohn.lblStatus.SetCaption("vorher");
  h.lohn.picToolbar.DblClick();
  EXPECT_FALSE(h.lohn.mnu0Toolbar.checked);
  EXPECT_FALSE(h.lohn.picToolbar.visible);
  EXPECT_EQ(h.lohn.lblStatus.caption(), "");
  // The status line's double click hides it; hidden, it cannot be clicked, so only the menu
  // brings it back.
  h.lohn.lblStatus.DblClick();
  EXPECT_FALSE(h.lohn.mnuStatus.checked);
  EXPECT_FALSE(h.lohn.lblStatus.visible);
  EXPECT_EQ(h.lohn.Bild1.height, 6630);
  h.lohn.mnuStatus.Click();
  EXPECT_TRUE(h.lohn.lblStatus.visible);
  EXPECT_EQ(h.lohn.Bild1.height, 6225);
  EXPECT_EQ(h.lohn.Kommentar.height, 1095);
}

TEST(Fensterlayout, LeistenUndVordergrundWerdenNichtGespeichert) {
  Hauptfenster h;
  h.lohn.mnuStatus.Click();
  h.lohn.mnu0Toolbar.Click();
  h.lohn.mnuvorder.Click();
  // No start setting written: the start-settings file does not even exist.
  EXPECT_FALSE(std::filesystem::exists(h.rs.IniPfad));
}

TEST(Fensterlayout, ImmerImVordergrund) {
  Hauptfenster h;
  EXPECT_FALSE(h.lohn.mnuvorder.checked);
  h.MitKuerzel("F3")->Click();
  EXPECT_TRUE(h.lohn.mnuvorder.checked);
  EXPECT_EQ(h.rs.ImmerVordergrund, -1);
  EXPECT_TRUE(h.lohn.topMost());
  // Position and size stay.
  EXPECT_EQ(h.lohn.width, 9660);
  EXPECT_EQ(h.lohn.height, 7320);
  h.lohn.mnuvorder.Click();
  EXPECT_FALSE(h.lohn.mnuvorder.checked);
  EXPECT_EQ(h.rs.ImmerVordergrund, 0);
  EXPECT_FALSE(h.lohn.topMost());
}

TEST(Fensterlayout, HinweiseDerLeisten) {
  Hauptfenster h;
  h.lohn.picToolbar.MouseMove();
  EXPECT_EQ(h.lohn.lblStatus.caption(), "Doppelklicken zum Abschalten der Symbolleiste");
  h.lohn.lblStatus.MouseMove();
  EXPECT_EQ(h.lohn.lblStatus.caption(), "Doppelklicken zum Abschalten der Erläuterungszeile");
  // The banknote clears the status line.
  h.lohn.Picture2.MouseMove();
  EXPECT_EQ(h.lohn.lblStatus.caption(), "");
}

}  // namespace
}  // namespace tarvex::mainwindow
