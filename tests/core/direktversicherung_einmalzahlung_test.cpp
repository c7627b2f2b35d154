// A direct insurance of the flat-tax law (§ 40b EStG as it stood until 2004, kept for older
// commitments) paid out of a one-off payment, computed by the full recomputation: the premium
// the flat tax takes (at most the cap of 146 a month while capped, the whole premium with
// the cap off) leaves the payment for its wage tax as it leaves it for the contributions; a
// part above the cap stays in the payment, taxed and liable with it, and never joins the
// month's pay.
//
// Every case: November, 3.000 a month, a bonus of 3.000, class I, no children, church tax
// 9 %, Nordrhein-Westfalen (flat church tax 7 %), statutory health insurance, a parent (no
// childless care surcharge), the employee bearing the flat taxes, automatic year (the year
// without the payment is 12 x 3.000 = 36.000). The payment's taxable part is 3.000 less the
// flat-taxed premium: 2.854 for 146 (capped or not, and for 1.752 capped: its 1.606 above the
// cap stay in the bonus), 1.248 for 1.752 uncapped.
//
// Wage tax of the year, class I:
//   2003, by the tariff (§ 32a, § 10c, § 38c EStG 2002): wage step of 36, L = Int(J / 36) x 36,
//   upper end U = L + 35; Vorsorgepauschale of U: 20 % of U, pre-deduction 3.068 - 16 % of U
//   gone, 1.334 plus half the rest up to 667 = 2.001, down to a multiple of 36: 1.980 for all
//   these wages; taxable Int((L - 1.044 - 36 - 1.980) / 36) x 36 + 18, tariff (278,65 z +
//   2.300) z + 432 with z = (x - 9.216) / 10.000, floored.
//     36.000: L 36.000, 32.940 + 18: z = 2,3742 -> 7.463.
//     38.854: L 38.844, 35.784 + 18: z = 2,6586 -> 8.516.
//     37.248: L 37.224, 34.164 + 18: z = 2,4966 -> 7.911.
//   2010, the official program: pension part cut(cut(0,4 J) x 9,95 %), health and care part
//   cut(J x (7,6 % + 0,975 %)), Vorsorgepauschale the larger rounded up (the minimum 1.900
//   plus the pension part is smaller here); taxable J - 920 - 36 - VSP; tariff (228,74 z +
//   2.397) z + 1.038 with z = (x - 13.469) / 10.000, floored.
//     36.000: 1.432,80 + 3.087,00 -> 4.520; 30.524: z = 1,7055 -> 5.791.
//     38.854: 1.546,38 + 3.331,73 -> 4.879; 33.019: z = 1,955 -> 6.598.
//     37.248: 1.482,47 + 3.194,01 -> 4.677; 31.615: z = 1,8146 -> 6.140.
//   2023 (November), the official program: pension part cut(J x 9,3 %), health and care part
//   cut(J x (7 % + 1,7 %)); taxable J - 1.230 - 36 - VSP; tariff (192,59 z + 2.397) z + 966,53
//   with z = (x - 15.999) / 10.000, floored.
//     36.000: 3.348,00 + 3.132,00 = 6.480; 28.254: z = 1,2255 -> 4.193.
//     38.854: 3.613,42 + 3.380,29 -> 6.994; 30.594: z = 1,4595 -> 4.875.
//     37.248: 3.464,06 + 3.240,57 -> 6.705; 29.277: z = 1,3278 -> 4.488.
// The month's wage tax is the year's 36.000 divided by 12 and cut to cents: 2003 621,91,
// 2010 482,58, 2023 349,41. The payment's surcharge is Int(5,5 x tax) / 100 (2023: none, its
// measure, the tax on the year with the payment, stays below 17.543), its church tax
// Int(9 x tax) / 100.
// Health: 2003 rate 14,0 (7 % each half), 2010 14,0 with the employee's 0,9 points (7,9 %),
// 2023 14,6 without extra rate (7,3 %); the month on 3.000, the payment on its liable part,
// which lies wholly below the pro-rata ceiling of November (11 x 3.000 + 2.854 < 11 x the
// month's ceiling in each year).

#include <gtest/gtest.h>

#include "core/rechnung/neuberechnung.hpp"
#include "rechen_fixture.hpp"
#include "tests/support/betraege.hpp"

namespace tarvex::core {
namespace {

using support::InCent;

// The old-law direct insurance of the cases, paid out of the one-off payment.
void Profil(testing::Rechenumgebung& u, int16_t jahr, float kvSatz, int16_t begrenzen, float beitrag) {
  u.Grundprofil(jahr, 11, kvSatz);
  u.rs.KVSonderbeitragBis2014 = jahr < JC(2015) ? 1 : 0;  // as the year choice sets it
  u.rs.PVKinderlosZuschlag = 0;
  u.rs.DVNeuesRecht = 0;
  u.rs.DVNurSteuerfrei = 0;
  u.rs.DVVerzicht = 0;
  u.rs.DVBegrenzen = begrenzen;
  u.rs.DVBeitrag = beitrag;
  u.rs.PauschalStAN = 1;
  u.rs.EZBetrag = 3000;
  u.rs.EZModus = 0;
  u.Brutto(3000);
}

TEST(DirektversicherungAusEinmalzahlung, PremiumLeavesThePaymentsWageTax) {
  struct Fall {
    const char* name;
    int16_t jahr;
    float kvSatz;
    int16_t begrenzen;
    float beitrag;
    double einmalSteuer, einmalSoli, einmalKiSt;
    double lstMonat;  // the month's wage tax with the payment's
    double kv;        // the month's health contribution with the payment's
  };
  const Fall faelle[] = {
      // 2003: 8.516 - 7.463 = 1.053; surcharge Int(5.791,5) / 100; church Int(9.477) / 100;
      // 621,91 + 1.053; health 210,00 + 2.854 x 7 % = 199,78.
      {"2003 capped 146", JC(2003), 14.0f, 1, 146, 1053, 57.91, 94.77, 1674.91, 409.78},
      {"2003 uncapped 146", JC(2003), 14.0f, 0, 146, 1053, 57.91, 94.77, 1674.91, 409.78},
      // 7.911 - 7.463 = 448; Int(2.464) / 100; Int(4.032) / 100; 621,91 + 448; 210,00 + 1.248
      // x 7 % = 87,36.
      {"2003 uncapped 1.752", JC(2003), 14.0f, 0, 1752, 448, 24.64, 40.32, 1069.91, 297.36},
      // 146 flat-taxed, 1.606 stay in the bonus: as capped 146 (the month keeps 3.000).
      {"2003 capped 1.752", JC(2003), 14.0f, 1, 1752, 1053, 57.91, 94.77, 1674.91, 409.78},
      // 2010: 6.598 - 5.791 = 807; Int(4.438,5) / 100; Int(7.263) / 100; 482,58 + 807; 237,00
      // + 2.854 x 7,9 % = 225,466 -> 225,47.
      {"2010 capped 146", JC(2010), 14.0f, 1, 146, 807, 44.38, 72.63, 1289.58, 462.47},
      {"2010 uncapped 146", JC(2010), 14.0f, 0, 146, 807, 44.38, 72.63, 1289.58, 462.47},
      // 6.140 - 5.791 = 349; Int(1.919,5) / 100; Int(3.141) / 100; 482,58 + 349; 237,00 +
      // 1.248 x 7,9 % = 98,592 -> 98,59.
      {"2010 uncapped 1.752", JC(2010), 14.0f, 0, 1752, 349, 19.19, 31.41, 831.58, 335.59},
      {"2010 capped 1.752", JC(2010), 14.0f, 1, 1752, 807, 44.38, 72.63, 1289.58, 462.47},
      // 2023: 4.875 - 4.193 = 682; no surcharge; Int(6.138) / 100; 349,41 + 682; 219,00 +
      // 2.854 x 7,3 % = 208,342 -> 208,34.
      {"2023 capped 146", JC(2023), 14.6f, 1, 146, 682, 0, 61.38, 1031.41, 427.34},
      {"2023 uncapped 146", JC(2023), 14.6f, 0, 146, 682, 0, 61.38, 1031.41, 427.34},
      // 4.488 - 4.193 = 295; Int(2.655) / 100; 349,41 + 295; 219,00 + 1.248 x 7,3 % = 91,104
      // -> 91,10.
      {"2023 uncapped 1.752", JC(2023), 14.6f, 0, 1752, 295, 0, 26.55, 644.41, 310.10},
      {"2023 capped 1.752", JC(2023), 14.6f, 1, 1752, 682, 0, 61.38, 1031.41, 427.34},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    testing::Rechenumgebung u;
    Profil(u, f.jahr, f.kvSatz, f.begrenzen, f.beitrag);
    Neuberechnung(u.k);
    EXPECT_EQ(InCent(u.lohn.EinmalSteuer), InCent(f.einmalSteuer));
    EXPECT_EQ(InCent(u.lohn.EinmalSoli), InCent(f.einmalSoli));
    EXPECT_EQ(InCent(u.lohn.EinmalKiSt), InCent(f.einmalKiSt));
    EXPECT_EQ(InCent(u.lohn.LStMonat), InCent(f.lstMonat));
    EXPECT_EQ(InCent(u.lohn.ANBeitragKV), InCent(f.kv));
  }
}

// November 2010 with the year so far (taxable and liable pay 30.000 in ten months, 330 days):
// the year is 12 x (30.000 + 3.000) / 11 = 36.000, as in the table above.
//   Premium 146 out of the bonus, capped: flat wage tax 146 x 20 % = 29,20, its surcharge
//   Int(160,6) / 100 = 1,60, its church tax 7 % Int(204,4) / 100 = 2,04: 32,84 borne.
//   Month: wage tax 482,58, surcharge min(cut(5,5 % x 5.791) = 318,50, 20 % x (5.791 - 972))
//   / 12 = 26,54, church Int(4.343,22) / 100 = 43,43; contributions on 3.000: health 237,00,
//   pension 9,95 % 298,50, unemployment 1,4 % 42,00, care 0,975 % 29,25.
//   Bonus, taxable and liable 2.854: wage tax 807,00, surcharge 44,38, church 72,63; health
//   225,47, pension 283,973 -> 283,97, unemployment 39,956 -> 39,96, care 27,8265 -> 27,83.
//   Net 3.000 - 32,84 - (482,58 + 26,54 + 43,43 + 606,75) + (3.000 - 146) - (807,00 + 44,38 +
//   72,63 + 577,23) = 3.160,62 (the whole bonus taxed gave 849,00, 46,69, 76,41 and 3.112,53).
//   Accident insurance 1,25 % of the month's 3.000: 37,50; the premium counts with the bonus.
//   Premium 1.752 out of the bonus, capped: the same flat taxes on 146; the 1.606 above the cap
//   stay in the bonus (taxable and liable 3.000 - 146 = 2.854), so every figure is as above
//   and the net is 1.606 lower: 1.554,62 (the 1.606 added to the month gave wage tax 1.880,00
//   in all and health 521,72).
TEST(DirektversicherungAusEinmalzahlung, NovemberTwentyTenWithTheYearSoFar) {
  struct Fall {
    const char* name;
    float beitrag;
    double netto;
  };
  for (const Fall& f : {Fall{"premium 146", 146, 3160.62}, Fall{"premium 1.752", 1752, 1554.62}}) {
    SCOPED_TRACE(f.name);
    testing::Rechenumgebung u;
    Profil(u, JC(2010), 14.0f, 1, f.beitrag);
    u.rs.EZModus = 1;
    u.rs.SteuerBruttoBisher = 30000;
    u.rs.SVTageAnzahl = 330;
    u.rs.SVBruttoBisherKV = u.rs.SVBruttoBisherRV = u.rs.SVBruttoBisherAV = 30000;
    u.rs.SatzBG = 1.25f;
    u.rs.BGGrenze = 144000;
    Neuberechnung(u.k);
    EXPECT_EQ(InCent(u.lohn.EinmalSteuer), InCent(807.00));
    EXPECT_EQ(InCent(u.lohn.EinmalSoli), InCent(44.38));
    EXPECT_EQ(InCent(u.lohn.EinmalKiSt), InCent(72.63));
    EXPECT_EQ(InCent(u.lohn.LStMonat), InCent(1289.58));
    EXPECT_EQ(InCent(u.lohn.SoliMonat), InCent(26.54 + 44.38));
    EXPECT_EQ(InCent(u.lohn.KiStMonat), InCent(43.43 + 72.63));
    EXPECT_EQ(InCent(u.lohn.PauschalsteuerAN), InCent(32.84));
    EXPECT_EQ(InCent(u.lohn.SVEntgelt), InCent(3000));
    EXPECT_EQ(InCent(u.lohn.ANBeitragKV), InCent(462.47));
    EXPECT_EQ(InCent(u.lohn.ANBeitragRV), InCent(298.50 + 283.97));
    EXPECT_EQ(InCent(u.lohn.ANBeitragAV), InCent(42.00 + 39.96));
    EXPECT_EQ(InCent(u.lohn.ANBeitragPV), InCent(29.25 + 27.83));
    EXPECT_EQ(InCent(u.lohn.BGMonat), InCent(37.50));
    EXPECT_EQ(InCent(u.lohn.NettoAuszahlung), InCent(f.netto));
  }
}

}  // namespace
}  // namespace tarvex::core
