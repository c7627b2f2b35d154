// The main window's wage-tax table options under real mouse clicks: for an employee drawing an
// old-age pension without a pension contribution (June 2019, 2.500 €, class I) they show the
// special table his figures take; a click on "allgemeine" states the clerk's choice and the
// options go on naming the table in force; once the pension rate is on again the clerk's
// table holds and a click on "besondere" chooses it. Vorsorgepauschale as the official program
// of 2019 takes it (derived in tests/mainwindow/lohnsteuertabelle_test.cpp): 2558 without the
// pension part, 4678 with it.

#include <gtest/gtest.h>

#include <QRadioButton>
#include <QTest>
#include <string>

#include "core/rechnung/neuberechnung.hpp"
#include "core/tarif/altersfreiheit.hpp"
#include "core/tarif/kalender.hpp"
#include "tests/mainwindow_qt/qt_umgebung.hpp"
#include "tests/mainwindow_qt/tippen.hpp"

namespace tarvex::mainwindow {
namespace {

TEST(Lohnsteuertabelle, OptionsNameTheTableInForceUnderClicks) {
  testing::Gezeigt g;
  Lohn& l = g.lohn();
  l.Option3D1(core::JC(2019) - core::kErsterJahrCode).Click();
  l.Monatsgeber.SetValue(6);
  l.Steuerklasse(1).SetValue(true);
  l.KVPLUSCmb.SetText("0");
  l.rs.Alter64 = 1;
  l.rs.AltersrentenBezug = 1;
  l.rs.GeburtsjahrIndex = 1953 - 1939;
  l.rs.RVSatzAn = l.rs.AVSatzAn = l.rs.KnappSatzAn = 0;
  l.GeldEingabe.SetValue(2500);  // recomputes
  g.renderer.Refresh();
  testing::Abwarten();

  auto* allgemeine = qobject_cast<QRadioButton*>(g.renderer.WidgetOf(l.VorPausch(0)));
  auto* besondere = qobject_cast<QRadioButton*>(g.renderer.WidgetOf(l.VorPausch(1)));
  ASSERT_NE(allgemeine, nullptr);
  ASSERT_NE(besondere, nullptr);
  const auto zeigt = [&](bool sonder, const char* vorsorge) {
    EXPECT_EQ(besondere->isChecked(), sonder);
    EXPECT_EQ(allgemeine->isChecked(), !sonder);
    EXPECT_EQ(l.Vorsorgepauschale.caption(), vorsorge);
  };
  zeigt(true, "2558  €");
  EXPECT_EQ(l.rs.LStTabelle, 0);

  QTest::mouseClick(allgemeine, Qt::LeftButton);
  testing::Abwarten();
  zeigt(true, "2558  €");
  EXPECT_EQ(l.rs.LStTabelle, 0);

  // The clerk switches the pension rate on again (the settings dialog's box): insured.
  l.rs.RVSatzAn = 1;
  core::Neuberechnung(l.kontext());
  testing::Abwarten();
  zeigt(false, "4678  €");

  // A right click on the special table: civil-servant mode, no insurance at all, the clerk's
  // special table stated and shown.
  QTest::mouseClick(besondere, Qt::RightButton);
  testing::Abwarten();
  EXPECT_EQ(l.rs.LStTabelle, 1);
  EXPECT_TRUE(besondere->isChecked());
  EXPECT_FALSE(allgemeine->isChecked());
}

// The pensioner's special table chosen with the mouse in June 2009 (no pension, unemployment or
// care contribution: care 0,00); in 2023 the pensioner rule takes the special table anyway, and
// a mouse click on "allgemeine" is refused: the choice stays, no rate is switched on (care stays
// 0,00 rather than 2.500 x 1,525 % = 38,13), the option "besondere" is checked again and the
// status line says why.
TEST(Lohnsteuertabelle, ARefusedClickOnTheGeneralTableChangesNoFigure) {
  testing::Gezeigt g;
  Lohn& l = g.lohn();
  l.Option3D1(core::JC(2009) - core::kErsterJahrCode).Click();
  l.Monatsgeber.SetValue(6);
  l.Steuerklasse(1).SetValue(true);
  l.rs.Alter64 = 1;
  l.rs.AltersrentenBezug = 1;
  l.rs.GeburtsjahrIndex = 1943 - 1939;
  l.rs.RVSatzAn = l.rs.AVSatzAn = l.rs.KnappSatzAn = 0;
  l.GeldEingabe.SetValue(2500);
  g.renderer.Refresh();
  testing::Abwarten();
  auto* allgemeine = qobject_cast<QRadioButton*>(g.renderer.WidgetOf(l.VorPausch(0)));
  auto* besondere = qobject_cast<QRadioButton*>(g.renderer.WidgetOf(l.VorPausch(1)));
  ASSERT_NE(allgemeine, nullptr);
  ASSERT_NE(besondere, nullptr);
  QTest::mouseClick(besondere, Qt::LeftButton);
  testing::Abwarten();
  ASSERT_EQ(l.rs.LStTabelle, 1);
  EXPECT_EQ(l.PflegeBei.caption(), "0,00  €");

  l.Option3D1(core::JC(2023) - core::kErsterJahrCode).Click();
  testing::Abwarten();
  const std::string steuer = l.Steuern.caption(), netto = l.NettoE.caption();
  EXPECT_EQ(l.PflegeBei.caption(), "0,00  €");
  l.rs.Geaendert = 0;
  QTest::mouseClick(allgemeine, Qt::LeftButton);
  testing::Abwarten();
  EXPECT_EQ(l.rs.LStTabelle, 1);
  EXPECT_EQ(l.rs.Geaendert, 0);
  EXPECT_EQ(l.PflegeBei.caption(), "0,00  €");
  EXPECT_EQ(l.Steuern.caption(), steuer);
  EXPECT_EQ(l.NettoE.caption(), netto);
  EXPECT_TRUE(besondere->isChecked());
  EXPECT_FALSE(allgemeine->isChecked());
  EXPECT_EQ(l.lblStatus.caption(), core::kAllgemeineTabelleAbgelehnt);
}

}  // namespace
}  // namespace tarvex::mainwindow
