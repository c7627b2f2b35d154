#include "tables/couples/paarvergleich.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/numeric/number_parse.hpp"
#include "tests/core/rechen_fixture.hpp"

namespace tarvex::tables {
namespace {

namespace pf = tarvex::platform;

pf::DecimalDigits Zahl(const std::string& text) { return *pf::ParseStrictAmount(text, pf::GermanSeparators(), false); }

// A calculation state of a plain profile (class I, West, no extra health rate, no childless
// surcharge) in the given month.
struct Stand {
  core::testing::Rechenumgebung u;
  Stand(int16_t jahrCode, int16_t monat) { u.Grundprofil(jahrCode, monat, 14.6f); }
  Jahreseinkommen Einkommen(const std::string& brutto, float vwl = 0, const std::string& zusatz = "0") {
    return Jahreseinkommen_berechnen(u.rs, Zahl(brutto), vwl, Zahl(zusatz));
  }
};

// ---- The annual income of a spouse ---------------------------------------------------------

TEST(Jahreseinkommen, EndsOfTheTableStepByEra) {
  struct Case {
    const char* name;
    int16_t jahr;
    const char* brutto;
    float vwl;
    const char* zusatz;
    double unter;
    double ober;
  };
  const Case faelle[] = {
      // 1995, all 0: x = 0.0067 x 12 - 2 = -1.9196; Int(x / 54) = -1; -54 + 2 = -52; -52 + 53 = 1.
      {"1995Null", 95, "0", 0, "0", -52, 1},
      // 1998, 2500 + VWL 78: x = (2578.0067) x 12 - 2 = 30934.0804; / 54 = 572.85 -> 572 x 54 + 2 =
      // 30890; + 53 = 30943.
      {"1998MitVWL", 98, "2500", 78, "0", 30890, 30943},
      // 2001, 2500: x = 2500.0067 x 12 = 30000.0804; / 54 = 555.56 -> 29970; + 53 = 30023.
      {"2001", 101, "2500", 0, "0", 29970, 30023},
      // 2003, 2500: x = 30000.0804; / 36 = 833.34 -> 833 x 36 = 29988; + 35 = 30023.
      {"2003", 103, "2500", 0, "0", 29988, 30023},
      // 2005, 2500,55: x = 2500.5567 x 12 = 30006.6804, the single 30006.6797; x 100 in single
      // precision 3000668 (the single's step there is 0.25): upper 30006.68, lower 30006.
      {"2005Cent", 105, "2500,55", 0, "0", 30006, 30006.68},
      // 2010, 3000 less the month of 1000 a year: m = Int(100000 / 12) / 100 = 83.33; x = 12 x
      // 2916.67 = 35000.04 exactly: lower 35000 (999.96 less than 36000). The allowance lowers
      // only the taxable income: the upper end is 12 x 3000 = 36000.
      {"2010Zusatz", 110, "3000", 0, "1000", 35000, 36000},
      // 1995, 3000 with 1200 a year (m = 100): x = 2900.0067 x 12 - 2 = 34798.0804 -> 644 x 54 +
      // 2 = 34778; the upper end from 3000: 35998.0804 -> 666 x 54 + 2 + 53 = 36019.
      {"1995Zusatz", 95, "3000", 0, "1200", 34778, 36019},
      // 2001, 2500 with 1000 a year (m = 83.33): x = 2416.6767 x 12 = 29000.1204 -> 537 x 54 =
      // 28998; the upper end from 2500: 30000.0804 -> 29970 + 53 = 30023.
      {"2001Zusatz", 101, "2500", 0, "1000", 28998, 30023},
      // 2005, 3000 with 1200 a year: x = 2900.0067 x 12 = 34800.0804 -> lower 34800; the upper
      // end from 3000: 36000.0804, the single 36000.08203125, x 100 in single precision
      // 3600008.25 -> 3600008 / 100, the single 36000.078125.
      {"2005Zusatz", 105, "3000", 0, "1200", 34800, 36000.078125},
      // 2023, 3333,33 + VWL 40: x = 12 x 3373.33 = 40479.96 exactly.
      {"2023Exakt", 123, "3333,33", 40, "0", 40479, 40479.96},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Stand s(c.jahr, 1);
    const Jahreseinkommen e = s.Einkommen(c.brutto, c.vwl, c.zusatz);
    EXPECT_EQ(e.untergrenze, c.unter);
    EXPECT_NEAR(e.obergrenze.ToDouble(), c.ober, 0.001);
    // From 2010 the upper end is the exact currency amount handed to the Vorsorgepauschale.
    EXPECT_EQ(e.obergrenze.kind() == pf::Variant::Kind::Currency, c.jahr >= 110);
  }
}

TEST(Jahreseinkommen, BothSpousesWithTheSameInputsGetTheSameIncome) {
  Stand s(101, 1);
  const Jahreseinkommen frau = s.Einkommen("2500"), mann = s.Einkommen("2500");
  EXPECT_EQ(frau.untergrenze, mann.untergrenze);
  EXPECT_EQ(frau.obergrenze.ToDouble(), mann.obergrenze.ToDouble());
}

// December 2011 takes 1880, the month's catch-up of the whole year's rise to 1000.
TEST(Arbeitnehmerpauschbetrag_paar, FollowsTheYearAndFrom2022TheMonth) {
  struct Case {
    int16_t jahr, monat;
    float erwartet;
  };
  const Case faelle[] = {{95, 1, 2000},   {101, 12, 2000}, {102, 1, 1044},  {103, 12, 1044},
                         {104, 1, 920},   {111, 11, 920},  {111, 12, 1880}, {112, 1, 1000},
                         {121, 12, 1000}, {122, 5, 1000},  {122, 6, 1200},  {123, 1, 1230}};
  for (const Case& c : faelle) {
    Stand s(c.jahr, c.monat);
    EXPECT_EQ(Arbeitnehmerpauschbetrag_paar(s.u.rs), c.erwartet) << c.jahr << "/" << c.monat;
  }
}

// ---- The marking -------------------------------------------------------------------------

TEST(Guenstigste_Summe, TiesAndRowsBeforeAndFrom1996) {
  struct Case {
    const char* name;
    std::array<float, 6> summen;
    int16_t jahr;
    int erwartet;
  };
  const Case faelle[] = {
      {"DreiGleicheReihe1", {100, 100, 100, 500, 500, 500}, 95, 2},
      {"IIIVGleichVIIIUnterIV", {90, 90, 100, 0, 0, 0}, 95, 0},
      {"VIIIAmGuenstigsten", {100, 90, 95, 0, 0, 0}, 95, 1},
      // Before 1996 row 2 is hidden and never marked, whatever it holds.
      {"Vor1996NurReihe1", {100, 90, 95, 10, 10, 10}, 95, 1},
      // From 1996 row 2 wins a tie with row 1 ...
      {"Ab1996Gleichstand", {100, 90, 95, 100, 90, 95}, 96, 4},
      // ... and with Kindergeld above 0 (row 2 lower) it always holds the mark.
      {"Ab1996MitKindergeld", {100, 90, 95, 100 - 70, 90 - 70, 95 - 70}, 96, 4},
      {"Ab1996Reihe1Guenstiger", {10, 90, 95, 100, 90, 95}, 96, 0},
      {"Ab1996DreiGleicheReihe2", {300, 300, 300, 200, 200, 200}, 96, 5},
  };
  for (const Case& c : faelle) EXPECT_EQ(Guenstigste_Summe(c.summen, c.jahr), c.erwartet) << c.name;
}

// ---- Whole comparisons -------------------------------------------------------------------

// 2023, January, wife 3000, husband 2000, no children, surcharge on, church off.
// Vorsorgepauschale 2023: pension part 100 % x 9.3 % of the wage; health and care 7 % + 1.525 %
// (extra rate 0, no childless surcharge); minimum 12 % capped at 3000 in class III, 1900 else.
//  wife 36000: pension 3348.00, health/care 3069.00; III max(3000 + 3348, 6417) = 6417; IV, V 6417.
//  husband 24000: pension 2232.00, health/care 2046.00; III max(2880 + 2232 = 5112, 4278) = 5112;
//  IV, V max(1900 + 2232 = 4132, 4278) = 4278.
// W = 1230, S = 36. Taxable incomes: wife III (36000 - 1266 - 6417) / 2 = 14158.5 -> 14158, IV and
// V 28317; husband III (24000 - 1266 - 5112) / 2 = 8811, IV and V 18456.
// Tariff 2023 (basic allowance 10908; 10909-15999 (979.18 y + 1400) y; 16000-62809
// (192.59 z + 2397) z + 966.53):
//  T(14158): y = 0.325, 1718.2335 x 0.325 = 558.43 -> 558, III 1116;
//  T(28317): z = 1.2318, 2634.232362 x 1.2318 + 966.53 = 4211.38 -> 4211;
//  T(8811) = 0; T(18456): z = 0.2457, 2444.319363 x 0.2457 + 966.53 = 1567.10 -> 1567.
// Class V (limits 12485, 31404): 2 x (T(1.25 x) - T(0.75 x)) at least 14 %, and between the
// first two limits at most V(12485) + 42 % of the rest; V(12485): 2 x (T(15606.25): y = 0.469825,
// 1860.0432435 x 0.469825 = 873.89 -> 873; T(9363.75) = 0) = 1746, at least Int(0.14 x 12485 =
// 1747.9) = 1747.
//  wife 28317: 2 x (T(35396.25) = 6340 - T(21237.75) = 2275) = 8130; 1747 + 0.42 x 15832 = 8396.44
//  -> 8396 is higher: 8130.
//  husband 18456: 2 x (T(23070) = 2757 - T(13842) = 495) = 4524; 1747 + 0.42 x 5971 = 4254.82 ->
//  4254 is lower: 4254.
// Month: Int(T x 100 / 12) / 100; the surcharge is 0 below the exemption limits.
//  slot 0: 93.00; 1: 350.91; 4: 677.50; 2: 0; 3: 130.58; 5: Int(425400 / 12 = 35450) = 354.50.
// Sums: III/V 354.50 + 93.00 = 447.50; V/III 677.50 + 0 = 677.50; IV/IV 130.58 + 350.91 = 481.49.
struct Vergleich2023 : ::testing::Test {
  Stand s{123, 1};
  Paareingaben e;
  Vergleich2023() {
    e.frau.einkommen = s.Einkommen("3000");
    e.mann.einkommen = s.Einkommen("2000");
  }
  Paarergebnis Rechnen() { return Steuerklassen_vergleichen(s.u.rs, e); }
};

TEST_F(Vergleich2023, KeyFiguresDerivedByHand) {
  const Paarergebnis r = Rechnen();
  EXPECT_EQ(r.vorsorgeFrau.klasse3, 6417);
  EXPECT_EQ(r.vorsorgeFrau.klasse4, 6417);
  EXPECT_EQ(r.vorsorgeMann.klasse3, 5112);
  EXPECT_EQ(r.vorsorgeMann.klasse4, 4278);
  EXPECT_EQ(r.vorsorgeMann.klasse5, 4278);
  EXPECT_EQ(r.zvEOhneKfb, (std::array<float, 10>{14158, 28317, 8811, 18456, 28317, 18456, 14158, 28317, 8811, 18456}));
  EXPECT_EQ(r.jahresteuer, (std::array<float, 10>{1116, 4211, 0, 1567, 8130, 4254, 1116, 4211, 0, 1567}));
  const std::array<float, 12> monat{93.00f, 350.91f, 0, 130.58f, 677.50f, 354.50f,
                                    93.00f, 350.91f, 0, 130.58f, 677.50f, 354.50f};
  EXPECT_EQ(r.steuer, monat);
  EXPECT_EQ(r.summen, (std::array<float, 6>{447.50f, 677.50f, 481.49f, 447.50f, 677.50f, 481.49f}));
  // Equal rows: row 2 wins the tie.
  EXPECT_EQ(r.markiert, 3);
  // The run leaves the lump sum and, from 2010, the husband's class V call in the copy.
  EXPECT_EQ(s.u.rs.WKPauschbetrag, 1230);
  EXPECT_EQ(s.u.rs.LStKlasse, 5);
}

TEST_F(Vergleich2023, ClassFourFactorAppliesToTheFourCellsOnly) {
  // Factor 0.9: Int(4211 x 0.9 = 3789.9) = 3789 -> 315.75; Int(1567 x 0.9 = 1410.3) = 1410 -> 117.50.
  s.u.rs.FaktorverfWert = 0.9;
  const Paarergebnis r = Rechnen();
  EXPECT_EQ(r.steuer[1], 315.75f);
  EXPECT_EQ(r.steuer[3], 117.50f);
  EXPECT_EQ(r.steuer[0], 93.00f);
  EXPECT_EQ(r.steuer[5], 354.50f);
  // IV/IV 117.50 + 315.75 = 433.25 is now below III/V 447.50: marked in row 2.
  EXPECT_EQ(r.summen[2], 433.25f);
  EXPECT_EQ(r.markiert, 5);
}

TEST_F(Vergleich2023, KindergeldIsSubtractedWithItsCents) {
  // 184,50 read by the locale: row 2 less 184.50: 447.50 - 184.50 = 263.00, 677.50 - 184.50 =
  // 493.00, 481.49 - 184.50 = 296.99; the marked sum lies in row 2.
  e.kindergeld = 184.50;
  const Paarergebnis r = Rechnen();
  EXPECT_EQ(r.summen[3], 263.00f);
  EXPECT_EQ(r.summen[4], 493.00f);
  EXPECT_EQ(r.summen[5], 296.99f);
  EXPECT_EQ(r.summen[0], 447.50f);
  EXPECT_EQ(r.markiert, 3);
}

TEST_F(Vergleich2023, ChurchTaxOnlyForTheTickedSpouseAndOnlyWhenAdded) {
  // 9 % on the wife's cells: Int(93.00 x 9 = 837) / 100 = 8.37; Int(350.91 x 9 = 3158.19) = 31.58;
  // Int(677.50 x 9 = 6097.5) = 60.97.
  e.kirchEin = 1;
  e.kirchProzent = 9;
  e.frau.kirche = 1;
  Paarergebnis r = Rechnen();
  EXPECT_EQ(r.steuer[0], 93.00f + 8.37f);
  EXPECT_EQ(r.steuer[1], 350.91f + 31.58f);
  EXPECT_EQ(r.steuer[4], 677.50f + 60.97f);
  EXPECT_EQ(r.steuer[3], 130.58f);
  EXPECT_EQ(r.steuer[5], 354.50f);
  // KirchEin 0: no church tax in any cell, whatever the spouses' boxes say.
  e.kirchEin = 0;
  r = Rechnen();
  EXPECT_EQ(r.steuer[1], 350.91f);
}

TEST_F(Vergleich2023, RepeatedRunsGiveTheSameAmounts) {
  const Paarergebnis erster = Rechnen();
  const Paarergebnis zweiter = Rechnen();
  EXPECT_EQ(erster.steuer, zweiter.steuer);
  EXPECT_EQ(erster.summen, zweiter.summen);
}

TEST_F(Vergleich2023, SpecialTableSetsThePrivateInsuranceOfTheSpouse) {
  // The wife by the special table, privately insured without a premium: no pension part and no
  // health and care part, so her Vorsorgepauschale is the minimum 12 % of 36000 = 4320, capped at
  // 3000 in class III and at 1900 in IV. The husband's calls come last and leave his values.
  e.frau.sonder = 1;
  const Paarergebnis r = Rechnen();
  EXPECT_EQ(r.vorsorgeFrau.klasse3, 3000);
  EXPECT_EQ(r.vorsorgeFrau.klasse4, 1900);
  EXPECT_EQ(r.vorsorgeMann.klasse4, 4278);
  EXPECT_EQ(s.u.rs.PrivKVAktiv, 0);
}

// ---- One complete comparison per era ------------------------------------------------------

// Wife and husband with one child allowance each, surcharge on; everything else at the
// window's defaults. The figures are derived from the year's rules:
//  Income x = 12 x (G + 0.0067) (- 2 up to 2000; no 0.0067 from 2008), on the year's step; from
//  2010 exact. W = 2000 DM up to 2001, 1044 in 2003, 920 in 2005-2011, 1000 in 2012-2021 and
//  2022 up to May, 1200 from June 2022; S = 108 DM, 36 euro; K = 2052 DM (1993, 1995), 3456 DM
//  (2001), 2904 (2003-2008), 3504 (2012), 3504 + 72 (2015), 4194 (2022).
//  1993: wife 4000: x = 47998.08 -> 888 x 54 + 2 = 47954, upper 48007; husband 2500: 29972, 30025.
//   P up to 1995 (0.18, pre-deduction 6000 n - 0.16 W, max 2610 n, half 1305 n, 54-DM steps):
//   wife n=2: A 8641.26, V 12000 - 7681.12 = 4318.88, D 4322.38 <= 5220, S 8641.26 = A -> 8640;
//   n=1: V 0, M 2610, H 1305 -> 3915 -> 3888. Husband n=2: A 5404.5, S = A -> 5400; n=1: A 5404.5,
//   V 1196, D 4208.5, M 2610, H 799.25, S 4605.25 -> 4590.
//   zvE III wife (47954 - 2000 - 216 - 4104 - 8640) / 2 = 16497 -> 16470; IV 47954 - 2000 - 108 -
//   2052 - 3888 = 39906; V 45954; row 2 without K: 18549 -> 18522, 41958. Husband III 18252 / 2 =
//   9126; IV 21222; V 27972; row 2 11178, 23274.
//   1993 tariff (8100-120041: Int((Int(151940 y)/1000 + 1900) 1000 y)/1000 + 472) with the class
//   relief: T(16470) = 2168 (III, 2T 4336 above 2228: no relief) -> 4336; T(39906) = 8052; T(9126)
//   = 668, 2T 1336 up to 1482: 0; T(21222) = 3226; row 2: T(18522) = 2617 -> 5234, 8646,
//   T(11178) = 1071, 2T 2142 in the zone: min(2142, (2142 - 1482) x 3 = 1980) = 1980, 3704.
//   Class V (1992-1999, L 60048): 2 x (T(1.25 x) - T(0.75 x)) at least
//   Int(0.19 x): 45954 -> 14018; 27972 -> 7002.
//   Church 9 % for both in every cell (no surcharge in 1993): III wife Int(4336 x 100 / 12) / 100 =
//   361.33 + Int(361.33 x 9) / 100 = 32.51 -> 393.84; IV 671.00 + 60.39 = 731.39; V 1168.16 +
//   105.13 = 1273.29; husband IV 268.83 + 24.19 = 293.02; V 583.50 + 52.51 = 636.01. Row 2 (no
//   allowances): 436.16 + 32.51 = 468.67 (its church tax from row 1's set), 720.50 + 60.39,
//   165.00 + 0, 308.66 + 24.19. Sums 1029.85, 1273.29, 1024.41: IV/IV marked (row 1 only).
//  1995: wife as 1993; husband 2000: 23978, 24031, P 4320 both (A = 4325.58 = S). Tariff 1995 with
//   the relief up to 15173 (the Z table ticked): T(6642) = 0; T(15498) = 1960 (above the zone).
//   Surcharge 7.5 % above 1332 n, at most 20 % of the excess: III wife 4336 (n=2, G 2664): zone
//   334.4, full 325.2 -> 325.20 / 12 -> 27.10; 361.33 + 27.10 = 388.43; IV 8052: 603.9 ->
//   50.32; 671.00 + 50.32 = 721.32; husband IV 1960: zone 125.6, full 147 -> 125.60 / 12 = 10.46
//   -> 163.33 + 10.46 = 173.79. Sums 845.47, 1255.77, 895.11: III/V marked.
//  2001 (+27 in the tariff, 54-DM steps without + 2; surcharge 5.5 % above 1836 n): wife 5000:
//   x = 60000.08 -> 59994, 60047; husband 3000: 35964, 36017. P from 1996 (0.2, max 2610 n, half
//   1305 n): wife n=2: A 12009.4, V 2392.48, D 9616.92, M 5220, H 2198.46, S 9810.94 -> 9774; n=1
//   3915 -> 3888; husband n=2: A 7203.4, V 6237.28, D 966.12, S = A -> 7182; n=1: V 237.28, M
//   2610, H (6966.12 - 2610) / 2 capped at 1305: 4152.28 -> 4104.
//   From 1996 row 1 and row 2 carry the same wage tax; the allowances act in the surcharge.
//   The DM years tax the wage itself less the deductions on the tariff's 54-DM step (the
//   steps' lower ends 59994 and 35964 gave one step less wherever it mattered), with the
//   single x = 60000.082 and 36000.082:
//   wife III (60000.08 - 2000 - 216 - 9774) / 2 = 24005.04 -> 23976, with K (- 6912) 20549.04
//   -> 20520; IV 54004.08 -> 54000, with K (- 3456) 50548.08 -> 50544; V 58000.08 -> 57996.
//   Husband III (36000.08 - 2216 - 7182) / 2 = 13301.04 -> 13284, with K 9845.04 -> 9828; IV
//   29788.08 -> 29754, with K 26332.08 -> 26298; V 34000.08 -> 33966.
//   Tariff 2001 at x + 27, (142.49 z + 2300) z + 857, z = (x - 18036) / 10000, products cut to
//   three decimals: T(24003) 2280 -> 4560, T(54027) 10980, T(29781) 3754; with K T(20547)
//   1443 -> 2886, T(50571) 9848, T(26325) 2861; T(13311) and T(9855) below 14094: 0.
//   Class V (W1 17442, W2 53784, 48.5 %): wife 58023 above W2: Int(4239 x 0.485 + 17848) =
//   19903 (17848 = 2 x (T(67230) - T(40338))); husband 33993: 2 x (T(42491.25) 7333 -
//   T(25494.75) 2651) = 9364, above Int(19.9 % x) = 6764, below W1's 3486 + 48.5 % x 16551.
//   Month: wife III 380.00 + surcharge of 2886 (n=2, G 3672): 0 -> 380.00; IV 915.00 +
//   Int(9848 x 5.5 / 12) = 45.13 -> 960.13; V 1658.58 + Int(19903 x 5.5 / 12) = 91.22 ->
//   1749.80; husband IV 312.83 + Int(2861 x 5.5 / 12) = 13.11 (zone 20 % x 1025 above) ->
//   325.94; V 780.33 + Int(9364 x 5.5 / 12) = 42.91 -> 823.24. Sums 1203.24, 1749.80,
//   1286.07 in both rows (no Kindergeld): row 2's III/V marked, as row 1's is no lower.
//  2003 (36-euro steps, +18 in the tariff, the law's cuts to three decimals; G 972 n): wife 3000:
//   36000, 36035; husband 1800: 21600, 21635. P 2002-2003 (pre-deduction 3068 n, max 1334 n, half
//   667 n, 36-euro steps): wife n=2: A 7207, V 370.4, D 6836.6, M 2668, H 1334, S 4372.4 -> 4356;
//   n=1: V 0, 2001 -> 1980; husband n=2: A 4327, V 2674.4, D 1652.6, S 4327 = A -> 4320; n=1
//   V 0, M 1334, H 667 -> 1980.
//  2005 (the tariff in double precision; P: pension part 20 % x 9.75 % of the wage capped at
//   62400, minimum 11 % at most 1500 n, new law Int(L + P + 0.99), at least the old law rounded
//   up): x = 12 x 3000.0067 = 36000.0804, the single 36000.078125; upper Int(x x 100) / 100 as a
//   single is 36000.078125 again, lower 36000. The spouses have no pension payments: those of
//   the main window's profile would put 900 more into P's wage (2005 only) and never do, so
//   every row is the same with and without them (W 36000.08 and 18000.08): wife n=2: A 7200.02,
//   V 6136 - 5760.01 = 375.99, D 6824.03, M 2668, H 1334: old law 4377.99 -> 4378 above the new
//   3000 + 702.00 -> 3702; n=1: V 0, 1334 + 667 = 2001, new 1500 + 702.00 -> 2202. Husband
//   18000.08, n=2: A 3600.02, V 3255.99, D 344.03: 3600.02 -> 3601; n=1: V 187.99, D 3412.03,
//   H 667: 2188.99 -> 2189. The stored upper end stays as it was, so repeated runs agree.
//  2008 (exact; cuts to cents): pension payments no longer enter P (its wage is the caller's).
//   wife n=1: 32 % x 9.95 % x 36000 = 1146.24 + 1500 -> 2647 (the old law 2001 lower).
//  2012 (exact): P = C(C(W x 48 %) x 9.8 %) + max(C(12 % W) capped 1900, 3000 in class III;
//   C(W x (7.9 % + 0.975 %))), rounded up: wife 42000: pension 1975.68; health/care 3727.50 ->
//   5704 in every class; husband 24000: 1128.96 + 2880 = 4008.96 -> 4009 in III, + 2130 ->
//   3259 in IV and V. S once in III: wife (42000 - 1000 - 36 - 5704) / 2 = 17630; IV and V
//   35260; with K 14126, 31756. Husband 9477, 19705; 5973, 16201.
//  2015: K = 3504 + 72 = 3576; health 7 % + care 1.175 %; pension 60 % x 9.35 %: wife
//   2356.20 + 3433.50 = 5789.70 -> 5790; husband 1346.40 + 2880 = 4226.40 -> 4227, + 1962 ->
//   3309. zvE wife III (42000 - 1036 - 5790) / 2 = 17587, with K 14011.
//  2022 (pension 88 % x 9.3 %; health 7 % + care 1.525 %): wife 48000: 3928.32 + 4092 -> 8021;
//   husband 18000: 1473.12 + 2160 -> 3634 in III; in IV and V the 12 % are capped at 1900 and
//   the health and care part is 18000 x 8.525 % = 1534.50: 1473.12 + 1900 = 3373.12 -> 3374. May W 1000, June W 1200 and the
//   June tariff: wife III (48000 - 1000 - 36 - 8021) / 2 = 19471 in May, 19371 in June.
//  Surcharge from 2021 above 16956 (33912 for n = 2): none of these taxes reaches it.
struct Eraefall {
  const char* name;
  int16_t jahr, monat;
  const char* frau;
  const char* mann;
  float versorgBezug;              // the main window's monthly pension payments
  int16_t kirche;                  // 1: church tax 9 % added for both spouses
  std::array<double, 4> enden;     // wife lower, upper; husband lower, upper
  std::array<double, 6> vorsorge;  // wife III, IV, V; husband III, IV, V
  std::array<float, 10> zvEOhneKfb;
  std::array<float, 6> zvEMitKfb;
  std::array<float, 10> jahresteuer;
  std::array<float, 6> steuerMitKfb;
  std::array<double, 12> monatlich;
  std::array<double, 6> summen;
  int markiert;
};

TEST(Steuerklassen_vergleichen, OneCompleteComparisonPerEra) {
  const Eraefall faelle[] = {
      {"1993",
       93,
       1,
       "4000",
       "2500",
       0,
       1,
       {47954, 48007, 29972, 30025},
       {8640, 3888, 0, 5400, 4590, 0},
       {16470, 39906, 9126, 21222, 45954, 27972, 18522, 41958, 11178, 23274},
       {16470, 39906, 9126, 21222, 45954, 27972},
       {4336, 8052, 0, 3226, 14018, 7002, 5234, 8646, 1980, 3704},
       {4336, 8052, 0, 3226, 14018, 7002},
       {393.84, 731.39, 0, 293.02, 1273.29, 636.01, 468.67, 780.89, 165, 332.85, 1273.29, 636.01},
       {1029.85, 1273.29, 1024.41, 1104.68, 1438.29, 1113.74},
       2},
      {"1995",
       95,
       1,
       "4000",
       "2000",
       0,
       0,
       {47954, 48007, 23978, 24031},
       {8640, 3888, 0, 4320, 4320, 0},
       {16470, 39906, 6642, 15498, 45954, 21978, 18522, 41958, 8694, 17550},
       {16470, 39906, 6642, 15498, 45954, 21978},
       {4336, 8052, 0, 1960, 14018, 5102, 5234, 8646, 0, 2403},
       {4336, 8052, 0, 1960, 14018, 5102},
       {388.43, 721.32, 0, 173.79, 1255.77, 457.04, 463.26, 770.82, 0, 210.71, 1255.77, 457.04},
       {845.47, 1255.77, 895.11, 920.3, 1255.77, 981.53},
       0},
      {"2001",
       101,
       1,
       "5000",
       "3000",
       0,
       0,
       {59994, 60047, 35964, 36017},
       {9774, 3888, 0, 7182, 4104, 0},
       {23976, 54000, 13284, 29754, 57996, 33966, 23976, 54000, 13284, 29754},
       {20520, 50544, 9828, 26298, 57996, 33966},
       {4560, 10980, 0, 3754, 19903, 9364, 4560, 10980, 0, 3754},
       {2886, 9848, 0, 2861, 19903, 9364},
       {380, 960.13, 0, 325.94, 1749.8, 823.24, 380, 960.13, 0, 325.94, 1749.8, 823.24},
       {1203.24, 1749.8, 1286.07, 1203.24, 1749.8, 1286.07},
       3},
      {"2003",
       103,
       1,
       "3000",
       "1800",
       0,
       0,
       {36000, 36035, 21600, 21635},
       {4356, 1980, 0, 4320, 1980, 0},
       {15264, 32940, 8064, 18540, 34956, 20556, 15264, 32940, 8064, 18540},
       {12348, 30024, 5148, 15624, 34956, 20556},
       {3858, 7463, 362, 2823, 12750, 6036, 3858, 7463, 362, 2823},
       {2368, 6430, 0, 2025, 12750, 6036},
       {328.56, 651.38, 30.16, 244.53, 1120.93, 530.66, 328.56, 651.38, 30.16, 244.53, 1120.93, 530.66},
       {859.22, 1151.09, 895.91, 859.22, 1151.09, 895.91},
       3},
      {"2005OhneVersorgung",
       105,
       1,
       "3000",
       "1500",
       0,
       0,
       {36000, 36000.078125, 18000, 18000.080078125},
       {4378, 2202, 0, 3601, 2189, 0},
       {15315, 32842, 6703, 14855, 35080, 17080, 15315, 32842, 6703, 14855},
       {12411, 29938, 3799, 11951, 35080, 17080},
       {3242, 6732, 0, 1506, 11622, 4432, 3242, 6732, 0, 1506},
       {1822, 5788, 0, 805, 11622, 4432},
       {270.16, 587.52, 0, 125.5, 1021.76, 389.64, 270.16, 587.52, 0, 125.5, 1021.76, 389.64},
       {659.8, 1021.76, 713.02, 659.8, 1021.76, 713.02},
       3},
      {"2008Versorgung",
       108,
       1,
       "3000",
       "1500",
       500,
       0,
       {36000, 36000, 18000, 18000},
       {4378, 2647, 0, 3600, 2189, 0},
       {15315, 32397, 6704, 14855, 35080, 17080, 15315, 32397, 6704, 14855},
       {12411, 29493, 3800, 11951, 35080, 17080},
       {3242, 6584, 0, 1506, 11622, 4432, 3242, 6584, 0, 1506},
       {1822, 5646, 0, 805, 11622, 4432},
       {270.16, 574.53, 0, 125.5, 1021.76, 389.64, 270.16, 574.53, 0, 125.5, 1021.76, 389.64},
       {659.8, 1021.76, 700.03, 659.8, 1021.76, 700.03},
       3},
      {"2012",
       112,
       1,
       "3500",
       "2000",
       0,
       0,
       {42000, 42000, 24000, 24000},
       {5704, 5704, 5704, 4009, 3259, 3259},
       {17630, 35260, 9477, 19705, 35260, 19705, 17630, 35260, 9477, 19705},
       {14126, 31756, 5973, 16201, 35260, 19705},
       {4148, 7347, 452, 2621, 11611, 5286, 4148, 7347, 452, 2621},
       {2392, 6186, 0, 1709, 11611, 5286},
       {353.12, 640.6, 37.66, 226.24, 1020.79, 464.72, 353.12, 640.6, 37.66, 226.24, 1020.79, 464.72},
       {817.84, 1058.45, 866.84, 817.84, 1058.45, 866.84},
       3},
      {"2015",
       115,
       1,
       "3500",
       "2000",
       0,
       0,
       {42000, 42000, 24000, 24000},
       {5790, 5790, 5790, 4227, 3309, 3309},
       {17587, 35174, 9368, 19655, 35174, 19655, 17587, 35174, 9368, 19655},
       {14011, 31598, 5792, 16079, 35174, 19655},
       {3948, 7228, 266, 2518, 11573, 5268, 3948, 7228, 266, 2518},
       {2158, 6045, 0, 1589, 11573, 5268},
       {332.56, 630.03, 22.16, 217.11, 1017.45, 463.14, 332.56, 630.03, 22.16, 217.11, 1017.45, 463.14},
       {795.7, 1039.61, 847.14, 795.7, 1039.61, 847.14},
       3},
      {"2022Mai",
       122,
       5,
       "4000",
       "1500",
       0,
       0,
       {48000, 48000, 18000, 18000},
       {8021, 8021, 8021, 3634, 3374, 3374},
       {19471, 38943, 6665, 13590, 38943, 13590, 19471, 38943, 6665, 13590},
       {15277, 34749, 2471, 9396, 38943, 13590},
       {4140, 7885, 0, 636, 12810, 2493, 4140, 7885, 0, 636},
       {2044, 6500, 0, 0, 12810, 2493},
       {345, 657.08, 0, 53, 1067.5, 207.75, 345, 657.08, 0, 53, 1067.5, 207.75},
       {552.75, 1067.5, 710.08, 552.75, 1067.5, 710.08},
       3},
      {"2022Juni",
       122,
       6,
       "4000",
       "1500",
       0,
       0,
       {48000, 48000, 18000, 18000},
       {8021, 8021, 8021, 3634, 3374, 3374},
       {19371, 38743, 6565, 13390, 38743, 13390, 19371, 38743, 6565, 13390},
       {15177, 34549, 2371, 9196, 38743, 13390},
       {3950, 7749, 0, 526, 12726, 2321, 3950, 7749, 0, 526},
       {1858, 6367, 0, 0, 12726, 2321},
       {329.16, 645.75, 0, 43.83, 1060.5, 193.41, 329.16, 645.75, 0, 43.83, 1060.5, 193.41},
       {522.57, 1060.5, 689.58, 522.57, 1060.5, 689.58},
       3},
  };
  for (const Eraefall& c : faelle) {
    SCOPED_TRACE(c.name);
    Stand s(c.jahr, c.monat);
    s.u.rs.VersorgBezug = c.versorgBezug;
    Paareingaben e;
    e.frau.einkommen = s.Einkommen(c.frau);
    e.mann.einkommen = s.Einkommen(c.mann);
    e.frau.kfb = e.mann.kfb = 1;
    e.kirchEin = c.kirche;
    e.kirchProzent = 9;
    e.frau.kirche = e.mann.kirche = 1;
    EXPECT_EQ(e.frau.einkommen.untergrenze, c.enden[0]);
    EXPECT_EQ(e.frau.einkommen.obergrenze.ToDouble(), c.enden[1]);
    EXPECT_EQ(e.mann.einkommen.untergrenze, c.enden[2]);
    EXPECT_EQ(e.mann.einkommen.obergrenze.ToDouble(), c.enden[3]);
    const Paarergebnis r = Steuerklassen_vergleichen(s.u.rs, e);
    const Vorsorge& f = r.vorsorgeFrau;
    const Vorsorge& m = r.vorsorgeMann;
    EXPECT_EQ((std::array<double, 6>{f.klasse3, f.klasse4, f.klasse5, m.klasse3, m.klasse4, m.klasse5}), c.vorsorge);
    EXPECT_EQ(r.zvEOhneKfb, c.zvEOhneKfb);
    EXPECT_EQ(r.zvEMitKfb, c.zvEMitKfb);
    EXPECT_EQ(r.jahresteuer, c.jahresteuer);
    EXPECT_EQ(r.steuerMitKfb, c.steuerMitKfb);
    for (size_t k = 0; k < r.steuer.size(); ++k) EXPECT_NEAR(r.steuer[k], c.monatlich[k], 0.001) << "slot " << k;
    for (size_t i = 0; i < r.summen.size(); ++i) EXPECT_NEAR(r.summen[i], c.summen[i], 0.001) << "sum " << i;
    EXPECT_EQ(r.markiert, c.markiert);
    // The stored upper end is not changed by the Vorsorgepauschale's copy: a second run agrees.
    EXPECT_EQ(Steuerklassen_vergleichen(s.u.rs, e).steuer, r.steuer);
    // The spouses have no pension payments: the main window's change nothing, in any era.
    s.u.rs.VersorgBezug = c.versorgBezug > 0 ? 0.0f : 500.0f;
    EXPECT_EQ(Steuerklassen_vergleichen(s.u.rs, e).steuer, r.steuer);
  }
}

// ---- The rules of the comparison per year range ----------------------------------------------

// Couples per rule and year range: the yearly allowance (the Vorsorgepauschale from the wage
// before it), December 2011, the main window's pension payments in 2005 and the surcharge of
// the DM years. Each row checks the cells its rule moves, derived by hand below.
//
//  2023Freibetrag (January, extra health rate 1.6 %, surcharge below the limits): wife 3000
//   with 1200 a year, husband 2000. The wife's Vorsorgepauschale from 12 x 3000 = 36000:
//   pension 3348.00, health and care 36000 x (7 % + 0.8 % + 1.525 %) = 3357.00, 6705 in every
//   class (III: max(3000 + 3348, 6705)); the taxable income from 12 x (3000 - 100) = 34800:
//   IV and V 34800 - 1266 - 6705 = 26829, III 13414. T(26829): z = 1.083, (192.59 z + 2397) z
//   + 966.53 = 3788.37 -> 3788, month 315,66; III 2 x T(13414): y = 0.2506, (979.18 y + 1400)
//   y = 412.33 -> 412, 824 -> 68,66; V: 2 x (T(33536.25) = 5762 - T(20121.75) = 1987) = 7550
//   below 1747 + Int(0.42 x 14344) = 7771: 7550 -> 629,16. (From 34800 the Vorsorgepauschale
//   would be 6482: 320,91, 72,16, 636,33.) Husband 24000: pension 2232.00, health and care
//   2238.00; III max(2880 + 2232, 4470) = 5112: (24000 - 1266 - 5112) / 2 = 8811 -> 0; IV and V
//   4470: 18264, T = 1519 -> 126,58; V: 2 x (T(22830) = 2693 - T(13698) = 466) = 4454 above
//   1747 + Int(0.42 x 5779) = 4174 -> 347,83. Sums 347.83 + 68.66 = 416.49, 629.16 + 0,
//   126.58 + 315.66 = 442.24; row 2 wins the tie.
//  2020JuniFreibetrag (extra health rate 0.8 %, one child allowance each, church tax 8 % for
//   both, Kindergeld 204): wife 4141.38: 49696.56, lower 49696; husband 5648.84 + VWL 9.38
//   with 4182.74 a year: m = Int(418274 / 12) / 100 = 348.56, upper 12 x 5658.22 = 67898.64,
//   lower Int(12 x 5309.66 = 63715.92) = 63715. Vorsorgepauschale 2020 (pension 80 % x 9.3 %
//   up to 82800, health 7 % + 0.4 % and care 1.525 % up to 56250): wife 3697.42 + 4435.41 ->
//   8133, husband 5051.65 + 5020.31 -> 10072, in every class. W 1000, S 36, K 3906. Wife:
//   III (49696 - 1036 - 8133) / 2 = 20263, with K 16357; IV 40527, with K 36621; V 40527.
//   Tariff 2020 ((212.02 z + 2397) z + 972.79 from 14533; 0.42 x - 8963.74 from 57052):
//   T(20263) = 2416 -> 4832, T(16357) = 1417 -> 2834; T(40527) = 8636, T(36621) = 7302; V
//   (W1 10898, W2 28526, 42 % above W2) step(28526) + Int(0.42 x 12001) = 13570. Month with
//   the surcharge (5.5 %, at most 20 % above 972 n, of the tax with K) and church 8 % of it:
//   III 402.66 + 12.98 + 18.89 = 434.53; IV 719.66 + 33.46 + 48.68 = 801.80; V 1130.83 +
//   62.19 + 90.46 = 1283.48. Husband: III 26303 (with K 22397): 8176 (5978) -> 681.33 + 27.39
//   + 39.85 = 748.57; IV 52607 (48701): 13173 (11638) -> 1097.75 + 53.34 + 77.58 = 1228.67; V
//   18644 -> 1553.66 + 85.45 + 124.29 = 1763.40. Sums 2197.93, 2032.05, 2030.47, row 2 less
//   204: 1993.93, 1828.05, 1826.47: IV/IV is cheapest. (From the wage after the allowance the
//   husband's Vorsorgepauschale falls and row 2 read 2006.23, 1836.50, 1838.15: V/III marked.)
//  2008Freibetrag: wife 3000 with 1200 a year. Vorsorgepauschale of 36000 (class IV): 32 % x
//   9.95 % = 1146.24 + 1500 -> 2647; taxable 34800 - 920 - 36 - 2647 = 31197, T = (228.74 y +
//   2397) y + 989, y = 1.8458: 6192.69 -> 6192, 516,00 + surcharge Int(340.56 / 12 x 100) =
//   28,38: 544,38 (from 34800: 2609, 545,51).
//  Dezember2011: wife 3000 class IV. Vorsorgepauschale 2011 of 36000: pension 44 % x 9.95 % =
//   1576.08, health and care 7.9 % + 0.975 % = 3195.00 -> 4772. The month's lump sum is 1880 in
//   December (920 before): 36000 - 1880 - 36 - 4772 = 29312, z = 1.5843, (228.74 z + 2397) z +
//   1038 = 5409.71 -> 5409, 450,75 + surcharge min(297.49, 887.40) / 12 = 24,79: 475,54. In
//   November 30272: 5711, 475,91 + 26,17 = 502,08.
//  2005Versorgung (the main window's profile with 500 of pension payments a month): wife 1800:
//   x = 21600.0804, upper 21600.08, lower 21600. Her Vorsorgepauschale without pension payments
//   (n = 2): old law A = 4320.02, V = 6136 - 3456.01 = 2679.99, D = 1640.03 within 2668: A
//   -> 4321; new law 2376.01 + 421.20 -> 2798. III (21600 - 920 - 72 - 4321) / 2 = 8143,
//   (883.74 y + 1500) y with y = 0.0479: 73.88 -> 73, 146 -> 12,16. (With the 900 for
//   pensions: 4501, 8053, 59, 9,83.)
//  1995Soli: husband 5526.50: x = 5526.5067 x 12 - 2 = 66316.08 -> 1228 x 54 + 2 = 66314, upper
//   66367; P(1) = 2610 + 1305 = 3915 -> 3888; IV 66314 - 2000 - 108 - 3888 = 60318, y =
//   5.2218: Int(151.94 y) to three decimals 793.400, (793.400 + 1900) y = 14064.396, + 472 =
//   14536; month 1211.33; surcharge 7.5 % = 1090.20 (20 % above 1332: 2640.80), x 100 / 12 =
//   9085 exactly -> 90,85 (a single's product gives 9084.99..., 90,84): 1302,18.
//  2001Stufenrand (the wage itself, not its step, less the deductions on the tariff's 54-DM
//   step): wife 4995: x = 12 x 4995.0067 = 59940.08, 0.08 above the step 1110 x 54; husband
//   4995.17: 59942.12, 2.12 above it, where the deductions 2108 + P (≡ 2 mod 54) leave the
//   step's lower end one step behind. Both upper ends 59993: P(1) 3888; P(2): A 11998.6, V
//   12000 - 9598.88 = 2401.12, M 5220, H (9597.48 - 5220) / 2 = 2188.74: 9809.86 -> 9774.
//   IV: 59940.08 - 5996 = 53944.08 -> 53892, T(53919) = 10944; husband 53946.12 -> 53946,
//   T(53973) = 10962 (from the step 10944). III: (59940.08 - 2216 - 9774) / 2 = 23975.04 ->
//   23922, 2 x T(23949) = 2 x 2266; husband 23976.06 -> 23976, 2 x 2280. V: 57940.08 ->
//   57888, Int(4131 x 0.485 + 17848) = 19851; husband 57942.12 -> 57942, 19877. Month with
//   the surcharge (5.5 %, at most 20 % above 1836 n): III 377.66 + Int(172.00 x 100 / 12) =
//   14.33 -> 391.99, husband 380.00 + 14.80 = 394.80; IV 912.00 + 50.16 = 962.16, husband
//   913.50 + 50.24 = 963.74; V 1654.25 + 90.98 = 1745.23, husband 1656.41 + 91.10 = 1747.51.
//   Sums 2139.50, 2140.03, 1925.90 in both rows: row 2's IV/IV marked.
struct Regelfall {
  const char* name;
  int16_t jahr, monat;
  const char* frau;
  const char* frauZusatz;
  const char* mann;
  float mannVWL;
  const char* mannZusatz;
  float kvZusatz;      // the profile's extra health rate
  float versorgBezug;  // the main window's monthly pension payments
  float kfb;           // child allowances of each spouse
  int16_t kirche;      // 1: church tax 8 % for both spouses
  double kindergeld;
  std::vector<std::pair<int, double>> zellen;  // slot, month's amount
  std::vector<double> summen;                  // empty: not checked
  int markiert;                                // -1: not checked
};

TEST(Steuerklassen_vergleichen, CouplesPerRuleAndYearRange) {
  const Regelfall faelle[] = {
      {"2023Freibetrag",
       123,
       1,
       "3000",
       "1200",
       "2000",
       0,
       "0",
       1.6f,
       0,
       0,
       0,
       0,
       {{0, 68.66}, {1, 315.66}, {4, 629.16}, {2, 0}, {3, 126.58}, {5, 347.83}},
       {416.49, 629.16, 442.24, 416.49, 629.16, 442.24},
       3},
      {"2020JuniFreibetrag",
       120,
       6,
       "4141,38",
       "0",
       "5648,84",
       9.38f,
       "4182,74",
       0.8f,
       0,
       1,
       1,
       204,
       {{0, 434.53}, {1, 801.80}, {4, 1283.48}, {2, 748.57}, {3, 1228.67}, {5, 1763.40}},
       {2197.93, 2032.05, 2030.47, 1993.93, 1828.05, 1826.47},
       5},
      {"2008Freibetrag", 108, 1, "3000", "1200", "0", 0, "0", 0, 0, 0, 0, 0, {{1, 544.38}}, {}, -1},
      {"Dezember2011", 111, 12, "3000", "0", "0", 0, "0", 0, 0, 0, 0, 0, {{1, 475.54}}, {}, -1},
      {"November2011", 111, 11, "3000", "0", "0", 0, "0", 0, 0, 0, 0, 0, {{1, 502.08}}, {}, -1},
      {"2005Versorgung", 105, 1, "1800", "0", "0", 0, "0", 0, 500, 0, 0, 0, {{0, 12.16}}, {}, -1},
      {"2001Stufenrand",
       101,
       1,
       "4995",
       "0",
       "4995,17",
       0,
       "0",
       0,
       0,
       0,
       0,
       0,
       {{0, 391.99}, {1, 962.16}, {4, 1745.23}, {2, 394.80}, {3, 963.74}, {5, 1747.51}},
       {2139.50, 2140.03, 1925.90, 2139.50, 2140.03, 1925.90},
       5},
      {"1995Soli", 95, 1, "0", "0", "5526,50", 0, "0", 0, 0, 0, 0, 0, {{3, 1302.18}}, {}, -1},
  };
  for (const Regelfall& c : faelle) {
    SCOPED_TRACE(c.name);
    Stand s(c.jahr, c.monat);
    s.u.rs.BeitrSatzKVZusatz = c.kvZusatz;
    s.u.rs.VersorgBezug = c.versorgBezug;
    Paareingaben e;
    e.frau.einkommen = s.Einkommen(c.frau, 0, c.frauZusatz);
    e.mann.einkommen = s.Einkommen(c.mann, c.mannVWL, c.mannZusatz);
    e.frau.kfb = e.mann.kfb = c.kfb;
    e.kirchEin = c.kirche;
    e.frau.kirche = e.mann.kirche = 1;
    e.kindergeld = c.kindergeld;
    const Paarergebnis r = Steuerklassen_vergleichen(s.u.rs, e);
    for (const auto& [slot, betrag] : c.zellen)
      EXPECT_NEAR(r.steuer[static_cast<size_t>(slot)], betrag, 0.001) << "slot " << slot;
    for (size_t i = 0; i < c.summen.size(); ++i) EXPECT_NEAR(r.summen[i], c.summen[i], 0.001) << "sum " << i;
    if (c.markiert >= 0) {
      EXPECT_EQ(r.markiert, c.markiert);
    }
    // The profile's pension payments are back in the copy after the run.
    EXPECT_EQ(s.u.rs.VersorgBezug, c.versorgBezug);
  }
}

TEST(Steuerklassen_vergleichen, WithoutSurchargeOnlyTheWageTaxRemains) {
  // 1995 as in the era table (wife 4000, husband 2000 DM, one allowance each), surcharge off:
  // each cell is its wage tax alone, Int(T x 100 / 12) / 100: 4336 -> 361.33, 8052 -> 671.00,
  // 0, 1960 -> 163.33, 14018 -> 1168.16, 5102 -> 425.16. Sums 425.16 + 361.33 = 786.49,
  // 1168.16 + 0, 163.33 + 671.00 = 834.33: III/V marked.
  Stand s(95, 1);
  Paareingaben e;
  e.frau.einkommen = s.Einkommen("4000");
  e.mann.einkommen = s.Einkommen("2000");
  e.frau.kfb = e.mann.kfb = 1;
  e.soliEin = 0;
  const Paarergebnis r = Steuerklassen_vergleichen(s.u.rs, e);
  const std::array<double, 6> monat{361.33, 671.00, 0, 163.33, 1168.16, 425.16};
  for (size_t k = 0; k < monat.size(); ++k) EXPECT_NEAR(r.steuer[k], monat[k], 0.001) << "slot " << k;
  EXPECT_NEAR(r.summen[0], 786.49, 0.001);
  EXPECT_NEAR(r.summen[1], 1168.16, 0.001);
  EXPECT_NEAR(r.summen[2], 834.33, 0.001);
  EXPECT_EQ(r.markiert, 0);
}

}  // namespace
}  // namespace tarvex::tables
