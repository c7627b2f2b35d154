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
#include "dialogs/op.hpp"
#include "tests/mainwindow_qt/qt_umgebung.hpp"
#include "tests/mainwindow_qt/tippen.hpp"

namespace tarvex::mainwindow {
namespace {

// June of `jahr`, class I.
void JuniKlasseI(Lohn& l, int16_t jahr) {
  l.Option3D1(jahr - core::kErsterJahrCode).Click();
  l.Monatsgeber.SetValue(6);
  l.Steuerklasse(1).SetValue(true);
}

// The table options as the screen shows them: "allgemeine", "besondere".
struct Optionen {
  QRadioButton* allgemeine;
  QRadioButton* besondere;
};

Optionen TabellenOptionen(testing::Gezeigt& g) {
  return {qobject_cast<QRadioButton*>(g.renderer.WidgetOf(g.lohn().VorPausch(0))),
          qobject_cast<QRadioButton*>(g.renderer.WidgetOf(g.lohn().VorPausch(1)))};
}

TEST(Lohnsteuertabelle, OptionsNameTheTableInForceUnderClicks) {
  testing::Gezeigt g;
  Lohn& l = g.lohn();
  JuniKlasseI(l, core::JC(2019));
  l.KVPLUSCmb.SetText("0");
  l.rs.Alter64 = 1;
  l.rs.AltersrentenBezug = 1;
  l.rs.GeburtsjahrIndex = 1953 - 1939;
  l.rs.RVSatzAn = l.rs.AVSatzAn = l.rs.KnappSatzAn = 0;
  l.GeldEingabe.SetValue(2500);  // recomputes
  g.renderer.Refresh();
  testing::Abwarten();

  // Plain pointers, not a structured binding: clang 14 refuses a lambda that captures one.
  const Optionen optionen = TabellenOptionen(g);
  QRadioButton* const allgemeine = optionen.allgemeine;
  QRadioButton* const besondere = optionen.besondere;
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
  JuniKlasseI(l, core::JC(2009));
  l.rs.Alter64 = 1;
  l.rs.AltersrentenBezug = 1;
  l.rs.GeburtsjahrIndex = 1943 - 1939;
  l.rs.RVSatzAn = l.rs.AVSatzAn = l.rs.KnappSatzAn = 0;
  l.GeldEingabe.SetValue(2500);
  g.renderer.Refresh();
  testing::Abwarten();
  // Plain pointers, not a structured binding: clang 14 refuses a lambda that captures one.
  const Optionen optionen = TabellenOptionen(g);
  QRadioButton* const allgemeine = optionen.allgemeine;
  QRadioButton* const besondere = optionen.besondere;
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

// A short-term employment is free of every contribution (§ 8 Abs. 1 Nr. 2 SGB IV, § 7 SGB V,
// § 5 Abs. 2 SGB VI, § 27 Abs. 2 SGB III). June 2023, 3.000 €, class I, extra rate 1,6, the
// settings dialog's short-term tick: health, pension, unemployment and care 0,00, no wage tax
// (the employer bears the flat tax), payout the gross 3.000,00. Left presses on either table
// option change none of that; the untick then brings the year's rates: health 3.000 x (7,3 % +
// 0,8 %) = 243,00, pension 3.000 x 9,3 % = 279,00, unemployment 3.000 x 1,3 % = 39,00.
TEST(Lohnsteuertabelle, APressUnderShortTermEmploymentChargesNoContribution) {
  testing::Gezeigt g;
  Lohn& l = g.lohn();
  JuniKlasseI(l, core::JC(2023));
  l.KVPLUSCmb.SetText("1,6");
  l.GeldEingabe.SetValue(3000);
  dialogs::Op op(l);
  op.Kurzfrist.SetValue(1);
  core::Neuberechnung(l.kontext());
  g.renderer.Refresh();
  testing::Abwarten();
  // Plain pointers, not a structured binding: clang 14 refuses a lambda that captures one.
  const Optionen optionen = TabellenOptionen(g);
  QRadioButton* const allgemeine = optionen.allgemeine;
  QRadioButton* const besondere = optionen.besondere;
  ASSERT_NE(allgemeine, nullptr);
  ASSERT_NE(besondere, nullptr);
  const auto beitragsfrei = [&l] {
    for (const platform::Panel* p : {&l.KrankBei, &l.RentBei, &l.ArbeitslosBei, &l.PflegeBei}) {
      EXPECT_EQ(p->caption(), "0,00  €") << p->name();
    }
    EXPECT_EQ(l.Steuern.caption(), "0,00  €");
    EXPECT_EQ(l.NettoE.caption(), "3.000,00  €");
  };
  beitragsfrei();
  for (QRadioButton* option : {besondere, allgemeine}) {
    QTest::mouseClick(option, Qt::LeftButton);
    testing::Abwarten();
    beitragsfrei();
  }
  EXPECT_EQ(l.rs.LStTabelle, 0);

  op.Kurzfrist.SetValue(0);
  core::Neuberechnung(l.kontext());
  EXPECT_EQ(l.KrankBei.caption(), "243,00  €");
  EXPECT_EQ(l.RentBei.caption(), "279,00  €");
  EXPECT_EQ(l.ArbeitslosBei.caption(), "39,00  €");
}

}  // namespace
}  // namespace tarvex::mainwindow
