// The company-car window and its notes window as the user sees them, drawn by the Qt renderer
// (offscreen) and grabbed to PNG files under bilder/ in the build tree, normal and enlarged:
// no control covers another and every caption fits.

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "core/tarif/kalender.hpp"
#include "dialogs/form6.hpp"
#include "dialogs/pkw.hpp"
#include "platform/qt/renderer.hpp"
#include "tests/mainwindow_qt/qt_umgebung.hpp"
#include "tests/support/fensterbild.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::dialogs {
namespace {

using support::Abbilden;

TEST(PkwBild, NormalUndVergroessert) {
  struct Fall {
    const char* name;
    int jahr;
    bool vergroessert;
  };
  // 2001: the DM caption and the disabled electric box; 2023 with a driver (red distance).
  const Fall faelle[] = {{"pkw_2001", 2001, false}, {"pkw_2023", 2023, false}, {"pkw_2023_gross", 2023, true}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    mainwindow::testing::Anwendung();
    mainwindow::testing::Hauptfenster h(core::JC(f.jahr));
    h.lohn.mnuFenstergross.SetChecked(f.vergroessert);
    platform::qt::Renderer renderer;
    pkw fenster(h.lohn);
    renderer.Show(fenster);
    fenster.Text1.SetText("35050");
    fenster.Art(0).SetValue(1);
    fenster.Text2(0).SetText("20");
    fenster.Text2(0).DblClick();
    fenster.Text4.SetText("K-ÖÄ 1234");
    Abbilden(renderer, fenster, f.name);
    // The inner area at 15 twips per pixel: 5160 x 5415 twips, enlarged 7740 x 8122.
    const QWidget* widget = renderer.WidgetOf(fenster);
    EXPECT_NEAR(widget->width(), (f.vergroessert ? 7740 : 5160) / 15.0, 2.0);
    EXPECT_NEAR(widget->height(), (f.vergroessert ? 8122 : 5415) / 15.0, 2.0);

    Form6 hinweise(h.lohn);
    renderer.Show(hinweise);
    Abbilden(renderer, hinweise, std::string(f.name) + "_hinweise");
  }
}

// Through the renderer a double click on a distance box reaches the driver toggle.
TEST(PkwBild, DoppelklickAufEntfernung) {
  mainwindow::testing::Anwendung();
  mainwindow::testing::Hauptfenster h;
  platform::qt::Renderer renderer;
  pkw fenster(h.lohn);
  fenster.Load();
  fenster.Move(0, 0);  // on the offscreen screen, which is smaller than the one the loading centres on
  renderer.Show(fenster);
  fenster.Text2(0).SetText("30");
  QWidget* entfernung = renderer.WidgetOf(fenster.Text2(0));
  ASSERT_NE(entfernung, nullptr);
  QTest::mouseDClick(entfernung, Qt::LeftButton);
  EXPECT_EQ(fenster.FahrerGestellt[0], -1);
  EXPECT_EQ(fenster.Text2(0).foreColour, 0x000000FFu);
  renderer.Unload(fenster);
}

}  // namespace
}  // namespace tarvex::dialogs
