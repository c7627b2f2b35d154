#include "core/tarif/solidaritaetszuschlag.hpp"

#include <gtest/gtest.h>

namespace tarvex::core {
namespace {

using platform::ExactDecimal;
using platform::Variant;

struct SoliCase {
  const char* name;
  Variant steuer;
  int16_t n;
  float satz;
  int16_t jahr;
  double erwartet;  // 100 x the annual surcharge
};

// Each expected value: min(rate x tax, zone share x (tax - limit)) x 100, by hand.
const SoliCase kSoliCases[] = {
    // 1992: rate times tax, no limit: 10000 x 7.5 = 75000.
    {"1992 no limit", 10000.0, 1, 7.5f, 92, 75000},
    {"1992 small tax", 100.0, 1, 7.5f, 92, 750},
    {"1993 none", 10000.0, 1, 7.5f, 93, 0},
    {"1994 none", 50000.0, 2, 7.5f, 94, 0},
    // 1995-1997, limit 1332 per person.
    {"1995 at limit", 1332.0, 1, 7.5f, 95, 0},
    {"1995 zone 1400", 1400.0, 1, 7.5f, 95, 1360},     // 68 x 0.2 = 13.60 < 105.00
    {"1995 zone 2000", 2000.0, 1, 7.5f, 95, 13360},    // 668 x 0.2 = 133.60 < 150.00
    {"1995 full 10000", 10000.0, 1, 7.5f, 95, 75000},  // 750.00 < 1733.60
    {"1997 splitting at limit", 2664.0, 2, 7.5f, 97, 0},
    {"1997 splitting zone", 2764.0, 2, 7.5f, 97, 2000},  // 100 x 0.2 = 20.00
    // 1998-2001, limit 1836 per person.
    {"1998 at limit", 1836.0, 1, 5.5f, 98, 0},
    {"1999 zone", 2000.0, 1, 5.5f, 99, 3280},                // 164 x 0.2 = 32.80 < 110.00
    {"1999 splitting below", 3000.0, 2, 5.5f, 99, 0},        // below 3672
    {"1999 splitting just above", 3673.0, 2, 5.5f, 99, 20},  // 1 x 0.2
    {"2001 full", 20000.0, 1, 5.5f, 101, 110000},            // 1100.00 < 3632.80
    // 2002-2020, limit 972 per person.
    {"2010 at limit", 972.0, 1, 5.5f, 110, 0},
    {"2010 zone", 1000.0, 1, 5.5f, 110, 560},   // 28 x 0.2 = 5.60 < 55.00
    {"2010 full", 1500.0, 1, 5.5f, 110, 8250},  // 82.50 < 105.60
    {"2010 splitting at limit", 1944.0, 2, 5.5f, 110, 0},
    {"2020 splitting zone", 2000.0, 2, 5.5f, 120, 1120},  // 56 x 0.2 = 11.20 < 110.00
    {"2002 negative tax", -500.0, 1, 5.5f, 102, 0},
    // 2021-2022, limit 16956 (33912 for splitting), zone 11.9 %.
    {"2021 at limit", 16956.0, 1, 5.5f, 121, 0},
    {"2021 zone 17000", 17000.0, 1, 5.5f, 121, 523.6},     // 44 x 0.119 = 5.236
    {"2021 zone 30000", 30000.0, 1, 5.5f, 121, 155223.6},  // 13044 x 0.119 = 1552.236 < 1650
    {"2021 full 40000", 40000.0, 1, 5.5f, 121, 220000},    // 2200 < 23044 x 0.119 = 2742.236
    {"2021 splitting just above", 33913.0, 2, 5.5f, 121, 11.9},
    {"2022 splitting at limit", 33912.0, 2, 5.5f, 122, 0},
    // 2023, limit 17543 (35086 for splitting).
    {"2023 zone", 18000.0, 1, 5.5f, 123, 5438.3},  // 457 x 0.119 = 5.4383
    {"2023 old limit taxed", 17543.0, 1, 5.5f, 123, 0},
    {"2023 splitting at limit", 35086.0, 2, 5.5f, 123, 0},
    {"2023 splitting zone", 36000.0, 2, 5.5f, 123, 10876.6},  // 914 x 0.119 = 108.766
    // A tax as currency computes the same.
    {"2010 currency tax", platform::Currency::FromInt(1500), 1, 5.5f, 110, 8250},
    // Year codes outside 92..123 are taken as the nearest year.
    {"before 1992 as 1992", 10000.0, 1, 7.5f, 91, 75000},
    {"after 2023 as 2023", 18000.0, 1, 5.5f, 130, 5438.3},
};

TEST(SolirechnenTest, SurchargeByYearGroup) {
  for (const SoliCase& c : kSoliCases) {
    EXPECT_NEAR(Solirechnen(c.steuer, c.n, c.satz, c.jahr), c.erwartet, 1e-6) << c.name;
  }
}

TEST(SolirechnenTest, RateZeroGivesNothingInEveryYear) {
  for (int16_t jahr = 92; jahr <= 123; ++jahr) {
    EXPECT_EQ(Solirechnen(Variant(60000.0), 1, 0.0f, jahr), 0.0) << jahr;
    EXPECT_EQ(Solirechnen(Variant(60000.0), 2, 0.0f, jahr), 0.0) << jahr;
  }
}

// The callers cut the result to whole cents after formatting it to four decimals: the
// surcharge never exceeds the full rate and never jumps as the tax rises by one unit.
TEST(SolirechnenTest, ContinuousAndCappedByTheFullRate) {
  const struct {
    int16_t jahr;
    int16_t n;
    float satz;
  } jahre[] = {{95, 1, 7.5f}, {99, 2, 5.5f}, {110, 1, 5.5f}, {121, 1, 5.5f}, {123, 2, 5.5f}};
  for (const auto& j : jahre) {
    double vorher = 0;
    for (int steuer = 0; steuer <= 80000; steuer += 7) {
      const double s = Solirechnen(Variant(static_cast<double>(steuer)), j.n, j.satz, j.jahr);
      EXPECT_LE(s, steuer * static_cast<double>(j.satz) + 1e-6) << j.jahr << " " << steuer;
      EXPECT_GE(s, vorher) << j.jahr << " " << steuer;
      EXPECT_LE(s - vorher, 7 * 100 * 0.2 + 1e-6) << j.jahr << " " << steuer;
      vorher = s;
    }
  }
}

// From 2006 in exact decimals: the annual surcharge is the smaller of 5.5 % of the tax cut
// to cents and the zone's share of the excess (not cut); the month's is a twelfth of it
// floored to cents.
TEST(SolirechnenTest, ExactSurchargeFrom2006) {
  struct Case {
    const char* name;
    int64_t steuer;
    int16_t n;
    int16_t jahr;
    const char* jahrErwartet;
    const char* monatErwartet;
  };
  const Case cases[] = {
      // 5352 x 5.5 % = 294.36 (zone 4380 x 0.2 = 876 higher); 29436 / 12 = 2453 -> 24.53.
      // In single precision 5352 x 5.5 / 100 is 294.359985..., which gave 24.52.
      {"2015 full rate whole cents", 5352, 1, 115, "294.36", "24.53"},
      // 2899 x 5.5 % = 159.445 -> cut 159.44; 15944 / 12 = 1328.67 -> 13.28.
      {"2015 full rate cut to cents", 2899, 1, 115, "159.44", "13.28"},
      // 2930 x 5.5 % = 161.15; 16115 / 12 = 1342.92 -> 13.42.
      {"2015 full rate", 2930, 1, 115, "161.15", "13.42"},
      // Zone (1000 - 972) x 0.2 = 5.6 below 55.00; 560 / 12 = 46.67 -> 0.46.
      {"2010 zone", 1000, 1, 110, "5.6", "0.46"},
      {"2010 at the limit", 972, 1, 110, "0", "0"},
      // Splitting: 1945 is above 1944: zone 0.2 -> 0.20; 20 / 12 -> 0.01.
      {"2006 splitting just above", 1945, 2, 106, "0.2", "0.01"},
      // 2021: (17000 - 16956) x 0.119 = 5.236, not cut; 523.6 / 12 = 43.63 -> 0.43.
      {"2021 zone not cut", 17000, 1, 121, "5.236", "0.43"},
      // 2023 splitting: (36000 - 35086) x 0.119 = 108.766; 10876.6 / 12 = 906.38 -> 9.06.
      {"2023 splitting zone", 36000, 2, 123, "108.766", "9.06"},
      // 2023: 40001 x 5.5 % = 2200.055 -> 2200.05 (zone 22458 x 0.119 = 2672.502 higher);
      // 220005 / 12 = 18333.75 -> 183.33.
      {"2023 full rate cut", 40001, 1, 123, "2200.05", "183.33"},
  };
  for (const Case& c : cases) {
    const ExactDecimal jahr = SolizuschlagJahr(ExactDecimal::FromInt(c.steuer), c.n, 5.5f, c.jahr);
    EXPECT_EQ(jahr, ExactDecimal::Parse(c.jahrErwartet)) << c.name;
    EXPECT_EQ(SolizuschlagMonat(jahr), ExactDecimal::Parse(c.monatErwartet)) << c.name;
    EXPECT_DOUBLE_EQ(Solirechnen(Variant(static_cast<double>(c.steuer)), c.n, 5.5f, c.jahr),
                     (jahr * ExactDecimal::FromInt(100)).ToDouble())
        << c.name;
  }
  // A negative amount (a December-2015 catch-up) is floored as well: -1.00 / 12 = -0.0833
  // -> -0.09.
  EXPECT_EQ(SolizuschlagMonat(ExactDecimal::FromInt(-1)), ExactDecimal::Parse("-0.09"));
}

// Up to 2005 the surcharge is the exact 5,5 % of the tax too (§ 4 SolZG: only fractions of a
// pfennig or cent dropped), whatever type holds the tax: a single's product must not lose the
// cent (2001, class V: 26,39 where 26,40). Annual taxes of the month's wage tax x 12, above the zone (20 % of tax - 1836 is more):
//   2001, 480,00 DM a month: 5760 x 5,5 % = 316,80; 31680 / 12 = 2640 -> 26,40.
//   2001, 792,00: 9504 x 5,5 % = 522,72; 52272 / 12 = 4356 -> 43,56.
//   2000, 422,00: 5064 x 5,5 % = 278,52; 27852 / 12 = 2321 -> 23,21.
//   1996, 7,5 %: 5064 x 7,5 % = 379,80 (zone (5064 - 1332) x 0,2 = 746,40); 37980 / 12 =
//   3165 -> 31,65.
TEST(SolirechnenTest, ExactProductBefore2006) {
  struct Fall {
    float steuer;
    float satz;
    int16_t jahr;
    double jahrHundertfach, monat;
  };
  const Fall faelle[] = {
      {5760, 5.5f, 101, 31680, 26.40},
      {9504, 5.5f, 101, 52272, 43.56},
      {5064, 5.5f, 100, 27852, 23.21},
      {5064, 7.5f, 96, 37980, 31.65},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.steuer);
    const auto ganz = static_cast<int16_t>(f.steuer);
    for (const Variant& steuer : {Variant(ganz), Variant(int32_t{ganz}), Variant(f.steuer),
                                  Variant(static_cast<double>(f.steuer)), Variant(platform::Currency::FromInt(ganz))}) {
      EXPECT_EQ(Solirechnen(steuer, 1, f.satz, f.jahr), f.jahrHundertfach);
      EXPECT_EQ(SoliMonatsbetrag(steuer, 1, f.satz, f.jahr), f.monat);
    }
  }
}

// A tax that bears the full rate (a payment's, a flat tax): 5,5 % exact, cut to cents.
// 480 x 5,5 % = 26,40; 1213 x 5,5 % = 66,715 -> 66,71; 56,80 x 7,5 % = 4,26.
TEST(SolirechnenTest, SurchargeOnATaxAtTheFullRate) {
  EXPECT_EQ(SolizuschlagAufSteuer(ExactDecimal::FromSingle(480.0f), 5.5f), ExactDecimal::Parse("26.40"));
  EXPECT_EQ(SolizuschlagAufSteuer(ExactDecimal::FromInt(1213), 5.5f), ExactDecimal::Parse("66.71"));
  EXPECT_EQ(SolizuschlagAufSteuer(ExactDecimal::Parse("56.80"), 7.5f), ExactDecimal::Parse("4.26"));
}

}  // namespace
}  // namespace tarvex::core
