// The 4 % rules of the company pension as a function of the state and the tab's boxes.
#include "dialogs/dvanpasser.hpp"

#include <gtest/gtest.h>

#include "core/rechnung/jahreswahl.hpp"
#include "core/rechnung/vierprozentgrenze.hpp"
#include "core/tarif/kalender.hpp"
#include "tests/support/betraege.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::dialogs {
namespace {

using mainwindow::testing::Hauptfenster;

// The limits the cases start from: 2016 has the West pension ceiling 6200 (4 % = 248) and
// the extra amount 150; 2004 has 5150 (4 % = 206) and no extra amount in use.
TEST(DVAnpassung, GrenzenDerBeispieljahre) {
  Hauptfenster j2016(core::JC(2016), 1);
  core::AufstockungSetzen(j2016.rs);  // as the year choice sets it
  EXPECT_DOUBLE_EQ(core::VierProzentGrenze(j2016.rs), 248);
  EXPECT_EQ(j2016.rs.AufstockungMonat, 150);
  Hauptfenster j2004(core::JC(2004), 1);
  EXPECT_DOUBLE_EQ(core::VierProzentGrenze(j2004.rs), 206);
}

TEST(DVAnpassung, FaelleDerDirektversicherungUndDerBAV) {
  constexpr int16_t kNormal = 0, kUKasse = 1, kLAZ = 2, kKasse = 3, kFonds = 4;
  struct Fall {
    const char* name;
    int jahr;
    int16_t neuesRecht, verzicht, dvNur, begrenzen, bavArt, bavNur, zusage;
    double direktVers, sonstAbzug1;
    double steuerfrei3, svFrei3;
    double steuerFrei2, svFrei2;
    int16_t neuesRechtDanach, bavNurDanach;
  };
  // 2016: C = 6200, 4 % = 248, E = 150, so 4 % + E = 398. 2004: C = 5150, whole 4 % = 206.
  const Fall faelle[] = {
      // Direct insurance by salary waiver under the new law, capped: min(500, 248 + 150) = 398
      // tax-free, of it min(398, 248) = 248 SV-free.
      {"DV 500 neu, gedeckelt", 2016, 1, 1, 0, 1, kNormal, 0, 1, 500, 0, 398, 248, 0, 0, 1, 0},
      // Below both limits the whole 200 is free of both.
      {"DV 200 neu", 2016, 1, 1, 0, 1, kNormal, 0, 1, 200, 0, 200, 200, 0, 0, 1, 0},
      // The cap box frees nothing more: 398 and 248.
      {"DV 500 ohne Deckel", 2016, 1, 1, 0, 0, kNormal, 0, 1, 500, 0, 398, 248, 0, 0, 1, 0},
      // "Nur steuerfrei" says under which vehicle the part above 4 % is shown: alone, all of it.
      {"DV 500 nur steuerfrei", 2016, 1, 1, 1, 1, kNormal, 0, 1, 500, 0, 398, 248, 0, 0, 1, 0},
      // Paid in addition or out of a one-off payment: no free part.
      {"DV zusätzlich", 2016, 1, 0, 0, 1, kNormal, 0, 1, 500, 0, 0, 0, 0, 0, 1, 0},
      // The flat-tax law frees nothing.
      {"DV altes Recht", 2016, 0, 1, 0, 1, kNormal, 0, 1, 500, 0, 0, 0, 0, 0, 0, 0},
      // A new-law profile opened for 2003: the law falls back to the old one, nothing free.
      {"neues Recht vor 2004", 2003, 1, 1, 0, 1, kNormal, 0, 0, 500, 0, 0, 0, 0, 0, 0, 0},
      // Pensionsfonds, commitment after 2004: min(300, 248 + 150) = 300 tax-free, min(300, 248)
      // = 248 SV-free.
      {"Fonds 300", 2016, 1, 1, 0, 1, kFonds, 0, 1, 0, -300, 0, 0, 300, 248, 1, 0},
      // min(500, 398) = 398 and 248.
      {"Fonds 500", 2016, 1, 1, 0, 1, kFonds, 0, 1, 0, -500, 0, 0, 398, 248, 1, 0},
      // The fund "nur steuerfrei" beside no direct insurance: as without it.
      {"Fonds 500 nur steuerfrei", 2016, 1, 1, 1, 1, kFonds, 1, 1, 0, -500, 0, 0, 398, 248, 1, 1},
      // An old-law direct insurance of 100 takes the extra amount away: min(300, 248) = 248.
      {"Fonds 300 neben alter DV", 2016, 0, 1, 0, 1, kFonds, 0, 1, 100, -300, 0, 0, 248, 248, 0, 0},
      // Pensionskasse 300 beside a new-law DV of 150 "nur steuerfrei": together 398 tax-free and
      // 248 free, the Pensionskasse shown first (300 and 248), the DV with the 98 left.
      {"Kasse 300 neben DV 150", 2016, 1, 1, 1, 1, kKasse, 0, 1, 150, -300, 98, 0, 300, 248, 1, 0},
      // 2004, Pensionskasse 250: min(250, 206) = 206 tax-free and SV-free (the 250 - 206 = 44
      // above are flat-taxed, shown apart: below).
      {"Kasse 250 in 2004", 2004, 0, 1, 0, 1, kKasse, 0, 0, 0, -250, 0, 0, 206, 206, 0, 0},
      // 2004, Pensionsfonds 250: min(250, 206) = 206 tax-free, nothing flat-taxed.
      {"Fonds 250 in 2004", 2004, 0, 1, 0, 1, kFonds, 0, 0, 0, -250, 0, 0, 206, 206, 0, 0},
      // Before 2005 no vehicle takes the extra amount only: the flag falls back to 0.
      {"nur steuerfrei vor 2005", 2004, 0, 1, 0, 1, kKasse, 1, 0, 0, -250, 0, 0, 206, 206, 0, 0},
      // Support fund 400: wholly tax-free, SV-free min(400, 248) = 248 (its own 4 %).
      {"U-Kasse 400", 2016, 1, 1, 0, 1, kUKasse, 0, 1, 0, -400, 0, 0, 400, 248, 1, 0},
      // The working-lifetime account is wholly free.
      {"LAZ-Konto 400", 2016, 1, 1, 0, 1, kLAZ, 0, 1, 0, -400, 0, 0, 400, 400, 1, 0},
      // No vehicle: nothing.
      {"ohne gespeicherten BAV-Betrag", 2016, 1, 1, 0, 1, kNormal, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0},
      // The limits of § 3 Nr. 63 EStG by the law of the year. L4 is 4 % of the general West
      // pension ceiling (2006 5250 -> 210, 2010 5500 -> 220, 2017 6350 -> 254, 2018 6500 ->
      // 260, 2019 6700 -> 268, 2020 6900 -> 276, 2021 7100 -> 284, 2022 7050 -> 282, 2023 7300
      // -> 292), E the extra amount (150 up to 2017, from 2018 a twelfth of 4 % of the yearly
      // ceiling rounded, equal to L4). 2005-2017: E only for a commitment made after 2004, for
      // the direct insurance as for the other vehicles; an old-law direct insurance excludes
      // it. From 2018: 8 % of the ceiling (L4 + E) for every commitment, less what an old-law
      // direct insurance has flat-taxed under §40b (its contribution, at most 146 while
      // capped); free of contributions at most L4, and only what is tax-free.
      // Direct insurance, commitment before 2005: min(700, 210) and 210 (from 2005: min(700,
      // 360) = 360).
      {"2006 DV 700 vor 2005", 2006, 1, 1, 0, 1, kNormal, 0, 0, 700, 0, 210, 210, 0, 0, 1, 0},
      {"2006 DV 700 ab 2005", 2006, 1, 1, 0, 1, kNormal, 0, 1, 700, 0, 360, 210, 0, 0, 1, 0},
      // 2010, 300: min(300, 220) = 220 and 220; at L4 and a cent above: 220 and 220.
      {"2010 DV 300 vor 2005", 2010, 1, 1, 0, 1, kNormal, 0, 0, 300, 0, 220, 220, 0, 0, 1, 0},
      {"2010 DV an L4", 2010, 1, 1, 0, 1, kNormal, 0, 0, 220, 0, 220, 220, 0, 0, 1, 0},
      {"2010 DV über L4", 2010, 1, 1, 0, 1, kNormal, 0, 0, 220.01, 0, 220, 220, 0, 0, 1, 0},
      // "Nur steuerfrei" changes nothing for a direct insurance alone: 220 and 220 before 2005,
      // min(300, 370) = 300 and 220 from 2005.
      {"2010 DV nur vor 2005", 2010, 1, 1, 1, 1, kNormal, 0, 0, 300, 0, 220, 220, 0, 0, 1, 0},
      {"2010 DV nur ab 2005", 2010, 1, 1, 1, 1, kNormal, 0, 1, 300, 0, 300, 220, 0, 0, 1, 0},
      // 2018 for every commitment: min(600, 520) = 520 and 260; "nur steuerfrei" 300 and 260.
      {"2018 DV 600 vor 2005", 2018, 1, 1, 0, 1, kNormal, 0, 0, 600, 0, 520, 260, 0, 0, 1, 0},
      {"2018 DV nur vor 2005", 2018, 1, 1, 1, 1, kNormal, 0, 0, 300, 0, 300, 260, 0, 0, 1, 0},
      // Pensionskasse 200 beside a new-law DV of 100, commitment before 2005: the two share 248
      // (the Pensionskasse shown first: 200, the DV 48); from 2005 398 hold all 300, 248 of it
      // free of contributions.
      {"2016 Kasse+DV vor 05", 2016, 1, 1, 0, 1, kKasse, 0, 0, 100, -200, 48, 48, 200, 200, 1, 0},
      {"2016 Kasse+DV ab 05", 2016, 1, 1, 0, 1, kKasse, 0, 1, 100, -200, 100, 48, 200, 200, 1, 0},
      // Up to 2017 an old-law direct insurance leaves the 4 % alone: min(500, 254).
      {"2017 Kasse+DV 146", 2017, 0, 1, 0, 1, kKasse, 0, 1, 146, -500, 0, 0, 254, 254, 0, 0},
      // From 2018 a Pensionskasse of 500 beside an old-law DV of 146: min(500, 2 L4 - 146).
      {"2018 Kasse+DV 146", 2018, 0, 1, 0, 1, kKasse, 0, 1, 146, -500, 0, 0, 374, 260, 0, 0},
      {"2019 Kasse+DV 146", 2019, 0, 1, 0, 1, kKasse, 0, 1, 146, -500, 0, 0, 390, 268, 0, 0},
      {"2020 Kasse+DV 146", 2020, 0, 1, 0, 1, kKasse, 0, 1, 146, -500, 0, 0, 406, 276, 0, 0},
      {"2021 Kasse+DV 146", 2021, 0, 1, 0, 1, kKasse, 0, 1, 146, -500, 0, 0, 422, 284, 0, 0},
      {"2022 Kasse+DV 146", 2022, 0, 1, 0, 1, kKasse, 0, 1, 146, -500, 0, 0, 418, 282, 0, 0},
      {"2023 Kasse+DV 146", 2023, 0, 1, 0, 1, kKasse, 0, 1, 146, -500, 0, 0, 438, 292, 0, 0},
      {"2023 Fonds+DV 146", 2023, 0, 1, 0, 1, kFonds, 0, 1, 146, -500, 0, 0, 438, 292, 0, 0},
      // At the limit 438 and a cent above.
      {"2023 Kasse 438", 2023, 0, 1, 0, 1, kKasse, 0, 1, 146, -438, 0, 0, 438, 292, 0, 0},
      {"2023 Kasse 438,01", 2023, 0, 1, 0, 1, kKasse, 0, 1, 146, -438.01, 0, 0, 438, 292, 0, 0},
      // A DV of 200 is flat-taxed with 146 only, the box on or off: 438.
      {"2023 Kasse+DV 200", 2023, 0, 1, 0, 1, kKasse, 0, 1, 200, -500, 0, 0, 438, 292, 0, 0},
      {"2023 Kasse+DV 200 offen", 2023, 0, 1, 0, 0, kKasse, 0, 1, 200, -500, 0, 0, 438, 292, 0, 0},
      // So is one of 600: § 40b's 1.752 a year hold 146 a month, whatever the box.
      {"2023 Kasse+DV 600 offen", 2023, 0, 1, 0, 0, kKasse, 0, 1, 600, -500, 0, 0, 438, 292, 0, 0},
      // "Nur steuerfrei" on the Pensionskasse beside a § 40b DV: as without it, 438 and 292.
      {"2023 Kasse nur+DV 146", 2023, 0, 1, 0, 1, kKasse, 1, 1, 146, -500, 0, 0, 438, 292, 0, 1},
      // From 2018 the commitment's date plays no part: min(500, 584) = 500 without a DV.
      {"2023 Kasse 500 vor 2005", 2023, 1, 1, 0, 1, kKasse, 0, 0, 0, -500, 0, 0, 500, 292, 1, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h(core::JC(f.jahr), 1);
    core::Rechenstand& rs = h.rs;
    core::AufstockungSetzen(rs);
    rs.DVNeuesRecht = f.neuesRecht;
    rs.DVVerzicht = f.verzicht;
    rs.DVNurSteuerfrei = f.dvNur;
    rs.DVBegrenzen = f.begrenzen;
    rs.BAVArt = f.bavArt;
    rs.BAVNurSteuerfrei = f.bavNur;
    rs.ZusageAb2005 = f.zusage;
    const DVAufteilung a = DVAnpassung(rs, {f.direktVers, f.sonstAbzug1});
    EXPECT_DOUBLE_EQ(a.steuerfrei3, f.steuerfrei3);
    EXPECT_DOUBLE_EQ(a.svFrei3, f.svFrei3);
    EXPECT_DOUBLE_EQ(a.steuerFrei2, f.steuerFrei2);
    EXPECT_DOUBLE_EQ(a.svFrei2, f.svFrei2);
    EXPECT_EQ(a.dvNeuesRecht, f.neuesRechtDanach);
    EXPECT_EQ(a.bavNurSteuerfrei, f.bavNurDanach);
  }
}

// Up to 2004 a Pensionskasse's part above the tax-free 4 % is flat-taxed under § 40b, at most
// the 146 a month the direct insurance leaves: 2004 (4 % = 206), 250 gives 44; 400 gives
// min(194, 146) = 146, and beside a § 40b direct insurance of 100 only 46 (the rest is taxed
// individually); a Pensionsfonds has none.
TEST(DVAnpassung, PauschalteilDerPensionskasseBis2004) {
  struct Fall {
    const char* name;
    int16_t bavArt;
    double direktVers, sonstAbzug1;
    double steuerFrei2, pauschal2;
  };
  const Fall faelle[] = {
      {"Kasse 250", 3, 0, -250, 206, 44},
      {"Kasse 400", 3, 0, -400, 206, 146},
      {"Kasse 400 neben DV 100", 3, 100, -400, 206, 46},
      {"Fonds 250", 4, 0, -250, 206, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h(core::JC(2004), 1);
    h.rs.DVNeuesRecht = 0;
    h.rs.DVVerzicht = 1;
    h.rs.BAVArt = f.bavArt;
    const DVAufteilung a = DVAnpassung(h.rs, {f.direktVers, f.sonstAbzug1});
    EXPECT_DOUBLE_EQ(a.steuerFrei2, f.steuerFrei2);
    EXPECT_DOUBLE_EQ(a.pauschal2, f.pauschal2);
  }
}

// The limits are those of the West ceiling in the East too (BBGGebietRV 1): a direct
// insurance of 2010 before 2005 (220 and 220) and a Pensionskasse of 2023 beside an old-law
// DV of 146 (min(500, 584 - 146) = 438, SV-free 292), as in the West.
TEST(DVAnpassung, OstenMitDenGrenzenDesWestens) {
  for (const int16_t ost : {0, 1}) {
    SCOPED_TRACE(ost);
    Hauptfenster j2010(core::JC(2010), 1);
    j2010.rs.LandNeu = j2010.rs.BBGGebietRV = ost;
    j2010.rs.ZusageAb2005 = 0;
    j2010.rs.DVNurSteuerfrei = 0;
    core::AufstockungSetzen(j2010.rs);
    const DVAufteilung dv = DVAnpassung(j2010.rs, {300, 0});
    EXPECT_DOUBLE_EQ(dv.steuerfrei3, 220);
    EXPECT_DOUBLE_EQ(dv.svFrei3, 220);
    Hauptfenster j2023(core::JC(2023), 1);
    j2023.rs.LandNeu = j2023.rs.BBGGebietRV = ost;
    j2023.rs.DVNeuesRecht = 0;
    j2023.rs.BAVArt = 3;
    core::AufstockungSetzen(j2023.rs);
    const DVAufteilung kasse = DVAnpassung(j2023.rs, {146, -500});
    EXPECT_EQ(kasse.steuerFrei2, 438);
    EXPECT_EQ(kasse.svFrei2, 292);
  }
}

// The wage tax of the case of 2023: 3000 a month, an old-law direct insurance of 146 by salary
// waiver (flat taxes borne by the employer), a Pensionskasse conversion of 500, extra health
// rate 1,3. Tax-free 438 (not 292); taxable 3000 - 146 - 438 = 2416. Official program of
// June 2023: W = 28992, pension part 28992 x 9.3 % = 2696.256 -> 2696.25, health and care
// 28992 x (7 % + 0.65 % + 1.525 %) = 2660.016 -> 2660.01, max(ceil(1900 + 2696.25),
// ceil(5356.26)) = 5357; z = 28992 - 1230 - 36 - 5357 = 22369, z' = 0.637: (192.59 z' +
// 2397) z' + 966.53 = 2571.57 -> 2571; month 214.25 (with 292 tax-free: 246.08); no
// surcharge below 17543; church 9 % 19.2825 -> 19.28.
TEST(DVAnpassung, LohnsteuerDerKasseNebenAlterDirektversicherung2023) {
  Hauptfenster h(core::JC(2023), 6);
  core::Rechenstand& rs = h.rs;
  core::AufstockungSetzen(rs);
  h.lohn.KVPLUSCmb.SetText("1,3");
  rs.DVNeuesRecht = 0;
  rs.DVBeitrag = 146;
  rs.PauschalStAN = 0;
  rs.BAVArt = 3;
  rs.BAVNurSteuerfrei = 0;
  const DVAufteilung a = DVAnpassung(rs, {146, -500});
  ASSERT_EQ(a.steuerFrei2, 438);
  rs.NettoBeAbzug[1] = -500;
  h.lohn.GeldEingabe.SetValue(3000);
  EXPECT_EQ(support::InCent(h.lohn.LStMonat), 21425);
  EXPECT_EQ(support::InCent(h.lohn.SoliMonat), 0);
  EXPECT_EQ(support::InCent(h.lohn.KiStMonat), 1928);
}

}  // namespace
}  // namespace tarvex::dialogs
