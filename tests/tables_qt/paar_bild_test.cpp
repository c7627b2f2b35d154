// The couples' window as the user sees it, drawn by the Qt renderer (offscreen) and grabbed to
// PNG files under bilder/ in the build tree, with both rows, the church options shown and
// amounts as wide as they get: no control covers another and every caption fits.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/qt/renderer.hpp"
#include "tables/couples/paar.hpp"
#include "tests/mainwindow_qt/anwendung.hpp"
#include "tests/mainwindow_qt/lesbarkeit.hpp"
#include "tests/support/fensterbild.hpp"
#include "tests/support/kopienprofil.hpp"

namespace tarvex::tables {
namespace {

// The window shown with both rows, the church options and amounts as wide as they get.
void Zeigen(platform::qt::Renderer& renderer, paar& fenster) {
  renderer.Show(fenster);
  fenster.Frau.SetText("98765,43");
  fenster.Mann.SetText("45678,9");
  fenster.Kind(8).SetValue(true);
  fenster.KirchRech.SetValue(1);
  renderer.Refresh();
  QApplication::processEvents();
}

// The red frame of the cheapest sum surrounds it on purpose.
mainwindow::testing::Lesbarkeitsausnahmen Rahmenausnahmen() {
  mainwindow::testing::Lesbarkeitsausnahmen ausnahmen;
  for (int i = 0; i < kSummen; ++i) ausnahmen.hintergruende.push_back("Figur2(" + std::to_string(i) + ")");
  return ausnahmen;
}

TEST(PaarBild, BeideReihenMitKirchensteuer) {
  mainwindow::testing::Anwendung();
  support::Kopienprofil h(123, 1);
  platform::qt::Renderer renderer;
  paar fenster(h.rs, h.dienste.services);
  Zeigen(renderer, fenster);
  support::Abbilden(renderer, fenster, "paar", Rahmenausnahmen());
  // The frame's line stays clear of the amount it marks: at least 2 pixels between the line's
  // inner edge and the box the right-aligned amount fills to its edge.
  int gerahmt = 0;
  for (int i = 0; i < kSummen; ++i) {
    if (!fenster.Figur2(i).visible) continue;
    SCOPED_TRACE(i);
    ++gerahmt;
    const int linie = fenster.Figur2(i).borderWidth;
    const QRect rahmen = renderer.WidgetOf(fenster.Figur2(i))->geometry().adjusted(linie, linie, -linie, -linie);
    const QRect betrag = renderer.WidgetOf(fenster.Summe(i))->geometry();
    EXPECT_GE(betrag.left() - rahmen.left(), 2);
    EXPECT_GE(rahmen.right() - betrag.right(), 2);
    EXPECT_GE(betrag.top() - rahmen.top(), 1);
    EXPECT_GE(rahmen.bottom() - betrag.bottom(), 1);
  }
  EXPECT_GE(gerahmt, 1);
}

// Enlarged by half ("Fenster vergrößert"), with both rows and the church options: no control
// covers another, every caption fits, and the window's edge cuts no control (a sliver of one
// showed along the bottom edge).
TEST(PaarBild, VergroessertOhneAngeschnitteneSteuerelemente) {
  mainwindow::testing::Anwendung();
  for (const int16_t jahr : {int16_t{95}, int16_t{105}, int16_t{123}}) {
    SCOPED_TRACE(jahr);
    support::Kopienprofil h(jahr, 1);
    platform::qt::Renderer renderer;
    Paarumfeld umfeld;
    umfeld.vergroessert = true;
    paar fenster(h.rs, h.dienste.services, umfeld);
    Zeigen(renderer, fenster);
    support::Abbilden(renderer, fenster, "paar_vergroessert_" + std::to_string(jahr), Rahmenausnahmen());
    EXPECT_EQ(mainwindow::testing::AmFensterrandAbgeschnitten(renderer, fenster, Rahmenausnahmen()),
              std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace tarvex::tables
