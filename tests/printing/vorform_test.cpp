// The preview and the print command: the preview shows the printout's draw list under a
// millimetre scale, the command's ways through the print dialog and the preview (printed
// once or not at all, nothing left loaded, `VorschauDrucken` back at 0), the note on the
// measure tax before the dialog, state and changed flag untouched, a report that cannot be
// built, the scroll bars, the enlargement and the layout.

#include "printing/vorform.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printing/druck.hpp"
#include "printing/druckbefehl.hpp"
#include "tests/printing/berichtsfenster.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/zustand.hpp"

namespace tarvex::printing {
namespace {

namespace pf = tarvex::platform;
using testing::Berichtsfenster;

// What the user does in the modal windows of the print command: the print dialog's button,
// then the preview's ("&Drucken", "&Schließen", or the close box).
enum class Dialogknopf { Drucken, Vorschau, Sichern, Abbrechen };
enum class Vorschauknopf { Drucken, Schliessen, Schliessfeld };

struct Ablauf {
  explicit Ablauf(Dialogknopf d, Vorschauknopf v = Vorschauknopf::Schliessen) : dialog(d), vorschau(v) {}
  Dialogknopf dialog;
  Vorschauknopf vorschau;
  std::vector<std::string> gesehen;  // the modal windows in order
  std::vector<pf::CanvasOp> bild;    // the preview's picture as it was shown
  pf::CanvasScale bildmass;
};

void Bedienen(Berichtsfenster& b, Ablauf& a) {
  b.h.dienste.forms.whileModal = [&a](pf::Form& f) {
    a.gesehen.push_back(f.name());
    if (auto* dialog = dynamic_cast<Druck*>(&f)) {
      switch (a.dialog) {
        case Dialogknopf::Drucken:
          dialog->Befehl1.Click();
          break;
        case Dialogknopf::Vorschau:
          dialog->Command1.Click();
          break;
        case Dialogknopf::Sichern:
          dialog->Befehl2.Click();
          break;
        case Dialogknopf::Abbrechen:
          dialog->Befehl3.Click();
          break;
      }
    }
    if (auto* vorschau = dynamic_cast<Vorform*>(&f)) {
      a.bild = vorschau->printervor.canvas.ops();
      a.bildmass = vorschau->printervor.canvas.scale();
      switch (a.vorschau) {
        case Vorschauknopf::Drucken:
          vorschau->Command2.Click();
          break;
        case Vorschauknopf::Schliessen:
          vorschau->Command1.Click();
          break;
        case Vorschauknopf::Schliessfeld:
          f.Unload(pf::unload::kControlMenu);
          break;
      }
    }
  };
}

// The print command's ways: "&Drucken" in the dialog prints once; "&Vorschau" shows the
// preview and prints once only through its own "&Drucken"; its "&Schließen", its close box,
// "Einstlg. &sichern" and "&Abbrechen" print nothing. Afterwards no window is left open
// and `VorschauDrucken` is 0.
TEST(Druckbefehl, DrucktEinmalOderGarNicht) {
  struct Case {
    const char* name;
    Dialogknopf dialog;
    Vorschauknopf vorschau;
    std::vector<std::string> gesehen;
    size_t auftraege;
  };
  const Case cases[] = {
      {"Drucken", Dialogknopf::Drucken, Vorschauknopf::Schliessen, {"Druck"}, 1},
      {"Vorschau, dort Drucken", Dialogknopf::Vorschau, Vorschauknopf::Drucken, {"Druck", "vorform"}, 1},
      {"Vorschau, Schliessen", Dialogknopf::Vorschau, Vorschauknopf::Schliessen, {"Druck", "vorform"}, 0},
      {"Vorschau, Schliessfeld", Dialogknopf::Vorschau, Vorschauknopf::Schliessfeld, {"Druck", "vorform"}, 0},
      {"Einstellungen sichern", Dialogknopf::Sichern, Vorschauknopf::Schliessen, {"Druck"}, 0},
      {"Abbrechen", Dialogknopf::Abbrechen, Vorschauknopf::Schliessen, {"Druck"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Berichtsfenster b;
    Ablauf a{c.dialog, c.vorschau};
    Bedienen(b, a);
    Druckbefehl(b.h.lohn);
    EXPECT_EQ(a.gesehen, c.gesehen);
    EXPECT_EQ(b.drucker.jobs.size(), c.auftraege);
    EXPECT_EQ(b.h.rs.VorschauDrucken, 0);
    EXPECT_TRUE(b.h.dienste.forms.leftOpen.empty());
    EXPECT_TRUE(b.h.dienste.messages.shown.empty());
    EXPECT_EQ(b.zeiger.depth, 0);
  }
}

// The preview shows the printout's draw list: the same texts at the same millimetres in the
// same fonts, footer at 260 mm included, under a millimetre scale of the 13000 x 18000
// twips picture (13000 x 25.4 / 1440 = 229.306 mm by 18000 x 25.4 / 1440 = 317.5 mm); what it then prints is that list again. Neither the
// preview nor its printout changes the state or the changed flag (the dialog's action code
// is the dialog's).
TEST(Druckbefehl, VorschauZeigtWasGedrucktWird) {
  for (const int16_t geaendert : {0, 1}) {
    SCOPED_TRACE(geaendert);
    Berichtsfenster b;
    b.h.rs.FusszeileDrucken = "1";
    b.h.rs.FussAnfangstext = "Tarvex";
    b.h.rs.DruckSchrift = 8;
    b.h.rs.Geaendert = geaendert;
    Ablauf a{Dialogknopf::Vorschau, Vorschauknopf::Drucken};
    Bedienen(b, a);
    // The dialog takes its texts over into the state; compare with the state after it.
    Druck dialog(b.h.lohn);
    dialog.Load();
    dialog.Command1.Click();
    b.h.rs.DruckAktion = 0;
    b.h.rs.Geaendert = geaendert;
    const std::vector<std::string> vorher = support::Zustand(b.h.rs);

    Druckbefehl(b.h.lohn);
    EXPECT_EQ(support::Zustandsunterschiede(vorher, support::Zustand(b.h.rs)),
              "DruckAktion(0)=0 -> DruckAktion(0)=9\n");
    EXPECT_EQ(b.h.rs.Geaendert, geaendert);

    ASSERT_EQ(b.drucker.jobs.size(), 1u);
    const pf::Page& gedruckt = b.drucker.jobs[0].pages.at(0);
    EXPECT_EQ(gedruckt, b.Seite());
    ASSERT_EQ(a.bild.size(), gedruckt.size());
    for (size_t i = 0; i < gedruckt.size(); ++i) {
      EXPECT_EQ(a.bild[i].kind, gedruckt[i].kind);
      EXPECT_EQ(a.bild[i].text, gedruckt[i].text);
      EXPECT_EQ(a.bild[i].x1, gedruckt[i].x1);
      EXPECT_EQ(a.bild[i].y1, gedruckt[i].y1);
      EXPECT_EQ(a.bild[i].font, gedruckt[i].font);
    }
    EXPECT_NEAR(a.bildmass.width, 229.306, 0.001);
    EXPECT_NEAR(a.bildmass.height, 317.5, 0.01);
    EXPECT_EQ(a.bildmass.left, 0);
    EXPECT_EQ(a.bildmass.top, 0);
    bool fuss = false;
    for (const auto& op : a.bild) fuss = fuss || (op.y1 == 260 && op.text.starts_with("Tarvex für Steuerjahr 2023"));
    EXPECT_TRUE(fuss) << "footer at 260 mm in the preview too";
  }
}

// The note on the measure tax comes before the dialog whenever its conditions hold (child
// allowances counted in the wage tax, warnings on), and not otherwise.
TEST(Druckbefehl, MassstabsteuerHinweisVorDemDialog) {
  for (const bool hinweis : {true, false}) {
    SCOPED_TRACE(hinweis);
    Berichtsfenster b;
    b.h.rs.KfbZahl = hinweis ? 1.0f : 0.0f;
    b.h.rs.KfbInLSt = 1;
    b.h.rs.WarnungenAus = 0;
    Ablauf a{Dialogknopf::Abbrechen};
    Bedienen(b, a);
    size_t meldungenBeimDialog = 99;
    auto bedienen = b.h.dienste.forms.whileModal;
    b.h.dienste.forms.whileModal = [&](pf::Form& f) {
      meldungenBeimDialog = b.h.dienste.messages.shown.size();
      bedienen(f);
    };
    Druckbefehl(b.h.lohn);
    EXPECT_EQ(meldungenBeimDialog, hinweis ? 1u : 0u);
    EXPECT_EQ(b.h.dienste.messages.shown.size(), hinweis ? 1u : 0u);
    if (hinweis) {
      EXPECT_EQ(b.h.dienste.messages.shown[0].title, "Bitte beachten!");
    }
  }
}

// A report that cannot be built: the preview's message (OK, no icon, the program's title),
// an empty picture, and the window still opens; nothing is printed.
TEST(Vorschau, BerichtNichtBaubarZeigtLeeresBild) {
  Berichtsfenster b;
  b.h.lohn.BruttoEinkommen.SetCaption("kaputt");
  Ablauf a{Dialogknopf::Vorschau, Vorschauknopf::Schliessen};
  Bedienen(b, a);
  Druckbefehl(b.h.lohn);
  ASSERT_EQ(b.h.dienste.messages.shown.size(), 1u);
  EXPECT_EQ(b.h.dienste.messages.shown[0].prompt,
            "Bei der Erstellung der Ansicht ist ein Fehler aufgetreten.\n"
            "Sind die Schriften Arial und Courier New korrekt installiert?\n"
            "Möglicherweise ist die Anzeige nicht korrekt!");
  EXPECT_EQ(b.h.dienste.messages.shown[0].style, pf::msg::kOkOnly);
  EXPECT_EQ(b.h.dienste.messages.shown[0].title, "");
  EXPECT_EQ(a.gesehen, (std::vector<std::string>{"Druck", "vorform"}));
  EXPECT_TRUE(a.bild.empty());
  EXPECT_TRUE(b.drucker.jobs.empty());
  EXPECT_EQ(b.zeiger.depth, 0);
}

// The scroll bars move the page: the vertical one from 100 (top edge at 285 - 100 = 185
// twips) to 18000 - 7800 = 10200, the horizontal one from 0 to 13000 - 9675 = 3325 (the
// right edge of the picture at the window's inner width). Before the first scroll the page
// stands at its design place, 270.
TEST(Vorschau, BildlaufleistenVerschiebenDieSeite) {
  Berichtsfenster b;
  Vorform fenster(b.h.lohn);
  fenster.Load();
  EXPECT_EQ(fenster.printervor.top, 270);
  EXPECT_EQ(fenster.VScroll1.min(), 100);
  EXPECT_EQ(fenster.VScroll1.max(), 10200);
  EXPECT_EQ(fenster.HScroll1.max(), 3325);
  struct Case {
    int16_t h, v;
    int left, top;
  };
  const Case cases[] = {{0, 10200, 0, 285 - 10200}, {3325, 100, -3325, 185}, {1000, 5000, -1000, 285 - 5000}};
  for (const Case& c : cases) {
    fenster.HScroll1.Scroll(c.h);
    fenster.VScroll1.Scroll(c.v);
    EXPECT_EQ(fenster.printervor.left, c.left);
    EXPECT_EQ(fenster.printervor.top, c.top);
    EXPECT_EQ(fenster.printervor.left + fenster.printervor.width >= fenster.scaleWidth, true);
  }
}

// With the main window's enlargement on and a screen tall enough the preview grows by half
// and is centred; on a screen below 1.5 times its height it keeps its size, centred.
TEST(Vorschau, VergroesserungUndZentrierung) {
  struct Case {
    const char* name;
    bool gross;
    int bildschirmHoehe;
    bool vergroessert;
  };
  const Case cases[] = {
      {"aus", false, 1080 * 15, false},
      {"an, Bildschirm hoch genug", true, 1080 * 15, true},
      {"an, Bildschirm zu klein", true, 600 * 15, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Berichtsfenster b;
    b.h.lohn.mnuFenstergross.checked = c.gross;
    b.h.dienste.screen.info.heightTwips = c.bildschirmHoehe;
    Vorform fenster(b.h.lohn);
    fenster.Load();
    EXPECT_EQ(fenster.scaleWidth, c.vergroessert ? 9675 * 3 / 2 : 9675);
    EXPECT_NEAR(fenster.left, (b.h.dienste.screen.info.widthTwips - fenster.width) / 2.0, 1.0);
    EXPECT_NEAR(fenster.top, (c.bildschirmHoehe - fenster.height) / 2.0, 1.0);
  }
}

// Every kind of operation a printed page holds comes out on the preview's canvas at the same
// millimetres, in the same font, colour and fill, under the canvas's own scale.
TEST(Vorschau, SeiteAbbildenUebertraegtJedeArt) {
  const pf::FixedTextMetrics metrics;
  pf::PageCanvas seite(metrics, pf::kA4Printable);
  seite.font = pf::CanvasFont{"Courier New", 9, true};
  seite.foreColour = 0x000080;
  seite.currentX = 20;
  seite.currentY = 15;
  seite.Print("Lohnsteuer");
  seite.drawWidth = 2;
  seite.Line(20, 30, 180, 30);
  seite.Box(20, 40, 60, 50, 0x00FF00, true);
  seite.fillSolid = true;
  seite.fillColour = 0xFF0000;
  seite.Box(70, 40, 90, 50, 0x000000);
  seite.Circle(100, 45, 5, 0x0000FF);
  pf::RecordingCanvas bild;
  bild.Scale(0, 0, Vorschaubreite_mm(), Vorschauhoehe_mm());
  Seite_abbilden(seite.pages()[0], bild);
  ASSERT_EQ(bild.ops().size(), seite.pages()[0].size());
  for (size_t i = 0; i < bild.ops().size(); ++i) {
    SCOPED_TRACE(i);
    pf::CanvasOp erwartet = seite.pages()[0][i];
    erwartet.scale = bild.scale();
    EXPECT_EQ(bild.ops()[i], erwartet);
  }
}

TEST(Vorschau, Layout) {
  Berichtsfenster b;
  Vorform fenster(b.h.lohn);
  EXPECT_TRUE(support::MatchesFormDump(fenster, "vorform"));
}

}  // namespace
}  // namespace tarvex::printing
