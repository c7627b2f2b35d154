#include "core/rechnung/monatswahl.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/rechnung/jahreswahl.hpp"
#include "core/rechnung/klassensetzer.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "core/tarif/jahr_setzen.hpp"
#include "rechen_fixture.hpp"
#include "tests/support/betraege.hpp"

namespace tarvex::core {
namespace {

namespace msg = platform::msg;
using support::InCent;
using T = Jahrestabellen;

// A plain profile of the given year and month, the month scroll bar standing at that month
// and connected to the month choice.
class MonatswahlTest : public ::testing::Test {
 protected:
  testing::Rechenumgebung u;

  void Profil(int16_t jahr, int16_t monat, float kvSatz = 14.6f) {
    u.Grundprofil(jahr, monat, kvSatz);
    u.rs.StartFertig = 1;
    u.lohn.Monatsgeber.onChange = nullptr;
    u.lohn.Monatsgeber.SetValue(monat);
    JahrUndMonatVerbinden(u.k);
  }

  // The user moves the month scroll bar to `monat`.
  void Monat(int16_t monat) {
    if (u.lohn.Monatsgeber.value() == monat) {
      Monatsgeber_Change(u.k);
    } else {
      u.lohn.Monatsgeber.SetValue(monat);
    }
  }
};

// What moving the month sets, from the month before the change into the month of the
// change and back. Each row: the year, the month moved from and to, the values afterwards.
// The values are the rates and limits of the law before and from the month of change.
TEST_F(MonatswahlTest, MonthRulesSetTheirValues) {
  using Werte = std::vector<std::pair<float Rechenstand::*, float>>;
  struct Case {
    const char* name;
    int16_t jahr;
    int16_t von;
    int16_t nach;
    int16_t landNeu;
    Werte erwartet;
  };
  const Case cases[] = {
      {"July 1992: the surcharge ends", 92, 6, 7, 0, {{&Rechenstand::SoliSatz, 0.0f}}},
      {"June 1992: surcharge 7.5 %", 92, 7, 6, 0, {{&Rechenstand::SoliSatz, 7.5f}}},
      {"July 1996: care 1.7 %", 96, 6, 7, 0, {{&Rechenstand::PVSatz1996, 1.7f}, {&Rechenstand::BeitrSatzPV, 1.7f}}},
      {"June 1996: care 1.0 %", 96, 7, 6, 0, {{&Rechenstand::PVSatz1996, 1.0f}, {&Rechenstand::BeitrSatzPV, 1.0f}}},
      {"April 1999 East: pension 19.5 %, mini-job 630",
       99,
       3,
       4,
       1,
       {{&Rechenstand::BeitrSatzRV, 19.5f}, {&Rechenstand::RVSatz1999, 19.5f}, {&Rechenstand::GeringGrenze, 630.0f}}},
      {"March 1999 East: pension 20.3 %, mini-job 530",
       99,
       4,
       3,
       1,
       {{&Rechenstand::BeitrSatzRV, 20.3f}, {&Rechenstand::RVSatz1999, 20.3f}, {&Rechenstand::GeringGrenze, 530.0f}}},
      {"April 1999 West: mini-job 630 throughout", 99, 3, 4, 0, {{&Rechenstand::GeringGrenze, 630.0f}}},
      {"April 2003: mini-job 400", 103, 3, 4, 0, {{&Rechenstand::GeringGrenze, 400.0f}}},
      {"March 2003: mini-job 325", 103, 4, 3, 0, {{&Rechenstand::GeringGrenze, 325.0f}}},
      {"July 2008: care 1.95 %", 108, 6, 7, 0, {{&Rechenstand::BeitrSatzPV, 1.95f}}},
      {"June 2008: care 1.7 %", 108, 7, 6, 0, {{&Rechenstand::BeitrSatzPV, 1.7f}}},
      {"July 2009: health 14.0 %", 109, 6, 7, 0, {{&Rechenstand::BeitrSatzKV, 14.0f}}},
      {"June 2009: health 14.6 %", 109, 7, 6, 0, {{&Rechenstand::BeitrSatzKV, 14.6f}}},
      {"December 2011: health 14.6 %", 111, 11, 12, 0, {{&Rechenstand::BeitrSatzKV, 14.6f}}},
      {"December 2015: health 14.6 %", 115, 11, 12, 0, {{&Rechenstand::BeitrSatzKV, 14.6f}}},
      {"June 2022: mini-job still 450, surcharge 0.35",
       122,
       5,
       6,
       0,
       {{&Rechenstand::GeringGrenze, 450.0f}, {&Rechenstand::PVZuAbschlag, 0.35f}}},
      {"October 2022: mini-job 520", 122, 9, 10, 0, {{&Rechenstand::GeringGrenze, 520.0f}}},
      {"September 2022: mini-job 450", 122, 10, 9, 0, {{&Rechenstand::GeringGrenze, 450.0f}}},
      {"October 2022 East: mini-job 520", 122, 9, 10, 1, {{&Rechenstand::GeringGrenze, 520.0f}}},
      {"2023: mini-job 520", 123, 1, 2, 0, {{&Rechenstand::GeringGrenze, 520.0f}}},
      {"2004: no childless surcharge", 104, 1, 2, 0, {{&Rechenstand::PVZuAbschlag, 0.0f}}},
      {"2021: childless surcharge 0.25", 121, 1, 2, 0, {{&Rechenstand::PVZuAbschlag, 0.25f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Profil(c.jahr, c.von);
    u.rs.LandNeu = c.landNeu;
    u.rs.LandIndex = c.landNeu == 1 ? 1 : 7;
    Monat(c.nach);
    EXPECT_EQ(u.rs.RechenMonat, c.nach);
    for (const auto& [member, wert] : c.erwartet) EXPECT_EQ(u.rs.*member, wert);
  }
}

// The month reaches the recomputation it starts: the employee lump sum and the basic
// allowance of the tax follow the month. December 2011 catches up the year's rise of the
// lump sum from 920 to 1000 in one month: 1000 + 11 x 80 = 1880; June 2022 raised the lump
// sum to 1200 and the basic allowance from 9984 to 10347.
TEST_F(MonatswahlTest, MonthReachesTheRecomputation) {
  struct Case {
    const char* name;
    int16_t jahr;
    int16_t von;
    int16_t nach;
    float pauschbetrag;
    float grundFB;
  };
  const Case cases[] = {
      {"December 2011", 111, 11, 12, 1880.0f, 8004.0f},
      {"November 2011", 111, 12, 11, 920.0f, 8004.0f},
      {"June 2022", 122, 5, 6, 1200.0f, 10347.0f},
      {"May 2022", 122, 6, 5, 1000.0f, 9984.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Profil(c.jahr, c.von);
    u.Brutto(3000, 0);
    Monat(c.nach);
    EXPECT_EQ(u.rs.WKPauschbetrag, c.pauschbetrag);
    EXPECT_EQ(u.rs.GrundFB, c.grundFB);
  }
}

// 2022's basic allowance rose in June (9.984 to 10.347) and so did the employee's lump sum
// (1.000 to 1.200): the allowances' sum of February is February's whichever month the profile
// came from. October's sum lies 363 + 200 = 563 above February's, with the same Vorsorgepauschale
// (2022's rates do not change within the year).
TEST_F(MonatswahlTest, AllowancePanelOf2022FollowsTheMonthNotThePath) {
  // A whole-number panel's figure ("22.893  €" is 22893).
  const auto zahl = [](const std::string& text) {
    std::string ziffern;
    for (const char c : text.substr(0, text.find(' '))) {
      if (c >= '0' && c <= '9') ziffern += c;
    }
    return std::stoi(ziffern);
  };
  // A profile of 2022 opened in `monat` with the class chosen there: its sum of allowances,
  // with its basic allowance checked.
  const auto geoeffnet = [&](int16_t monat, int grundfreibetrag) {
    Profil(122, monat);
    u.Brutto(3000, 0);
    Klassenfreibetraegesetzen(u.k);
    Neuberechnung(u.k);
    EXPECT_EQ(zahl(u.lohn.Grundfreibetrag.caption()), grundfreibetrag);
    return u.lohn.SummeFreibetraege.caption();
  };
  const std::string februar = geoeffnet(2, 9984);
  const std::string oktober = geoeffnet(10, 10347);
  EXPECT_EQ(zahl(oktober) - zahl(februar), 563);
  Monat(2);
  EXPECT_EQ(u.lohn.SummeFreibetraege.caption(), februar);
  EXPECT_EQ(zahl(u.lohn.Grundfreibetrag.caption()), 9984);
  Monat(10);
  EXPECT_EQ(u.lohn.SummeFreibetraege.caption(), oktober);
}

TEST_F(MonatswahlTest, MonthRulesSetTheirFlags) {
  struct Case {
    const char* name;
    int16_t jahr;
    int16_t monat;
    int16_t Rechenstand::*member;
    int16_t expected;
  };
  const Case cases[] = {
      {"old flat-tax rules 1998", 98, 12, &Rechenstand::PauschAltRecht, 1},
      {"old flat-tax rules March 1999", 99, 3, &Rechenstand::PauschAltRecht, 1},
      {"new rules April 1999", 99, 4, &Rechenstand::PauschAltRecht, 0},
      {"new rules 2000", 100, 1, &Rechenstand::PauschAltRecht, 0},
      {"no 0.9 points June 2005", 105, 6, &Rechenstand::KVSonderbeitragAbJuli2005, 0},
      {"0.9 points July 2005", 105, 7, &Rechenstand::KVSonderbeitragAbJuli2005, 1},
      {"0.9 points June 2006", 106, 6, &Rechenstand::KVSonderbeitragAbJuli2005, 1},
      {"0.9 points July 2006", 106, 7, &Rechenstand::KVSonderbeitragAbJuli2005, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Profil(c.jahr, c.monat == 1 ? 2 : 1);
    Monat(c.monat);
    EXPECT_EQ(u.rs.*c.member, c.expected);
  }
}

// The month rules rewrite the current year's table entries so that a later lookup sees the
// month chosen last: 1999 pension rate 20.3 / 19.5 and East mini-job limits 530 / 630
// (miners 640 / 750); 2008 care rate 1.7 / 1.95.
TEST_F(MonatswahlTest, MonthRulesRewriteTheYearsTableEntries) {
  Profil(99, 3);
  Monat(4);
  const T& t = u.rs.tabellen;
  EXPECT_EQ(t.JahrRVSatz[T::JahrIndex(99)], 19.5f);
  EXPECT_EQ(t.JahrGeringGrenze[T::Index(T::JahrIndex(99), 1, 0)], 630.0f);
  EXPECT_EQ(t.JahrGeringGrenze[T::Index(T::JahrIndex(99), 1, 1)], 750.0f);
  Monat(3);
  EXPECT_EQ(t.JahrRVSatz[T::JahrIndex(99)], 20.3f);
  EXPECT_EQ(t.JahrGeringGrenze[T::Index(T::JahrIndex(99), 1, 0)], 530.0f);
  EXPECT_EQ(t.JahrGeringGrenze[T::Index(T::JahrIndex(99), 1, 1)], 640.0f);

  Profil(108, 6);
  Monat(7);
  EXPECT_EQ(t.JahrPVSatz[T::JahrIndex(108)], 1.95f);
  Monat(6);
  EXPECT_EQ(t.JahrPVSatz[T::JahrIndex(108)], 1.7f);

  // A rewritten table is no longer the month's plain fill: a refill restores it.
  Monat(7);
  SVTabellenfuellen(u.rs);
  Rechenstand frisch;
  frisch.RechenMonat = u.rs.RechenMonat;
  SVTabellenfuellen(frisch);
  EXPECT_EQ(t.JahrPVSatz, frisch.tabellen.JahrPVSatz);
}

// Rates switched off stay off: the 1999 pension rate and the 2008 care rate change only
// when they are in use; the 1996 care rate is kept by month but applies only with
// social insurance.
TEST_F(MonatswahlTest, SwitchedOffRatesStayOff) {
  Profil(99, 3);
  u.rs.RVSatzAn = 0;
  u.rs.BeitrSatzRV = 0;
  Monat(4);
  EXPECT_EQ(u.rs.BeitrSatzRV, 0.0f);

  Profil(108, 6);
  u.rs.PVSatzAn = 0;
  u.rs.BeitrSatzPV = 0;
  Monat(7);
  EXPECT_EQ(u.rs.BeitrSatzPV, 0.0f);

  Profil(96, 6);
  u.rs.SVPflicht = 0;
  u.rs.BeitrSatzPV = 0;
  Monat(7);
  EXPECT_EQ(u.rs.PVSatz1996, 1.7f);
  EXPECT_EQ(u.rs.BeitrSatzPV, 0.0f);
}

TEST_F(MonatswahlTest, HouseholdMiniJobOnlyFromApril2003) {
  struct Case {
    int16_t monat;
    int16_t svArtDanach;
  };
  const Case cases[] = {{3, 0}, {4, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.monat);
    Profil(103, c.monat == 3 ? 4 : 3);
    u.rs.MiniJobSVArt = 5;
    Monat(c.monat);
    EXPECT_EQ(u.rs.MiniJobSVArt, c.svArtDanach);
  }
}

// Back before April 1999 the options that need the employer's flat contributions do not
// exist: the exemption becomes flat taxation and the flat rates "free of contributions";
// April keeps them.
TEST_F(MonatswahlTest, FlatContributionOptionsOnlyFromApril1999) {
  struct Case {
    int16_t monat;
    int16_t svArtDanach, steuerArtDanach;
  };
  const Case cases[] = {{3, 4, 2}, {4, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.monat);
    Profil(99, c.monat == 3 ? 4 : 3);
    u.rs.MiniJobSVArt = 0;
    u.rs.MiniJobSteuerArt = 0;
    Monat(c.monat);
    EXPECT_EQ(u.rs.MiniJobSVArt, c.svArtDanach);
    EXPECT_EQ(u.rs.MiniJobSteuerArt, c.steuerArtDanach);
  }
}

// 1999, mini-job options on (a new profile's: flat contributions, tax option 0), the year
// chosen in the month the row starts in, then the month moved. Before April 1999 the options
// are "free of contributions" and the 20 % flat tax (§ 40a Abs. 2 EStG 1998): employer 20 % +
// 5,5 % surcharge + 7 % church tax (Nordrhein-Westfalen) of the tax. From April 1999 the
// employer's flat health contribution of 10 % (§ 249b SGB V) and pension contribution of 12 %
// (§ 172 Abs. 3 SGB VI), the pay tax-free (§ 3 Nr. 39 EStG), as the year choice sets the
// options for a month from April: the month reached decides, whichever way.
TEST_F(MonatswahlTest, MiniJobOptions1999FollowTheMonthReached) {
  struct Case {
    const char* name;
    int16_t von;
    std::vector<int16_t> nach;
    int16_t lohn;
    int16_t svArt, steuerArt;
    double agKV, agRV, kosten;
  };
  const Case cases[] = {
      // 400 x 10 % = 40,00, 400 x 12 % = 48,00; 400 + 40 + 48 = 488,00.
      {"February to August, 400 DM", 2, {8}, 400, 0, 0, 40.00, 48.00, 488.00},
      {"August by the year choice, 400 DM", 8, {}, 400, 0, 0, 40.00, 48.00, 488.00},
      // 630 x 10 % = 63,00, 630 x 12 % = 75,60; 630 + 63 + 75,60 = 768,60.
      {"March to April, 630 DM", 3, {4}, 630, 0, 0, 63.00, 75.60, 768.60},
      // Back before April: 400 x 20 % = 80,00, 80 x 5,5 % = 4,40, 80 x 7 % = 5,60; 490,00.
      {"August back to February, 400 DM", 8, {2}, 400, 4, 2, 0, 0, 490.00},
      {"April back to March, 400 DM", 4, {3}, 400, 4, 2, 0, 0, 490.00},
      {"February, August, February, August, 400 DM", 2, {8, 2, 8}, 400, 0, 0, 40.00, 48.00, 488.00},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Profil(99, c.von);
    u.rs.MiniJobOptionenAn = -1;
    u.rs.MiniJobSVArt = 0;
    u.rs.MiniJobSteuerArt = 0;
    u.lohn.Option3D1(99 - 92).Click();
    u.Brutto(c.lohn);
    Neuberechnung(u.k);
    for (const int16_t monat : c.nach) Monat(monat);
    EXPECT_EQ(u.rs.MiniJobSVArt, c.svArt);
    EXPECT_EQ(u.rs.MiniJobSteuerArt, c.steuerArt);
    EXPECT_EQ(InCent(u.rs.AGAnteilKV), InCent(c.agKV));
    EXPECT_EQ(InCent(u.rs.AGAnteilRV), InCent(c.agRV));
    EXPECT_EQ(InCent(u.rs.PersKosten.ToDouble()), InCent(c.kosten));
  }
}

// The health rate's label: the month does not change the rate before 2009 (13.3 as the
// profile has it, which the bar shows, whatever it stood at) and shows the employee's 0.9
// points from July 2005; from 2009 the rate is
// the law's; from 2015 the label has no "+0,9%".
TEST_F(MonatswahlTest, HealthRateLabel) {
  struct Case {
    const char* name;
    int16_t jahr;
    int16_t monat;
    float kvSatz;
    float satz;
    const char* text;
    int16_t regler;
    bool reglerFrei;
  };
  const Case cases[] = {
      // Up to 2008 the bar shows the profile's own rate, whatever it showed before (9,0).
      {"June 2005", 105, 6, 13.3f, 13.3f, "13,3%", 133, true},
      {"July 2005", 105, 7, 13.3f, 13.3f, "13,3%+0,9%", 133, true},
      {"June 2006", 106, 6, 13.3f, 13.3f, "13,3%+0,9%", 133, true},
      {"July 2006", 106, 7, 13.3f, 13.3f, "13,3%+0,9%", 133, true},
      {"June 2009", 109, 6, 14.6f, 14.6f, "14,6%+0,9%", 146, false},
      {"July 2009", 109, 7, 14.6f, 14.0f, "14,0%+0,9%", 140, false},
      {"December 2011", 111, 12, 14.6f, 14.6f, "14,6%+0,9%", 146, false},
      {"December 2014", 114, 12, 14.6f, 14.6f, "14,6%+0,9%", 146, false},
      {"December 2015", 115, 12, 14.6f, 14.6f, "14,6%", 146, false},
      {"July 2023", 123, 7, 14.6f, 14.6f, "14,6%", 146, false},
      {"2012 without health insurance", 112, 5, 0.0f, 0.0f, "0%", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Profil(c.jahr, c.monat == 1 ? 2 : c.monat - 1, c.kvSatz);
    u.lohn.HBildlauf1.SetValue(90);
    u.lohn.HBildlauf1.SetEnabled(true);
    Monat(c.monat);
    EXPECT_EQ(u.rs.BeitrSatzKV, c.satz);
    EXPECT_EQ(u.lohn.SatzKrankK.caption(), c.text);
    EXPECT_EQ(u.lohn.HBildlauf1.value(), c.regler);
    EXPECT_EQ(u.lohn.HBildlauf1.enabled, c.reglerFrei);
  }
}

// The care-children list of July 2023: the remembered count comes back into the box, shown
// without the box's click (it is no new statement), and the step and the adjustment follow
// from it (two children under 25 and the parent: step 3 -> -0.25 points); back in June the
// list goes and the childless surcharge is 0.35.
TEST_F(MonatswahlTest, CareChildrenListOfJuly2023) {
  Profil(123, 6);
  u.rs.PVKinderlosZuschlag = 0;
  u.rs.PVElternteil = 1;
  u.rs.PVKinderMerk = 2;
  u.fenster.calls.clear();
  Monat(7);
  EXPECT_EQ(u.lohn.PflegeKinderCmb.text(), "2");
  EXPECT_TRUE(u.lohn.PflegeKinderCmb.visible);
  EXPECT_EQ(std::find(u.fenster.calls.begin(), u.fenster.calls.end(), "PflegeKinderCmb_Click"), u.fenster.calls.end());
  EXPECT_EQ(u.rs.PVKinderUnter25, 2);
  EXPECT_EQ(u.rs.PVKinderStufe, 3);
  EXPECT_EQ(u.rs.PVZuAbschlag, -0.25f);
  EXPECT_EQ(u.lohn.PVP.caption, "-0,25%");

  Monat(6);
  EXPECT_FALSE(u.lohn.PflegeKinderCmb.visible);
  EXPECT_EQ(u.rs.PVKinderStufe, 1);
  EXPECT_EQ(u.rs.PVZuAbschlag, 0.35f);
  EXPECT_EQ(u.lohn.PVP.caption, "+0,35%");
}

// The care adjustment by period. Up to 2022 the childless surcharge of the year (0.25 points
// from 2005, 0.35 from 2022) with the children list hidden; in the first half of 2023 0.35; from
// July 2023 by the step (children under 25 stated + 1 for a parent): childless +0.6, a parent
// with up to one child under 25 0, each further child up to the fifth -0.25 (five: -1.0).
TEST_F(MonatswahlTest, CareSurchargeCaptionByPeriod) {
  struct Case {
    const char* name;
    int16_t jahr;
    int16_t monat;
    int16_t kinderlos;
    int16_t elternteil;
    int16_t kinder;  // children under 25 stated
    float zuAbschlag;
    const char* caption;
    bool liste;
    const char* listentext;
    int16_t stufeDanach;
  };
  const Case cases[] = {
      {"2005", 105, 3, 0, 1, 2, 0.25f, "0,25%", false, "0", 1},
      {"2022", 122, 3, 0, 1, 2, 0.35f, "0,35%", false, "0", 1},
      {"June 2023, children", 123, 6, 0, 1, 2, 0.35f, "+0,35%", false, "2", 1},
      {"June 2023, childless", 123, 6, 1, 0, 0, 0.35f, "+0,35%", false, "2", 0},
      {"July 2023, no parent", 123, 7, 0, 0, 0, 0.6f, "+0,6%", true, "0", 0},
      {"July 2023, one child", 123, 7, 0, 1, 1, 0.0f, "0%", true, "1", 2},
      {"July 2023, childless box ticked", 123, 7, 1, 0, 0, 0.6f, "+0,6%", false, "0", 0},
      {"December 2023, five children", 123, 12, 0, 1, 5, -1.0f, "-1%", true, "5", 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Profil(c.jahr, c.monat - 1);
    u.rs.PVKinderlosZuschlag = c.kinderlos;
    u.rs.PVElternteil = c.elternteil;
    u.rs.PVKinderMerk = c.kinder;
    u.lohn.PflegeKinderCmb.SetText("2");
    Monat(c.monat);
    EXPECT_EQ(u.rs.PVZuAbschlag, c.zuAbschlag);
    EXPECT_EQ(u.lohn.PVP.caption, c.caption);
    EXPECT_EQ(u.lohn.PflegeKinderCmb.visible, c.liste);
    EXPECT_EQ(u.lohn.PflegeKinderCmb.text(), c.listentext);
    EXPECT_EQ(u.rs.PVKinderStufe, c.stufeDanach);
  }
}

TEST_F(MonatswahlTest, December2015NoticeEveryTimeAfterStartUp) {
  struct Case {
    const char* name;
    int16_t startFertig;
    int16_t warnungenAus;
    size_t anzahl;  // notices after moving into December 2015 twice
  };
  const Case cases[] = {
      {"after start-up", 1, 0, 2},
      {"during start-up", 0, 0, 1},
      {"warnings off", 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Profil(115, 11);
    u.rs.StartFertig = c.startFertig;
    u.rs.WarnungenAus = c.warnungenAus;
    u.rs.Dez2015Gezeigt = 0;
    u.meldungen.shown.clear();
    Monat(12);
    Monat(11);
    Monat(12);
    ASSERT_EQ(u.meldungen.shown.size(), c.anzahl);
    for (const auto& m : u.meldungen.shown) {
      EXPECT_EQ(m.title, "Hinweis: Kumulierende rückwirkende Lohnsteuerberechnung!");
      EXPECT_EQ(m.style, msg::kInformation);
      EXPECT_EQ(m.prompt,
                "Die Berechnung für den Monat Dezember 2015 berücksichtigt die kumulierten "
                "Änderungen der rückwirkenden Steuersenkungen ab 1.1.2015! "
                "Diese nur für diesen speziellen Monat erfolgten Lohnsteuerberechnungen "
                "gelten daher nur für Dezember 2015!\r\r"
                "Abschalten dieser Meldung im Menü Ansicht/ohne Warnungen!");
    }
  }
}

TEST_F(MonatswahlTest, NoNoticeInDecember2014) {
  Profil(114, 11);
  Monat(12);
  EXPECT_TRUE(u.meldungen.shown.empty());
}

TEST_F(MonatswahlTest, MonthLabelMarksTheProfileChanged) {
  Profil(123, 6);
  u.rs.Geaendert = 0;
  Monat(7);
  EXPECT_EQ(u.lohn.Monat.caption(), "7-2023");
  EXPECT_EQ(u.rs.MonatText, "7-2023");
  EXPECT_EQ(u.rs.Geaendert, 1);

  Profil(99, 4);
  Monat(3);
  EXPECT_EQ(u.lohn.Monat.caption(), "3-1999");

  u.lohn.Monat.MouseMove();
  EXPECT_EQ(u.lohn.lblStatus.caption(), "Berechnungsmonat, berücksichtigt auch unterjährige Änderungen!");
}

}  // namespace
}  // namespace tarvex::core
