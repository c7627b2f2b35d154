// The month scroll bar moved by a real mouse click through the Qt renderer (offscreen): the one-off
// payment's automatic year-to-date values follow the month reached.

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include "core/rechnung/neuberechnung.hpp"
#include "tests/mainwindow_qt/qt_umgebung.hpp"
#include "tests/support/betraege.hpp"

namespace tarvex::mainwindow {
namespace {

using support::InCent;

// February 2023, 4.200 a month, class I, one child, extra rate 1,6, church tax 9 %, a bonus of
// 2.500 in the precise method with February's automatic values (taxable pay so far 1 x 4.200,
// contribution pay 4.200, 60 days). A click on the right arrow of the month scroll bar moves to
// March: taxable pay so far 2 x 4.200 = 8.400, year 12 x (8.400 + 4.200) / 3 = 50.400. The official
// program of 2023: Vorsorgepauschale 50.400 x 9,3 % = 4.687,20 plus 50.400 x (7 + 0,8 + 1,525) %
// = 4.699,80, rounded up 9.387; zvE 50.400 - 1.230 - 36 - 9.387 = 39.747, z = 2,3748, (192,59 z
// + 2.397) z + 966,53 = 7.745,07 -> 7.745. With the bonus 52.900: 4.919,70 + 4.932,92 -> 9.853,
// zvE 41.781, z = 2,5782, 8.426,64 -> 8.426. Wage tax on the bonus 681,00, church tax 9 % of it
// 61,29. The law charges the bonus in December 2022 in both months (the pro-rata health ceiling
// leaves 2 x 787,50 = 1.575 and 3 x 787,50 = 2.362,50 after the pay, less than 2.500): the
// contribution values are 2022's, 12 x 4.200 = 50.400 over 360 days.
TEST(Monatsregler, PfeilknopfFuelltDieEinmalwerteDesNeuenMonats) {
  testing::Gezeigt g;
  ASSERT_NE(g.programm, nullptr);
  Lohn& lohn = g.lohn();
  lohn.Monatsgeber.SetValue(2);
  lohn.Steuerklasse(1).SetValue(true);
  lohn.Kinder(2).SetValue(true);  // one child: two halves
  lohn.KVPLUSCmb.SetText("1,6");
  lohn.GeldEingabe.SetValue(4200);
  lohn.rs.KiStSatz = 9;
  lohn.rs.EZBetrag = 2500;
  lohn.rs.EZModus = 1;
  // February's automatic values, as the one-off tab's double click on "genau" fills them.
  lohn.rs.EinmalEntscheidung.alleFuellen = true;
  core::Neuberechnung(lohn.kontext());
  ASSERT_EQ(lohn.rs.SteuerBruttoBisher, 4200);
  g.renderer.Refresh();

  auto* regler = dynamic_cast<QScrollBar*>(g.renderer.WidgetOf(lohn.Monatsgeber));
  ASSERT_NE(regler, nullptr);
  QWidget* fenster = g.renderer.WidgetOf(lohn);
  fenster->activateWindow();
  QApplication::setActiveWindow(fenster);
  // A click on the bar's right arrow button, as a user moves to the next month.
  QTest::mouseClick(regler, Qt::LeftButton, Qt::NoModifier, QPoint(regler->width() - 4, regler->height() / 2));
  QApplication::processEvents();

  EXPECT_EQ(lohn.rs.RechenMonat, 3);
  EXPECT_EQ(lohn.rs.SteuerBruttoBisher, 8400);
  EXPECT_EQ(lohn.rs.MaerzKlausel, -1);
  EXPECT_EQ(lohn.rs.SVBruttoBisherKV, 50400);
  EXPECT_EQ(lohn.rs.SVTageAnzahl, 360);
  EXPECT_EQ(InCent(lohn.EinmalSteuer), 68100);
  EXPECT_EQ(InCent(lohn.EinmalKiSt), 6129);
  EXPECT_EQ(lohn.Einmal(1).caption(), "681,00");
}

}  // namespace
}  // namespace tarvex::mainwindow
