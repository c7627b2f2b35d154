// A one-off payment of a mini-job with the mini-job options on is mini-job pay on both sides:
// the employee pays on it only what the option asks of the month's pay (the pension top-up,
// the regular contributions without unemployment insurance, or nothing), never ordinary
// contributions or wage tax; the employer's flat contributions and flat taxes take it in;
// the levies keep the rules of one-off payments; and the overview's one-off column shows
// these parts. Every figure below is derived by hand from the rates of the law.

#include <gtest/gtest.h>

#include <cstdint>

#include "core/rechnung/neuberechnung.hpp"
#include "core/tarif/kalender.hpp"
#include "rechen_fixture.hpp"
#include "tests/support/betraege.hpp"
#include "vier_zweige.hpp"

namespace tarvex::core {
namespace {

using support::InCent;
using testing::InCentVier;
using testing::Vier;

// What a case sets: the period, the tax class, the options, the pay and the one-off payment in
// cents, the general health rate.
struct Eingabe {
  const char* name;
  int jahr;
  int16_t monat, klasse, svArt, steuerArt;
  bool aufstockung, umlagen;
  int64_t lohnCent, einmalCent;
  float kvSatz;
};

// Employee: the month's contributions with the one-off parts, and the one-off parts alone (the
// overview's one-off column); the net pay.
struct Arbeitnehmer {
  Vier beitraege, einmal;
  int64_t netto;
};

// Employer: the shares with the one-off parts, the one-off parts alone (the overview's one-off
// column), the flat taxes of the month and of the one-off payment, the personnel costs.
struct Arbeitgeber {
  Vier anteile, einmal;
  int64_t pauschMonat, pauschEinmal;
  int64_t personalkosten;
};

struct Fall {
  Eingabe e;
  Arbeitnehmer an;
  Arbeitgeber ag;
};

// Rates of the law: pension 19.3 % (2000), 19.5 % (2005), 19.9 % (2008, 2010), 18.7 % (2015),
// 18.6 % (2023); unemployment 6.5 % (2005), 2.8 % (2010); care 1.7 % (2005), 1.95 % (2010),
// 3.4 % (from July 2023). The employer's flat rates: pension 12 % and health 10 % up to March
// 2003, then 12 % and 11 %, from July 2006 15 % and 13 %; household jobs 5 % and 5 %. The
// top-up is the full pension rate less the employer's flat rate on the month's pay with the
// one-off payment, and up to the minimum base (300 DM, 155 €, from 2013 175 €) the full
// contribution on that base less the employer's flat contribution on the pay; the one-off part
// is what the payment adds to the month's top-up. The 2 % flat tax (tax option 0, from April
// 2003) is taken on the pay with the payment, rounded once; the 20 % flat tax (option 2) with
// 5.5 % surcharge and 7 % church tax (Nordrhein-Westfalen) on the month's pay and on the
// payment, each amount cut to cents. Class I pays no wage tax on these small annual wages.
const Fall kFaelle[] = {
    // November 2023, 400 + 100, flat rates, 2 %, top-up. Employee: top-up 3.6 % of 500 =
    // 18.00, of 400 alone 14.40, so 3.60 on the payment; net 500 − 18.00 = 482.00. Employer:
    // 15 % of 500 = 75.00 (60.00 + 15.00), 13 % of 500 = 65.00 (52.00 + 13.00); 2 % of 500 =
    // 10.00 (8.00 on the 400, 2.00 on the payment). Costs 500 + 75 + 65 + 10 = 650.00.
    {{"2023, flat rates, 2 %, top-up", 2023, 11, 1, 0, 0, true, false, 40000, 10000, 14.6f},
     {{0, 1800, 0, 0}, {0, 360, 0, 0}, 48200},
     {{6500, 7500, 0, 0}, {1300, 1500, 0, 0}, 800, 200, 65000}},
    // The same with levies: U1 1.1 %, U2 0.24 % of the month's 400 (4.40, 0.96; none on one-off
    // payments), insolvency 0.06 % of 400 and of 100 (0.24 + 0.06), accident insurance 1.3 %
    // of 400 and of 100 (5.20 + 1.30): 650.00 + 4.40 + 0.96 + 0.30 + 6.50 = 662.16.
    {{"2023, flat rates, 2 %, top-up, levies", 2023, 11, 1, 0, 0, true, true, 40000, 10000, 14.6f},
     {{0, 1800, 0, 0}, {0, 360, 0, 0}, 48200},
     {{6500, 7500, 0, 0}, {1300, 1500, 0, 0}, 800, 200, 66216}},
    // Without a payment nothing changes: top-up 14.40, net 385.60; 60.00, 52.00, 8.00;
    // costs 400 + 60 + 52 + 8 = 520.00.
    {{"2023, no one-off payment", 2023, 11, 1, 0, 0, true, false, 40000, 0, 14.6f},
     {{0, 1440, 0, 0}, {0, 0, 0, 0}, 38560},
     {{5200, 6000, 0, 0}, {0, 0, 0, 0}, 800, 0, 52000}},
    // 100 + 100 crosses the minimum base of 175: the top-up on 100 alone is 1.75 × 18.6 =
    // 32.55 less 15 % of 100 = 15.00, so 17.55; on 200 it is 3.6 % of 200 = 7.20. The
    // employer's flat contribution on the payment takes over part of the minimum, so the
    // payment's part is 7.20 − 17.55 = −10.35; net 200 − 7.20 = 192.80. Employer 30.00
    // (15.00 + 15.00), 26.00 (13.00 + 13.00), 2 % 4.00 (2.00 + 2.00); costs 260.00.
    {{"2023, across the minimum base", 2023, 11, 1, 0, 0, true, false, 10000, 10000, 14.6f},
     {{0, 720, 0, 0}, {0, -1035, 0, 0}, 19280},
     {{2600, 3000, 0, 0}, {1300, 1500, 0, 0}, 200, 200, 26000}},
    // Class VI, flat rates, 20 % flat tax paid by the employer, no top-up: no wage tax on the
    // payment either; net 500.00. Employer 75.00 and 65.00 as above; flat tax on 400: 80.00 +
    // 4.40 + 5.60 = 90.00, on 100: 20.00 + 1.10 + 1.40 = 22.50. Costs 500 + 75 + 65 + 90 +
    // 22.50 = 752.50.
    {{"2023 class VI, flat rates, 20 %", 2023, 11, 6, 0, 2, false, false, 40000, 10000, 14.6f},
     {{0, 0, 0, 0}, {0, 0, 0, 0}, 50000},
     {{6500, 7500, 0, 0}, {1300, 1500, 0, 0}, 9000, 2250, 75250}},
    // Household job, May 2015, 200 + 100, 2 %, top-up: 13.7 % of 300 = 41.10, of 200 27.40, so
    // 13.70 on the payment; net 258.90. Employer 5 % and 5 % of 300 = 15.00 each (10.00 +
    // 5.00); 2 % of 300 = 6.00 (4.00 + 2.00). Costs 300 + 15 + 15 + 6 = 336.00.
    {{"2015 household, 2 %, top-up", 2015, 5, 1, 5, 0, true, false, 20000, 10000, 14.6f},
     {{0, 4110, 0, 0}, {0, 1370, 0, 0}, 25890},
     {{1500, 1500, 0, 0}, {500, 500, 0, 0}, 400, 200, 33600}},
    // May 2010, pension only, 20 %, top-up, 300 + 100: 4.9 % of 400 = 19.60, of 300 14.70, so
    // 4.90 on the payment; net 380.40. Employer 15 % of 400 = 60.00 (45.00 + 15.00), no
    // health; flat tax on 300: 60.00 + 3.30 + 4.20 = 67.50, on 100: 22.50. Costs 400 + 60 +
    // 67.50 + 22.50 = 550.00.
    {{"2010, pension only, 20 %, top-up", 2010, 5, 1, 1, 2, true, false, 30000, 10000, 14.0f},
     {{0, 1960, 0, 0}, {0, 490, 0, 0}, 38040},
     {{0, 6000, 0, 0}, {0, 1500, 0, 0}, 6750, 2250, 55000}},
    // May 2005, regular contributions, individual taxation, 300 + 100: health 7 % (general
    // rate 14.0, no special contribution before July 2005) of 300 = 21.00 and of 100 = 7.00,
    // pension 9.75 % = 29.25 and 9.75, care 0.85 % = 2.55 and 0.85, no unemployment
    // insurance on either; net 400 − 28.00 − 39.00 − 3.40 = 329.60. The employer pays the same
    // halves, again without unemployment: costs 400 + 28.00 + 39.00 + 3.40 = 470.40.
    {{"2005, regular contributions", 2005, 5, 1, 2, 1, false, false, 30000, 10000, 14.0f},
     {{2800, 3900, 0, 340}, {700, 975, 0, 85}, 32960},
     {{2800, 3900, 0, 340}, {700, 975, 0, 85}, 0, 0, 47040}},
    // May 2010, low-earner rule (the employer pays both halves), 300 + 100: nothing for the
    // employee, net 400.00. Employer, each half rounded: health (14.0 + 0.9) % of 400 = 2 ×
    // 29.80 = 59.60, of 300 2 × 22.35 = 44.70, so 14.90 on the payment; pension 19.9 %: 79.60
    // and 59.70, 19.90; unemployment 2.8 %: 11.20 and 8.40, 2.80; care 1.95 %: 2 × 3.90 = 7.80
    // and 2 × 2.93 (2.925 rounded up) = 5.86, 1.94. Costs 400 + 59.60 + 79.60 + 11.20 + 7.80 =
    // 558.20.
    {{"2010, low-earner rule", 2010, 5, 1, 3, 1, false, false, 30000, 10000, 14.0f},
     {{0, 0, 0, 0}, {0, 0, 0, 0}, 40000},
     {{5960, 7960, 1120, 780}, {1490, 1990, 280, 194}, 0, 0, 55820}},
    // May 2008, free of contributions, 20 %: no contributions on either side; flat tax 67.50 on
    // 300 and 22.50 on 100; net 400.00, costs 490.00.
    {{"2008, free of contributions, 20 %", 2008, 5, 1, 4, 2, false, false, 30000, 10000, 14.0f},
     {{0, 0, 0, 0}, {0, 0, 0, 0}, 40000},
     {{0, 0, 0, 0}, {0, 0, 0, 0}, 6750, 2250, 49000}},
    // May 2000, 300 DM + 100 DM, flat rates, tax-free, no top-up: net 400.00 DM. Employer 12 %
    // of 400 = 48.00 (36.00 + 12.00), 10 % = 40.00 (30.00 + 10.00); no 2 % before April 2003.
    // Costs 488.00 DM.
    {{"2000, flat rates, tax-free", 2000, 5, 1, 0, 0, false, false, 30000, 10000, 13.5f},
     {{0, 0, 0, 0}, {0, 0, 0, 0}, 40000},
     {{4000, 4800, 0, 0}, {1000, 1200, 0, 0}, 0, 0, 48800}},
    // The same with top-up: on 300 DM (the minimum base itself) 3 × 19.3 = 57.90 less 12 % of
    // 300 = 36.00, so 21.90; on 400 DM 7.3 % = 29.20; 7.30 on the payment; net 370.80 DM.
    {{"2000, flat rates, tax-free, top-up", 2000, 5, 1, 0, 0, true, false, 30000, 10000, 13.5f},
     {{0, 2920, 0, 0}, {0, 730, 0, 0}, 37080},
     {{4000, 4800, 0, 0}, {1000, 1200, 0, 0}, 0, 0, 48800}},
};

void FallRechnen(testing::Rechenumgebung& u, const Eingabe& e) {
  u.Grundprofil(JC(e.jahr), e.monat, e.kvSatz);
  Rechenstand& rs = u.rs;
  rs.LStKlasse = e.klasse;
  rs.MiniJobOptionenAn = -1;
  rs.MiniJobSVArt = e.svArt;
  rs.MiniJobSteuerArt = e.steuerArt;
  rs.MiniJobRVAufstockung = e.aufstockung ? -1 : 0;
  if (e.umlagen) {
    rs.SatzU1 = 1.1f;
    rs.SatzU2 = 0.24f;
    rs.SatzBG = 1.3f;
    rs.BGGrenze = 84000;  // the accident insurer's annual pay ceiling, far above the pay
    rs.InsoUmlageWeg = 0;
  }
  rs.EZBetrag = support::Cent(e.einmalCent);
  u.Brutto(static_cast<int16_t>(e.lohnCent / 100), static_cast<int16_t>(e.lohnCent % 100));
  Neuberechnung(u.k);
}

TEST(MiniJobEinmalzahlungTest, OneOffPaymentIsMiniJobPayOnBothSides) {
  for (const Fall& f : kFaelle) {
    SCOPED_TRACE(f.e.name);
    testing::Rechenumgebung u;
    FallRechnen(u, f.e);
    const Rechenstand& rs = u.rs;
    const LohnBasis& lohn = u.lohn;

    EXPECT_EQ(InCentVier(lohn.ANBeitragKV, lohn.ANBeitragRV, lohn.ANBeitragAV, lohn.ANBeitragPV), f.an.beitraege);
    EXPECT_EQ(InCent(lohn.NettoAuszahlung), f.an.netto);
    // No wage tax, surcharge or church tax on the payment.
    EXPECT_EQ(InCent(lohn.UebANEinmalSteuer), 0);
    EXPECT_EQ(InCent(lohn.UebANEinmalSoli), 0);
    EXPECT_EQ(InCent(lohn.UebANEinmalKiSt), 0);
    // The overview's sum column of the employee's pension: the whole top-up of the month.
    EXPECT_EQ(InCent(lohn.ANAnteilRV), f.an.beitraege.rv);

    EXPECT_EQ(InCentVier(rs.AGAnteilKV, rs.AGAnteilRV, rs.AGAnteilAV, rs.AGAnteilPV), f.ag.anteile);
    EXPECT_EQ(InCent(rs.AGPauschalsteuer), f.ag.pauschMonat);
    EXPECT_EQ(InCent(lohn.AGPauschEinmal), f.ag.pauschEinmal);
    EXPECT_EQ(InCent(rs.PersKosten), f.ag.personalkosten);

    // The overview's one-off column, employee and employer.
    EXPECT_EQ(InCentVier(lohn.UebANEinmalKV, lohn.UebANEinmalRV, lohn.UebANEinmalAV, lohn.UebANEinmalPV), f.an.einmal);
    EXPECT_EQ(InCentVier(lohn.AGEinmalKV, lohn.UebAGEinmalRV, lohn.UebAGEinmalAV, lohn.AGEinmalPV), f.ag.einmal);
  }
}

}  // namespace
}  // namespace tarvex::core
