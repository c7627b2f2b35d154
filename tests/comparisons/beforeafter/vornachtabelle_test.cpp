// The table builder's own rules: the conversion K that counts, and the gross rows with the
// benefit in kind, the tax-free pay, the VWL part and the subsidy.

#include "comparisons/beforeafter/vornachtabelle.hpp"

#include <gtest/gtest.h>

#include "tests/comparisons/beforeafter/vornach_fixture.hpp"

namespace tarvex::comparisons {
namespace {

using testing::Vornachfenster;

TEST(Vornachtabelle, GezaehlteUmwandlungNachSchemaJahrUndZusage) {
  struct Case {
    const char* name;
    int jahr;
    double betrag;
    int16_t wahl, zusage;
    float k;
    int16_t folgejahr = 0;  // -1: the runs compute the following year
  };
  const Case faelle[] = {
      // 2023: L = Int(0,04 x 7.300) = 292, Z = 7.300 x 0,48 / 12 = 292
      {"Pensionskasse up to L + Z", 2023, 584, 2, 1, 584},
      {"Pensionskasse above L + Z", 2023, 700, 2, 1, 584},
      // From 2018 the limit is 8 % of the ceiling for every commitment: "<" counts Z too.
      {"\"<\" from 2018: with Z", 2023, 700, 2, 0, 584},
      {"Pensionsfonds with \"<\"", 2023, 700, 3, 0, 584},
      // 2017: L = Int(0,04 x 6.350) = 254, Z = 1.800 / 12 = 150 only for a commitment from 2005
      {"2017 \">\": L + Z", 2017, 500, 2, 1, 404},
      {"2017 \"<\": without Z", 2017, 500, 2, 0, 254},
      // 2018: L = Int(0,04 x 6.500) = 260, Z = 6.500 x 0,48 / 12 = 260, for either commitment
      {"2018 \">\": L + Z", 2018, 600, 2, 1, 520},
      {"2018 \"<\": L + Z", 2018, 600, 2, 0, 520},
      // 2017 computed as 2018: the following year's L and Z, whatever the commitment
      {"2017 into 2018 \"<\"", 2017, 600, 2, 0, 520, -1},
      {"2016 into 2017 \"<\"", 2016, 600, 2, 0, 254, -1},
      {"support fund: all of it", 2023, 700, 1, 1, 700},
      {"working-time account: all of it", 2023, 700, 4, 1, 700},
      {"DV §40b: the limit 146", 2023, 700, 0, 1, 146},
      {"DV §40b below the limit", 2023, 100, 0, 1, 100},
      // 2004: the §40b limit counts before 2005 too (146, never 0)
      {"DV §40b 2004", 2004, 200, 0, 1, 146},
      // 2001, in DM: the limit 284 DM
      {"DV §40b 2001", 2001, 300, 0, 1, 284},
      // 2004: L = Int(0,04 x 5.150) = 206, no additional amount before 2005
      {"Pensionskasse 2004", 2004, 500, 2, 1, 206},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Vornachfenster v(c.jahr, 5, c.betrag);
    v.h.rs.VorNachFolgejahr = c.folgejahr;
    const Vornachtabelle t =
        Vornachtabelle_bilden(v.h.rs, v.spalten, v.stand, c.wahl, c.zusage, Vornachsicht::Arbeitnehmer);
    EXPECT_FLOAT_EQ(t.k, c.k);
  }
}

TEST(Vornachtabelle, BruttozeilenMitVorteilSteuerfreiVWLUndZuschuss) {
  // Gross 3.000, benefit in kind 250, tax-free 50, VWL part 40 paid on top (z = 1), subsidy
  // 20, 200 converted into the Pensionskasse (K = 200):
  //   Steuerbrutto before 3.000 + 40 + 250 - 50 = 3.240; after 3.000 - 200 + 40 + 20 + 250 -
  //   50 = 3.060; Entgeltumwandlung 200 - 20 - 0 = 180 (VWL kept), 200 - 20 - 40 = 140
  //   (dissolved); AG-Zuschüsse 40 and 60; BAV AG-Zuschuss 20 (kept), AG-Anteil 60 (dissolved).
  for (int16_t bleibt : {1, 0}) {
    SCOPED_TRACE(bleibt);
    Vornachfenster v;
    v.h.rs.GeldwVorteil = 250;
    v.h.rs.SteuerfreiAllg = 50;
    v.h.rs.VWLAGAnteil = 40;
    v.h.rs.VWLAGzuBrutto = 1;
    v.stand.zuschuss = 20;
    v.stand.vwlBleibt = bleibt;
    const Vornachtabelle t = Vornachtabelle_bilden(v.h.rs, v.spalten, v.stand, 2, 1, Vornachsicht::Arbeitnehmer);
    EXPECT_EQ(t.steuerbrutto.vorher.text, "3.240,00  €");
    EXPECT_EQ(t.steuerbrutto.nachher.text, "3.060,00  €");
    EXPECT_EQ(t.umwandlung.text, bleibt ? "180,00  €" : "140,00  €");
    EXPECT_EQ(t.zuschuesse.vorher.text, "40,00  €");
    EXPECT_EQ(t.zuschuesse.nachher.text, "60,00  €");
    EXPECT_EQ(t.bavZuschuss.nachher.text, bleibt ? "20,00  €" : "60,00  €");
    EXPECT_EQ(t.bavZuschussTitel, bleibt ? "BAV AG-Zuschuss" : "BAV AG-Anteil");
    EXPECT_FLOAT_EQ(t.agTeil, bleibt ? 20.0f : 60.0f);
    // With the VWL part paid on top the gross row shows the gross itself in both columns.
    EXPECT_EQ(t.bruttoentgelt.vorher.text, "3.000,00  €");
    EXPECT_EQ(t.bruttoentgelt.nachher.text, "3.000,00  €");
  }
}

}  // namespace
}  // namespace tarvex::comparisons
