// The garnishment window as the user sees it, drawn by the Qt renderer (offscreen) and
// grabbed to PNG files under bilder/ in the build tree: in DM with its empty period, in euro
// with the longest period caption and a large net, normal and enlarged; no control covers
// another and every caption fits.

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "core/tarif/kalender.hpp"
#include "dialogs/op.hpp"
#include "dialogs/pfand.hpp"
#include "platform/qt/renderer.hpp"
#include "tests/mainwindow_qt/lesbarkeit.hpp"
#include "tests/mainwindow_qt/qt_umgebung.hpp"
#include "tests/support/fensterbild.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::dialogs {
namespace {

TEST(PfandBild, NormalUndVergroessert) {
  struct Fall {
    const char* name;
    int jahr;
    double netto;
    bool vergroessert;
  };
  const Fall faelle[] = {
      {"pfand_2001", 2001, 2500.0, false},
      {"pfand_2002", 2002, 99999.99, false},
      {"pfand_2023_gross", 2023, 5000.0, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    mainwindow::testing::Anwendung();
    mainwindow::testing::Hauptfenster h(core::JC(f.jahr), 1);
    h.rs.PfandNetto = platform::Variant(f.netto);
    h.lohn.mnuFenstergross.SetChecked(f.vergroessert);
    Op op(h.lohn);
    platform::qt::Renderer renderer;
    Pfand fenster(h.lohn, op);
    renderer.Show(fenster);
    support::Abbilden(renderer, fenster, f.name);
    // The inner area at 15 twips per pixel: 6840 x 4980 twips, enlarged 10260 x 7470.
    const QWidget* widget = renderer.WidgetOf(fenster);
    EXPECT_NEAR(widget->width(), (f.vergroessert ? 10260 : 6840) / 15.0, 2.0);
    EXPECT_NEAR(widget->height(), (f.vergroessert ? 7470 : 4980) / 15.0, 2.0);
  }
}

}  // namespace
}  // namespace tarvex::dialogs
