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
  u.rs.EZBetrag = 3000;
  u.Brutto(4000);
  Neuberechnung(u.k);
  EXPECT_EQ(InCent(u.rs.KammerBeitragMonat), 980);
  EXPECT_EQ(InCent(u.lohn.KammerEinmal), 420);
  EXPECT_EQ(InCent(u.rs.KammerBeitragMonat - u.lohn.KammerEinmal), 560);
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
