// The month scroll bar moved by a real mouse click through the Qt renderer (offscreen): the one-off
// payment's automatic year-to-date values follow the month reached. Every scroll bar of the
// main window is reached by Tab and moved by real keys the way its arrows move it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTest>

#include "core/rechnung/neuberechnung.hpp"
#include "tests/mainwindow_qt/qt_umgebung.hpp"
#include "tests/mainwindow_qt/tippen.hpp"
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
  lohn.rs.EZBetrag = support::Euro(2500);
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

// The main window shown and active, and the widget of a scroll bar of it.
QScrollBar* Regler(testing::Gezeigt& g, const platform::ScrollBar& bar) {
  QWidget* fenster = g.renderer.WidgetOf(g.lohn());
  fenster->activateWindow();
  QApplication::setActiveWindow(fenster);
  testing::Abwarten();
  return dynamic_cast<QScrollBar*>(g.renderer.WidgetOf(bar));
}

// A key pressed on a bar, and what the user sees then.
void Druecken(QScrollBar* regler, Qt::Key taste) {
  QTest::keyClick(regler, taste);
  testing::Abwarten();
}

// A key and the bar's value after it, with the amount a panel shows then.
struct Schritt {
  Qt::Key taste;
  int16_t wert;
  const char* betrag;
};

template <size_t N>
void Pruefen(QScrollBar* regler, const platform::ScrollBar& bar, const platform::Panel& panel,
             const Schritt (&schritte)[N]) {
  for (const Schritt& s : schritte) {
    Druecken(regler, s.taste);
    SCOPED_TRACE(QTest::toString(s.taste));
    EXPECT_EQ(bar.value(), s.wert);
    // The bar on the screen counts from its top (or left) end: a range given high to low
    // ("30000 at the top") the other way round.
    EXPECT_EQ(regler->value(), bar.min() > bar.max() ? bar.min() + bar.max() - s.wert : s.wert);
    EXPECT_EQ(panel.caption(), s.betrag);
  }
}

// 2023, 3.000 a month, class I, no childless surcharge. The care contribution is the month's
// rate: January to June 3,05 %, the employee's half 1,525 %: 3.000 x 1,525 % = 45,75; from
// July 3,4 %, half 1,7 %: 3.000 x 1,7 % = 51,00. Tab reaches the month bar; its keys move the
// month the way its arrows do (Right forward, Left back, Home January, End December, a page
// one month), the same key pressed again moves on again, and the month is computed again.
TEST(Monatsregler, TabErreichtIhnUndSeineTastenWaehlenDenMonat) {
  testing::Gezeigt g;
  ASSERT_NE(g.programm, nullptr);
  Lohn& lohn = g.lohn();
  lohn.Monatsgeber.SetValue(6);
  lohn.Steuerklasse(1).SetValue(true);
  lohn.PVP.SetValue(false);
  lohn.GeldEingabe.SetValue(3000);
  g.renderer.Refresh();
  QScrollBar* regler = Regler(g, lohn.Monatsgeber);
  ASSERT_NE(regler, nullptr);
  EXPECT_EQ(regler->focusPolicy(), Qt::StrongFocus);
  ASSERT_TRUE(testing::TabBis(regler));

  const Schritt schritte[] = {
      {Qt::Key_Right, 7, "51,00  €"},   {Qt::Key_Right, 8, "51,00  €"},     {Qt::Key_Left, 7, "51,00  €"},
      {Qt::Key_Left, 6, "45,75  €"},    {Qt::Key_End, 12, "51,00  €"},      {Qt::Key_Right, 12, "51,00  €"},
      {Qt::Key_PageUp, 11, "51,00  €"}, {Qt::Key_PageDown, 12, "51,00  €"}, {Qt::Key_Home, 1, "45,75  €"},
      {Qt::Key_Left, 1, "45,75  €"},    {Qt::Key_Down, 2, "45,75  €"},      {Qt::Key_Up, 1, "45,75  €"},
  };
  Pruefen(regler, lohn.Monatsgeber, lohn.PflegeBei, schritte);
  EXPECT_EQ(lohn.rs.RechenMonat, 1);
  EXPECT_EQ(QApplication::focusWidget(), regler);  // the keys leave the focus where it is

  // The focus shows as a frame on the bar, which goes with the focus.
  const QImage mitFokus = regler->grab().toImage();
  g.renderer.WidgetOf(lohn)->grab().save(QStringLiteral(TARVEX_BINARY_DIR "/monatsregler_fokus.png"));
  Druecken(regler, Qt::Key_Tab);
  ASSERT_NE(QApplication::focusWidget(), regler);
  EXPECT_NE(regler->grab().toImage(), mitFokus);
}

// The gross bar counts whole euros down from 30.000 at the top: Up and Page Up raise the gross
// (the thumb moves up), Down and Page Down lower it, Home is 30.000 and End 0. The pension
// contribution follows: 9,3 % of 3.001 = 279,093 -> 279,09; of 3.000 = 279,00; of 3.010 =
// 279,93; of 30.000 the 2023 ceiling (west) 7.300: 678,90; of 0: 0,00.
TEST(Monatsregler, DerBruttoreglerFolgtSeinenTasten) {
  testing::Gezeigt g;
  ASSERT_NE(g.programm, nullptr);
  Lohn& lohn = g.lohn();
  lohn.Steuerklasse(1).SetValue(true);
  lohn.GeldEingabe.SetValue(3000);
  g.renderer.Refresh();
  QScrollBar* regler = Regler(g, lohn.GeldEingabe);
  ASSERT_NE(regler, nullptr);
  ASSERT_TRUE(testing::TabBis(regler));
  const Schritt schritte[] = {
      {Qt::Key_Up, 3001, "279,09  €"},       {Qt::Key_Down, 3000, "279,00  €"},  {Qt::Key_PageUp, 3010, "279,93  €"},
      {Qt::Key_PageDown, 3000, "279,00  €"}, {Qt::Key_Home, 30000, "678,90  €"}, {Qt::Key_End, 0, "0,00  €"},
  };
  Pruefen(regler, lohn.GeldEingabe, lohn.RentBei, schritte);
}

// The cents bar and, before 2009, the health-rate bar: reached by Tab, moved by their keys as
// by their arrows. Cents "100 at the top": Up adds a cent to 3.000,50, Page Down takes ten off.
// The health rate in tenths of a per cent (2008: the insurer's rate is free): Right adds 0,1,
// Page Up takes 1,0 off.
TEST(Monatsregler, CentUndKrankenkassenreglerFolgenIhrenTasten) {
  testing::Gezeigt g;
  ASSERT_NE(g.programm, nullptr);
  Lohn& lohn = g.lohn();
  lohn.Option3D1(16).Click();  // 2008
  lohn.GeldEingabe.SetValue(3000);
  lohn.PfgEingabe.SetValue(50);
  g.renderer.Refresh();

  QScrollBar* cent = Regler(g, lohn.PfgEingabe);
  ASSERT_NE(cent, nullptr);
  ASSERT_TRUE(testing::TabBis(cent));
  Druecken(cent, Qt::Key_Up);
  EXPECT_EQ(lohn.PfgEingabe.value(), 51);
  Druecken(cent, Qt::Key_PageDown);
  EXPECT_EQ(lohn.PfgEingabe.value(), 41);

  QScrollBar* satz = Regler(g, lohn.HBildlauf1);
  ASSERT_NE(satz, nullptr);
  ASSERT_TRUE(lohn.HBildlauf1.enabled);
  ASSERT_TRUE(testing::TabBis(satz));
  const int16_t vorher = lohn.HBildlauf1.value();
  Druecken(satz, Qt::Key_Right);
  EXPECT_EQ(lohn.HBildlauf1.value(), vorher + 1);
  EXPECT_FLOAT_EQ(lohn.rs.BeitrSatzKV, static_cast<float>(vorher + 1) / 10);
  Druecken(satz, Qt::Key_PageUp);
  EXPECT_EQ(lohn.HBildlauf1.value(), vorher - 9);
  EXPECT_FLOAT_EQ(lohn.rs.BeitrSatzKV, static_cast<float>(vorher - 9) / 10);
}

}  // namespace
}  // namespace tarvex::mainwindow
