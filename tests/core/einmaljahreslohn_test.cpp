// A one-off payment's wage tax is the difference of the annual wage tax on the expected annual
// wage with it and without it (§ 39b Abs. 3 EStG). Each of the two wages is reduced by the
// year's allowances taken from the whole year: the pension allowance with its surcharge
// (§ 19 Abs. 2 EStG) from the first month's pension for the year, the same in both; the age
// relief (§ 24a EStG) from each wage less its pension payments, at most the year's cap in
// each. Both methods of the one-off tab build the year the same way: the automatic one from
// twelve months of the pay before the allowances, the exact one from the pay so far as typed
// plus the months still to come, so the same history gives the same tax.
//
// From 2006 every expected figure follows the official program of the year for a sonstiger
// Bezug (without the payment: JRE4, JVBEZ; with it: JRE4 + SONSTB, JVBEZ; ZMVB 12, VBEZM the
// month's pension, VBS and STERBE 0) step by step:
//   FVB = 12 x VBEZM x TAB1 rounded up to cents, at most TAB2; FVBZ = TAB3, at most
//     12 x VBEZM - FVB rounded up to euros, then at most ZVBEZ cut to euros.
//   ALTE = (ZRE4J - ZVBEZJ) x TAB4 rounded up (to euros from 2010), at most TAB5.
//   ZRE4 = ZRE4J - FVB - ALTE; ZVBEZ = ZVBEZJ - FVB; ZRE4VP = ZRE4J (2006-2009 after FVB and ALTE).
//   ANP = min(102, ZVBEZ - FVBZ) + min(employee lump sum, ZRE4 - ZVBEZ); ZTABFB = ANP + SAP 36
//     + FVBZ.
//   VSP1 = cut(cut(min(ZRE4VP, BBG RV) x share) x rate); VSP2 = min(cut(0.12 ZRE4VP), 1900,
//     class III 3000); VSPN = ceil(VSP1 + VSP2); VSP3 = cut(min(ZRE4VP, BBG KV) x (KV + PV));
//     VSP = max(VSPN, ceil(VSP3 + VSP1)).
//   ZVE = ZRE4 - ZTABFB - VSP; X = Int(ZVE / KZTAB); ST = tariff(X) x KZTAB.
//   STS = ST with - ST without; surcharge Int(5.5 x STS) / 100 (from 2021 only above the
//     measure's limit, which no row here reaches); church tax Int(9 x STS) / 100.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "core/rechnung/einmalwerte.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "core/tarif/jahreslohnsteuer.hpp"
#include "core/tarif/kalender.hpp"
#include "rechen_fixture.hpp"
#include "tests/support/betraege.hpp"

namespace tarvex::core {
namespace {

using support::InCent;

constexpr int kKeine = 0;       // no pension payments, or no age relief
constexpr int kVor1940 = 1939;  // the age tick with "vor 1940"
constexpr int kVor2005 = 2004;  // pension payments begun before 2005

struct Fall {
  const char* name;
  int jahr;
  int16_t monat;
  float kvSatz;
  const char* zusatz;  // the extra health rate's box
  int16_t klasse;
  int16_t brutto;     // a month, pension payments included
  float versorgung;   // pension payments of the month
  int versorgBeginn;  // year they began, or kKeine
  int geburtsjahr;    // the age tick's birth year (kVor1940), or kKeine
  float zahlung;
  double steuer, soli, kist;
};

// Parameters of the rows' years as the official programs set them: 2006 old-law Vorsorgepauschale
// (the larger of VSPN and the old law's 20 % with the pre-deduction 3068 - 16 % of the wage);
// 2010 VSP1 0.4 x 0.0995, KV + PV 0.076 + 0.00975, BBG KV 45000, ANP 920, tariff
// (912.17 y + 1400) y, y = (X - 8004) / 10000, zone 3 from 13470 (228.74 z + 2397) z + 1038;
// 2012 VSP1 0.48 x 0.098, BBG RV 67200, KV + PV 0.079 + 0.00975, BBG KV 45900, ANP 1000,
// tariff of 2010; 2016 VSP1 0.64 x 0.0935, KV + PV 0.07 + 0.01175 (extra rate 0), tariff
// zone 3 from 13670 (225.40 z + 2397) z + 952.48, z = (X - 13669) / 10000; June 2022 VSP1
// 0.88 x 0.093, KV + PV 0.0765 + 0.01525 (extra rate 1,3), ANP 1200, tariff zone 2
// (1088.67 y + 1400) y, y = (X - 10347) / 10000, zone 3 (206.43 z + 2397) z + 869.32,
// z = (X - 14926) / 10000; June 2023 VSP1 1.0 x 0.093, KV + PV 0.07 + Z/2 + 0.01525, BBG KV
// 59850, ANP 1230, tariff zone 2 (979.18 y + 1400) y, y = (X - 10908) / 10000, zone 3
// (192.59 z + 2397) z + 966.53, z = (X - 15999) / 10000.
const Fall kFaelle[] = {
    // June 2010, class I, 1.000, born 1944 (relief from 2009: 33,6 %, at most 1596), 3.000.
    //   J0 12000: ALTE 4032 -> 1596, ZRE4 10404; VSPN = ceil(477.60 + 1440) = 1918 (VSP3 1029 +
    //     477.60 -> 1507); ZVE 10404 - 956 - 1918 = 7530: 0.
    //   J1 15000: ALTE 1596, ZRE4 13404; VSPN = ceil(597 + 1800) = 2397; ZVE 10051: y = 0.2047,
    //     (186.7212 + 1400) x 0.2047 = 324.80 -> 324. Surcharge 17.82, church 29.16.
    {"June 2010, class I, born 1944", 2010, 6, 14.9f, "0", 1, 1000, 0, kKeine, 1944, 3000, 324, 17.82, 29.16},
    // June 2010, class V, 1.500, born 1945 (relief from 2010: 32 %, at most 1520), 3.000.
    //   J0 18000: ZRE4 16480; VSPN = ceil(716.40 + 1900) = 2617 (VSP3 1543.50 -> 2260); ZVE
    //     16480 - 956 - 2617 = 12907. Class V (W1 9429, W2 26441, minimum 14 %): 2 x (tariff(
    //     16133.75) - tariff(9680.25)) = 2 x (1692 - 260) = 2864 above Int(0.14 x 12907) = 1806;
    //     at W1: 2 x (tariff(11786.25) - tariff(7071.75)) = 2 x 660 = 1320, and 1320 +
    //     Int(0.42 x 3478 = 1460.76) = 2780 is smaller: 2780.
    //   J1 21000: ZRE4 19480; VSPN = ceil(835.80 + 1900) = 2736 (VSP3 1800.75 -> 2637); ZVE
    //     15788: 2 x (tariff(19735) - tariff(11841)) = 2 x (2629 - 671) = 3916, below 1320 +
    //     Int(0.42 x 6359 = 2670.78) = 3990: 3916.
    //   STS 1136; surcharge Int(6248) / 100 = 62.48; church Int(10224) / 100 = 102.24.
    {"June 2010, class V, born 1945", 2010, 6, 14.9f, "0", 5, 1500, 0, kKeine, 1945, 3000, 1136, 62.48, 102.24},
    // June 2010, class III, 1.500 of which 1.000 pension payments begun in 2007 (36,8 %, at most
    // 2760, surcharge 828), 8.000.
    //   FVB = 12000 x 0.368 = 4416 -> 2760; FVBZ 828; ZVBEZ 9240; ANP 102 + 920.
    //   J0 18000: ZRE4 15240; VSPN = ceil(716.40 + 2160) = 2877; ZVE 15240 - 1886 - 2877 =
    //     10477, half 5238: 0.
    //   J1 26000: ZRE4 23240; VSPN = ceil(1034.80 + 3000) = 4035 (VSP3 2229.50 -> 3265); ZVE
    //     17319, half 8659: y = 0.0655, (59.7471 + 1400) x 0.0655 = 95.61 -> 95, x 2 = 190.
    //   Surcharge Int(1045) / 100 = 10.45; church Int(1710) / 100 = 17.10.
    {"June 2010, class III, pension begun 2007", 2010, 6, 14.9f, "0", 3, 1500, 1000, 2007, kKeine, 8000, 190, 10.45,
     17.10},
    // June 2012, class I, 2.000 of which 600 pension payments begun before 2005 (40 %, at most
    // 3000, surcharge 900), born before 1940 (40 %, at most 1900), 5.000.
    //   FVB = 7200 x 0.4 = 2880; FVBZ 900; ZVBEZ 4320; ANP 102 + 1000; ZTABFB 2038.
    //   J0 24000: ALTE = 16800 x 0.4 -> 1900; ZRE4 19220; VSP1 = cut(11520 x 0.098) = 1128.96,
    //     VSPN = ceil(3028.96) = 3029, VSP3 = 24000 x 0.08875 = 2130 -> ceil(3258.96) = 3259;
    //     ZVE 19220 - 2038 - 3259 = 13923: z = 0.0454, (10.3848 + 2397) x 0.0454 + 1038 =
    //     1147.29 -> 1147.
    //   J1 29000: ALTE 1900; ZRE4 24220; VSP1 = cut(13920 x 0.098) = 1364.16, VSP3 =
    //     29000 x 0.08875 = 2573.75 -> ceil(3937.91) = 3938; ZVE 18244: z = 0.4775,
    //     (109.2234 + 2397) x 0.4775 + 1038 = 2234.72 -> 2234.
    //   STS 1087; surcharge Int(5978.5) / 100 = 59.78; church Int(9783) / 100 = 97.83.
    {"June 2012, class I, both ticks", 2012, 6, 15.5f, "0", 1, 2000, 600, kVor2005, kVor1940, 5000, 1087, 59.78, 97.83},
    // June 2016, class I, 2.500 of which 800 pension payments begun 2016 (22,4 %, at most
    // 1680, surcharge 504), 4.000.
    //   FVB = 9600 x 0.224 = 2150.40 -> 1680; FVBZ 504; ZVBEZ 7920; ANP 102 + 1000; ZTABFB 1642.
    //   J0 30000: ZRE4 28320; VSP1 = cut(19200 x 0.0935) = 1795.20, VSP3 = 30000 x 0.08175 =
    //     2452.50 -> ceil(4247.70) = 4248; ZVE 22430: z = 0.8761, (197.4729 + 2397) x 0.8761
    //     + 952.48 = 3225.55 -> 3225.
    //   J1 34000: ZRE4 32320; VSP1 = cut(21760 x 0.0935) = 2034.56, VSP3 = 2779.50 ->
    //     ceil(4814.06) = 4815; ZVE 25863: z = 1.2194, (274.8527 + 2397) x 1.2194 + 952.48 =
    //     4210.52 -> 4210.
    //   STS 985; surcharge Int(5417.5) / 100 = 54.17; church Int(8865) / 100 = 88.65.
    {"June 2016, class I, pension begun 2016", 2016, 6, 14.6f, "0", 1, 2500, 800, 2016, kKeine, 4000, 985, 54.17,
     88.65},
    // June 2022, class I, 2.200 of which 400 pension payments begun 2021 (15,2 %, at most 1140,
    // surcharge 342), born 1956 (relief from 2021: 15,2 %, at most 722), 6.000.
    //   FVB = 4800 x 0.152 = 729.60; FVBZ 342; ZVBEZ 4070.40; ANP 102 + 1200; ZTABFB 1680.
    //   J0 26400: ALTE = 21600 x 0.152 = 3283.20 -> 722; ZRE4 24948.40; VSP1 = cut(23232 x
    //     0.093) = 2160.57, VSP3 = 26400 x 0.09175 = 2422.20 -> ceil(4582.77) = 4583; ZVE
    //     18685.40, X 18685: z = 0.3759, (77.5970 + 2397) x 0.3759 + 869.32 = 1799.52 -> 1799.
    //   J1 32400: ZRE4 30948.40; VSP1 = cut(28512 x 0.093) = 2651.61, VSP3 = 32400 x 0.09175 =
    //     2972.70 -> ceil(5624.31) = 5625; ZVE 23643.40, X 23643: z = 0.8717, (179.9450 + 2397)
    //     x 0.8717 + 869.32 = 3115.64 -> 3115.
    //   STS 1316; no surcharge (measure far below 16956); church Int(11844) / 100 = 118.44.
    {"June 2022, class I, both ticks", 2022, 6, 14.6f, "1,3", 1, 2200, 400, 2021, 1956, 6000, 1316, 0, 118.44},
    // June 2023, class I, 1.500 of which 500 pension payments begun 2020 (16 %, at most 1200,
    // surcharge 360), extra rate 1,3, 8.000.
    //   FVB = 6000 x 0.16 = 960; FVBZ 360; ZVBEZ 5040; ANP 102 + 1230; ZTABFB 1728.
    //   J0 18000: ZRE4 17040; VSPN = ceil(1674 + 1900) = 3574 (VSP3 18000 x 0.09175 = 1651.50 ->
    //     3326); ZVE 11738: y = 0.083, (81.2719 + 1400) x 0.083 = 122.94 -> 122.
    //   J1 26000: ZRE4 25040; VSP1 2418, VSP3 = 26000 x 0.09175 = 2385.50 -> ceil(4803.50) = 4804
    //     above VSPN 4318; ZVE 18508: z = 0.2509, (48.3208 + 2397) x 0.2509 + 966.53 = 1580.06
    //     -> 1580.
    //   STS 1458; no surcharge; church Int(13122) / 100 = 131.22.
    {"June 2023, class I, pension begun 2020", 2023, 6, 14.6f, "1,3", 1, 1500, 500, 2020, kKeine, 8000, 1458, 0,
     131.22},
    // June 2023, class III, 3.000 of which 1.000 pension payments begun 2010 (32 %, at most
    // 2400, surcharge 720), born 1950 (relief from 2015: 24 %, at most 1140), extra rate 1,6,
    // 10.000.
    //   FVB 3840 -> 2400; FVBZ 720; ZVBEZ 9600; ANP 102 + 1230; ZTABFB 2088.
    //   J0 36000: ALTE = 24000 x 0.24 -> 1140; ZRE4 32460; VSP1 3348, VSP3 = 36000 x 0.09325 =
    //     3357 -> 6705; ZVE 23667, half 11833: y = 0.0925, (90.5742 + 1400) x 0.0925 = 137.88
    //     -> 137, x 2 = 274.
    //   J1 46000: ZRE4 42460; VSP1 4278, VSP3 = 4289.50 -> ceil(8567.50) = 8568; ZVE 31804, half
    //     15902: y = 0.4994, (489.0025 + 1400) x 0.4994 = 943.37 -> 943, x 2 = 1886.
    //   STS 1612; no surcharge; church Int(14508) / 100 = 145.08.
    {"June 2023, class III, both ticks", 2023, 6, 14.6f, "1,6", 3, 3000, 1000, 2010, 1950, 10000, 1612, 0, 145.08},
    // June 2008, class V, 2.000 of which 800 pension payments begun 2008 (35,2 %, at most 2640,
    // surcharge 792), born 1943 (relief from 2008: 35,2 %, at most 1672), 4.000. Class V has no
    // Vorsorgepauschale and no special-expenses lump sum before 2010; the lump sums are cut
    // down to euros up to 2008.
    //   FVB = 9600 x 0.352 = 3379.20 -> 2640; FVBZ 792; ZVBEZ 6960; ANP 102 + 920; ZTABFB 1814.
    //   J0 24000: ALTE = 14400 x 0.352 = 5068.80 -> 1672; ZRE4 19688; ZVE 17874. Tariff 2008
    //     zone 2 (883.74 y + 1500) y, y = (X - 7664) / 10000, zone 3 (228.74 z + 2397) z
    //     + 989, z = (X - 12739) / 10000; W1 9144, W2 25812, minimum 15 %: 2 x (tariff(22342.50)
    //     - tariff(13405.50)) = 2 x (3501 - 1149) = 4704, below 2 x tariff(11430) = 2 x 690 =
    //     1380 + Int(0.42 x 8730 = 3666.60) = 5046: 4704.
    //   J1 28000: ALTE 1672; ZRE4 23688; ZVE 21874: 2 x (tariff(27342.50) - tariff(16405.50)) =
    //     2 x (4977 - 1898) = 6158, below 1380 + 5346 = 6726: 6158.
    //   STS 1454; surcharge Int(7997) / 100 = 79.97; church Int(13086) / 100 = 130.86.
    {"June 2008, class V, both ticks", 2008, 6, 14.9f, "0", 5, 2000, 800, 2008, 1943, 4000, 1454, 79.97, 130.86},
    // June 2006, class I, 800, born before 1940 (40 %, at most 1900), 25.000.
    //   J0 9600: ALTE 3840 -> 1900; ZRE4 = ZRE4VP = 7700; old law: 20 % = 1540 below the pre-
    //     deduction 3068 - 1232 = 1836 -> 1540 (VSPN 1028); ZVE 7700 - 956 - 1540 = 5204: 0.
    //   J1 34600: ALTE 1900; ZRE4 = ZRE4VP = 32700; VSPN = ceil(765.18 + 1500) = 2266, old law
    //     0 + 1334 + 667 = 2001; ZVE 32700 - 956 - 2266 = 29478: z = 1.6739, (382.8879 + 2397) x
    //     1.6739 + 989 = 5642.25 -> 5642.
    //   Surcharge Int(31031) / 100 = 310.31; church Int(50778) / 100 = 507.78.
    {"June 2006, class I, born before 1940", 2006, 6, 14.6f, "0", 1, 800, 0, kKeine, kVor1940, 25000, 5642, 310.31,
     507.78},
};

struct Ergebnis {
  double steuer, soli, kist;
};

// The case's month, one-off payment and method; in the exact method the months so far hold
// this month's pay, as the tab's own fill writes it.
Ergebnis Rechnen(const Fall& f, int16_t modus, float bisher) {
  testing::Rechenumgebung u;
  u.Grundprofil(JC(f.jahr), f.monat, f.kvSatz);
  u.lohn.KVPLUSCmb.SetText(f.zusatz);
  Rechenstand& rs = u.rs;
  rs.LStKlasse = f.klasse;
  if (f.geburtsjahr != kKeine) {
    rs.Alter64 = 1;
    rs.GeburtsjahrIndex = static_cast<int16_t>(f.geburtsjahr - 1939);
  }
  if (f.versorgBeginn != kKeine) {
    rs.VersorgBezug = f.versorgung;
    rs.VersorgBezugJan = Currency::FromSingle(f.versorgung);
    rs.VersorgBeginnIndex = static_cast<int16_t>(std::max(f.versorgBeginn - 2004, 0));
  }
  rs.EZBetrag = support::EuroWieGezeigt(f.zahlung);
  rs.EZModus = modus;
  rs.SteuerBruttoBisher = bisher;
  u.Brutto(f.brutto);
  Neuberechnung(u.k);
  return {u.lohn.EinmalSteuer, u.lohn.EinmalSoli.ToDouble(), u.lohn.EinmalKiSt.ToDouble()};
}

TEST(EinmalJahreslohnTest, BothMethodsTakeTheYearsAllowancesAsTheOfficialProgram) {
  for (const Fall& f : kFaelle) {
    const float bisher = static_cast<float>((f.monat - 1) * f.brutto);
    for (const int16_t modus : {int16_t{0}, int16_t{1}}) {
      SCOPED_TRACE(::testing::Message() << f.name << (modus == 0 ? ", auto" : ", genau"));
      const Ergebnis e = Rechnen(f, modus, bisher);
      EXPECT_EQ(InCent(e.steuer), InCent(f.steuer));
      EXPECT_EQ(InCent(e.soli), InCent(f.soli));
      EXPECT_EQ(InCent(e.kist), InCent(f.kist));
    }
  }
}

// The exact method's year is the pay so far as typed plus the months still to come: June 2010,
// class I, born 1944, 1.000 a month, 3.000; the months so far typed as 3.000 instead of 5.000:
// J0 = 3000 + 7 x 1000 = 10000, J1 = 13000 (the automatic method keeps 12000 and 15000).
//   J0: ALTE 3360 -> 1596, ZRE4 8404; VSPN = ceil(398 + 1200) = 1598; ZVE 5850: 0.
//   J1: ALTE 1596, ZRE4 11404; VSPN = ceil(517.40 + 1560) = 2078; ZVE 11404 - 956 - 2078 =
//     8370: y = 0.0366, (33.3854 + 1400) x 0.0366 = 52.46 -> 52.
TEST(EinmalJahreslohnTest, TheExactMethodTakesThePaySoFarAsTyped) {
  const Fall& f = kFaelle[0];
  EXPECT_EQ(InCent(Rechnen(f, 1, 3000).steuer), InCent(52.0));
  EXPECT_EQ(InCent(Rechnen(f, 0, 3000).steuer), InCent(324.0));
}

// The tax-card allowance counts once for the year in both annual wages, not in the
// Vorsorgepauschale's: June 2012, class I, 2.000 a month, 3.000 a year, a payment of 2.000.
//   J0 24000: ZRE4 21000; VSP1 = cut(11520 x 0.098) = 1128.96, VSP3 = 24000 x 0.08875 = 2130 ->
//     ceil(3258.96) = 3259; ZVE 21000 - 1036 - 3259 = 16705: z = 0.3236, (74.0203 + 2397) x
//     0.3236 + 1038 = 1837.62 -> 1837.
//   J1 26000: ZRE4 23000; VSP1 = cut(12480 x 0.098) = 1223.04, VSP3 = 2307.50 -> 3531; ZVE
//     18433: z = 0.4964, (113.5465 + 2397) x 0.4964 + 1038 = 2284.24 -> 2284.
//   447 (without the allowance 471); surcharge Int(2458.5) / 100 = 24.58; church 40.23.
TEST(EinmalJahreslohnTest, TheTaxCardAllowanceCountsOnceForTheYear) {
  const Fall f{
      "June 2012, tax-card allowance", 2012, 6, 15.5f, "0", 1, 2000, 0, kKeine, kKeine, 2000, 447, 24.58, 40.23};
  for (const int16_t modus : {int16_t{0}, int16_t{1}}) {
    SCOPED_TRACE(modus);
    testing::Rechenumgebung u;
    u.Grundprofil(JC(2012), 6, 15.5f);
    u.rs.JahresFreibetrag = 3000;
    u.rs.EZBetrag = support::EuroWieGezeigt(f.zahlung);
    u.rs.EZModus = modus;
    u.rs.SteuerBruttoBisher = 10000;
    u.Brutto(f.brutto);
    Neuberechnung(u.k);
    EXPECT_EQ(InCent(u.lohn.EinmalSteuer), InCent(f.steuer));
    EXPECT_EQ(InCent(u.lohn.EinmalSoli), InCent(f.soli));
    EXPECT_EQ(InCent(u.lohn.EinmalKiSt), InCent(f.kist));
  }
}

// The tab's own fill counts the months so far at the taxable pay before the allowances: June
// 2010, 1.000 a month with the age relief, 5 x 1.000 = 5.000 (not 5 x 867, the pay the month's
// own tax is taken from after a twelfth of the year's relief 1.596).
TEST(EinmalJahreslohnTest, TheFillCountsThePayBeforeTheAllowances) {
  testing::Rechenumgebung u;
  u.Grundprofil(JC(2010), 6, 14.9f);
  u.rs.Alter64 = 1;
  u.rs.GeburtsjahrIndex = 5;
  u.Brutto(1000);
  Neuberechnung(u.k);
  EXPECT_EQ(AutomatischeEinmalwerte(u.rs, u.lohn.SVEntgelt, false).steuerBisher, Currency::FromInt(5000));
}

// Before 2006 the law of the year: the year's allowances from the annual wages, so that the
// two methods give the same tax on the same history; the annual wage tax of those wages is
// the library's (tested on its own).
struct FallBis2005 {
  const char* name;
  int jahr;
  int16_t klasse;
  int16_t brutto;
  float versorgung;
  int versorgBeginn;
  int geburtsjahr;
  float zahlung;
  double ohne, mit;      // the annual wages less the year's allowances
  float pauschbetraege;  // 0: the year's employee lump sum
};

const FallBis2005 kBis2005[] = {
    // 1999, 2.000 DM, born before 1940: 40 % of 24000 and of 30000 above the cap 12 x 310 =
    // 3720 in both: 20280 and 26280.
    {"June 1999, class I, born before 1940", 1999, 1, 2000, 0, kKeine, kVor1940, 6000, 20280, 26280, 0},
    // 2003, 2.000 €, born before 1940: cap 12 x 159 = 1908: 22092 and 28092.
    {"June 2003, class I, born before 1940", 2003, 1, 2000, 0, kKeine, kVor1940, 6000, 22092, 28092, 0},
    // 2004, class III, 2.500 € of which 1.000 pension payments: 40 % of 12000 = 4800 above the
    // cap 12 x 256 = 3072: 26928 and 31928.
    {"June 2004, class III, pension payments", 2004, 3, 2500, 1000, kVor2005, kKeine, 5000, 26928, 31928, 0},
    // 2005, class I, 2.000 € of which 600 pension payments begun before 2005 (40 %, at most
    // 3000, surcharge 900 at most 7200 - 2880), born before 1940 (40 % of 16800 -> 1900):
    // 24000 - 2880 - 900 - 1900 = 18320 and 23320; lump sums 102 + 920.
    {"June 2005, class I, both ticks", 2005, 1, 2000, 600, kVor2005, kVor1940, 5000, 18320, 23320, 1022},
    // 1995, class III, 4.000 DM of which 1.500 pension payments: 40 % of 18000 = 7200 above the
    // cap 12 x 500 = 6000: 42000 and 47000.
    {"June 1995, class III, pension payments", 1995, 3, 4000, 1500, kVor2005, kKeine, 5000, 42000, 47000, 0},
};

TEST(EinmalJahreslohnTest, BeforeTheOfficialProgramTheLawOfTheYearInBothMethods) {
  for (const FallBis2005& f : kBis2005) {
    SCOPED_TRACE(f.name);
    const Fall fall{f.name,          f.jahr,        6,         13.4f, "0", f.klasse, f.brutto, f.versorgung,
                    f.versorgBeginn, f.geburtsjahr, f.zahlung, 0,     0,   0};
    const Ergebnis automatisch = Rechnen(fall, 0, 0);
    const Ergebnis genau = Rechnen(fall, 1, static_cast<float>(5 * f.brutto));
    EXPECT_EQ(InCent(genau.steuer), InCent(automatisch.steuer));
    EXPECT_EQ(InCent(genau.soli), InCent(automatisch.soli));
    EXPECT_EQ(InCent(genau.kist), InCent(automatisch.kist));

    // The pension payments also reach the Vorsorgepauschale of 2005, which takes the
    // surcharge back into its base.
    testing::Rechenumgebung u;
    u.Grundprofil(JC(f.jahr), 6, 13.4f);
    u.rs.VersorgBezug = f.versorgung;
    const std::optional<float> wk = f.pauschbetraege > 0 ? std::optional<float>(f.pauschbetraege) : std::nullopt;
    const auto steuer = [&](double lohn) {
      return Jahreslohnsteuer(u.rs, Currency::FromDouble(lohn), f.klasse, 0, JC(f.jahr), 0, Variant(), wk).steuer;
    };
    EXPECT_EQ(InCent(automatisch.steuer), InCent(steuer(f.mit) - steuer(f.ohne)));
    EXPECT_GT(automatisch.steuer, 0);
  }
}

// December 2015 as the official December program takes it: the month's wage tax is the 2015
// annual tax less eleven times the overpayment of January to November, a twelfth of it in
// cents, never below 0; a one-off payment's taxes are its own, on the 2015 law (year's lump
// sums 1000 + 36), and never lowered by the month; the month's church tax is 9 % of the base
// the same way (the measure taxes less eleven times their overpayment, a twelfth, cut to cents).
// Class I, no children, extra rate 0: Vorsorgepauschale VSP1 = cut(0.6 x W x 0.0935), VSPN =
// ceil(VSP1 + min(0.12 W, 1900)) above ceil(VSP1 + W x 0.08175).
//   1.000 a month, W 12000: VSPN = ceil(673.20 + 1440) = 2114; ZVE 12000 - 1036 - 2114 = 8850;
//     2014 tariff y = (8850 - 8354) / 10000 = 0.0496, (48.3392 + 1400) x 0.0496 = 71.84 -> 71;
//     2015 tariff y = (8850 - 8472) / 10000 = 0.0378, (37.7093 + 1400) x 0.0378 = 54.35 -> 54;
//     5400 - 11 x 1700 < 0: the month 0, its surcharge and church tax 0.
//   With 3.000: W 15000, VSPN = ceil(841.50 + 1800) = 2642; ZVE 11322: y = 0.285, (284.316 +
//     1400) x 0.285 = 480.03 -> 480; the payment 480 - 54 = 426, surcharge 23.43, church
//     38.34 (not 426 - 11.09 for the month).
//   1.500 a month, W 18000: VSPN = ceil(1009.80 + 1900) = 2910; ZVE 14054: z = 0.0585,
//     (13.3813 + 2397) x 0.0585 = 141.01; 2014: + 971 -> 1112; 2015: + 948.68 -> 1089.
//     Month: (108900 - 11 x 2300) / 12 = 6966.67 -> 69.66; church Int(9 x 69.66 = 626.94) /
//     100 = 6.26 (the twelfths of each year's church tax gave 6.27); surcharge: 2014
//     min(61.16, 0.2 x 140) = 28.00, 2015 min(59.89, 0.2 x 117) = 23.40, 2340 - 11 x 460 < 0: 0.
TEST(EinmalJahreslohnTest, December2015WithAndWithoutAPayment) {
  struct Fall {
    const char* name;
    int16_t brutto;
    float zahlung;
    double lst, soli, kist;  // the month's panels, the payment's taxes included
    double einmal, einmalSoli, einmalKiSt;
  };
  const Fall faelle[] = {
      {"1.000 without a payment", 1000, 0, 0, 0, 0, 0, 0, 0},
      {"1.000 with 3.000", 1000, 3000, 426, 23.43, 38.34, 426, 23.43, 38.34},
      {"1.500 without a payment", 1500, 0, 69.66, 0, 6.26, 0, 0, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    testing::Rechenumgebung u;
    u.Grundprofil(JC(2015), 12, 14.6f);
    u.rs.EZBetrag = support::EuroWieGezeigt(f.zahlung);
    u.Brutto(f.brutto);
    Neuberechnung(u.k);
    EXPECT_EQ(InCent(u.lohn.LStMonat), InCent(f.lst));
    EXPECT_EQ(InCent(u.lohn.SoliMonat), InCent(f.soli));
    EXPECT_EQ(InCent(u.lohn.KiStMonat), InCent(f.kist));
    EXPECT_EQ(InCent(u.lohn.EinmalSteuer), InCent(f.einmal));
    EXPECT_EQ(InCent(u.lohn.EinmalSoli), InCent(f.einmalSoli));
    EXPECT_EQ(InCent(u.lohn.EinmalKiSt), InCent(f.einmalKiSt));
  }
}

}  // namespace
}  // namespace tarvex::core
