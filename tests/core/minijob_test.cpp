#include "core/rechnung/minijob.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/rechnung/beschaeftigung.hpp"
#include "core/rechnung/uebergangsbereich.hpp"
#include "rechen_fixture.hpp"
#include "tests/support/betraege.hpp"

namespace tarvex::core {
namespace {

using testing::Rechenumgebung;

using support::Euro;

// An amount as the currency type holds it, four decimals, compared exactly (see the
// transition-zone tests).
double AlsWaehrung(double x) { return Currency::FromDouble(x).ToDouble(); }
double AlsWaehrung(Currency x) { return x.ToDouble(); }
double AlsWaehrung(const Variant& x) { return AlsWaehrung(x.ToDouble()); }

void MiniJobProfil(Rechenumgebung& u, int16_t jahr, int16_t monat, double lohn, int16_t svArt) {
  u.Grundprofil(jahr, monat, 14.0f);
  u.rs.MiniJobOptionenAn = -1;
  u.rs.MiniJobSVArt = svArt;
  u.rs.PVZuschlagPflicht = 0;
  u.lohn.SVEntgelt = Euro(lohn);
}

// The employee's pension top-up, with p the pay, R the pension rate and f the employer's flat
// pension rate (12 %, 15 % from July 2006, 5 % for household jobs), all as exact decimals and
// each amount rounded half up to cents (r2). Above the minimum base (300 DM, 155, from 2013
// 175) the top-up is r2(p × (R − f) / 100); up to it the full contribution on the base,
// r2(base × R / 100), less the employer's flat contribution r2(p × f / 100), however small p.
TEST(MiniJobBeitraegeTest, PensionTopUp) {
  struct Case {
    const char* name;
    int16_t jahr, monat, svArt;
    float rv;
    double lohn;
    double expected;
  };
  const Case cases[] = {
      // r2(300 × 4.9 / 100 = 14.70)
      {"2010, 300", 110, 5, 0, 19.9f, 300, 14.70},
      // Ties round up in every year, whatever the single-precision rate: 425 × 3.9 / 100 =
      // 16.575, 16.58; 375 × 4.9 / 100 = 18.375, 18.38; 305 × 7.3 / 100 = 22.265, 22.27.
      {"June 2013, 425", 113, 6, 0, 18.9f, 425, 16.58},
      {"May 2010, 375", 110, 5, 0, 19.9f, 375, 18.38},
      {"April 2000, 305 DM", 100, 4, 0, 19.3f, 305, 22.27},
      // household: r2(155 × 19.6 / 100 = 30.38) − r2(150 × 5 / 100 = 7.50)
      {"2012 household, 150", 112, 5, 5, 19.6f, 150, 22.88},
      // The full contribution on 300 DM less the employer's 12 % of the pay, however small:
      // 300 × 19.3 / 100 = 57.90 − 50 × 12 / 100 = 6.00 = 51.90.
      {"April 2000, 50 DM", 100, 4, 0, 19.3f, 50, 51.90},
      // 57.90 − r2(0.01 × 0.12 = 0.0012) = 57.90 − 0.00
      {"2000, one pfennig", 100, 5, 0, 19.3f, 0.01, 57.90},
      // 57.90 − r2(200 × 0.12 = 24.00)
      {"2000, 200 DM", 100, 5, 0, 19.3f, 200, 33.90},
      // 57.90 − 36.00 at the minimum base itself
      {"2000, 300 DM", 100, 5, 0, 19.3f, 300, 21.90},
      // r2(400 × 7.3 / 100 = 29.20)
      {"2000, 400 DM", 100, 5, 0, 19.3f, 400, 29.20},
      // 155 × 19.5 / 100 = 30.225, half a cent, 30.23; less 100 × 0.12 = 12.00
      {"2004, 100", 104, 5, 1, 19.5f, 100, 18.23},
      // Pension only, below 155 × 19.5 % = 30.225 too: 30.23 − r2(20 × 0.12 = 2.40)
      {"2005 pension only, 20", 105, 5, 1, 19.5f, 20, 27.83},
      // r2(300 × 7.5 / 100 = 22.50)
      {"2004, 300", 104, 5, 1, 19.5f, 300, 22.50},
      // 30.23 − r2(155 × 0.12 = 18.60)
      {"June 2006, 155", 106, 6, 0, 19.5f, 155, 11.63},
      // from July 2006 the flat share is 15 %: 30.23 − r2(155 × 0.15 = 23.25)
      {"July 2006, 155", 106, 7, 0, 19.5f, 155, 6.98},
      // 155 × 19.9 / 100 = 30.845, 30.85; less 15.00
      {"2009, 100", 109, 5, 0, 19.9f, 100, 15.85},
      // household 5 %: 30.85 − 5.00
      {"2009 household, 100", 109, 5, 5, 19.9f, 100, 25.85},
      // 175 × 18.9 / 100 = 33.075, 33.08; less 15.00
      {"2013, 100", 113, 5, 0, 18.9f, 100, 18.08},
      // The employer's part rounds half up too: 10.10 × 0.15 = 1.515, 1.52; 33.08 − 1.52
      {"2013, 10.10", 113, 5, 0, 18.9f, 10.10, 31.56},
      // 33.08 − r2(175 × 0.15 = 26.25)
      {"2013, at the minimum base", 113, 5, 0, 18.9f, 175, 6.83},
      // r2(175.01 × 3.9 / 100 = 6.825390)
      {"2013, one cent above it", 113, 5, 0, 18.9f, 175.01, 6.83},
      // r2(300 × 13.9 / 100)
      {"2013 household, 300", 113, 5, 5, 18.9f, 300, 41.70},
      // no pay, no top-up (not the full minimum contribution)
      {"2013, no pay", 113, 5, 0, 18.9f, 0, 0},
      // Before April 1999 there is no flat contribution to top up; from April 1999
      // r2(500 × (19.5 − 12) / 100 = 37.50).
      {"February 1999, 500 DM", 99, 2, 0, 20.3f, 500, 0},
      {"April 1999, 500 DM", 99, 4, 0, 19.5f, 500, 37.50},
  };
  for (const Case& c : cases) {
    Rechenumgebung u;
    MiniJobProfil(u, c.jahr, c.monat, c.lohn, c.svArt);
    u.rs.BeitrSatzRV = c.rv;
    u.rs.MiniJobRVAufstockung = -1;
    u.rs.KVZusatzBeitragAN = Euro(3);
    BeschaeftigungFestlegen(u.k);
    ASSERT_TRUE(MiniJobBeitraege(u.k)) << c.name;
    EXPECT_EQ(AlsWaehrung(u.lohn.ANBeitragRV), c.expected) << c.name;
    EXPECT_EQ(u.lohn.ANBeitragKV, 0) << c.name;
    EXPECT_EQ(u.lohn.ANBeitragAV, 0) << c.name;
    EXPECT_EQ(u.lohn.ANBeitragPV, 0) << c.name;
    EXPECT_EQ(u.rs.KVZusatzBeitragAN, Currency{}) << c.name;
  }
}

TEST(MiniJobBeitraegeTest, OptionsWithoutEmployeeContributions) {
  struct Case {
    const char* name;
    int16_t svArt, aufstockung;
  };
  const Case cases[] = {
      {"flat rates without top-up", 0, 0}, {"flat pension rate only", 1, 0}, {"household without top-up", 5, 0},
      {"low-earner rule", 3, 0},           {"free of contributions", 4, 0},
  };
  for (const Case& c : cases) {
    Rechenumgebung u;
    MiniJobProfil(u, 110, 5, 300, c.svArt);
    u.rs.MiniJobRVAufstockung = c.aufstockung;
    u.lohn.ANBeitragRV = u.lohn.ANBeitragKV = u.lohn.ANBeitragAV = u.lohn.ANBeitragPV = 9;
    BeschaeftigungFestlegen(u.k);
    ASSERT_TRUE(MiniJobBeitraege(u.k)) << c.name;
    EXPECT_EQ(u.lohn.ANBeitragKV + u.lohn.ANBeitragRV + u.lohn.ANBeitragAV + u.lohn.ANBeitragPV, 0) << c.name;
  }
}

// Regular contributions: health, care and pension as in an ordinary employment, no
// unemployment contribution and no deduction of pension payments.
TEST(MiniJobBeitraegeTest, RegularContributions) {
  struct Case {
    const char* name;
    int16_t jahr;
    double lohn;
    float kv, zusatz, pv, rv;
    int16_t sonderBis2014;
    int16_t zuschlagPflicht;
    double anKV, kvZusatz, anPV, anRV;
  };
  const Case cases[] = {
      // 2010, 300: health 14.0 + 1.8 (the whole 0.9 points) = 15.8: 300 × 7.9 % = 23.70, of
      // which 300 × 0.9 % = 2.70 from the special contribution; care 300 × 1.95 / 200 =
      // 2.925, 2.93; pension 300 × 19.9 / 200 = 29.85
      {"2010", 110, 300, 14.0f, 0, 1.95f, 19.9f, 1, 0, 23.70, 2.70, 2.93, 29.85},
      // childless: care on 1.95 + 2 × 0.25 = 2.45: 300 × 2.45 / 200 = 3.675, 3.68
      {"2010 childless", 110, 300, 14.0f, 0, 1.95f, 19.9f, 1, 1, 23.70, 2.70, 3.68, 29.85},
      // 2019, 400: health 14.6 + 2 × 0.9 / 2 = 15.5: 31.00, of which 400 × 0.45 % = 1.80;
      // care 400 × 3.05 / 200 = 6.10; pension 400 × 9.3 % = 37.20
      {"2019", 119, 400, 14.6f, 0.9f, 3.05f, 18.6f, 0, 0, 31.00, 1.80, 6.10, 37.20},
  };
  for (const Case& c : cases) {
    Rechenumgebung u;
    MiniJobProfil(u, c.jahr, 5, c.lohn, 2);
    u.rs.BeitrSatzKV = c.kv;
    u.rs.BeitrSatzKVZusatz = c.zusatz;
    u.rs.BeitrSatzPV = c.pv;
    u.rs.BeitrSatzRV = c.rv;
    u.rs.KVSonderbeitragBis2014 = c.sonderBis2014;
    u.rs.KVSonderbeitragAbJuli2005 = 1;
    u.rs.PVZuschlagPflicht = c.zuschlagPflicht;
    u.rs.PVZuAbschlag = 0.25f;
    u.rs.VersorgBezug = 100;  // pension payments are not deducted here
    BeschaeftigungFestlegen(u.k);
    ASSERT_TRUE(MiniJobBeitraege(u.k)) << c.name;
    EXPECT_EQ(AlsWaehrung(u.lohn.ANBeitragKV), c.anKV) << c.name;
    EXPECT_EQ(AlsWaehrung(u.rs.KVZusatzBeitragAN), c.kvZusatz) << c.name;
    EXPECT_EQ(AlsWaehrung(u.lohn.ANBeitragPV), c.anPV) << c.name;
    EXPECT_EQ(AlsWaehrung(u.lohn.ANBeitragRV), c.anRV) << c.name;
    EXPECT_EQ(u.lohn.ANBeitragAV, 0) << c.name;
  }
}

// Always voluntarily or privately insured (individual values, mode 0): the typed premiums
// less the employer's subsidies, 300 − 140 and 40 − 18.
TEST(MiniJobBeitraegeTest, RegularContributionsPrivatelyInsured) {
  Rechenumgebung u;
  MiniJobProfil(u, 110, 5, 300, 2);
  u.rs.PrivKVImmer = 1;
  u.rs.SVAutoModus = 0;
  u.rs.PrivKVBeitrag = 300;
  u.rs.PrivKVZuschuss = 140;
  u.rs.PrivPVBeitrag = 40;
  u.rs.PrivPVZuschuss = 18;
  BeschaeftigungFestlegen(u.k);
  ASSERT_TRUE(MiniJobBeitraege(u.k));
  EXPECT_EQ(AlsWaehrung(u.lohn.ANBeitragKV), 160.00);
  EXPECT_EQ(AlsWaehrung(u.lohn.ANBeitragPV), 22.00);
  EXPECT_EQ(u.lohn.ANBeitragAV, 0);
}

TEST(MiniJobBeitraegeTest, RangeTest) {
  struct Case {
    const char* name;
    double lohn;
    int16_t optionenAn;
    bool expected;
  };
  const Case cases[] = {
      {"pay equal to the limit", 400, -1, true},
      {"one cent above it", 400.01, -1, false},
      {"options off", 300, 0, false},
  };
  for (const Case& c : cases) {
    Rechenumgebung u;
    MiniJobProfil(u, 110, 5, c.lohn, 4);
    u.rs.MiniJobOptionenAn = c.optionenAn;
    u.lohn.ANBeitragKV = 9;
    BeschaeftigungFestlegen(u.k);
    EXPECT_EQ(MiniJobBeitraege(u.k), c.expected) << c.name;
    EXPECT_EQ(u.lohn.ANBeitragKV, c.expected ? 0 : 9) << c.name;
  }
}

// Personnel costs. Every case has a taxable pay T = 300 and a total gross B = 300 and the
// levies U1 1.50, U2 0.42, insolvency 0, accident 3.00 of the month and U1 2.00 of a one-off
// payment: 6.92 together. Flat rates: T + B × r + 6.92.
class MiniJobPersonalkostenTest : public ::testing::Test {
 protected:
  void Profil(int16_t jahr, int16_t monat, int16_t svArt, int16_t steuerArt) {
    u.Grundprofil(jahr, monat, 14.0f);
    u.rs.MiniJobOptionenAn = -1;
    u.rs.MiniJobSVArt = svArt;
    u.rs.MiniJobSteuerArt = steuerArt;
    u.rs.StPflMonatslohn = Euro(300);
    u.rs.BruttoMonat = Euro(300);
    u.rs.BruttoGesamt = 300;
    u.rs.SteuerfreiMonat = 0;
    u.rs.KammerBeitragMonat = 0;
    u.rs.PauschalsteuerSatz = 20;
    u.rs.SoliSatz = 5.5f;
    u.rs.KiStPauschalSatz = 7.0f;
    u.rs.PersKosten = Variant(999.0);
    u.lohn.U1Monat = Euro(1.50);
    u.lohn.U2Monat = Euro(0.42);
    u.lohn.U3Monat = Euro(0);
    u.lohn.BGMonat = Euro(3.00);
    u.lohn.U1Einmal = Euro(2.00);
  }

  Rechenumgebung u;
};

TEST_F(MiniJobPersonalkostenTest, FlatRatesByOptionAndPeriod) {
  struct Case {
    const char* name;
    int16_t jahr, monat, svArt, steuerArt;
    double expected;
  };
  const Case cases[] = {
      {"2010 flat rates, 2 % flat tax: 0.30", 110, 5, 0, 0, 396.92},
      {"2010 flat rates, regular tax: 0.28", 110, 5, 0, 1, 390.92},
      {"June 2006 flat rates, 2 % flat tax: 0.25", 106, 6, 0, 0, 381.92},
      // 0.23: 369 + 6.92, and the 20 % flat tax 60.00 with its surcharge and church tax
      // 300 × (5.5 + 7) × 20 / 10000 = 7.50
      {"June 2006 flat rates, flat taxation: 0.23", 106, 6, 0, 2, 443.42},
      {"March 2003 flat rates: 0.22", 103, 3, 0, 0, 372.92},
      {"2010 pension only, 2 % flat tax: 0.17", 110, 5, 1, 0, 357.92},
      {"2010 pension only, regular tax: 0.15", 110, 5, 1, 1, 351.92},
      {"2004 pension only, 2 % flat tax: 0.14", 104, 5, 1, 0, 348.92},
      {"March 2003 pension only: 0.12", 103, 3, 1, 0, 342.92},
      {"2010 household, 2 % flat tax: 0.12", 110, 5, 5, 0, 342.92},
      {"2010 household, regular tax: 0.10", 110, 5, 5, 1, 336.92},
      {"March 2003 household: 0.10", 103, 3, 5, 0, 336.92},
      // T alone (regular taxation: no flat tax)
      {"2010 free of contributions", 110, 5, 4, 1, 306.92},
      // T + 60.00 + 7.50
      {"2010 free of contributions, flat taxation", 110, 5, 4, 2, 374.42},
  };
  for (const Case& c : cases) {
    Profil(c.jahr, c.monat, c.svArt, c.steuerArt);
    BeschaeftigungFestlegen(u.k);
    MiniJobPersonalkosten(u.k);
    EXPECT_EQ(AlsWaehrung(u.rs.PersKosten), c.expected) << c.name;
  }
}

TEST_F(MiniJobPersonalkostenTest, RegularContributionsAndLowEarnerRule) {
  // Regular contributions: B + the employer's contributions 62.25 = 362.25, + 6.92.
  Profil(110, 5, 2, 1);
  u.lohn.AGSVSumme = 62.25f;
  BeschaeftigungFestlegen(u.k);
  MiniJobPersonalkosten(u.k);
  EXPECT_EQ(AlsWaehrung(u.rs.PersKosten), 369.17);

  // Low-earner rule from July 2005: the employer pays both halves of every branch, each share
  // as the employer side shows it: health 2 × r2(300 × 14.9 / 200 = 22.35) = 44.70, pension
  // 2 × 29.85 = 59.70, unemployment 2 × 4.20 = 8.40, care 2 × r2(300 × 1.95 / 200 = 2.925) =
  // 5.86: 118.66 (not one product 300 × 39.55 % = 118.65); 300 + 118.66 + 6.92.
  Profil(110, 5, 3, 1);
  u.rs.BeitrSatzPV = 1.95f;
  u.rs.BeitrSatzRV = 19.9f;
  u.rs.BeitrSatzKV = 14.0f;
  u.rs.BeitrSatzAV = 2.8f;
  BeschaeftigungFestlegen(u.k);
  MiniJobPersonalkosten(u.k);
  EXPECT_EQ(AlsWaehrung(u.rs.PersKosten), 425.58);

  // Before July 2005 without the 0.9: 300 × (1.7 + 19.5 + 14.0 + 6.5) / 100 = 125.10;
  // 300 + 125.10 + 6.92.
  Profil(104, 5, 3, 1);
  u.rs.BeitrSatzPV = 1.7f;
  u.rs.BeitrSatzRV = 19.5f;
  u.rs.BeitrSatzKV = 14.0f;
  u.rs.BeitrSatzAV = 6.5f;
  BeschaeftigungFestlegen(u.k);
  MiniJobPersonalkosten(u.k);
  EXPECT_EQ(AlsWaehrung(u.rs.PersKosten), 432.02);
}

// The personnel costs are the pay and each of the employer's amounts as it is shown, rounded
// half up to cents on its own, never one product of the pay and a summed rate: the shown parts
// add up to the total. Pay T = gross B; no levies unless named.
TEST_F(MiniJobPersonalkostenTest, EachEmployerAmountCountsAsShown) {
  struct Case {
    const char* name;
    int16_t jahr, monat, svArt, steuerArt, pauschalsteuerSatz;
    double lohn;
    double bgEinmal;
    float agSVSumme;  // the employer's shares under regular contributions
    double expected;
  };
  const Case cases[] = {
      // pension r2(360.56 × 15 % = 54.084) = 54.08, health r2(360.56 × 13 % = 46.8728) =
      // 46.87, 2 % flat tax r2(7.2112) = 7.21: 360.56 + 54.08 + 46.87 + 7.21 = 468.72, where
      // 360.56 × 1.30 = 468.728 gave 468.73.
      {"November 2013 flat rates", 113, 11, 0, 0, 0, 360.56, 0, 0, 468.72},
      // 360.56 + 54.08 + 7.21
      {"November 2013 pension only", 113, 11, 1, 0, 0, 360.56, 0, 0, 421.85},
      // 5 % twice: r2(18.028) = 18.03 each; 360.56 + 18.03 + 18.03 + 7.21
      {"November 2013 household", 113, 11, 5, 0, 0, 360.56, 0, 0, 403.83},
      // The 2 % flat tax counts with every contribution option: regular contributions (the
      // employer's shares 0 here) 300 + 300 × 2 % = 306.00.
      {"2010 regular contributions, 2 % flat tax", 110, 5, 2, 0, 0, 300, 0, 0, 306.00},
      // Regular contributions and the 20 % flat tax under the new direct-insurance law (flat-tax
      // rate 0), May 2010: 300 + the employer's shares 53.78 (health 21.00, pension 29.85, care
      // 2.93) + 60.00 + 3.30 + 4.20 = 421.28, where the flat-tax rate 0 gave 353.78.
      {"May 2010 regular contributions, flat taxation", 110, 5, 2, 2, 0, 300, 0, 53.78f, 421.28},
      // The 20 % flat tax has its own rate, also where the direct-insurance law makes the
      // flat-tax rate 0: 300 × 20 % = 60.00, surcharge 5.5 % of it 3.30, church tax 7 % of it
      // 4.20; 300 + 67.50.
      {"2010 flat taxation, flat-tax rate 0", 110, 5, 4, 2, 0, 300, 0, 0, 367.50},
      // The flat tax, its surcharge and its church tax are each cut to cents: 300.03 × 20 % =
      // 60.006 -> 60.00, 3.30, 4.20; 300.03 + 67.50 (one product 67.50675 rounded gave 67.51).
      {"2010 flat taxation, cents", 110, 5, 4, 2, 0, 300.03, 0, 0, 367.53},
      // February 2000, 414.81 DM, flat rates 12 % and 10 %: r2(49.7772) = 49.78 and r2(41.481)
      // = 41.48; flat tax 82.962 -> 82.96, surcharge 4.5628 -> 4.56, church tax 5.8072 -> 5.80:
      // 414.81 + 49.78 + 41.48 + 93.32 = 599.39 (one product 93.33225 rounded gave 599.40).
      {"February 2000 flat taxation, each tax cut", 100, 2, 0, 2, 20, 414.81, 0, 0, 599.39},
      // Up to 1995 the flat rate of part-time work was 15 %: 400 × 15 % × 1.125 = 67.50.
      {"1995 flat taxation", 95, 5, 4, 2, 15, 400, 0, 0, 467.50},
      // A levy with its one-off part as the employer side shows it: accident insurance
      // 3.00 + 0.005 = 3.005, shown 3.01; 300 + 0.30 × 300 = 390 + 3.01.
      {"2010 levy with a one-off part", 110, 5, 0, 0, 20, 300, 0.005, 0, 393.01},
      // No flat contributions before April 1999: T alone; from April 1999 12 % pension and 10 %
      // health (tax option 0 is tax-free): 500 + 60.00 + 50.00.
      {"February 1999 flat rates", 99, 2, 0, 0, 20, 500, 0, 0, 500.00},
      {"February 1999 pension only", 99, 2, 1, 0, 20, 500, 0, 0, 500.00},
      {"April 1999 flat rates", 99, 4, 0, 0, 20, 500, 0, 0, 610.00},
  };
  for (const Case& c : cases) {
    Profil(c.jahr, c.monat, c.svArt, c.steuerArt);
    u.rs.PauschalsteuerSatz = c.pauschalsteuerSatz;
    u.rs.StPflMonatslohn = Euro(c.lohn);
    u.rs.BruttoMonat = Euro(c.lohn);
    u.rs.BruttoGesamt = static_cast<float>(c.lohn);
    u.rs.GeringGrenze = 630;
    u.lohn.U1Monat = u.lohn.U2Monat = u.lohn.U3Monat = u.lohn.U1Einmal = Euro(0);
    u.lohn.BGMonat = Euro(c.bgEinmal != 0 ? 3.00 : 0);
    u.lohn.BGEinmal = c.bgEinmal;
    u.lohn.AGSVSumme = c.agSVSumme;
    BeschaeftigungFestlegen(u.k);
    MiniJobPersonalkosten(u.k);
    EXPECT_EQ(AlsWaehrung(u.rs.PersKosten), c.expected) << c.name;
  }
}

// Tax-free pay bears no flat rate: B = 350 − 50; 300 + 0.30 × 300 + 1.25 chamber + 6.92
// + the 50 tax-free again.
TEST_F(MiniJobPersonalkostenTest, TaxFreePayAndChamberContribution) {
  Profil(110, 5, 0, 0);
  u.rs.BruttoMonat = Euro(350);
  u.rs.BruttoGesamt = 350;
  u.rs.SteuerfreiMonat = 50;
  u.rs.KammerBeitragMonat = 1.25f;
  BeschaeftigungFestlegen(u.k);
  MiniJobPersonalkosten(u.k);
  EXPECT_EQ(u.rs.BruttoGesamt, 300);
  EXPECT_EQ(AlsWaehrung(u.rs.PersKosten), 448.17);
}

// Short-term employment (flat tax 25 %), whatever the contribution option: the net pay, the
// flat tax with its surcharge and church tax (each cut to cents) as the employer side took it,
// the levies (with the one-off levies, U1 2.00 here), then the tax-free pay.
TEST_F(MiniJobPersonalkostenTest, ShortTermEmployment) {
  struct Case {
    const char* name;
    int16_t jahr, monat;
    double lohn, steuerfrei;
    double pauschal;        // the employer's flat tax with surcharge and church tax
    double u1, u2, u3, bg;  // the month's levies as the employer side shows them
    double expected;
  };
  const Case cases[] = {
      // 1000 + 1000 x 25 / 100 = 250 + its surcharge 13.75 and church tax 17.50 = 281.25 + the
      // levies 1.50 + 0.42 + 3.00 and the one-off U1 2.00 = 6.92, then the tax-free 20.
      {"May 2010, tax-free pay", 110, 5, 1000, 20, 281.25, 1.50, 0.42, 0, 3.00, 1308.17},
      // The worked example of January 2023 with a gross of 333.33: flat tax 83.3325 -> 83.33,
      // surcharge 5.5 % of it 4.58315 -> 4.58, church tax 7 % of it 5.8331 -> 5.83; levies
      // U1 1.6 % 5.33328 -> 5.33, U2 0.44 % 1.466652 -> 1.47, U3 0.06 % 0.199998 -> 0.20, and the
      // one-off U1 2.00; 333.33 + 93.74 + 9.00 = 436.07 (one product of tax and rates gave
      // 436.0791).
      {"January 2023, cents", 123, 1, 333.33, 0, 93.74, 5.33, 1.47, 0.20, 0, 436.07},
  };
  for (const Case& c : cases) {
    for (const int16_t svArt : {int16_t{2}, int16_t{4}}) {
      SCOPED_TRACE(std::string(c.name) + ", option " + std::to_string(svArt));
      Profil(c.jahr, c.monat, svArt, 0);
      u.rs.MiniJobOptionenAn = 0;
      u.rs.PauschalsteuerSatz = 25;
      u.rs.StPflMonatslohn = Euro(c.lohn);
      u.rs.BruttoGesamt = static_cast<float>(c.lohn + c.steuerfrei);
      u.rs.SteuerfreiMonat = static_cast<float>(c.steuerfrei);
      u.rs.PfandNetto = Euro(c.lohn);
      u.rs.AGPauschalsteuer = static_cast<float>(c.pauschal);
      u.lohn.U1Monat = Euro(c.u1);
      u.lohn.U2Monat = Euro(c.u2);
      u.lohn.U3Monat = Euro(c.u3);
      u.lohn.BGMonat = Euro(c.bg);
      BeschaeftigungFestlegen(u.k);
      MiniJobPersonalkosten(u.k);
      EXPECT_EQ(AlsWaehrung(u.rs.PersKosten), c.expected);
      EXPECT_EQ(u.rs.BruttoGesamt, static_cast<float>(c.lohn));
    }
  }
}

TEST_F(MiniJobPersonalkostenTest, OrdinaryCostsStayOutsideTheRange) {
  struct Case {
    const char* name;
    double lohn;
    int16_t optionenAn;
    bool ersetzt;
    double expected;
  };
  const Case cases[] = {
      // free of contributions: T + 6.92
      {"pay equal to the limit", 400, -1, true, 406.92},
      {"one cent above the limit", 400.01, -1, false, 0},
      {"options off", 300, 0, false, 0},
  };
  for (const Case& c : cases) {
    Profil(110, 5, 4, 1);
    // The kind of employment is decided on the SV pay.
    u.rs.StPflMonatslohn = Euro(c.lohn);
    u.lohn.SVEntgelt = Euro(c.lohn);
    u.rs.MiniJobOptionenAn = c.optionenAn;
    BeschaeftigungFestlegen(u.k);
    MiniJobPersonalkosten(u.k);
    if (c.ersetzt) {
      EXPECT_EQ(AlsWaehrung(u.rs.PersKosten), c.expected) << c.name;
    } else {
      EXPECT_EQ(u.rs.PersKosten, Variant(999.0)) << c.name;
      EXPECT_EQ(u.rs.BruttoGesamt, 300) << c.name;
    }
  }
}

// The range label from the unreduced pay P, the mini-job limit and the zone's upper limit.
TEST(BereichsanzeigeTest, CaptionAndVisibility) {
  struct Case {
    const char* name;
    int16_t jahr, monat;
    double lohn;
    int16_t miniAn, zoneAn, altRecht;
    const char* caption;  // nullptr: hidden
  };
  const Case cases[] = {
      {"2010 at the mini-job limit", 110, 5, 400, -1, -1, 0, "Mini-Job"},
      {"2010 at the limit, options off", 110, 5, 400, 0, -1, 0, "Mini-Job nicht angewandt!"},
      {"2010 below the limit", 110, 5, 399.99, -1, -1, 0, "MiniJob"},
      {"2010 below the limit, options off", 110, 5, 399.99, 0, -1, 0, "MiniJob nicht angewendet"},
      {"2010 zone", 110, 5, 600, -1, -1, 0, "Gleitzone"},
      {"2010 zone switched off", 110, 5, 600, -1, 0, 0, "Gleitzone nicht angewendet!"},
      {"2010 one cent below the upper limit", 110, 5, 799.99, -1, -1, 0, "Gleitzone"},
      {"2010 at the upper limit", 110, 5, 800, -1, -1, 0, nullptr},
      {"2010 above the upper limit", 110, 5, 1000, -1, -1, 0, nullptr},
      {"2010 no pay", 110, 5, 0, -1, -1, 0, nullptr},
      {"2013 old law", 113, 5, 430, -1, -1, 1, "Gleitzone"},
      {"July 2019 zone up to 1300", 119, 7, 1000, -1, -1, 0, "Gleitzone"},
      {"2020 zone", 120, 5, 600, -1, -1, 0, "Übergangsbereich"},
      {"2020 zone switched off", 120, 5, 600, -1, 0, 0, "Übergangsber. nicht angewendet!"},
      {"2002 at the limit", 102, 5, 325, -1, -1, 0, "geringfügige Beschäftigung"},
      {"2002 at the limit, options off", 102, 5, 325, 0, -1, 0, "geringf. Beschäft. nicht angew.!"},
      {"2002 below the limit", 102, 5, 300, -1, -1, 0, "MiniJob"},
      {"2002 above the limit", 102, 5, 500, -1, -1, 0, nullptr},
      {"March 2003 has no zone", 103, 3, 500, -1, -1, 0, nullptr},
      {"April 2003 at the limit", 103, 4, 400, -1, -1, 0, "Mini-Job"},
      {"April 2003 zone", 103, 4, 500, -1, -1, 0, "Gleitzone"},
  };
  for (const Case& c : cases) {
    Rechenumgebung u;
    u.Grundprofil(c.jahr, c.monat, 14.0f);
    u.rs.GleitAltRecht = c.altRecht;
    GeringGrenzeAltRechtAnwenden(u.rs);
    u.rs.MiniJobOptionenAn = c.miniAn;
    u.rs.GleitzoneAn = c.zoneAn;
    u.rs.GleitzoneObergrenze = 0;  // the label sets the period's limit itself
    u.lohn.SVEntgelt = Euro(c.lohn);
    u.lohn.Gleittext.SetCaption("Gleitzone!");
    u.lohn.Gleittext.SetVisible(!c.caption);
    u.lohn.Gleitshape.SetVisible(!c.caption);
    BeschaeftigungFestlegen(u.k);
    Bereichsanzeige(u.k);
    EXPECT_EQ(u.lohn.Gleittext.visible, c.caption != nullptr) << c.name;
    EXPECT_EQ(u.lohn.Gleitshape.visible, u.lohn.Gleittext.visible) << c.name;
    if (!c.caption) continue;
    const std::string caption = u.lohn.Gleittext.caption();
    EXPECT_EQ(caption, c.caption) << c.name;
    // From April 2003 the right click tells the states apart by these beginnings.
    if (c.jahr > 103 || (c.jahr == 103 && c.monat > 3)) {
      EXPECT_TRUE(caption.rfind("Gleit", 0) == 0 || caption.rfind("Überg", 0) == 0 || caption.rfind("Mini", 0) == 0)
          << c.name;
    }
  }
}

TEST(BereichsanzeigeTest, RefillsTheYearTables) {
  Rechenumgebung u;
  u.Grundprofil(110, 5, 14.0f);
  u.lohn.SVEntgelt = Euro(600);
  u.rs.tabellen = Jahrestabellen{};
  BeschaeftigungFestlegen(u.k);
  Bereichsanzeige(u.k);
  EXPECT_EQ(u.rs.tabellen.JahrGeringGrenze[Jahrestabellen::Index(19)], 400.0f);
}

}  // namespace
}  // namespace tarvex::core
