// One-off payments under the March clause (§ 23a Abs. 4 SGB IV): the payment belongs to the
// last pay period of the previous year, so that December's rates, bearing, surcharges and
// ceilings apply, on the employee's and on the employer's side.
#include "core/rechnung/maerzklausel.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rechnung/arbeitgeber.hpp"
#include "core/rechnung/beschaeftigung.hpp"
#include "core/rechnung/einmalentscheidung.hpp"
#include "core/rechnung/monatswahl.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "core/rechnung/sv_beitraege.hpp"
#include "core/tarif/betragstext.hpp"
#include "rechen_fixture.hpp"
#include "tests/support/betraege.hpp"

namespace tarvex::core {
namespace {

using support::InCent;

enum class Wer { Eltern, Kinderlos, Sachsen, SachsenKinderlos, Knappschaft, Ost, Uebergangsbereich, OhneKV };

struct Teile {
  double kv, pv, rv, av;
};

struct Case {
  const char* name;
  int jahr;  // calendar year of the payment, paid in March
  Wer wer;
  float kvDez;   // "KV% Dez" as typed; 0 leaves it to the default
  float bisher;  // the previous year's SV pay in every branch, over 360 days
  Teile an, ag;
};

// A March of the year: 2.500 a month (1.500 in the transition zone), a payment of 10.000
// (DM up to 2001) settled under the March clause in the exact mode.
struct Maerzzahlung : testing::Rechenumgebung {
  explicit Maerzzahlung(const Case& c) {
    Grundprofil(JC(c.jahr), 3, 14.6f);
    rs.SVAutoModus = 0;
    rs.BeitrSatzKVZusatz = 0;
    const double monat = c.wer == Wer::Uebergangsbereich ? 1500 : 2500;
    if (c.wer == Wer::Uebergangsbereich) rs.GleitzoneAn = -1;
    rs.PVZuschlagPflicht = c.wer == Wer::Kinderlos || c.wer == Wer::SachsenKinderlos ? 1 : 0;
    if (c.wer == Wer::Sachsen || c.wer == Wer::SachsenKinderlos) rs.FeiertagKomp = 2;
    if (c.wer == Wer::Knappschaft) rs.KnappschaftVersichert = 1;
    if (c.wer == Wer::Ost) rs.BBGGebietKV = rs.BBGGebietRV = rs.LandNeu = 1;
    if (c.wer == Wer::OhneKV) rs.BeitrSatzKV = 0;
    rs.EZBetrag = support::Euro(10000);
    rs.MaerzKlausel = -1;
    rs.EZModus = 1;
    rs.SVTageAnzahl = 360;
    rs.SVBruttoBisherKV = rs.SVBruttoBisherRV = rs.SVBruttoBisherAV = c.bisher;
    rs.KVSatzVorjahr = c.kvDez;
    rs.LaufEntgelt = Currency::FromDouble(monat);
    rs.BruttoMonat = rs.LaufEntgelt;
    SVEntgeltBestimmen(k);
    SVBeitraege(k);
    for (int i = 0; i <= 7; ++i) lohn.Einmal(i).SetCaption("0,00");
    Arbeitgeberrechnung(k);
  }
  Teile AN() const { return {lohn.EinmalKV, lohn.EinmalPV, lohn.EinmalRV, lohn.EinmalAV}; }
  Teile AG() const { return {lohn.AGEinmalKV, lohn.AGEinmalPV, lohn.AGEinmalRV, lohn.AGEinmalAV}; }
};

void ErwarteTeile(const Teile& ist, const Teile& soll, const char* seite) {
  EXPECT_EQ(InCent(ist.kv), InCent(soll.kv)) << seite << " health";
  EXPECT_EQ(InCent(ist.pv), InCent(soll.pv)) << seite << " care";
  EXPECT_EQ(InCent(ist.rv), InCent(soll.rv)) << seite << " pension";
  EXPECT_EQ(InCent(ist.av), InCent(soll.av)) << seite << " unemployment";
}

// Every figure is the payment times the previous December's rate: with the whole payment
// liable (30.000 over 360 days leave room under every ceiling), 10.000 x rate / 200 = 50 x
// rate for each half. Rates of December by law: pension 17,7 (1992), 19,2 (1994), 18,6
// (1995), 19,2 (1996), 20,3 (1997/98), 19,5 (from April 1999), 19,3 (2000), 19,1 (2001/02),
// 19,5 (2003-06), 19,9 (2007-11), 19,6 (2012), 18,9 (2013/14), 18,7 (2015-17), 18,6 (from
// 2018); miners' extra rate 6,4 (from April 1999); unemployment 6,3 (1992), 6,5 (1993-2006),
// 4,2 (2007), 3,3 (2008), 2,8 (2009/10), 3,0 (2011-18), 2,5 (2019), 2,4 (2020-22); care none
// before 1995, 1,0 (1995), 1,7 (from July 1996), 1,95 (from July 2008), 2,05 (2013/14), 2,35
// (2015/16), 2,55 (2017/18), 3,05 (2019-22), the childless surcharge (from 2005) 0,25 and
// 0,35 in 2022 the employee's alone, in Saxony the employee half a point more and the employer
// half a point less. Health: both halves of the insurer's rate up to December 2004; from July
// 2005 to 2014 the employee's 0,9 points on top; the general rate 14,0 in December 2009 and
// 2010, 14,6 from 2011; from 2015 the insurer's extra rate, the employee's alone up to 2018,
// split equally from 2019 (defaults at the year's average: 0,9 for 2015, 1,1 for 2016 and
// 2017, 1,0 for 2018, 0,9 for 2019, 1,1 for 2020, 1,3 for 2021 and 2022).
TEST(MaerzklauselTest, ZahlungNachDemRechtDesVorjahresdezembers) {
  const Case faelle[] = {
      // December 1992: health 12,8 typed: 640,00 DM each; pension 17,7: 885,00; unemployment
      // 6,3: 315,00; no care insurance yet.
      {"1993", 1993, Wer::Eltern, 12.8f, 30000, {640, 0, 885, 315}, {640, 0, 885, 315}},
      // December 1994 had no care insurance, so Saxony's split has nothing to split.
      {"1995 Sachsen", 1995, Wer::Sachsen, 13.2f, 30000, {660, 0, 960, 325}, {660, 0, 960, 325}},
      // December 1995: care 1,0, in Saxony the employee 1,0 % (100,00), the employer 0; pension
      // 18,6: 930,00.
      {"1996 Sachsen", 1996, Wer::Sachsen, 13.2f, 30000, {660, 100, 930, 325}, {660, 0, 930, 325}},
      // December 1996: care 1,7 (from July): 85,00; pension 19,2: 960,00.
      {"1997", 1997, Wer::Eltern, 13.4f, 30000, {670, 85, 960, 325}, {670, 85, 960, 325}},
      // December 1999: pension 19,5 since April (not January's 20,3): 975,00.
      {"2000", 2000, Wer::Eltern, 13.5f, 30000, {675, 85, 975, 325}, {675, 85, 975, 325}},
      // Miners' scheme: the employer also bears the extra rate 6,4 of December 1999 (January:
      // 6,6) whole: (19,5 + 2 x 6,4) / 2 = 16,15 %: 1.615,00.
      {"2000 Knappschaft", 2000, Wer::Knappschaft, 13.5f, 30000, {675, 85, 975, 325}, {675, 85, 1615, 325}},
      // East, 55.000 DM in 1998: the East health ceiling 12 x 5.250 = 63.000 leaves 8.000
      // liable: health 8.000 x 13,6 / 200 = 544,00, care 8.000 x 1,7 / 200 = 68,00; the East
      // pension ceiling 12 x 7.000 = 84.000 leaves 29.000: the whole payment, 20,3: 1.015,00.
      {"1999 Ost, teilweise", 1999, Wer::Ost, 13.6f, 55000, {544, 68, 1015, 325}, {544, 68, 1015, 325}},
      // 2002: 10.000 EUR = 19.558,30 DM with the 2001 rates, each half back to euro:
      // 13,5: 1.320,19 DM = 675,0024 -> 675,00; 1,7: 166,25 DM = 85,0023 -> 85,00; 19,1:
      // 1.867,82 DM = 955,0012 -> 955,00; 6,5: 635,64 DM = 324,9976 -> 325,00.
      {"2002 in DM", 2002, Wer::Eltern, 13.5f, 30000, {675, 85, 955, 325}, {675, 85, 955, 325}},
      // December 2004: neither the 0,9 points (July 2005) nor the childless surcharge (2005).
      {"2005 kinderlos", 2005, Wer::Kinderlos, 13.9f, 30000, {695, 85, 975, 325}, {695, 85, 975, 325}},
      // December 2005: 13,9 + 1,8 = 15,7 % for the employee (785,00), the employer 13,9
      // (695,00); care 1,7 + 2 x 0,25 = 2,2 (110,00), the employer 85,00.
      {"2006 kinderlos", 2006, Wer::Kinderlos, 13.9f, 30000, {785, 110, 975, 325}, {695, 85, 975, 325}},
      // December 2007: pension 19,9: 995,00; unemployment 4,2: 210,00.
      {"2008", 2008, Wer::Eltern, 13.9f, 30000, {785, 85, 995, 210}, {695, 85, 995, 210}},
      // December 2008: care 1,95 (from July 2008, not January's 1,7): 97,50, childless
      // 2,45: 122,50; unemployment 3,3: 165,00.
      {"2009 kinderlos", 2009, Wer::Kinderlos, 13.9f, 30000, {785, 122.5, 995, 165}, {695, 97.5, 995, 165}},
      // December 2009: the general rate 14,0 by default: 15,8 % for the employee (790,00),
      // 14,0 for the employer (700,00); unemployment 2,8: 140,00.
      {"2010", 2010, Wer::Eltern, 0, 30000, {790, 97.5, 995, 140}, {700, 97.5, 995, 140}},
      // December 2010: 14,0 again; in Saxony care (1,95 + 1) / 2 = 1,475 % (147,50) and
      // (1,95 - 1) / 2 = 0,475 % (47,50).
      {"2011 Sachsen", 2011, Wer::Sachsen, 0, 30000, {790, 147.5, 995, 140}, {700, 47.5, 995, 140}},
      // December 2011: 14,6 by default: 820,00 and 730,00; unemployment 3,0: 150,00.
      {"2012", 2012, Wer::Eltern, 0, 30000, {820, 97.5, 995, 150}, {730, 97.5, 995, 150}},
      // December 2012: pension 19,6: 980,00.
      {"2013", 2013, Wer::Eltern, 0, 30000, {820, 97.5, 980, 150}, {730, 97.5, 980, 150}},
      // December 2013: pension 18,9: 945,00; care 2,05: 102,50.
      {"2014", 2014, Wer::Eltern, 0, 30000, {820, 102.5, 945, 150}, {730, 102.5, 945, 150}},
      // December 2014 still had the 0,9 points; care 2,05 + 0,5 = 2,55 (127,50).
      {"2015 kinderlos", 2015, Wer::Kinderlos, 0, 30000, {820, 127.5, 945, 150}, {730, 102.5, 945, 150}},
      // December 2015: default 14,6 + 0,9 = 15,5; the extra rate the employee's alone:
      // 14,6 + 2 x 0,9 = 16,4 % (820,00), the employer 730,00; care 2,35 (117,50), childless
      // 2,85 (142,50); pension 18,7: 935,00.
      {"2016 kinderlos", 2016, Wer::Kinderlos, 0, 30000, {820, 142.5, 935, 150}, {730, 117.5, 935, 150}},
      // December 2016: 15,7, extra rate 1,1: 14,6 + 2,2 = 16,8 % (840,00).
      {"2017", 2017, Wer::Eltern, 0, 30000, {840, 117.5, 935, 150}, {730, 117.5, 935, 150}},
      // December 2017: 15,7 again; care 2,55: 127,50.
      {"2018", 2018, Wer::Eltern, 0, 30000, {840, 127.5, 935, 150}, {730, 127.5, 935, 150}},
      // December 2018: 15,6, extra rate 1,0: 16,6 % (830,00); pension 18,6: 930,00.
      {"2019", 2019, Wer::Eltern, 0, 30000, {830, 127.5, 930, 150}, {730, 127.5, 930, 150}},
      // December 2019: 15,5, split equally: 7,75 % each (775,00); care 3,05: 152,50;
      // unemployment 2,5: 125,00.
      {"2020", 2020, Wer::Eltern, 0, 30000, {775, 152.5, 930, 125}, {775, 152.5, 930, 125}},
      // December 2020: 15,7: 785,00 each; unemployment 2,4: 120,00.
      {"2021", 2021, Wer::Eltern, 0, 30000, {785, 152.5, 930, 120}, {785, 152.5, 930, 120}},
      // December 2021: 15,9: 795,00 each; the surcharge 0,25 (not 2022's 0,35): care
      // 3,05 + 0,5 = 3,55 (177,50); in Saxony also the point: 4,55 (227,50) and 2,05 (102,50).
      {"2022 kinderlos", 2022, Wer::Kinderlos, 0, 30000, {795, 177.5, 930, 120}, {795, 152.5, 930, 120}},
      {"2022 Sachsen kinderlos", 2022, Wer::SachsenKinderlos, 0, 30000, {795, 227.5, 930, 120}, {795, 102.5, 930, 120}},
      // December 2022: the surcharge 0,35: 3,05 + 0,7 = 3,75 (187,50).
      {"2023 kinderlos", 2023, Wer::Kinderlos, 0, 30000, {795, 187.5, 930, 120}, {795, 152.5, 930, 120}},
      // The insurer's whole rate 16,5 as typed: 825,00 each.
      {"2023 eigener Satz", 2023, Wer::Eltern, 16.5f, 30000, {825, 152.5, 930, 120}, {825, 152.5, 930, 120}},
      // 50.000 in 2022: the health ceiling 12 x 4.837,50 = 58.050 leaves 8.050 liable:
      // 8.050 x 15,9 / 200 = 639,975 -> 639,98; care 8.050 x 3,05 / 200 = 122,7625 -> 122,76;
      // the pension ceiling 12 x 7.050 = 84.600 leaves room for the whole payment.
      {"2023 teilweise", 2023, Wer::Eltern, 0, 50000, {639.98, 122.76, 930, 120}, {639.98, 122.76, 930, 120}},
      // The health rate switched off (no statutory health insurance): no health on either
      // side, whatever December's rate; care, pension and unemployment as above.
      {"2023 ohne KV", 2023, Wer::OhneKV, 0, 30000, {0, 152.5, 930, 120}, {0, 152.5, 930, 120}},
      {"2017 ohne KV", 2017, Wer::OhneKV, 0, 30000, {0, 117.5, 935, 150}, {0, 117.5, 935, 150}},
      // A month in the transition zone (1.500): the payment belongs to December 2022 all the
      // same.
      {"2023 Uebergangsbereich",
       2023,
       Wer::Uebergangsbereich,
       0,
       30000,
       {795, 152.5, 930, 120},
       {795, 152.5, 930, 120}},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    const Maerzzahlung m(c);
    ErwarteTeile(m.AN(), c.an, "employee");
    ErwarteTeile(m.AG(), c.ag, "employer");
  }
}

// The insolvency levy follows the pay the pension contributions are assessed on (§ 358 Abs. 2
// SGB III): a payment the March clause settles in the previous December bears that December's
// rate within that year's room. 10.000 with 30.000 so far over 360 days: the whole payment,
// 10.000 x rate / 100. With 80.000 so far in 2022 the pension ceiling 12 x 7.050 = 84.600
// leaves 4.600: 4,14.
TEST(MaerzklauselTest, InsolvenzumlageNachDemVorjahr) {
  struct Fall {
    int jahr;
    float bisher;
    double u3;
  };
  const Fall faelle[] = {
      {2009, 30000, 0},      // December 2008 had none (2009: 0,1 %)
      {2010, 30000, 10.00},  // December 2009: 0,1 % (2010: 0,41 %)
      {2011, 30000, 41.00},  // December 2010: 0,41 % (2011: none)
      {2012, 30000, 0},      // December 2011: none (2012: 0,04 %)
      {2013, 30000, 4.00},   // December 2012: 0,04 % (2013: 0,15 %)
      {2022, 30000, 12.00},  // December 2021: 0,12 % (2022: 0,09 %)
      {2023, 30000, 9.00},   // December 2022: 0,09 % (2023: 0,06 %)
      {2023, 80000, 4.14},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.jahr) + " " + std::to_string(f.bisher));
    Maerzzahlung m({"", f.jahr, Wer::Eltern, 0, f.bisher, {}, {}});
    m.rs.InsoUmlageWeg = 0;
    Arbeitgeberrechnung(m.k);
    EXPECT_EQ(InCent(m.lohn.U3Einmal), InCent(f.u3));
  }
}

// The same payment in April is the month's: 2023's rates (health 14,6 + 1,6 split, care 3,05,
// unemployment 2,6) also with the flag left over, as if the month had moved there.
TEST(MaerzklauselTest, NachMaerzGehoertDieZahlungInIhrenMonat) {
  testing::Rechenumgebung u;
  u.Grundprofil(JC(2023), 4, 14.6f);
  u.rs.SVAutoModus = 0;
  u.rs.BeitrSatzKVZusatz = 1.6f;
  u.rs.EZBetrag = support::Euro(10000);
  u.rs.MaerzKlausel = -1;
  u.rs.EZModus = 2;  // no ceiling: the whole payment in the month
  u.rs.LaufEntgelt = Currency::FromDouble(2500);
  SVEntgeltBestimmen(u.k);
  BeschaeftigungFestlegen(u.k);
  SVBeitraege(u.k);
  // 10.000 x (14,6 + 1,6) / 200 = 810,00; care 152,50; pension 930,00; unemployment 130,00.
  EXPECT_EQ(InCent(u.lohn.EinmalKV), 81000);
  EXPECT_EQ(InCent(u.lohn.EinmalPV), 15250);
  EXPECT_EQ(InCent(u.lohn.EinmalRV), 93000);
  EXPECT_EQ(InCent(u.lohn.EinmalAV), 13000);
}

// A March-clause payment of February 2023 (3.000 a month, 5.000 paid: the two months' share of
// the health ceiling, 2 x 4.987,50 = 9.975, leaves 3.975 after 6.000, so the law puts it into
// December 2022, whose ceiling leaves 58.050 - 36.000 = 22.050), 2022's twelve months of 3.000
// over 360 days, moved to April and to July by the main window's month: the flag goes and the
// payment is charged in its month. February: December 2022's unemployment 2,4 % (60,00) and
// health 15,9 % (397,50); April and July: 2023's 2,6 % (65,00) and 14,6 % with no extra rate
// (365,00). 2022's values give way to the month's (April 3 x 3.000 over 120 days, July 6 x
// 3.000 over 210): room 19.950 - 9.000 - 3.000 = 7.950 and 34.912,50 - 18.000 - 3.000 =
// 13.912,50 for health, more for unemployment: the whole payment.
TEST(MaerzklauselTest, MonatswechselBeendetDieMaerzklausel) {
  for (const int16_t monat : {int16_t{4}, int16_t{7}}) {
    SCOPED_TRACE(monat);
    testing::Rechenumgebung u;
    u.Grundprofil(JC(2023), 2, 14.6f);
    u.Brutto(3000);
    u.rs.EZBetrag = support::Euro(5000);
    u.rs.EZModus = 1;
    u.rs.SVTageAnzahl = 360;
    u.rs.SVBruttoBisherKV = u.rs.SVBruttoBisherRV = u.rs.SVBruttoBisherAV = 36000;
    Neuberechnung(u.k);
    EXPECT_EQ(u.rs.MaerzKlausel, -1);
    EXPECT_EQ(InCent(u.lohn.EinmalAV), 6000);
    EXPECT_EQ(InCent(u.lohn.EinmalKV), 39750);
    u.lohn.Monatsgeber.SetValue(monat);
    Monatsgeber_Scroll(u.k);
    EXPECT_EQ(u.rs.MaerzKlausel, 0);
    EXPECT_EQ(u.rs.SVBruttoBisherKV, 3000.0f * (monat - 1));
    EXPECT_EQ(u.rs.SVTageAnzahl, 30 * monat);
    EXPECT_EQ(InCent(u.lohn.EinmalAV), 6500);
    EXPECT_EQ(InCent(u.lohn.EinmalKV), 36500);
  }
}

// A mini-job's payment under the options is the month's mini-job pay: the March clause's flag
// changes nothing of it.
TEST(MaerzklauselTest, MinijobBleibtOhneMaerzklausel) {
  const auto rechnen = [](int16_t maerzKlausel) {
    testing::Rechenumgebung u;
    u.Grundprofil(JC(2023), 2, 14.6f);
    u.rs.SVAutoModus = 0;
    u.rs.MiniJobOptionenAn = -1;
    u.rs.MiniJobSVArt = 0;
    u.rs.EZBetrag = support::Euro(100);
    u.rs.EZModus = 1;
    u.rs.SVTageAnzahl = 360;
    u.rs.MaerzKlausel = maerzKlausel;
    u.rs.LaufEntgelt = Currency::FromDouble(300);
    u.rs.BruttoMonat = u.rs.LaufEntgelt;
    SVEntgeltBestimmen(u.k);
    BeschaeftigungFestlegen(u.k);
    SVBeitraege(u.k);
    for (int i = 0; i <= 7; ++i) u.lohn.Einmal(i).SetCaption("0,00");
    BeschaeftigungFestlegen(u.k);
    Arbeitgeberrechnung(u.k);
    return std::vector<int64_t>{InCent(u.lohn.EinmalKV),   InCent(u.lohn.EinmalRV),   InCent(u.lohn.AGEinmalKV),
                                InCent(u.lohn.AGEinmalRV), InCent(u.lohn.AGEinmalPV), InCent(u.rs.AGAnteilKV)};
  };
  EXPECT_EQ(rechnen(-1), rechnen(0));
}

// The box "KV% Dez …": its caption and default by the year of the payment, the general rate it
// is judged against, and how a stored value is read.
TEST(MaerzklauselTest, KVSatzDesVorjahresdezembers) {
  struct Fall {
    int jahr;
    const char* beschriftung;
    float vorgabe;    // the default
    float allgemein;  // the general rate by law (0 before 2009)
    bool festgelegt;  // December 2009 to 2014: the law's rates only
  };
  const Fall faelle[] = {
      // Up to December 2008 each insurer had its own rate: the profile's (here 13,9).
      {2005, "KV% Dez 2004", 13.9f, 0, false},
      {2006, "KV% Dez 2005 +0,9%", 13.9f, 0, false},
      {2009, "KV% Dez 2008 +0,9%", 13.9f, 0, false},
      {2010, "KV% Dez 2009 +0,9%", 14.0f, 14.0f, true},
      {2011, "KV% Dez 2010 +0,9%", 14.0f, 14.0f, true},
      {2012, "KV% Dez 2011 +0,9%", 14.6f, 14.6f, true},
      {2015, "KV% Dez 2014 +0,9%", 14.6f, 14.6f, true},
      // From December 2015 the general rate plus that year's average extra rate.
      {2016, "KV% Dez 2015 inkl. Zusatzbeitrag", 15.5f, 14.6f, false},
      {2017, "KV% Dez 2016 inkl. Zusatzbeitrag", 15.7f, 14.6f, false},
      {2019, "KV% Dez 2018 inkl. Zusatzbeitrag", 15.6f, 14.6f, false},
      {2020, "KV% Dez 2019 inkl. Zusatzbeitrag", 15.5f, 14.6f, false},
      {2022, "KV% Dez 2021 inkl. Zusatzbeitrag", 15.9f, 14.6f, false},
      {2023, "KV% Dez 2022 inkl. Zusatzbeitrag", 15.9f, 14.6f, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.jahr);
    testing::Rechenumgebung u;
    // In 2009 the current rate is the law's: the default is then a new profile's rate.
    u.Grundprofil(JC(f.jahr), 2, f.jahr < 2009 ? 13.9f : 14.6f);
    u.rs.VorgabeKVSatz = platform::Variant(std::string("13,9"));
    EXPECT_EQ(KVSatzDezemberBeschriftung(u.rs), f.beschriftung);
    EXPECT_EQ(KVSatzDezemberVorgabe(u.rs), f.vorgabe);
    EXPECT_EQ(AllgemeinerKVSatzDezember(u.rs), f.allgemein);
    // A stored 0 reads as the default; a stored rate as it stands, but where the law fixed
    // the rate (December 2009 to 2014) one it did not set reads as the law's.
    u.rs.KVSatzVorjahr = 0;
    EXPECT_EQ(KVSatzDezember(u.rs), f.vorgabe);
    u.rs.KVSatzVorjahr = 16.2f;
    EXPECT_EQ(KVSatzDezember(u.rs), f.festgelegt ? f.vorgabe : 16.2f);
  }
}

// From payments of 2016 the box holds the whole rate: one below the general rate is refused,
// naming it; a stored one below it (the old meaning, the general rate less the 0,9 points)
// reads as the default. Up to payments of 2009 (December 2008, each insurer its own rate) any
// rate is taken.
TEST(MaerzklauselTest, GanzerSatzUnterDemAllgemeinenWirdAbgelehnt) {
  testing::Rechenumgebung u;
  u.Grundprofil(JC(2023), 2, 14.6f);
  EXPECT_EQ(KVSatzDezemberAblehnung(u.rs, 14.5f),
            "Der KV-Beitragssatz im Dezember 2022 schließt den Zusatzbeitrag der Krankenkasse ein und kann nicht unter "
            "dem allgemeinen Beitragssatz von 14,6% liegen! Bitte korrigieren!");
  EXPECT_EQ(KVSatzDezemberAblehnung(u.rs, 14.6f), std::nullopt);
  u.rs.KVSatzVorjahr = 13.7f;
  EXPECT_EQ(KVSatzDezember(u.rs), 15.9f);
  // Pensioners without sick pay: the reduced general rate 14,0.
  u.rs.Alter64 = u.rs.AltersrentenBezug = 1;
  EXPECT_EQ(KVSatzDezemberAblehnung(u.rs, 14.0f), std::nullopt);
  EXPECT_NE(KVSatzDezemberAblehnung(u.rs, 13.9f), std::nullopt);

  testing::Rechenumgebung v;
  v.Grundprofil(JC(2009), 2, 13.9f);
  EXPECT_EQ(KVSatzDezemberAblehnung(v.rs, 12.0f), std::nullopt);
  v.rs.KVSatzVorjahr = 12.0f;
  EXPECT_EQ(KVSatzDezember(v.rs), 12.0f);
}

// For payments of 2010 to 2015 the law fixed December's rate (§ 241 SGB V): the general rate,
// or for a member without sick pay the reduced one (§ 243 SGB V). December 2009 and 2010: 14,0
// and 13,4 (0,6 points lower from July 2009 to 2010); December 2011 to 2014: 14,6 and 14,0.
// Either is taken, whatever the profile; any other is refused naming both.
TEST(MaerzklauselTest, GesetzlicherSatzDerJahre2010Bis2015) {
  struct Fall {
    int jahr;  // of the payment
    float allgemein, ermaessigt, falsch;
    const char* meldung;
  };
  const Fall faelle[] = {
      {2010, 14.0f, 13.4f, 14.6f,
       "Der KV-Beitragssatz im Dezember 2009 war gesetzlich festgelegt und kann nur der allgemeine Beitragssatz von "
       "14% oder der ermäßigte von 13,4% sein! Bitte korrigieren!"},
      {2013, 14.6f, 14.0f, 15.9f,
       "Der KV-Beitragssatz im Dezember 2012 war gesetzlich festgelegt und kann nur der allgemeine Beitragssatz von "
       "14,6% oder der ermäßigte von 14% sein! Bitte korrigieren!"},
      {2015, 14.6f, 14.0f, 15.5f,
       "Der KV-Beitragssatz im Dezember 2014 war gesetzlich festgelegt und kann nur der allgemeine Beitragssatz von "
       "14,6% oder der ermäßigte von 14% sein! Bitte korrigieren!"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.jahr);
    testing::Rechenumgebung u;
    u.Grundprofil(JC(f.jahr), 2, 14.6f);
    EXPECT_EQ(KVSatzDezemberAblehnung(u.rs, f.allgemein), std::nullopt);
    EXPECT_EQ(KVSatzDezemberAblehnung(u.rs, f.ermaessigt), std::nullopt);
    EXPECT_EQ(KVSatzDezemberAblehnung(u.rs, f.falsch), f.meldung);
    // The reduced rate stored stands; the wrong one reads as the default.
    u.rs.KVSatzVorjahr = f.ermaessigt;
    EXPECT_EQ(KVSatzDezember(u.rs), f.ermaessigt);
    u.rs.KVSatzVorjahr = f.falsch;
    EXPECT_EQ(KVSatzDezember(u.rs), f.allgemein);
  }
}

// The law settles a payment of January to March in the previous year only when this year's
// pro-rata ceiling cannot take it. February 2023, 3.000 a month: health 2 x (4.987,50 - 3.000)
// = 3.975 of room; privately insured the pension ceiling counts: 2 x (7.300 - 3.000) = 8.600.
TEST(MaerzklauselTest, NachGesetzNurWennDieGrenzeDieZahlungNichtFasst) {
  struct Fall {
    const char* name;
    bool privat;
    double monat;
    float zahlung;
    bool vorjahr;
  };
  const Fall faelle[] = {
      {"gesetzlich, passt genau", false, 3000, 3975, false},
      {"gesetzlich, 1 Cent darüber", false, 3000, 3975.01f, true},
      {"privat, passt genau", true, 3000, 8600, false},
      {"privat, 1 Cent darüber", true, 3000, 8600.01f, true},
      // Pay above the ceiling leaves no room.
      {"über der Grenze", false, 5000, 0.01f, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    testing::Rechenumgebung u;
    u.Grundprofil(JC(2023), 2, 14.6f);
    u.rs.PrivKVAktiv = f.privat ? 1 : 0;
    u.rs.EZBetrag = support::EuroWieGezeigt(f.zahlung);
    EXPECT_EQ(MaerzklauselNachGesetz(u.rs, Currency::FromDouble(f.monat), Einmalfelder{}), f.vorjahr);
  }
}

// The same test on the calculation's own payment, in January to March only. 2023, 4.200 a
// month: the health ceiling 4.987,50 leaves 787,50 a month, so 787,50 up to January, 1.575 up
// to February, 2.362,50 up to March; a payment above that room belongs to December 2022.
TEST(MaerzklauselTest, NachGesetzFuerDieEigeneZahlungImErstenQuartal) {
  struct Fall {
    int16_t monat;
    float zahlung;
    bool vorjahr;
  };
  const Fall faelle[] = {
      {1, 787.50f, false},  {1, 787.51f, true}, {2, 1575, false}, {2, 2500, true},
      {3, 2362.50f, false}, {3, 2500, true},    {4, 2500, false}, {2, 0, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.monat) + " " + std::to_string(f.zahlung));
    testing::Rechenumgebung u;
    u.Grundprofil(JC(2023), f.monat, 14.6f);
    u.rs.LaufEntgelt = Currency::FromDouble(4200);
    u.rs.EZBetrag = support::EuroWieGezeigt(f.zahlung);
    const Currency monat = Currency::FromDouble(4200);
    EXPECT_EQ(MaerzklauselNachGesetz(u.rs, monat, Einmalfelder{}), f.vorjahr);
    // The decision follows the law, and the status line says how the payment is charged.
    const Einmalentscheid e = EinmalEntscheiden(u.rs, monat, Einmalgedaechtnis{}, Einmalfelder{});
    EXPECT_EQ(e.maerzklausel, f.vorjahr);
    const std::string monatstext = Monatsname(f.monat) + " 2023";
    EXPECT_EQ(e.status, f.zahlung == 0 ? ""
                        : f.vorjahr    ? "Einmalzahlung nach Märzklausel im Dezember 2022 verbeitragt"
                        : f.monat > 3  ? "Einmalzahlung im " + monatstext + " verbeitragt"
                                       : "Einmalzahlung im " + monatstext + " verbeitragt (ohne Märzklausel)");
  }
}

// The automatic method under the March clause takes the previous year as twelve months of this
// month's pay. February 2023, a payment of 2.500 settled in December 2022 (health 15,9 split
// equally, care 3,05, pension 18,6, unemployment 2,4; ceilings a month: health and care
// 4.837,50, pension and unemployment 7.050):
//   4.200 a month: room under every ceiling (12 x 637,50 = 7.650 for health), the whole
//     payment: health 2.500 x 7,95 % = 198,75, care 2.500 x 1,525 % = 38,125 -> 38,13,
//     pension 2.500 x 9,3 % = 232,50, unemployment 2.500 x 1,2 % = 30,00;
//   5.000 a month: above the 2022 health ceiling, no room for health and care; pension and
//     unemployment 12 x 2.050 = 24.600 of room, the whole payment as above.
TEST(MaerzklauselTest, AutomatikNimmtDasVorjahrAlsZwoelfMonateDesMonatslohns) {
  struct Fall {
    double monat;
    Teile an;
  };
  const Fall faelle[] = {{4200, {198.75, 38.13, 232.50, 30.00}}, {5000, {0, 0, 232.50, 30.00}}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.monat);
    testing::Rechenumgebung u;
    Rechenstand& rs = u.rs;
    u.Grundprofil(JC(2023), 2, 14.6f);
    rs.EZBetrag = support::Euro(2500);
    rs.EZModus = 0;
    rs.MaerzKlausel = -1;
    rs.KVSatzVorjahr = 0;
    rs.LaufEntgelt = Currency::FromDouble(f.monat);
    rs.BruttoMonat = rs.LaufEntgelt;
    SVEntgeltBestimmen(u.k);
    BeschaeftigungFestlegen(u.k);
    SVBeitraege(u.k);
    ErwarteTeile({u.lohn.EinmalKV, u.lohn.EinmalPV, u.lohn.EinmalRV, u.lohn.EinmalAV}, f.an, "employee");
    for (int i = 0; i <= 7; ++i) u.lohn.Einmal(i).SetCaption("0,00");
    BeschaeftigungFestlegen(u.k);
    Arbeitgeberrechnung(u.k);
    ErwarteTeile({u.lohn.AGEinmalKV, u.lohn.AGEinmalPV, u.lohn.AGEinmalRV, u.lohn.AGEinmalAV}, f.an, "employer");
  }
}

}  // namespace
}  // namespace tarvex::core
