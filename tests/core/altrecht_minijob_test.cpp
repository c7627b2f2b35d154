// The earlier-law box of the mini-job options (GleitAltRecht) over 2013 to 2023, through the
// whole recomputation: in 2013 and 2014 the 2013 reform's transitional rule (400.01 to 450 € in
// the zone of 2012, 800.01 to 850 € outside the zone, § 276b SGB VI, § 444 SGB III); from 2015
// to September 2022 nothing (the rule ended on 31 December 2014); from October 2022 to
// December 2023 the protection of the employees insured on 30 September 2022 with 450.01 to
// 520 € (§ 7 Abs. 2 SGB V, § 454 Abs. 2 SGB III): health, care and unemployment under the zone's
// procedure of September 2022 with its own factor (§ 134 SGB IV, § 249 Abs. 4 SGB V, § 58 Abs. 5
// SGB XI), pension as a mini-job.

#include <gtest/gtest.h>

#include <string>

#include "core/rechnung/neuberechnung.hpp"
#include "core/rechnung/uebergangsbereich.hpp"
#include "core/tarif/minijob_option.hpp"
#include "rechen_fixture.hpp"
#include "tests/support/betraege.hpp"
#include "vier_zweige.hpp"

namespace tarvex::core {
namespace {

using support::InCent;
using testing::InCentVier;
using testing::Rechenumgebung;
using testing::Vier;

// The employee's contributions and the payout of a month.
struct Abzuege {
  double kv, rv, av, pv, netto;
};

// Class I, West, a parent (no childless surcharge), the mini-job options on with the flat
// pension and health rates (or the option given) and the 2 % flat tax, the zone on, the box as
// given; the pay in whole euros and cents.
struct Profil {
  int16_t jahr, monat;
  const char* zusatz;  // the extra health rate's combo
  bool altRecht;
  int16_t euro, cent;
  bool aufstockung = false;
  int16_t svArt = 0;  // the mini-job options' contribution option
  bool zoneAn = true;
  bool optionenAn = true;
  int64_t einmalCent = 0;  // a one-off payment of the month ("auto", no March clause)
};

Abzuege Rechnen(Rechenumgebung& u, const Profil& p) {
  u.Grundprofil(p.jahr, p.monat, 14.6f);
  u.lohn.KVPLUSCmb.SetText(p.zusatz);
  u.rs.PVKinderlosZuschlag = 0;
  // The 0.9 points the employee bears alone from July 2005 to 2014, as the year choice sets them.
  u.rs.KVSonderbeitragBis2014 = p.jahr < JC(2015) ? 1 : 0;
  u.rs.MiniJobOptionenAn = p.optionenAn ? -1 : 0;
  u.rs.MiniJobSVArt = p.svArt;
  u.rs.MiniJobSteuerArt = 0;
  u.rs.MiniJobRVAufstockung = p.aufstockung ? -1 : 0;
  u.rs.GleitzoneAn = p.zoneAn ? -1 : 0;
  u.rs.GleitAltRecht = p.altRecht ? 1 : 0;
  // The year and the month setter lower the mini-job limit where the earlier law stood.
  GeringGrenzeAltRechtAnwenden(u.rs);
  u.rs.EZBetrag = support::Cent(p.einmalCent);
  u.Brutto(p.euro, p.cent);
  Neuberechnung(u.k);
  return {u.lohn.ANBeitragKV, u.lohn.ANBeitragRV, u.lohn.ANBeitragAV, u.lohn.ANBeitragPV,
          u.lohn.NettoAuszahlung.ToDouble()};
}

void ErwarteAbzuege(const Abzuege& a, const Abzuege& erwartet) {
  EXPECT_DOUBLE_EQ(a.kv, erwartet.kv);
  EXPECT_DOUBLE_EQ(a.rv, erwartet.rv);
  EXPECT_DOUBLE_EQ(a.av, erwartet.av);
  EXPECT_DOUBLE_EQ(a.pv, erwartet.pv);
  EXPECT_DOUBLE_EQ(a.netto, erwartet.netto);
}

std::string Name(const Profil& p) {
  return std::to_string(p.jahr + 1900) + "/" + std::to_string(p.monat) + " " + std::to_string(p.euro) + "," +
         std::to_string(p.cent) + (p.altRecht ? " with the box" : "");
}

// Where the earlier law did not stand the box changes nothing: each pay computes as without
// it, contributions and payout, a mini-job as a mini-job (0,00 each, net the pay) and the zone
// as the zone.
TEST(AltRechtMinijob, OutsideItsPeriodsTheBoxChangesNothing) {
  struct Fall {
    int16_t jahr, monat;
    const char* zusatz;
    int16_t euro, cent;
  };
  const Fall faelle[] = {
      {115, 1, "0", 420, 0},   {115, 6, "0", 420, 0},   {115, 6, "0", 449, 99},  {115, 6, "0", 450, 1},
      {115, 6, "0", 820, 0},   {115, 6, "0", 850, 0},   {119, 6, "0,9", 420, 0}, {119, 6, "0,9", 820, 0},
      {119, 7, "0,9", 420, 0}, {119, 7, "0,9", 820, 0}, {119, 7, "0,9", 840, 0}, {122, 9, "1,3", 420, 0},
      {122, 9, "1,3", 480, 0}, {122, 9, "1,3", 820, 0},
  };
  for (const Fall& f : faelle) {
    const Profil mit{f.jahr, f.monat, f.zusatz, true, f.euro, f.cent};
    const Profil ohne{f.jahr, f.monat, f.zusatz, false, f.euro, f.cent};
    SCOPED_TRACE(Name(mit));
    Rechenumgebung a, b;
    const Abzuege x = Rechnen(a, mit);
    const Abzuege y = Rechnen(b, ohne);
    EXPECT_EQ(x.kv, y.kv);
    EXPECT_EQ(x.rv, y.rv);
    EXPECT_EQ(x.av, y.av);
    EXPECT_EQ(x.pv, y.pv);
    EXPECT_EQ(x.netto, y.netto);
    EXPECT_EQ(a.rs.GeringGrenze, 450.0f);
    EXPECT_EQ(a.rs.PersKosten, b.rs.PersKosten);
  }
}

// The box against the law of each period, in the months around its ends. ANB(pay, rate) is
// the half contribution pay × rate / 200 rounded half up to cents; BE the reduced base.
TEST(AltRechtMinijob, TheBoxByTheLawOfItsPeriods) {
  struct Fall {
    const char* herleitung;
    Profil p;
    Abzuege erwartet;
  };
  // clang-format off
  const Fall faelle[] = {
      // December 2014, 430 €: the zone of 2012 with F 0.7605, BE = 0.7605 × 400 + 1.2395 × 30
      // = 341.385 -> 341.39. Health 14.6 % shared, the 0.9 points the employee's alone:
      // 2 × ANB(341.39, 14.6) − ANB(430, 14.6) + 341.39 × 0.9 % = 2 × 24.92 − 31.39 + 3.07
      // (3.07251) = 21.52; pension 18.9 %: 2 × 32.26 (32.261355) − 40.64 (40.635) = 23.88;
      // unemployment 3 %: 2 × 5.12 (5.12085) − 6.45 = 3.79; care 2.05 %: 2 × 3.50 (3.4992475)
      // − 4.41 (4.40750) = 2.59. Net 430 − 21.52 − 23.88 − 3.79 − 2.59 = 378.22.
      {"Dec 2014, 430", {114, 12, "0", true, 430, 0}, {21.52, 23.88, 3.79, 2.59, 378.22}},
      // December 2014, 820 €: kept out of the zone (upper limit 800): the ordinary halves,
      // health 820 × (7.3 + 0.9) % = 67.24, pension 820 × 9.45 % = 77.49, unemployment 12.30,
      // care 820 × 1.025 % = 8.405 -> 8.41; net 820 − 165.44 = 654.56.
      {"Dec 2014, 820", {114, 12, "0", true, 820, 0}, {67.24, 77.49, 12.30, 8.41, 654.56}},
      // January 2015, 430 €: a mini-job (limit 450), nothing for the employee.
      {"Jan 2015, 430", {115, 1, "0", true, 430, 0}, {0, 0, 0, 0, 430.00}},
      // January 2015, 820 €: the zone of 2015, F 0.7585: BE = 341.325 + 1.2716875 × 370 =
      // 811.849375 -> 811.85. Health 14.6 %: 2 × 59.27 (59.265050) − 59.86 = 58.68; pension
      // 18.7 %: 2 × 75.91 (75.907975) − 76.67 (76.670) = 75.15; unemployment 3 %: 2 × 12.18
      // (12.177750) − 12.30 = 12.06; care 2.35 %: 2 × 9.54 (9.5392375) − 9.64 (9.6350) = 9.44.
      // Net 820 − 155.33 = 664.67.
      {"Jan 2015, 820", {115, 1, "0", true, 820, 0}, {58.68, 75.15, 12.06, 9.44, 664.67}},
      // October 2022, 420 €: below the kept limit 450, a mini-job.
      {"Oct 2022, 420", {122, 10, "1,3", true, 420, 0}, {0, 0, 0, 0, 420.00}},
      // October 2022, 450.01 €, protected: F 0.7509 (30 / 39.95), bounds 450 and 1300:
      // BE = 1.131876471 × 450.01 − 171.4394118 = 337.9163 -> 337.92. Health 15.9 %:
      // 2 × 26.86 (26.86464) − 35.78 (35.775795) = 17.94; care 3.05 %: 2 × 5.15 (5.15328) −
      // 6.86 (6.8626525) = 3.44; unemployment 2.4 %: 2 × 4.06 (4.05504) − 5.40 = 2.72; pension
      // a mini-job without the top-up: 0. Net 450.01 − 24.10 = 425.91.
      {"Oct 2022, 450.01", {122, 10, "1,3", true, 450, 1}, {17.94, 0, 2.72, 3.44, 425.91}},
      // ... with the top-up: 450.01 × (18.6 − 15) % = 16.20036 -> 16.20; net 409.71.
      {"Oct 2022, 450.01, top-up", {122, 10, "1,3", true, 450, 1, true}, {17.94, 16.20, 2.72, 3.44, 409.71}},
      // October 2022, 520 € (the top of the protection): BE = 1.131876471 × 520 − 171.4394118
      // = 417.1364 -> 417.14. Health 2 × 33.16 (33.16263) − 41.34 = 24.98; care 2 × 6.36
      // (6.361385) − 7.93 = 4.79; unemployment 2 × 5.01 (5.00568) − 6.24 = 3.78. Net 486.45.
      {"Oct 2022, 520", {122, 10, "1,3", true, 520, 0}, {24.98, 0, 3.78, 4.79, 486.45}},
      // December 2023, 450.01 €: F 0.7417 (30 / 40.45): BE = 1.136747059 × 450.01 −
      // 177.7711765 = 333.7764 -> 333.78. Health 16.2 %: 2 × 27.04 (27.03618) − 36.45
      // (36.45081) = 17.63; care 3.4 %: 2 × 5.67 (5.67426) − 7.65 (7.65017) = 3.69;
      // unemployment 2.6 %: 2 × 4.34 (4.33914) − 5.85 (5.85013) = 2.83. Net 450.01 − 24.15 =
      // 425.86.
      {"Dec 2023, 450.01", {123, 12, "1,6", true, 450, 1}, {17.63, 0, 2.83, 3.69, 425.86}},
      // December 2023, 480 €: BE = 1.136747059 × 480 − 177.7711765 = 367.8674 -> 367.87.
      // Health 2 × 29.80 (29.79747) − 38.88 = 20.72; care 2 × 6.25 (6.25379) − 8.16 = 4.34;
      // unemployment 2 × 4.78 (4.78231) − 6.24 = 3.32. Net 480 − 28.38 = 451.62.
      {"Dec 2023, 480", {123, 12, "1,6", true, 480, 0}, {20.72, 0, 3.32, 4.34, 451.62}},
      // December 2023, 520 €: BE = 413.3373 -> 413.34. Health 2 × 33.48 (33.48054) − 42.12 =
      // 24.84; care 2 × 7.03 (7.02678) − 8.84 = 5.22; unemployment 2 × 5.37 (5.37342) − 6.76 =
      // 3.98. Net 520 − 34.04 = 485.96.
      {"Dec 2023, 520", {123, 12, "1,6", true, 520, 0}, {24.84, 0, 3.98, 5.22, 485.96}},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.herleitung);
    Rechenumgebung u;
    const Abzuege a = Rechnen(u, f.p);
    ErwarteAbzuege(a, f.erwartet);
  }
}

// The protected employment's employer: his halves on the pay in health, care and
// unemployment (the procedure of September 2022), the flat 15 % of a mini-job in pension.
// October 2022, 450.01 €: health ANB(450.01, 15.9) = 35.78, care ANB(450.01, 3.05) = 6.86,
// unemployment ANB(450.01, 2.4) = 5.40, pension 450.01 × 15 % = 67.5015 -> 67.50.
TEST(AltRechtMinijob, ProtectedEmploymentsEmployerShares) {
  Rechenumgebung u;
  Rechnen(u, {122, 10, "1,3", true, 450, 1});
  EXPECT_EQ(u.rs.UebergangAGKV, support::Euro(35.78));
  EXPECT_EQ(u.rs.UebergangAGPV, support::Euro(6.86));
  EXPECT_EQ(u.rs.UebergangAGAV, support::Euro(5.40));
  EXPECT_EQ(u.rs.UebergangAGRV, support::Euro(67.50));
}

// The protected employment's pension by the mini-job option, and the zone's switch, which
// names the zone from 520 € on and leaves the protected range to the box. Pension insurance
// has no protection: from October 2022 the employment is marginal there (§ 8 Abs. 1 Nr. 1
// SGB IV, in a private household § 8a), and the option gives its pension as below the limit;
// health, care and unemployment stay with the procedure of September 2022 whatever the option
// and the switch (§ 7 Abs. 2 SGB V, § 20 Abs. 1 SGB XI, § 454 SGB III, § 134 SGB IV).
// October 2022, 450.01 €, extra rate 1.3: health 17.94, care 3.44, unemployment 2.72 in every
// row (derived in TheBoxByTheLawOfItsPeriods), net 450.01 − 24.10 − pension = 425.91 − pension.
TEST(AltRechtMinijob, ProtectedEmploymentsPensionByTheMiniJobOption) {
  struct Fall {
    const char* herleitung;
    Profil p;
    Abzuege erwartet;
    double agRV;  // the employer's pension share
  };
  constexpr int16_t kHaushalt = kMiniJobHaushalt, kRegel = kMiniJobRegelbeitraege,
                    kGeringverdiener = kMiniJobGeringverdiener, kFrei = kMiniJobSVFrei,
                    kPauschal = kMiniJobPauschalRVKV, kPrivat = kMiniJobPauschalRV;
  // clang-format off
  const Fall faelle[] = {
      // A household (§ 8a SGB IV, § 168 Abs. 1 Nr. 1c SGB VI): the employer 5 %: 450.01 × 5 %
      // = 22.5005 -> 22.50; without the top-up the employee pays nothing.
      {"household", {122, 10, "1,3", true, 450, 1, false, kHaushalt}, {17.94, 0, 2.72, 3.44, 425.91}, 22.50},
      // ... with the top-up (§ 168 Abs. 1 Nr. 1c, the rest of 18.6 %): 450.01 × 13.6 % =
      // 61.20136 -> 61.20; net 425.91 − 61.20 = 364.71.
      {"household, top-up", {122, 10, "1,3", true, 450, 1, true, kHaushalt}, {17.94, 61.20, 2.72, 3.44, 364.71}, 22.50},
      // The regular contributions: the halves on the pay, 450.01 × 9.3 % = 41.85093 -> 41.85
      // each; net 425.91 − 41.85 = 384.06.
      {"regular", {122, 10, "1,3", true, 450, 1, false, kRegel}, {17.94, 41.85, 2.72, 3.44, 384.06}, 41.85},
      // The low-earner rule: both halves the employer's, 2 × 41.85 = 83.70.
      {"low-earner", {122, 10, "1,3", true, 450, 1, false, kGeringverdiener}, {17.94, 0, 2.72, 3.44, 425.91}, 83.70},
      // Free of contributions: no pension, a top-up stored beside it included (the full rate on
      // the pay, 83.70, where no flat contribution stands to top up).
      {"free", {122, 10, "1,3", true, 450, 1, false, kFrei}, {17.94, 0, 2.72, 3.44, 425.91}, 0},
      {"free, top-up stored", {122, 10, "1,3", true, 450, 1, true, kFrei}, {17.94, 0, 2.72, 3.44, 425.91}, 0},
      // An employee privately insured or a civil servant (option 1) was not compulsorily insured
      // in health and care on 30 September 2022, so nothing is kept there: health and care 0 on
      // both sides; unemployment as protected, 2.72 (employer 5.40); the pension a mini-job's,
      // the employer's flat 15 %: 67.50. Net 450.01 − 2.72 = 447.29.
      {"privately insured", {122, 10, "1,3", true, 450, 1, false, kPrivat}, {0, 0, 2.72, 0, 447.29}, 67.50},
      // The mini-job options not applied: the pension is an ordinary employment's, as below the
      // limit: 41.85 each.
      {"options off", {122, 10, "1,3", true, 450, 1, false, kPauschal, true, false}, {17.94, 41.85, 2.72, 3.44, 384.06}, 41.85},
      // The zone switched off: the protected employment as with it, 15 % flat pension 67.50.
      {"zone off", {122, 10, "1,3", true, 450, 1, false, kPauschal, false}, {17.94, 0, 2.72, 3.44, 425.91}, 67.50},
      // December 2023, 520 €, the zone off: as derived in TheBoxByTheLawOfItsPeriods; the
      // employer 520 × 15 % = 78.00.
      {"zone off, Dec 2023, 520", {123, 12, "1,6", true, 520, 0, false, kPauschal, false}, {24.84, 0, 3.98, 5.22, 485.96}, 78.00},
      // December 2023, 520 €, household with the top-up, the zone off: 520 × 13.6 % = 70.72,
      // net 485.96 − 70.72 = 415.24; the employer 520 × 5 % = 26.00.
      {"household, top-up, zone off, Dec 2023, 520", {123, 12, "1,6", true, 520, 0, true, kHaushalt, false}, {24.84, 70.72, 3.98, 5.22, 415.24}, 26.00},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.herleitung);
    Rechenumgebung u;
    const Abzuege a = Rechnen(u, f.p);
    ErwarteAbzuege(a, f.erwartet);
    EXPECT_EQ(u.rs.UebergangAGRV, support::Euro(f.agRV));
    // The employer's halves on the pay in health, care and unemployment (the procedure of
    // September 2022): 450.01 × 7.95 % = 35.78, × 1.525 % = 6.86, × 1.2 % = 5.40; 520 ×
    // 8.1 % = 42.12, × 1.7 % = 8.84, × 1.3 % = 6.76.
    const bool dez2023 = f.p.jahr == 123;
    const bool privat = f.p.svArt == kPrivat && f.p.optionenAn;
    EXPECT_EQ(u.rs.UebergangAGKV, support::Euro(privat ? 0 : dez2023 ? 42.12 : 35.78));
    EXPECT_EQ(u.rs.UebergangAGPV, support::Euro(privat ? 0 : dez2023 ? 8.84 : 6.86));
    EXPECT_EQ(u.rs.UebergangAGAV, support::Euro(dez2023 ? 6.76 : 5.40));
  }
}

// A one-off payment in a protected month. Whether the employment is marginal, and so whether
// the protection of one insured on 30 September 2022 holds, is judged on the regular monthly
// pay (§ 8 Abs. 1 Nr. 1 SGB IV; § 7 Abs. 2 SGB V, § 20 Abs. 1 SGB XI, § 454 SGB III): a regular
// 450,01 to 520 € stays protected whatever payment comes in the month. The payment belongs to
// the month's pay W in the zone's formula (G 450, U 1300, the protected factor); above U the
// formula has met the pay, and W is its own base. The employee pays the total on BE less the
// employer's half on W: 2 × ANB(BE) − ANB(W); the employer ANB(W); the pension is the
// mini-job's on W (flat 15 %, no employee share without the top-up). ANB(x, r) = x × r / 200
// rounded half up to cents. Class I, a parent, the flat option and the 2 % flat tax: no wage
// tax at these pays (a year's wage far below the basic allowance), so net = W − contributions.
//   October 2022, F 0,7509: BE(W) = 1,131876471 × W − 171,4394118 (1,131876471 = (1300 − 450
//   × 0,7509) / 850). Health 15,9 %, care 3,05 %, unemployment 2,4 %.
//   W 600: BE 507,6865 -> 507,69; health 2 × 40,36 (40,361355) − 47,70 = 33,02; care 2 × 7,74
//   (7,7422725) − 9,15 = 6,33; unemployment 2 × 6,09 (6,09228) − 7,20 = 4,98; net 600 − 44,33 =
//   555,67. Employer 47,70, 9,15, 7,20, pension 600 × 15 % = 90,00.
//   W 1400 (> U): BE 1400, each the half: health 1400 × 7,95 % = 111,30, care × 1,525 % = 21,35,
//   unemployment × 1,2 % = 16,80; net 1400 − 149,45 = 1250,55. Employer the same, pension 210,00.
//   December 2023, F 0,7417: BE(W) = 1,136747059 × W − 177,7711765. Health 16,2 %, care 3,4 %,
//   unemployment 2,6 %.
//   W 600: BE 504,2771 -> 504,28; health 2 × 40,85 (40,84668) − 48,60 = 33,10; care 2 × 8,57
//   (8,57276) − 10,20 = 6,94; unemployment 2 × 6,56 (6,55564) − 7,80 = 5,32; net 600 − 45,36 =
//   554,64. Employer 48,60, 10,20, 7,80, pension 90,00.
//   W 1400: health 1400 × 8,1 % = 113,40, care × 1,7 % = 23,80, unemployment × 1,3 % = 18,20;
//   net 1400 − 155,40 = 1244,60. Employer the same, pension 210,00.
// The payment's parts (the one-off panels) are the month's totals less the month alone, whose
// figures TheBoxByTheLawOfItsPeriods derives (October 2022, 480 €: BE 371,8613 -> 371,86, health
// 2 × 29,56 (29,56287) − 38,16 = 20,96, care 2 × 5,67 (5,670865) − 7,32 = 4,02, unemployment
// 2 × 4,46 (4,46232) − 5,76 = 3,16).
TEST(AltRechtMinijob, OneOffPaymentKeepsTheProtectionOfTheRegularPay) {
  struct Monat {
    int16_t jahr, monat;
    const char* zusatz;
    int64_t ganz;  // the month's pay with the payment, in cents
    Vier an;       // health, pension, unemployment, care of the month
    int64_t netto;
    Vier ag;  // the employer's
  };
  // clang-format off
  const Monat monate[] = {
      {122, 10, "1,3", 60000, {3302, 0, 498, 633}, 55567, {4770, 9000, 720, 915}},
      {122, 10, "1,3", 140000, {11130, 0, 1680, 2135}, 125055, {11130, 21000, 1680, 2135}},
      {123, 12, "1,6", 60000, {3310, 0, 532, 694}, 55464, {4860, 9000, 780, 1020}},
      {123, 12, "1,6", 140000, {11340, 0, 1820, 2380}, 124460, {11340, 21000, 1820, 2380}},
  };
  // The month alone: health, pension, unemployment, care.
  struct Regulaer {
    int16_t jahr;
    int64_t cent;
    Vier allein;
  };
  const Regulaer regulaere[] = {
      {122, 45001, {1794, 0, 272, 344}}, {122, 48000, {2096, 0, 316, 402}}, {122, 52000, {2498, 0, 378, 479}},
      {123, 45001, {1763, 0, 283, 369}}, {123, 48000, {2072, 0, 332, 434}}, {123, 52000, {2484, 0, 398, 522}},
  };
  // clang-format on
  for (const Monat& m : monate) {
    for (const Regulaer& r : regulaere) {
      if (r.jahr != m.jahr) continue;
      Profil p{m.jahr, m.monat, m.zusatz, true, static_cast<int16_t>(r.cent / 100), static_cast<int16_t>(r.cent % 100)};
      p.einmalCent = m.ganz - r.cent;
      SCOPED_TRACE(Name(p) + " + payment " + std::to_string(p.einmalCent));
      Rechenumgebung u;
      const Abzuege a = Rechnen(u, p);
      EXPECT_EQ(InCentVier(a.kv, a.rv, a.av, a.pv), m.an);
      EXPECT_EQ(InCent(a.netto), m.netto);
      EXPECT_EQ(InCentVier(u.rs.AGAnteilKV, u.rs.AGAnteilRV, u.rs.AGAnteilAV, u.rs.AGAnteilPV), m.ag);
      const Vier teile{m.an.kv - r.allein.kv, 0, m.an.av - r.allein.av, m.an.pv - r.allein.pv};
      EXPECT_EQ(InCentVier(u.lohn.EinmalKV, u.lohn.EinmalRV, u.lohn.EinmalAV, u.lohn.EinmalPV), teile);
      EXPECT_EQ(u.lohn.Gleittext.caption(), "Übergangsbereich");
    }
  }
}

// The protected month with a payment under each mini-job option: health, care and unemployment
// as derived in OneOffPaymentKeepsTheProtectionOfTheRegularPay, the pension a mini-job's on the
// month's pay W with the payment, as a mini-job's payment is charged: the employee's top-up
// W × (18,6 − 15) % (household 18,6 − 5), the employer's flat 15 % (household 5 %); the regular
// contributions' halves ANB(W, 18,6) on each side; under the low-earner rule both halves the
// employer's; nothing where the option frees the employment. Privately insured (the flat pension
// rate only): no health or care on either side. October 2022, regular 480 €; December 2023,
// regular 520 €.
TEST(AltRechtMinijob, OneOffPaymentInAProtectedMonthByTheMiniJobOption) {
  struct Fall {
    const char* herleitung;
    int16_t jahr;
    int64_t ganz;
    int16_t svArt;
    bool aufstockung;
    Vier an;
    int64_t netto;
    Vier ag;
  };
  // clang-format off
  const Fall faelle[] = {
      // 600 × 3,6 % = 21,60; net 555,67 − 21,60 = 534,07.
      {"Oct 2022, 600, top-up", 122, 60000, kMiniJobPauschalRVKV, true, {3302, 2160, 498, 633}, 53407, {4770, 9000, 720, 915}},
      // 600 × 13,6 % = 81,60, net 555,67 − 81,60 = 474,07; the employer 600 × 5 % = 30,00.
      {"Oct 2022, 600, household, top-up", 122, 60000, kMiniJobHaushalt, true, {3302, 8160, 498, 633}, 47407, {4770, 3000, 720, 915}},
      // ANB(600, 18,6) = 55,80 each; net 555,67 − 55,80 = 499,87.
      {"Oct 2022, 600, regular", 122, 60000, kMiniJobRegelbeitraege, false, {3302, 5580, 498, 633}, 49987, {4770, 5580, 720, 915}},
      // The employer 2 × 55,80 = 111,60.
      {"Oct 2022, 600, low-earner", 122, 60000, kMiniJobGeringverdiener, false, {3302, 0, 498, 633}, 55567, {4770, 11160, 720, 915}},
      // Net 600 − 4,98 = 595,02.
      {"Oct 2022, 600, privately insured", 122, 60000, kMiniJobPauschalRV, false, {0, 0, 498, 0}, 59502, {0, 9000, 720, 0}},
      {"Oct 2022, 600, free", 122, 60000, kMiniJobSVFrei, false, {3302, 0, 498, 633}, 55567, {4770, 0, 720, 915}},
      // 1400 × 3,6 % = 50,40; net 1250,55 − 50,40 = 1200,15.
      {"Oct 2022, 1400, top-up", 122, 140000, kMiniJobPauschalRVKV, true, {11130, 5040, 1680, 2135}, 120015, {11130, 21000, 1680, 2135}},
      // 1400 × 13,6 % = 190,40, net 1060,15; the employer 70,00.
      {"Oct 2022, 1400, household, top-up", 122, 140000, kMiniJobHaushalt, true, {11130, 19040, 1680, 2135}, 106015, {11130, 7000, 1680, 2135}},
      // ANB(1400, 18,6) = 130,20; net 1250,55 − 130,20 = 1120,35.
      {"Oct 2022, 1400, regular", 122, 140000, kMiniJobRegelbeitraege, false, {11130, 13020, 1680, 2135}, 112035, {11130, 13020, 1680, 2135}},
      {"Oct 2022, 1400, low-earner", 122, 140000, kMiniJobGeringverdiener, false, {11130, 0, 1680, 2135}, 125055, {11130, 26040, 1680, 2135}},
      // Net 1400 − 16,80 = 1383,20.
      {"Oct 2022, 1400, privately insured", 122, 140000, kMiniJobPauschalRV, false, {0, 0, 1680, 0}, 138320, {0, 21000, 1680, 0}},
      {"Oct 2022, 1400, free", 122, 140000, kMiniJobSVFrei, false, {11130, 0, 1680, 2135}, 125055, {11130, 0, 1680, 2135}},
      // December 2023: net 554,64 − 21,60 = 533,04; − 81,60 = 473,04; − 55,80 = 498,84;
      // 600 − 5,32 = 594,68.
      {"Dec 2023, 600, top-up", 123, 60000, kMiniJobPauschalRVKV, true, {3310, 2160, 532, 694}, 53304, {4860, 9000, 780, 1020}},
      {"Dec 2023, 600, household, top-up", 123, 60000, kMiniJobHaushalt, true, {3310, 8160, 532, 694}, 47304, {4860, 3000, 780, 1020}},
      {"Dec 2023, 600, regular", 123, 60000, kMiniJobRegelbeitraege, false, {3310, 5580, 532, 694}, 49884, {4860, 5580, 780, 1020}},
      {"Dec 2023, 600, low-earner", 123, 60000, kMiniJobGeringverdiener, false, {3310, 0, 532, 694}, 55464, {4860, 11160, 780, 1020}},
      {"Dec 2023, 600, privately insured", 123, 60000, kMiniJobPauschalRV, false, {0, 0, 532, 0}, 59468, {0, 9000, 780, 0}},
      // 1244,60 − 50,40 = 1194,20; − 190,40 = 1054,20; − 130,20 = 1114,40; 1400 − 18,20 = 1381,80.
      {"Dec 2023, 1400, top-up", 123, 140000, kMiniJobPauschalRVKV, true, {11340, 5040, 1820, 2380}, 119420, {11340, 21000, 1820, 2380}},
      {"Dec 2023, 1400, household, top-up", 123, 140000, kMiniJobHaushalt, true, {11340, 19040, 1820, 2380}, 105420, {11340, 7000, 1820, 2380}},
      {"Dec 2023, 1400, regular", 123, 140000, kMiniJobRegelbeitraege, false, {11340, 13020, 1820, 2380}, 111440, {11340, 13020, 1820, 2380}},
      {"Dec 2023, 1400, low-earner", 123, 140000, kMiniJobGeringverdiener, false, {11340, 0, 1820, 2380}, 124460, {11340, 26040, 1820, 2380}},
      {"Dec 2023, 1400, privately insured", 123, 140000, kMiniJobPauschalRV, false, {0, 0, 1820, 0}, 138180, {0, 21000, 1820, 0}},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.herleitung);
    const bool okt2022 = f.jahr == 122;
    const int64_t regulaer = okt2022 ? 48000 : 52000;
    Profil p{f.jahr,
             okt2022 ? int16_t{10} : int16_t{12},
             okt2022 ? "1,3" : "1,6",
             true,
             static_cast<int16_t>(regulaer / 100),
             0,
             f.aufstockung,
             f.svArt};
    p.einmalCent = f.ganz - regulaer;
    Rechenumgebung u;
    const Abzuege a = Rechnen(u, p);
    EXPECT_EQ(InCentVier(a.kv, a.rv, a.av, a.pv), f.an);
    EXPECT_EQ(InCent(a.netto), f.netto);
    EXPECT_EQ(InCentVier(u.rs.AGAnteilKV, u.rs.AGAnteilRV, u.rs.AGAnteilAV, u.rs.AGAnteilPV), f.ag);
  }
}

// The protection follows the regular pay both ways. A regular pay above 520 € is not protected
// whatever the payment: the new zone of October 2022 takes the month's pay W as without the box,
// the employee on his own base BA = U / (U − 520) × (W − 520) (U 1600 in October 2022, 2000 in
// 2023), the pension insured (twice the quarter rate on BA). A regular pay up to 450 € is a
// mini-job whatever the payment: nothing for the employee under the flat rates.
//   October 2022, 520,01 + 79,99 = 600: BA = 1600 / 1080 × 80 = 118,5185 -> 118,52; health
//   ANB(118,52, 15,9) = 9,42 (9,42234), pension 2 × ANB(118,52, 9,3) = 2 × 5,51 (5,51118) =
//   11,02, unemployment 1,42 (1,42224), care 1,81 (1,80743); net 600 − 23,67 = 576,33.
//   December 2023, 520,01 + 879,99 = 1400: BA = 2000 / 1480 × 880 = 1189,1892 -> 1189,19;
//   health ANB(1189,19, 16,2) = 96,32 (96,32439), pension 2 × 55,30 (55,297335) = 110,60,
//   unemployment 15,46 (15,45947), care 20,22 (20,21623); net 1400 − 242,60 = 1157,40.
//   October 2022, 420 + 180 = 600 with the box: a mini-job, 0,00 each, net 600,00.
// The 2013 reform's transitional rule likewise: in December 2014 a regular 430 € keeps the zone
// of 2012, whose formula takes the month's whole pay with a payment of 100 €: BE(530) = 0,7605 ×
// 400 + 1,2395 × 130 = 465,335 -> 465,34 (not the bounds 450 and 850 of a pay above 450). Health
// 14,6 % shared, the 0,9 points the employee's alone: 2 × 33,97 (33,96982) − 38,69 + 4,19
// (4,18806) = 33,44; pension 18,9 %: 2 × 43,97 (43,97463) − 50,09 (50,085) = 37,85;
// unemployment 3 %: 2 × 6,98 (6,9801) − 7,95 = 6,01; care 2,05 %: 2 × 4,77 (4,769735) − 5,43
// (5,4325) = 4,11; net 530 − 81,41 = 448,59.
TEST(AltRechtMinijob, OneOffPaymentNeitherGivesNorTakesTheProtection) {
  struct Fall {
    const char* herleitung;
    Profil p;
    Vier an;
    int64_t netto;
  };
  const auto mitZahlung = [](Profil p, int64_t einmalCent) {
    p.einmalCent = einmalCent;
    return p;
  };
  // clang-format off
  const Fall faelle[] = {
      {"Oct 2022, 520,01 + 79,99", mitZahlung({122, 10, "1,3", true, 520, 1}, 7999), {942, 1102, 142, 181}, 57633},
      {"Dec 2023, 520,01 + 879,99", mitZahlung({123, 12, "1,6", true, 520, 1}, 87999), {9632, 11060, 1546, 2022}, 115740},
      {"Oct 2022, 420 + 180", mitZahlung({122, 10, "1,3", true, 420, 0}, 18000), {0, 0, 0, 0}, 60000},
      {"Dec 2014, 430 + 100", mitZahlung({114, 12, "0", true, 430, 0}, 10000), {3344, 3785, 601, 411}, 44859},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.herleitung);
    Rechenumgebung u;
    const Abzuege a = Rechnen(u, f.p);
    EXPECT_EQ(InCentVier(a.kv, a.rv, a.av, a.pv), f.an);
    EXPECT_EQ(InCent(a.netto), f.netto);
    // The same without the box, where the box changes nothing.
    if (f.p.jahr >= JC(2022) && f.p.euro > 450) {
      Profil ohne = f.p;
      ohne.altRecht = false;
      Rechenumgebung v;
      const Abzuege b = Rechnen(v, ohne);
      EXPECT_EQ(InCentVier(b.kv, b.rv, b.av, b.pv), f.an);
      EXPECT_EQ(InCent(b.netto), f.netto);
    }
  }
}

// Above the protected range the new zone of October 2022 takes the pay as without the box; no
// contribution is ever negative, nor any part a one-off payment adds, and no payout lies above
// the month's pay with its payment, over the range cent steps apart, under every contribution
// option and with the zone's switch set and cleared; without a payment, with one that keeps
// the protected month below U 1300, one above U and one above the new zone's upper limit.
TEST(AltRechtMinijob, NeverNegativeNeverANetAboveThePay) {
  struct Optionen {
    int16_t svArt;
    bool zoneAn, aufstockung;
  };
  const Optionen optionen[] = {{kMiniJobPauschalRVKV, true, false},   {kMiniJobPauschalRVKV, false, true},
                               {kMiniJobRegelbeitraege, true, false}, {kMiniJobGeringverdiener, false, false},
                               {kMiniJobSVFrei, true, false},         {kMiniJobHaushalt, true, true},
                               {kMiniJobHaushalt, false, false},      {kMiniJobPauschalRV, true, true}};
  const int64_t zahlungen[] = {0, 4999, 90001, 250000};
  for (const int16_t jahr : {int16_t{122}, int16_t{123}}) {
    const int16_t monat = jahr == 122 ? 10 : 12;
    const char* zusatz = jahr == 122 ? "1,3" : "1,6";
    for (int cent = 44900; cent <= 53000; cent += 37) {
      for (const Optionen& o : optionen) {
        for (const int64_t zahlung : zahlungen) {
          const Profil mit{jahr,
                           monat,
                           zusatz,
                           true,
                           static_cast<int16_t>(cent / 100),
                           static_cast<int16_t>(cent % 100),
                           o.aufstockung,
                           o.svArt,
                           o.zoneAn,
                           true,
                           zahlung};
          SCOPED_TRACE(Name(mit) + " + " + std::to_string(zahlung) + " cents, option " + std::to_string(o.svArt) +
                       (o.zoneAn ? "" : ", zone off"));
          Rechenumgebung u;
          const Abzuege a = Rechnen(u, mit);
          EXPECT_GE(a.kv, 0);
          EXPECT_GE(a.rv, 0);
          EXPECT_GE(a.av, 0);
          EXPECT_GE(a.pv, 0);
          if (zahlung > 0) {
            EXPECT_GE(u.lohn.EinmalKV, 0);
            EXPECT_GE(u.lohn.EinmalRV, 0);
            EXPECT_GE(u.lohn.EinmalAV, 0);
            EXPECT_GE(u.lohn.EinmalPV, 0);
          }
          EXPECT_LE(a.netto, static_cast<double>(cent + zahlung) / 100.0 + 1e-9);
          if (cent > 52000) {
            Profil ohne = mit;
            ohne.altRecht = false;
            Rechenumgebung v;
            const Abzuege b = Rechnen(v, ohne);
            EXPECT_EQ(a.kv, b.kv);
            EXPECT_EQ(a.rv, b.rv);
            EXPECT_EQ(a.netto, b.netto);
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace tarvex::core
