// Tax-free surcharges typed into the hourly wage window with real key events and taken over
// into the main window: the tax-free share on a base of at most 50 € an hour from 2004
// (§ 3b Abs. 2 EStG; none before), the share free of contributions on at most 25 € an hour
// from July 2006 (§ 1 ArEV, from 2007 § 1 Abs. 1 Satz 1 Nr. 1 SvEV; before, the whole tax-free
// share; in the DM years § 1 ArEV freed every tax-free surcharge), and the month charged by
// both; what is taken over is paid in whole cents.

#include <gtest/gtest.h>

#include <QString>
#include <QTest>
#include <string>

#include "core/tarif/betragstext.hpp"
#include "hourly/form4.hpp"
#include "hourly/registrieren.hpp"
#include "platform/numeric/currency.hpp"
#include "platform/qt/renderer.hpp"
#include "tests/mainwindow_qt/qt_umgebung.hpp"
#include "tests/mainwindow_qt/tippen.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::hourly {
namespace {

using mainwindow::testing::Abwarten;
using mainwindow::testing::Stelle;
using mainwindow::testing::Tippen;
using platform::Currency;

// A left click in the middle of the widget the renderer shows for `control`.
void Klicken(platform::qt::Renderer& renderer, const platform::Control& control) {
  QWidget* widget = renderer.WidgetOf(control);
  ASSERT_NE(widget, nullptr) << control.name();
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
  Abwarten();
}

struct Fall {
  int16_t jahrCode, monat;
  const char* zeitraum;
  const char* stunden;
  const char* lohn;
  double brutto, steuerfrei, beitragsfrei;  // of the hour table
  double rv, av;                            // the employee's pension and unemployment shares
  double bg;                                // accident insurance at 1,5 % of the whole pay
};

// Row 1: `stunden` hours at the rate, 10 of them with the 50 % of column 3, its box ticked.
// Gross = hours x rate + rate x 50 x 10 / 100 = (hours + 5) x rate; tax-free min(rate, cap)
// x 5; the SV pay is the gross less the share free of contributions, the taxable pay the
// gross less the tax-free share. Contributions: pay x half the rate, half a cent up.
// Accident insurance on the whole gross (§ 1 Abs. 2 SvEV: tax-free surcharges count there).
const Fall kFaelle[] = {
    // June 2023, 110 hours, gross 115 x rate; pension 9,3 %, unemployment 1,3 %; tax-free
    // on at most 50, free of contributions on at most 25 € an hour.
    // 20: 2.300, free 100 / 100, SV 2.200: 204,60, 28,60; 2.300 x 1,5 % = 34,50.
    {123, 6, "June 2023", "110", "20", 2300, 100, 100, 204.60, 28.60, 34.50},
    // 25: 2.875, free 125 / 125, SV 2.750: 255,75, 35,75; 43,125 -> 43,13.
    {123, 6, "June 2023", "110", "25", 2875, 125, 125, 255.75, 35.75, 43.13},
    // 30: 3.450, free 150 / 125, SV 3.325: 309,225 -> 309,23, 43,225 -> 43,23; 51,75.
    {123, 6, "June 2023", "110", "30", 3450, 150, 125, 309.23, 43.23, 51.75},
    // 40: 4.600, free 200 / 125, SV 4.475: 416,175 -> 416,18, 58,175 -> 58,18; 69,00.
    {123, 6, "June 2023", "110", "40", 4600, 200, 125, 416.18, 58.18, 69.00},
    // 50: 5.750, free 250 / 125, SV 5.625: 523,125 -> 523,13, 73,125 -> 73,13; 86,25.
    {123, 6, "June 2023", "110", "50", 5750, 250, 125, 523.13, 73.13, 86.25},
    // 60: 6.900, free 50 x 5 = 250 / 125, SV 6.775: 630,075 -> 630,08, 88,075 -> 88,08; 103,50.
    {123, 6, "June 2023", "110", "60", 6900, 250, 125, 630.08, 88.08, 103.50},
    // July 2006, 80 hours, gross 85 x rate; pension 9,75 %, unemployment 3,25 %; the 25 €
    // cap for contributions applies from this month.
    // 20: 1.700, free 100 / 100, SV 1.600: 156,00, 52,00; 25,50.
    {106, 7, "July 2006", "80", "20", 1700, 100, 100, 156.00, 52.00, 25.50},
    // 25: 2.125, free 125 / 125, SV 2.000: 195,00, 65,00; 31,875 -> 31,88.
    {106, 7, "July 2006", "80", "25", 2125, 125, 125, 195.00, 65.00, 31.88},
    // 30: 2.550, free 150 / 125, SV 2.425: 236,4375 -> 236,44, 78,8125 -> 78,81; 38,25.
    {106, 7, "July 2006", "80", "30", 2550, 150, 125, 236.44, 78.81, 38.25},
    // 40: 3.400, free 200 / 125, SV 3.275: 319,3125 -> 319,31, 106,4375 -> 106,44; 51,00.
    {106, 7, "July 2006", "80", "40", 3400, 200, 125, 319.31, 106.44, 51.00},
    // 50: 4.250, free 250 / 125, SV 4.125: 402,1875 -> 402,19, 134,0625 -> 134,06; 63,75.
    {106, 7, "July 2006", "80", "50", 4250, 250, 125, 402.19, 134.06, 63.75},
    // 60: 5.100, free 250 / 125, SV 4.975: 485,0625 -> 485,06, 161,6875 -> 161,69; 76,50.
    {106, 7, "July 2006", "80", "60", 5100, 250, 125, 485.06, 161.69, 76.50},
    // June 2006, the same table: what is tax-free (on at most 50 € an hour) is free of
    // contributions too.
    {106, 6, "June 2006", "80", "20", 1700, 100, 100, 156.00, 52.00, 25.50},
    {106, 6, "June 2006", "80", "25", 2125, 125, 125, 195.00, 65.00, 31.88},
    // 30: SV 2.550 - 150 = 2.400: 234,00, 78,00.
    {106, 6, "June 2006", "80", "30", 2550, 150, 150, 234.00, 78.00, 38.25},
    // 40: SV 3.200: 312,00, 104,00.
    {106, 6, "June 2006", "80", "40", 3400, 200, 200, 312.00, 104.00, 51.00},
    // 50: SV 4.000: 390,00, 130,00.
    {106, 6, "June 2006", "80", "50", 4250, 250, 250, 390.00, 130.00, 63.75},
    // 60: free 50 x 5 = 250 of 300, SV 4.850: 472,875 -> 472,88, 157,625 -> 157,63.
    {106, 6, "June 2006", "80", "60", 5100, 250, 250, 472.88, 157.63, 76.50},
    // June 1998 (DM), 100 hours, gross 105 x rate; pension 10,15 %, unemployment 3,25 %; no
    // cap on either side: the whole surcharge rate x 5 is free of both.
    // 20: 2.100, SV 2.000: 203,00, 65,00; 31,50.
    {98, 6, "June 1998", "100", "20", 2100, 100, 100, 203.00, 65.00, 31.50},
    // 25: 2.625, SV 2.500: 253,75, 81,25; 39,375 -> 39,38.
    {98, 6, "June 1998", "100", "25", 2625, 125, 125, 253.75, 81.25, 39.38},
    // 30: 3.150, SV 3.000: 304,50, 97,50; 47,25.
    {98, 6, "June 1998", "100", "30", 3150, 150, 150, 304.50, 97.50, 47.25},
    // 40: 4.200, SV 4.000: 406,00, 130,00; 63,00.
    {98, 6, "June 1998", "100", "40", 4200, 200, 200, 406.00, 130.00, 63.00},
    // 50: 5.250, SV 5.000: 507,50, 162,50; 78,75.
    {98, 6, "June 1998", "100", "50", 5250, 250, 250, 507.50, 162.50, 78.75},
    // 60: 6.300, free 300 / 300, SV 6.000: 609,00, 195,00; 94,50.
    {98, 6, "June 1998", "100", "60", 6300, 300, 300, 609.00, 195.00, 94.50},
};

TEST(Form4Zuschlaege, GetipptUndUebernommen) {
  mainwindow::testing::Anwendung();
  for (const Fall& fall : kFaelle) {
    SCOPED_TRACE(std::string(fall.zeitraum) + ", " + fall.lohn + " an hour");
    mainwindow::testing::Hauptfenster h(fall.jahrCode, fall.monat);
    h.UmlagenAn();
    platform::qt::Renderer renderer;
    Form4 fenster{h.rs, h.lohn.dienste, Anschluss_am_Hauptfenster(h.lohn)};
    renderer.Show(fenster);

    Tippen(renderer, fenster.Text1(0), Stelle::Markiert, QString::fromLatin1(fall.stunden));
    Tippen(renderer, fenster.Text2(0), Stelle::Markiert, QString::fromLatin1(fall.lohn));
    Tippen(renderer, fenster.Zul2(0), Stelle::Markiert, QStringLiteral("10"));
    Klicken(renderer, fenster.Frei2);
    ASSERT_EQ(fenster.Frei2.value(), 1);
    EXPECT_EQ(fenster.Bezeichnung3.caption(), core::Betragstext(h.rs, platform::Variant(fall.brutto)));
    EXPECT_EQ(fenster.Bezeichnung7.caption(), core::Betragstext(h.rs, platform::Variant(fall.steuerfrei)));

    Klicken(renderer, fenster.Befehl1(0));
    EXPECT_FALSE(fenster.loaded());
    EXPECT_EQ(h.rs.BruttoEingabe.ToDouble(), fall.brutto);
    EXPECT_EQ(h.rs.SteuerfreiAllg, static_cast<float>(fall.steuerfrei));
    EXPECT_EQ(h.rs.LaufEntgelt, Currency::FromDouble(fall.brutto - fall.steuerfrei));
    EXPECT_EQ(h.lohn.SVEntgelt, Currency::FromDouble(fall.brutto - fall.beitragsfrei));
    EXPECT_EQ(Currency::FromDouble(h.lohn.ANBeitragRV), Currency::FromDouble(fall.rv));
    EXPECT_EQ(Currency::FromDouble(h.lohn.ANBeitragAV), Currency::FromDouble(fall.av));
    EXPECT_EQ(Currency::FromDouble(h.lohn.BGMonat.ToDouble()), Currency::FromDouble(fall.bg));
    if (fenster.loaded()) renderer.Unload(fenster);
  }
}

// July 2023, class IV with the factor 0,912. 160 h at 15,50 = 2.480,00, 5 of them in the 25 %
// column, ticked tax-free: 15,50 x 25 % x 5 = 19,375, shown and paid as 19,38 (15,50 is within
// the 25 € of § 1 SvEV: all of it free of contributions too); the gross 2.499,375 shown and paid
// as 2.499,38; the month is taxed and charged on 2.480,00. A trip to 1995 and back and one to
// 2001 and back leave the amounts and the wage tax as they were.
TEST(Form4Zuschlaege, UebernommenInGanzenCent) {
  mainwindow::testing::Anwendung();
  mainwindow::testing::Hauptfenster h(123, 7);
  h.lohn.Steuerklasse(4).SetValue(true);
  h.lohn.Faktorverf.SetText("0,912");
  h.lohn.Faktorverf_LostFocus();
  platform::qt::Renderer renderer;
  Form4 fenster{h.rs, h.lohn.dienste, Anschluss_am_Hauptfenster(h.lohn)};
  renderer.Show(fenster);

  Tippen(renderer, fenster.Text1(0), Stelle::Markiert, QStringLiteral("160"));
  Tippen(renderer, fenster.Text2(0), Stelle::Markiert, QStringLiteral("15,50"));
  Tippen(renderer, fenster.Zul1(0), Stelle::Markiert, QStringLiteral("5"));
  Klicken(renderer, fenster.Frei1);
  ASSERT_EQ(fenster.Frei1.value(), 1);
  EXPECT_EQ(fenster.Bezeichnung3.caption(), "2.499,38  €");
  EXPECT_EQ(fenster.Bezeichnung7.caption(), "19,38  €");
  Klicken(renderer, fenster.Befehl1(0));
  ASSERT_FALSE(fenster.loaded());

  const auto pruefen = [&h](const std::string& wo) {
    EXPECT_EQ(h.rs.SteuerfreiAllg, 19.38f) << wo;
    EXPECT_EQ(h.rs.BruttoMonat, Currency::FromDouble(2499.38)) << wo;
    EXPECT_EQ(h.lohn.BruttoEinkommen.caption(), "2.499,38  €") << wo;
    EXPECT_EQ(h.rs.LaufEntgelt, Currency::FromDouble(2480)) << wo;
    EXPECT_EQ(h.lohn.SVEntgelt, Currency::FromDouble(2480)) << wo;
  };
  pruefen("taken over");
  const std::string lohnsteuer = h.lohn.Steuern.caption();
  for (const int ziel : {1995, 2001}) {
    h.lohn.Option3D1(static_cast<int16_t>(ziel - 1992)).SetValue(true);
    ASSERT_EQ(h.rs.JahrCode, ziel - 1900);
    h.lohn.Option3D1(2023 - 1992).SetValue(true);
    const std::string wo = "after " + std::to_string(ziel) + " and back";
    pruefen(wo);
    EXPECT_EQ(h.lohn.Steuern.caption(), lohnsteuer) << wo;
  }
}

}  // namespace
}  // namespace tarvex::hourly
