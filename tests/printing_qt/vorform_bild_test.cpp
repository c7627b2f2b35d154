// The print preview as the user sees it, drawn by the Qt renderer (offscreen) and grabbed to
// PNG files under bilder/ in the build tree: the top of the page with the titles and the
// parameter lines, and the bottom with the footer, normal and enlarged; no control covers
// another and every caption fits.

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/qt/renderer.hpp"
#include "printing/vorform.hpp"
#include "tests/mainwindow_qt/qt_umgebung.hpp"
#include "tests/printing/berichtsfenster.hpp"
#include "tests/support/fensterbild.hpp"

namespace tarvex::printing {
namespace {

// Grabs the preview into bilder/<name>.png; the page lies beneath the bars and buttons on
// purpose, anything else that covers or cuts fails.
void Abbilden(platform::qt::Renderer& renderer, platform::Form& fenster, const std::string& name) {
  const mainwindow::testing::Lesbarkeitsausnahmen seiteDarunter{{}, {"printervor"}, {}};
  support::Abbilden(renderer, fenster, name, seiteDarunter);
}

TEST(VorformBild, SeiteObenUndUntenNormalUndVergroessert) {
  for (const bool vergroessert : {false, true}) {
    SCOPED_TRACE(vergroessert ? "enlarged" : "normal");
    mainwindow::testing::Anwendung();
    testing::Berichtsfenster b;
    b.h.rs.DruckSchrift = 9;
    b.h.rs.DruckStil = 0;
    b.h.rs.FusszeileDrucken = "1";
    b.h.rs.FussAnfangstext = "Erstellt mit Tarvex";
    b.h.rs.FussZeilen[0] = "Muster GmbH, Personalabteilung";
    b.h.lohn.mnuFenstergross.SetChecked(vergroessert);
    platform::qt::Renderer renderer;
    Vorform fenster(b.h.lohn);
    Vorschau_zeichnen(b.h.lohn, fenster);
    renderer.Show(fenster);
    EXPECT_FALSE(fenster.printervor.canvas.ops().empty());
    const std::string name = vergroessert ? "vorform_gross" : "vorform";
    Abbilden(renderer, fenster, name + "_oben");
    fenster.VScroll1.SetValue(fenster.VScroll1.max());
    Abbilden(renderer, fenster, name + "_unten");
    // The inner area at 15 twips per pixel: 9675 x 7800 twips, enlarged by half.
    const QWidget* widget = renderer.WidgetOf(fenster);
    EXPECT_NEAR(widget->width(), (vergroessert ? 14512 : 9675) / 15.0, 2.0);
    EXPECT_NEAR(widget->height(), (vergroessert ? 11700 : 7800) / 15.0, 2.0);
  }
}

// The top of the page at the largest body size, measured as the printer measures Courier New
// (0,6 em a character): the contribution ceilings' line is wider than the paper and goes on
// under it with the amount and its "€" together (bilder/vorform_12_oben.png).
TEST(VorformBild, SeiteObenBei12Punkt) {
  mainwindow::testing::Anwendung();
  testing::Berichtsfenster b;
  b.drucker.metrics = platform::FixedTextMetrics(0.6 * 25.4 / 72);
  b.h.rs.DruckSchrift = 12;
  platform::qt::Renderer renderer;
  Vorform fenster(b.h.lohn);
  Vorschau_zeichnen(b.h.lohn, fenster);
  renderer.Show(fenster);
  bool fortsetzung = false;
  for (const platform::CanvasOp& op : fenster.printervor.canvas.ops()) {
    fortsetzung = fortsetzung || op.text == "KV+PV: 4.987,50  €";
  }
  EXPECT_TRUE(fortsetzung);
  Abbilden(renderer, fenster, "vorform_12_oben");
}

}  // namespace
}  // namespace tarvex::printing
