// The 4 % rules of the company pension as a function of the state and the tab's boxes.
#include "dialogs/dvanpasser.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "core/rechnung/jahreswahl.hpp"
#include "core/rechnung/vierprozentgrenze.hpp"
#include "core/tarif/kalender.hpp"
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
    float steuerfreiBAV;  // the stored tax-free company-pension amount
    double steuerfrei3, svFrei3;
    std::optional<double> steuerFrei2, svFrei2;
    std::optional<float> pkPauschal;
    int16_t neuesRechtDanach, bavNurDanach;
    bool summeZuHoch, svfreiBAVNull;
  };
  // 2016: C = 6200, 4 % = 248, E = 150, so 4 % + E = 398. 2004: C = 5150, whole 4 % = 206.
  const Fall faelle[] = {
      // Direct insurance by salary waiver under the new law, capped: min(500, 248 + 150) = 398
      // tax-free, of it min(398, 248) = 248 SV-free.
      {"DV 500 neu, gedeckelt", 2016, 1, 1, 0, 1, kNormal, 0, 1, 500, 0, 1, 398, 248, {}, {}, {}, 1, 0, false, false},
      // Below both limits the whole 200 is free of both.
      {"DV 200 neu", 2016, 1, 1, 0, 1, kNormal, 0, 1, 200, 0, 1, 200, 200, {}, {}, {}, 1, 0, false, false},
      // Without the cap everything is free: 500 and 500.
      {"DV 500 ohne Deckel", 2016, 1, 1, 0, 0, kNormal, 0, 1, 500, 0, 1, 500, 500, {}, {}, {}, 1, 0, false, false},
      // Only the extra amount: min(500, 150) = 150 tax-free, nothing SV-free.
      {"DV 500 nur steuerfrei", 2016, 1, 1, 1, 1, kNormal, 0, 1, 500, 0, 1, 150, 0, {}, {}, {}, 1, 0, false, false},
      // Paid in addition or out of a one-off payment: no free part.
      {"DV zusätzlich", 2016, 1, 0, 0, 1, kNormal, 0, 1, 500, 0, 1, 0, 0, {}, {}, {}, 1, 0, false, false},
      // The flat-tax law frees nothing.
      {"DV altes Recht", 2016, 0, 1, 0, 1, kNormal, 0, 1, 500, 0, 1, 0, 0, {}, {}, {}, 0, 0, false, false},
      // A new-law profile opened for 2003: the law falls back to the old one, nothing free.
      {"neues Recht vor 2004", 2003, 1, 1, 0, 1, kNormal, 0, 0, 500, 0, 1, 0, 0, {}, {}, {}, 0, 0, false, false},
      // Pensionsfonds, commitment after 2004: min(300, 248 + 150) = 300 tax-free, min(300, 248)
      // = 248 SV-free.
      {"Fonds 300", 2016, 1, 1, 0, 1, kFonds, 0, 1, 0, -300, 1, 0, 0, 300, 248, 0, 1, 0, false, false},
      // min(500, 398) = 398 and 248.
      {"Fonds 500", 2016, 1, 1, 0, 1, kFonds, 0, 1, 0, -500, 1, 0, 0, 398, 248, 0, 1, 0, false, false},
      // The fund uses only the extra amount: min(500, 150) = 150, SV-free 0.
      {"Fonds 500 nur steuerfrei", 2016, 1, 1, 1, 1, kFonds, 1, 1, 0, -500, 1, 0, 0, 150, 0, 0, 1, 1, false, false},
      // An old-law direct insurance of 100 takes the extra amount away: min(300, 248) = 248.
      {"Fonds 300 neben alter DV", 2016, 0, 1, 0, 1, kFonds, 0, 1, 100, -300, 1, 0, 0, 248, 248, 0, 0, 0, false, false},
      // Pensionskasse 300 (tax-free min(300, 398) = 300) beside a new-law DV that takes the extra
      // amount (min(150, 150) = 150): 450 > 398 is too much.
      {"Kasse 300 neben DV 150", 2016, 1, 1, 1, 1, kKasse, 0, 1, 150, -300, 1, 150, 0, 300, 248, 0, 1, 0, true, false},
      // 2004, Pensionskasse 250: the box keeps 250, min(250, 206) = 206 SV-free and 250 - 206 =
      // 44 taxed at the flat rate.
      {"Kasse 250 in 2004", 2004, 0, 1, 0, 1, kKasse, 0, 0, 0, -250, 1, 0, 0, 250, 206, 44, 0, 0, false, false},
      // 2004, Pensionsfonds 250: min(250, 206) = 206 tax-free, nothing flat-taxed.
      {"Fonds 250 in 2004", 2004, 0, 1, 0, 1, kFonds, 0, 0, 0, -250, 1, 0, 0, 206, 206, 0, 0, 0, false, false},
      // Before 2005 no vehicle takes the extra amount only: the flag falls back to 0.
      {"nur steuerfrei vor 2005", 2004, 0, 1, 0, 1, kKasse, 1, 0, 0, -250, 1, 0, 0, 250, 206, 44, 0, 0, false, false},
      // Support fund 400: the tax-free box keeps the window's 400, SV-free min(400, 248) = 248.
      {"U-Kasse 400", 2016, 1, 1, 0, 1, kUKasse, 0, 1, 0, -400, 400, 0, 0, {}, 248, {}, 1, 0, false, false},
      // The working-lifetime account stays wholly free as the window wrote it.
      {"LAZ-Konto 400", 2016, 1, 1, 0, 1, kLAZ, 0, 1, 0, -400, 400, 0, 0, {}, {}, {}, 1, 0, false, false},
      // No stored tax-free company-pension amount: no SV-free one either.
      {"ohne gespeicherten BAV-Betrag", 2016, 1, 1, 0, 1, kNormal, 0, 1, 0, 0, 0, 0, 0, {}, {}, {}, 1, 0, false, true},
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
    rs.SteuerfreiBAV = f.steuerfreiBAV;
    const DVAufteilung a = DVAnpassung(rs, {f.direktVers, f.sonstAbzug1});
    EXPECT_DOUBLE_EQ(a.steuerfrei3, f.steuerfrei3);
    EXPECT_DOUBLE_EQ(a.svFrei3, f.svFrei3);
    EXPECT_EQ(a.steuerFrei2, f.steuerFrei2);
    EXPECT_EQ(a.svFrei2, f.svFrei2);
    EXPECT_EQ(a.pkPauschalAnteil, f.pkPauschal);
    EXPECT_EQ(a.dvNeuesRecht, f.neuesRechtDanach);
    EXPECT_EQ(a.bavNurSteuerfrei, f.bavNurDanach);
    EXPECT_EQ(a.summeZuHoch, f.summeZuHoch);
    EXPECT_EQ(a.svfreiBAVNull, f.svfreiBAVNull);
  }
}

}  // namespace
}  // namespace tarvex::dialogs
