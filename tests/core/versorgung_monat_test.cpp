// Whole months with pension payments, the age relief and the Vorsorgepauschale's cents of
// 2008-2009, computed by the full recomputation and compared with the official program's
// wage tax.

#include <gtest/gtest.h>

#include "core/rechnung/neuberechnung.hpp"
#include "rechen_fixture.hpp"
#include "tests/support/betraege.hpp"

namespace tarvex::core {
namespace {

struct Monatsfall {
  const char* name;
  int16_t jahr, monat, klasse;
  float kiSt;
  int16_t euro, cent;
  float versorgung;         // this month's pension payments (0: none)
  double versorgungJanuar;  // the first month's pension
  int16_t beginnindex;      // 0: the pension began before 2005
  int16_t alter64;          // 1: the age relief applies (born before 1940)
  double lohnsteuer;        // the month's wage tax
  float pauschbetraege;     // employee lump sum with the 102 for pensions
  float zvE;                // taxable income of the year
};

// Every row: no child allowances, no tax-card allowance, statutory insurance (the health
// rate does not enter the Vorsorgepauschale before 2010). The month's wage tax is
// Int(100 x annual tax / 12) / 100.
const Monatsfall kFaelle[] = {
    // June 2009, class I, no church tax. Annual wage W = 12 x pay, lump sums 920 + 36. The
    // Vorsorgepauschale's old-law parts cut to cents (new law stays below): A = cut(0.2 W),
    // V = cut(3068 - 0.16 W), H = (A - V - 1334) / 2 up to cents; V + 1334 + H cut to euros.
    // Tariff 2009 zone 1: y = (x - 7834) / 10000, Int((939.68 y + 1400) y).
    // 1041.63: W = 12499.56, A = 2499.91, V = 1068.07, H = 48.92 -> 2450.99 -> 2450 (uncut
    // 2451.0004 gave 2451); new law 447.73 + 1374.95 -> 1823. x = 12499.56 - 956 - 2450 =
    // 9093.56 -> 9093: y = 0.1259, 191.15 -> 191; 19100 / 12 = 1591.67 -> 15.91.
    {"June 2009, 1041.63", 109, 6, 1, 0.0f, 1041, 63, 0, 0, 0, 0, 15.91, 920, 9093},
    // 1041.00: W = 12492, A = 2498.40, V = 1069.28, H = 47.56 -> 2450 (new law 1822); x =
    // 12492 - 956 - 2450 = 9086: y = 0.1252, 190.01 -> 190; 19000 / 12 -> 15.83.
    {"June 2009, 1041.00", 109, 6, 1, 0.0f, 1041, 0, 0, 0, 0, 0, 15.83, 920, 9086},
    // 1041.99: W = 12503.88, A = 2500.77, V = 1067.37, H = 49.70 -> 2451 (new law 1824); x =
    // 12503.88 - 956 - 2451 = 9096.88 -> 9096: y = 0.1262, 191.65 -> 191 -> 15.91.
    {"June 2009, 1041.99", 109, 6, 1, 0.0f, 1041, 99, 0, 0, 0, 0, 15.91, 920, 9096},

    // July 2006, class I, pay 4734.80 of which 414.29 pension (begun before 2005), age relief
    // (born before 1940): both from the 2005 row, deducted per month in cents.
    //   allowance 12 x 414.29 = 4971.48 x 40 % = 1988.592 -> 1988.60 a year, a twelfth
    //   rounded up 165.72; relief (4734.80 - 414.29) x 40 % = 1728.204 -> 1728.21, capped at
    //   Ceil(1900 / 12) = 158.34;
    //   annual wage cut((473480 - 16572 - 15834 + 0.67) cents x 0.12) = 52928.96;
    //   pension for the year cut((41429 - 16572 + 0.67) x 0.12) = 2982.92, above the surcharge
    //   900 (first month: 4971.48 - 1988.60 = 2982.88 above it too) and 102 above that;
    //   lump sums 102 + 920, special expenses 36;
    //   Vorsorgepauschale of 52928.96: new law cut(cut(52928.96 x 0.24 = 12702.95) x 0.0975)
    //   = 1238.53 + 1500 -> 2739; old law V = 0, 1334 + 667 = 2001; 2739.
    //   x = Int(52928.96 - 900 - 1022 - 36 - 2739 = 48231.96) = 48231; tariff 2006 zone 2:
    //   y = 3.5492, (228.74 y + 2397) y + 989 = 12377.83 -> 12377; 1237700 / 12 = 103141.67.
    {"July 2006, pension and age relief", 106, 7, 1, 9.0f, 4734, 80, 414.29f, 414.29, 0, 1, 1031.41, 1022, 48231},

    // June 2008, class V (no special expenses, no Vorsorgepauschale), pay 5854.04 of which
    // 106.75 pension. The start year is not given; the surcharge must be capped by the pension
    // for its rounding to show, so the pension began before 2005 (2005 row: 40 %, cap 3000,
    // surcharge 900). Annual wage 12 x 5854.04 = 70248.48.
    // Class V tax 2008: x above 25812: 2 x (tariff(32265) - tariff(19359)) = 2 x (6541 -
    // 2676) = 7730 (above 15 % = 3871), plus Int(0.42 (x - 25812)).
    // First month equal to this month: J = 1281, allowance 512.40; the surcharge 900 is
    // capped by 1281 - 512.40 = 768.60, rounded up to 769 and cut again to the whole euros
    // of the pension left, 768. Pension left 0.60 -> 102 cut down to 0 (2008); the rest of
    // the wage 70248.48 - 512.40 - 768.60 = 68967.48 -> 920. x = Int(70248.48 - 512.40 - 768 -
    // 920 = 68048.08) = 68048: 7730 + Int(17739.12) = 25469; 2546900 / 12 = 212241.67.
    {"June 2008 class V, surcharge capped by the pension", 108, 6, 5, 9.0f, 5854, 4, 106.75f, 106.75, 0, 0, 2122.41,
     920, 68048},
    // The official program's 2124.75 for this month belongs to a first month's pension below
    // this month's, about 92.50: J = 1110, allowance 444, surcharge capped at 666; this
    // month's pension left 1281 - 444 = 837 gives the full 102; x = Int(70248.48 - 444 - 666 -
    // 1022 = 68116.48) = 68116: 7730 + Int(17767.68) = 25497; 2549700 / 12 = 212475.
    {"June 2008 class V, first month 92.50", 108, 6, 5, 9.0f, 5854, 4, 106.75f, 92.50, 0, 0, 2124.75, 1022, 68116},
    // The official program's 2124.75 again, for a pension from 2006 (38.4 %, cap 2880,
    // surcharge 864) with a first month of 92.45: J = 1109.40, allowance 426.0096 -> 426.01;
    // the surcharge is capped by 1109.40 - 426.01 = 683.39 and rounded up to 684; this month's
    // pension left 1281 - 426.01 = 854.99 keeps it (not below 684) and leaves 170.99 for the
    // full 102; x = Int(70248.48 - 426.01 - 684 - 1022 = 68116.47) = 68116: 25497 as above,
    // 2124.75 (a surcharge of 683.39 gave x = 68117, 25498, 2124.83).
    {"June 2008 class V, pension from 2006, first month 92.45", 108, 6, 5, 9.0f, 5854, 4, 106.75f, 92.45, 2, 0, 2124.75,
     1022, 68116},
};

TEST(VersorgungMonatTest, WageTaxOfTheMonthAsTheOfficialProgram) {
  for (const Monatsfall& f : kFaelle) {
    testing::Rechenumgebung u;
    u.Grundprofil(f.jahr, f.monat, 14.0f, f.kiSt);
    u.rs.LStKlasse = f.klasse;
    u.rs.VersorgBezug = f.versorgung;
    u.rs.VersorgBezugJan = Currency::FromDouble(f.versorgungJanuar);
    u.rs.VersorgBeginnIndex = f.beginnindex;
    u.rs.Alter64 = f.alter64;
    u.Brutto(f.euro, f.cent);
    Neuberechnung(u.k);
    EXPECT_DOUBLE_EQ(u.lohn.LStMonat.ToDouble(), f.lohnsteuer) << f.name;
    EXPECT_EQ(u.rs.WKPauschbetrag, f.pauschbetraege) << f.name;
    EXPECT_EQ(u.lohn.ZvEJahr, f.zvE) << f.name;
  }
}

// A lump sum capped by what is left takes whole euros as the year's official program does:
// cut down up to 2008; from 2009 the employee lump sum is rounded up, from 2010 the 102 too.
TEST(VersorgungMonatTest, CappedLumpSumsInWholeEurosByYear) {
  struct Fall {
    const char* name;
    int16_t jahr;
    int16_t euro, cent;
    float versorgung;
    int16_t beginnindex;
    float pauschbetraege;
  };
  const Fall faelle[] = {
      // Pay 1070.05 of which 1000 pension from 2008 (35.2 %, cap 2640, surcharge 792): pension
      // left 12000 - 2640 - 792 = 8568 -> 102; rest of the wage 12 x 70.05 = 840.60, cut to 840
      // in 2008 and rounded up to 841 in 2009.
      {"2008 employee lump sum cut", 108, 1070, 5, 1000, 4, 942},
      {"2009 employee lump sum rounded up", 109, 1070, 5, 1000, 4, 943},
      // Pay 3000 of which 50 pension from 2009 (33.6 %, surcharge 756): allowance 600 x 33.6 %
      // = 201.60, surcharge capped by 398.40 -> 399, cut again to 398; pension left 0.40, cut
      // to 0 in 2009 and rounded up to 1 in 2010; rest of the wage 36000 - 201.60 - 398.40 =
      // 35400 -> 920.
      {"2009 pension lump sum cut", 109, 3000, 0, 50, 5, 920},
      {"2010 pension lump sum rounded up", 110, 3000, 0, 50, 5, 921},
  };
  for (const Fall& f : faelle) {
    testing::Rechenumgebung u;
    u.Grundprofil(f.jahr, 1, 14.0f);
    u.rs.VersorgBezug = f.versorgung;
    u.rs.VersorgBezugJan = Currency::FromSingle(f.versorgung);
    u.rs.VersorgBeginnIndex = f.beginnindex;
    u.Brutto(f.euro, f.cent);
    Neuberechnung(u.k);
    EXPECT_EQ(u.rs.WKPauschbetrag, f.pauschbetraege) << f.name;
  }
}

// Class VI with a pension: the surcharge to the pension allowance lowers the annual wage in
// 2006 and 2007 (the official programs of those years grant it in every class) and no longer
// from 2008. 1695.74 a month, all pension, first month the same; class VI deducts no lump
// sum, its taxable income is the annual wage (the Vorsorgepauschale is 0 up to 2009).
// Class V/VI 2006-2008 (W1 9144, W2 25812, entry rate 15 %): ST(W1) = 2 x tariff(11430) =
// 2 x 690 = 1380; between W1 and W2 the tax is the smaller of the step 2 x (tariff(1.25 x) -
// tariff(0.75 x)) and 1380 + Int(0.42 (x - 9144)); tariff zone 1 (up to 12739) Int((883.74 y
// + 1500) y), y = (x - 7664) / 10000; zone 2 Int((228.74 y + 2397) y + 989), y = (x - 12739)
// / 10000. The month's tax is Int(100 x annual / 12) / 100.
TEST(VersorgungMonatTest, ClassVIKeepsThePensionSurchargeUntil2007) {
  struct Fall {
    const char* name;
    int16_t jahr;
    int16_t beginnindex;
    float zvE;
    double lohnsteuer;
  };
  const Fall faelle[] = {
      // January 2006, pension from 2005: a month's allowance 250.00 (3000 capped), surcharge
      // 900: (1695.74 - 250 + 0.0067) x 12 - 900 = 16448.9604 -> 16448. Step: tariff(20560) =
      // 3003, tariff(12336) = 893, 2 x 2110 = 4220 (below 1380 + 3047 = 4427); 351.66.
      {"2006", 106, 1, 16448, 351.66},
      // January 2007, pension from 2006: allowance 2880 (capped), surcharge 864:
      // (1695.74 + 0.0067) x 12 - 2880 - 864 = 16604.9604 -> 16604. Step: tariff(20755) =
      // 3057, tariff(12453) = 921, 2 x 2136 = 4272 (below 1380 + 3133 = 4513); 356.00. Without
      // the surcharge 17468: 4564, 380.33.
      {"2007", 107, 2, 16604, 356.00},
      // January 2008, pension from 2008: allowance 2640 (capped), no surcharge:
      // 1695.74 x 12 - 2640 = 17708.88 -> 17708. Step: tariff(22135) = 3443, tariff(13281) =
      // 1119, 2 x 2324 = 4648 (below 1380 + 3596 = 4976); 387.33.
      {"2008", 108, 4, 17708, 387.33},
  };
  for (const Fall& f : faelle) {
    testing::Rechenumgebung u;
    u.Grundprofil(f.jahr, 1, 14.0f);
    u.rs.LStKlasse = 6;
    u.rs.VersorgBezug = 1695.74f;
    u.rs.VersorgBezugJan = Currency::FromDouble(1695.74);
    u.rs.VersorgBeginnIndex = f.beginnindex;
    u.Brutto(1695, 74);
    Neuberechnung(u.k);
    EXPECT_EQ(u.lohn.ZvEJahr, f.zvE) << f.name;
    EXPECT_EQ(support::InCent(u.lohn.LStMonat), support::InCent(f.lohnsteuer)) << f.name;
  }
}

// The official programs of 2006 and 2007 deduct the age relief per pay period: 40 % of the
// month's pay rounded up to cents, at most a twelfth of the cap 1900 rounded up, 158,34; the
// year's wage is cut((RE4 - 15834 + 0.67) cents x 0.12). Born before 1940 (2005 row), no
// pension, no children, no church tax, statutory insurance.
// June 2007, class I, 1700: cut((170000 - 15834 + 0.67) x 0.12) = cut(18500.0004) = 18500.00
// (a year's relief of 1900 left 18500.08). Vorsorgepauschale: new law cut(cut(18500 x 0.28) x
// 0.0995) = 515.41 + 1500 (0.11 x 18500 capped) -> 2016; old law 3700, V = 3068 - 2960 = 108,
// rest 3592 > 1334, half of 2258 = 1129 capped at 667: cut(108 + 1334 + 667) = 2109. x =
// 18500 - 920 - 36 - 2109 = 15435; zone 2 y = 0.2696: (228.74 y + 2397) y + 989 = 1651.857
// -> 1651; 165100 / 12 = 13758.33 -> 137.58. Surcharge cut(1651 x 5.5 %) = 90.80 (below
// 20 % of 1651 - 972 = 135.80); 9080 / 12 = 756.67 -> 7.56. (With 18500.08: old law cut
// (107.9872 + 2001) = 2108, x = 15436, 1652, 137.66 and 7.57.)
// June 2006, class III, 2000: cut((200000 - 15834 + 0.67) x 0.12) = 22100.00. Old law (n = 2):
// 4420, V = 6136 - 3536 = 2600, rest 1820 within 2668: 4420 rounded up = 4420; new law 517.14
// + 2431 -> 2949. x = 22100 - 920 - 72 - 4420 = 16688, half 8344: zone 1 y = 0.068,
// (883.74 y + 1500) y = 106.0864 -> 106, x 2 = 212; 21200 / 12 = 1766.67 -> 17.66; no
// surcharge (212 below 1944). (22100.0004 rounded the old law up to 4421 and gave 17.50.)
// June 2008, class I, 1700: per year, 20400 x 40 % = 8160 capped at 1900: 18500; new law
// cut(cut(18500 x 0.32) x 0.0995) = 589.04 + 1500 -> 2090; old law cut(108 + 1334 + 667) = 2109;
// x = 18500 - 956 - 2109 = 15435; tariff 2008 as 2007: 1651; 137.58 and 7.56.
TEST(VersorgungMonatTest, AgeReliefPerMonthIn2006And2007) {
  struct Fall {
    const char* name;
    int16_t jahr, klasse, euro;
    double lohnsteuer, soli;
  };
  const Fall faelle[] = {
      {"June 2007, class I", 107, 1, 1700, 137.58, 7.56},
      {"June 2006, class III", 106, 3, 2000, 17.66, 0.0},
      {"June 2008, class I", 108, 1, 1700, 137.58, 7.56},
  };
  for (const Fall& f : faelle) {
    testing::Rechenumgebung u;
    u.Grundprofil(f.jahr, 6, 14.0f, 0.0f);
    u.rs.LStKlasse = f.klasse;
    u.rs.Alter64 = 1;
    u.Brutto(f.euro);
    Neuberechnung(u.k);
    EXPECT_EQ(support::InCent(u.lohn.LStMonat), support::InCent(f.lohnsteuer)) << f.name;
    EXPECT_EQ(support::InCent(u.lohn.SoliMonat), support::InCent(f.soli)) << f.name;
  }
}

// June, class VI, 400 a month of which 100 are paid by salary waiver into a direct insurance
// of an old commitment, flat-taxed under § 40b; the age relief applies from the birth year's
// row.
void MitPraemieNach40b(testing::Rechenumgebung& u, int16_t jahr, int16_t geburtsindex) {
  u.Grundprofil(jahr, 6, 14.6f);
  u.rs.LStKlasse = 6;
  u.rs.Alter64 = 1;
  u.rs.GeburtsjahrIndex = geburtsindex;
  u.rs.DVNeuesRecht = 0;
  u.rs.ZusageAb2005 = 0;
  u.rs.DVVerzicht = 1;
  u.rs.DVBeitrag = 100;
  u.Brutto(400);
}

// The age relief is a share of the pay taxed individually: a premium of 100 a month paid by
// salary waiver into a direct insurance flat-taxed under § 40b (an old commitment) has left
// the pay of 400, so the relief takes 300. Class VI, June, born before 1940 and born 1950.
// June 2005 (the law of the year): relief Int(300 x 12 x 40 % + 0.99) = 1440 (cap 1900), 120.00
// a month; class VI has no lump sums and no Vorsorgepauschale: the year's wage (300 - 120 +
// 0.0067) x 12 = 2160.08, the tax at least 15 % of 2160 = 324 (the tariff is 0 this low);
// 27.00. (A relief on 400, 158.33, left 1700.04 and 21.25.)
// June 2015, born 1950 (the 2015 row: 24 %, cap 1140), the official program with RE4 30000:
// ZRE4J 3600, relief ceil(3600 x 0.24) = 864, 72.00 a month; ZRE4 2736. Vorsorgepauschale of
// 3600: pension part cut(cut(0.6 x 3600) x 0.0935) = 201.96, the minimum 432 -> 634 (above the
// health and care part). x = 2736 - 634 = 2102; class VI: the tariff is 0 at 1.25 x and 0.75 x,
// the minimum Int(0.14 x 2102) = 294; 29400 / 12 = 24.50. (A relief of 1140 gave x = 1826,
// 255, 21.25.)
TEST(VersorgungMonatTest, AgeReliefWithoutPayFlatTaxedUnder40b) {
  struct Fall {
    const char* name;
    int16_t jahr, geburtsindex;
    double entlastung, lohnsteuer;
  };
  const Fall faelle[] = {
      {"June 2005, born before 1940", 105, 0, 120.00, 27.00},
      {"June 2015, born 1950", 115, 11, 72.00, 24.50},
  };
  for (const Fall& f : faelle) {
    testing::Rechenumgebung u;
    MitPraemieNach40b(u, f.jahr, f.geburtsindex);
    Neuberechnung(u.k);
    EXPECT_EQ(support::InCent(u.rs.AlterFreiMonat), support::InCent(f.entlastung)) << f.name;
    EXPECT_EQ(support::InCent(u.lohn.LStMonat), support::InCent(f.lohnsteuer)) << f.name;
  }
}

// The one-off payment's years take the same pay: June 2015, born 1950, class VI, 400 less the
// premium of 100, a payment of 1.200, automatic year (12 x 300 = 3.600). The official program
// (JRE4 360000, SONSTB 120000):
//   without: relief ceil(3600 x 0.24) = 864, 2736 - Vorsorgepauschale 634 (above) = 2102,
//   Int(0.14 x 2102) = 294;
//   with: 4800, relief ceil(1152) capped at 1140, 3660; Vorsorgepauschale of 4800: cut(cut(0.6 x
//   4800) x 0.0935) = 269.28 + the minimum 576 -> 846 (the health and care part stays below):
//   2814, the tariff 0 at 1.25 x and 0.75 x, Int(0.14 x 2814) = 393;
//   the payment's tax 393 - 294 = 99, its surcharge cut(99 x 5.5 %) = 5.44.
TEST(VersorgungMonatTest, PaymentsYearsTakeThePayWithoutTheFlatTaxedPremium) {
  testing::Rechenumgebung u;
  MitPraemieNach40b(u, 115, 11);
  u.rs.EZBetrag = support::Euro(1200);
  u.rs.EZModus = 0;
  Neuberechnung(u.k);
  EXPECT_EQ(support::InCent(u.lohn.EinmalSteuer), 9900);
  EXPECT_EQ(support::InCent(u.lohn.EinmalSoli), 544);
  EXPECT_EQ(support::InCent(u.lohn.LStMonat), 2450 + 9900);
}

// A wage that is all pension has no age relief, and the shown allowance with relief is the
// whole euros of the allowance and its surcharge (the pension's single lies a hair below the
// wage, and that hair must not round a euro up).
// 2013, class I, 6934.80, pension before 2005: 83217.60 x 0.4 capped at 3000, surcharge 900.
// 2021, class IV, 7993.63, pension from 2009: 95923.56 x 0.336 capped at 2520, surcharge 756.
TEST(VersorgungMonatTest, AllowanceWithAgeReliefOfAWholePensionInWholeEuros) {
  struct Fall {
    int16_t jahr, klasse;
    int16_t euro, cent;
    int16_t beginnindex;
    int16_t angezeigt;
  };
  for (const Fall& f : {Fall{113, 1, 6934, 80, 0, 3900}, Fall{121, 4, 7993, 63, 5, 3276}}) {
    testing::Rechenumgebung u;
    u.Grundprofil(f.jahr, 1, 14.0f);
    u.rs.LStKlasse = f.klasse;
    u.rs.Alter64 = 1;
    u.rs.VersorgBezug = static_cast<float>(f.euro + f.cent / 100.0);
    u.rs.VersorgBezugJan = Currency::FromRaw((f.euro * int64_t{100} + f.cent) * 100);
    u.rs.VersorgBeginnIndex = f.beginnindex;
    u.Brutto(f.euro, f.cent);
    Neuberechnung(u.k);
    EXPECT_EQ(u.lohn.AlterWert.caption(), Betragstext_ganz(u.rs, Variant(f.angezeigt))) << f.jahr;
  }
}

}  // namespace
}  // namespace tarvex::core
