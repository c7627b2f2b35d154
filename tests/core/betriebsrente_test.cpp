// The company pension by the law of the period: every vehicle's tax-free, SV-free and
// flat-taxed part of the month and what the year leaves a premium out of a one-off payment,
// whatever the cap box and "nur steuerfrei" say.
//
// The law's limits, each derived here from the general West pension ceiling of the year (a
// month's amount C; the tables' values) and from the statutes:
//   § 3 Nr. 63 EStG (Pensionskasse and Pensionsfonds from 2002, the direct insurance from 2005):
//   4 % of 12 C a year; from 2005 to 2017 plus 1.800 for a commitment made after 2004, none
//   while a premium is flat-taxed under § 40b in the year; from 2018 8 % (the extra amount is
//   12 C x 4 % rounded to euros, for every commitment), less what § 40b flat-taxes.
//   § 1 Abs. 1 S. 1 Nr. 9 SvEV (from 2002): 4 % of 12 C a year free of contributions, only of
//   what is tax-free.
//   § 40b EStG as it stood until 2004: 3.000 DM a year up to 1995, 3.408 DM to 2001, 1.752 from
//   2002, shared by a direct insurance and a Pensionskasse; before 2002 a Pensionskasse is pay,
//   flat-taxable under it and liable to contributions (§ 2 Abs. 1 Nr. 3 ArEV: only premiums paid
//   in addition to the pay were free).
//   § 14 Abs. 1 S. 2 SGB IV (from 2002): a support fund's conversion free of contributions up
//   to 4 % of its own; wholly tax-free (no pay flows).
// A monthly amount uses a twelfth of each limit a month; the payment what the months up to its
// own (January to this month at this month's amounts) have left.
//   C (West, a month): 1999 8.500 DM, 2001 8.700 DM, 2002 4.500, 2004 5.150, 2005 5.200, 2010
//   5.500, 2017 6.350, 2018 6.500, 2023 7.300.
//   4 % a month: 2002 180, 2004 206, 2005 208, 2010 220, 2017 254, 2018 260, 2023 292.
//   Extra amount a month: 2005-2017 150; 2018 6.500 x 0,48 = 3.120 / 12 = 260; 2023 292.
//   § 40b a month: 1999-2001 3.408 / 12 = 284 DM; from 2002 1.752 / 12 = 146.

#include "core/rechnung/betriebsrente.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "core/rechnung/einmalzahlung.hpp"
#include "core/rechnung/jahreswahl.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "core/tarif/kalender.hpp"
#include "rechen_fixture.hpp"
#include "tests/support/betraege.hpp"

namespace tarvex::core {
namespace {

using support::InCent;

constexpr int16_t kUKasse = 1, kLAZ = 2, kKasse = 3, kFonds = 4;
constexpr int16_t k40b = 0, k63 = 1;

// What a row states: the vehicle and its amount, the direct insurance, the boxes.
struct Eingaben {
  int16_t art = 0;
  float betrag = 0;  // converted into the vehicle each month
  int16_t recht = k63;
  int16_t verzicht = 1;
  float dv = 0;  // direct-insurance premium
  int16_t begrenzen = 1;
  int16_t nurDV = 0;
  int16_t nurBAV = 0;
  int16_t zusage = 1;  // commitment made after 2004
  float zahlung = 0;   // one-off payment
};

// Health 14,0 up to 2014, then 14,6, unless the case names its own general rate `kv`.
void Setzen(testing::Rechenumgebung& u, int16_t jahr, int16_t monat, const Eingaben& e, float kv = 0) {
  u.Grundprofil(jahr, monat, kv > 0 ? kv : jahr < JC(2015) ? 14.0f : 14.6f);
  u.rs.ZusageAb2005 = e.zusage;
  AufstockungSetzen(u.rs);
  u.rs.BAVArt = e.art;
  u.rs.NettoBeAbzug[1] = -e.betrag;
  u.rs.DVNeuesRecht = e.recht;
  u.rs.DVVerzicht = e.verzicht;
  u.rs.DVBeitrag = e.dv;
  u.rs.DVBegrenzen = e.begrenzen;
  u.rs.DVNurSteuerfrei = e.nurDV;
  u.rs.BAVNurSteuerfrei = e.nurBAV;
  u.rs.EZBetrag = support::EuroWieGezeigt(e.zahlung);
}

TEST(Betriebsrente, MonthsPartsByTheLaw) {
  struct Fall {
    const char* name;
    int16_t jahr;
    Eingaben e;
    float bavFrei, bavPauschal, bavSV, dvFrei, dvSV, dvPauschal, dvUeber;
  };
  // clang-format off
  const Fall faelle[] = {
      // 1999-2001: a Pensionskasse is pay: 284 DM of 300 flat-taxed, nothing free.
      {"1999 Pensionskasse 300 DM", JC(1999), {kKasse, 300}, 0, 284, 0, 0, 0, 0, 0},
      {"1999 Pensionskasse below the limit", JC(1999), {kKasse, 200}, 0, 200, 0, 0, 0, 0, 0},
      // Beside a § 40b premium of 200 by waiver the Pensionskasse has 284 - 200 = 84 left.
      {"1999 Pensionskasse beside 40b", JC(1999), {kKasse, 200, k40b, 1, 200}, 0, 84, 0, 0, 0, 200, 0},
      // A support fund and a working-time account: wholly free (before 2002 no 4 % limit).
      {"1999 U-Kasse 300 DM", JC(1999), {kUKasse, 300}, 300, 0, 300, 0, 0, 0, 0},
      {"1999 LAZ 300 DM", JC(1999), {kLAZ, 300}, 300, 0, 300, 0, 0, 0, 0},
      // § 40b paid in addition, box off: still 284 flat-taxed, 16 pay.
      {"1999 40b in addition box off", JC(1999), {0, 0, k40b, 0, 300, 0}, 0, 0, 0, 0, 0, 284, 16},
      {"2001 Pensionskasse 500 DM", JC(2001), {kKasse, 500}, 0, 284, 0, 0, 0, 0, 0},
      // No Pensionsfonds before 2002: nothing free.
      {"2001 Pensionsfonds", JC(2001), {kFonds, 500}, 0, 0, 0, 0, 0, 0, 0},
      // 2002: 180 tax-free and free; the Pensionskasse flat-taxes 120 of the rest (146 left).
      {"2002 Pensionskasse 300", JC(2002), {kKasse, 300}, 180, 120, 180, 0, 0, 0, 0},
      {"2002 Pensionsfonds 300", JC(2002), {kFonds, 300}, 180, 0, 180, 0, 0, 0, 0},
      {"2002 U-Kasse 300", JC(2002), {kUKasse, 300}, 300, 0, 180, 0, 0, 0, 0},
      // 2004, 500: 206 free, 146 flat-taxed, 148 taxed with the pay, liable from 206 on.
      {"2004 Pensionskasse 500", JC(2004), {kKasse, 500}, 206, 146, 206, 0, 0, 0, 0},
      {"2004 Pensionskasse 500 box off", JC(2004), {kKasse, 500, k63, 1, 0, 0}, 206, 146, 206, 0, 0, 0, 0},
      // A § 40b premium of 100 first: 46 left for the Pensionskasse.
      {"2004 Pensionskasse beside 40b", JC(2004), {kKasse, 500, k40b, 1, 100}, 206, 46, 206, 0, 0, 100, 0},
      // The tax-free law of the direct insurance began in 2005: chosen in 2004 it is § 40b's.
      {"2004 3 Nr. 63 chosen", JC(2004), {0, 0, k63, 1, 200}, 0, 0, 0, 0, 0, 146, 0},
      {"2004 Pensionsfonds 250", JC(2004), {kFonds, 250}, 206, 0, 206, 0, 0, 0, 0},
      // 2005: 208 + 150 for a commitment from 2005.
      {"2005 DV 300 from 2005", JC(2005), {0, 0, k63, 1, 300}, 0, 0, 0, 300, 208, 0, 0},
      {"2005 DV 300 before 2005", JC(2005), {0, 0, k63, 1, 300, 1, 0, 0, 0}, 0, 0, 0, 208, 208, 0, 0},
      // Pensionskasse 100 and direct insurance 300 share 358 and 208: "nur steuerfrei" on the
      // direct insurance shows the Pensionskasse first, on the Pensionskasse the other way.
      {"2005 both, nur steuerfrei DV", JC(2005), {kKasse, 100, k63, 1, 300, 1, 1, 0}, 100, 0, 100, 258, 108, 0, 0},
      {"2005 both, nur steuerfrei BAV", JC(2005), {kKasse, 100, k63, 1, 300, 1, 0, 1}, 58, 0, 0, 300, 208, 0, 0},
      // A § 40b premium in the year takes the 150 away (2005-2017); the Pensionskasse flat-taxes
      // nothing from 2005.
      {"2005 Pensionskasse beside 40b", JC(2005), {kKasse, 300, k40b, 1, 100}, 208, 0, 208, 0, 0, 100, 0},
      // November 2010, 500 by waiver, commitment before 2005, box off: 220 and 220.
      {"2010 DV 500 box off", JC(2010), {0, 0, k63, 1, 500, 0, 0, 0, 0}, 0, 0, 0, 220, 220, 0, 0},
      {"2010 DV 500 box on", JC(2010), {0, 0, k63, 1, 500, 1, 0, 0, 0}, 0, 0, 0, 220, 220, 0, 0},
      {"2010 DV 500 nur steuerfrei", JC(2010), {0, 0, k63, 1, 500, 1, 1, 0, 0}, 0, 0, 0, 220, 220, 0, 0},
      {"2017 Pensionsfonds 400", JC(2017), {kFonds, 400}, 400, 0, 254, 0, 0, 0, 0},
      {"2017 Pensionsfonds 500", JC(2017), {kFonds, 500}, 404, 0, 254, 0, 0, 0, 0},
      {"2017 Pensionsfonds beside 40b in addition", JC(2017), {kFonds, 400, k40b, 0, 100}, 254, 0, 254, 0, 0, 100, 0},
      // 2018: 520 for every commitment, less what § 40b flat-taxes.
      {"2018 Pensionsfonds 600 before 2005", JC(2018), {kFonds, 600, k63, 1, 0, 1, 0, 0, 0}, 520, 0, 260, 0, 0, 0, 0},
      {"2018 Pensionsfonds beside 40b", JC(2018), {kFonds, 600, k40b, 1, 146, 1, 0, 0, 0}, 374, 0, 260, 0, 0, 146, 0},
      {"2023 Pensionsfonds 300", JC(2023), {kFonds, 300}, 300, 0, 292, 0, 0, 0, 0},
      // Pensionsfonds 300 and direct insurance 400 share 584 and 292.
      {"2023 both, nur steuerfrei DV", JC(2023), {kFonds, 300, k63, 1, 400, 1, 1, 0}, 300, 0, 292, 284, 0, 0, 0},
      {"2023 both, nur steuerfrei BAV", JC(2023), {kFonds, 300, k63, 1, 400, 1, 0, 1}, 184, 0, 0, 400, 292, 0, 0},
      // "Aus Einmalzahlung" without a payment: nothing of the month's.
      {"2023 DV out of no payment", JC(2023), {0, 0, k63, 0, 400}, 0, 0, 0, 0, 0, 0, 0},
      {"2023 U-Kasse 300", JC(2023), {kUKasse, 300}, 300, 0, 292, 0, 0, 0, 0},
      {"2023 LAZ 300", JC(2023), {kLAZ, 300}, 300, 0, 300, 0, 0, 0, 0},
  };  // clang-format on
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    testing::Rechenumgebung u;
    Setzen(u, f.jahr, 6, f.e);
    const BAVTeile t = BAVMonatsteile(u.rs);
    EXPECT_EQ(InCent(t.bavSteuerfrei), InCent(f.bavFrei));
    EXPECT_EQ(InCent(t.bavPauschal), InCent(f.bavPauschal));
    EXPECT_EQ(InCent(t.bavSVfrei), InCent(f.bavSV));
    EXPECT_EQ(InCent(t.dvSteuerfrei), InCent(f.dvFrei));
    EXPECT_EQ(InCent(t.dvSVfrei), InCent(f.dvSV));
    EXPECT_EQ(InCent(t.dvPauschal), InCent(f.dvPauschal));
    EXPECT_EQ(InCent(t.dvUeberDeckel), InCent(f.dvUeber));
    // The state holds them as profiles do: the Pensionskasse's flat part in its tax-free box.
    BAVTeileSetzen(u.rs);
    EXPECT_EQ(InCent(u.rs.SteuerfreiBAV), InCent(f.bavFrei + f.bavPauschal));
    EXPECT_EQ(InCent(u.rs.PKPauschalAnteil), InCent(f.bavPauschal));
  }
}

// What the year leaves a premium out of a payment in November, after eleven months.
TEST(Betriebsrente, PaymentTakesWhatTheMonthsLeft) {
  struct Fall {
    const char* name;
    int16_t jahr;
    Eingaben e;
    double steuerfrei, svfrei, pauschal;
  };
  // clang-format off
  const Fall faelle[] = {
      // 2023: 7.008 - 11 x 300 = 3.708, 3.504 - 11 x 292 = 292, whichever box says what.
      {"2023 Pensionsfonds 300", JC(2023), {kFonds, 300, k63, 0, 3000, 1, 1, 0, 1, 6000}, 3708, 292, 1752},
      {"2023 nur steuerfrei BAV", JC(2023), {kFonds, 300, k63, 0, 3000, 1, 0, 1, 1, 6000}, 3708, 292, 1752},
      {"2023 box off", JC(2023), {kFonds, 300, k63, 0, 3000, 0, 0, 1, 1, 6000}, 3708, 292, 1752},
      // 2004: the Pensionskasse of 245 flat-taxes 39 a month: 1.752 - 11 x 39 = 1.323 left;
      // § 3 Nr. 63: 2.472 - 11 x 206 = 206 and the same free of contributions.
      {"2004 Pensionskasse 245", JC(2004), {kKasse, 245, k40b, 0, 1752, 0, 0, 0, 0, 3000}, 206, 206, 1323},
      // 2010, a commitment before 2005, nothing converted each month: 2.640 both.
      {"2010 no monthly vehicle", JC(2010), {0, 0, k63, 0, 3000, 1, 0, 0, 0, 5000}, 2640, 2640, 1752},
  };  // clang-format on
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    testing::Rechenumgebung u;
    Setzen(u, f.jahr, 11, f.e);
    const DVJahresgrenzen g = DVJahresrestAusEinmalzahlung(u.rs);
    EXPECT_EQ(InCent(g.steuerfrei), InCent(f.steuerfrei));
    EXPECT_EQ(InCent(g.svfrei), InCent(f.svfrei));
    EXPECT_EQ(InCent(g.pauschal), InCent(f.pauschal));
  }
}

// November 2023, 4.000 a month, extra rate 1,6 (health 14,6 + 1,6: 8,1 % the employee's), care
// 3,4 (a parent: 1,7 %), pension 9,3 %, unemployment 1,3 %, a Pensionsfonds of 300 a month and
// a § 3 Nr. 63 premium of 3.000 out of a bonus of 6.000 (commitment from 2005). The month: 300
// tax-free, 292 free of contributions: SV pay 3.708: health 300,348, care 63,036, pension
// 344,844, unemployment 48,204. The payment: 3.708 tax-free and 292 free left, the premium
// 3.000 tax-free and 292 free: liable 5.708 (within the pro-rata ceilings): 462,348, 97,036,
// 530,844, 74,204. The same with each box and each "nur steuerfrei".
TEST(Betriebsrente, TotalsUnchangedByTheBoxes) {
  struct Boxen {
    int16_t begrenzen, nurDV, nurBAV;
  };
  for (const Boxen b : {Boxen{1, 1, 0}, Boxen{1, 0, 1}, Boxen{0, 1, 0}, Boxen{0, 0, 1}, Boxen{0, 0, 0}}) {
    SCOPED_TRACE(::testing::Message() << b.begrenzen << b.nurDV << b.nurBAV);
    testing::Rechenumgebung u;
    Setzen(u, JC(2023), 11, {kFonds, 300, k63, 0, 3000, b.begrenzen, b.nurDV, b.nurBAV, 1, 6000});
    u.rs.PVKinderlosZuschlag = 0;
    u.rs.EZModus = 0;
    u.lohn.KVPLUSCmb.SetText("1,6");
    u.Brutto(4000);
    Neuberechnung(u.k);
    EXPECT_EQ(InCent(u.lohn.SVEntgelt), InCent(3708));
    // The month's panels hold the payment's shares as well.
    EXPECT_EQ(InCent(u.lohn.ANBeitragKV), InCent(300.35 + 462.35));
    EXPECT_EQ(InCent(u.lohn.ANBeitragPV), InCent(63.04 + 97.04));
    EXPECT_EQ(InCent(u.lohn.ANBeitragRV), InCent(344.84 + 530.84));
    EXPECT_EQ(InCent(u.lohn.ANBeitragAV), InCent(48.20 + 74.20));
    EXPECT_EQ(InCent(u.lohn.EinmalKV), InCent(462.35));
    EXPECT_EQ(InCent(u.lohn.EinmalPV), InCent(97.04));
    EXPECT_EQ(InCent(u.lohn.EinmalRV), InCent(530.84));
    EXPECT_EQ(InCent(u.lohn.EinmalAV), InCent(74.20));
  }
}

// The months of the old law computed whole: class I, church tax 9 %, flat church tax 7 %.
//   November 2001, 8.000 DM, a Pensionskasse of 500 DM, the employer bearing the flat tax: 284
//   flat-taxed, the other 216 taxed: taxable 7.716; flat taxes Int(284 x 20) = 5.680: 56,80 +
//   Int(312,4) / 100 + Int(397,6) / 100 = 63,89; liable 8.000: pension 19,1 % / 2 = 764,00,
//   unemployment 6,5 % / 2 = 260,00.
//   June 2004, 4.000, a Pensionskasse of 500: 206 tax-free, 146 flat-taxed, 148 taxed: taxable
//   3.648; flat taxes 29,20 + Int(160,6) / 100 + Int(204,4) / 100 = 32,84; liable 4.000 - 206.
//   November 2010, 4.000, a § 3 Nr. 63 premium of 500 by waiver, commitment before 2005, box
//   off: 220 free: taxable and liable 3.780.
// The wage tax, the surcharge, the church tax and the net of 2001 and 2010, by the official
// program (Programmablaufplan) of the year:
//   2001 (DM): the year's wage 12 x 7.716 = 92.592. Vorsorgepauschale (§ 10c Abs. 2 EStG 2001):
//   20 % = 18.518,40, at most the pre-deduction 6.000 - 16 % x 92.592 (< 0: none) + 2.610 + half
//   the rest up to 1.305 = 3.915, to a multiple of 54: 3.888. Taxable 92.592 - 2.000 (employee's
//   lump sum) - 108 (special expenses) - 3.888 = 86.596, down to the table step of 54: 86.562, plus
//   27 in 2001: x = 86.589, zone 18.090-107.567 (§ 32a EStG 2001): z = (86.589 - 18.036) / 10.000 =
//   6,8553; 142,49 z = 976,811 (products cut to three decimals); (976,811 + 2.300) z = 22.463,522;
//   + 857 = 23.320,522: 23.320 DM a year. Month 23.320 / 12 = 1.943,33 (cut to the Pfennig).
//   Surcharge 5,5 % x 23.320 = 1.282,60 (above the zero zone of 1.836, below 20 % of the excess),
//   / 12 = 106,88. Church tax 9 % x 1.943,33 = 174,8997 -> 174,89. Contributions on the ceilings of
//   2001 (health and care 6.525, pension and unemployment 8.700): with 8.000 above the compulsory
//   limit of 6.525 the member pays the whole health and care contribution, rounded once, less the
//   employer's subsidy (half of the contribution, rounded): health at a general rate of 13,9 %:
//   906,975 -> 906,98 less 453,4875 -> 453,49 = 453,49; care 1,7 % 110,925 -> 110,93 less 55,46 =
//   55,47. Net 8.000 - 500 (converted) - 1.943,33 - 106,88 - 174,89 - 764,00 - 260,00 - 453,49 -
//   55,47 = 3.741,94 (the flat taxes are the employer's).
//   2010: the year's wage 12 x 3.780 = 45.360. Vorsorgepauschale (§ 39b Abs. 2 S. 5 Nr. 3 EStG
//   2010): pension part 45.360 x 40 % = 18.144 x 9,95 % = 1.805,32 (cut to cents); minimum 12 % =
//   5.443,20, at most 1.900: 1.805,32 + 1.900 -> 3.706 (up to euros); health and care part on the
//   health ceiling 45.000 x (7,6 %, the employee's share of the reduced health rate, + 0,975 %) =
//   3.858,75 + 1.805,32 -> 5.665; the larger: 5.665. Taxable 45.360 - 920 - 36 - 5.665 = 38.739,
//   zone 13.470-52.881 (§ 32a EStG 2010): y = (38.739 - 13.469) / 10.000 = 2,527; (228,74 y +
//   2.397) y + 1.038 = 8.555,89: 8.555 a year. Month 8.555 / 12 = 712,91. Surcharge 5,5 % x 8.555 =
//   470,52 (above 972), / 12 = 39,21. Church tax 9 % x 712,91 = 64,16. Contributions (ceilings
//   3.750 health and care, 5.500 pension): pension 9,95 % x 3.780 = 376,11, unemployment 1,4 % =
//   52,92, health 14,9 % (the employee 7,0 + 0,9 points) on 3.750 = 296,25, care 0,975 % x 3.750 =
//   36,5625 -> 36,56. Net 4.000 - 500 (waived) - 712,91 - 39,21 - 64,16 - 376,11 - 52,92 - 296,25 -
//   36,56 = 1.921,88.
TEST(Betriebsrente, MonthsOfTheOldLaw) {
  struct Monat {
    double lst, soli, kist, kv, pv, rv, av, netto;
  };
  struct Fall {
    const char* name;
    int16_t jahr, monat;
    Eingaben e;
    int16_t brutto;
    double steuerpflichtig, pauschal, sv;
    float kv;                   // the general health rate; 0: the profile's
    std::optional<Monat> ganz;  // the month computed whole
  };
  // clang-format off
  const Fall faelle[] = {
      {"2001 Pensionskasse", JC(2001), 11, {kKasse, 500, k40b, 1, 0}, 8000, 7716, 63.89, 8000, 13.9f,
       Monat{1943.33, 106.88, 174.89, 453.49, 55.47, 764.00, 260.00, 3741.94}},
      {"2004 Pensionskasse", JC(2004), 6, {kKasse, 500, k40b, 1, 0}, 4000, 3648, 32.84, 3794, 0, std::nullopt},
      {"2010 3 Nr. 63 box off", JC(2010), 11, {0, 0, k63, 1, 500, 0, 0, 0, 0}, 4000, 3780, 0, 3780, 0,
       Monat{712.91, 39.21, 64.16, 296.25, 36.56, 376.11, 52.92, 1921.88}},
  };  // clang-format on
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    testing::Rechenumgebung u;
    Setzen(u, f.jahr, f.monat, f.e, f.kv);
    u.rs.KVSonderbeitragBis2014 = 1;  // as the year choice sets it up to 2014
    u.rs.PauschalStAN = f.jahr == JC(2001) ? 0 : 1;
    u.rs.KiStPauschalSatz = 7;
    u.rs.PauschalsteuerSatz = 20;
    u.Brutto(f.brutto);
    Neuberechnung(u.k);
    EXPECT_EQ(InCent(u.rs.LaufEntgelt), InCent(f.steuerpflichtig));
    EXPECT_EQ(InCent(u.rs.PauschalsteuerGesamt), InCent(f.pauschal));
    EXPECT_EQ(InCent(u.lohn.SVEntgelt), InCent(f.sv));
    if (!f.ganz) continue;
    EXPECT_EQ(InCent(u.lohn.LStMonat), InCent(f.ganz->lst));
    EXPECT_EQ(InCent(u.lohn.SoliMonat), InCent(f.ganz->soli));
    EXPECT_EQ(InCent(u.lohn.KiStMonat), InCent(f.ganz->kist));
    EXPECT_EQ(InCent(u.lohn.ANBeitragKV), InCent(f.ganz->kv));
    EXPECT_EQ(InCent(u.lohn.ANBeitragPV), InCent(f.ganz->pv));
    EXPECT_EQ(InCent(u.lohn.ANBeitragRV), InCent(f.ganz->rv));
    EXPECT_EQ(InCent(u.lohn.ANBeitragAV), InCent(f.ganz->av));
    EXPECT_EQ(InCent(u.lohn.NettoAuszahlung), InCent(f.ganz->netto));
  }
}

// June 2023, 4.000, accident insurance 1,5 %: charged on the pay of social insurance, the free
// parts of a company pension left out, the credit of a working-time account counted.
//   Pensionskasse 300 or 500, support fund 300, a § 3 Nr. 63 premium of 400 by waiver: 292 free
//   of contributions: 3.708 x 1,5 % = 55,62. Working-time account 300: 4.000 x 1,5 % = 60,00.
TEST(Betriebsrente, AccidentInsuranceOnThePayOfSocialInsurance) {
  struct Fall {
    const char* name;
    Eingaben e;
    double bg;
  };
  const Fall faelle[] = {
      {"Pensionskasse 300", {kKasse, 300}, 55.62},      {"Pensionskasse 500", {kKasse, 500}, 55.62},
      {"support fund 300", {kUKasse, 300}, 55.62},      {"direct insurance 400 by waiver", {0, 0, k63, 1, 400}, 55.62},
      {"working-time account 300", {kLAZ, 300}, 60.00}, {"nothing", {}, 60.00},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    testing::Rechenumgebung u;
    Setzen(u, JC(2023), 6, f.e);
    u.rs.SatzBG = 1.5f;
    u.rs.BGGrenze = 144000;
    u.Brutto(4000);
    Neuberechnung(u.k);
    EXPECT_EQ(InCent(u.lohn.BGMonat.ToDouble()), InCent(f.bg));
  }
}

// "Aus Einmalzahlung" under § 3 Nr. 63 without a payment: the premium is one above its payment,
// paid out of the net, relieving nothing: 2023, 3.000, a premium of 400: SV pay 3.000 (pension
// 279,00), and the status line names the 400.
TEST(Betriebsrente, PremiumOutOfNoPaymentIsPaidFromTheNet) {
  testing::Rechenumgebung u;
  Setzen(u, JC(2023), 6, {0, 0, k63, 0, 400});
  u.Brutto(3000);
  Neuberechnung(u.k);
  EXPECT_EQ(InCent(u.lohn.SVEntgelt), InCent(3000));
  EXPECT_EQ(InCent(u.lohn.ANBeitragRV), InCent(279.00));
  EXPECT_EQ(InCent(u.rs.LaufEntgelt), InCent(3000));
  EXPECT_EQ(DVAusDerAuszahlung(u.rs), 400.0f);
  EXPECT_EQ(DVUeberEinmalzahlung(u.rs), 400.0f);
  EXPECT_NE(u.lohn.lblStatus.caption().find("übersteigt die Einmalzahlung um 400"), std::string::npos);
}

}  // namespace
}  // namespace tarvex::core
