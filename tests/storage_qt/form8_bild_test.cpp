// The storage-folders window as the user sees it, drawn by the Qt renderer (offscreen) and
// grabbed to PNG files under bilder/ in the build tree, normal and enlarged: no control covers
// another and every caption fits.

#include <gtest/gtest.h>

#include <QWidget>

#include "platform/qt/renderer.hpp"
#include "storage/form8.hpp"
#include "tests/mainwindow_qt/qt_umgebung.hpp"
#include "tests/support/fensterbild.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::storage {
namespace {

using support::Abbilden;

TEST(Form8Bild, NormalUndVergroessert) {
  for (const bool vergroessert : {false, true}) {
    SCOPED_TRACE(vergroessert ? "enlarged" : "normal");
    mainwindow::testing::Anwendung();
    mainwindow::testing::Hauptfenster h;
    h.rs.OrdnerDaten = "/home/anna/.config/Tarvex/Daten";
    h.rs.OrdnerStunden = "/home/anna/.config/Tarvex/Stunden";
    h.rs.OrdnerAutos = "/home/anna/Dokumente/Firmenwagen/Kennzeichen und Fahrtenbücher";
    h.rs.OrdnerGrafiken = "";
    h.lohn.mnuFenstergross.SetChecked(vergroessert);
    platform::qt::Renderer renderer;
    Form8 fenster(h.lohn);
    renderer.Show(fenster);
    Abbilden(renderer, fenster, vergroessert ? "Form8_gross" : "Form8");
    // The inner area at 15 twips per pixel: 7800 x 3150 twips, enlarged 11700 x 4725.
    const QWidget* widget = renderer.WidgetOf(fenster);
    EXPECT_NEAR(widget->width(), (vergroessert ? 11700 : 7800) / 15.0, 2.0);
    EXPECT_NEAR(widget->height(), (vergroessert ? 4725 : 3150) / 15.0, 2.0);
  }
}

}  // namespace
}  // namespace tarvex::storage
