#include "tables/paarvergleich.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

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
      // 2916.67 = 35000.04 exactly: upper 35000.04, lower 35000 (999.96 less than 36000).
      {"2010Zusatz", 110, "3000", 0, "1000", 35000, 35000.04},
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

TEST(Arbeitnehmerpauschbetrag_paar, FollowsTheYearAndFrom2022TheMonth) {
  struct Case {
    int16_t jahr, monat;
    float erwartet;
  };
  const Case faelle[] = {{95, 1, 2000},  {101, 12, 2000}, {102, 1, 1044}, {103, 12, 1044},
                         {104, 1, 920},  {111, 12, 920},  {112, 1, 1000}, {121, 12, 1000},
                         {122, 5, 1000}, {122, 6, 1200},  {123, 1, 1230}};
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

}  // namespace
}  // namespace tarvex::tables
