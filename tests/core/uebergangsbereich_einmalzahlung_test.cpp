// A one-off payment in a month whose pay lies in the transition zone is part of the month's
// pay: while the pay with the payment stays within the zone's upper limit, the zone's rule
// takes the whole (the contributions circular on the zone: only a month whose actual pay,
// one-off payments included, exceeds the upper limit falls under the general rules); above
// the limit the general rules take it. The payment's parts (the one-off panels and the
// overview's plus column) are what it adds to the month's contributions, on both sides.
// Switched off ("Ja" to the close's question), the general rules take the whole pay.
// Every figure below is derived by hand from the law of its period.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/rechnung/hochrechnung.hpp"
#include "core/rechnung/minijob.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "core/tarif/kalender.hpp"
#include "rechen_fixture.hpp"
#include "tests/support/betraege.hpp"
#include "vier_zweige.hpp"

namespace tarvex::core {
namespace {

using support::InCent;
using testing::InCentVier;
using testing::Vier;

struct Fall {
  const char* name;
  int jahr;
  int16_t monat;
  int64_t lohnCent, einmalCent;
  float kvSatz;        // the general health rate
  const char* zusatz;  // the extra rate as its box holds it
  float zuschlag;      // the childless surcharge (0: a parent)
  bool zone = true;    // the zone switched on (the close's question answered "Nein")
  Vier an, anEinmal;   // employee: the month's contributions with the payment's parts; those parts
  Vier ag, agEinmal;   // employer: the same
  int64_t netto = -1;  // the net pay, where it is checked
};

// Notation: ANB(E, r) = E × r / 200 rounded half up to cents (half a contribution at the
// total rate r); W the month's pay with the payment, V without it; BE the zone's reduced base.
// To 2012 BE = F × 400 + (2 − F) × (pay − 400); from 2013 BE = F × G + (U / (U − G) − G /
// (U − G) × F) × (pay − G). To September 2022 the employer pays ANB(W) of each branch, the
// employee the total on BE (2 × ANB(BE)) less that, plus the parts he bears alone on BE (the
// 0,9 points of July 2005 to 2014, the extra rate 2015 to 2018, the childless surcharge),
// each rounded on its own. From October 2022 the employee pays ANB(BA) on his own base BA =
// U / (U − 520) × (pay − 520) (pension: twice the quarter rate), the childless surcharge on
// BE; the employer the total on BE less that. Rates of the law: pension 19,5 % (2003), 19,9 %
// (2010), 18,7 % (2016), 18,6 % (2019 to 2023); unemployment 6,5 %, 2,8 %, 3,0 %, 2,5 %, 2,4 %
// (2022), 2,6 % (2023); care 1,7 %, 1,95 %, 2,35 %, 3,05 %, 3,4 % (from July 2023); the
// childless surcharge 0,25 points to 2021, 0,35 in 2022, 0,6 from July 2023.
const Fall kFaelle[] = {
    // December 2003 (refused until now), F 0,5995, G 400, U 800, health 14,3 %, 600 + 200 =
    // 800, the upper limit, where BE = 800: the whole pay bears ordinary halves, health 57,20,
    // pension 78,00, unemployment 26,00, care 6,80 on either side. The month alone: BE(600) =
    // 239,80 + 1,4005 × 200 = 519,90; health 2 × 37,17 − 42,90 = 31,44, pension 2 × 50,69 −
    // 58,50 = 42,88, unemployment 2 × 16,90 − 19,50 = 14,30, care 2 × 4,42 − 5,10 = 3,74; the
    // payment's parts 25,76, 35,12, 11,70, 3,06. The employer's: ANB(800) − ANB(600) = 57,20 −
    // 42,90 = 14,30, 78,00 − 58,50 = 19,50, 26,00 − 19,50 = 6,50, 6,80 − 5,10 = 1,70.
    {"2003, 600 + 200 at the upper limit",
     2003,
     12,
     60000,
     20000,
     14.3f,
     "0",
     0,
     true,
     {5720, 7800, 2600, 680},
     {2576, 3512, 1170, 306},
     {5720, 7800, 2600, 680},
     {1430, 1950, 650, 170}},
    // December 2010, F 0,7585, health 14,0 % + 0,9 points, childless: 520 + 280 = 800: BE =
    // 800, health 2 × 56,00 − 56,00 + 0,9 % of 800 = 7,20, so 63,20; pension 79,60;
    // unemployment 11,20; care 2 × 7,80 − 7,80 + 0,25 % of 800 = 2,00, so 9,80. The month
    // alone: BE(520) = 303,40 + 1,2415 × 120 = 452,38; health 2 × 31,67 − 36,40 + 4,07 =
    // 31,01, pension 2 × 45,01 − 51,74 = 38,28, unemployment 2 × 6,33 − 7,28 = 5,38, care 2 ×
    // 4,41 − 5,07 + 1,13 = 4,88; the payment's parts 32,19, 41,32, 5,82, 4,92. Employer: 7 %
    // of 800 = 56,00 (36,40 + 19,60), 79,60 (51,74 + 27,86), 11,20 (7,28 + 3,92), 0,975 % of
    // 800 = 7,80 (5,07 + 2,73).
    {"2010, 520 + 280 at the upper limit, childless",
     2010,
     12,
     52000,
     28000,
     14.0f,
     "0",
     0.25f,
     true,
     {6320, 7960, 1120, 980},
     {3219, 4132, 582, 492},
     {5600, 7960, 1120, 780},
     {1960, 2786, 392, 273}},
    // One cent more is above 800: the general rules on 800,01. Employee 7,9 % (7 + 0,9),
    // 9,95 %, 1,4 %, 1,225 % (0,975 + 0,25): the month 41,08, 51,74, 7,28, 6,37; the payment
    // 22,12, 27,86, 3,92, 3,43; together 63,20, 79,60, 11,20, 9,80 (= the shares of 800,01).
    // Employer 7 %, 9,95 %, 1,4 %, 0,975 %: 19,60, 27,86, 3,92, 2,73 on the payment.
    {"2010, 520 + 280,01 above the upper limit, childless",
     2010,
     12,
     52000,
     28001,
     14.0f,
     "0",
     0.25f,
     true,
     {6320, 7960, 1120, 980},
     {2212, 2786, 392, 343},
     {5600, 7960, 1120, 780},
     {1960, 2786, 392, 273}},
    // December 2016, F 0,7547, G 450, U 850, health 14,6 % and the extra rate 1,1 (the
    // employee's alone), childless; the pay a cent above the mini-job limit: 450,01 + 100.
    // BE(550,01) = 467,22: health 2 × 34,11 − 40,15 + 1,1 % of 467,22 = 5,14, so 33,21;
    // pension 2 × 43,69 − 51,43 = 35,95; unemployment 2 × 7,01 − 8,25 = 5,77; care 2 × 5,49 −
    // 6,46 + 0,25 % of 467,22 = 1,17, so 5,69. BE(450,01) = 339,63: 2 × 24,79 − 32,85 + 3,74 =
    // 20,47; 2 × 31,76 − 42,08 = 21,44; 2 × 5,09 − 6,75 = 3,43; 2 × 3,99 − 5,29 + 0,85 = 3,54;
    // the payment's parts 12,74, 14,51, 2,34, 2,15. Employer on 550,01 and 450,01: 40,15 −
    // 32,85 = 7,30, 51,43 − 42,08 = 9,35, 8,25 − 6,75 = 1,50, 6,46 − 5,29 = 1,17.
    {"2016, 450,01 + 100, childless",
     2016,
     12,
     45001,
     10000,
     14.6f,
     "1,1",
     0.25f,
     true,
     {3321, 3595, 577, 569},
     {1274, 1451, 234, 215},
     {4015, 5143, 825, 646},
     {730, 935, 150, 117}},
    // December 2019, F 0,7566, G 450, U 1300, health 14,6 + 0,9 shared: 1000 + 200 = 1200.
    // BE(1200) = 1187,11: health 2 × 92,00 − 93,00 = 91,00; pension 2 × 110,40 − 111,60 =
    // 109,20; unemployment 2 × 14,84 − 15,00 = 14,68; care 2 × 18,10 − 18,30 = 17,90.
    // BE(1000) = 961,34: 2 × 74,50 − 77,50 = 71,50; 2 × 89,40 − 93,00 = 85,80; 2 × 12,02 −
    // 12,50 = 11,54; 2 × 14,66 − 15,25 = 14,07; the parts 19,50, 23,40, 3,14, 3,83. Employer
    // 93,00 − 77,50 = 15,50, 111,60 − 93,00 = 18,60, 15,00 − 12,50 = 2,50, 18,30 − 15,25 = 3,05.
    {"2019, 1000 + 200",
     2019,
     12,
     100000,
     20000,
     14.6f,
     "0,9",
     0,
     true,
     {9100, 10920, 1468, 1790},
     {1950, 2340, 314, 383},
     {9300, 11160, 1500, 1830},
     {1550, 1860, 250, 305}},
    // December 2022, F 0,7009, G 520, U 1600, health 14,6 + 1,3, childless 0,35: the pay a cent
    // above the mini-job limit, 520,01 + 500. W = 1020,01: BE = 936,48, BA = 1600 / 1080 ×
    // 500,01 = 740,76. Employee: health 7,95 % of BA = 58,89, pension 2 × 34,45 = 68,90 (4,65 %
    // of BA), unemployment 1,2 % = 8,89, care 1,525 % =
    // 11,30 + 0,35 % of BE = 3,28, so 14,58. Employer: 2 × 74,45 − 58,89 = 90,01, 2 × 87,09 −
    // 68,90 = 105,28, 2 × 11,24 − 8,89 = 13,59, 2 × 14,28 + 3,28 − 14,58 = 17,26. The month
    // alone: BA = 0,01, every share of it 0,00, care 0,35 % of BE(520,01) = 364,48: 1,28; the
    // employer 2 × 28,98, 2 × 33,90, 2 × 4,37, 2 × 5,56 (+ 1,28 − 1,28) = 57,96, 67,80, 8,74,
    // 11,12. The payment's parts: 58,89, 68,90, 8,89, 13,30 and 32,05, 37,48, 4,85, 6,14.
    {"October to December 2022, 520,01 + 500, childless",
     2022,
     12,
     52001,
     50000,
     14.6f,
     "1,3",
     0.35f,
     true,
     {5889, 6890, 889, 1458},
     {5889, 6890, 889, 1330},
     {9001, 10528, 1359, 1726},
     {3205, 3748, 485, 614}},
    // December 2023, F 0,6922, G 520, U 2000, health 14,6 + 1,6, a parent of one child (care
    // 3,4 %, the employee's half 1,7 %): 1000 + 500 = 1500. BA = 2000 / 1480 × 980 = 1324,32,
    // BE = 0,6922 × 520 + (2000 / 1480 − 520 / 1480 × 0,6922) × 980 = 1445,93. Employee: 8,1 %
    // of BA = 107,27, pension 2 × 61,58 = 123,16, unemployment 1,3 % = 17,22, care 1,7 % =
    // 22,51; no wage tax in class I, net 1500 − 270,16 = 1229,84. Employer: 2 × 117,12 −
    // 107,27 = 126,97, 2 × 134,47 − 123,16 = 145,78, 2 × 18,80 − 17,22 = 20,38, 2 × 24,58 −
    // 22,51 = 26,65. The month alone (BA 648,65, BE 891,85): 52,54, 60,32, 8,43, 11,03 and
    // 91,94, 105,56, 14,75, 19,29; the payment's parts are the differences.
    {"2023, 1000 + 500",
     2023,
     12,
     100000,
     50000,
     14.6f,
     "1,6",
     0,
     true,
     {10727, 12316, 1722, 2251},
     {5473, 6284, 879, 1148},
     {12697, 14578, 2038, 2665},
     {3503, 4022, 563, 736},
     122984},
    // Childless: care 22,51 + 0,6 % of BE 1445,93 = 8,68, so 31,19; the month 11,03 + 0,6 % of
    // 891,85 = 5,35, so 16,38; the part 14,81. The employer's care share is untouched; net
    // 1229,84 − 8,68 = 1221,16.
    {"2023, 1000 + 500, childless",
     2023,
     12,
     100000,
     50000,
     14.6f,
     "1,6",
     0.6f,
     true,
     {10727, 12316, 1722, 3119},
     {5473, 6284, 879, 1481},
     {12697, 14578, 2038, 2665},
     {3503, 4022, 563, 736},
     122116},
    // 1500 + 500 = 2000, the upper limit: BA = BE = 2000, the ordinary halves 162,00, 186,00,
    // 26,00, 34,00 on either side. The month alone (BA 1324,32, BE 1445,93) as the whole pay
    // above; the payment's parts 162,00 − 107,27 = 54,73, 62,84, 8,78, 11,49 and 162,00 −
    // 126,97 = 35,03, 40,22, 5,62, 7,35.
    {"2023, 1500 + 500 at the upper limit",
     2023,
     12,
     150000,
     50000,
     14.6f,
     "1,6",
     0,
     true,
     {16200, 18600, 2600, 3400},
     {5473, 6284, 878, 1149},
     {16200, 18600, 2600, 3400},
     {3503, 4022, 562, 735}},
    // One cent more: the general rules on 2000,01, 8,1 %, 9,3 %, 1,3 %, 1,7 % on each side: the
    // month 121,50, 139,50, 19,50, 25,50, the payment 40,50, 46,50, 6,50, 8,50; together the
    // shares of 2000,01: 162,00, 186,00, 26,00, 34,00.
    {"2023, 1500 + 500,01 above the upper limit",
     2023,
     12,
     150000,
     50001,
     14.6f,
     "1,6",
     0,
     true,
     {16200, 18600, 2600, 3400},
     {4050, 4650, 650, 850},
     {16200, 18600, 2600, 3400},
     {4050, 4650, 650, 850}},
    // 1500 + 1000 = 2500: the general rules, 202,50, 232,50, 32,50, 42,50 on each side, the
    // payment's parts 81,00, 93,00, 13,00, 17,00.
    {"2023, 1500 + 1000 above the upper limit",
     2023,
     12,
     150000,
     100000,
     14.6f,
     "1,6",
     0,
     true,
     {20250, 23250, 3250, 4250},
     {8100, 9300, 1300, 1700},
     {20250, 23250, 3250, 4250},
     {8100, 9300, 1300, 1700}},
    // The zone switched off: the general rules on 1500, 121,50, 139,50, 19,50, 25,50 on each
    // side, 40,50, 46,50, 6,50, 8,50 of them on the payment.
    {"2023, 1000 + 500, zone switched off",
     2023,
     12,
     100000,
     50000,
     14.6f,
     "1,6",
     0,
     false,
     {12150, 13950, 1950, 2550},
     {4050, 4650, 650, 850},
     {12150, 13950, 1950, 2550},
     {4050, 4650, 650, 850}},
};

void FallRechnen(testing::Rechenumgebung& u, const Fall& f) {
  u.Grundprofil(JC(f.jahr), f.monat, f.kvSatz);
  Rechenstand& rs = u.rs;
  u.lohn.KVPLUSCmb.SetText(f.zusatz);
  // The 0,9 points end with 2014, as the year choice sets it.
  rs.KVSonderbeitragBis2014 = f.jahr < 2015 ? 1 : 0;
  rs.GleitzoneAn = f.zone ? -1 : 0;
  rs.MiniJobOptionenAn = -1;
  const bool kinderlos = f.zuschlag > 0;
  rs.PVKinderlosZuschlag = kinderlos ? 1 : 0;
  rs.PVElternteil = kinderlos ? 0 : 1;
  rs.PVKinderStufe = rs.PVElternteil;
  rs.PVZuAbschlag = f.zuschlag;
  rs.EZBetrag = support::Cent(f.einmalCent);
  u.Brutto(static_cast<int16_t>(f.lohnCent / 100), static_cast<int16_t>(f.lohnCent % 100));
  Neuberechnung(u.k);
}

TEST(UebergangsbereichEinmalzahlungTest, ZoneRuleOnTheWholePayWithinTheUpperLimit) {
  for (const Fall& f : kFaelle) {
    SCOPED_TRACE(f.name);
    testing::Rechenumgebung u;
    FallRechnen(u, f);
    const Rechenstand& rs = u.rs;
    const LohnBasis& lohn = u.lohn;

    EXPECT_EQ(InCentVier(lohn.ANBeitragKV, lohn.ANBeitragRV, lohn.ANBeitragAV, lohn.ANBeitragPV), f.an);
    // The one-off panels and the overview's one-off column.
    EXPECT_EQ(InCentVier(lohn.EinmalKV, lohn.EinmalRV, lohn.EinmalAV, lohn.EinmalPV), f.anEinmal);
    EXPECT_EQ(InCentVier(lohn.UebANEinmalKV, lohn.UebANEinmalRV, lohn.UebANEinmalAV, lohn.UebANEinmalPV), f.anEinmal);
    EXPECT_EQ(InCentVier(rs.AGAnteilKV, rs.AGAnteilRV, rs.AGAnteilAV, rs.AGAnteilPV), f.ag);
    EXPECT_EQ(InCentVier(lohn.AGEinmalKV, lohn.UebAGEinmalRV, lohn.UebAGEinmalAV, lohn.AGEinmalPV), f.agEinmal);
    if (f.netto >= 0) {
      EXPECT_EQ(InCent(lohn.NettoAuszahlung), f.netto);
    }
    // The month's pay stays the pay without the payment.
    EXPECT_EQ(lohn.SVEntgelt, Currency::FromDouble(static_cast<double>(f.lohnCent) / 100));
  }
}

// The range label says what the month's figures follow: within the upper limit the zone's rule
// (its name); above it the general rules take the whole pay, though the month's pay alone lies
// in the zone, and the label says so; switched off, the zone is named as not applied. The
// zone's shading behind the contributions follows the label: it marks the zone's figures, so
// it goes where the general rules took the month.
TEST(UebergangsbereichEinmalzahlungTest, RangeLabelSaysWhatTheMonthsFiguresFollow) {
  struct Case {
    const char* fall;  // a case of the table above
    const char* label;
  };
  const Case cases[] = {
      {"2010, 520 + 280 at the upper limit, childless", "Gleitzone"},
      {"2010, 520 + 280,01 above the upper limit, childless", kBereichMitEinmalzahlung},
      {"2023, 1500 + 500 at the upper limit", "Übergangsbereich"},
      {"2023, 1500 + 500,01 above the upper limit", kBereichMitEinmalzahlung},
      {"2023, 1500 + 1000 above the upper limit", kBereichMitEinmalzahlung},
      {"2023, 1000 + 500, zone switched off", "Übergangsber. nicht angewendet!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fall);
    const Fall* fall = nullptr;
    for (const Fall& f : kFaelle) {
      if (std::string(f.name) == c.fall) fall = &f;
    }
    ASSERT_NE(fall, nullptr);
    testing::Rechenumgebung u;
    FallRechnen(u, *fall);
    EXPECT_TRUE(u.lohn.Gleittext.visible);
    EXPECT_EQ(u.lohn.Gleittext.caption(), c.label);
    EXPECT_EQ(u.lohn.Gleitshape.visible, std::string(c.label) != kBereichMitEinmalzahlung);
  }
}

// The net one-off search computes each try by the zone's rule: December 2023, 1000 in the zone
// (net 867,68 = 1000 − 52,54 − 60,32 − 8,43 − 11,03, as above), a wanted net one-off payment
// of 362,16. With the payment P the month's pay 1000 + P keeps the zone: 1000 + 500 gives the
// net 1229,84 (above), 362,16 more; 499,99 gives 1229,83 (the employee's shares of BA =
// 1324,31: 107,27, 123,16, 17,22, 22,51 and pension 2 × 61,58 as before, but net 1500 −
// 0,01 − 270,16), 500,01 gives 1229,85. So the search ends on 500,00 (at full rates on the
// payment it would have ended near 455).
TEST(UebergangsbereichEinmalzahlungTest, NetOneOffSearchFindsThePaymentByTheZonesRule) {
  testing::Rechenumgebung u;
  Fall f = kFaelle[6];
  f.einmalCent = 0;
  FallRechnen(u, f);
  ASSERT_EQ(InCent(u.lohn.NettoAuszahlung), 86768);
  u.eingaben.answers.push_back(platform::InputAnswer{"362,16", false});
  mnu_einnett_Click(u.k);
  EXPECT_EQ(u.rs.EZBetrag, support::Euro(500.0));
  EXPECT_EQ(InCent(u.lohn.NettoAuszahlung), 122984);
  EXPECT_EQ(InCent(u.lohn.EinmalRV), 6284);
}

}  // namespace
}  // namespace tarvex::core
