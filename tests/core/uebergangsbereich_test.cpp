#include "core/rechnung/uebergangsbereich.hpp"

#include <gtest/gtest.h>

#include "core/rechnung/beschaeftigung.hpp"
#include "rechen_fixture.hpp"
#include "tests/support/betraege.hpp"

namespace tarvex::core {
namespace {

using testing::Rechenumgebung;

using support::Euro;

// An amount as the currency type holds it, four decimals, compared exactly: a double within
// the binary noise of a cent value and a currency value both come back as that cent value.
double AlsWaehrung(double x) { return Currency::FromDouble(x).ToDouble(); }
double AlsWaehrung(Currency x) { return x.ToDouble(); }

// The contribution rates a case sets explicitly (the recomputation's first stage sets the
// special-contribution flags; the year's table rates are not relied on).
struct Saetze {
  float kv, zusatz, pv, rv, av;
  int16_t sonderBis2014, sonderAbJuli2005;
};

constexpr Saetze k2010{14.0f, 0, 1.95f, 19.9f, 2.8f, 1, 1};  // 14.9 with the 0.9 points
constexpr Saetze k2019{14.6f, 0.9f, 3.05f, 18.6f, 2.5f, 0, 1};
constexpr Saetze k2023{14.6f, 1.6f, 3.05f, 18.6f, 2.6f, 0, 1};

// A profile in the zone: West, zone switched on, the old law as given, and the mini-job
// limit as the year setter leaves it for that law.
void ZonenProfil(Rechenumgebung& u, int16_t jahr, int16_t monat, double lohn, int16_t altRecht = 0,
                 const Saetze& s = k2010) {
  u.Grundprofil(jahr, monat, s.kv);
  u.rs.GleitAltRecht = altRecht;
  GeringGrenzeAltRechtAnwenden(u.rs);
  u.rs.GleitzoneAn = -1;
  u.rs.BeitrSatzKV = s.kv;
  u.rs.BeitrSatzKVZusatz = s.zusatz;
  u.rs.BeitrSatzPV = s.pv;
  u.rs.BeitrSatzRV = s.rv;
  u.rs.BeitrSatzAV = s.av;
  u.rs.KVSonderbeitragBis2014 = s.sonderBis2014;
  u.rs.KVSonderbeitragAbJuli2005 = s.sonderAbJuli2005;
  u.rs.PVZuschlagPflicht = 0;
  u.lohn.SVEntgelt = Euro(lohn);
}

enum class Land { west, ost, sachsen };

// The care adjustment of a case and its state: West as the base profile has it, an East state
// (Brandenburg), or Saxony with its own care split.
void PflegeUndLand(Rechenumgebung& u, int16_t zuschlagPflicht, float zuAbschlag, Land land) {
  u.rs.PVZuschlagPflicht = zuschlagPflicht;
  u.rs.PVZuAbschlag = zuAbschlag;
  if (land == Land::west) return;
  u.rs.LandNeu = 1;
  u.rs.LandIndex = land == Land::sachsen ? 3 : 1;
  if (land == Land::sachsen) u.rs.FeiertagKomp = 2;
}

TEST(GleitzoneObergrenzeTest, UpperLimitByPeriodAndLaw) {
  struct Case {
    const char* name;
    int16_t jahr, monat, altRecht;
    float expected;
  };
  const Case cases[] = {
      {"April 2003", 103, 4, 0, 800},
      {"2012, the old law changes nothing yet", 112, 12, 1, 800},
      {"2013", 113, 1, 0, 850},
      {"2013 under the old law", 113, 1, 1, 800},
      {"June 2019", 119, 6, 0, 850},
      {"December 2014 under the old law", 114, 12, 1, 800},
      {"January 2015: the old law had ended", 115, 1, 1, 850},
      {"June 2019 under the old law: ended", 119, 6, 1, 850},
      {"July 2019", 119, 7, 0, 1300},
      {"July 2019 under the old law", 119, 7, 1, 1300},
      {"September 2022", 122, 9, 0, 1300},
      {"October 2022", 122, 10, 0, 1600},
      {"2023", 123, 1, 1, 2000},
  };
  for (const Case& c : cases) {
    Rechenstand rs;
    rs.JahrCode = c.jahr;
    rs.RechenMonat = c.monat;
    rs.GleitAltRecht = c.altRecht;
    GleitzoneObergrenzeSetzen(rs);
    EXPECT_EQ(rs.GleitzoneObergrenze, c.expected) << c.name;
  }
}

// The old-law option lowers the year's mini-job limit where its law stood (450 -> 400 in 2013
// and 2014, 520 -> 450 from October 2022 to 2023) once the year setter has taken it from the
// tables.
TEST(GeringGrenzeAltRechtTest, OldLawLimitFrom2013) {
  struct Case {
    const char* name;
    int16_t jahr, monat, altRecht;
    float expected;
  };
  const Case cases[] = {
      {"2012 has no old law yet", 112, 6, 1, 400},
      {"2013 new law", 113, 6, 0, 450},
      {"2013 old law", 113, 6, 1, 400},
      {"December 2014 old law", 114, 12, 1, 400},
      {"2015 old law: ended with 2014", 115, 1, 1, 450},
      {"September 2022 old law: nothing stood", 122, 9, 1, 450},
      {"October 2022 old law", 122, 10, 1, 450},
      {"October 2022 new law", 122, 10, 0, 520},
      {"2023 old law", 123, 6, 1, 450},
  };
  for (const Case& c : cases) {
    Rechenumgebung u;
    u.Grundprofil(c.jahr, c.monat, 14.6f);
    u.rs.GleitAltRecht = c.altRecht;
    GeringGrenzeAltRechtAnwenden(u.rs);
    EXPECT_EQ(u.rs.GeringGrenze, c.expected) << c.name;
  }
}

// The reduced base of each period's formula, exact before its one rounding half up to cents:
//   to 2012:   F × 400 + (2 − F) × (pay − 400)
//   from 2013: F × G + (U / (U − G) − G / (U − G) × F) × (pay − G)
//            = (F × G × (U − G) + (U − G × F) × (pay − G)) / (U − G)
// and from October 2022 the employee's own base U / (U − 520) × (pay − 520).
TEST(UebergangsbereichTest, ReducedBaseOfEveryFormula) {
  constexpr double kKeine = -1;
  struct Case {
    const char* name;
    int16_t jahr, monat, altRecht;
    double lohn;
    double basis;
    double basisAN;
  };
  const Case cases[] = {
      // 0.5995 × 400 + 1.4005 × 200 = 239.80 + 280.10
      {"April 2003", 103, 4, 0, 600, 519.90, kKeine},
      // 0.5952 × 400 + 1.4048 × 100 = 238.08 + 140.48
      {"2004", 104, 5, 0, 500, 378.56, kKeine},
      // 0.5967 × 400 + 1.4033 × 200 = 238.68 + 280.66
      {"June 2006", 106, 6, 0, 600, 519.34, kKeine},
      // 0.716 × 400 + 1.284 × 200 = 286.40 + 256.80: the same pay, another factor
      {"July 2006", 106, 7, 0, 600, 543.20, kKeine},
      // 0.7673 × 400 + 1.2327 × 50.55 = 306.92 + 62.312985 = 369.232985
      {"2007", 107, 3, 0, 450.55, 369.23, kKeine},
      // 0.7732 × 400 + 1.2268 × 399.99 = 309.28 + 490.707732 = 799.987732
      {"2008 one cent below the limit", 108, 3, 0, 799.99, 799.99, kKeine},
      // 0.7472 × 400 + 1.2528 × 0.01 = 298.88 + 0.012528
      {"2009 one cent above the mini-job limit", 109, 3, 0, 400.01, 298.89, kKeine},
      // 0.7585 × 400 + 1.2415 × 200 = 303.40 + 248.30
      {"2010", 110, 3, 0, 600, 551.70, kKeine},
      // 0.7435 × 400 + 1.2565 × 300 = 297.40 + 376.95
      {"2011", 111, 3, 0, 700, 674.35, kKeine},
      // 0.7491 × 400 + 1.2509 × 400 = 800: the base meets the pay at the upper limit
      {"2012 at the upper limit", 112, 3, 0, 800, 800.00, kKeine},
      // (0.7605 × 450 × 400 + (850 − 342.225) × 150) / 400 = (136890 + 76166.25) / 400
      // = 532.640625
      {"2013", 113, 3, 0, 600, 532.64, kKeine},
      // old law, pay up to 450: 0.7605 × 400 + 1.2395 × 30 = 304.20 + 37.185 = 341.385,
      // exactly on half a cent, so it rounds up
      {"2013 old law 430", 113, 3, 1, 430, 341.39, kKeine},
      // old law above 450 takes the 2013 formula: (136890 + 507.775 × 10) / 400 = 354.919375
      {"2013 old law 460", 113, 3, 1, 460, 354.92, kKeine},
      // (136890 + 507.775 × 0.01) / 400 = 342.2376944
      {"2014", 114, 3, 0, 450.01, 342.24, kKeine},
      // (0.7585 × 450 × 400 + (850 − 341.325) × 250) / 400 = (136530 + 127168.75) / 400
      // = 659.246875
      {"2015", 115, 3, 0, 700, 659.25, kKeine},
      // (0.7547 × 450 × 400 + (850 − 339.615) × 50) / 400 = (135846 + 25519.25) / 400
      // = 403.413125
      {"2016", 116, 3, 0, 500, 403.41, kKeine},
      // at U the base is U: (337.905 × 400 + 512.095 × 400) / 400 = 850
      {"2017 at the upper limit", 117, 3, 0, 850, 850.00, kKeine},
      // (135846 + 510.385 × 150) / 400 = 531.009375
      {"2018", 118, 3, 0, 600, 531.01, kKeine},
      // (0.7566 × 450 × 400 + (850 − 340.47) × 350) / 400 = (136188 + 178335.5) / 400
      // = 786.30875
      {"June 2019", 119, 6, 0, 800, 786.31, kKeine},
      // (340.47 × 850 + (1300 − 340.47) × 550) / 850 = (289399.5 + 527741.5) / 850
      // = 961.3423529
      {"July 2019", 119, 7, 0, 1000, 961.34, kKeine},
      // at U: (339.615 × 850 + 960.385 × 850) / 850 = 1300
      {"2020 at the upper limit", 120, 3, 0, 1300, 1300.00, kKeine},
      // (0.7509 × 450 × 850 + (1300 − 337.905) × 450) / 850 = (287219.25 + 432942.75) / 850
      // = 847.2494118
      {"2021", 121, 3, 0, 900, 847.25, kKeine},
      // (287219.25 + 962.095 × 550) / 850 = 816371.5 / 850 = 960.4370588
      {"September 2022", 122, 9, 0, 1000, 960.44, kKeine},
      // (0.7009 × 520 × 1080 + (1600 − 364.468) × 480) / 1080 = (393625.44 + 593055.36) / 1080
      // = 913.5933333; own base 1600 × 480 / 1080 = 711.1111
      {"October 2022", 122, 10, 0, 1000, 913.59, 711.11},
      // 364.468 + 1235.532 × 0.01 / 1080 = 364.4794; own base 1600 × 0.01 / 1080 = 0.0148
      {"October 2022 one cent above the limit", 122, 10, 0, 520.01, 364.48, 0.01},
      // 0.6922 × 520 + (2000/1480 − 520/1480 × 0.6922) × 480 = 891.8540541;
      // own base 2000/1480 × 480 = 648.6486
      {"2023", 123, 3, 0, 1000, 891.85, 648.65},
      // at U both bases are the pay
      {"2023 at the upper limit", 123, 3, 0, 2000, 2000.00, 2000.00},
  };
  for (const Case& c : cases) {
    Rechenumgebung u;
    ZonenProfil(u, c.jahr, c.monat, c.lohn, c.altRecht);
    BeschaeftigungFestlegen(u.k);
    ASSERT_TRUE(UebergangsbereichBeitraege(u.k)) << c.name;
    EXPECT_EQ(AlsWaehrung(u.rs.GleitzoneEntgeltAN), c.basis) << c.name;
    EXPECT_EQ(u.rs.GleitzoneVollEntgelt, Euro(c.lohn)) << c.name;
    EXPECT_EQ(u.rs.SVBruttoUngemindert, Euro(c.lohn)) << c.name;
    EXPECT_EQ(u.lohn.SVEntgelt, Euro(c.lohn)) << c.name << ": the unreduced pay again";
    if (c.basisAN != kKeine) {
      EXPECT_EQ(AlsWaehrung(u.rs.UebergangBasisAN), c.basisAN) << c.name;
    }
  }
}

TEST(UebergangsbereichTest, ZoneTest) {
  struct Case {
    const char* name;
    int16_t jahr, monat;
    double lohn;
    int16_t gleitzoneAn;
    bool expected;
  };
  const Case cases[] = {
      {"pay equal to the mini-job limit", 110, 5, 400, -1, false},
      {"one cent above it", 110, 5, 400.01, -1, true},
      {"pay equal to the upper limit", 110, 5, 800, -1, true},
      {"one cent above the upper limit", 110, 5, 800.01, -1, false},
      {"zone switched off", 110, 5, 600, 0, false},
      {"March 2003", 103, 3, 600, -1, false},
      {"April 2003", 103, 4, 600, -1, true},
      {"2023 at its upper limit", 123, 5, 2000, -1, true},
  };
  for (const Case& c : cases) {
    Rechenumgebung u;
    ZonenProfil(u, c.jahr, c.monat, c.lohn);
    u.rs.GleitzoneAn = c.gleitzoneAn;
    u.rs.GleitzoneEntgeltAN = Euro(1);
    u.lohn.ANBeitragKV = 99;
    BeschaeftigungFestlegen(u.k);
    EXPECT_EQ(UebergangsbereichBeitraege(u.k), c.expected) << c.name;
    // Every call sets the unreduced pay; outside the zone nothing else changes.
    EXPECT_EQ(u.rs.SVBruttoUngemindert, Euro(c.lohn)) << c.name;
    EXPECT_EQ(u.lohn.SVEntgelt, Euro(c.lohn)) << c.name;
    if (!c.expected) {
      EXPECT_EQ(u.rs.GleitzoneEntgeltAN, Euro(1)) << c.name;
      EXPECT_EQ(u.lohn.ANBeitragKV, 99) << c.name;
    }
  }
}

// 2013 under the old law: the limits 400 and 800 reach the zone test through the mini-job
// limit the year setter leaves, so a pay of 430 lies in the zone and 801 does not.
TEST(UebergangsbereichTest, OldLawLimitsReachTheZoneTest) {
  Rechenumgebung u;
  ZonenProfil(u, 113, 3, 430, 1);
  BeschaeftigungFestlegen(u.k);
  EXPECT_TRUE(UebergangsbereichBeitraege(u.k));
  EXPECT_EQ(u.rs.GleitzoneObergrenze, 800);
  u.lohn.SVEntgelt = Euro(801);
  BeschaeftigungFestlegen(u.k);
  EXPECT_FALSE(UebergangsbereichBeitraege(u.k));
}

// To September 2022 the employee pays the total on BE less the employer's half on V; ANB
// is half the contribution, rounded half up to cents.
TEST(UebergangsbereichTest, ContributionsToSeptember2022) {
  struct Case {
    const char* name;
    int16_t jahr, monat;
    double lohn;
    Saetze saetze;
    int16_t zuschlagPflicht;
    float zuAbschlag;
    int16_t aufstockung;
    Land land;
    double kv, pv, av, rv, kvZusatz;
  };
  // 2010, pay 600: BE 551.70 (see above), rates 14.0 + 0.9, care 1.95, pension 19.9, 2.8:
  //   the 0.9 points are the employee's alone, on BE, rounded on their own:
  //   551.70 × 0.9 % = 4.97 (4.9653)
  //   KV 2 × ANB(551.70, 14.0) − ANB(600, 14.0) + 4.97 = 2 × 38.62 (38.619) − 42.00 + 4.97
  //      = 40.21
  //   PV 2 × ANB(551.70, 1.95) − ANB(600, 1.95) = 2 × 5.38 (5.379075) − 5.85 = 4.91
  //   AV 2 × ANB(551.70, 2.8) − ANB(600, 2.8) = 2 × 7.72 (7.7238) − 8.40 = 7.04
  //   RV 2 × ANB(551.70, 19.9) − ANB(600, 19.9) = 2 × 54.89 (54.89415) − 59.70 = 50.08
  // July 2019, pay 1000: BE 961.34, 14.6 + extra 0.9, care 3.05, pension 18.6, 2.5:
  //   extra part 2 × ANB(961.34, 0.9) − ANB(1000, 0.9) = 2 × 4.33 (4.32603) − 4.50 = 4.16
  //   KV 2 × ANB(961.34, 15.5) − ANB(1000, 15.5) = 2 × 74.50 (74.50385) − 77.50 = 71.50
  //   PV 2 × ANB(961.34, 3.05) − ANB(1000, 3.05) = 2 × 14.66 (14.660435) − 15.25 = 14.07
  //   AV 2 × ANB(961.34, 2.5) − ANB(1000, 2.5) = 2 × 12.02 (12.01675) − 12.50 = 11.54
  //   RV 2 × ANB(961.34, 18.6) − ANB(1000, 18.6) = 2 × 89.40 (89.40462) − 93.00 = 85.80
  // June 2019, pay 800: BE 786.31; RV 2 × 73.13 (73.12683) − 74.40 = 71.86, and with the
  //   waiver of the reduction the ordinary half on V: 800 × 9.3 % = 74.40.
  const Case cases[] = {
      {"2010", 110, 5, 600, k2010, 0, 0.25f, 0, Land::west, 40.21, 4.91, 7.04, 50.08, 4.97},
      // care with the childless surcharge, the employee's alone on BE:
      // 2 × ANB(551.70, 1.95) − 5.85 + 551.70 × 0.25 % = 10.76 − 5.85 + 1.38 (1.37925)
      {"2010 childless", 110, 5, 600, k2010, 1, 0.25f, 0, Land::west, 40.21, 6.29, 7.04, 50.08, 4.97},
      // Saxony: the employer's half on V is on 0.95: 10.76 − ANB(600, 0.95) = 10.76 − 2.85
      {"2010 Saxony", 110, 5, 600, k2010, 0, 0.25f, 0, Land::sachsen, 40.21, 7.91, 7.04, 50.08, 4.97},
      {"2010 reduction waived", 110, 5, 600, k2010, 0, 0.25f, -1, Land::west, 40.21, 4.91, 7.04, 59.70, 4.97},
      {"July 2019", 119, 7, 1000, k2019, 0, 0.25f, 0, Land::west, 71.50, 14.07, 11.54, 85.80, 4.16},
      // the waiver ended on 30 June 2019
      {"July 2019 waiver ended", 119, 7, 1000, k2019, 0, 0.25f, -1, Land::west, 71.50, 14.07, 11.54, 85.80, 4.16},
  };
  for (const Case& c : cases) {
    Rechenumgebung u;
    ZonenProfil(u, c.jahr, c.monat, c.lohn, 0, c.saetze);
    PflegeUndLand(u, c.zuschlagPflicht, c.zuAbschlag, c.land);
    u.rs.MiniJobRVAufstockung = c.aufstockung;
    BeschaeftigungFestlegen(u.k);
    ASSERT_TRUE(UebergangsbereichBeitraege(u.k)) << c.name;
    EXPECT_EQ(AlsWaehrung(u.lohn.ANBeitragKV), c.kv) << c.name;
    EXPECT_EQ(AlsWaehrung(u.lohn.ANBeitragPV), c.pv) << c.name;
    EXPECT_EQ(AlsWaehrung(u.lohn.ANBeitragAV), c.av) << c.name;
    EXPECT_EQ(AlsWaehrung(u.lohn.ANBeitragRV), c.rv) << c.name;
    EXPECT_EQ(AlsWaehrung(u.rs.KVZusatzBeitragAN), c.kvZusatz) << c.name;
  }

  // June 2019, pay 800, with and without the waiver.
  for (const int16_t aufstockung : {int16_t{0}, int16_t{-1}}) {
    Rechenumgebung u;
    ZonenProfil(u, 119, 6, 800, 0, k2019);
    u.rs.MiniJobRVAufstockung = aufstockung;
    BeschaeftigungFestlegen(u.k);
    ASSERT_TRUE(UebergangsbereichBeitraege(u.k));
    EXPECT_EQ(AlsWaehrung(u.lohn.ANBeitragRV), aufstockung != 0 ? 74.40 : 71.86);
  }
}

// The parts the employee bears alone (the 0.9 points July 2005 to 2014, the extra rate 2015
// to 2018, the childless surcharge) are computed on their own base and rounded on their own,
// not halved, rounded and doubled with the shared rate; from July 2023 a reduction for
// children is part of the employee's care rate, one product on his own base. Rounding the
// parts together differed from the law by a cent or two in these cases (old figure in
// brackets at the end of each derivation).
TEST(UebergangsbereichTest, EmployeeAlonePartsRoundedOnTheirOwn) {
  constexpr Saetze k2014{14.6f, 0, 2.05f, 18.9f, 3.0f, 1, 1};     // 15.5 with the 0.9 points
  constexpr Saetze k2016{14.6f, 1.1f, 2.35f, 18.7f, 3.0f, 0, 1};  // extra rate 1.1, the employee's
  constexpr Saetze k2022{14.6f, 1.3f, 3.05f, 18.6f, 2.4f, 0, 1};
  struct Case {
    const char* name;
    int16_t jahr, monat;
    double lohn;
    Saetze saetze;
    float pv;
    int16_t zuschlagPflicht;
    float zuAbschlag;
    Land land;
    double kv, anPV;
  };
  const Case cases[] = {
      // 2014 East (Brandenburg), pay 667.24: BE = (0.7605 × 450 × 400 + (850 − 342.225)
      // × 217.24) / 400 = 617.9976025 -> 618.00.
      // KV 2 × ANB(618.00, 14.6) − ANB(667.24, 14.6) + 618.00 × 0.9 %
      //    = 2 × 45.11 (45.114) − 48.71 (48.70852) + 5.56 (5.562) = 47.07   (47.09)
      // PV 2 × ANB(618.00, 2.05) − ANB(667.24, 2.05) = 2 × 6.33 (6.3345) − 6.84 (6.83921) = 5.82
      {"2014 East", 114, 5, 667.24, k2014, 2.05f, 0, 0.25f, Land::ost, 47.07, 5.82},
      // 2016, pay 700, childless: BE = (0.7547 × 450 × 400 + (850 − 339.615) × 250) / 400
      // = 658.605625 -> 658.61.
      // KV 2 × ANB(658.61, 14.6) − ANB(700, 14.6) + 658.61 × 1.1 %
      //    = 2 × 48.08 (48.07853) − 51.10 + 7.24 (7.24471) = 52.30
      // PV 2 × ANB(658.61, 2.35) − ANB(700, 2.35) + 658.61 × 0.25 %
      //    = 2 × 7.74 (7.7386675) − 8.23 (8.225) + 1.65 (1.646525) = 8.90
      {"2016 extra rate, childless", 116, 5, 700, k2016, 2.35f, 1, 0.25f, Land::west, 52.30, 8.90},
      // January 2022, pay 750, childless: BE = (0.7509 × 450 × 850 + (1300 − 337.905) × 300)
      // / 850 = 677.4679412 -> 677.47. From 2019 the extra rate is shared:
      // KV 2 × ANB(677.47, 15.9) − ANB(750, 15.9) = 2 × 53.86 (53.858865) − 59.63 (59.625)
      //    = 48.09
      // PV 2 × ANB(677.47, 3.05) − ANB(750, 3.05) + 677.47 × 0.35 %
      //    = 2 × 10.33 (10.3314175) − 11.44 (11.4375) + 2.37 (2.371145) = 11.59   (11.60)
      {"January 2022 childless", 122, 1, 750, k2022, 3.05f, 1, 0.35f, Land::west, 48.09, 11.59},
      // July 2023, pay 1000, childless: BE 891.85, own base 648.65 (see above); health
      // 14.6 + 1.6: KV ANB(648.65, 16.2) = 52.54 (52.54065).
      // PV ANB(648.65, 3.4) + 891.85 × 0.6 % = 11.03 (11.02705) + 5.35 (5.3511) = 16.38
      //    (16.39)
      {"July 2023 childless", 123, 7, 1000, k2023, 3.4f, 1, 0.6f, Land::west, 52.54, 16.38},
      // July 2023, pay 525, two children (−0.25): BE = 0.6922 × 520 + (2000/1480 − 520/1480
      // × 0.6922) × 5 = 365.4847297 -> 365.48; own base 2000/1480 × 5 = 6.7567568 -> 6.76.
      // KV ANB(6.76, 16.2) = 0.55 (0.54756).
      // PV on the employee's reduced rate 1.7 − 0.25 = 1.45 %: 6.76 × 1.45 % = 0.10 (0.09802)
      //    (0.09: 0.11 less twice the rounded 0.01 of 0.125 %)
      {"July 2023 two children", 123, 7, 525, k2023, 3.4f, 1, -0.25f, Land::west, 0.55, 0.10},
  };
  for (const Case& c : cases) {
    Rechenumgebung u;
    ZonenProfil(u, c.jahr, c.monat, c.lohn, 0, c.saetze);
    u.rs.BeitrSatzPV = c.pv;
    PflegeUndLand(u, c.zuschlagPflicht, c.zuAbschlag, c.land);
    BeschaeftigungFestlegen(u.k);
    ASSERT_TRUE(UebergangsbereichBeitraege(u.k)) << c.name;
    EXPECT_EQ(AlsWaehrung(u.lohn.ANBeitragKV), c.kv) << c.name;
    EXPECT_EQ(AlsWaehrung(u.lohn.ANBeitragPV), c.anPV) << c.name;
  }
}

TEST(UebergangsbereichTest, SwitchedOffHealthAndCareAreZero) {
  Rechenumgebung u;
  ZonenProfil(u, 110, 5, 600);
  u.rs.BeitrSatzKV = 0;
  u.rs.BeitrSatzPV = 0;
  BeschaeftigungFestlegen(u.k);
  ASSERT_TRUE(UebergangsbereichBeitraege(u.k));
  EXPECT_EQ(u.lohn.ANBeitragKV, 0);
  EXPECT_EQ(u.lohn.ANBeitragPV, 0);
  EXPECT_EQ(AlsWaehrung(u.lohn.ANBeitragRV), 50.08);
}

// From October 2022: the employee's share on his own base, the total on BE, the employer's
// share the difference. 2023, pay 1000: BE 891.85, own base 648.65; health 14.6 + extra 1.6
// = 16.2, care 3.05 (3.4 from July), pension 18.6, unemployment 2.6.
//   KV  ANB(648.65, 16.2) = 52.54 (52.54065); total 2 × ANB(891.85, 16.2) = 2 × 72.24
//       (72.23985) = 144.48; employer 91.94
//   PV  ANB(648.65, 3.05) = 9.89 (9.8919125); total 2 × ANB(891.85, 3.05) = 2 × 13.60
//       (13.6007125) = 27.20; employer 17.31
//   AV  ANB(648.65, 2.6) = 8.43 (8.43245); total 2 × ANB(891.85, 2.6) = 2 × 11.59 (11.59405)
//       = 23.18; employer 14.75
//   RV  2 × ANB(648.65, 9.3) = 2 × 30.16 (30.162225) = 60.32; total 2 × ANB(891.85, 18.6)
//       = 2 × 82.94 (82.94205) = 165.88; employer 105.56
//   extra-rate part of the employee's health share ANB(648.65, 1.6) = 5.19 (5.1892)
TEST(UebergangsbereichTest, ContributionsFromOctober2022) {
  struct Case {
    const char* name;
    int16_t monat;
    float pv;
    int16_t zuschlagPflicht;
    float zuAbschlag;
    Land land;
    double anPV, agPV;
  };
  const Case cases[] = {
      {"2023", 3, 3.05f, 0, 0.35f, Land::west, 9.89, 17.31},
      // the childless surcharge, the employee's alone, on BE and rounded on its own:
      // s = 891.85 × 0.35 % = 3.12 (3.121475); 9.89 + 3.12 = 13.01, total 27.20 + 3.12 = 30.32
      {"2023 childless", 3, 3.05f, 1, 0.35f, Land::west, 13.01, 17.31},
      // July 2023, two children: the employee's reduced rate 1.7 − 0.25 = 1.45 % on the own
      // base, one product: 648.65 × 1.45 % = 9.41 (9.405425); against ANB(648.65, 3.4) = 11.03
      // (11.02705) the reduction is s = −1.62; total 2 × ANB(891.85, 3.4) − 1.62 = 2 × 15.16
      // (15.16145) − 1.62 = 28.70, so the employer's 30.32 − 11.03 is untouched by it
      {"July 2023 two children", 7, 3.4f, 1, -0.25f, Land::west, 9.41, 19.29},
      // Saxony: the employee's rate part one point higher, ANB(648.65, 4.05) = 13.14
      // (13.1351625); employer 27.20 − 13.14
      {"2023 Saxony", 3, 3.05f, 0, 0.35f, Land::sachsen, 13.14, 14.06},
  };
  for (const Case& c : cases) {
    Rechenumgebung u;
    ZonenProfil(u, 123, c.monat, 1000, 0, k2023);
    u.rs.BeitrSatzPV = c.pv;
    PflegeUndLand(u, c.zuschlagPflicht, c.zuAbschlag, c.land);
    BeschaeftigungFestlegen(u.k);
    ASSERT_TRUE(UebergangsbereichBeitraege(u.k)) << c.name;
    EXPECT_EQ(AlsWaehrung(u.lohn.ANBeitragKV), 52.54) << c.name;
    EXPECT_EQ(AlsWaehrung(u.rs.UebergangAGKV), 91.94) << c.name;
    EXPECT_EQ(AlsWaehrung(u.rs.KVZusatzBeitragAN), 5.19) << c.name;
    EXPECT_EQ(AlsWaehrung(u.lohn.ANBeitragPV), c.anPV) << c.name;
    EXPECT_EQ(AlsWaehrung(u.rs.UebergangAGPV), c.agPV) << c.name;
    EXPECT_EQ(AlsWaehrung(u.lohn.ANBeitragAV), 8.43) << c.name;
    EXPECT_EQ(AlsWaehrung(u.rs.UebergangAGAV), 14.75) << c.name;
    EXPECT_EQ(AlsWaehrung(u.lohn.ANBeitragRV), 60.32) << c.name;
    EXPECT_EQ(AlsWaehrung(u.rs.UebergangAGRV), 105.56) << c.name;
  }
}

// A drawer of an old-age pension whose rates are off pays neither pension nor unemployment
// contributions; the employer pays its half at the year's rates on the pay, not on BE (the
// reduced base is one of insured employees only): ANB(1000, 18.6) = 93.00, ANB(1000, 2.6) =
// 13.00 (on BE 891.85 it was 82.94 and 11.59). A rate switched back on makes him insured in
// that branch, pension tick or not: the figures of the 2023 row above (employee 60.32 and
// 8.43 on his base 648.65, employer 105.56 and 14.75).
TEST(UebergangsbereichTest, PensionDrawerFromOctober2022ByTheRatesInForce) {
  struct Fall {
    const char* name;
    bool rvAn, avAn;
    double anRV, agRV, anAV, agAV;
  };
  const Fall faelle[] = {
      {"rates off", false, false, 0, 93.00, 0, 13.00},
      {"rates back on", true, true, 60.32, 105.56, 8.43, 14.75},
      {"unemployment rate alone back on", false, true, 0, 93.00, 8.43, 14.75},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Rechenumgebung u;
    ZonenProfil(u, 123, 3, 1000, 0, k2023);
    u.rs.Alter64 = 1;
    u.rs.AltersrentenBezug = 1;
    if (!f.rvAn) u.rs.BeitrSatzRV = 0;
    if (!f.avAn) u.rs.BeitrSatzAV = 0;
    // What the recomputation decides when it takes its inputs.
    u.k.lauf.Altersfrei = AltersfreiheitBestimmen(u.rs, u.rs.LStTabelle);
    BeschaeftigungFestlegen(u.k);
    ASSERT_TRUE(UebergangsbereichBeitraege(u.k));
    EXPECT_EQ(AlsWaehrung(u.lohn.ANBeitragRV), f.anRV);
    EXPECT_EQ(AlsWaehrung(u.rs.UebergangAGRV), f.agRV);
    EXPECT_EQ(AlsWaehrung(u.lohn.ANBeitragAV), f.anAV);
    EXPECT_EQ(AlsWaehrung(u.rs.UebergangAGAV), f.agAV);
    EXPECT_EQ(AlsWaehrung(u.lohn.ANBeitragKV), 52.54);
  }
}

// The employer's zone shares belong to the runs in the zone from October 2022; an earlier
// period's zone run leaves them as they were.
TEST(UebergangsbereichTest, EmployerSharesOnlyFromOctober2022) {
  Rechenumgebung u;
  ZonenProfil(u, 122, 9, 1000, 0, k2019);
  u.rs.UebergangAGKV = Euro(7);
  u.rs.UebergangBasisAN = Euro(8);
  BeschaeftigungFestlegen(u.k);
  ASSERT_TRUE(UebergangsbereichBeitraege(u.k));
  EXPECT_EQ(u.rs.UebergangAGKV, Euro(7));
  EXPECT_EQ(u.rs.UebergangBasisAN, Euro(8));
}

// Saarland from 2004: the chamber contribution on the unreduced pay, without threshold or
// maximum: Int(600 × 0.15) / 100 = 0.90 (the base cap 0.75 × 5500 = 4125 is not reached).
TEST(UebergangsbereichTest, SaarlandChamberOnUnreducedPay) {
  struct Case {
    const char* name;
    int16_t jahr;
    int16_t land;
    float expected;
  };
  const Case cases[] = {
      {"Saarland 2010", 110, 9, 0.90f},
      {"Saarland 2003 keeps the ordinary value", 103, 9, 0.25f},
      {"Bremen keeps the ordinary value", 110, 3, 0.25f},
  };
  for (const Case& c : cases) {
    Rechenumgebung u;
    ZonenProfil(u, c.jahr, 5, 600);
    u.rs.LandIndex = c.land;
    u.rs.BemGrenzeRV = 5500;
    u.rs.KammerSatz = 0.15f;
    u.rs.KammerBeitragMonat = 0.25f;
    BeschaeftigungFestlegen(u.k);
    ASSERT_TRUE(UebergangsbereichBeitraege(u.k)) << c.name;
    EXPECT_FLOAT_EQ(u.rs.KammerBeitragMonat, c.expected) << c.name;
  }
}

}  // namespace
}  // namespace tarvex::core
