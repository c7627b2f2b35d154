// The mini-job options window as the user sees it, drawn by the Qt renderer (offscreen) and
// grabbed to PNG files under bilder/ in the build tree: in the periods whose captions and
// notes differ, normal and enlarged; no control covers another and every caption fits.

#include <gtest/gtest.h>

#include <QWidget>
#include <string>

#include "core/tarif/kalender.hpp"
#include "dialogs/gering.hpp"
#include "platform/qt/renderer.hpp"
#include "tests/mainwindow_qt/qt_umgebung.hpp"
#include "tests/support/fensterbild.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::dialogs {
namespace {

using support::Abbilden;

TEST(GeringBild, JeZeitraumNormalUndVergroessert) {
  struct Fall {
    const char* name;
    int jahr, monat;
    int16_t sv;
    bool vergroessert;
  };
  // 2002: the longest tax notes; September 2022: the top-up box with its note and all three
  // switches; 2023: the top-up note hidden.
  const Fall faelle[] = {
      {"gering_2002", 2002, 1, 0, false},      {"gering_2022_09", 2022, 9, 0, false},
      {"gering_2023", 2023, 1, 1, false},      {"gering_2022_09_gross", 2022, 9, 0, true},
      {"gering_2023_gross", 2023, 1, 1, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    mainwindow::testing::Anwendung();
    mainwindow::testing::Hauptfenster h(core::JC(f.jahr), static_cast<int16_t>(f.monat));
    h.rs.MiniJobSVArt = f.sv;
    h.rs.MiniJobRVAufstockung = -1;
    h.rs.GleitzoneAn = -1;
    h.rs.MiniJobOptionenAn = -1;
    h.lohn.mnuFenstergross.SetChecked(f.vergroessert);
    platform::qt::Renderer renderer;
    gering fenster(h.lohn);
    renderer.Show(fenster);
    Abbilden(renderer, fenster, f.name);
    // The inner area at 15 twips per pixel: 8520 x 5745 twips, enlarged 12780 x 8617.
    const QWidget* widget = renderer.WidgetOf(fenster);
    EXPECT_NEAR(widget->width(), (f.vergroessert ? 12780 : 8520) / 15.0, 2.0);
    EXPECT_NEAR(widget->height(), (f.vergroessert ? 8617 : 5745) / 15.0, 2.0);
  }
}

}  // namespace
}  // namespace tarvex::dialogs
