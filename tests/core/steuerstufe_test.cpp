#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/rechnung/beschaeftigung.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "core/rechnung/neuberechnung_steuern.hpp"
#include "core/tarif/kirchensteuer_des_landes.hpp"
#include "rechen_fixture.hpp"
#include "tests/support/betraege.hpp"

// The second stage of the recomputation: annual and measure taxes, the marginal rate, the
// one-off payment's taxes, constant rate, short-term employment and mini-jobs, and the
// month's wage tax, surcharge and church tax with their panels and link fields.
//
// Every case sets what the first stage leaves (the annual taxable incomes, the splitting
// factor, the Vorsorgepauschale of the marginal pay, the month's pay) by hand and runs the
// stage alone. Expected figures are derived from the tariff formulas of the year in the
// comments; "tariff 2010 (x)" is the income-tax tariff of that year for the income x.
//
// Tariff values used more than once (exact decimal arithmetic, one floor at the end):
//   2010 zone 42 % (52882 .. 250730): Int(0.42 x - 8172)
//     60000 -> 17028, 61200 -> 17532, 61056 -> 17471.
//   2010 zone 2 (13470 .. 52881): y = (x - 13469) / 10000, Int((228.74 y + 2397) y + 1038)
//     30000: y = 1.6531, (378.124094 + 2397) x 1.6531 + 1038 = 5625.56 -> 5625
//     30600: y = 1.7131, (391.854494 + 2397) x 1.7131 + 1038 = 5815.59 -> 5815
//   2010 zone 1 (8005 .. 13469): y = (x - 8004) / 10000, Int((912.17 y + 1400) y)
//     8196: y = 0.0192, (17.513664 + 1400) x 0.0192 = 27.22 -> 27; 8000 is tax-free.
//   2014 zone 42 %: Int(0.42 x - 8239): 60000 -> 16961, 60600 -> 17213, 61200 -> 17465,
//     61800 -> 17717.
//   2015 zone 42 %: Int(0.42 x - 8261.29): 59856 -> 16878, 59928 -> 16908, 60000 -> 16938,
//     60600 -> 17190, 61200 -> 17442.
//   2014 zone 1: y = (x - 8354) / 10000, Int((974.58 y + 1400) y): 8472 -> y = 0.0118 ->
//     16.56 -> 16; 9672 -> y = 0.1318 -> 201.45 -> 201.
//   2015 zone 1: y = (x - 8472) / 10000, Int((997.6 y + 1400) y): 8472 -> 0;
//     9672 -> y = 0.12 -> 182.37 -> 182.
//   December 2015 catch-up C(A, B) = B - 11 x (A - B).

namespace tarvex::core {
namespace {

using core::testing::Rechenumgebung;

// What the first stage leaves for this one.
struct Vorstufe {
  int16_t jahr;
  int16_t monat;
  int16_t klasse;
  float kfbZahl;
  float zvEMassstab;  // measure income, halved for class III
  float zvEJahr;      // taxable income of the wage tax, the couple's for class III
  double brutto;      // gross = taxable pay = regular pay of the month
};

void Vorbereiten(Rechenumgebung& env, const Vorstufe& v) {
  env.Grundprofil(v.jahr, v.monat, 14.9f, 9.0f);
  Rechenstand& rs = env.rs;
  rs.LStKlasse = v.klasse;
  rs.KfbZahl = v.kfbZahl;
  rs.KfbFaktor = v.klasse <= 3 ? 2 : v.klasse == 4 ? 1 : 0;
  env.k.lauf.Splittingfaktor = v.klasse == 3 ? 2 : 1;
  env.k.lauf.ZvEMassstab = v.zvEMassstab;
  env.k.lauf.VorsorgeBetrag = 0.0;
  env.k.lauf.VorsorgeBetragPlus = 0.0;
  env.lohn.ZvEJahr = v.zvEJahr;
  rs.BruttoMonat = Currency::FromDouble(v.brutto);
  rs.StPflMonatslohn = rs.BruttoMonat;
  rs.StPflVorFreibetraegen = rs.BruttoMonat;
  rs.LaufEntgelt = rs.BruttoMonat;
  // The kind of employment is decided on the SV pay.
  env.lohn.SVEntgelt = rs.BruttoMonat;
}

// Amounts to the cent (singles carry a few millionths of noise).
constexpr double kCent = 5e-5;

double Zahl(const Variant& v) { return v.ToDouble(); }

// ---- The annual taxes and the month's taxes with their panels ----

struct MonatsCase {
  const char* name;
  Vorstufe ein;
  double vorsorge, vorsorgePlus;  // Vorsorgepauschale for the pay and for 1200 more
  // expected
  double lst, massstab, soli, kist;
  double zeiger, grenzProzent;
  const char* steuern;
  const char* kirchSteuer;
  const char* prozent;
  const char* steuernDDE;
  const char* ddeKi;
};

TEST(SteuerstufeTest, AnnualTaxesBecomeTheMonthsTaxesAndPanels) {
  const MonatsCase cases[] = {
      // Tax 17028; month Int(1702800 / 12) / 100 = 1419.00. Surcharge: 5.5 % of 17028 =
      // 936.54 (the zone (17028 - 972) x 0.2 is higher), 93654 / 12 = 7804.5 -> 78.04.
      // Church tax Int(1419 x 9) / 100 = 127.71. Marginal: tariff(61200) = 17532, 504 / 12
      // = 42. Percent 1419 / 6000 = 23.65 %.
      {"2010 class I, 42 % zone",
       {110, 6, 1, 0, 60000, 60000, 6000},
       0,
       0,
       1419.00,
       1419.00,
       78.04,
       127.71,
       42,
       42,
       "1.419,00  €",
       "127,71  €",
       "23,65%",
       "1419",
       "127,71"},
      // Z = 60000 + 1200 + (1900 - 2044) = 61056 -> 17471; 443 / 12 = 36.92: gauge
      // Int(36.92 + 0.5) = 37, rate Int(44300 / 12) / 100 = 36.91.
      {"2010 class I, marginal pay raises the Vorsorgepauschale",
       {110, 6, 1, 0, 60000, 60000, 6000},
       1900,
       2044,
       1419.00,
       1419.00,
       78.04,
       127.71,
       37,
       36.91,
       "1.419,00  €",
       "127,71  €",
       "23,65%",
       "1419",
       "127,71"},
      // Splitting: 2 x tariff(30000) = 11250 for the measure and for the halved 60000;
      // month 937.50. Surcharge n = 2: 5.5 % = 618.75 (limit 1944), 61875 / 12 = 5156.25 ->
      // 51.56. Church Int(937.5 x 9) / 100 = 84.37. Marginal Z = 30000 + 1200 / 2 = 30600:
      // 2 x 5815 = 11630, 380 / 12 = 31.67 -> gauge 32, rate Int(3166.67) / 100 = 31.66.
      // Percent 937.5 / 6000 = 15.625 % -> 15,63 %.
      {"2010 class III, splitting",
       {110, 6, 3, 0, 30000, 60000, 6000},
       0,
       0,
       937.50,
       937.50,
       51.56,
       84.37,
       32,
       31.66,
       "937,50  €",
       "84,37  €",
       "15,63%",
       "937,5",
       "84,37"},
      // Class VI 40000 gives 13602, so the step at W2 = 26441 is 13602 - Int(0.42 x 13559)
      // = 7908, and 41200 gives 7908 + Int(0.42 x 14759) = 14106: 504 / 12 = 42. Month
      // Int(1360200 / 12) / 100 = 1133.50; surcharge 5.5 % = 748.11, 74811 / 12 = 6234.25 ->
      // 62.34; church Int(10201.5) / 100 = 102.01; percent 1133.5 / 4000 = 28.3375 %.
      {"2010 class VI above W2",
       {110, 6, 6, 0, 40000, 40000, 4000},
       0,
       0,
       1133.50,
       1133.50,
       62.34,
       102.01,
       42,
       42,
       "1.133,50  €",
       "102,01  €",
       "28,34%",
       "1133,5",
       "102,01"},
      // 1993, stepped zone: y = 1.188, Int(151940 y) = 180504, Int(2080.504 x 1188) = 2471638,
      // 2471.638 + 472 -> 2943 (above the 1857 of the relief). Month 245.25. No surcharge
      // in 1993. Church base less 12.5 per allowance and parent: Int((245.25 - 25) x 9) =
      // 1982 -> 19.82. Marginal Z = 21180: y = 1.308, Int(151940 y) = 198737, Int(2098.737 x
      // 1308) = 2745147 -> 3217; 274 / 12 = 22.83 -> gauge 23, rate 22.83.
      {"1993 class I with one child allowance",
       {93, 6, 1, 1, 19980, 19980, 2500},
       0,
       0,
       245.25,
       245.25,
       0,
       19.82,
       23,
       22.83,
       "245,25 DM",
       "19,82 DM",
       "9,81%",
       "245,25",
       "19,82"},
      // January to November 2015 use the 2014 tariff: 16961, month Int(141341.67) / 100 =
      // 1413.41; surcharge 932.855 -> 93285.5 / 12 = 7773.79 -> 77.73; church
      // Int(1413.41 x 9 = 12720.69) / 100 = 127.20; marginal 17465 - 16961 = 504 -> 42.
      {"November 2015 class I: 2014 tariff",
       {115, 11, 1, 0, 60000, 60000, 6000},
       0,
       0,
       1413.41,
       1413.41,
       77.73,
       127.20,
       42,
       42,
       "1.413,41  €",
       "127,20  €",
       "23,56%",
       "1413,41",
       "127,2"},
      // C(16961, 16938) = 16938 - 11 x 23 = 16685; month Int(139041.67) / 100 = 1390.41.
      // Surcharge per part: Int(93285.5) / 100 = 932.85 and 931.59; C = 931.59 - 11 x 1.26 =
      // 917.73; 91773 / 12 = 7647.75 -> 76.47. Church per part Int(T x 9) / 100 / 12:
      // 127.2075 and 127.035; C = 127.035 - 11 x 0.1725 = 125.1375 -> 125.13. Marginal
      // C(17465, 17442) = 17189, 504 / 12 = 42. Percent 1390.41 / 6000 = 23.17 %.
      {"December 2015 class I: catch-up",
       {115, 12, 1, 0, 60000, 60000, 6000},
       0,
       0,
       1390.41,
       1390.41,
       76.47,
       125.13,
       42,
       42,
       "1.390,41  €",
       "125,13  €",
       "23,17%",
       "1390,41",
       "125,13"},
      // The 2014 part on 600 more: C(17213, 16938) = 16938 - 11 x 275 = 13913; month
      // Int(115941.67) / 100 = 1159.41. Surcharge 946.71 and 931.59: C = 931.59 - 11 x 15.12
      // = 765.27, 76527 / 12 = 6377.25 -> 63.77. Church 129.0975 and 127.035: C = 127.035 -
      // 11 x 2.0625 = 104.3475 -> 104.34. Marginal with 600 on the 2014 part: C(17717, 17442)
      // = 14417, 504 / 12 = 42 (without the 600 it would be 3276 / 12, above 100).
      {"December 2015 class II: relief rose by 600",
       {115, 12, 2, 0, 60000, 60000, 6000},
       0,
       0,
       1159.41,
       1159.41,
       63.77,
       104.34,
       42,
       42,
       "1.159,41  €",
       "104,34  €",
       "19,32%",
       "1159,41",
       "104,34"},
      // Measure: the 2015 part deducts 144 per allowance: C(16961, tariff(59856) = 16878) =
      // 16878 - 11 x 83 = 15965, month 1330.41. Surcharge 932.85 and 928.29: C = 928.29 -
      // 11 x 4.56 = 878.13, 87813 / 12 = 7317.75 -> 73.17. Church 127.2075 and 126.585:
      // C = 126.585 - 11 x 0.6225 = 119.7375 -> 119.73. The wage tax itself (ZvEJahr) is the
      // 1390.41 of the childless case.
      {"December 2015 class I, one child allowance",
       {115, 12, 1, 1, 60000, 60000, 6000},
       0,
       0,
       1390.41,
       1330.41,
       73.17,
       119.73,
       42,
       42,
       "1.390,41  €",
       "119,73  €",
       "23,17%",
       "1390,41",
       "119,73"},
      // Class IV deducts 72 per allowance (one parent's share): C(16961, tariff(59928) =
      // 16908) = 16908 - 11 x 53 = 16325, month 1360.41. Surcharge 932.85 and 929.94: C =
      // 929.94 - 11 x 2.91 = 897.93, 89793 / 12 = 7482.75 -> 74.82. Church 127.2075 and
      // 126.81: C = 126.81 - 11 x 0.3975 = 122.4375 -> 122.43.
      {"December 2015 class IV, one child allowance",
       {115, 12, 4, 1, 60000, 60000, 6000},
       0,
       0,
       1390.41,
       1360.41,
       74.82,
       122.43,
       42,
       42,
       "1.390,41  €",
       "122,43  €",
       "23,17%",
       "1390,41",
       "122,43"},
      // Halved income: measure C(2 x 16961, 2 x tariff(59928)) = C(33922, 33816) = 33816 - 11
      // x 106 = 32650, month Int(272083.33) / 100 = 2720.83. Wage tax 2 x C(16961, 16938) =
      // 33370, month 2780.83. Surcharge n = 2: 1865.71 and 1859.88: C = 1859.88 - 11 x 5.83 =
      // 1795.75, 179575 / 12 = 14964.58 -> 149.64. Church 254.415 and 253.62: C = 253.62 -
      // 11 x 0.795 = 244.875 -> 244.87. Marginal Z = 60600: 2 x C(17213, 17190) = 2 x 16937 =
      // 33874, 504 / 12 = 42.
      {"December 2015 class III, one child allowance",
       {115, 12, 3, 1, 60000, 120000, 6000},
       0,
       0,
       2780.83,
       2720.83,
       149.64,
       244.87,
       42,
       42,
       "2.780,83  €",
       "244,87  €",
       "46,35%",
       "2780,83",
       "244,87"},
      // C(16, 0) = -176: the month's measure Int(-1466.67) / 100 = -14.67 is held at 0, and
      // so is the wage tax, before the percent panel shows it: 0,00 %. Surcharge parts 0;
      // church base C = -176 -> 0. Marginal C(201, 182) = -27, (-27 + 176) / 12
      // = 12.42 -> gauge 12, rate Int(1241.67) / 100 = 12.41.
      {"December 2015 catch-up above the year's tax",
       {115, 12, 1, 0, 8472, 8472, 1000},
       0,
       0,
       0,
       0,
       0,
       0,
       12,
       12.41,
       "0,00  €",
       "0,00  €",
       "0,00%",
       "0",
       "0"},
  };
  for (const MonatsCase& c : cases) {
    Rechenumgebung env;
    Vorbereiten(env, c.ein);
    env.k.lauf.VorsorgeBetrag = c.vorsorge;
    env.k.lauf.VorsorgeBetragPlus = c.vorsorgePlus;
    BeschaeftigungFestlegen(env.k);
    Steuerstufe(env.k);
    EXPECT_NEAR(Zahl(env.lohn.LStMonat), c.lst, kCent) << c.name;
    EXPECT_NEAR(Zahl(env.lohn.LStMassstab), c.massstab, kCent) << c.name;
    EXPECT_NEAR(Zahl(env.lohn.SoliMonat), c.soli, kCent) << c.name;
    EXPECT_NEAR(Zahl(env.lohn.KiStMonat), c.kist, kCent) << c.name;
    EXPECT_EQ(env.lohn.niftometer11.floodPercent, c.zeiger) << c.name;
    EXPECT_NEAR(env.rs.GrenzSteuerProzent, c.grenzProzent, kCent) << c.name;
    EXPECT_EQ(env.lohn.Steuern.caption(), c.steuern) << c.name;
    EXPECT_EQ(env.lohn.KirchSteuer.caption(), c.kirchSteuer) << c.name;
    EXPECT_EQ(env.lohn.Prozent.caption(), c.prozent) << c.name;
    EXPECT_EQ(env.lohn.SteuernDDE.text(), c.steuernDDE) << c.name;
    EXPECT_EQ(env.lohn.DDEKi.text(), c.ddeKi) << c.name;
  }
}

TEST(SteuerstufeTest, ClassThreeIncomeIsHalvedAndRounded) {
  // 2002: the couple's 20000 is halved to 10000 and rounded to the 36-euro step: 9972.
  Rechenumgebung env;
  Vorbereiten(env, {102, 6, 3, 0, 0, 20000, 2000});
  BeschaeftigungFestlegen(env.k);
  Steuerstufe(env.k);
  EXPECT_EQ(env.lohn.ZvEJahr, 9972.0f);
}

// 2004 applies the tariff to whole euros: class III's half of an odd income is floored.
// Couple's 30021, half 15010.5 -> 15010; zone 2 of 2004: y = (15010 - 12739) / 10000 =
// 0.2271, (265.78 y + 2405) y + 1016 = 2465.358638 x 0.2271 + 1016 = 1575.88 -> 1575, x 2 =
// 3150 (the half itself, y = 0.22715, gave 1576.01 -> 1576 and 3152). Month 262.50; the
// measure income 15010.5 is floored the same way. Surcharge n = 2: 3150 x 5.5 % = 173.25
// (zone (3150 - 1944) x 0.2 = 241.20 higher), 17325 / 12 = 1443.75 -> 14.43. Church
// Int(262.50 x 9 = 2362.5) / 100 = 23.62.
TEST(SteuerstufeTest, ClassThreeHalfOfAnOddIncomeIsFlooredIn2004) {
  Rechenumgebung env;
  Vorbereiten(env, {104, 6, 3, 0, 15010.5f, 30021, 3000});
  BeschaeftigungFestlegen(env.k);
  Steuerstufe(env.k);
  EXPECT_EQ(env.lohn.ZvEJahr, 15010.0f);
  EXPECT_NEAR(Zahl(env.lohn.LStMonat), 262.50, kCent);
  EXPECT_NEAR(Zahl(env.lohn.LStMassstab), 262.50, kCent);
  EXPECT_NEAR(Zahl(env.lohn.SoliMonat), 14.43, kCent);
  EXPECT_NEAR(Zahl(env.lohn.KiStMonat), 23.62, kCent);
}

// From 2006 the month's surcharge is a twelfth of the exact annual surcharge, floored to
// cents; the binary path lost a cent in classes V and VI.
TEST(SteuerstufeTest, SurchargeOfTheMonthInExactDecimals) {
  struct Case {
    const char* name;
    Vorstufe ein;
    double lst, soli;
  };
  const Case cases[] = {
      // January 2015 (2014 tariff), class V, 19889 (gross 2050 with extra rate 0.9 and the
      // childless surcharge): W1 = 9763. Step at 19889: tariff(24861.25) zone 2, y =
      // 1.139225 -> 3998.59 -> 3998; tariff(14916.75), y = 0.144775 -> 1322.82 -> 1322;
      // D = 5352 above Int(0.14 x 19889) = 2784. Step at W1: tariff(12203.75), zone 1,
      // y = 0.384975 -> 683.40 -> 683, tariff(7322.25) = 0: D = 1366 = Int(1366.82).
      // 1366 + Int(0.42 x 10126 = 4252.92) = 5618 is above 5352 -> 5352.
      // Month 535200 / 12 = 44600 -> 446.00. Surcharge 5352 x 5.5 % = 294.36, 29436 / 12 =
      // 2453 -> 24.53 (the single-precision product 294.359985... gave 24.52).
      {"January 2015, class V", {115, 1, 5, 0, 19889, 19889, 2050}, 446.00, 24.53},
      // December 2015, class V, 13487 (gross 1450): 2014 tax 2930, 2015 tax 2899 (W1 9763
      // and 9873: 1366 + Int(0.42 x 3724) = 2930 and 1382 + Int(0.42 x 3614) = 2899, both
      // below their steps 3066 and 3062). Tax C = 2899 - 11 x 31 = 2558 -> 213.16.
      // Surcharge: 2930 x 5.5 % = 161.15, 2899 x 5.5 % = 159.445 -> 159.44; C = 159.44 - 11
      // x 1.71 = 140.63; 14063 / 12 = 1171.92 -> 11.71 (the official figure; the binary path
      // gave 11.72).
      {"December 2015 catch-up, class V", {115, 12, 5, 0, 13487, 13487, 1450}, 213.16, 11.71},
  };
  for (const Case& c : cases) {
    Rechenumgebung env;
    Vorbereiten(env, c.ein);
    BeschaeftigungFestlegen(env.k);
    Steuerstufe(env.k);
    EXPECT_NEAR(Zahl(env.lohn.LStMonat), c.lst, kCent) << c.name;
    EXPECT_NEAR(Zahl(env.lohn.SoliMonat), c.soli, kCent) << c.name;
  }
}

TEST(SteuerstufeTest, ClassesFiveAndSixKeepTheStepsMiddleIn2002) {
  struct Case {
    const char* name;
    int16_t klasse;
    float zvE;
    float zvEDanach;
    double lst;
  };
  const Case cases[] = {
      // 10008 (278 steps of 36) is taxed as 10026 and gives 2313: month Int(19275) / 100.
      {"class V", 5, 10008, 10026, 192.75},
      // No income bears no tax; the income still comes back raised by 18.
      {"class VI without income", 6, 0, 18, 0},
  };
  for (const Case& c : cases) {
    Rechenumgebung env;
    Vorbereiten(env, {102, 6, c.klasse, 0, c.zvE, c.zvE, 1000});
    BeschaeftigungFestlegen(env.k);
    Steuerstufe(env.k);
    EXPECT_EQ(env.lohn.ZvEJahr, c.zvEDanach) << c.name;
    EXPECT_NEAR(Zahl(env.lohn.LStMonat), c.lst, kCent) << c.name;
  }
}

TEST(SteuerstufeTest, GrossOfZeroShowsNoPercentage) {
  Rechenumgebung env;
  Vorbereiten(env, {110, 6, 1, 0, 60000, 60000, 0});
  BeschaeftigungFestlegen(env.k);
  Steuerstufe(env.k);
  EXPECT_EQ(env.lohn.Prozent.caption(), "0,00%");
  EXPECT_EQ(env.lohn.Steuern.caption(), "1.419,00  €");
}

// ---- Mini-jobs, constant rate, short-term employment ----

TEST(SteuerstufeTest, MiniJobWithoutWageTaxByItsOptions) {
  // 2010 class VI, 4000 a year: the step's minimum Int(4000 x 0.14) = 560, month
  // Int(4666.67) / 100 = 46.66; church Int(46.66 x 9 = 419.94) / 100 = 4.19; no surcharge
  // (560 is below 972). Marginal: 5200 gives Int(5200 x 0.14) = 728, 168 / 12 = 14.
  struct Case {
    const char* name;
    double pay;
    int16_t optionenAn;
    int16_t steuerArt;
    double lst, kist, zeiger;
  };
  const Case cases[] = {
      {"no wage tax (2 % flat tax)", 400, -1, 0, 0, 0, 0},
      {"flat taxation", 400, -1, 2, 0, 0, 0},
      {"regular taxation", 400, -1, 1, 46.66, 4.19, 14},
      {"options off", 400, 0, 0, 46.66, 4.19, 14},
      {"pay above the mini-job limit", 400.01, -1, 0, 46.66, 4.19, 14},
  };
  for (const Case& c : cases) {
    Rechenumgebung env;
    Vorbereiten(env, {110, 6, 6, 0, 4000, 4000, c.pay});
    ASSERT_EQ(env.rs.GeringGrenze, 400.0f);
    env.rs.MiniJobOptionenAn = c.optionenAn;
    env.rs.MiniJobSteuerArt = c.steuerArt;
    BeschaeftigungFestlegen(env.k);
    Steuerstufe(env.k);
    EXPECT_NEAR(Zahl(env.lohn.LStMonat), c.lst, kCent) << c.name;
    EXPECT_NEAR(Zahl(env.lohn.LStMassstab), c.lst, kCent) << c.name;
    EXPECT_NEAR(Zahl(env.lohn.KiStMonat), c.kist, kCent) << c.name;
    EXPECT_NEAR(Zahl(env.lohn.SoliMonat), 0, kCent) << c.name;
    EXPECT_EQ(env.lohn.niftometer11.floodPercent, c.zeiger) << c.name;
  }
}

TEST(SteuerstufeTest, ConstantRateMode) {
  // 2010 class I, regular pay 3000, rate 0.14: annual tax 12 x 3000 x 0.14 = 5040 ("5040,00"),
  // month 420.00, whatever the tariff gives for 60000. Measure Int(504000) / 100 = 5040,
  // month 420.00, church Int(420 x 9) / 100 = 37.80. Surcharge on 5040: 5.5 % = 277.20
  // (the zone (5040 - 972) x 0.2 is higher), Int(27720 / 12) / 100 = 23.10. Gauge and
  // marginal rate show the constant rate: 14.
  struct Case {
    const char* name;
    int16_t ohneSoli;
    int16_t pauschalsteuerSatz;
    double lst, massstab, soli, kist;
    const char* prozent;
  };
  const Case cases[] = {
      {"with surcharge", 0, 0, 420.00, 420.00, 23.10, 37.80, "14,00%"},
      {"without surcharge", 1, 0, 420.00, 420.00, 0, 37.80, "14,00%"},
      // Short-term employment takes the wage tax away again.
      {"short-term employment", 0, 25, 0, 0, 0, 0, "0,00%"},
  };
  for (const Case& c : cases) {
    Rechenumgebung env;
    Vorbereiten(env, {110, 6, 1, 0, 60000, 60000, 3000});
    env.rs.AnfSteuAktiv = -1;
    env.rs.AnfSteuSatz = 0.14f;
    env.rs.PauschalsteuerSatz = c.pauschalsteuerSatz;
    env.lohn.OhnSol.SetValue(c.ohneSoli);
    BeschaeftigungFestlegen(env.k);
    Steuerstufe(env.k);
    EXPECT_NEAR(Zahl(env.lohn.LStMonat), c.lst, kCent) << c.name;
    EXPECT_NEAR(Zahl(env.lohn.LStMassstab), c.massstab, kCent) << c.name;
    EXPECT_NEAR(Zahl(env.lohn.SoliMonat), c.soli, kCent) << c.name;
    EXPECT_NEAR(Zahl(env.lohn.KiStMonat), c.kist, kCent) << c.name;
    EXPECT_EQ(env.lohn.Prozent.caption(), c.prozent) << c.name;
    EXPECT_EQ(env.lohn.niftometer11.floodPercent, 14) << c.name;
    EXPECT_EQ(env.rs.GrenzSteuerProzent, 14.0f) << c.name;
  }
}

// ---- Church tax: cap, minimum and the month's pay ----

TEST(SteuerstufeTest, ChurchTaxCap) {
  // 2010 class I 60000: church tax 127.71 before the cap. The cap is the rate times the cap
  // base per month, written with two decimals and divided by 100.
  struct Case {
    const char* name;
    float satz;
    float basis;
    double kist;
    const char* caption;
    const char* dde;
  };
  const Case cases[] = {
      // 3 x 40000 / 12 = 10000.00 -> 100.
      {"3 % caps", 3, 40000, 100.00, "100,00  €", "100"},
      // 3.5 x 40000 / 12 = 11666.67 -> 116.6667 as a single; shown to the cent.
      {"3.5 % caps with four decimals", 3.5f, 40000, 116.6667, "116,67  €", "116,6667"},
      // 4 x 60000 / 12 = 20000.00 -> 200: above the church tax.
      {"4 % leaves it", 4, 60000, 127.71, "127,71  €", "127,71"},
      {"no cap", 0, 40000, 127.71, "127,71  €", "127,71"},
  };
  for (const Case& c : cases) {
    Rechenumgebung env;
    Vorbereiten(env, {110, 6, 1, 0, 60000, 60000, 6000});
    env.rs.KiStKappSatz = c.satz;
    env.rs.KiStKappBasis = c.basis;
    BeschaeftigungFestlegen(env.k);
    Steuerstufe(env.k);
    EXPECT_NEAR(Zahl(env.lohn.KiStMonat), c.kist, kCent) << c.name;
    EXPECT_EQ(env.lohn.KirchSteuer.caption(), c.caption) << c.name;
    EXPECT_EQ(env.lohn.DDEKi.text(), c.dde) << c.name;
  }
}

TEST(SteuerstufeTest, MinimumChurchTaxByState) {
  // 2010, minimum 0.30. An annual tax of 27 (class I at 8196; class V at 193, the minimum
  // Int(193 x 0.14) = 27) gives the month Int(2700 / 12) / 100 = 2.25 and the church tax
  // Int(2.25 x 9) / 100 = 0.20; class I at 8000 pays no tax and no church tax.
  struct Case {
    const char* name;
    int16_t land;  // West list
    int16_t klasse;
    float zvE;
    float kiStSatz;
    double pay;
    double kist;
  };
  const Case cases[] = {
      {"Hamburg, class I with wage tax", 4, 1, 8196, 9, 1000, 0.30},
      {"Hamburg, class V stays", 4, 5, 193, 9, 1000, 0.20},
      {"Hessen, no church tax stays 0", 5, 1, 8000, 9, 1000, 0},
      {"Hessen, any class with church tax", 5, 5, 193, 9, 1000, 0.30},
      // Schleswig-Holstein, as Hamburg: only where wage tax is withheld.
      {"Schleswig-Holstein, class I with wage tax", 10, 1, 8196, 9, 1000, 0.30},
      {"Schleswig-Holstein, class I without wage tax", 10, 1, 8000, 9, 1000, 0},
      {"Schleswig-Holstein, class V stays", 10, 5, 193, 9, 1000, 0.20},
      {"Nordrhein-Westfalen, with wage tax", 7, 5, 193, 9, 1000, 0.30},
      {"Nordrhein-Westfalen, without wage tax", 7, 1, 8000, 9, 1000, 0},
      {"not liable to church tax", 7, 1, 8196, 0, 1000, 0},
      // The minimum would exceed the month's taxable pay plus one-off payment.
      {"above the month's pay", 10, 1, 8196, 9, 0.25, 0},
  };
  for (const Case& c : cases) {
    Rechenumgebung env;
    Vorbereiten(env, {110, 6, c.klasse, 0, c.zvE, c.zvE, c.pay});
    env.rs.LandNeu = 0;
    env.rs.LandIndex = c.land;
    env.rs.KiStSatz = c.kiStSatz;
    env.rs.KiStMindestBetrag = 0.3f;
    BeschaeftigungFestlegen(env.k);
    Steuerstufe(env.k);
    EXPECT_NEAR(Zahl(env.lohn.KiStMonat), c.kist, kCent) << c.name;
  }
}

// Every state with a minimum church tax, in a DM year (1999) and a euro year (2010), with
// the minimum of its era as the state setter gives it. With wage tax: 1999 class I at 13122
// (tariff zone 1, y = (13122 - 13014) / 10000 = 0.0108, Int(350350 y) = 3783, (3.783 + 2390)
// x 0.0108 = 25.852 -> 25), month Int(2500 / 12) / 100 = 2.08, church tax Int(2.08 x 9) /
// 100 = 0.18; 2010 class I at 8196: 27, 2.25, 0.20. Without: 13014 and 8000 are tax-free,
// church tax 0. The minimum replaces a church tax at or below it (Hessen's 0.15 of the euro
// years stays below 0.20), never where no wage tax is withheld: neither below the threshold
// nor in short-term employment, whose 25 % flat tax the employer bears (class I at 30000
// would pay wage tax, the flat rate leaves none).
TEST(SteuerstufeTest, MinimumChurchTaxOnlyWhereWageTaxIsWithheld) {
  struct Land {
    const char* name;
    int16_t neu, index;
    double dm, euro;  // the state's minimum in 1999 and in 2010
  };
  const Land laender[] = {
      {"Baden-Württemberg", 0, 0, 0.60, 0},
      {"Hamburg", 0, 4, 0.60, 0.30},
      {"Hessen", 0, 5, 0.30, 0.15},
      {"Niedersachsen", 0, 6, 0.60, 0.30},
      {"Schleswig-Holstein", 0, 10, 0.60, 0.30},
      {"Mecklenburg-Vorpommern", 1, 2, 0, 0.30},
      {"Sachsen", 1, 3, 0.60, 0.30},
      {"Sachsen-Anhalt", 1, 4, 0, 0.30},
      {"Thüringen", 1, 5, 0.60, 0.30},
  };
  struct Fall {
    const char* name;
    int16_t jahr;
    float zvE;
    int16_t pauschalsatz;
    bool mitLohnsteuer;
    double ohneMindest;  // the church tax before the minimum
  };
  const Fall faelle[] = {
      {"DM year, wage tax just above 0", 99, 13122, 0, true, 0.18},
      {"DM year, no wage tax", 99, 13014, 0, false, 0},
      {"euro year, wage tax just above 0", 110, 8196, 0, true, 0.20},
      {"euro year, no wage tax", 110, 8000, 0, false, 0},
      {"short-term employment", 110, 30000, 25, false, 0},
  };
  for (const Land& l : laender) {
    for (const Fall& f : faelle) {
      Rechenumgebung env;
      Vorbereiten(env, {f.jahr, 6, 1, 0, f.zvE, f.zvE, 1000});
      env.rs.LandNeu = l.neu;
      env.rs.LandIndex = l.index;
      env.rs.PauschalsteuerSatz = f.pauschalsatz;
      Kirchenminipassung(env.rs);
      const double mindest = f.jahr < 102 ? l.dm : l.euro;
      ASSERT_NEAR(env.rs.KiStMindestBetrag, mindest, kCent) << l.name << ", " << f.name;
      BeschaeftigungFestlegen(env.k);
      Steuerstufe(env.k);
      const double erwartet = f.mitLohnsteuer ? std::max(f.ohneMindest, mindest) : f.ohneMindest;
      EXPECT_NEAR(Zahl(env.lohn.KiStMonat), erwartet, kCent) << l.name << ", " << f.name;
    }
  }
}

// June 2023, Schleswig-Holstein, class I, 1000 a month, church member: the annual wage 12000
// less 1230 + 36 leaves at most 10734, below the basic allowance 10908: no wage tax, so no
// church tax either (the minimum took 0.30).
TEST(SteuerstufeTest, SchleswigHolsteinWithoutWageTaxPaysNoChurchTax) {
  Rechenumgebung env;
  env.Grundprofil(123, 6, 14.6f, 9.0f);
  env.rs.LandNeu = 0;
  env.rs.LandIndex = 10;
  Kirchenminipassung(env.rs);
  ASSERT_NEAR(env.rs.KiStMindestBetrag, 0.30, kCent);
  env.Brutto(1000);
  Neuberechnung(env.k);
  EXPECT_EQ(Zahl(env.lohn.LStMonat), 0);
  EXPECT_EQ(Zahl(env.lohn.KiStMonat), 0);
}

// ---- The one-off payment ----

struct EinmalCase {
  const char* name;
  Vorstufe ein;
  double pay;          // StPflMonatslohn
  float einmal;        // EZBetrag
  int16_t modus;       // EZModus
  float bisher;        // SteuerBruttoBisher (exact mode)
  float einmalBisher;  // EinmalBisher (exact mode)
  // expected
  double steuer, soli, kist;
  double kfbSumme, massstab;
};

TEST(SteuerstufeTest, OneOffPaymentTaxes) {
  // 2008 class VI: no lump sums and no Vorsorgepauschale before 2010; above W2 = 25812 the
  // tax is ST(W2) + Int(0.42 x (x - W2)) with ST(W2) = 2 x (tariff(32265) - tariff(19359)) =
  // 2 x (6541 - 2676) = 7730 (zone 2 of 2008: y = 1.9526 -> 6541.49; y = 0.662 -> 2676.06).
  //   36000 -> 7730 + 4278 = 12008, 36500 -> 12218, 37000 -> 12428, 38001 -> 12849,
  //   38755 -> 13166, 39000 -> 13268, 39255 -> 13376.
  //
  // From 2021 (statutory, general table, no extra rate) the Vorsorgepauschale of a wage above
  // the pension ceiling is constant: pension part 12 x ceiling x share x 0.093, cut to cents,
  // plus the health and care part 58050 x (0.07 + 0.01525) = 4948.76 (2023: 59850 x 0.08525
  // = 5102.21), rounded up to euros:
  //   2021: 85200 x 0.84 = 71568 x 0.093 = 6655.82 + 4948.76 -> 11605; taxable x - 12641
  //     (lump sums 1000 + 36).
  //   2022 class III: 84600 x 0.88 = 74448 x 0.093 = 6923.66 + 4948.76 -> 11873; December's
  //     lump sum 1200: taxable x - 13109; tariff from June, zone 42 %: Int(0.42 x - 9336.45).
  //   2023: 87600 x 0.093 = 8146.80 + 5102.21 -> 13250; lump sum 1230: taxable x - 14516;
  //     zone 42 %: Int(0.42 x - 9972.98).
  // 2021 zone 42 %: Int(0.42 x - 9136.63).
  // The measure deducts the child allowances from the taxable income of J1 (after its
  // Vorsorgepauschale), and the surcharge needs a measure above 16956 (17543 in 2023),
  // doubled for class III.
  const EinmalCase cases[] = {
      // J0 = 12 x 3000 = 36000, J1 = 39000: 13268 - 12008 = 1260; surcharge Int(5.5 x 1260)
      // / 100 = 69.30 before 2021 whatever the measure; church Int(9 x 1260) / 100 = 113.40.
      // Measure: M = J1 -> 13268.
      {"2008 class VI, automatic year", {108, 6, 6, 0, 0, 0, 3000}, 3000, 3000, 0, 0, 0, 1260, 69.30, 113.40, 0, 13268},
      // Q = 12 x (15000 + 3000) / 6 = 36000; J0 = Q + 1000 = 37000, J1 = Q + 1001 + 1000 =
      // 38001: 12849 - 12428 = 421; surcharge Int(2315.5) / 100 = 23.15; church 37.89.
      {"2008 class VI, exact year so far",
       {108, 6, 6, 0, 0, 0, 3000},
       3000,
       1001,
       1,
       15000,
       1000,
       421,
       23.15,
       37.89,
       0,
       12849},
      // December 2011 computes whole years with the lump sum 1000. Class V, above W2 = 26441
      // with ST(W2) = 7908 (the 2010 tariff holds until 2012). Vorsorgepauschale 2011: pension
      // part x (capped at 12 x 5500 = 66000) x 0.44 x 0.0995, health and care part 44550 x
      // (0.079 + 0.00975) = 3953.81: 60000 -> 2626.80 + 3953.81 -> 6581; 66000 -> 2889.48 +
      // 3953.81 -> 6844. J0 = 60000: 60000 - 1000 - 36 - 6581 = 52383 -> 7908 + Int(0.42 x
      // 25942) = 18803. J1 = 66000: 58120 -> 7908 + Int(0.42 x 31679) = 21213; tax 2410 (the
      // lump sum 920 or 1880 would give 2409). Surcharge Int(13255) / 100; church Int(21690) /
      // 100. Measure M = J1 -> 21213.
      {"December 2011 class V, whole-year lump sum",
       {111, 12, 5, 0, 0, 0, 5000},
       5000,
       6000,
       0,
       0,
       0,
       2410,
       132.55,
       216.90,
       0,
       21213},
      // J0 = 90000: 77359 -> 23354; J1 = 91543: 78902 -> 24002; tax 648. Measure: 78902 -
      // 16776 (2 x 2 x 4194) = 62126 -> Int(26092.92 - 9136.63) = 16956: not above the
      // limit, no surcharge. Church Int(5832) / 100 = 58.32.
      {"2021 class I, measure at the limit",
       {121, 6, 1, 2, 0, 0, 7500},
       7500,
       1543,
       0,
       0,
       0,
       648,
       0,
       58.32,
       16776,
       16956},
      // J1 = 91545: 78904 -> 24003; tax 649. Measure 62128 -> 16957: full 5.5 % at once,
      // Int(3569.5) / 100 = 35.69. Church Int(5841) / 100 = 58.41.
      {"2021 class I, measure one above the limit",
       {121, 6, 1, 2, 0, 0, 7500},
       7500,
       1545,
       0,
       0,
       0,
       649,
       35.69,
       58.41,
       16776,
       16957},
      // Class IV deducts one share: 1.5 x 4194 = 6291. J1 = 91000: 78359 -> 23774, tax 420;
      // measure 72068 -> 21131, surcharge Int(2310) / 100 = 23.10; church 37.80.
      {"2021 class IV, one share of the allowances",
       {121, 6, 4, 1.5f, 0, 0, 7500},
       7500,
       1000,
       0,
       0,
       0,
       420,
       23.10,
       37.80,
       6291,
       21131},
      // J0 = 132000: 118891, half 59445 -> 15630, x 2 = 31260. J1 = 141497: 128388, half
      // 64194 -> 17625, x 2 = 35250; tax 3990. Measure: (128388 - 8388) / 2 = 60000 -> 15863,
      // x 2 = 31726: below the doubled limit 33912, no surcharge. Church Int(35910) / 100.
      {"2022 class III, doubled limit",
       {122, 12, 3, 1, 0, 0, 11000},
       11000,
       9497,
       0,
       0,
       0,
       3990,
       0,
       359.10,
       8388,
       31726},
      // J0 = 90000: 75484 -> 21730. J1 = 96642: 82126 -> 24519; tax 2789. Measure 82126 -
      // 17904 (2 x 2 x 4476) = 64222 -> 17000: above 16956 but not above 17543.
      {"2023 class I, limit 17543", {123, 6, 1, 2, 0, 0, 7500}, 7500, 6642, 0, 0, 0, 2789, 0, 251.01, 17904, 17000},
      // J1 = 97937: 83421 -> 25063; tax 3333. Measure 65517 -> 17544: surcharge
      // Int(18331.5) / 100 = 183.31; church Int(29997) / 100 = 299.97.
      {"2023 class I, measure above 17543",
       {123, 6, 1, 2, 0, 0, 7500},
       7500,
       7937,
       0,
       0,
       0,
       3333,
       183.31,
       299.97,
       17904,
       17544},
  };
  for (const EinmalCase& c : cases) {
    Rechenumgebung env;
    Vorbereiten(env, c.ein);
    env.rs.StPflMonatslohn = env.rs.StPflVorFreibetraegen = Currency::FromDouble(c.pay);
    env.rs.EZBetrag = support::EuroWieGezeigt(c.einmal);
    env.rs.EZModus = c.modus;
    env.rs.SteuerBruttoBisher = c.bisher;
    env.rs.EinmalBisher = c.einmalBisher;
    BeschaeftigungFestlegen(env.k);
    Steuerstufe(env.k);
    EXPECT_NEAR(env.lohn.EinmalSteuer, c.steuer, kCent) << c.name;
    EXPECT_NEAR(env.lohn.EinmalSoli.ToDouble(), c.soli, kCent) << c.name;
    EXPECT_NEAR(env.lohn.EinmalKiSt.ToDouble(), c.kist, kCent) << c.name;
    EXPECT_EQ(env.rs.KfbSummeJahr, c.kfbSumme) << c.name;
    EXPECT_EQ(env.rs.EinmalMassstabSteuer, c.massstab) << c.name;
  }
}

// The payment enters the annual wages as the cent amount it shows (19230.52, not the
// single's 19230.5195). Surcharge Int(5.5 x tax) / 100, church Int(9 x tax) / 100. Extra health rate 1.0, statutory, normal care split, no childless
// surcharge; the Vorsorgepauschale from the exact wage: pension part cut(cut(W x share) x
// 0.093 or 0.0935), health and care cut(W x (0.07 + E/200 + 0.01525)) in 2020, cut(W x
// (0.07 + E/100 + 0.01175)) in 2016.
TEST(SteuerstufeTest, OneOffPaymentEntersWithItsCents) {
  struct Case {
    const char* name;
    Vorstufe ein;
    float einmal;
    double steuer, soli, kist;
  };
  const Case cases[] = {
      // June 2020, class III, pay 1918.79: J0 = 23025.48, J1 = 23025.48 + 19230.52 =
      // 42256.00. Vorsorgepauschale of J1: 33804.80 x 0.093 = 3143.8464 -> 3143.84; 42256 x
      // 0.09025 = 3813.604 -> 3813.60; max(Ceil(3000 + 3143.84), Ceil(6957.44)) = 6958;
      // taxable 42256 - 1000 - 36 - 6958 = 34262, half 17131: y = 0.2599, (212.02 y + 2397) y
      // + 972.79 = 1610.09 -> 1610, x 2 = 3220. J0: 18420.38 x 0.093 -> 1713.09, 2078.04,
      // min(2763.05, 3000): Ceil(4476.14) = 4477; 23025 - 1036 - 4477 = 17512, half 8756 is
      // tax-free. Tax 3220 (the official figure; 42255.9995 gave half 17130 -> 1609, 3218).
      // Surcharge Int(5.5 x 3220) / 100 = 177.10; church Int(9 x 3220) / 100 = 289.80.
      {"2020 class III, payment with cents", {120, 6, 3, 1, 0, 0, 1918.79}, 19230.52f, 3220, 177.10, 289.80},
      // June 2016, class VI, pay 1391.47: J0 = 16697.64, J1 = 24753.00. Vorsorgepauschale of
      // J1: 15841.92 x 0.0935 = 1481.21952 -> 1481.21; 24753 x 0.09175 = 2271.08775 ->
      // 2271.08; Ceil(3752.29) = 3753; taxable 21000. Class VI 2016 (W1 10070, W2 26832):
      // step tariff(26250), y = 1.2581 -> 4324.91 -> 4324; tariff(15750), y = 0.2081 ->
      // 1461.06 -> 1461; D = 5726 above Int(2940); 1409 + Int(0.42 x 10930) = 5999 is higher
      // (step at W1: tariff(12587.5) = 704, 1408 below Int(1409.8) = 1409) -> 5726.
      // J0: 10686.48 x 0.0935 -> 999.18, 1532.00: Ceil(2899.18) = 2900; 16697 - 2900 = 13797:
      // step tariff(17246.25) = 1838, tariff(10347.75) = 265 -> 3146; 1409 + Int(0.42 x 3727 =
      // 1565.34) = 2974 -> 2974. Tax 5726 - 2974 = 2752 (the official figure; 24752.9999 gave
      // 20999 -> 4324 - 1460 -> 5728 and 2754). Surcharge Int(15136) / 100; church
      // Int(24768) / 100.
      {"2016 class VI, payment with cents", {116, 6, 6, 0, 0, 0, 1391.47}, 8055.36f, 2752, 151.36, 247.68},
      // A whole-euro payment is unchanged: J1 = 24752.64 -> 24752; 15841.68 x 0.0935 ->
      // 1481.19, 24752.64 x 0.09175 -> 2271.05, Ceil(3752.24) = 3753; 20999 -> 5728 (the step
      // at 20999: tariff(26248.75) = 4324, tariff(15749.25) = 1460). Tax 5728 - 2974 = 2754;
      // surcharge Int(15147) / 100; church Int(24786) / 100.
      {"2016 class VI, whole euros", {116, 6, 6, 0, 0, 0, 1391.47}, 8055.0f, 2754, 151.47, 247.86},
      // 2006 and 2007: the year without the payment is twelve times the exact month (the
      // month's supplement of 0.0067 stays out of the one-off computation), so a payment's
      // cents never carry it into the next whole euro.
      // June 2006, class III (special-expenses lump sum 72 for the couple), pay 2230: J0 =
      // 26760. Vorsorgepauschale (n = 2), old law: A = 5352, V = 6136 - 4281.6 = 1854.4, D =
      // 3497.6, H = 829.6 / 2 = 414.80, 1854.4 + 2668 + 414.8 -> 4938 (new law 3570); taxable
      // 26760 - 920 - 72 - 4938 = 20830, half 10415: y = 0.2751, (883.74 y + 1500) y =
      // 479.53 -> 479, x 2 = 958.
      // J1 = 26760 + 7729.91 .. 7729.99 = 34489.9x -> 34489; old law A = 6897.98..,
      // V = 617.6.., D above 2668, H capped 1334: 4619.6.. -> 4620 (new law 3808); taxable
      // 34489 - 992 - 4620 = 28877, half 14438: y = 0.1699, (228.74 y + 2397) y + 989 =
      // 1402.85 -> 1402, x 2 = 2804. Tax 2804 - 958 = 1846.
      {"June 2006 class III, .91", {106, 6, 3, 1, 0, 0, 2230}, 7729.91f, 1846, 101.53, 166.14},
      {"June 2006 class III, .92", {106, 6, 3, 1, 0, 0, 2230}, 7729.92f, 1846, 101.53, 166.14},
      {"June 2006 class III, .99", {106, 6, 3, 1, 0, 0, 2230}, 7729.99f, 1846, 101.53, 166.14},
      // J1 = 34490: taxable 28878, half 14439: y = 0.17, 1403.10 -> 1403, x 2 = 2806; tax
      // 1848; surcharge Int(10164) / 100, church Int(16632) / 100.
      {"June 2006 class III, whole euro", {106, 6, 3, 1, 0, 0, 2230}, 7730.00f, 1848, 101.64, 166.32},
      // December 2007, class I, pay 7305: J0 = 87660. Vorsorgepauschale: pension part
      // 63000 x 0.28 = 17640 x 0.0995 = 1755.18, + 1500 -> 3256 (old law 2001); taxable 87660 -
      // 920 - 36 - 3256 = 83448 -> Int(0.42 x 83448 - 7914) = 27134.
      // J1 = 92695.9x -> 92695: taxable 88483 -> Int(37162.86 - 7914) = 29248; tax 2114,
      // surcharge Int(11627) / 100, church Int(19026) / 100.
      {"December 2007 class I, .91", {107, 12, 1, 0, 0, 0, 7305}, 5035.91f, 2114, 116.27, 190.26},
      {"December 2007 class I, .92", {107, 12, 1, 0, 0, 0, 7305}, 5035.92f, 2114, 116.27, 190.26},
      {"December 2007 class I, .98", {107, 12, 1, 0, 0, 0, 7305}, 5035.98f, 2114, 116.27, 190.26},
      {"December 2007 class I, .99", {107, 12, 1, 0, 0, 0, 7305}, 5035.99f, 2114, 116.27, 190.26},
      // J1 = 92696: taxable 88484 -> Int(37163.28 - 7914) = 29249; tax 2115, surcharge
      // Int(11632.5) / 100, church Int(19035) / 100.
      {"December 2007 class I, whole euro", {107, 12, 1, 0, 0, 0, 7305}, 5036.00f, 2115, 116.32, 190.35},
      // Up to 2000 the annual wages fall into the steps of the wage-tax tables, which begin
      // 2 DM above the multiples of 54. December 1998, class I, 4000 DM a month: J0 = 12 x
      // 4000.0067 = 48000.0804 -> L = 47954, taxable 47954 - 2108 - 3888 = 41958: tariff 1998
      // y = 2.9646, Int(K y) = 270341, Int(2860.341 x 2964.6) = 8479766 -> 8479.
      // J1 = 49031.08 .. 49033.08 -> L = 907 x 54 + 2 = 48980, taxable 42984 -> 8801 (see the
      // annual wage tax's steps); 8801 - 8479 = 322.
      {"December 1998 class I, 1031 DM", {98, 12, 1, 0, 0, 0, 4000}, 1031, 322, 17.71, 28.98},
      {"December 1998, 1032 DM: the year a multiple of 54", {98, 12, 1, 0, 0, 0, 4000}, 1032, 322, 17.71, 28.98},
      {"December 1998, 1033 DM: one more", {98, 12, 1, 0, 0, 0, 4000}, 1033, 322, 17.71, 28.98},
      // J1 = 49034.08 -> L = 49034, taxable 43038 -> 8818; 339.
      {"December 1998, 1034 DM: the next step", {98, 12, 1, 0, 0, 0, 4000}, 1034, 339, 18.64, 30.51},
  };
  for (const Case& c : cases) {
    Rechenumgebung env;
    Vorbereiten(env, c.ein);
    env.rs.BeitrSatzKVZusatz = 1.0f;
    env.rs.PVKinderlosZuschlag = 0;
    env.k.lauf.MonatsZuschlag = c.ein.jahr < 108 ? 0.0067f : 0.0f;  // as the first stage sets it
    env.rs.EZBetrag = support::EuroWieGezeigt(c.einmal);
    env.rs.EZModus = 0;
    BeschaeftigungFestlegen(env.k);
    Steuerstufe(env.k);
    EXPECT_NEAR(env.lohn.EinmalSteuer, c.steuer, kCent) << c.name;
    EXPECT_NEAR(env.lohn.EinmalSoli.ToDouble(), c.soli, kCent) << c.name;
    EXPECT_NEAR(env.lohn.EinmalKiSt.ToDouble(), c.kist, kCent) << c.name;
  }
}

TEST(SteuerstufeTest, DirectInsuranceAboveTheCapLeavesTheOneOffPaymentsYear) {
  // 2008 class VI, contribution 200 uncapped above the limit 146, paid in addition, old
  // flat-tax rules borne by the employee: flat wage tax F = Int(200 x 20) = 4000 hundredths,
  // T = 40, surcharge Int(4000 x 5.5 / 100) / 100 = 2.20, church Int(4000 x 7 / 100) / 100 =
  // 2.80: correction -(200 + 2.80 + 2.20 + 40) = -245.
  struct Case {
    const char* name;
    int16_t modus;
    float einmalBisher;
    double massstab;
  };
  const Case cases[] = {
      // J0 = 36000, J1 = 36000 + 3000 - 245 = 38755: 13166 - 12008 = 1158.
      {"automatic year", 0, 0, 13166},
      // Q = 36000: J0 = 36500, J1 = 36000 + 3000 + 500 - 245 = 39255: 13376 - 12218 = 1158.
      {"exact year so far", 1, 500, 13376},
  };
  for (const Case& c : cases) {
    Rechenumgebung env;
    Vorbereiten(env, {108, 6, 6, 0, 0, 0, 3000});
    Rechenstand& rs = env.rs;
    rs.DVNeuesRecht = 0;  // the flat-tax law
    rs.DVVerzicht = 0;
    rs.DVBegrenzen = 0;
    rs.DVBeitrag = 200;
    rs.DVBeitragGekappt = 200;
    rs.PauschalBasis = 200;
    rs.PauschalsteuerSatz = 20;
    rs.PauschAltRecht = 1;
    rs.PauschalStAN = 1;
    rs.KiStPauschalSatz = 7;
    rs.EZBetrag = support::Euro(3000);
    rs.EZModus = c.modus;
    rs.SteuerBruttoBisher = 15000;
    rs.EinmalBisher = c.einmalBisher;
    BeschaeftigungFestlegen(env.k);
    Steuerstufe(env.k);
    EXPECT_EQ(env.k.lauf.DVKorrektur, 1) << c.name;
    EXPECT_NEAR(env.k.lauf.PauschalKorrektur, -245, kCent) << c.name;
    EXPECT_NEAR(env.lohn.EinmalSteuer, 1158, kCent) << c.name;
    // Int(5.5 x 1158 = 6369) / 100; Int(9 x 1158 = 10422) / 100.
    EXPECT_NEAR(env.lohn.EinmalSoli.ToDouble(), 63.69, kCent) << c.name;
    EXPECT_NEAR(env.lohn.EinmalKiSt.ToDouble(), 104.22, kCent) << c.name;
    EXPECT_EQ(rs.EinmalMassstabSteuer, c.massstab) << c.name;
  }
}

TEST(SteuerstufeTest, OneOffTaxesJoinTheMonthsTaxes) {
  // 2008 class VI, 36000 a year (12008, see above), one-off 3000 with the taxes 1260, 69.30
  // and 113.40. Month: Int(1200800 / 12) / 100 = 1000.66; surcharge 5.5 % of 12008 = 660.44,
  // 66044 / 12 = 5503.67 -> 55.03; church Int(1000.66 x 9 = 9005.94) / 100 = 90.05.
  // Short-term employment leaves none: its pay, the one-off payment too, is taxed flat by the
  // employer and left out of the employee's wage tax (§ 40a Abs. 5 with § 40 Abs. 3 EStG).
  // The church tax of the month is a double and the one-off's a single: 113.4 as a single is
  // 113.400001525878906..., so the sum's plain text in the link field carries 15 digits:
  // 90.05 + 113.4000015258789 = 203.450001525879.
  struct Case {
    const char* name;
    int16_t pauschalsteuerSatz;
    double lst, soli, kist;
    const char* steuern;
    const char* prozent;
    const char* steuernDDE;
    const char* ddeKi;
  };
  const Case cases[] = {
      {"regular", 0, 2260.66, 124.33, 203.45, "2.260,66  €", "37,68%", "2260,66", "203,450001525879"},
      {"short-term employment", 25, 0, 0, 0, "0,00  €", "0,00%", "0", "0"},
  };
  for (const Case& c : cases) {
    Rechenumgebung env;
    Vorbereiten(env, {108, 6, 6, 0, 36000, 36000, 3000});
    env.rs.PauschalsteuerSatz = c.pauschalsteuerSatz;
    env.rs.EZBetrag = support::Euro(3000);
    BeschaeftigungFestlegen(env.k);
    Steuerstufe(env.k);
    EXPECT_NEAR(Zahl(env.lohn.LStMonat), c.lst, kCent) << c.name;
    EXPECT_NEAR(Zahl(env.lohn.SoliMonat), c.soli, kCent) << c.name;
    EXPECT_NEAR(Zahl(env.lohn.KiStMonat), c.kist, kCent) << c.name;
    EXPECT_EQ(env.lohn.Steuern.caption(), c.steuern) << c.name;
    EXPECT_EQ(env.lohn.Prozent.caption(), c.prozent) << c.name;
    EXPECT_EQ(env.lohn.SteuernDDE.text(), c.steuernDDE) << c.name;
    EXPECT_EQ(env.lohn.DDEKi.text(), c.ddeKi) << c.name;
  }
}

TEST(SteuerstufeTest, NoOneOffPaymentClearsItsTaxesOnly) {
  Rechenumgebung env;
  Vorbereiten(env, {121, 6, 1, 2, 60000, 60000, 6000});
  env.lohn.EinmalSteuer = 500;
  env.lohn.EinmalSoli = 27.5f;
  env.lohn.EinmalKiSt = 45;
  env.rs.KfbSummeJahr = 16776;
  env.rs.EinmalMassstabSteuer = 20000;
  env.rs.EZBetrag = support::Euro(0);
  BeschaeftigungFestlegen(env.k);
  Steuerstufe(env.k);
  EXPECT_EQ(env.lohn.EinmalSteuer, 0.0f);
  EXPECT_EQ(env.lohn.EinmalSoli, platform::Variant(0.0f));
  EXPECT_EQ(env.lohn.EinmalKiSt, platform::Variant(0.0f));
  EXPECT_EQ(env.rs.KfbSummeJahr, 16776.0f);
  EXPECT_EQ(env.rs.EinmalMassstabSteuer, 20000.0f);
}

}  // namespace
}  // namespace tarvex::core
