#include "core/rechnung/sv_beitraege.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/rechnung/beschaeftigung.hpp"
#include "core/rechnung/betriebsrente.hpp"
#include "rechen_fixture.hpp"
#include "tests/support/betraege.hpp"

namespace tarvex::core {
namespace {

using support::InCent;

using Umgebung = testing::Rechenumgebung;

// A plain profile of the year; voluntary or private premiums as typed (automatic mode 0).
// The tests set the regular pay straight into LaufEntgelt.
void Profil(Umgebung& u, int16_t jahr, int16_t monat, float kvSatz) {
  u.Grundprofil(jahr, monat, kvSatz);
  u.rs.SVAutoModus = 0;
}

void Rechnen(Umgebung& u, double laufEntgelt) {
  u.rs.LaufEntgelt = Currency::FromDouble(laufEntgelt);
  SVEntgeltBestimmen(u.k);
  BeschaeftigungFestlegen(u.k);
  SVBeitraege(u.k);
}

// The SV pay of a month of 3.000 with a company pension: the pay less what the law frees of
// contributions (the month's parts of the company pension, derived from the amounts), plus a
// § 40b premium paid in addition above its flat-taxed part; a deviating SV gross replaces it.
// 4 % of the general West pension ceiling a month: 2004 5.150 -> 206, 2010 5.500 -> 220, 2023
// 7.300 -> 292 (also for miners).
TEST(SVEntgeltTest, CompanyPensionAndDeviatingGross) {
  struct Case {
    const char* name;
    int16_t jahr;
    void (*setzen)(Rechenstand&);
    double svEntgelt;
  };
  const Case cases[] = {
      // 300 - 220 liable: 3.000 - 220.
      {"Pensionskasse 2010", 110,
       [](Rechenstand& rs) {
         rs.BAVArt = 3;
         rs.NettoBeAbzug[1] = -300;
       },
       2780},
      // 250: 206 free; the flat-taxed and the taxed part above it are liable: 3.000 - 206.
      {"Pensionskasse 2004", 104,
       [](Rechenstand& rs) {
         rs.BAVArt = 3;
         rs.NettoBeAbzug[1] = -250;
       },
       2794},
      // Before 2002 a Pensionskasse is pay: nothing free.
      {"Pensionskasse 2001", 101,
       [](Rechenstand& rs) {
         rs.BAVArt = 3;
         rs.NettoBeAbzug[1] = -250;
       },
       3000},
      // A Pensionsfonds 2004: free up to 206 as it is tax-free; the rest is taxed and liable.
      {"Pensionsfonds 2004", 104,
       [](Rechenstand& rs) {
         rs.BAVArt = 4;
         rs.NettoBeAbzug[1] = -250;
       },
       2794},
      // Support fund: its own 4 %, with the employer's subsidy beside it: 140 (within 220 + 80)
      // free; 300 free of 400 only up to 220 + 80.
      {"U-Kasse within 4 % and subsidy", 110,
       [](Rechenstand& rs) {
         rs.BAVArt = 1;
         rs.NettoBeAbzug[1] = -140;
         rs.BAVZuschussAG = 80;
       },
       2860},
      {"U-Kasse above 4 % and subsidy", 110,
       [](Rechenstand& rs) {
         rs.BAVArt = 1;
         rs.NettoBeAbzug[1] = -400;
         rs.BAVZuschussAG = 80;
       },
       2700},
      // Its 4 % is its own: a § 3 Nr. 63 direct insurance of 300 by waiver beside it frees 220
      // of its own: 3.000 - 100 - 220.
      {"U-Kasse with a direct insurance", 110,
       [](Rechenstand& rs) {
         rs.BAVArt = 1;
         rs.NettoBeAbzug[1] = -100;
         rs.DVNeuesRecht = 1;
         rs.DVVerzicht = 1;
         rs.DVBeitrag = 300;
       },
       2680},
      // 2023, miners: the general 292 of a direct insurance of 320: 3.000 - 292.
      {"2023 miners' direct insurance", 123,
       [](Rechenstand& rs) {
         rs.KnappschaftVersichert = 1;
         rs.DVNeuesRecht = 1;
         rs.DVVerzicht = 1;
         rs.DVBeitrag = 320;
       },
       2708},
      // Working-time account: wholly free.
      {"working-time account", 110,
       [](Rechenstand& rs) {
         rs.BAVArt = 2;
         rs.NettoBeAbzug[1] = -300;
       },
       2700},
      // "nur steuerfrei" on either vehicle: the Pensionskasse of 100 and the direct insurance of
      // 250 share 220 free whoever is shown with it: 3.000 - 220.
      {"Pensionskasse and direct insurance, nur steuerfrei on the Pensionskasse", 110,
       [](Rechenstand& rs) {
         rs.BAVArt = 3;
         rs.NettoBeAbzug[1] = -100;
         rs.BAVNurSteuerfrei = 1;
         rs.DVNurSteuerfrei = 0;
         rs.DVNeuesRecht = 1;
         rs.DVVerzicht = 1;
         rs.DVBeitrag = 250;
       },
       2780},
      {"the same, nur steuerfrei on the direct insurance", 110,
       [](Rechenstand& rs) {
         rs.BAVArt = 3;
         rs.NettoBeAbzug[1] = -100;
         rs.BAVNurSteuerfrei = 0;
         rs.DVNurSteuerfrei = 1;
         rs.DVNeuesRecht = 1;
         rs.DVVerzicht = 1;
         rs.DVBeitrag = 250;
       },
       2780},
      // § 40b paid in addition: 200 - 146 = 54 above the flat-taxed part, box on or off.
      {"premium in addition above the cap", 110,
       [](Rechenstand& rs) {
         rs.DVNeuesRecht = 0;
         rs.DVVerzicht = 0;
         rs.DVBeitrag = 200;
       },
       3054},
      {"premium in addition above the cap, box off", 110,
       [](Rechenstand& rs) {
         rs.DVNeuesRecht = 0;
         rs.DVVerzicht = 0;
         rs.DVBegrenzen = 0;
         rs.DVBeitrag = 200;
       },
       3054},
      {"premium in addition at the cap", 110,
       [](Rechenstand& rs) {
         rs.DVNeuesRecht = 0;
         rs.DVVerzicht = 0;
         rs.DVBeitrag = 146;
       },
       3000},
      // § 40b by salary waiver: pay, liable whole.
      {"premium by waiver", 110,
       [](Rechenstand& rs) {
         rs.DVNeuesRecht = 0;
         rs.DVVerzicht = 1;
         rs.DVBeitrag = 200;
       },
       3000},
      {"deviating gross with a Pensionskasse", 110,
       [](Rechenstand& rs) {
         rs.BAVArt = 3;
         rs.NettoBeAbzug[1] = -300;
         rs.SVBruttoAbw = 2500;
         rs.SVBruttoAbwAktiv = 1;
       },
       2500},
      {"deviating gross with a premium above the cap", 110,
       [](Rechenstand& rs) {
         rs.DVNeuesRecht = 0;
         rs.DVVerzicht = 0;
         rs.DVBeitrag = 200;
         rs.SVBruttoAbw = 2500;
         rs.SVBruttoAbwAktiv = 1;
       },
       2500},
  };
  for (const Case& c : cases) {
    Umgebung u;
    Profil(u, c.jahr, 6, 14.0f);
    c.setzen(u.rs);
    // The recomputation's own order: the parts, then the regular pay without what is tax-free.
    BAVTeileSetzen(u.rs);
    u.rs.LaufEntgelt = Currency::FromDouble(3000 - u.rs.SteuerfreiBAV - u.rs.SteuerfreiDV);
    SVEntgeltBestimmen(u.k);
    EXPECT_EQ(InCent(u.lohn.SVEntgelt), InCent(c.svEntgelt)) << c.name;
  }
}

// ---------------------------------------------------------------------------------------
// Contributions of an ordinary employment: each is pay (up to the ceiling) x rate / 200,
// rounded half up to cents. Ceilings 2023: health and care 4987.5, pension and
// unemployment 7300; 2010: 3750 and 5500; 2016: 4237.5 and 6200.
struct Beitraege {
  double kv, kvZusatz, pv, rv, av;
};

void ErwarteBeitraege(const Umgebung& u, const Beitraege& e, const std::string& name) {
  EXPECT_EQ(InCent(u.lohn.ANBeitragKV), InCent(e.kv)) << name << ": health";
  EXPECT_EQ(InCent(u.rs.KVZusatzBeitragAN), InCent(e.kvZusatz)) << name << ": health extra part";
  EXPECT_EQ(InCent(u.lohn.ANBeitragPV), InCent(e.pv)) << name << ": care";
  EXPECT_EQ(InCent(u.lohn.ANBeitragRV), InCent(e.rv)) << name << ": pension";
  EXPECT_EQ(InCent(u.lohn.ANBeitragAV), InCent(e.av)) << name << ": unemployment";
}

TEST(SVBeitraegeTest, OrdinaryEmployment) {
  struct Case {
    const char* name;
    int16_t jahr, monat;
    float kvSatz;
    void (*setzen)(Rechenstand&);
    double lohn;
    Beitraege erwartet;
  };
  const Case cases[] = {
      // Health 14.6 + extra 1.6 / 2 x 2 = 16.2: 3456.78 x 16.2 / 200 = 279.99918; the extra
      // part 1.6: 27.65424. Care 3.4 + 1 (Saxony) = 4.4: 76.04916. Pension 18.6: 321.48054;
      // unemployment 2.6: 44.93814.
      {"2023 Saxony, one child",
       123,
       7,
       14.6f,
       [](Rechenstand& rs) {
         rs.BeitrSatzKVZusatz = 1.6f;
         rs.FeiertagKomp = 2;
         rs.PVZuschlagPflicht = 1;
         rs.PVZuAbschlag = 0;
       },
       3456.78,
       {280.00, 27.65, 76.05, 321.48, 44.94}},
      // Care 3.4 + 2 x 0.6 = 4.6: 79.50594.
      {"2023 childless",
       123,
       7,
       14.6f,
       [](Rechenstand& rs) {
         rs.BeitrSatzKVZusatz = 1.6f;
         rs.PVZuschlagPflicht = 1;
         rs.PVZuAbschlag = 0.6f;
       },
       3456.78,
       {280.00, 27.65, 79.51, 321.48, 44.94}},
      // Care 3.4 + 2 x (-0.5) = 2.4: 41.48136.
      {"2023 three children under 25",
       123,
       7,
       14.6f,
       [](Rechenstand& rs) {
         rs.BeitrSatzKVZusatz = 1.6f;
         rs.PVZuschlagPflicht = 1;
         rs.PVZuAbschlag = -0.5f;
       },
       3456.78,
       {280.00, 27.65, 41.48, 321.48, 44.94}},
      // Between the ceiling 4987.5 and the compulsory-insurance limit 5550 the employee is a
      // compulsory member: 4987.5 x 16.2 / 200 = 403.9875, extra part 39.90, care 3.4:
      // 84.7875; pension 5000 x 18.6 / 200 = 465, unemployment 65. The typed premiums do
      // not apply.
      {"2023 between ceiling and compulsory-insurance limit",
       123,
       7,
       14.6f,
       [](Rechenstand& rs) {
         rs.BeitrSatzKVZusatz = 1.6f;
         rs.PrivKVBeitrag = 800;
         rs.PrivKVZuschuss = 300;
         rs.PrivPVBeitrag = 150;
         rs.PrivPVZuschuss = 60;
       },
       5000,
       {403.99, 39.90, 84.79, 465.00, 65.00}},
      // Chosen always: 800 - 300 and 150 - 60.
      {"2023 voluntary contributions chosen always",
       123,
       7,
       14.6f,
       [](Rechenstand& rs) {
         rs.BeitrSatzKVZusatz = 1.6f;
         rs.PrivKVImmer = 1;
         rs.PrivKVBeitrag = 800;
         rs.PrivKVZuschuss = 300;
         rs.PrivPVBeitrag = 150;
         rs.PrivPVZuschuss = 60;
       },
       5000,
       {500.00, 39.90, 90.00, 465.00, 65.00}},
      // Above 5550: the typed premiums less subsidies, even with a health rate of 0; pension
      // 6000 x 18.6 / 200 = 558, unemployment 78. Without statutory health insurance no part
      // of the premium is a statutory extra rate.
      {"2023 above the compulsory-insurance limit, health rate 0",
       123,
       7,
       0,
       [](Rechenstand& rs) {
         rs.BeitrSatzKVZusatz = 1.6f;
         rs.PrivKVBeitrag = 800;
         rs.PrivKVZuschuss = 300;
         rs.PrivPVBeitrag = 150;
         rs.PrivPVZuschuss = 60;
       },
       6000,
       {500.00, 0, 90.00, 558.00, 78.00}},
      // A subsidy above the premium gives a negative contribution.
      {"2023 subsidy above the premium",
       123,
       7,
       14.6f,
       [](Rechenstand& rs) {
         rs.PrivKVBeitrag = 280;
         rs.PrivKVZuschuss = 300;
         rs.PrivPVBeitrag = 50;
         rs.PrivPVZuschuss = 60;
       },
       6000,
       {-20.00, 0, -10.00, 558.00, 78.00}},
      // Before 2003 the health ceiling 3375 decides, whatever the limit member holds:
      // 3000 x 14 / 200 = 210, care 1.7: 25.50, pension 19.1: 286.50, unemployment 6.5:
      // 97.50.
      {"2002 below the ceiling",
       102,
       6,
       14.0f,
       [](Rechenstand& rs) {
         rs.KVPflichtgrenze = 2800;
         rs.PrivKVBeitrag = 800;
         rs.PrivKVZuschuss = 300;
       },
       3000,
       {210.00, 0, 25.50, 286.50, 97.50}},
      // 3400 x 19.1 / 200 = 324.70; 3400 x 6.5 / 200 = 110.50.
      {"2002 above the ceiling",
       102,
       6,
       14.0f,
       [](Rechenstand& rs) {
         rs.PrivKVBeitrag = 800;
         rs.PrivKVZuschuss = 300;
         rs.PrivPVBeitrag = 150;
         rs.PrivPVZuschuss = 60;
       },
       3400,
       {500.00, 0, 90.00, 324.70, 110.50}},
      // Pension payments of 1000 are free from 2005: 2000 x 19.9 / 200 = 199, x 2.8 = 28.
      // Health 14 + 1.8 (special contribution) = 15.8: 237; its part 1.8: 27; care 1.95:
      // 29.25.
      {"2010 pensioner",
       110,
       6,
       14.0f,
       [](Rechenstand& rs) {
         rs.KVSonderbeitragBis2014 = 1;
         rs.KVSonderbeitragAbJuli2005 = 1;
         rs.VersorgBezug = 1000;
       },
       3000,
       {237.00, 27.00, 29.25, 199.00, 28.00}},
      // In 2004 on the whole 3000: 3000 x 19.5 / 200 = 292.50, x 6.5 = 97.50; health 14:
      // 210; care 1.7: 25.50.
      {"2004 pensioner",
       104,
       6,
       14.0f,
       [](Rechenstand& rs) {
         rs.KVSonderbeitragBis2014 = 1;
         rs.VersorgBezug = 1000;
       },
       3000,
       {210.00, 0, 25.50, 292.50, 97.50}},
      // The extra rate does not count before 2015; childless 1.95 + 2 x 0.25 = 2.45: 36.75;
      // pension 19.9: 298.50; unemployment 2.8: 42.
      {"2010 childless with the special contribution",
       110,
       6,
       14.0f,
       [](Rechenstand& rs) {
         rs.KVSonderbeitragBis2014 = 1;
         rs.KVSonderbeitragAbJuli2005 = 1;
         rs.BeitrSatzKVZusatz = 1.1f;
         rs.PVZuschlagPflicht = 1;
         rs.PVZuAbschlag = 0.25f;
       },
       3000,
       {237.00, 27.00, 36.75, 298.50, 42.00}},
      // June 2005: no special contribution yet; pension 19.5, unemployment 6.5.
      {"June 2005 without the special contribution",
       105,
       6,
       14.0f,
       [](Rechenstand& rs) { rs.KVSonderbeitragBis2014 = 1; },
       3000,
       {210.00, 0, 25.50, 292.50, 97.50}},
      // 2016: the employee bears the whole extra rate: 14.6 + 2 x 1.1 = 16.8: 252; part 2.2:
      // 33; care 2.35: 35.25; pension 18.7: 280.50; unemployment 3.0: 45.
      {"2016 extra rate borne by the employee",
       116,
       6,
       14.6f,
       [](Rechenstand& rs) { rs.BeitrSatzKVZusatz = 1.1f; },
       3000,
       {252.00, 33.00, 35.25, 280.50, 45.00}},
      // A switched-off health insurance pays nothing though the 0.9 points would give 27;
      // nor is any part of that nothing the special contribution's (the overview's health
      // rows showed 27 of it beside a base of -27).
      {"2010 health rate 0",
       110,
       6,
       0,
       [](Rechenstand& rs) {
         rs.KVSonderbeitragBis2014 = 1;
         rs.KVSonderbeitragAbJuli2005 = 1;
       },
       3000,
       {0, 0, 29.25, 298.50, 42.00}},
  };
  for (const Case& c : cases) {
    Umgebung u;
    Profil(u, c.jahr, c.monat, c.kvSatz);
    c.setzen(u.rs);
    Rechnen(u, c.lohn);
    ErwarteBeitraege(u, c.erwartet, c.name);
    EXPECT_EQ(u.rs.GleitzoneEntgeltAN, u.lohn.SVEntgelt) << c.name;
  }
}

// Without a care rate there is no care contribution, Saxony split or not (the split alone
// would give 3000 x 1 / 200 = 15).
TEST(SVBeitraegeTest, NoCareRateNoCareContributionWithSaxonySplit) {
  Umgebung u;
  Profil(u, 123, 7, 14.6f);
  u.rs.PVSatzAn = 0;
  Berechnungsjahrsetzen(u.rs, 123);
  u.rs.FeiertagKomp = 2;
  u.rs.EZBetrag = support::Euro(1000);
  u.rs.EZModus = 2;  // no ceiling: the Saxony point alone would give 1000 x 1 / 200 = 5
  Rechnen(u, 3000);
  EXPECT_EQ(u.rs.BeitrSatzPV, 0);
  EXPECT_EQ(u.lohn.EinmalPV, 0);
  EXPECT_EQ(u.lohn.ANBeitragPV, 0);
}

// ---------------------------------------------------------------------------------------
// Working-time account: the employer's contributions and levies on the converted amount,
// ANB(pay before the conversion) - ANB(pay after it) per branch.
TEST(SVBeitraegeTest, WorkingTimeAccount) {
  struct Case {
    const char* name;
    int16_t bavArt;
    Variant satzU1;
    double laz;
  };
  // 2010, Saxony split, pay 3700 after a conversion of 200 (before: 3900):
  //   health 14.0 (ceiling 3750): 262.50 - 259.00 = 3.50
  //   care 1.95 - 1 = 0.95: 3750 x 0.95 / 200 = 17.8125 -> 17.81; 3700: 17.575 -> 17.58; 0.23
  //   pension 19.9: 388.05 - 368.15 = 19.90; unemployment 2.8: 54.60 - 51.80 = 2.80
  //   U1 2 x 1.5 = 3.0 on the pension ceiling: 58.50 - 55.50 = 3.00
  //   U2 2 x 0.3 = 0.6: 11.70 - 11.10 = 0.60
  //   sum 3.50 + 0.23 + 19.90 + 2.80 + 3.00 + 0.60 = 30.03.
  const Case cases[] = {
      {"levy rate as a single", 2, Variant(1.5f), 30.03},
      {"levy rate as text in the user's locale", 2, Variant("1,5"), 30.03},
      // An unreadable rate counts as 0: 30.03 - 3.00.
      {"unreadable levy rate", 2, Variant("x"), 27.03},
      {"no working-time account", 0, Variant(1.5f), 0},
  };
  for (const Case& c : cases) {
    Umgebung u;
    Profil(u, 110, 6, 14.0f);
    u.rs.FeiertagKomp = 2;
    u.rs.BAVArt = c.bavArt;
    u.rs.NettoBeAbzug[1] = -200;
    u.rs.SatzU1 = c.satzU1;
    u.rs.SatzU2 = Variant(0.3f);
    u.rs.LAZArbeitgeberSV = 99;  // a value of an earlier run
    Rechnen(u, 3700);
    EXPECT_EQ(InCent(u.lohn.SVEntgelt), 370000) << c.name;
    EXPECT_EQ(InCent(u.rs.LAZArbeitgeberSV), InCent(c.laz)) << c.name;
  }
}

// The health part of the working-time account from 2019 includes the employer's half of the
// extra rate, as its share of any pay does; before 2019 the extra rate was the employee's.
// No levies, no Saxony split; all pay below the ceilings.
TEST(SVBeitraegeTest, WorkingTimeAccountHalfTheExtraRateFrom2019) {
  struct Case {
    const char* name;
    int16_t jahr;
    float kvSatz, zusatz;
    double vorher, nachher, laz;
  };
  const Case cases[] = {
      // 2018, 4000 before and 3800 after the conversion of 200: health 14.6 alone (7.3 %):
      // 292.00 - 277.40 = 14.60; care 2.55: 51.00 - 48.45 = 2.55; pension 18.6: 372.00 -
      // 353.40 = 18.60; unemployment 3.0: 60.00 - 57.00 = 3.00; sum 38.75.
      {"2018: the extra rate is the employee's", 118, 14.6f, 1.0f, 4000, 3800, 38.75},
      // 2019, extra rate 0.9: health (14.6 + 0.9) / 2 = 7.75 %: 310.00 - 294.50 = 15.50; care
      // 3.05: 61.00 - 57.95 = 3.05; pension 18.60; unemployment 2.5: 50.00 - 47.50 = 2.50;
      // sum 39.65.
      {"2019: half the extra rate", 119, 14.6f, 0.9f, 4000, 3800, 39.65},
      // July 2023, extra rate 1.6, 230 paid in (3500 before, 3270 after): health 8.1 %:
      // 283.50 - 264.87 = 18.63 (7.3 % alone: 255.50 - 238.71 = 16.79, 1.84 less); care 3.4:
      // 59.50 - 55.59 = 3.91; pension 9.3 %: 325.50 - 304.11 = 21.39; unemployment 1.3 %:
      // 45.50 - 42.51 = 2.99; sum 46.92.
      {"2023: half the extra rate", 123, 14.6f, 1.6f, 3500, 3270, 46.92},
      // Without statutory health insurance no extra rate either: 46.92 - 18.63.
      {"2023 without health insurance", 123, 0.0f, 1.6f, 3500, 3270, 28.29},
  };
  for (const Case& c : cases) {
    Umgebung u;
    Profil(u, c.jahr, 7, c.kvSatz);
    u.rs.BeitrSatzKVZusatz = c.zusatz;
    u.rs.BAVArt = 2;
    u.rs.NettoBeAbzug[1] = static_cast<float>(c.nachher - c.vorher);
    Rechnen(u, c.nachher);
    EXPECT_EQ(InCent(u.rs.LAZArbeitgeberSV), InCent(c.laz)) << c.name;
  }
}

// The working-time account takes the month's employer rates: a miner's employer pays the
// miners' share, 24,7 − 9,3 = 15,4 %, on the amount up to the miners' ceiling (8950), while
// the levies stop at the general pension ceiling (7300). June 2023, West, 100 paid in, health
// 14,6 + 1,3 (the employer's 7,95 %), care 3,05 (1,525 %), unemployment 2,6 (1,3 %), U1 2 %.
// The old figure (half the general rate, levies up to the miners' ceiling) in brackets.
TEST(SVBeitraegeTest, WorkingTimeAccountOfAMiner) {
  struct Case {
    const char* name;
    int16_t knappschaft;
    double vorher;
    double laz;
  };
  const Case cases[] = {
      // 4000 -> 3900, below every ceiling: health 318,00 − 310,05 = 7,95; care 61,00 − 59,48
      // (59,475) = 1,52; pension 9,30; unemployment 1,30; U1 2,00: 22,07.
      {"general member below the ceilings", 0, 4000, 22.07},
      // A miner: pension 15,40: 28,17 (22,07).
      {"miner below the ceilings", 1, 4000, 28.17},
      // 7350 -> 7250, above the health ceiling 4987,50: pension 678,90 − 674,25 = 4,65;
      // unemployment 94,90 − 94,25 = 0,65; U1 146,00 − 145,00 = 1,00: 6,30.
      {"general member above the pension ceiling", 0, 7350, 6.30},
      // A miner, below his ceiling: pension 15,40, unemployment 0,65, U1 1,00: 17,05 (11,95).
      {"miner between the ceilings", 1, 7350, 17.05},
      // 8125 -> 8025: pension 15,40 alone (11,30 with 9,30 and U1 2,00).
      {"miner between the ceilings, both above the general one", 1, 8125, 15.40},
      // 9000 -> 8900: pension 8950 × 15,4 % = 1378,30 − 1370,60 = 7,70 (5,65: 4,65 and U1 1,00).
      {"miner above his ceiling", 1, 9000, 7.70},
      {"general member above every ceiling", 0, 9000, 0},
  };
  for (const Case& c : cases) {
    Umgebung u;
    Profil(u, 123, 6, 14.6f);
    u.rs.KnappschaftVersichert = c.knappschaft;
    Berechnungsjahrsetzen(u.rs, 123);
    u.rs.BeitrSatzKVZusatz = 1.3f;
    u.rs.SatzU1 = Variant(2.0f);
    u.rs.BAVArt = 2;
    u.rs.NettoBeAbzug[1] = -100;
    Rechnen(u, c.vorher - 100);
    EXPECT_EQ(InCent(u.rs.LAZArbeitgeberSV), InCent(c.laz)) << c.name;
  }
}

// The transition zone replaces only the ordinary contributions: the working-time account
// is still settled, on the unreduced pay. July 2023, pay 1000 after converting 200 (1200
// before), no levies: health 14.6: 87.60 - 73.00 = 14.60; care 3.4: 20.40 - 17.00 = 3.40;
// pension 18.6: 111.60 - 93.00 = 18.60; unemployment 2.6: 15.60 - 13.00 = 2.60; sum 39.20.
// The zone's reduced base 0.6922 x 520 + (2000/1480 - 520/1480 x 0.6922) x 480 = 891.85
// stays the employee's base (the ordinary step would set 1000).
TEST(SVBeitraegeTest, TransitionZoneKeepsTheWorkingTimeAccount) {
  Umgebung u;
  Profil(u, 123, 7, 14.6f);
  u.rs.GleitzoneAn = -1;
  u.rs.BAVArt = 2;
  u.rs.NettoBeAbzug[1] = -200;
  u.rs.LAZArbeitgeberSV = 99;
  Rechnen(u, 1000);
  EXPECT_EQ(InCent(u.lohn.SVEntgelt), 100000);
  EXPECT_EQ(InCent(u.rs.GleitzoneEntgeltAN), 89185);
  EXPECT_EQ(InCent(u.rs.LAZArbeitgeberSV), 3920);
}

// A mini-job's rules replace the ordinary contributions and the working-time account, and a
// one-off payment is mini-job pay too. July 2023, pay 500, options on, free of contributions;
// payment 300 without a ceiling: no contribution on the pay or on the payment (an ordinary
// payment would bear health 300 x 14.6 / 200 = 21.90, care 5.10, pension 27.90 and
// unemployment 3.90).
TEST(SVBeitraegeTest, MiniJobHasNoWorkingTimeAccount) {
  Umgebung u;
  Profil(u, 123, 7, 14.6f);
  u.rs.MiniJobOptionenAn = -1;
  u.rs.MiniJobSVArt = 4;
  u.rs.BAVArt = 2;
  u.rs.NettoBeAbzug[1] = -100;
  u.rs.LAZArbeitgeberSV = 99;
  u.rs.EZBetrag = support::Euro(300);
  u.rs.EZModus = 2;
  Rechnen(u, 500);
  EXPECT_EQ(u.rs.LAZArbeitgeberSV, 0);
  EXPECT_EQ(InCent(u.lohn.ANBeitragKV), 0);
  EXPECT_EQ(InCent(u.lohn.ANBeitragPV), 0);
  EXPECT_EQ(InCent(u.lohn.ANBeitragRV), 0);
  EXPECT_EQ(InCent(u.lohn.ANBeitragAV), 0);
}

// ---------------------------------------------------------------------------------------
// One-off payments of the current month. January 2023, pay 4000, payment 3000, health
// 14.6 + 1.6 extra = 16.2, care 3.05 + 2 x 0.35 (childless) = 3.75.
//   Health and care: u = 4000 + 3000 - 4987.5 = 2012.5, liable 987.5:
//     987.5 x 16.2 / 200 = 79.9875 -> 79.99; 987.5 x 3.75 / 200 = 18.515625 -> 18.52.
//   Pension and unemployment: u = 4000 + 3000 - 7300 < 0, the whole 3000:
//     3000 x 18.6 / 200 = 279; 3000 x 2.6 / 200 = 39.
//   The month: 4000 x 16.2 / 200 = 324, x 3.75 = 75, x 18.6 = 372, x 2.6 = 52.
struct Einmal {
  double kv, rv, av, pv;
  double pflKV, pflRV, pflAV;
};

void ErwarteEinmal(const Umgebung& u, const Einmal& e, const std::string& name) {
  EXPECT_EQ(InCent(u.lohn.EinmalKV), InCent(e.kv)) << name << ": health";
  EXPECT_EQ(InCent(u.lohn.EinmalRV), InCent(e.rv)) << name << ": pension";
  EXPECT_EQ(InCent(u.lohn.EinmalAV), InCent(e.av)) << name << ": unemployment";
  EXPECT_EQ(InCent(u.lohn.EinmalPV), InCent(e.pv)) << name << ": care";
  EXPECT_EQ(InCent(u.rs.EZSVPflKV), InCent(e.pflKV)) << name << ": liable to health";
  EXPECT_EQ(InCent(u.rs.EZSVPflRV), InCent(e.pflRV)) << name << ": liable to pension";
  EXPECT_EQ(InCent(u.rs.EZSVPflAV), InCent(e.pflAV)) << name << ": liable to unemployment";
}

void Januar2023(Umgebung& u) {
  Profil(u, 123, 1, 14.6f);
  u.rs.BeitrSatzKVZusatz = 1.6f;
  u.rs.PVZuschlagPflicht = 1;
  u.rs.PVZuAbschlag = 0.35f;
  u.rs.EZBetrag = support::Euro(3000);
}

TEST(SVBeitraegeTest, OneOffPaymentAddsToTheMonth) {
  Umgebung u;
  Januar2023(u);
  Rechnen(u, 4000);
  ErwarteEinmal(u, {79.99, 279.00, 39.00, 18.52, 987.5, 3000, 3000}, "January 2023");
  // 324 + 79.99, 372 + 279, 52 + 39, 75 + 18.52.
  EXPECT_EQ(InCent(u.lohn.ANBeitragKV), 40399);
  EXPECT_EQ(InCent(u.lohn.ANBeitragRV), 65100);
  EXPECT_EQ(InCent(u.lohn.ANBeitragAV), 9100);
  EXPECT_EQ(InCent(u.lohn.ANBeitragPV), 9352);
}

TEST(SVBeitraegeTest, OneOffPaymentCases) {
  struct Case {
    const char* name;
    void (*setzen)(Rechenstand&);
    Einmal erwartet;
  };
  const Case cases[] = {
      // A premium of 146 paid out of the payment (tax-free law, the 4 % of the ceiling
      // available, so free of contributions): 2854 is liable at most; health and care
      // keep the room of 987.5 (u = 4000 + 2854 - 4987.5 = 1866.5); pension
      // 2854 x 18.6 / 200 = 265.422, unemployment 2854 x 2.6 / 200 = 37.102.
      {"premium paid out of the payment",
       [](Rechenstand& rs) {
         rs.DVNurSteuerfrei = 0;
         rs.DVVerzicht = 0;
         rs.DVBeitrag = 146;
         rs.DVBeitragGekappt = 146;
       },
       {79.99, 265.42, 37.10, 18.52, 987.5, 2854, 2854}},
      {"voluntary contributions chosen always",
       [](Rechenstand& rs) { rs.PrivKVImmer = 1; },
       {0, 279.00, 39.00, 0, 0, 3000, 3000}},
      // The liable part does not depend on the rate.
      {"health rate 0", [](Rechenstand& rs) { rs.BeitrSatzKV = 0; }, {0, 279.00, 39.00, 18.52, 987.5, 3000, 3000}},
      // Days: 150 x 12 x 4987.5 / 360 = 24937.5; u = 4000 + 20000 + 3000 - 24937.5 = 2062.5,
      // liable 937.5: 937.5 x 16.2 / 200 = 75.9375, x 3.75 = 17.578125. Pension:
      // 150 x 12 x 7300 / 360 = 36500; u = 4000 + 20000 + 3000 - 36500 < 0.
      {"from the SV days",
       [](Rechenstand& rs) {
         rs.EZModus = 1;
         rs.SVTageAnzahl = 150;
         rs.SVBruttoBisherKV = 20000;
         rs.SVBruttoBisherRV = 20000;
         rs.SVBruttoBisherAV = 20000;
       },
       {75.94, 279.00, 39.00, 17.58, 937.5, 3000, 3000}},
  };
  for (const Case& c : cases) {
    Umgebung u;
    Januar2023(u);
    c.setzen(u.rs);
    Rechnen(u, 4000);
    ErwarteEinmal(u, c.erwartet, c.name);
  }
}

// Without a payment the month's contributions stay alone and the one-off members keep
// the values of the last run that had one.
TEST(SVBeitraegeTest, NoOneOffPaymentLeavesTheMonthAlone) {
  Umgebung u;
  Januar2023(u);
  u.rs.EZBetrag = support::Euro(0);
  u.lohn.EinmalKV = u.lohn.EinmalRV = u.lohn.EinmalAV = u.lohn.EinmalPV = 11;
  u.rs.EZSVPflKV = u.rs.EZSVPflRV = u.rs.EZSVPflAV = 22;
  Rechnen(u, 4000);
  ErwarteEinmal(u, {11, 11, 11, 11, 22, 22, 22}, "no payment");
  ErwarteBeitraege(u, {324.00, 32.00, 75.00, 372.00, 52.00}, "no payment");
}

// March clause: the payment belongs to the last pay period of the previous year: no pay of
// the current month, 12 months, the previous year's tables and rates.
TEST(SVBeitraegeTest, MarchClauseUsesThePreviousYear) {
  // February 2023 with the law of December 2022: health and care ceiling 4837.5, pension and
  // unemployment 7050; pension 18.6, unemployment 2.4, care 3.05. Payment 3000, 360 days.
  //   Health: the insurer's whole rate 15.9 (14.6 and the extra rate 1.3, split equally from
  //     2019); u = 0 + 56000 + 3000 - 4320 x 4837.5 / 360 (= 58050) = 950, liable 2050:
  //     2050 x 15.9 / 200 = 162.975 -> 162.98.
  //   Care: 3.05 + 2 x 0.35 (December 2022's surcharge) = 3.75 on the same 2050: 38.4375 -> 38.44.
  //   Pension: u = 83000 + 3000 - 84600 = 1400, liable 1600: 1600 x 18.6 / 200 = 148.80;
  //   unemployment 1600 x 2.4 / 200 = 19.20. (With 2023's 7300 the whole 3000 would count.)
  Umgebung u;
  Profil(u, 123, 2, 14.6f);
  u.rs.BeitrSatzKVZusatz = 1.6f;
  u.rs.PVZuschlagPflicht = 1;
  u.rs.PVZuAbschlag = 0.35f;
  u.rs.EZBetrag = support::Euro(3000);
  u.rs.MaerzKlausel = 1;
  u.rs.KVSatzVorjahr = 15.9f;
  u.rs.EZModus = 1;
  u.rs.SVTageAnzahl = 360;
  u.rs.SVBruttoBisherKV = 56000;
  u.rs.SVBruttoBisherRV = 83000;
  u.rs.SVBruttoBisherAV = 83000;
  Rechnen(u, 4000);
  ErwarteEinmal(u, {162.98, 148.80, 19.20, 38.44, 2050, 1600, 1600}, "February 2023");
}

// February 2002 under the March clause: settled in DM with the 2001 tables, shown in euro.
TEST(SVBeitraegeTest, MarchClause2002InDM) {
  // Payment 1234.56 euro x 1.95583 = 2414.5896 -> 2414.59 DM. 2001 West: health and care
  // ceiling 6525, pension and unemployment 8700; pension 19.1, unemployment 6.5, care 1.7;
  // previous December's health rate 13.5 (no 0.9 points before 2007).
  //   Health: u = 77000 + 2414.59 - 12 x 6525 (= 78300) = 1114.59, liable 1300 DM:
  //     1300 x 13.5 / 200 = 87.75 DM / 1.95583 = 44.8658 -> 44.87; 1300 / 1.95583 =
  //     664.6794 -> 664.68. Care 1300 x 1.7 / 200 = 11.05 DM -> 5.6498 -> 5.65.
  //   Pension: u = 103000 + 2414.59 - 104400 = 1014.59, liable 1400 DM: 1400 x 19.1 / 200 =
  //     133.70 DM -> 68.3597 -> 68.36; unemployment 1400 x 6.5 / 200 = 45.50 DM -> 23.2638
  //     -> 23.26; 1400 / 1.95583 = 715.8086 -> 715.81.
  Umgebung u;
  Profil(u, 102, 2, 14.0f);
  u.rs.EZBetrag = support::Euro(1234.56);
  u.rs.MaerzKlausel = 1;
  u.rs.KVSatzVorjahr = 13.5f;
  u.rs.EZModus = 1;
  u.rs.SVTageAnzahl = 360;
  u.rs.SVBruttoBisherKV = 77000;
  u.rs.SVBruttoBisherRV = 103000;
  u.rs.SVBruttoBisherAV = 103000;
  Rechnen(u, 2000);
  ErwarteEinmal(u, {44.87, 68.36, 23.26, 5.65, 664.68, 715.81, 715.81}, "February 2002");

  // Without ceilings the whole 2414.59 DM counts: health 2414.59 x 13.5 / 200 = 162.984825
  // -> 162.98 DM -> 83.3304 -> 83.33; pension 230.593345 -> 230.59 DM -> 117.8988 ->
  // 117.90; unemployment 78.474175 -> 78.47 DM -> 40.1211 -> 40.12; care 20.524015 ->
  // 20.52 DM -> 10.4917 -> 10.49; liable 2414.59 / 1.95583 = 1234.5603 -> 1234.56.
  u.rs.EZModus = 2;
  Rechnen(u, 2000);
  ErwarteEinmal(u, {83.33, 117.90, 40.12, 10.49, 1234.56, 1234.56, 1234.56}, "February 2002, no ceiling");

  // A payment that a single does not hold to the cent goes over exactly: 40.000,08 x 1,95583 =
  // 78.233,3564664 -> 78.233,36 DM (the single 40.000,078125 gave 78.233,35). Health 78.233,36 x
  // 13,5 / 200 = 5.280,7518 -> 5.280,75 DM -> 2.700,0046 -> 2.700,00; pension 7.471,28588 ->
  // 7.471,29 DM -> 3.820,0099 -> 3.820,01 (from 78.233,35: 7.471,28 DM, 3.820,00); unemployment
  // 2.542,5842 -> 2.542,58 DM -> 1.300,0005 -> 1.300,00; care 664,98356 -> 664,98 DM -> 339,9989 ->
  // 340,00; liable 78.233,36 / 1,95583 = 40.000,0818 -> 40.000,08 (from 78.233,35: 40.000,07).
  u.rs.EZBetrag = support::Euro(40000.08);
  Rechnen(u, 2000);
  ErwarteEinmal(u, {2700.00, 3820.01, 1300.00, 340.00, 40000.08, 40000.08, 40000.08},
                "February 2002, no ceiling, a payment a single does not hold");
}

}  // namespace
}  // namespace tarvex::core
