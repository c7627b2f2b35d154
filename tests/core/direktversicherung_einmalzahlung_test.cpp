// A direct insurance of the flat-tax law (§ 40b EStG as it stood until 2004, kept for older
// commitments) paid out of a one-off payment, computed by the full recomputation: the premium
// the flat tax takes (at most the cap of 146 a month while capped, the whole premium with
// the cap off) leaves the payment for its wage tax as it leaves it for the contributions; a
// part above the cap stays in the payment, taxed and liable with it, and never joins the
// month's pay. The tax-free law (§ 3 Nr. 63 EStG) follows in its own section below.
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

#include "core/rechnung/jahreswahl.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "rechen_fixture.hpp"
#include "tests/support/betraege.hpp"

namespace tarvex::core {
namespace {

using support::InCent;

constexpr int16_t kAltesRecht = 0;
constexpr int16_t kNeuesRecht = 1;

// A direct insurance of the law `recht` paid out of the one-off payment (no salary waiver);
// under the tax-free law the 4 % of the ceiling is available to it. Health 14,0 up to 2014,
// then 14,6.
void Profil(testing::Rechenumgebung& u, int16_t jahr, int16_t recht, int16_t begrenzen, float beitrag,
            float zahlung = 3000) {
  u.Grundprofil(jahr, 11, jahr < JC(2015) ? 14.0f : 14.6f);
  AufstockungSetzen(u.rs);                                // the extra amount of the year, as the year choice sets it
  u.rs.KVSonderbeitragBis2014 = jahr < JC(2015) ? 1 : 0;  // as the year choice sets it
  u.rs.PVKinderlosZuschlag = 0;
  u.rs.DVNeuesRecht = recht;
  u.rs.DVNurSteuerfrei = 0;
  u.rs.ZusageAb2005 = 1;
  u.rs.DVVerzicht = 0;
  u.rs.DVBegrenzen = begrenzen;
  u.rs.DVBeitrag = beitrag;
  u.rs.PauschalStAN = 1;
  u.rs.EZBetrag = zahlung;
  u.rs.EZModus = 0;
  u.Brutto(3000);
}

TEST(DirektversicherungAusEinmalzahlung, PremiumLeavesThePaymentsWageTax) {
  struct Fall {
    const char* name;
    int16_t jahr;
    int16_t begrenzen;
    float beitrag;
    double einmalSteuer, einmalSoli, einmalKiSt;
    double lstMonat;  // the month's wage tax with the payment's
    double kv;        // the month's health contribution with the payment's
  };
  const Fall faelle[] = {
      // 2003: 8.516 - 7.463 = 1.053; surcharge Int(5.791,5) / 100; church Int(9.477) / 100;
      // 621,91 + 1.053; health 210,00 + 2.854 x 7 % = 199,78.
      {"2003 capped 146", JC(2003), 1, 146, 1053, 57.91, 94.77, 1674.91, 409.78},
      {"2003 uncapped 146", JC(2003), 0, 146, 1053, 57.91, 94.77, 1674.91, 409.78},
      // 7.911 - 7.463 = 448; Int(2.464) / 100; Int(4.032) / 100; 621,91 + 448; 210,00 + 1.248
      // x 7 % = 87,36.
      {"2003 uncapped 1.752", JC(2003), 0, 1752, 448, 24.64, 40.32, 1069.91, 297.36},
      // 146 flat-taxed, 1.606 stay in the bonus: as capped 146 (the month keeps 3.000).
      {"2003 capped 1.752", JC(2003), 1, 1752, 1053, 57.91, 94.77, 1674.91, 409.78},
      // 2010: 6.598 - 5.791 = 807; Int(4.438,5) / 100; Int(7.263) / 100; 482,58 + 807; 237,00
      // + 2.854 x 7,9 % = 225,466 -> 225,47.
      {"2010 capped 146", JC(2010), 1, 146, 807, 44.38, 72.63, 1289.58, 462.47},
      {"2010 uncapped 146", JC(2010), 0, 146, 807, 44.38, 72.63, 1289.58, 462.47},
      // 6.140 - 5.791 = 349; Int(1.919,5) / 100; Int(3.141) / 100; 482,58 + 349; 237,00 +
      // 1.248 x 7,9 % = 98,592 -> 98,59.
      {"2010 uncapped 1.752", JC(2010), 0, 1752, 349, 19.19, 31.41, 831.58, 335.59},
      {"2010 capped 1.752", JC(2010), 1, 1752, 807, 44.38, 72.63, 1289.58, 462.47},
      // 2023: 4.875 - 4.193 = 682; no surcharge; Int(6.138) / 100; 349,41 + 682; 219,00 +
      // 2.854 x 7,3 % = 208,342 -> 208,34.
      {"2023 capped 146", JC(2023), 1, 146, 682, 0, 61.38, 1031.41, 427.34},
      {"2023 uncapped 146", JC(2023), 0, 146, 682, 0, 61.38, 1031.41, 427.34},
      // 4.488 - 4.193 = 295; Int(2.655) / 100; 349,41 + 295; 219,00 + 1.248 x 7,3 % = 91,104
      // -> 91,10.
      {"2023 uncapped 1.752", JC(2023), 0, 1752, 295, 0, 26.55, 644.41, 310.10},
      {"2023 capped 1.752", JC(2023), 1, 1752, 682, 0, 61.38, 1031.41, 427.34},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    testing::Rechenumgebung u;
    Profil(u, f.jahr, kAltesRecht, f.begrenzen, f.beitrag);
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
    Profil(u, JC(2010), kAltesRecht, 1, f.beitrag);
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

// ---- The tax-free law beside the flat-tax law ----
//
// Law: under § 3 Nr. 63 the premium is tax-free up to 4 % of the general pension ceiling a
// year plus the extra amount of the commitment (2005-2017: 1.800 for a commitment made after
// 2004; from 2018 another 4 %, so 8 %), and free of contributions up to 4 % (§ 1 Abs. 1 Nr. 9
// SvEV). A one-off payment may use the whole year's amounts. The 146 cap is § 40b's and has no
// role here: with the cap box on, the limits apply; with it off, the whole premium is taken
// as free, as for a salary waiver. Under § 40b the flat-taxed premium (at most 146 while
// capped) leaves the payment, an excess stays in it.
//
// Every case: November, 3.000 a month, class I, no children, church tax 9 %, statutory
// health insurance without extra rate, a parent, automatic year (the year without the
// payment is 12 x 3.000 = 36.000). The limits of the years (general West pension ceiling a
// month): 2006 5.250 -> 4 % a year 2.520, + 1.800 = 4.320; 2010 5.500 -> 2.640 (+ 1.800 =
// 4.440); 2018 6.500 -> 3.120 + 3.120 = 6.240; 2023 7.300 -> 3.504 + 3.504 = 7.008. Every
// premium below 1.000 lies within them, so under the tax-free law the whole premium leaves
// the payment for tax and contributions, cap box on or off.
//
// Wage tax of the year, class I, from the official program of the year (taxable income
// Int(J) - employee lump sum - 36 - VSP, VSP rounded up to whole euros; the tariff floored):
//   2006: VSP the larger of the old rule (20 % of J less the pre-deduction 3.068 - 16 % of J,
//   which is gone here: 1.334 + half the rest up to 667 = 2.001) and the new rule (cut(cut(J x
//   24 %) x 9,75 %) + 11 % of J up to 1.500); lump sum 920; tariff (228,74 z + 2.397) z + 989,
//   z = (x - 12.739) / 10.000.
//     36.000: 842,40 + 1.500 -> 2.343; x 32.701 -> 6.685.
//     38.950: 911,43 + 1.500 -> 2.412; 35.582 -> 7.658.   38.854: 909,18 -> 2.410; 35.488 -> 7.625.
//     38.853: 909,16 -> 2.410; 35.487 -> 7.625.            38.700: 905,58 -> 2.406; 35.338 -> 7.574.
//     38.000: 889,20 -> 2.390; 34.654 -> 7.340.
//   2010: pension part cut(cut(40 % J) x 9,95 %), health and care cut(J x (7,6 % + 0,975 %)),
//   above the minimum 1.900; lump sum 920; tariff (228,74 z + 2.397) z + 1.038, z = (x -
//   13.469) / 10.000.
//     36.000: 1.432,80 + 3.087,00 -> 4.520; 30.524 -> 5.791.
//     38.950: 1.550,21 + 3.339,96 -> 4.891; 33.103 -> 6.626.   38.854: -> 4.879; 33.019 -> 6.598.
//     38.853: 1.546,34 + 3.331,64 -> 4.878; 33.019 -> 6.598.   38.700: -> 4.859; 32.885 -> 6.554.
//     38.000: 1.512,40 + 3.258,50 -> 4.771; 32.273 -> 6.354.   38.360: -> 4.817; 32.587 -> 6.456.
//   2018: pension part cut(cut(72 % J) x 9,3 %), health and care cut(J x (7 % + 1,275 %));
//   lump sum 1.000; tariff (220,13 z + 2.397) z + 948,49, z = (x - 13.996) / 10.000.
//     36.000: 2.410,56 + 2.979,00 -> 5.390; 29.574 -> 5.216.
//     38.950: 2.608,09 + 3.223,11 -> 5.832; 32.082 -> 6.003.   38.854: -> 5.817; 32.001 -> 5.977.
//     38.853: 2.601,59 + 3.215,08 -> 5.817; 32.000 -> 5.977.   38.700: -> 5.794; 31.870 -> 5.936.
//     38.000: 2.544,48 + 3.144,50 -> 5.689; 31.275 -> 5.747.
//   2023: pension part cut(J x 9,3 %), health and care cut(J x (7 % + 1,7 %)); lump sum 1.230;
//   tariff (192,59 z + 2.397) z + 966,53, z = (x - 15.999) / 10.000.
//     36.000: 3.348,00 + 3.132,00 -> 6.480; 28.254 -> 4.193.
//     38.950: 3.622,35 + 3.388,65 -> 7.011; 30.673 -> 4.898.   38.854: -> 6.994; 30.594 -> 4.875.
//     38.853: 3.613,32 + 3.380,21 -> 6.994; 30.593 -> 4.874.   38.700: -> 6.966; 30.468 -> 4.837.
//     38.000: 3.534,00 + 3.306,00 -> 6.840; 29.894 -> 4.668.   38.992: -> 7.019; 30.707 -> 4.908.
//     42.496: 3.952,12 + 3.697,15 -> 7.650; 33.580 -> 5.775.
// The payment's tax is the difference to the year without it; its surcharge Int(5,5 x tax) /
// 100 up to 2020 (2023: none, the measure tax stays below 17.543), its church tax Int(9 x
// tax) / 100. Health on the liable part: 2006 and 2010 rate 14,0 with the employee's 0,9
// points (7,9 %), 2018 and 2023 14,6 (7,3 %), half up to cents; every liable part lies below
// the pro-rata ceiling of November.

// What the payment bears when `frei` of it leaves it for tax and contributions alike.
struct Last {
  int frei;
  double steuer, soli, kist, kv;
};

struct Jahr {
  int16_t jahr;
  double lstMonat;  // the month's wage tax: the year's 36.000 / 12, cut to cents
  Last last[5];     // frei 50, 146, 147, 300, 1.000
};

const Jahr kJahre[] = {
    // 6.685 / 12; 7.658 - 6.685 = 973, Int(5.351,5), Int(8.757), 2.950 x 7,9 % = 233,05;
    // 940, Int(5.170), Int(8.460), 225,466 / 225,387; 889, 213,30; 655, Int(3.602,5), 158,00.
    {JC(2006),
     557.08,
     {{50, 973, 53.51, 87.57, 233.05},
      {146, 940, 51.70, 84.60, 225.47},
      {147, 940, 51.70, 84.60, 225.39},
      {300, 889, 48.89, 80.01, 213.30},
      {1000, 655, 36.02, 58.95, 158.00}}},
    // 5.791 / 12; 835, 807, 807, 763, 563.
    {JC(2010),
     482.58,
     {{50, 835, 45.92, 75.15, 233.05},
      {146, 807, 44.38, 72.63, 225.47},
      {147, 807, 44.38, 72.63, 225.39},
      {300, 763, 41.96, 68.67, 213.30},
      {1000, 563, 30.96, 50.67, 158.00}}},
    // 5.216 / 12; 787, 761, 761, 720, 531; health 7,3 %: 215,35, 208,342, 208,269, 197,10, 146,00.
    {JC(2018),
     434.66,
     {{50, 787, 43.28, 70.83, 215.35},
      {146, 761, 41.85, 68.49, 208.34},
      {147, 761, 41.85, 68.49, 208.27},
      {300, 720, 39.60, 64.80, 197.10},
      {1000, 531, 29.20, 47.79, 146.00}}},
    // 4.193 / 12; 705, 682, 681, 644, 475; no surcharge.
    {JC(2023),
     349.41,
     {{50, 705, 0, 63.45, 215.35},
      {146, 682, 0, 61.38, 208.34},
      {147, 681, 0, 61.29, 208.27},
      {300, 644, 0, 57.96, 197.10},
      {1000, 475, 0, 42.75, 146.00}}},
};

const Last& LastZu(const Jahr& j, int frei) {
  for (const Last& l : j.last) {
    if (l.frei == frei) return l;
  }
  ADD_FAILURE() << "no row for " << frei;
  return j.last[0];
}

// Every premium under both laws, cap box on and off: under the tax-free law the whole premium
// leaves the payment either way (so far the capped one stayed taxed, and only 146 of it left
// the contributions); under the flat-tax law 146 of a larger premium while capped.
TEST(DirektversicherungSteuerfreiAusEinmalzahlung, PremiumLeavesThePaymentByItsLaw) {
  struct Variante {
    const char* name;
    int16_t recht;
    int16_t begrenzen;
  };
  const Variante varianten[] = {{"3 Nr. 63 capped", kNeuesRecht, 1},
                                {"3 Nr. 63 uncapped", kNeuesRecht, 0},
                                {"40b capped", kAltesRecht, 1},
                                {"40b uncapped", kAltesRecht, 0}};
  for (const Jahr& j : kJahre) {
    for (const Variante& v : varianten) {
      for (const int beitrag : {50, 146, 147, 300, 1000}) {
        const int frei = v.recht == kAltesRecht && v.begrenzen == 1 && beitrag > 146 ? 146 : beitrag;
        const Last& l = LastZu(j, frei);
        SCOPED_TRACE(::testing::Message() << 1900 + j.jahr << " " << v.name << " premium " << beitrag);
        testing::Rechenumgebung u;
        Profil(u, j.jahr, v.recht, v.begrenzen, static_cast<float>(beitrag));
        Neuberechnung(u.k);
        EXPECT_EQ(InCent(u.lohn.EinmalSteuer), InCent(l.steuer));
        EXPECT_EQ(InCent(u.lohn.EinmalSoli), InCent(l.soli));
        EXPECT_EQ(InCent(u.lohn.EinmalKiSt), InCent(l.kist));
        EXPECT_EQ(InCent(u.lohn.EinmalKV), InCent(l.kv));
        EXPECT_EQ(InCent(u.lohn.LStMonat), InCent(j.lstMonat + l.steuer));
      }
    }
  }
}

// The limits of the tax-free law where the premium reaches them.
TEST(DirektversicherungSteuerfreiAusEinmalzahlung, LimitsOfTheYear) {
  struct Fall {
    const char* name;
    int16_t jahr;
    int16_t begrenzen;
    int16_t nurSteuerfrei;
    int16_t zusageAb2005;
    float beitrag, zahlung;
    double steuer, kist, kv;
  };
  const Fall faelle[] = {
      // 2023, 8.000 out of 10.000, capped: tax-free 7.008, free of contributions 3.504. Taxed
      // 2.992 (38.992: 4.908 - 4.193 = 715, Int(6.435)), liable 6.496 x 7,3 % = 474,208.
      {"2023 above 8 % and 4 %", JC(2023), 1, 0, 1, 8000, 10000, 715, 64.35, 474.21},
      // Uncapped the whole 8.000 is free: taxed and liable 2.000 (38.000: 475).
      {"2023 uncapped", JC(2023), 0, 0, 1, 8000, 10000, 475, 42.75, 146.00},
      // Only the extra amount (the 4 % used elsewhere): tax-free 3.504, nothing free of
      // contributions. Taxed 6.496 (42.496: 5.775 - 4.193 = 1.582, Int(14.238)), liable 10.000.
      {"2023 only the extra amount", JC(2023), 1, 1, 1, 8000, 10000, 1582, 142.38, 730.00},
      // 2010, a commitment made before 2005: 4 % alone, 2.640 of 3.000 out of 5.000. Taxed and
      // liable 2.360 (38.360: 6.456 - 5.791 = 665, Int(5.985)); 2.360 x 7,9 % = 186,44.
      {"2010 commitment before 2005", JC(2010), 1, 0, 0, 3000, 5000, 665, 59.85, 186.44},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    testing::Rechenumgebung u;
    Profil(u, f.jahr, kNeuesRecht, f.begrenzen, f.beitrag, f.zahlung);
    u.rs.DVNurSteuerfrei = f.nurSteuerfrei;
    u.rs.ZusageAb2005 = f.zusageAb2005;
    Neuberechnung(u.k);
    EXPECT_EQ(InCent(u.lohn.EinmalSteuer), InCent(f.steuer));
    EXPECT_EQ(InCent(u.lohn.EinmalKiSt), InCent(f.kist));
    EXPECT_EQ(InCent(u.lohn.EinmalKV), InCent(f.kv));
  }
}

// The issue's own profile: 2023 with the extra rate 1,3 (health and care part of the
// Vorsorgepauschale 7 % + 0,65 % + 1,7 %), premium 146 and 1.000 out of a bonus of 3.000:
//   36.000: 3.348,00 + 3.366,00 -> 6.714; 28.020 -> tax 4.126.
//   38.854: 3.613,42 + 3.632,84 -> 7.247; 30.341 -> 4.800: 674, church Int(6.066) / 100.
//   38.000: 3.534,00 + 3.553,00 -> 7.087; 29.647 -> 4.596: 470, church 42,30.
// Liable 2.000 of the larger premium: health 7,95 % 159,00, pension 9,3 % 186,00,
// unemployment 1,3 % 26,00, care 1,7 % 34,00.
TEST(DirektversicherungSteuerfreiAusEinmalzahlung, ExtraRateProfile) {
  struct Fall {
    float beitrag;
    double steuer, kist;
  };
  for (const Fall& f : {Fall{146, 674, 60.66}, Fall{1000, 470, 42.30}}) {
    SCOPED_TRACE(f.beitrag);
    testing::Rechenumgebung u;
    Profil(u, JC(2023), kNeuesRecht, 1, f.beitrag);
    u.lohn.KVPLUSCmb.SetText("1,3");
    Neuberechnung(u.k);
    EXPECT_EQ(InCent(u.lohn.EinmalSteuer), InCent(f.steuer));
    EXPECT_EQ(InCent(u.lohn.EinmalKiSt), InCent(f.kist));
    if (f.beitrag == 1000) {
      EXPECT_EQ(InCent(u.lohn.EinmalKV), InCent(159.00));
      EXPECT_EQ(InCent(u.lohn.EinmalRV), InCent(186.00));
      EXPECT_EQ(InCent(u.lohn.EinmalAV), InCent(26.00));
      EXPECT_EQ(InCent(u.lohn.EinmalPV), InCent(34.00));
    }
  }
}

// A premium larger than the payment it is paid out of: only what the payment covers is
// converted (flat-taxed or tax-free); the rest is paid out of the month's net pay, which keeps
// its tax and contributions. Nothing on the payment turns negative.
//   November 2010, flat-tax law, capped, premium 146 out of a bonus of 100: the payment bears
//   no tax and no contribution; the flat tax is on the 100 converted: 20 % = 20,00, surcharge
//   Int(2.000 x 5,5 / 100) / 100 = 1,10, church 7 % Int(140) / 100 = 1,40: 22,50. The month as
//   without the premium: wage tax 482,58, surcharge min(cut(5,5 % x 5.791) = 318,50, 20 % x
//   (5.791 - 972)) / 12 = 26,54, church Int(4.343,25) / 100 = 43,43, contributions on 3.000:
//   health 237,00, pension 298,50, unemployment 42,00, care 29,25. Net 3.000 - 22,50 - 1.159,30
//   + 100 - 146 = 1.772,20.
//   November 2023, tax-free law, premium 1.000 out of 600: the 600 are tax-free and free of
//   contributions; the payment bears nothing, the month's figures stay: 349,41 wage tax.
TEST(DirektversicherungSteuerfreiAusEinmalzahlung, PremiumAboveThePayment) {
  {
    SCOPED_TRACE("2010 flat-tax law, 146 out of 100");
    testing::Rechenumgebung u;
    Profil(u, JC(2010), kAltesRecht, 1, 146, 100);
    Neuberechnung(u.k);
    for (const float teil : {u.lohn.EinmalSteuer, u.lohn.EinmalSoli, u.lohn.EinmalKiSt, u.lohn.EinmalKV,
                             u.lohn.EinmalRV, u.lohn.EinmalAV, u.lohn.EinmalPV}) {
      EXPECT_EQ(InCent(teil), 0);
    }
    EXPECT_EQ(InCent(u.lohn.PauschalsteuerAN), InCent(22.50));
    EXPECT_EQ(InCent(u.lohn.LStMonat), InCent(482.58));
    EXPECT_EQ(InCent(u.lohn.ANBeitragKV), InCent(237.00));
    EXPECT_EQ(InCent(u.lohn.NettoAuszahlung), InCent(1772.20));
  }
  {
    SCOPED_TRACE("2023 tax-free law, 1.000 out of 600");
    testing::Rechenumgebung u;
    Profil(u, JC(2023), kNeuesRecht, 1, 1000, 600);
    Neuberechnung(u.k);
    for (const float teil :
         {u.lohn.EinmalSteuer, u.lohn.EinmalKiSt, u.lohn.EinmalKV, u.lohn.EinmalRV, u.lohn.EinmalAV, u.lohn.EinmalPV}) {
      EXPECT_EQ(InCent(teil), 0);
    }
    EXPECT_EQ(InCent(u.lohn.LStMonat), InCent(349.41));
  }
}

}  // namespace
}  // namespace tarvex::core
