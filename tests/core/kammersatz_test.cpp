// The employees' chamber levy of Bremen and Saarland: the state's rate of the year as the
// default (Bremen's Arbeitnehmerkammer 0,15 % up to 2022 and 0,14 % from 1 January 2023,
// Saarland's Arbeitskammer 0,15 %), the start settings' rate where the file sets one, a typed
// rate kept over a change of year, and the levy the recomputation charges with the default.

#include "core/tarif/kammersatz.hpp"

#include <gtest/gtest.h>

#include "core/rechnung/jahreswahl.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "rechen_fixture.hpp"
#include "tests/support/betraege.hpp"

namespace tarvex::core {
namespace {

using support::InCent;

constexpr int16_t kBremen = 3, kSaarland = 9, kNiedersachsen = 6;

TEST(Kammersatz, RateOfTheStateInTheYear) {
  struct Fall {
    const char* name;
    int16_t landNeu, landIndex;
    int jahr;
    float satz;
  };
  const Fall faelle[] = {
      {"Bremen 1992", 0, kBremen, 1992, 0.15f},           {"Bremen 2022", 0, kBremen, 2022, 0.15f},
      {"Bremen 2023", 0, kBremen, 2023, 0.14f},           {"Saarland 2022", 0, kSaarland, 2022, 0.15f},
      {"Saarland 2023", 0, kSaarland, 2023, 0.15f},       {"Niedersachsen", 0, kNiedersachsen, 2023, 0.0f},
      {"East list, index 3 (Sachsen)", 1, 3, 2023, 0.0f},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(KammerSatzDesLandes(f.landNeu, f.landIndex, JC(f.jahr)), f.satz);
  }
}

TEST(Kammersatz, DefaultOfAFillAndTheStartSettings) {
  Rechenstand rs;
  rs.LandIndex = kBremen;
  rs.KammerSatzIni = 0.15f;  // the start key's own default, read where the file has no key
  EXPECT_EQ(KammerSatzVorgabe(rs, JC(2023)), 0.14f);
  EXPECT_EQ(KammerSatzVorgabe(rs, JC(2022)), 0.15f);
  // A rate the start settings' file sets is the clerk's, in any year and either state.
  rs.KammerSatzIniGesetzt = 1;
  EXPECT_EQ(KammerSatzVorgabe(rs, JC(2023)), 0.15f);
  rs.KammerSatzIni = 0.2f;
  EXPECT_EQ(KammerSatzVorgabe(rs, JC(2023)), 0.2f);
  rs.LandIndex = kSaarland;
  EXPECT_EQ(KammerSatzVorgabe(rs, JC(2023)), 0.2f);
  // A state without a chamber levies nothing whatever the start settings say.
  rs.LandIndex = kNiedersachsen;
  EXPECT_EQ(KammerSatzVorgabe(rs, JC(2023)), 0.0f);
}

// June 2023 in Bremen, 4.000 a month and a bonus of 3.000, the rate a fill gives: 0,14 %.
// Bremen has no cap and frees only pay below 250: the month 4000 x 0,14 % = 5,60, the payment
// 3000 x 0,14 % = 4,20, charged together on 7000: 9,80 (at 0,15 % it was 6,00 / 4,50 / 10,50).
TEST(Kammersatz, BremenLevyOfJune2023) {
  testing::Rechenumgebung u;
  u.Grundprofil(JC(2023), 6, 14.6f);
  u.rs.LandIndex = kBremen;
  u.rs.KammerSatz = KammerSatzVorgabe(u.rs, u.rs.JahrCode);
  u.rs.EZBetrag = support::Euro(3000);
  u.Brutto(4000);
  Neuberechnung(u.k);
  EXPECT_EQ(InCent(u.rs.KammerBeitragMonat), 980);
  EXPECT_EQ(InCent(u.lohn.KammerEinmal), 420);
  EXPECT_EQ(InCent(u.rs.KammerBeitragMonat - u.lohn.KammerEinmal), 560);
}

// Bremen's chamber frees small pay: below 250 € from 2002 (the finance ministry's decrees of
// 21.02.2002 and 22.01.2003) to 2020; from 2021 pay up to the mini-job limit, 450 € up to
// September 2022 and 520 € from October 2022 (the chamber levies 0,14 % "ab einem
// Mindestgehalt von mehr als 520 Euro" from 2023). Above the limit the levy is Int(A x rate) /
// 100 at the year's rate (0,15 % to 2022, 0,14 % from 2023), A the taxable pay plus the
// payment; the DM years have no lower limit. Class I, no payment unless named.
//   250: Int(37,5) = 0,37; 300: Int(45) = 0,45; 450,01: Int(67,5015) = 0,67; 520: Int(78) =
//   0,78; 520,01 at 0,15 %: Int(78,0015) = 0,78, at 0,14 %: Int(72,8014) = 0,72; 2001, 200 DM:
//   Int(30) = 0,30 DM.
// 2021, 450 and a payment of 100: a mini-job stays marginal whatever a one-off payment adds
// (§ 8 Abs. 1 Nr. 1 SGB IV judges the regular pay): no levy on the month nor on the payment.
// 2021, 450,01 and a payment of 100: not marginal, the levy on 550,01, Int(82,5015) = 0,82,
// of it Int(82,5015) − Int(67,5015) = 0,15 the payment's share.
TEST(Kammersatz, BremenFreesPayUpToTheMiniJobLimit) {
  struct Fall {
    const char* name;
    int jahr;
    int16_t monat, euro, cent;
    float zahlung;
    int levy, einmal;  // cents
  };
  const Fall faelle[] = {
      {"2001, 200 DM", 2001, 6, 200, 0, 0, 30, 0},
      {"2002, 200", 2002, 6, 200, 0, 0, 0, 0},
      {"2002, 249", 2002, 6, 249, 0, 0, 0, 0},
      {"2003, 249,99", 2003, 6, 249, 99, 0, 0, 0},
      {"2003, 250", 2003, 6, 250, 0, 0, 37, 0},
      {"2020, 249,99", 2020, 6, 249, 99, 0, 0, 0},
      {"2020, 300", 2020, 6, 300, 0, 0, 45, 0},
      {"2021, 300", 2021, 6, 300, 0, 0, 0, 0},
      {"2021, 450", 2021, 6, 450, 0, 0, 0, 0},
      {"2021, 450,01", 2021, 6, 450, 1, 0, 67, 0},
      {"2021, 450 and a payment of 100", 2021, 6, 450, 0, 100, 0, 0},
      {"2021, 450,01 and a payment of 100", 2021, 6, 450, 1, 100, 82, 15},
      {"June 2022, 450", 2022, 6, 450, 0, 0, 0, 0},
      {"June 2022, 520", 2022, 6, 520, 0, 0, 78, 0},
      {"October 2022, 520", 2022, 10, 520, 0, 0, 0, 0},
      {"October 2022, 520,01", 2022, 10, 520, 1, 0, 78, 0},
      {"2023, 300", 2023, 6, 300, 0, 0, 0, 0},
      {"2023, 520", 2023, 6, 520, 0, 0, 0, 0},
      {"2023, 520,01", 2023, 6, 520, 1, 0, 72, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    testing::Rechenumgebung u;
    u.Grundprofil(JC(f.jahr), f.monat, 14.6f);
    u.rs.LandIndex = kBremen;
    u.rs.KammerSatz = KammerSatzVorgabe(u.rs, u.rs.JahrCode);
    u.rs.EZBetrag = support::Euro(f.zahlung);
    u.Brutto(f.euro, f.cent);
    Neuberechnung(u.k);
    EXPECT_EQ(InCent(u.rs.KammerBeitragMonat), f.levy);
    EXPECT_EQ(InCent(u.lohn.KammerEinmal), f.einmal);
  }
}

// Saarland's Arbeitskammer levies 0,15 % of the pay, up to 2015 at most on 75 % of the
// general West pension ceiling C, from 1 January 2016 on the whole ceiling; cut to the cent.
// Each row: C a month and the levy at each cap in cents, Int(0,75 C x 0,15) and Int(C x 0,15),
// and a pay of 0,9 C between the two with its levy Int(0,9 C x 0,15):
//   2006/2007 C 5.250: 3.937,50 x 0,15 = 590,625 -> 590; 787,5 -> 787
//   2016 C 6.200: 4.650 x 0,15 = 697,5 -> 697 (6,97 under the old cap); 930 -> 9,30
//   2019 C 6.700: 753,75 -> 7,53 old; 1.005 -> 10,05; 2023 C 7.300: 821,25 -> 8,21; 10,95.
// In June, class I, no payment unless named. Below both caps 3.000 x 0,15 % = 4,50 in every
// year. With a payment of 5.000 on 3.000 the base 8.000 lies above C in every year: the month
// is charged the cap, and the payment's share is the cap less the 4,50 of the pay alone.
TEST(Kammersatz, SaarlandCapsAtThreeQuartersUpTo2015AndAtTheWholeCeilingFrom2016) {
  struct Jahr {
    int jahr;
    int16_t grenze;  // C
    int kappe75, kappe100;
    int16_t zwischen;  // 0,9 C
    int zwischenCent;  // Int(0,9 C x 0,15)
  };
  const Jahr jahre[] = {
      {2006, 5250, 590, 787, 4725, 708},  {2007, 5250, 590, 787, 4725, 708},  {2008, 5300, 596, 795, 4770, 715},
      {2009, 5400, 607, 810, 4860, 729},  {2010, 5500, 618, 825, 4950, 742},  {2011, 5500, 618, 825, 4950, 742},
      {2012, 5600, 630, 840, 5040, 756},  {2013, 5800, 652, 870, 5220, 783},  {2014, 5950, 669, 892, 5355, 803},
      {2015, 6050, 680, 907, 5445, 816},  {2016, 6200, 697, 930, 5580, 837},  {2017, 6350, 714, 952, 5715, 857},
      {2018, 6500, 731, 975, 5850, 877},  {2019, 6700, 753, 1005, 6030, 904}, {2020, 6900, 776, 1035, 6210, 931},
      {2021, 7100, 798, 1065, 6390, 958}, {2022, 7050, 793, 1057, 6345, 951}, {2023, 7300, 821, 1095, 6570, 985},
  };
  for (const Jahr& j : jahre) {
    const bool ganzeGrenze = j.jahr >= 2016;
    const int kappe = ganzeGrenze ? j.kappe100 : j.kappe75;
    struct Fall {
      const char* name;
      int16_t brutto;
      float zahlung;
      int monat, einmal;  // the month's levy with the payment and the payment's share, cents
    };
    const Fall faelle[] = {
        {"below both caps", 3000, 0, 450, 0},
        {"between 75 and 100 %", j.zwischen, 0, ganzeGrenze ? j.zwischenCent : j.kappe75, 0},
        {"above the ceiling", static_cast<int16_t>(j.grenze + 500), 0, kappe, 0},
        {"with a payment above the ceiling", 3000, 5000, kappe, kappe - 450},
        {"pay above the ceiling and a payment", static_cast<int16_t>(j.grenze + 500), 1000, kappe, 0},
    };
    for (const Fall& f : faelle) {
      SCOPED_TRACE(std::to_string(j.jahr) + " " + f.name);
      testing::Rechenumgebung u;
      u.Grundprofil(JC(j.jahr), 6, 14.6f);
      ASSERT_EQ(u.rs.tabellen.JahrBBGRV[static_cast<size_t>(Jahrestabellen::Index(j.jahr - 1991))], j.grenze);
      u.rs.LandIndex = kSaarland;
      u.rs.KammerSatz = KammerSatzVorgabe(u.rs, u.rs.JahrCode);
      u.rs.EZBetrag = support::EuroWieGezeigt(f.zahlung);
      u.Brutto(f.brutto);
      Neuberechnung(u.k);
      EXPECT_EQ(InCent(u.rs.KammerBeitragMonat), f.monat);
      EXPECT_EQ(InCent(u.lohn.KammerEinmal), f.einmal);
      EXPECT_EQ(*KammerHoechstbemessung(u.rs), ganzeGrenze ? j.grenze : j.grenze * 0.75f);
    }
  }
}

// The cap is the general West ceiling whatever the employee's own pension ceiling: a miner's
// higher one (2023: 8.950) and a commuter's East one (7.100) leave Saarland's maximum at
// Int(7.300 x 0,15) / 100 = 10,95 on 9.000 (not 13,42 or 10,65).
TEST(Kammersatz, SaarlandCapIsTheGeneralWestCeiling) {
  for (const bool knappschaft : {false, true}) {
    SCOPED_TRACE(knappschaft ? "miner" : "East ceilings");
    testing::Rechenumgebung u;
    u.Grundprofil(JC(2023), 6, 14.6f);
    u.rs.LandIndex = kSaarland;
    u.rs.KnappschaftVersichert = knappschaft ? 1 : 0;
    u.rs.BBGGebietRV = knappschaft ? 0 : 1;
    u.rs.KammerSatz = KammerSatzVorgabe(u.rs, u.rs.JahrCode);
    u.Brutto(9000);
    Neuberechnung(u.k);
    ASSERT_EQ(u.rs.BemGrenzeRV, knappschaft ? 8950.0f : 7100.0f);
    EXPECT_EQ(InCent(u.rs.KammerBeitragMonat), 1095);
  }
}

// A change of year takes the new year's fill where the rate is the fill of the year left;
// a typed rate stays, and so does the start settings' rate.
TEST(Kammersatz, ChangeOfYearKeepsATypedRate) {
  struct Fall {
    const char* name;
    int16_t gesetzt;  // the start settings' file sets 0,15
    float vorher;     // the rate in force in 2022
    float nachher;    // in 2023
    float zurueck;    // in 2022 again
  };
  const Fall faelle[] = {
      {"the state's rate", 0, 0.15f, 0.14f, 0.15f},
      {"typed", 0, 0.2f, 0.2f, 0.2f},
      // Equal to 2023's fill, a typed rate is still the clerk's: it stays when 2022 returns.
      {"typed as the year after's rate", 0, 0.14f, 0.14f, 0.14f},
      {"start settings", 1, 0.15f, 0.15f, 0.15f},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    testing::Rechenumgebung u;
    u.Grundprofil(JC(2022), 6, 14.6f);
    u.rs.StartFertig = 1;
    // The year in force selected before the buttons listen.
    u.lohn.Option3D1(JC(2022) - kErsterJahrCode).SetValue(true);
    JahrUndMonatVerbinden(u.k);
    u.rs.LandIndex = kBremen;
    u.rs.KammerSatzIni = 0.15f;
    u.rs.KammerSatzIniGesetzt = f.gesetzt;
    u.rs.KammerSatz = f.vorher;
    u.lohn.Option3D1(JC(2023) - kErsterJahrCode).Click();
    ASSERT_EQ(u.rs.JahrCode, JC(2023));
    EXPECT_EQ(u.rs.KammerSatz, f.nachher);
    u.lohn.Option3D1(JC(2022) - kErsterJahrCode).Click();
    EXPECT_EQ(u.rs.KammerSatz, f.zurueck);
  }
}

}  // namespace
}  // namespace tarvex::core
