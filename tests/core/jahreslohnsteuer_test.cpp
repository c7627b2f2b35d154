#include "core/tarif/jahreslohnsteuer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/tarif/einkommensteuertarif.hpp"
#include "core/tarif/vorsorgepauschale.hpp"
#include "tests/support/betraege.hpp"

namespace tarvex::core {
namespace {

using support::Euro;

using platform::Currency;
using platform::Variant;

// The state a computation of the year and month reads: statutory insurance with the normal
// care split, not childless, the class IV factor 1.
Rechenstand StandFuer(int16_t jahr, int16_t monat, int16_t klasse) {
  Rechenstand rs;
  rs.JahrCode = jahr;
  rs.RechenMonat = monat;
  rs.LStKlasse = klasse;
  rs.FaktorverfWert = 1.0;
  rs.FeiertagKomp = 1;
  // Monthly West pension ceilings and extra health rates of the years used below.
  if (jahr <= 111)
    rs.BemGrenzeRV = 5500;
  else if (jahr <= 115)
    rs.BemGrenzeRV = 6050;
  else if (jahr <= 122)
    rs.BemGrenzeRV = 7050;
  else
    rs.BemGrenzeRV = 7300;
  if (jahr == 115) rs.BeitrSatzKVZusatz = 0.9f;
  if (jahr == 122) rs.BeitrSatzKVZusatz = 1.3f;
  if (jahr == 123) rs.BeitrSatzKVZusatz = 1.6f;
  return rs;
}

struct Case {
  const char* name;
  int16_t jahr;
  int16_t monat;
  int16_t klasse;
  Variant lohn;
  double erwartet;
  double stufe;  // the wage as the call leaves it
};

// Amounts from 2010 use the Vorsorgepauschale with parts cut to cents and sums rounded up:
// P = cut(cut(W x share) x rate), K = cut(min(W, health cap) x rates), L = min(0.12 W, cap).
const Case kCases[] = {
    // DM years up to 2000: the wage step L = Int((W - 2) / 54) x 54 + 2 (a multiple of 54,
    // and one more, belong to the step below); class VI deducts nothing and taxes the wage
    // itself on the tariff's step, Int(W / 54) x 54.
    {"1999 class VI", 99, 6, 6, 40000.0, 12528, 39962},
    // 39960 = 740 x 54, its own step (the wage step's lower end 39908 gave 39906 and 12506).
    // 1999 zone 2 (B 17010, K 101310, L 2670, C 1011), stepped: 1.25 x = 49950, y = 3.294,
    // Int(101310 y) = 333715, Int(3003.715 x 3294) = 9894237 -> 10905.237; 0.75 x = 29970,
    // y = 1.296, Int(101310 y) = 131297, Int(2801.297 x 1296) = 3630480 -> 4641.48;
    // 2 x (10905 - 4641) = 12528 above Int(0.239 x 39960) = 9550.
    {"1999 class VI on a multiple of 54", 99, 6, 6, 39960.0, 12528, 39908},
    {"1999 class VI one above a multiple of 54", 99, 6, 6, 39961.0, 12528, 39908},
    {"1999 class VI two above a multiple of 54", 99, 6, 6, 39962.0, 12528, 39962},
    {"2001 class VI", 101, 6, 6, 40000.0, 11698, 39960},
    // 2003: L = 833 x 36 = 29988; class V: Int((29988 - 1044) / 36) x 36 = 28944.
    {"2003 class VI", 103, 6, 6, 30000.0, 10341, 29988},
    {"2003 class V", 103, 6, 5, 30000.0, 9835, 29988},
    // 2005: class V taxable 30000 - 920 = 29080.
    {"2005 class VI", 105, 6, 6, 30000.0, 9488, 30000},
    {"2005 class V", 105, 6, 5, 30000.0, 9102, 30000},
    // 1996, 56000: L = 1037 x 54 + 2 = 56000, U = 56053; Vorsorgepauschale: A = 11210.6,
    // V = 0, M = 2610, H = 1305, Int(3915 / 54) x 54 = 3888; Z = 56000 - 2000 - 108 - 3888
    // = 50004 = 926 x 54; tariff 11080.
    {"1996 class I", 96, 6, 1, 56000.0, 11080, 56000},
    // Class III: Vorsorgepauschale (n = 2) A = 11210.6, V = 12000 - 8968.48 = 3031.52,
    // D = 8179.08, M = 5220, H = 1479.54, S = 9731.06 -> 180 x 54 = 9720;
    // Z = 56000 - 2000 - 216 - 9720 = 44064, half 22032 = 408 x 54; tariff 1996 zone 1:
    // y = 0.999, Int(86630 x 0.999) = 86543, Int((86.543 + 2590) x 999) / 1000 = 2673;
    // 2 x 2673.
    {"1996 class III", 96, 6, 3, 56000.0, 5346, 56000},
    // 2001, 46062 = 853 x 54, U = 46115, Vorsorgepauschale 3888 as in 1996;
    // Z = 46062 - 2108 - 3888 = 40066 -> 741 x 54 = 40014; tariff 6608.
    {"2001 class I", 101, 6, 1, 46062.0, 6608, 46062},
    // 2002, 23076 = 641 x 36, U = 23111: V = 0, M = 1334, H = 667 -> 55 x 36 = 1980;
    // Z = 23076 - 1044 - 36 - 1980 = 20016; tariff 3246.
    {"2002 class I", 102, 6, 1, 23076.0, 3246, 23076},
    // 2004, 32957: Vorsorgepauschale Int(1334 + 667) = 2001; Z = 32957 - 956 - 2001 = 30000;
    // tariff 5959.
    {"2004 class I", 104, 6, 1, 32957.0, 5959, 32957},
    // 2010, 67442 (capped at 66000): P = 26400 x 0.0995 = 2626.80, K = 45000 x 0.08575 =
    // 3858.75, ceil 6486; Z = 67442 - 920 - 36 - 6486 = 60000; Int(420 x 60000) / 1000 -
    // 8172 = 17028.
    {"2010 class I", 110, 6, 1, Euro(67442), 17028, 67442},
    {"2010 class IV", 110, 6, 4, Euro(67442), 17028, 67442},
    // Class II: Z = 60000 - 1308 = 58692; 24650.64 - 8172 = 16478.64.
    {"2010 class II", 110, 6, 2, Euro(67442), 16478, 67442},
    // Class III: the minimum lump 3000 loses to P + K = 6486 again; Z = 60000, half 30000:
    // y = 1.6531, (228.74 y + 2397) y + 1038 = 5625.57; 2 x 5625.
    {"2010 class III", 110, 6, 3, Euro(67442), 11250, 67442},
    // Class V, 46673: P = cut(18669.20 x 0.0995) = 1857.58, K = 3858.75, ceil 5717;
    // Z = 46673 - 956 - 5717 = 40000; class V/VI tax 13602.
    {"2010 class V", 110, 6, 5, Euro(46673), 13602, 46673},
    // Class VI, 45677: P = cut(18270.80 x 0.0995) = 1817.94, ceil(5676.69) = 5677; Z = 40000.
    {"2010 class VI", 110, 6, 6, Euro(45677), 13602, 45677},
    // Class VI, 17601: P = 700.51, K = 1509.28, L = 1900; ceil(2600.51) = 2601; Z = 15000.
    {"2010 class VI minimum lump", 110, 6, 6, Euro(17601), 3634, 17601},
    // 2011, 65000: P = 28600 x 0.0995 = 2845.70, K = 44550 x 0.08875 = 3953.81, ceil 6800.
    // November: Z = 65000 - 920 - 36 - 6800 = 57244; 24042.48 - 8172 = 15870.48.
    // December, lump sum 1000: Z = 57164; 24008.88 - 8172 = 15836.88.
    {"2011 November", 111, 11, 1, Euro(65000), 15870, 65000},
    {"2011 December", 111, 12, 1, Euro(65000), 15836, 65000},
    // 2015, extra rate 0.9, 70000: P = 42000 x 0.0935 = 3927.00, K = 49500 x 0.09075 =
    // 4492.12, ceil 8420. Class II November: Z = 70000 - 1308 - 36 - 1000 - 8420 = 59236;
    // 24879.12 - 8261.29 = 16617.83. December (relief 1908): Z = 58636; 24627.12 - 8261.29.
    {"2015 class II November", 115, 11, 2, Euro(70000), 16617, 70000},
    {"2015 class II December", 115, 12, 2, Euro(70000), 16365, 70000},
    // 2022, extra rate 1.3, 80000: P = 70400 x 0.093 = 6547.20, K = 58050 x 0.09175 =
    // 5326.08, ceil 11874. May: Z = 80000 - 1000 - 36 - 11874 = 67090; 28177.8 - 9267.53.
    // June: Z = 66890 (lump sum 1200); 28093.8 - 9336.45 = 18757.35.
    {"2022 May", 122, 5, 1, Euro(80000), 18910, 80000},
    {"2022 June", 122, 6, 1, Euro(80000), 18757, 80000},
    // 2023 July, extra rate 1.6: K = W x 0.095 up to 59850, P = W x 0.093.
    // 38505: K = 3657.97, P = 3580.96, ceil 7239; Z = 38505 - 1230 - 36 - 7239 = 30000.
    {"2023 class I", 123, 7, 1, Euro(38505), 4700, 38505},
    // 40000: K = 3800, P = 3720, ceil 7520; class II: Z = 40000 - 4260 - 36 - 1230 - 7520 =
    // 26954; y = 1.0955, (192.59 y + 2397) y + 966.53 = 3823.57.
    {"2023 class II", 123, 7, 2, Euro(40000), 3823, 40000},
    // Class III: Z = 31214, half 15607; y = 0.4699, (979.18 y + 1400) y = 874.07; 2 x 874.
    {"2023 class III", 123, 7, 3, Euro(40000), 1748, 40000},
    // 26190: K = 2488.05, P = 2435.67, ceil 4924; Z = 26190 - 1266 - 4924 = 20000.
    {"2023 class V", 123, 7, 5, Euro(26190), 4903, 26190},
    // 62793: K = 5685.75, P = 5839.74, ceil 11526; Z = 50001.
    {"2023 class V high", 123, 7, 5, Euro(62793), 17200, 62793},
    // 15248: L = 1829.76, P = 1418.06, ceil 3248; Z = 12000.
    {"2023 class VI", 123, 7, 6, Euro(15248), 1680, 15248},
    // Cents of the exact wage reach the Vorsorgepauschale; the taxable wage is the floor.
    // 38505.99: K = 3658.06, P = 3581.05, ceil(7239.11) = 7240; Z = 38505 - 1266 - 7240.
    // y = (29999 - 15999) / 10000 = 1.4, (192.59 x 1.4 + 2397) x 1.4 + 966.53 = 4699.81.
    {"2023 cents in the wage", 123, 7, 1, Currency::FromRaw(385059900), 4699, 38505},
    // From 2006 as well: 13800.90 in 2006, old law A = 2760.18, V = 3068 - 2208.144 =
    // 859.856, D = 1900.324, H = 283.162 -> 283.17; 2477.026 rounded up -> 2478 (the floored
    // wage 13800 gives exactly 2477); new law 3312.21 x 0.0975 -> 322.94, ceil(1822.94) =
    // 1823. Z = 13800 - 920 - 36 - 2478 = 10366; y = 0.2702, (883.74 y + 1500) y = 469.82.
    {"2006 cents in the wage", 106, 1, 1, Currency::FromRaw(138009000), 469, 13800},
    {"class 0", 110, 6, 0, Euro(67442), 0, 67442},
    {"class 7", 99, 6, 7, 40000.0, 0, 39962},
    // Year codes outside 92..123 are taken as the nearest year.
    {"after 2023 as 2023", 130, 7, 6, Euro(15248), 1680, 15248},
    {"before 1992 as 1992", 91, 6, 0, 40000.0, 0, 39962},
};

TEST(JahreslohnsteuerTest, TaxByClassAndYear) {
  for (const Case& c : kCases) {
    const Rechenstand rs = StandFuer(std::min<int16_t>(c.jahr, 123), c.monat, c.klasse);
    const JahreslohnsteuerErgebnis r = Jahreslohnsteuer(rs, c.lohn, c.klasse, 0, c.jahr);
    EXPECT_EQ(r.steuer, c.erwartet) << c.name;
    EXPECT_EQ(r.jahresbrutto, Variant(c.stufe)) << c.name;
  }
}

// 1992-2000: the table steps begin 2 DM above the multiples of 54 (Int((W - 2) / 54) x 54 +
// 2), as in the month's computation; a wage of 54 k or 54 k + 1 lies in the step below.
// 1998 class I: the Vorsorgepauschale of every upper end here is 3915 (A above 9790, V = 0,
// M = 2610, H = 1305) -> 72 x 54 = 3888; Z = L - 2000 - 108 - 3888, already a multiple of 54.
// Tariff 1998 zone 1 with the single coefficient 91.19 (1000 x it = 91190.00244):
// y = (Z - 12312) / 10000, Int((Int(K y) / 1000 + 2590) x 1000 y) / 1000.
TEST(JahreslohnsteuerTest, StepsOfTheDMYearsBeginTwoAboveTheMultiplesOf54) {
  struct Fall {
    const char* name;
    double lohn;
    double stufe;
    double steuer;
  };
  const Fall faelle[] = {
      // L = 906 x 54 + 2 = 48926, Z = 42930: y = 3.0618, Int(K y) = 279205, Int(2869.205 x
      // 3061.8) = 8784931 -> 8784.
      {"907 x 54 + 1", 48979, 48926, 8784},
      // L = 907 x 54 + 2 = 48980, Z = 42984: y = 3.0672, Int(K y) = 279697, Int(2869.697 x
      // 3067.2) = 8801934 -> 8801.
      {"907 x 54 + 2", 48980, 48980, 8801},
      {"908 x 54", 49032, 48980, 8801},
      {"908 x 54 + 1", 49033, 48980, 8801},
      // L = 49034, Z = 43038: y = 3.0726, Int(K y) = 280190, Int(2870.19 x 3072.6) = 8818945
      // -> 8818.
      {"908 x 54 + 2", 49034, 49034, 8818},
  };
  for (const Fall& f : faelle) {
    const Rechenstand rs = StandFuer(98, 12, 1);
    const JahreslohnsteuerErgebnis r = Jahreslohnsteuer(rs, f.lohn, 1, 0, 98);
    EXPECT_EQ(r.jahresbrutto, Variant(f.stufe)) << f.name;
    EXPECT_EQ(r.steuer, f.steuer) << f.name;
  }
}

// The DM years tax the wage itself less the class's deductions on the tariff's 54-DM step
// (§ 32a Abs. 2 EStG), whatever step the wage lies in; the Vorsorgepauschale stays that of
// the wage step's upper end U (2001: Int(W / 54) x 54 + 53). Every U here lies above 37500
// (class III: 75000): 3915 -> 3888, class III 7830 (see the month's test for the rule).
// Tariff 2001 with the step's middle 27, 18090-107567: (142.49 z + 2300) z + 857,
// z = (x - 18036) / 10000, three-decimal cuts; classes V/VI above W2 = 53784:
// Int((x - 53784) x 0.485 + 17848), 17848 = 2 x (T(67230) - T(40338)).
TEST(JahreslohnsteuerTest, DMYearsTaxTheWageLessTheDeductionsOnThe54Step) {
  struct Fall {
    const char* name;
    int16_t jahr, klasse;
    double lohn;
    double steuer;
  };
  const Fall faelle[] = {
      // 60000 - 2108 - 3888 = 54004 -> 54000, x = 54027: 10980 (the wage's step 59994 gave
      // 53946: 10962).
      {"2001 class I", 101, 1, 60000, 10980},
      {"2001 class IV", 101, 4, 60000, 10980},
      // 59940 = 1110 x 54: 53944 -> 53892, x = 53919: 10944; 59941 the same; 59942: 53946,
      // x = 53973: 10962; 59993 (same wage step as 59940): 53997 -> 53946: 10962.
      {"2001 class I, wage on a step", 101, 1, 59940, 10944},
      {"2001 class I, one above", 101, 1, 59941, 10944},
      {"2001 class I, two above", 101, 1, 59942, 10962},
      {"2001 class I, top of the wage step", 101, 1, 59993, 10962},
      // 60000 - 5616 - 2108 - 3888 = 48388 -> 48384, x = 48411: 9157.
      {"2001 class II", 101, 2, 60000, 9157},
      // 84060 - 2216 - 7830 = 74014 -> 73980, half 36990, x = 37017: 2 x 5735.
      {"2001 class III", 101, 3, 84060, 11470},
      // 60000 - 2000 = 58000 -> 57996, x = 58023: Int(4239 x 0.485 + 17848) = 19903.
      {"2001 class V", 101, 5, 60000, 19903},
      // 60000 -> 59994, x = 60021: Int(6237 x 0.485 + 17848) = 20872.
      {"2001 class VI", 101, 6, 60000, 20872},
      // 59940 -> 59940, x = 59967: Int(6183 x 0.485 + 17848) = 20846.
      {"2001 class VI, wage on a step", 101, 6, 59940, 20846},
      // 1996 class VI: 21600 = 400 x 54 is its own step: 2 x (T(27000) - T(16200)) =
      // 2 x (4067 - 1091) = 5952 (tariff 1996 (86.63 y + 2590) y, y = (x - 12042) / 10000);
      // 21601 the same; 21599: 21546, 2 x (4048 - 1081) = 5934.
      {"1996 class VI, multiple of 54", 96, 6, 21600, 5952},
      {"1996 class VI, one above", 96, 6, 21601, 5952},
      {"1996 class VI, one below", 96, 6, 21599, 5934},
  };
  for (const Fall& f : faelle) {
    const Rechenstand rs = StandFuer(f.jahr, 12, f.klasse);
    EXPECT_EQ(Jahreslohnsteuer(rs, f.lohn, f.klasse, 0, f.jahr).steuer, f.steuer) << f.name;
  }
}

TEST(JahreslohnsteuerTest, ClassIVFactorFrom2010) {
  Rechenstand rs = StandFuer(110, 6, 4);
  rs.FaktorverfWert = 0.9;
  // Int(17028 x 0.9) = Int(15325.2).
  EXPECT_EQ(Jahreslohnsteuer(rs, Euro(67442), 4, 0, 110).steuer, 15325);
}

// Until December 2015 the year is taxed with the 2014 tariff, but its Vorsorgepauschale is
// always the one of 2015: P = 3927.00, K = 4492.12, 8420 (the 2014 one would be 8042).
// Z = 70000 - 1000 - 36 - 8420 = 60544; 2014 tariff: 25428.48 - 8239 = 17189.48.
TEST(JahreslohnsteuerTest, Year2015ComputedWith2014Tariff) {
  const Rechenstand rs = StandFuer(115, 6, 1);
  EXPECT_EQ(Jahreslohnsteuer(rs, Euro(70000), 1, 0, 114).steuer, 17189);
}

// A wage near the top of the year tables: the taxable income lies beyond the whole euros a
// single holds. January 2023, class I, extra rate 0: P = 12 x 7300 x 1.00 x 0.093 = 8146.80,
// K = 59850 x (0.07 + 0.01525) = 5102.21, 13249.01 -> 13250 (minimum 1900 + P below);
// Z = 17199999 - 1230 - 36 - 13250 = 17185483; 0.45 x 17185483 - 18307.73 = 7715159.62.
TEST(JahreslohnsteuerTest, HugeWageTaxedOnItsExactTaxableIncome) {
  Rechenstand rs = StandFuer(123, 1, 1);
  rs.BeitrSatzKVZusatz = 0;
  EXPECT_EQ(Jahreslohnsteuer(rs, Euro(17199999), 1, 0, 123).steuer, 7715159);
}

// Privately insured with an employer subsidy, 2019-2022: the employer's health share that the
// premium is reduced by is 7 % plus half the year's average extra rate (0.9 % in 2019, 1.1 %
// in 2020, 1.3 % in 2021 and 2022), whatever extra rate the profile holds (here 1.0).
// Premium 400 a month, subsidies 150 and 20; wage 30600 (12 x 2550), class I.
// P = cut(cut(30600 x 0.84) x 0.093) = cut(25704 x 0.093 = 2390.472) = 2390.47.
// 2021: K = 4800 - 30600 x (0.01525 + 0.0765) = 4800 - 2807.55 = 1992.45; 4382.92 -> 4383
// (minimum 1900 + P = 4290.47 below); Z = 30600 - 1000 - 36 - 4383 = 25181; zone 2: y =
// 1.0428, (208.85 y + 2397) y + 950.96 = 3677.66 -> 3677 (a month 306.41). With half the
// profile's rate (7.5 %) K would be 2038.35, 4429 and 3664.
// 2019: K = 4800 - 30600 x (0.01525 + 0.0745) = 4800 - 2746.35 = 2053.65; P = cut(cut(30600 x
// 0.76) x 0.093) = cut(23256 x 0.093 = 2162.808) = 2162.80; 4216.45 -> 4217; Z = 30600 - 1036
// - 4217 = 25347; zone 2: y = 1.1093, (216.16 y + 2397) y + 965.58 = 3890.57 -> 3890 (with
// 7.5 %: K = 2038.35, 4202, Z = 25362, 3894.88 -> 3894).
TEST(JahreslohnsteuerTest, PrivatelyInsuredEmployerShareAtTheAverageExtraRate) {
  struct Fall {
    int16_t jahr;
    double steuer;
  };
  for (const Fall& f : {Fall{121, 3677}, Fall{119, 3890}}) {
    Rechenstand rs = StandFuer(f.jahr, 1, 1);
    rs.BeitrSatzKVZusatz = 1.0f;
    rs.PrivKVAktiv = 1;
    rs.PrivKVPVBeitrag = 400;
    rs.PrivKVZuschuss = 150;
    rs.PrivPVZuschuss = 20;
    EXPECT_EQ(Jahreslohnsteuer(rs, Euro(30600), 1, 0, f.jahr).steuer, f.steuer) << f.jahr;
  }
}

// The wage step the call leaves gives the same tax again where the taxable income starts
// from that step (from 2002) or where the deductions line up with it (classes I to V up to
// 2000, whose deductions are 2 above a multiple of 54 like the steps' beginnings). Class VI
// of those years and 2001 tax the wage itself, which the step's lower end may undercut.
TEST(JahreslohnsteuerTest, RoundedWageGivesTheSameResultAgain) {
  for (int16_t jahr : {int16_t{95}, int16_t{103}, int16_t{108}}) {
    for (int16_t klasse = 1; klasse <= (jahr <= 100 ? 5 : 6); ++klasse) {
      const Rechenstand rs = StandFuer(jahr, 6, klasse);
      for (double lohn = 20000; lohn < 20200; lohn += 13) {
        const JahreslohnsteuerErgebnis erst = Jahreslohnsteuer(rs, lohn, klasse, 0, jahr);
        const JahreslohnsteuerErgebnis wieder = Jahreslohnsteuer(rs, erst.jahresbrutto, klasse, 0, jahr);
        EXPECT_EQ(wieder.steuer, erst.steuer) << jahr << " " << klasse << " " << lohn;
        EXPECT_EQ(wieder.jahresbrutto, erst.jahresbrutto) << jahr << " " << klasse << " " << lohn;
      }
    }
  }
}

struct PauschCase {
  const char* name;
  int16_t jahr;
  int16_t monat;
  int16_t klasse;
  float sa;
  float entlast;
};

const PauschCase kPauschCases[] = {
    {"1999 class II", 99, 6, 2, 108, 5616},
    {"2001 class II", 101, 6, 2, 108, 5616},
    {"2002 class II", 102, 6, 2, 36, 2340},
    {"2004 class II", 104, 6, 2, 36, 1308},
    {"2014 class II", 114, 6, 2, 36, 1308},
    {"2015 November class II", 115, 11, 2, 36, 1308},
    {"2015 December class II", 115, 12, 2, 36, 1908},
    {"2016 class II", 116, 6, 2, 36, 1908},
    {"2021 class II", 121, 6, 2, 36, 1908},
    {"2022 class II", 122, 6, 2, 36, 4008},
    {"2023 class II", 123, 6, 2, 36, 4260},
    {"2023 class I", 123, 6, 1, 36, 0},
    {"2015 December class III", 115, 12, 3, 36, 0},
    {"1999 class 0", 99, 6, 0, 108, 0},
    {"2010 class 7", 110, 6, 7, 36, 0},
};

TEST(JahreslohnsteuerTest, WritesLumpSumsOfTheYear) {
  for (const PauschCase& c : kPauschCases) {
    const Rechenstand rs = StandFuer(c.jahr, c.monat, c.klasse);
    const JahreslohnsteuerErgebnis r = Jahreslohnsteuer(rs, Euro(30000), c.klasse, 0, c.jahr);
    EXPECT_EQ(r.SAPauschbetrag, c.sa) << c.name;
    EXPECT_EQ(r.EntlastBetrag, c.entlast) << c.name;
  }
}

// ---- Every year, class and wage -----------------------------------------------------------

// Employee and special-expenses lump sums by year, for the splitting check below.
float Arbeitnehmerpauschbetrag(int16_t jahr, int16_t monat) {
  if (jahr <= 101) return 2000;
  if (jahr <= 103) return 1044;
  if (jahr < 111 || (jahr == 111 && monat < 12)) return 920;
  if (jahr <= 121) return 1000;
  if (jahr == 122) return monat >= 6 ? 1200 : 1000;
  return 1230;
}

int16_t Stufe(int16_t jahr) { return jahr <= 101 ? 54 : jahr <= 103 ? 36 : 1; }

double AufStufe(double x, int16_t s) { return std::floor(x / s) * s; }

// The class V/VI tax is twice the difference of two separately floored tariffs, so it can
// fall by 2 where only the tariff of 0.75 x the income moves up a unit; the other classes
// never fall as the wage rises.
double Rueckgang(int16_t klasse) { return klasse >= 5 ? 2 : 0; }

struct Zeitraum {
  int16_t jahr;
  int16_t monat;
};

std::vector<Zeitraum> AlleZeitraeume() {
  std::vector<Zeitraum> z;
  for (int16_t jahr = 92; jahr <= 123; ++jahr) z.push_back({jahr, 6});
  z.push_back({111, 12});
  z.push_back({115, 12});
  z.push_back({122, 5});
  z.push_back({123, 7});
  return z;
}

TEST(JahreslohnsteuerTest, SweepOfYearsClassesAndWages) {
  for (const Zeitraum& z : AlleZeitraeume()) {
    std::vector<double> klasse1, klasse2, klasse5, klasse6;
    for (int16_t klasse = 1; klasse <= 6; ++klasse) {
      const Rechenstand rs = StandFuer(z.jahr, z.monat, klasse);
      double vorher = 0;
      for (int64_t euro = 0; euro <= 150000; euro += 250) {
        const Variant lohn = z.jahr >= 110 ? Euro(euro) : Variant(static_cast<double>(euro));
        const JahreslohnsteuerErgebnis r = Jahreslohnsteuer(rs, lohn, klasse, 0, z.jahr);
        ASSERT_GE(r.steuer, 0) << z.jahr << "/" << z.monat << " class " << klasse << " wage " << euro;
        ASSERT_GE(r.steuer, vorher - Rueckgang(klasse))
            << z.jahr << "/" << z.monat << " class " << klasse << " wage " << euro;
        vorher = r.steuer;
        if (klasse == 1) klasse1.push_back(r.steuer);
        if (klasse == 2) klasse2.push_back(r.steuer);
        if (klasse == 5) klasse5.push_back(r.steuer);
        if (klasse == 6) klasse6.push_back(r.steuer);

        if (klasse == 3) {
          // Splitting: twice the tariff of half the couple's taxable income.
          const int16_t s = Stufe(z.jahr);
          const float sa = z.jahr <= 101 ? 108 : 36;
          const double sa3 = z.jahr >= 110 ? sa : 2 * sa;
          const double u = z.jahr >= 110 ? 0 : r.jahresbrutto.ToDouble() + s - 1;
          const Variant vspLohn = z.jahr >= 110 ? lohn : Variant(u);
          const double vsp = Vorsorgepauschalerechnen(rs, 2, vspLohn, 0, z.jahr).betrag;
          // The DM years start from the wage itself, later years from the wage's step.
          const double basis = z.jahr <= 101 ? lohn.ToDouble() : r.jahresbrutto.ToDouble();
          const double zve = AufStufe(basis - Arbeitnehmerpauschbetrag(z.jahr, z.monat) - sa3 - vsp, s);
          const double tarif = Einkommensteuertarif(rs, AufStufe(zve / 2, s), z.jahr, 0, 1.0).steuer;
          ASSERT_EQ(r.steuer, 2 * tarif) << z.jahr << "/" << z.monat << " wage " << euro;
        }
      }
    }
    // Class II has the household relief on top of class I's deductions; class VI lacks
    // class V's lump sums.
    for (size_t i = 0; i < klasse1.size(); ++i) {
      ASSERT_LE(klasse2[i], klasse1[i]) << z.jahr << " wage index " << i;
      ASSERT_LE(klasse5[i], klasse6[i]) << z.jahr << " wage index " << i;
    }
  }
}

}  // namespace
}  // namespace tarvex::core
