// The contributions of the special cases through the whole recomputation, as the main window
// shows them: health insurance switched off (no employer health share, whatever the extra
// rate box shows), the employer's halves past the standard age, and a voluntary member's
// contribution at the compulsory-insurance limit. Every expected amount is derived by hand
// from the law of the period.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "core/rechnung/neuberechnung.hpp"
#include "rechen_fixture.hpp"
#include "tests/support/betraege.hpp"

namespace tarvex::core {
namespace {

using support::InCent;
using testing::Rechenumgebung;

enum Gebiet : int16_t { West = 0, Ost = 1 };

// A plain profile of the period (class I, no children, general health rate 14.6) with the
// extra rate typed into its box, in a state of the legal area (Nordrhein-Westfalen or
// Brandenburg), the gross as the scroll bars or the gross box hold it.
struct Monat : Rechenumgebung {
  Monat(int16_t jahr, int16_t monat, Gebiet gebiet, double brutto, const char* zusatz) {
    Grundprofil(jahr, monat, 14.6f);
    lohn.KVPLUSCmb.SetText(zusatz);
    rs.GleitzoneAn = -1;  // the transition-zone rules on, as a new profile has them
    rs.LandNeu = rs.BBGGebietKV = rs.BBGGebietRV = gebiet;
    rs.LandIndex = gebiet == Ost ? int16_t{1} : int16_t{7};
    const auto euro = static_cast<int16_t>(brutto);
    Brutto(euro, static_cast<int16_t>(std::lround((brutto - euro) * 100)));
  }
  // The health rate switched off (its label's double click): the extra-rate box keeps its text.
  void OhneKrankenversicherung() { rs.BeitrSatzKV = 0; }
  void Rechnen() { Neuberechnung(k); }
};

// Without statutory health insurance (general rate 0) there is no employer health share, also
// from 2019 when the employer would carry half the extra rate still shown in its box: in the
// month, between the ceiling and the compulsory-insurance limit, above it (the norm. scheme's
// subsidy), in the transition zone; the employer's SV sum and the personnel costs hold no
// health part. June of each year (care 3.05 % in 2023), levies off.
TEST(KrankenversicherungAbgeschaltet, KeinArbeitgeberanteilInJedemJahr) {
  struct Case {
    const char* name;
    int16_t jahr;
    Gebiet gebiet;
    double brutto;
    const char* zusatz;
    double agSumme;  // pension + unemployment + care
  };
  // Employer halves: pension 18.6 (9.3 %), unemployment 3.0 (2018), 2.5 (2019), 2.4 (2020-
  // 2022), 2.6 (2023), care 2.55 (2018), 3.05 (2019-2023); care on the health ceiling 4537.50
  // (2019) or 4987.50 (2023), pension and unemployment on the pension ceiling (2019 East 6150,
  // 2023 West 7300, East 7100). The figures the employer was charged before in brackets.
  const Case faelle[] = {
      // 3000: 279.00 + 45.00 + 38.25 = 362.25 (2018 never had the employer's extra half).
      {"2018", 118, West, 3000, "1", 362.25},
      // 279.00 + 37.50 + 45.75 = 362.25 (plus 3000 x 0.45 % = 13.50 of health before).
      {"2019", 119, West, 3000, "0,9", 362.25},
      // 279.00 + 36.00 + 45.75 = 360.75 (16.50, 19.50, 19.50 before).
      {"2020", 120, West, 3000, "1,1", 360.75},
      {"2021", 121, West, 3000, "1,3", 360.75},
      {"2022", 122, West, 3000, "1,3", 360.75},
      // 279.00 + 39.00 + 45.75 = 363.75 (24.00 before).
      {"2023", 123, West, 3000, "1,6", 363.75},
      // At the health ceiling 4537.50: 421.9875 -> 421.99, 56.71875 -> 56.72, 69.196875 ->
      // 69.20: 547.91; a cent above still a compulsory member: 421.98843 -> 421.99, 56.718875
      // -> 56.72, 69.20 (20.42 before).
      {"2019 at the health ceiling", 119, West, 4537.50, "0,9", 547.91},
      {"2019 a cent above the health ceiling", 119, West, 4537.51, "0,9", 547.91},
      // 4987.50: 463.8375 -> 463.84, 64.8375 -> 64.84, 76.059375 -> 76.06: 604.74; a cent
      // above: 463.83843 -> 463.84, 64.83763 -> 64.84, 76.06 (39.90 before).
      {"2023 at the health ceiling", 123, West, 4987.50, "1,6", 604.74},
      {"2023 a cent above the health ceiling", 123, West, 4987.51, "1,6", 604.74},
      // The compulsory-insurance limit 5550: 516.15 + 72.15 + 76.06 = 664.36; a cent above the
      // voluntary member's subsidies (norm.): health 0, care 76.06; 516.15093 -> 516.15,
      // 72.15013 -> 72.15.
      {"2023 at the compulsory limit", 123, West, 5550, "1,6", 664.36},
      {"2023 a cent above the compulsory limit", 123, West, 5550.01, "1,6", 664.36},
      // East pension ceilings: 2019 6150 x 9.3 % = 571.95, x 1.25 % = 76.875 -> 76.88, care
      // subsidy 69.20: 718.03; 2023 7100 x 9.3 % = 660.30, x 1.3 % = 92.30, care 76.06: 828.66.
      {"2019 East at the pension ceiling", 119, Ost, 6150, "0,9", 718.03},
      {"2019 East a cent above the pension ceiling", 119, Ost, 6150.01, "0,9", 718.03},
      {"2023 East at the pension ceiling", 123, Ost, 7100, "1,6", 828.66},
      {"2023 East a cent above the pension ceiling", 123, Ost, 7100.01, "1,6", 828.66},
      // Transition zone 2023 (F = 28 / 40.45 = 0.6922, 520 to 2000), pay 1500: total base
      // 0.6922 x 520 + (2000 / 1480 - 520 / 1480 x 0.6922) x 980 = 1445.927027 -> 1445.93,
      // the employee's base 2000 / 1480 x 980 = 1324.324 -> 1324.32. The employer pays the
      // total on 1445.93 less the employee's share on 1324.32: pension 2 x 134.47 - 123.16 =
      // 145.78, unemployment 2 x 18.80 - 17.22 = 20.38, care 2 x 22.05 - 20.20 = 23.90:
      // 190.06 (the zone's health share 2 x 11.57 before).
      {"2023 transition zone", 123, West, 1500, "1,6", 190.06},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Monat m(c.jahr, 6, c.gebiet, c.brutto, c.zusatz);
    m.OhneKrankenversicherung();
    m.Rechnen();
    EXPECT_EQ(InCent(m.rs.AGAnteilKV), InCent(0.0));
    EXPECT_EQ(InCent(m.lohn.AGSVSumme), InCent(c.agSumme));
    EXPECT_EQ(InCent(m.rs.PersKosten), InCent(c.brutto + c.agSumme));
    // No part of a contribution of 0 is the extra rate's (the overview splits it).
    EXPECT_EQ(InCent(m.rs.KVZusatzBeitragAN), 0);
  }
}

// A one-off payment bears no employer health share either. June 2023, 3000 with 1000 paid
// once, far below the pro-rata ceilings: the employer's halves on the payment are pension
// 1000 x 9.3 % = 93.00, unemployment 1000 x 1.3 % = 13.00, care 1000 x 1.525 % = 15.25
// (health 1000 x 0.8 % = 8.00 before); the SV sum 363.75 + 121.25 = 485.00, the personnel
// costs 3000 + 1000 + 485.00 = 4485.00.
TEST(KrankenversicherungAbgeschaltet, KeinArbeitgeberanteilAufDieEinmalzahlung) {
  Monat m(123, 6, West, 3000, "1,6");
  m.OhneKrankenversicherung();
  m.rs.EZBetrag = support::Euro(1000);
  m.Rechnen();
  EXPECT_EQ(InCent(m.lohn.AGEinmalKV), InCent(0.0));
  EXPECT_EQ(InCent(m.rs.AGAnteilKV), InCent(0.0));
  EXPECT_EQ(InCent(m.lohn.AGEinmalRV), InCent(93.00));
  EXPECT_EQ(InCent(m.lohn.AGEinmalAV), InCent(13.00));
  EXPECT_EQ(InCent(m.lohn.AGEinmalPV), InCent(15.25));
  EXPECT_EQ(InCent(m.lohn.AGSVSumme), InCent(485.00));
  EXPECT_EQ(InCent(m.rs.PersKosten), InCent(4485.00));
}

// The same in the transition zone, where the zone's rule takes the month's whole pay with the
// payment (December 2023, 1000 + 500 within the upper limit 2000): the zone's employer health
// share and its part of the payment are 0 as well, and the employee pays no health either.
TEST(KrankenversicherungAbgeschaltet, KeinArbeitgeberanteilAufDieEinmalzahlungImUebergangsbereich) {
  Monat m(123, 12, West, 1000, "1,6");
  m.OhneKrankenversicherung();
  m.rs.EZBetrag = support::Euro(500);
  m.Rechnen();
  EXPECT_EQ(InCent(m.lohn.AGEinmalKV), InCent(0.0));
  EXPECT_EQ(InCent(m.rs.AGAnteilKV), InCent(0.0));
  EXPECT_EQ(InCent(m.lohn.EinmalKV), InCent(0.0));
  EXPECT_EQ(InCent(m.lohn.ANBeitragKV), InCent(0.0));
  EXPECT_GT(m.lohn.AGEinmalRV, 0.0f);
}

// The personnel costs of the employer's halves past the standard age. June, 3000, own pension
// and unemployment rates switched off.
TEST(HaelftenJenseitsDerAltersgrenze, Personalkosten) {
  struct Case {
    const char* name;
    int16_t jahr;
    bool gesetzlichKrankenversichert;
    int16_t rentenbezug;
    double personalkosten;
  };
  const Case faelle[] = {
      // 2021, no pension, health 14.6 + 1.3 and care 3.05 on: health 3000 x 15.9 / 200 =
      // 238.50, pension 279.00, no unemployment half (36.00 before), care 45.75: 3563.25.
      {"2021 past the age without a pension", 121, true, 0, 3563.25},
      // 2022, old-age pensioner without statutory health and care insurance: pension 279.00,
      // unemployment 3000 x 2.4 / 200 = 36.00 (both 0 before): 3315.00.
      {"2022 pensioner without health insurance", 122, false, 1, 3315.00},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Monat m(c.jahr, 6, West, 3000, "1,3");
    m.rs.Alter64 = 1;
    m.rs.AltersrentenBezug = c.rentenbezug;
    m.rs.RVSatzAn = m.rs.AVSatzAn = m.rs.KnappSatzAn = 0;  // the rates' switches, as the year setter reads them
    if (!c.gesetzlichKrankenversichert) {
      m.OhneKrankenversicherung();
      m.rs.PVSatzAn = 0;
    }
    m.Rechnen();
    EXPECT_EQ(InCent(m.rs.PersKosten), InCent(c.personalkosten));
  }
}

// A voluntary member above the compulsory-insurance limit (the health ceiling before 2003),
// scheme "norm.": the whole contribution on the whole rate, rounded once, less the employer's
// subsidy, the share of a compulsory member rounded on its own. At the limit itself the
// employee is still a compulsory member and pays the ordinary share of the ceiling.
TEST(FreiwilligesMitglied, BeitragAnDerPflichtgrenze) {
  struct Case {
    const char* name;
    int16_t jahr, monat;
    Gebiet gebiet;
    double brutto;
    float kvSatz;
    const char* zusatz;
    double anKV, agKV, anPV, agPV;
  };
  const Case faelle[] = {
      // 2023, ceiling 4987.50, limit 5550, insurer's extra rate 1.3: the ordinary share
      // 4987.50 x 15.9 / 200 = 396.50625 -> 396.51 on both sides. A cent above: whole
      // 4987.50 x 15.9 / 100 = 793.0125 -> 793.01, subsidy 396.51, the employee 396.50.
      // Care (January: 3.05, no child adjustment): 4987.50 x 3.05 / 200 = 76.059375 -> 76.06
      // each as a compulsory member; voluntary whole 152.11875 -> 152.12, the employee 76.06.
      {"2023 at the limit", 123, 1, West, 5550, 14.6f, "1,3", 396.51, 396.51, 76.06, 76.06},
      {"2023 a cent above the limit", 123, 1, West, 5550.01, 14.6f, "1,3", 396.50, 396.51, 76.06, 76.06},
      {"2023 East a cent above the limit", 123, 1, Ost, 5550.01, 14.6f, "1,3", 396.50, 396.51, 76.06, 76.06},
      // 2019, ceiling 4537.50, limit 5062.50, extra rate 0.9: 4537.50 x 15.5 / 200 = 351.65625
      // -> 351.66; a cent above: whole 703.3125 -> 703.31, the employee 351.65. Care 3.05:
      // 69.196875 -> 69.20; whole 138.39375 -> 138.39, the employee 69.19.
      {"2019 at the limit", 119, 1, West, 5062.50, 14.6f, "0,9", 351.66, 351.66, 69.20, 69.20},
      {"2019 a cent above the limit", 119, 1, West, 5062.51, 14.6f, "0,9", 351.65, 351.66, 69.19, 69.20},
      // 2017: the extra rate 1.1 the employee's alone, ceiling 4350, limit 4800: the employee
      // 4350 x (7.3 + 1.1) / 100 = 365.40, the employer 4350 x 14.6 / 200 = 317.55; a cent
      // above: whole 4350 x 15.7 / 100 = 682.95, the employee 682.95 - 317.55 = 365.40 (twice
      // the half 341.475 -> 341.48 made 682.96). Care 2.55: 55.4625 -> 55.46; whole 110.925 ->
      // 110.93, the employee 55.47.
      {"2017 at the limit", 117, 1, West, 4800, 14.6f, "1,1", 365.40, 317.55, 55.46, 55.46},
      {"2017 a cent above the limit", 117, 1, West, 4800.01, 14.6f, "1,1", 365.40, 317.55, 55.47, 55.46},
      // 2002, the health ceiling 3375 is the limit; an insurer's rate 14.3: 3375 x 14.3 / 200
      // = 241.3125 -> 241.31 each; a cent above: whole 482.625 -> 482.63, the employee 241.32.
      // Care 1.7: 28.6875 -> 28.69; whole 57.375 -> 57.38, the employee 28.69.
      {"2002 at the ceiling", 102, 1, West, 3375, 14.3f, "0", 241.31, 241.31, 28.69, 28.69},
      {"2002 a cent above the ceiling", 102, 1, West, 3375.01, 14.3f, "0", 241.32, 241.31, 28.69, 28.69},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Monat m(c.jahr, c.monat, c.gebiet, c.brutto, c.zusatz);
    m.rs.BeitrSatzKV = c.kvSatz;
    m.rs.SVAutoModus = 3;
    m.Rechnen();
    EXPECT_EQ(InCent(m.lohn.ANBeitragKV), InCent(c.anKV));
    EXPECT_EQ(InCent(m.rs.AGAnteilKV), InCent(c.agKV));
    EXPECT_EQ(InCent(m.lohn.ANBeitragPV), InCent(c.anPV));
    EXPECT_EQ(InCent(m.rs.AGAnteilPV), InCent(c.agPV));
  }
}

}  // namespace
}  // namespace tarvex::core
