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

#include <initializer_list>

#include "core/rechnung/jahreswahl.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "core/tarif/betragstext.hpp"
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
  u.rs.EZBetrag = support::EuroWieGezeigt(zahlung);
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
// role here: the limits apply with the cap box on or off. Under § 40b the flat-taxed premium
// (at most 146 while capped, at most 1.752 a year) leaves the payment, an excess stays in it.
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
      // Uncapped the same: the box caps only a month's premium, never the law's year.
      {"2023 uncapped", JC(2023), 0, 0, 1, 8000, 10000, 715, 64.35, 474.21},
      // "nur steuerfrei" only says under which vehicle the part above 4 % is shown: with no
      // other vehicle the premium keeps the year's whole limits, as above.
      {"2023 only the extra amount", JC(2023), 1, 1, 1, 8000, 10000, 715, 64.35, 474.21},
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
    for (const platform::Variant& teil :
         std::initializer_list<platform::Variant>{u.lohn.EinmalSteuer, u.lohn.EinmalSoli, u.lohn.EinmalKiSt,
                                                  u.lohn.EinmalKV, u.lohn.EinmalRV, u.lohn.EinmalAV, u.lohn.EinmalPV}) {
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
    for (const platform::Variant& teil :
         std::initializer_list<platform::Variant>{u.lohn.EinmalSteuer, u.lohn.EinmalKiSt, u.lohn.EinmalKV,
                                                  u.lohn.EinmalRV, u.lohn.EinmalAV, u.lohn.EinmalPV}) {
      EXPECT_EQ(InCent(teil), 0);
    }
    EXPECT_EQ(InCent(u.lohn.LStMonat), InCent(349.41));
  }
}

// ---- The year's limits, whatever the cap box, shared with the month's conversions ----
//
// Law: § 3 Nr. 63 EStG and § 1 Abs. 1 Nr. 9 SvEV give one limit a calendar year for a
// Pensionskasse, a Pensionsfonds and a direct insurance together: tax-free 4 % of the general
// West pension ceiling a year plus the extra amount (2005-2017 1.800 for a commitment made
// after 2004, none for an older one; from 2018 another 4 % for every commitment), free of
// contributions 4 %. "nur steuerfrei" leaves the premium the extra amount alone and nothing free
// of contributions. § 40b Abs. 2 EStG (old law) flat-taxes at most 1.752 a year (3.000 DM up to
// 1995, 3.408 DM 1996-2001), shared with a Pensionskasse's flat-taxed part; the cap box limits
// a month's premium to 146 (250 / 284 DM) and never lifts the year's limits. A Pensionskasse
// converting each month has used its amounts in every month of the year up to this one (as
// equal months, like the automatic year-to-date values), November: 11 months.
//
// The profile as above (November, 3.000 a month, bonus out of which the premium is paid,
// automatic year); a Pensionskasse takes its tax-free amount out of the month's taxable pay and
// its SV-free amount out of the month's liable pay. Limits: 2004 5.150 -> 4 % 206 a month,
// 2.472 a year; 2010 2.640; 2017 6.350 -> 254, 3.048 (+ 1.800 = 4.848); 2023 3.504 (+ 3.504 =
// 7.008).
//
// Annual taxes (class I) beyond those derived above, by the official program of the year:
//   2017: pension part cut(cut(68 % J) x 9,35 %), health and care cut(J x (7 % + 1,275 %));
//   lump sum 1.000; tariff (223,76 z + 2.397) z + 939, z = (x - 13.769) / 10.000.
//     36.000: 2.288,88 + 2.979,00 -> 5.268; 29.696 -> 5.324.
//     39.000: 2.479,62 + 3.227,25 -> 5.707; 32.257 -> 6.135.
//     37.152: 2.362,12 + 3.074,32 -> 5.437; 30.679 -> 5.632.
//     38.952: 2.476,56 + 3.223,27 -> 5.700; 32.216 -> 6.122.
//   2023 as above: 32.400: 3.013,20 + 2.818,80 -> 5.832; 25.302 -> 3.363.
//     38.692: 3.598,35 + 3.366,20 -> 6.965; 30.461 -> 4.835.
//     38.896: 3.617,32 + 3.383,95 -> 7.002; 30.628 -> 4.885.
//     42.400: 3.943,20 + 3.688,80 -> 7.632; 33.502 -> 5.752.
//   2004, the official program on the exact wage (no table steps): Vorsorgepauschale 20 % of
//   J, the pre-deduction 3.068 - 16 % of J gone, 1.334 plus half the rest up to 667 = 2.001;
//   taxable J - 920 - 36 - 2.001; tariff of § 32a EStG 2004 (265,78 z + 2.405) z + 1.016, z =
//   (x - 12.739) / 10.000, floored.
//     33.060: x 30.103 -> 5.993.   34.737: x 31.780 -> 6.558.   35.914: x 32.957 -> 6.964.
// Flat taxes: 20 % of the flat-taxed base, surcharge Int(base x 20 x rate / 100) / 100 (5,5 %;
// 7,5 % in 1995), church 7 % likewise (Nordrhein-Westfalen).
// Contributions on the payment's liable part, half up to the cent: health 2004 7 %, 2010 7,9 %,
// 2017 and 2023 7,3 %, 1995 and 1998 7 %; pension 1995 9,3 %, 1998 10,15 %, 2004 9,75 %, 2010
// 9,95 %, 2017 9,35 %, 2023 9,3 %. Every liable part lies below the pro-rata ceiling.

struct Pensionskasse {
  float betrag;      // converted each month
  float steuerfrei;  // what the recomputation derives: its tax-free box (up to 2004 with the flat part)
  float svfrei;
};

// A Pensionskasse converting `k.betrag` each month out of the net pay.
void KasseSetzen(testing::Rechenumgebung& u, const Pensionskasse& k) {
  u.rs.BAVArt = 3;
  u.rs.NettoBeAbzug[1] = -k.betrag;
}

// The result panels add up to the net: gross and payment, less the taxes, the contributions
// and the flat taxes the employee bears, plus "Sonstige Zu-/Abzüge", which shows every amount
// that leaves the payout (here the premium and the Pensionskasse amount).
void PanelsErgebenNetto(testing::Rechenumgebung& u, double sonstige) {
  EXPECT_EQ(u.lohn.SonstigZuegli.caption(), Betragstext(u.rs, Variant(static_cast<float>(sonstige))));
  const double netto = u.rs.BruttoMonat.ToDouble() + u.rs.EZBetrag.ToDouble() - u.lohn.LStMonat.ToDouble() -
                       u.lohn.SoliMonat.ToDouble() - u.lohn.KiStMonat.ToDouble() - u.lohn.ANBeitragKV -
                       u.lohn.ANBeitragRV - u.lohn.ANBeitragAV - u.lohn.ANBeitragPV - u.lohn.PauschalsteuerAN +
                       sonstige;
  EXPECT_EQ(InCent(u.lohn.NettoAuszahlung), InCent(netto));
}

TEST(BAVAusEinmalzahlung, JahresgrenzenUnabhaengigVomHaekchen) {
  struct Fall {
    const char* name;
    int16_t jahr;
    int16_t recht;
    int16_t begrenzen;
    int16_t nurSteuerfrei;
    int16_t zusageAb2005;
    float beitrag, zahlung;
    Pensionskasse kasse;
    int16_t stAN;  // the employee bears the flat taxes
    double steuer, soli, kist, kv, rv;
    double pauschal;  // all flat taxes of the month
  };
  // clang-format off
  const Fall faelle[] = {
      // 8.000 out of 10.000: tax-free 7.008, free of contributions 3.504, box on or off. Taxed
      // 2.992: 4.908 - 4.193 = 715, Int(6.435) / 100; liable 6.496 x 7,3 % = 474,208, x 9,3 % =
      // 604,128.
      {"2023 8.000 box on", JC(2023), kNeuesRecht, 1, 0, 1, 8000, 10000, {}, 1, 715, 0, 64.35, 474.21, 604.13, 0},
      {"2023 8.000 box off", JC(2023), kNeuesRecht, 0, 0, 1, 8000, 10000, {}, 1, 715, 0, 64.35, 474.21, 604.13, 0},
      // 3.600: above the 4 %, below the 8 %: taxed 6.400 (42.400: 5.752 - 4.193 = 1.559,
      // Int(14.031) / 100), liable 6.496.
      {"2023 3.600 box off", JC(2023), kNeuesRecht, 0, 0, 1, 3600, 10000, {}, 1, 1559, 0, 140.31, 474.21, 604.13, 0},
      // "nur steuerfrei" changes no total: as "2023 8.000 box off".
      {"2023 nur steuerfrei box off", JC(2023), kNeuesRecht, 0, 1, 1, 8000, 10000, {}, 1, 715, 0, 64.35, 474.21, 604.13, 0},
      // A Pensionskasse of 300 a month (300 tax-free, 292 SV-free) has used 3.300 and 3.212 by
      // November: 3.708 tax-free and 292 free of contributions left. The year without the
      // payment 12 x 2.700 = 32.400 (3.363); taxed 6.292 (38.692: 4.835, so 1.472, Int(13.248)
      // / 100); liable 9.708: 708,684 and 902,844.
      {"2023 7.008 beside a Pensionskasse", JC(2023), kNeuesRecht, 0, 0, 1, 7008, 10000, {300, 300, 292}, 1, 1472, 0, 132.48, 708.68, 902.84, 0},
      // The same "nur steuerfrei", box on: the same totals.
      {"2023 nur steuerfrei beside a Pensionskasse", JC(2023), kNeuesRecht, 1, 1, 1, 7008, 10000, {300, 300, 292}, 1, 1472, 0, 132.48, 708.68, 902.84, 0},
      // 2017, a commitment before 2005, "nur steuerfrei", box off: no extra amount, but the 4 %
      // stays the premium's: as "2017 5.000 before 2005 box off" below.
      {"2017 nur steuerfrei before 2005 box off", JC(2017), kNeuesRecht, 0, 1, 0, 5000, 6000, {}, 1, 798, 43.89, 71.82, 215.50, 276.01, 0},
      // A commitment from 2005, 5.000 out of 6.000: tax-free 4.848, free 3.048: taxed 1.152
      // (37.152: 5.632 - 5.324 = 308, Int(1.694), Int(2.772)), liable 2.952: 215,496, 276,012.
      {"2017 5.000 from 2005 box on", JC(2017), kNeuesRecht, 1, 0, 1, 5000, 6000, {}, 1, 308, 16.94, 27.72, 215.50, 276.01, 0},
      // Before 2005, box off: 3.048 both: taxed and liable 2.952 (38.952: 6.122 - 5.324 = 798,
      // Int(4.389), Int(7.182)).
      {"2017 5.000 before 2005 box off", JC(2017), kNeuesRecht, 0, 0, 0, 5000, 6000, {}, 1, 798, 43.89, 71.82, 215.50, 276.01, 0},
      // 2018, a commitment before 2005: the extra amount counts for every commitment now, 8 % =
      // 6.240 tax-free, 3.120 free of contributions; 7.000 out of 8.000, box off: taxed 1.760
      // (37.760: 5.682 - 5.216 = 466, Int(2.563) / 100, Int(4.194) / 100), liable 4.880: 356,24,
      // 453,84.
      {"2018 7.000 before 2005 box off", JC(2018), kNeuesRecht, 0, 0, 0, 7000, 8000, {}, 1, 466, 25.63, 41.94, 356.24, 453.84, 0},
      // "nur steuerfrei", box on: the same totals.
      {"2018 nur steuerfrei before 2005 box on", JC(2018), kNeuesRecht, 1, 1, 0, 7000, 8000, {}, 1, 466, 25.63, 41.94, 356.24, 453.84, 0},
      // § 40b, box off, 2.000 out of 3.000: 1.752 flat-taxed, 248 stay in the payment: taxed and
      // liable 1.248 (as derived above: 349, 19,19, 31,41; 98,592; 124,176). Flat taxes on 1.752:
      // 350,40 + Int(1.927,2) / 100 + Int(2.452,8) / 100 = 394,19.
      {"2010 40b 2.000 box off", JC(2010), kAltesRecht, 0, 0, 1, 2000, 3000, {}, 1, 349, 19.19, 31.41, 98.59, 124.18, 394.19},
      // Box on: 146 (29,20 + 1,60 + 2,04), the rest in the payment: taxed and liable 2.854.
      {"2010 40b 2.000 box on", JC(2010), kAltesRecht, 1, 0, 1, 2000, 3000, {}, 1, 807, 44.38, 72.63, 225.47, 283.97, 32.84},
      {"2023 40b 2.000 box off", JC(2023), kAltesRecht, 0, 0, 1, 2000, 3000, {}, 1, 295, 0, 26.55, 91.10, 116.06, 394.19},
      // 2004, a Pensionskasse of 245 a month beside: 206 tax-free and SV-free, 39 flat-taxed; by
      // November it has used 429 of the 1.752: 1.323 of the 1.752 premium are flat-taxed, 429
      // stay in the payment. The employer bears the flat taxes. The year without the payment
      // 12 x 2.755 = 33.060 (5.993); taxed 1.677 (34.737: 6.558, so 565, Int(3.107,5), Int(5.085));
      // liable 1.677: 117,39, 163,5075. Flat taxes on 1.323 + 39 = 1.362: 272,40 + 14,98 + 19,06.
      {"2004 40b 1.752 box off beside a Pensionskasse", JC(2004), kAltesRecht, 0, 0, 0, 1752, 3000, {245, 245, 206}, 0, 565, 31.07, 50.85, 117.39, 163.51, 306.44},
      // Box on: 146 flat-taxed: taxed and liable 2.854 (35.914: 6.964, so 971, Int(5.340,5),
      // Int(8.739)); 199,78, 278,265. Flat taxes on 185: 37,00 + Int(203,5) / 100 + 2,59.
      {"2004 40b 1.752 box on beside a Pensionskasse", JC(2004), kAltesRecht, 1, 0, 0, 1752, 3000, {245, 245, 206}, 0, 971, 53.40, 87.39, 199.78, 278.27, 41.62},
  };  // clang-format on

  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    testing::Rechenumgebung u;
    Profil(u, f.jahr, f.recht, f.begrenzen, f.beitrag, f.zahlung);
    u.rs.DVNurSteuerfrei = f.nurSteuerfrei;
    u.rs.ZusageAb2005 = f.zusageAb2005;
    u.rs.PauschalStAN = f.stAN;
    if (f.kasse.betrag > 0) KasseSetzen(u, f.kasse);
    Neuberechnung(u.k);
    EXPECT_EQ(InCent(u.lohn.EinmalSteuer), InCent(f.steuer));
    EXPECT_EQ(InCent(u.lohn.EinmalSoli), InCent(f.soli));
    EXPECT_EQ(InCent(u.lohn.EinmalKiSt), InCent(f.kist));
    EXPECT_EQ(InCent(u.lohn.EinmalKV), InCent(f.kv));
    EXPECT_EQ(InCent(u.lohn.EinmalRV), InCent(f.rv));
    EXPECT_EQ(InCent(u.rs.PauschalsteuerGesamt), InCent(f.pauschal));
    PanelsErgebenNetto(u, -(f.beitrag + f.kasse.betrag));
  }
}

// The DM years' flat-tax limit of § 40b: 3.000 DM a year up to 1995, 3.408 DM from 1996. A
// premium of 3.500 (1995) or 4.000 DM (1998) out of a bonus of 6.000 DM, box off: the limit is
// flat-taxed, the rest stays in the payment, liable and taxed like the rest of it.
//   1995 (flat rate 15 % up to 1995): flat 3.000: 450,00 + Int(3.375) / 100 + Int(3.150) / 100
//   = 515,25; liable 3.000: health 210,00, pension 279,00.
//   1998: flat 3.408: 681,60 + Int(3.748,8) / 100 + Int(4.771,2) / 100 = 766,79; liable 2.592:
//   health 181,44, pension 263,088.
// The payment's tax is that of the same bonus with a premium of just the limit: what lies above
// it is taxed as the bonus is.
TEST(BAVAusEinmalzahlung, PauschalgrenzeDerDMJahre) {
  struct Fall {
    const char* name;
    int16_t jahr;
    float beitrag, grenze;
    double kv, rv, pauschal;
  };
  const Fall faelle[] = {{"1995", JC(1995), 3500, 3000, 210.00, 279.00, 515.25},
                         {"1998", JC(1998), 4000, 3408, 181.44, 263.09, 766.79}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    testing::Rechenumgebung u;
    Profil(u, f.jahr, kAltesRecht, 0, f.beitrag, 6000);
    Neuberechnung(u.k);
    EXPECT_EQ(InCent(u.lohn.EinmalKV), InCent(f.kv));
    EXPECT_EQ(InCent(u.lohn.EinmalRV), InCent(f.rv));
    EXPECT_EQ(InCent(u.rs.PauschalsteuerGesamt), InCent(f.pauschal));
    PanelsErgebenNetto(u, -f.beitrag);
    testing::Rechenumgebung g;
    Profil(g, f.jahr, kAltesRecht, 0, f.grenze, 6000);
    Neuberechnung(g.k);
    EXPECT_EQ(InCent(u.lohn.EinmalSteuer), InCent(g.lohn.EinmalSteuer));
    EXPECT_EQ(InCent(g.rs.PauschalsteuerGesamt), InCent(f.pauschal));
  }
}

// Up to March 1999 the flat taxes the employee bears leave his taxed pay (§ 40 Abs. 3 EStG of
// those years), once, where the premium is paid: a premium out of the payment takes them off the
// payment alone, and the month's pay and the months still to come keep them.
// November 1996, class I, 5.000 DM a month, the pay so far 50.000 (the year without the payment
// 50.000 + 2 x 5.000 = 60.000), a premium of 284 DM out of the payment, cap box off; the flat
// taxes 20 % of 284 = 56,80, surcharge 7,5 % = 4,26, church 7 % = 3,976 -> 3,97: 65,03.
// Wage tax of the year, class I (§ 32a, § 10c, § 38c EStG 1996): wage step of 54, L =
// Int((W - 2) / 54) x 54 + 2; Vorsorgepauschale 2.610 + 1.305 = 3.915 -> 72 x 54 = 3.888
// (pre-deduction gone); taxable L - 2.000 - 108 - 3.888; zone 1 (86,63 y + 2.590) y with y =
// (x - 12.042) / 10.000, zone 2 (151,91 z + 3.346) z + 12.949 with z = (x - 55.674) / 10.000.
//   60.000: L 59.996, x 54.000, y 4,1958: 12.392,22 -> 12.392; the month 1.239.200 / 12 ->
//   1.032,66.
//   60.000 + 1.000 - 284 - 65,03 = 60.650,97: L 60.644, x 54.648, y 4,2606: 12.607,53 ->
//   12.607; the payment's tax 215.
//   60.000 + 4.000 - 284 - 65,03 = 63.650,97: L 63.614, x 57.618, z 0,1944: 13.605,20 ->
//   13.605; the payment's tax 1.213.
// (Deducted from the month's pay as well, the year without the payment was 59.869,94: L 59.834,
// x 53.838, 12.338, the month 1.010,33 and the payments' taxes 13.568 - 12.338 = 1.230.)
TEST(DirektversicherungAusEinmalzahlung, FlatTaxesOfTheOldRulesLeaveThePayOnce) {
  struct Fall {
    float zahlung;
    double einmalSteuer;
  };
  for (const Fall& f : {Fall{1000, 215}, Fall{4000, 1213}}) {
    SCOPED_TRACE(f.zahlung);
    testing::Rechenumgebung u;
    Profil(u, JC(1996), kAltesRecht, 0, 284, f.zahlung);
    u.rs.PauschAltRecht = 1;  // as the year choice sets it up to March 1999
    u.rs.EZModus = 1;
    u.rs.SteuerBruttoBisher = 50000;
    u.Brutto(5000);
    Neuberechnung(u.k);
    EXPECT_EQ(InCent(u.lohn.PauschalsteuerAN), 6503);
    EXPECT_EQ(InCent(u.lohn.EinmalSteuer), InCent(f.einmalSteuer));
    EXPECT_EQ(InCent(u.lohn.LStMonat), InCent(1032.66 + f.einmalSteuer));
  }
}

// November 2023, pay 2.500, extra rate 1,3, bonus 5.000, premium 4.000 out of it under the
// tax-free law, commitment from 2005, box off: tax-free in full (7.008 covers it), free of
// contributions 3.504 only. Year 30.000 and 31.000 (health and care part 7 % + 0,65 % + 1,7 %):
//   30.000: 2.790,00 + 2.805,00 -> 5.595; 23.139 -> 2.776.
//   31.000: 2.883,00 + 2.898,50 -> 5.782; 23.952 -> 2.994: 218, church Int(1.962) / 100.
// Liable 1.496: health 7,95 % 118,932, pension 9,3 % 139,128, unemployment 1,3 % 19,448, care
// 1,7 % 25,432.
TEST(BAVAusEinmalzahlung, OhneHaekchenHoechstensVierProzentSVfrei) {
  testing::Rechenumgebung u;
  Profil(u, JC(2023), kNeuesRecht, 0, 4000, 5000);
  u.lohn.KVPLUSCmb.SetText("1,3");
  u.Brutto(2500);
  Neuberechnung(u.k);
  EXPECT_EQ(InCent(u.lohn.EinmalSteuer), InCent(218));
  EXPECT_EQ(InCent(u.lohn.EinmalKiSt), InCent(19.62));
  EXPECT_EQ(InCent(u.lohn.EinmalKV), InCent(118.93));
  EXPECT_EQ(InCent(u.lohn.EinmalRV), InCent(139.13));
  EXPECT_EQ(InCent(u.lohn.EinmalAV), InCent(19.45));
  EXPECT_EQ(InCent(u.lohn.EinmalPV), InCent(25.43));
  PanelsErgebenNetto(u, -4000);
}

// November 2023, pay 5.000, extra rate 1,6, bonus 8.000 by the precise method (50.000 taxable
// and liable so far, health 49.875, 300 days), a Pensionskasse of 300 a month (300 tax-free,
// 292 SV-free) and a premium of 7.008 out of the bonus (tax-free law, commitment from 2005,
// box on). The Pensionskasse has used 3.300 and 3.212 by November: 3.708 tax-free and 292
// free of contributions are left.
//   Year without the payment: the 50.000 so far and November and December at 4.700: 59.400
//   (health and care part capped at 59.850: 7 % + 0,8 % + 1,7 %): 5.524,20 + 5.643,00 ->
//   11.168; 59.400 - 1.266 - 11.168 = 46.966: z = 3,0967 -> 10.236.
//   With it + 8.000 - 3.708 = 63.692: 5.923,35 + 5.685,75 -> 11.610; 50.816: z = 3,4817 ->
//   11.646: 1.410, church Int(12.690) / 100.
//   Liable 7.708 (the pension ceiling of 300 days, 73.000, holds 50.000 + 4.708 + 7.708):
//   pension 716,844, unemployment 100,204.
TEST(BAVAusEinmalzahlung, PensionskasseTeiltDieGrenzenDesJahres) {
  testing::Rechenumgebung u;
  Profil(u, JC(2023), kNeuesRecht, 1, 7008, 8000);
  u.lohn.KVPLUSCmb.SetText("1,6");
  KasseSetzen(u, {300, 300, 292});
  u.rs.EZModus = 1;
  u.rs.SteuerBruttoBisher = 50000;
  u.rs.SVTageAnzahl = 300;
  u.rs.SVBruttoBisherKV = 49875;
  u.rs.SVBruttoBisherRV = u.rs.SVBruttoBisherAV = 50000;
  u.Brutto(5000);
  Neuberechnung(u.k);
  EXPECT_EQ(InCent(u.lohn.EinmalSteuer), InCent(1410));
  EXPECT_EQ(InCent(u.lohn.EinmalKiSt), InCent(126.90));
  EXPECT_EQ(InCent(u.lohn.EinmalRV), InCent(716.84));
  EXPECT_EQ(InCent(u.lohn.EinmalAV), InCent(100.20));
  PanelsErgebenNetto(u, -7308);
}

// A premium below every cap out of the bonus leaves the payout as any other: November 2023,
// 3.000, extra rate 1,3, bonus 3.000, premium 100 (either law, box on): "Sonstige Zu-/Abzüge"
// shows -100,00 and the panels add up to the net.
TEST(BAVAusEinmalzahlung, SonstigeZeigtJedenBeitrag) {
  for (const int16_t recht : {kAltesRecht, kNeuesRecht}) {
    SCOPED_TRACE(recht);
    testing::Rechenumgebung u;
    Profil(u, JC(2023), recht, 1, 100, 3000);
    u.lohn.KVPLUSCmb.SetText("1,3");
    Neuberechnung(u.k);
    PanelsErgebenNetto(u, -100);
  }
}

// January 2004, 3.000, a Pensionskasse of 245 a month, nothing else: 4 % of the ceiling is 206
// a month, the 39 above it are flat-taxed under § 40b: 7,80, surcharge Int(42,9) / 100 = 0,42,
// church 7 % Int(54,6) / 100 = 0,54: 8,76 borne by the employee, by the recomputation itself
// (not only once a profile is read). From 2005 nothing is flat-taxed: 2005's 4 % is 208.
TEST(BAVAusEinmalzahlung, PensionskassePauschalteilRechnetDieNeuberechnung) {
  struct Fall {
    int16_t jahr;
    double anteil, pauschal;
  };
  for (const Fall& f : {Fall{JC(2004), 39, 8.76}, Fall{JC(2005), 0, 0}}) {
    SCOPED_TRACE(1900 + f.jahr);
    testing::Rechenumgebung u;
    Profil(u, f.jahr, kAltesRecht, 1, 0, 0);
    u.rs.RechenMonat = 1;
    KasseSetzen(u, {245, 245, 206});
    Neuberechnung(u.k);
    EXPECT_EQ(InCent(u.rs.PKPauschalAnteil), InCent(f.anteil));
    EXPECT_EQ(InCent(u.lohn.PauschalsteuerAN), InCent(f.pauschal));
    PanelsErgebenNetto(u, -245);
  }
}

// A premium above the payment it is paid out of, under either law: the rest leaves the month's
// net pay, and the status line says how much.
TEST(BAVAusEinmalzahlung, UeberDerZahlungNenntDieStatuszeile) {
  struct Fall {
    const char* name;
    int16_t jahr, recht;
    float beitrag, zahlung;
    const char* rest;
  };
  const Fall faelle[] = {{"40b 146 out of 100", JC(2010), kAltesRecht, 146, 100, "46,00"},
                         {"3 Nr. 63 1.000 out of 500", JC(2023), kNeuesRecht, 1000, 500, "500,00"},
                         {"3 Nr. 63 8.000,50 out of 1.000", JC(2023), kNeuesRecht, 8000.5f, 1000, "7.000,50"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    testing::Rechenumgebung u;
    Profil(u, f.jahr, f.recht, 1, f.beitrag, f.zahlung);
    Neuberechnung(u.k);
    EXPECT_NE(u.lohn.lblStatus.caption().find(std::string("Direktversicherung übersteigt die Einmalzahlung um ") +
                                              f.rest + " " + Waehrungswort(u.rs) + ", aus dem Nettolohn gezahlt"),
              std::string::npos)
        << u.lohn.lblStatus.caption();
    PanelsErgebenNetto(u, -f.beitrag);
  }
  // Within the payment the status line says nothing of it.
  testing::Rechenumgebung u;
  Profil(u, JC(2023), kNeuesRecht, 1, 500, 500);
  Neuberechnung(u.k);
  EXPECT_EQ(u.lohn.lblStatus.caption().find("Direktversicherung"), std::string::npos);
}

}  // namespace
}  // namespace tarvex::core
