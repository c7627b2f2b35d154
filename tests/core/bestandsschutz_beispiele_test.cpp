// Worked cases of the protected employment of October 2022 to December 2023, every figure
// derived by hand below, through the whole recomputation (the profile set up as a clerk states
// it, bestandsschutz_profil.hpp) and through the law's own model (bestandsschutz_gesetz.hpp),
// which the grid test holds the program to. ANB(x, r) is half the contribution at the total
// rate r on x, half up to cents; BE the reduced base of the zone of September 2022 with the
// protected factor F (0,7509 for October to December 2022, 0,7417 for 2023), bounds 450 and
// 1300: BE = F × 450 + (1300 − 450 × F) / 850 × (AE − 450), half up to cents.
//   480 € in 2022: 337,905 + 962,095 / 850 × 30 = 371,8613 -> 371,86.
//   480 € in 2023: 333,765 + 966,235 / 850 × 30 = 367,8674 -> 367,87.
//   600 € in 2022: 337,905 + 962,095 / 850 × 150 = 507,6865 -> 507,69.
// Health and care take the employer's half on the pay AE and the rest of the contribution on
// BE from the employee: 2 × ANB(BE) − ANB(AE); a pay above 1300 is its own base. The pension is
// a mini-job's: the employer's 15 %, the employee's top-up 3,6 % where he tops up. Class I, a
// parent, Nordrhein-Westfalen, the flat rates with the 2 % flat tax, U1 2 %, U2 0,5 %, accident
// insurance 1,3 %, a payment's year so far projected ("auto"), unless a case says otherwise.

#include <gtest/gtest.h>

#include "bestandsschutz_gesetz.hpp"
#include "bestandsschutz_profil.hpp"
#include "core/rechnung/rechenkopie.hpp"
#include "platform/forms/palette.hpp"

namespace tarvex::core {
namespace {

namespace g = testing::bestandsschutz;
using g::Cent;
using g::Land;
using g::Profil;

Profil Fall(int jahr, int monat, Cent lohn, Cent zahlung, g::Milli zusatz) {
  Profil p;
  p.a = {.jahr = jahr, .monat = monat, .lohn = lohn, .zahlung = zahlung, .zusatz = zusatz};
  p.a.u1 = 2000;
  p.a.u2 = 500;
  p.a.bg = 1300;
  return p;
}

struct Beispiel {
  const char* name;
  Profil p;
  g::Zahlen erwartet;
};

void Pruefen(const Beispiel& b) {
  SCOPED_TRACE(b.name);
  Rechenkopie kopie{platform::kRed};
  g::Einrichten(kopie, b.p);
  const std::string abweichungen = g::Abweichungen(kopie, b.erwartet);
  EXPECT_TRUE(abweichungen.empty()) << g::Beschreibung(b.p) << ":" << abweichungen;
  // The model the grid holds the program to gives the hand's figures.
  EXPECT_TRUE(g::Rechnen(b.p.a) == b.erwartet);
}

// October 2022, 480 €, extra rate 1,3, options on with the flat rates and the 2 % flat tax paid
// by the employer, the earlier-law box ticked.
//   Health 15,9 %: employer ANB(480) = 38,16; employee 2 × 29,56 (29,56287) − 38,16 = 20,96; of
//   it the extra rate's 2 × 2,42 (2,41709) − 3,12 = 1,72.
//   Care 3,05 %: employer 7,32; employee 2 × 5,67 (5,670865) − 7,32 = 4,02.
//   Unemployment 2,4 %: employer 5,76; employee 2 × 4,46 (4,46232) − 5,76 = 3,16.
//   Pension: the employer's 15 % = 72,00; no top-up.
//   The employment is marginal (§ 8 Abs. 1 Nr. 1 SGB IV, limit 520) and the employer pays the
//   flat pension contribution of § 168 Abs. 1 Nr. 1b SGB VI, so § 40a Abs. 2 EStG allows the 2 %:
//   9,60 by the employer; the flat-taxed pay is left out of the employee's wage tax in every
//   class. Net 480 − 20,96 − 4,02 − 3,16 = 451,86.
//   Levies on the pension's pay 480: U1 9,60, U2 2,40, insolvency 0,09 % = 0,432 -> 0,43;
//   accident insurance 1,3 % = 6,24.
//   Personnel costs 480 + 38,16 + 72,00 + 5,76 + 7,32 + 9,60 + 9,60 + 2,40 + 0,43 + 6,24 = 631,51.
TEST(BestandsschutzBeispiele, TwoPercentFlatTaxAndTheLeviesOnThePay) {
  const g::Zahlen erwartet{.an = {2096, 0, 316, 402},
                           .ag = {3816, 7200, 576, 732},
                           .kvZusatz = 172,
                           .u1 = 960,
                           .u2 = 240,
                           .u3 = 43,
                           .bg = 624,
                           .pauschMonat = 960,
                           .netto = 45186,
                           .personalkosten = 63151};
  for (const int16_t klasse : {int16_t{5}, int16_t{6}, int16_t{1}}) {
    Profil p = Fall(2022, 10, 48000, 0, 1300);
    p.klasse = klasse;
    Pruefen({klasse == 5 ? "class V" : klasse == 6 ? "class VI" : "class I", p, erwartet});
  }
}

// July 2023, 480 €, extra rate 1,6, the care reductions for children under 25 and the Saxony
// split stated on the SV tab.
//   Health 16,2 %: employer 38,88; employee 2 × 29,80 (29,79747) − 38,88 = 20,72; the extra
//   rate's 2 × 2,94 (2,94296) − 3,84 = 2,04. Unemployment 2,6 %: employer 6,24; employee
//   2 × 4,78 (4,78231) − 6,24 = 3,32.
//   Care 3,4 %: the total on BE 2 × 6,25 (6,25379) = 12,50; the employer's half on 480 = 8,16,
//   with the split (a point less in the total rate) 480 × 1,2 % = 5,76; the employee the rest,
//   4,34 and 6,74. § 55 Abs. 3 SGB XI takes 0,25 points per child from the second to the fifth
//   off the employee, on BE that bears the childless surcharge: two children 367,87 × 0,25 % =
//   0,92 (0,9196750): 3,42 / 5,82; four 2,76 (2,7590250): 1,58 / 3,98; five 3,68 (3,67870):
//   0,66 / 3,06. The childless pay 0,6 points more on BE: 2,21 (2,20722): 6,55 / 8,95.
//   Net 480 − 20,72 − 3,32 − care = 455,96 − care.
//   Personnel costs 480 + 38,88 + 72,00 + 6,24 + care's employer half + 9,60 + 9,60 + 2,40 +
//   0,29 (0,06 % of 480 = 0,288) + 6,24 = 625,25 + 8,16 = 633,41, with the split 631,01.
TEST(BestandsschutzBeispiele, CareReductionsForChildrenAndTheSaxonySplit) {
  struct Kinder {
    int kinder;
    Cent pv, pvSachsen;
  };
  const Kinder faelle[] = {{0, 434, 674}, {1, 434, 674}, {2, 342, 582},
                           {4, 158, 398}, {5, 66, 306},  {g::kKinderlos, 655, 895}};
  for (const Kinder& f : faelle) {
    for (const bool sachsen : {false, true}) {
      Profil p = Fall(2023, 7, 48000, 0, 1600);
      p.a.kinder = f.kinder;
      p.a.sachsenSplit = sachsen;
      const Cent pv = sachsen ? f.pvSachsen : f.pv;
      const Cent agPV = sachsen ? 576 : 816;
      const g::Zahlen erwartet{.an = {2072, 0, 332, pv},
                               .ag = {3888, 7200, 624, agPV},
                               .kvZusatz = 204,
                               .u1 = 960,
                               .u2 = 240,
                               .u3 = 29,
                               .bg = 624,
                               .pauschMonat = 960,
                               .netto = 45596 - pv,
                               .personalkosten = 62525 + agPV};
      Pruefen({sachsen ? "Saxony split" : "no split", p, erwartet});
    }
  }
}

// October 2022, 480 € with a payment of 8.000 €, no extra rate, the top-up. The protection is
// judged on the regular pay and stays; the whole pay 8.480 lies above U, its own base. The
// payment is liable within the year's room (§ 23a Abs. 3 SGB IV): health 10 × 4.837,50 − 10 ×
// 480 = 43.575, pension 10 × 7.050 − 4.800 = 65.700, so the whole of it.
//   Health 14,6 %: 8.480 × 7,3 % = 619,04 each side; care 3,05 %: × 1,525 % = 129,32 each;
//   unemployment 2,4 %: × 1,2 % = 101,76 each; pension: the employer 15 % = 1.272,00, the
//   top-up 3,6 % = 305,28. Net 8.480 − 619,04 − 129,32 − 101,76 − 305,28 = 7.324,60.
//   The month alone: health 2 × 27,15 (27,14578) − 35,04 = 19,26, employer 35,04; care 4,02 and
//   7,32; unemployment 3,16 and 5,76; top-up 480 × 3,6 % = 17,28, employer 72,00. The payment's
//   parts are the differences: employee 599,78, 288,00, 98,60, 125,30; employer 584,00,
//   1.200,00, 96,00, 122,00.
//   2 % flat tax: 9,60 on the month, 8.480 × 2 % = 169,60 in all, so 160,00 on the payment.
//   Insolvency levy 0,43 and 8.000 × 0,09 % = 7,20 on the payment; U1 and U2 not on a payment;
//   accident insurance 6,24 and 104,00.
//   Personnel costs 8.480 + 619,04 + 1.272,00 + 101,76 + 129,32 + 9,60 + 160,00 + 9,60 + 2,40 +
//   0,43 + 7,20 + 6,24 + 104,00 = 10.901,59.
TEST(BestandsschutzBeispiele, LargePaymentWithinTheYearsRoom) {
  Profil p = Fall(2022, 10, 48000, 800000, 0);
  p.a.aufstockung = true;
  Pruefen({"8.000",
           p,
           {.an = {61904, 30528, 10176, 12932},
            .ag = {61904, 127200, 10176, 12932},
            .anEinmal = {59978, 28800, 9860, 12530},
            .agEinmal = {58400, 120000, 9600, 12200},
            .u1 = 960,
            .u2 = 240,
            .u3 = 43,
            .u3Einmal = 720,
            .bg = 624,
            .bgEinmal = 10400,
            .pauschMonat = 960,
            .pauschEinmal = 16000,
            .netto = 732460,
            .personalkosten = 1090159}});
}

// April 2023, 480 € with 20.000 €, extra rate 1,6, the top-up: the payment is liable in health and
// care only within the room 4 × 4.987,50 − 4 × 480 = 18.030 (the base 18.510), in pension and
// unemployment within 4 × 7.300 − 1.920 = 27.280, so whole (the base 20.480).
//   Health 18.510 × 8,1 % = 1.499,31 each; care 3,05 %: × 1,525 % = 282,2775 -> 282,28 each;
//   unemployment 20.480 × 1,3 % = 266,24 each; pension: the employer 3.072,00, the top-up
//   737,28. Net 20.480 − 1.499,31 − 282,28 − 266,24 − 737,28 = 17.694,89.
//   The month alone: health 20,72 / 38,88, the extra rate's 2,04; care 2 × 5,61 (5,6100175) −
//   7,32 = 3,90 / 7,32; unemployment 3,32 / 6,24; pension 17,28 / 72,00. The payment's parts:
//   employee 1.478,59, 720,00, 262,92, 278,38; employer 1.460,43, 3.000,00, 260,00, 274,96;
//   the extra rate's 18.510 × 0,8 % = 148,08 less 2,04 = 146,04.
//   Flat tax 9,60 and 20.480 × 2 % − 9,60 = 400,00; insolvency 0,29 and 20.000 × 0,06 % = 12,00;
//   accident insurance 6,24 and 260,00.
//   Personnel costs 20.480 + 1.499,31 + 3.072,00 + 266,24 + 282,28 + 9,60 + 400,00 + 9,60 +
//   2,40 + 0,29 + 12,00 + 6,24 + 260,00 = 26.299,96.
TEST(BestandsschutzBeispiele, PaymentBeyondTheHealthRoom) {
  Profil p = Fall(2023, 4, 48000, 2000000, 1600);
  p.a.aufstockung = true;
  Pruefen({"20.000 in April",
           p,
           {.an = {149931, 73728, 26624, 28228},
            .ag = {149931, 307200, 26624, 28228},
            .anEinmal = {147859, 72000, 26292, 27838},
            .agEinmal = {146043, 300000, 26000, 27496},
            .kvZusatz = 204,
            .kvZusatzEinmal = 14604,
            .u1 = 960,
            .u2 = 240,
            .u3 = 29,
            .u3Einmal = 1200,
            .bg = 624,
            .bgEinmal = 26000,
            .pauschMonat = 960,
            .pauschEinmal = 40000,
            .netto = 1769489,
            .personalkosten = 2629996}});
}

// January 2023, 480 € with 5.000 €, extra rate 1,6, the top-up. January's room in health,
// 4.987,50 − 480 = 4.507,50, is less than the payment: the March clause takes it into December
// 2022 (§ 23a Abs. 4 SGB IV), a protected month too, whose room (twelve months of 480: health
// 58.050 − 5.760, pension 84.600 − 5.760) holds all of it. December's law, the whole pay there
// above U: health at December's rate 14,6 + 1,3 (the year's average extra rate the box fills),
// 5.000 × 7,95 % = 397,50 each, of it the extra rate's 32,50; care 3,05 %: 76,25 each;
// unemployment 2,4 %: 60,00 each; the pension a mini-job's: the employer 15 % = 750,00, the
// top-up 3,6 % = 180,00. The insolvency levy at December's 0,09 %: 4,50.
//   January alone: health 20,72 / 38,88 (the extra rate's 2,04), care 2 × 5,61 − 7,32 = 3,90 /
//   7,32, unemployment 3,32 / 6,24, pension 17,28 / 72,00.
//   Totals: employee 418,22, 197,28, 63,32, 80,15; employer 436,38, 822,00, 66,24, 83,57.
//   Net 5.480 − 758,97 = 4.721,03. The tax takes the payment when it is paid: 2 % flat tax 9,60
//   and 5.480 × 2 % − 9,60 = 100,00.
//   Personnel costs 5.480 + 436,38 + 822,00 + 66,24 + 83,57 + 9,60 + 100,00 + 9,60 + 2,40 + 0,29
//   + 4,50 + 6,24 + 65,00 = 7.085,82.
// The same for one privately insured (the flat pension rate only, no top-up): no health or care
// on either side, and so the March clause measures the payment on the pension ceiling, whose
// January room 7.300 − 480 = 6.820 holds it: January charges it. The whole pay 5.480 above U:
// unemployment 5.480 × 1,3 % = 71,24 each (the payment's 67,92 and 65,00); the employer's 15 %
// = 822,00 (750,00). Insolvency on the payment 5.000 × 0,06 % = 3,00. Net 5.480 − 71,24 =
// 5.408,76. Personnel costs 5.480 + 822,00 + 71,24 + 9,60 + 100,00 + 9,60 + 2,40 + 0,29 + 3,00
// + 6,24 + 65,00 = 6.569,37.
TEST(BestandsschutzBeispiele, MarchClauseTakesThePaymentIntoAProtectedDecember) {
  Profil p = Fall(2023, 1, 48000, 500000, 1600);
  p.a.aufstockung = true;
  Pruefen({"flat rates, top-up",
           p,
           {.an = {41822, 19728, 6332, 8015},
            .ag = {43638, 82200, 6624, 8357},
            .anEinmal = {39750, 18000, 6000, 7625},
            .agEinmal = {39750, 75000, 6000, 7625},
            .kvZusatz = 204,
            .kvZusatzEinmal = 3250,
            .u1 = 960,
            .u2 = 240,
            .u3 = 29,
            .u3Einmal = 450,
            .bg = 624,
            .bgEinmal = 6500,
            .pauschMonat = 960,
            .pauschEinmal = 10000,
            .netto = 472103,
            .personalkosten = 708582}});
  p.a.option = g::kNurRV;
  p.a.aufstockung = false;
  Pruefen({"privately insured",
           p,
           {.an = {0, 0, 7124, 0},
            .ag = {0, 82200, 7124, 0},
            .anEinmal = {0, 0, 6792, 0},
            .agEinmal = {0, 75000, 6500, 0},
            .u1 = 960,
            .u2 = 240,
            .u3 = 29,
            .u3Einmal = 300,
            .bg = 624,
            .bgEinmal = 6500,
            .pauschMonat = 960,
            .pauschEinmal = 10000,
            .netto = 540876,
            .personalkosten = 656937}});
}

// Saarland, October 2022, 480 € with a payment of 120 € or 920 €, extra rate 1,3. Whether an
// employment is marginal is judged on its regular pay; a marginal employment (§ 8 SGB IV) owes
// Saarland's chamber no levy, with a payment or without: 0,00.
//   With 120: the whole pay 600 in the zone, BE 507,69. Health 15,9 %: employer 47,70, employee
//   2 × 40,36 (40,361355) − 47,70 = 33,02, the extra rate's 2 × 3,30 (3,299985) − 3,90 = 2,70;
//   care 9,15 and 2 × 7,74 (7,7422725) − 9,15 = 6,33; unemployment 7,20 and 2 × 6,09 (6,09228) −
//   7,20 = 4,98; pension 15 % = 90,00. The month alone as in the first case. Net 600 − 44,33 =
//   555,67. Flat tax 9,60 and 12,00 − 9,60 = 2,40; insolvency 0,43 and 120 × 0,09 % = 0,108 ->
//   0,11; accident insurance 6,24 and 1,56. Personnel costs 600 + 47,70 + 90,00 + 7,20 + 9,15 +
//   9,60 + 2,40 + 9,60 + 2,40 + 0,43 + 0,11 + 6,24 + 1,56 = 786,39.
//   With 920: the whole pay 1.400 above U: health 1.400 × 7,95 % = 111,30 each (the extra
//   rate's 9,10), care 21,35 each, unemployment 16,80 each, pension 210,00. Net 1.400 − 149,45 =
//   1.250,55. Flat tax 28,00 − 9,60 = 18,40 on the payment; insolvency 920 × 0,09 % = 0,828 ->
//   0,83; accident insurance 11,96. Personnel costs 1.400 + 111,30 + 210,00 + 16,80 + 21,35 +
//   9,60 + 18,40 + 9,60 + 2,40 + 0,43 + 0,83 + 6,24 + 11,96 = 1.818,91.
// Beside them the same state charges an employment that is not marginal: October 2022, 1.000 €
// in the zone, 1.000 × 0,15 % = 1,50 in Saarland (on the unreduced pay) and in Bremen.
TEST(BestandsschutzBeispiele, NoChamberLevyOnAMarginalEmploymentWithAPayment) {
  for (const Land land : {Land::Saarland, Land::Bremen}) {
    Profil p = Fall(2022, 10, 48000, 12000, 1300);
    p.land = land;
    Pruefen({"120",
             p,
             {.an = {3302, 0, 498, 633},
              .ag = {4770, 9000, 720, 915},
              .anEinmal = {1206, 0, 182, 231},
              .agEinmal = {954, 1800, 144, 183},
              .kvZusatz = 172,
              .kvZusatzEinmal = 98,
              .u1 = 960,
              .u2 = 240,
              .u3 = 43,
              .u3Einmal = 11,
              .bg = 624,
              .bgEinmal = 156,
              .pauschMonat = 960,
              .pauschEinmal = 240,
              .netto = 55567,
              .personalkosten = 78639}});
    p.a.zahlung = 92000;
    Pruefen({"920",
             p,
             {.an = {11130, 0, 1680, 2135},
              .ag = {11130, 21000, 1680, 2135},
              .anEinmal = {9034, 0, 1364, 1733},
              .agEinmal = {7314, 13800, 1104, 1403},
              .kvZusatz = 172,
              .kvZusatzEinmal = 738,
              .u1 = 960,
              .u2 = 240,
              .u3 = 43,
              .u3Einmal = 83,
              .bg = 624,
              .bgEinmal = 1196,
              .pauschMonat = 960,
              .pauschEinmal = 1840,
              .netto = 125055,
              .personalkosten = 181891}});

    Profil zone = Fall(2022, 10, 100000, 0, 1300);
    zone.land = land;
    Rechenkopie kopie{platform::kRed};
    g::Einrichten(kopie, zone);
    EXPECT_EQ(support::InCent(kopie.rs.KammerBeitragMonat), 150);
  }
}

}  // namespace
}  // namespace tarvex::core
