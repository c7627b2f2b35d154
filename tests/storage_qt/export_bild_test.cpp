// The export window as the user sees it, drawn by the Qt renderer (offscreen) and grabbed to
// PNG files under bilder/ in the build tree: for a new file and for appending, also with the
// main window's enlargement on, which this window ignores; no control covers another and
// every caption fits.

#include <gtest/gtest.h>

#include <QWidget>

#include "platform/qt/renderer.hpp"
#include "storage/export.hpp"
#include "tests/mainwindow_qt/qt_umgebung.hpp"
#include "tests/support/fensterbild.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::storage {
namespace {

using support::Abbilden;

TEST(ExportBild, NeueDateiUndAnhaengen) {
  struct Fall {
    const char* name;
    int16_t art;
    bool vergroessert;
  };
  const Fall faelle[] = {{"export_neu", 1, false}, {"export_anhaengen", 0, false}, {"export_gross", 1, true}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    mainwindow::testing::Anwendung();
    mainwindow::testing::Hauptfenster h(123, 11);
    h.lohn.mnuFenstergross.SetChecked(f.vergroessert);
    platform::qt::Renderer renderer;
    ExportFenster fenster(h.lohn);
    renderer.Show(fenster);
    fenster.Option3D1(f.art).SetValue(true);
    Abbilden(renderer, fenster, f.name);
    // The inner area at 15 twips per pixel, never enlarged: 5040 x 2835 twips.
    const QWidget* widget = renderer.WidgetOf(fenster);
    EXPECT_NEAR(widget->width(), 5040 / 15.0, 2.0);
    EXPECT_NEAR(widget->height(), 2835 / 15.0, 2.0);
  }
}

}  // namespace
}  // namespace tarvex::storage
