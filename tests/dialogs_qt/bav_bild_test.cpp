// The employee-financed company-pension window and its notes window as the user sees them,
// drawn by the Qt renderer (offscreen) and grabbed to PNG files under bilder/ in the build
// tree: the window at design size and made taller for the 4 % line, the notes window normal
// and enlarged; no control covers another and every caption fits.

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "core/tarif/kalender.hpp"
#include "dialogs/bav.hpp"
#include "dialogs/hinweis.hpp"
#include "dialogs/op.hpp"
#include "platform/qt/renderer.hpp"
#include "tests/mainwindow_qt/lesbarkeit.hpp"
#include "tests/mainwindow_qt/qt_umgebung.hpp"
#include "tests/support/fensterbild.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::dialogs {
namespace {

using support::Abbilden;

TEST(BAVBild, JeDurchfuehrungswegNormalUndErhoeht) {
  struct Fall {
    const char* name;
    int jahr;
    const char* fahrzeug;
    int innenHoehe;  // twips
  };
  // Design inner area 6510 x 3090; made taller the outer height is 4445, the inner one
  // 4445 - 390 = 4055.
  const Fall faelle[] = {
      {"bav_ukasse_2001", 2001, "0", 3090},
      {"bav_ukasse_2016", 2016, "0", 4055},
      {"bav_laz_2016", 2016, "1", 3090},
      {"bav_pensionskasse_2016", 2016, "2", 4055},
      // The Pensionsfonds names the limits of its year: 4 % in 2004, 8 % in 2023.
      {"bav_pensionsfonds_2004", 2004, "3", 4055},
      {"bav_pensionsfonds_2023", 2023, "3", 4055},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    mainwindow::testing::Anwendung();
    mainwindow::testing::Hauptfenster h(core::JC(f.jahr), 1);
    h.rs.AufstockungJahr = 1800;
    Op op(h.lohn);
    platform::qt::Renderer renderer;
    BAV fenster(h.lohn, op);
    fenster.Tag = f.fahrzeug;
    fenster.Load();
    fenster.Fahrzeug_einstellen();
    renderer.Show(fenster);
    Abbilden(renderer, fenster, f.name);
    // At 15 twips per pixel.
    const QWidget* widget = renderer.WidgetOf(fenster);
    EXPECT_NEAR(widget->width(), 6510 / 15.0, 2.0);
    EXPECT_NEAR(widget->height(), f.innenHoehe / 15.0, 2.0);
  }
}

TEST(BAVBild, HinweisNormalUndVergroessert) {
  for (const bool vergroessert : {false, true}) {
    const std::string name = vergroessert ? "hinweis_gross" : "hinweis";
    SCOPED_TRACE(name);
    mainwindow::testing::Anwendung();
    mainwindow::testing::Hauptfenster h(core::JC(2016), 1);
    h.lohn.mnuFenstergross.SetChecked(vergroessert);
    platform::qt::Renderer renderer;
    Hinweis fenster(h.lohn);
    renderer.Show(fenster);
    Abbilden(renderer, fenster, name);
    // Inner area 6210 x 3450 twips, enlarged 9315 x 5175.
    const QWidget* widget = renderer.WidgetOf(fenster);
    EXPECT_NEAR(widget->width(), (vergroessert ? 9315 : 6210) / 15.0, 2.0);
    EXPECT_NEAR(widget->height(), (vergroessert ? 5175 : 3450) / 15.0, 2.0);
  }
}

}  // namespace
}  // namespace tarvex::dialogs
