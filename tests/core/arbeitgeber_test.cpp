#include "core/rechnung/arbeitgeber.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/rechnung/beschaeftigung.hpp"
#include "core/rechnung/minijob.hpp"
#include "platform/numeric/number_format.hpp"
#include "rechen_fixture.hpp"
#include "tests/support/betraege.hpp"

namespace tarvex::core {
namespace {

using platform::Currency;
using testing::Rechenumgebung;

// Amounts are compared as their four-decimal text, so a result is checked to the cent and a
// stray hundredth of a cent shows.
std::string Betrag(double wert) { return platform::FormatNumber(Currency::FromDouble(wert), "0.0000", {".", ""}); }
std::string Betrag(const Variant& wert) { return Betrag(wert.ToDouble()); }

// A fresh calculation environment for every case, so nothing of an earlier case carries over.
struct Umgebung : Rechenumgebung {
  // A statutory employee of the given period with the gross `sv`, whose earlier stages left
  // it as the social-insurance pay; the one-off panels show no payment, as the one-off display
  // leaves them.
  void Angestellter(int16_t jahr, int16_t monat, double sv, float kvSatz = 14.6f) {
    Grundprofil(jahr, monat, kvSatz);
    rs.BeitrSatzKVZusatz = 0;
    rs.BruttoMonat = Currency::FromDouble(sv);
    lohn.SVEntgelt = Currency::FromDouble(sv);
    for (int i = 0; i <= 7; ++i) lohn.Einmal(i).SetCaption("0,00");
  }

  // Levy rates of a typical employer: U1 1.6 %, U2 0.44 %, insolvency levy charged, accident
  // insurance 1.25 % up to 144000 a year, chamber levy 0.25 %.
  void Umlagesaetze() {
    rs.SatzU1 = 1.6f;
    rs.SatzU2 = 0.44f;
    rs.InsoUmlageWeg = 0;
    rs.SatzBG = 1.25f;
    rs.BGGrenze = 144000;
    rs.KammerSatz = 0.25f;
  }
};

// The employer's four shares of pension, health, unemployment and care, to the cent.
void ErwarteAGAnteile(const Rechenstand& rs, double rv, double kv, double av, double pv) {
  EXPECT_EQ(Betrag(rs.AGAnteilRV), Betrag(rv));
  EXPECT_EQ(Betrag(rs.AGAnteilKV), Betrag(kv));
  EXPECT_EQ(Betrag(rs.AGAnteilAV), Betrag(av));
  EXPECT_EQ(Betrag(rs.AGAnteilPV), Betrag(pv));
}

TEST(ArbeitgeberTest, InsolvenzUmlagesatzNachJahr) {
  struct Case {
    const char* name;
    int16_t jahr;
    int16_t weg;
    float satz;
  };
  const Case faelle[] = {
      {"2008 none yet", 108, 0, 0.0f},
      {"2009", 109, 0, 0.1f},
      {"2010", 110, 0, 0.41f},
      {"2011 suspended", 111, 0, 0.0f},
      {"2012", 112, 0, 0.04f},
      {"2015", 115, 0, 0.15f},
      {"2016", 116, 0, 0.12f},
      {"2017", 117, 0, 0.09f},
      {"2020", 120, 0, 0.06f},
      {"2021", 121, 0, 0.12f},
      {"2022", 122, 0, 0.09f},
      {"2023", 123, 0, 0.06f},
      {"2010 not charged", 110, 1, 0.0f},
      {"2023 not charged", 123, 1, 0.0f},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Umgebung env;
    Rechenstand& rs = env.rs;
    LohnBasis& lohn = env.lohn;
    env.Angestellter(c.jahr, 1, 3000);
    rs.InsoUmlageWeg = c.weg;
    rs.InsoUmlageSatz = 9.9f;  // last run's value must not survive
    BeschaeftigungFestlegen(env.k);
    Arbeitgeberrechnung(env.k);
    EXPECT_EQ(rs.InsoUmlageSatz, c.satz);
    if (c.satz == 0) {
      EXPECT_EQ(lohn.U3Monat.ToDouble(), 0.0);
    }
  }
}

TEST(ArbeitgeberTest, KrankenUndPflegeanteilDesMonats) {
  // Typed subsidies of a voluntarily or privately insured employee (automatic mode 0 keeps
  // them), so the voluntary path shows as 350 / 60.
  struct Case {
    const char* name;
    int16_t jahr;
    float kvSatz;
    float zusatz;
    int16_t feiertag;
    double sv;
    int16_t privImmer;
    double kv;
    double pv;
  };
  const Case faelle[] = {
      // 3000 x (14.6 + 1.6) / 200 = 243.00; care 3000 x 3.05 / 200 = 45.75.
      {"2023 half the extra rate", 123, 14.6f, 1.6f, 1, 3000, 0, 243.00, 45.75},
      // Before 2019 the employer bears no extra rate: 3000 x 14.6 / 200 = 219.00; care 2.55 %: 38.25.
      {"2018 no extra rate", 118, 14.6f, 1.0f, 1, 3000, 0, 219.00, 38.25},
      // Saxony: the employer's care rate is 3.05 - 1 = 2.05: 3000 x 2.05 / 200 = 30.75.
      {"Saxony split", 123, 14.6f, 1.6f, 2, 3000, 0, 243.00, 30.75},
      // No care insurance before 1995: care 0 even with the Saxony split (rate 0 - 1 would give
      // 0.5 % otherwise); health 3000 x 13.4 / 200 = 201.00.
      {"1994 no care rate, Saxony", 94, 13.4f, 0.0f, 2, 3000, 0, 201.00, 0.00},
      // 5200 lies above the ceiling 4987.5 but below the compulsory limit 5550: still a
      // compulsory member, ordinary shares of the ceiling: 4987.5 x 16.2 / 200 = 403.9875 ->
      // 403.99; care 4987.5 x 3.05 / 200 = 76.059375 -> 76.06.
      {"between ceiling and compulsory limit", 123, 14.6f, 1.6f, 1, 5200, 0, 403.99, 76.06},
      {"above the compulsory limit", 123, 14.6f, 1.6f, 1, 6000, 0, 350.00, 60.00},
      {"private insurance chosen", 123, 14.6f, 1.6f, 1, 3000, 1, 350.00, 60.00},
      // Before 2003 the compulsory limit is the health ceiling 3375.
      {"2002 above the ceiling", 102, 14.0f, 0.0f, 1, 3400, 0, 350.00, 60.00},
      // A typed care subsidy before 1995 is no care amount either.
      {"1994 voluntary, no care rate", 94, 13.4f, 0.0f, 1, 9000, 0, 350.00, 0.00},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Umgebung env;
    Rechenstand& rs = env.rs;
    env.Angestellter(c.jahr, 1, c.sv, c.kvSatz);
    rs.BeitrSatzKVZusatz = c.zusatz;
    rs.FeiertagKomp = c.feiertag;
    rs.PrivKVImmer = c.privImmer;
    rs.SVAutoModus = 0;
    rs.PrivKVZuschuss = 350;
    rs.PrivPVZuschuss = 60;
    BeschaeftigungFestlegen(env.k);
    Arbeitgeberrechnung(env.k);
    EXPECT_EQ(Betrag(rs.AGAnteilKV), Betrag(c.kv));
    EXPECT_EQ(Betrag(rs.AGAnteilPV), Betrag(c.pv));
  }
}

TEST(ArbeitgeberTest, RentenUndArbeitslosenanteilDesMonats) {
  struct Case {
    const char* name;
    int16_t jahr;
    float kvSatz;
    int16_t knappschaft;
    int16_t alter64;
    int16_t rentenbezug;
    bool eigeneSaetzeAus;  // the employee's own pension and unemployment rates are 0
    float versorgung;
    double rv;
    double av;
  };
  const Case faelle[] = {
      // Miners: 18.6 + 2 x 6.1 = 30.8 total, the employer pays 15.4 %: 3000 x 30.8 / 200 = 462.00;
      // unemployment 3000 x 2.6 / 200 = 39.00.
      {"miners' extra rate", 123, 14.6f, 1, 0, 0, false, 0, 462.00, 39.00},
      // Past 64 with health insurance: the employer pays its halves at the table rates 18.6
      // and 2.6 although the employee pays none: 279.00 and 39.00.
      {"past 64, own rates 0", 123, 14.6f, 0, 1, 0, true, 0, 279.00, 39.00},
      // Whatever the health insurance (§ 172 Abs. 1 SGB VI, § 346 Abs. 3 SGB III).
      {"past 64 without health insurance", 123, 0.0f, 0, 1, 0, true, 0, 279.00, 39.00},
      // Old-age pensioner: 2016 rates 18.7 and 3.0: 280.50 and 45.00; 2017 to 2021 no
      // unemployment share; 2022 again 2.4: 36.00.
      {"pensioner 2016", 116, 14.6f, 0, 1, 1, true, 0, 280.50, 45.00},
      {"pensioner 2017", 117, 14.6f, 0, 1, 1, true, 0, 280.50, 0.00},
      {"pensioner 2021", 121, 14.6f, 0, 1, 1, true, 0, 279.00, 0.00},
      {"pensioner 2022", 122, 14.6f, 0, 1, 1, true, 0, 279.00, 36.00},
      // From 2005 pension payments in the pay bear no share: (3000 - 1000) x 19.5 / 200 =
      // 195.00 and 2000 x 6.5 / 200 = 65.00; in 2004 on 3000: 292.50 and 97.50.
      {"pension payments 2005", 105, 14.2f, 0, 0, 0, false, 1000, 195.00, 65.00},
      {"pension payments 2004", 104, 14.2f, 0, 0, 0, false, 1000, 292.50, 97.50},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Umgebung env;
    Rechenstand& rs = env.rs;
    env.Angestellter(c.jahr, 1, 3000, c.kvSatz);
    rs.KnappschaftVersichert = c.knappschaft;
    rs.KnappZuschlagSatz = c.knappschaft != 0 ? 6.1f : 0.0f;
    rs.BemGrenzeRV = c.knappschaft != 0 ? 8950.0f : rs.BemGrenzeRV;
    rs.Alter64 = c.alter64;
    rs.AltersrentenBezug = c.rentenbezug;
    if (c.eigeneSaetzeAus) rs.BeitrSatzRV = rs.BeitrSatzAV = 0;
    rs.VersorgBezug = c.versorgung;
    BeschaeftigungFestlegen(env.k);
    Arbeitgeberrechnung(env.k);
    EXPECT_EQ(Betrag(rs.AGAnteilRV), Betrag(c.rv));
    EXPECT_EQ(Betrag(rs.AGAnteilAV), Betrag(c.av));
  }
}

// Past the age the employer owes its pension and unemployment halves for an employee exempt
// from them (§ 172 Abs. 1 SGB VI, § 346 Abs. 3 SGB III), whatever the health insurance, and
// not for an employment free of social insurance as a whole (§ 172 Abs. 1 Satz 2 SGB VI:
// short-term employment; a civil servant). The unemployment half was suspended from 1 January
// 2017 to 31 December 2021 (§ 346 Abs. 3 Satz 3 SGB III), whether or not a pension is drawn.
// The employee's own pension and unemployment rates are switched off, unless `avAn` keeps
// the unemployment rate on (a compulsorily insured employee pays it and the employer the
// ordinary half, suspension or not).
TEST(ArbeitgeberTest, HaelftenJenseitsDerAltersgrenze) {
  enum Gebiet : int16_t { West = 0, Ost = 1 };
  struct Case {
    const char* name;
    int16_t jahr;
    Gebiet gebiet;
    double lohn;
    float kvSatz;
    int16_t rentenbezug, svPflicht, knappschaft;
    bool avAn;
    double rv, av;
  };
  // Table rates: pension 18.7 (2016, 2017), 18.6 (from 2018); unemployment 3.0 (2016-2018),
  // 2.5 (2019), 2.4 (2020-2022), 2.6 (2023). Pension ceilings West / East: 2016 6200 / 5400,
  // 2017 6350 / 5700, 2021 7100 / 6700, 2022 7050 / 6750, 2023 7300 / 7100; miners' 2023 West
  // 8950, unemployment there on the general ceiling 7300.
  const Case faelle[] = {
      // No pension drawn, health insured (14.6): 3000 x 18.7 / 200 = 280.50 and 3000 x 3.0 /
      // 200 = 45.00 in 2016; 2017 to 2021 no unemployment half; 2022 3000 x 2.4 / 200 = 36.00,
      // 2023 3000 x 2.6 / 200 = 39.00; pension from 2018 3000 x 18.6 / 200 = 279.00.
      {"no pension 2016", 116, West, 3000, 14.6f, 0, 1, 0, false, 280.50, 45.00},
      {"no pension 2017", 117, West, 3000, 14.6f, 0, 1, 0, false, 280.50, 0.00},
      {"no pension 2018", 118, West, 3000, 14.6f, 0, 1, 0, false, 279.00, 0.00},
      {"no pension 2019", 119, West, 3000, 14.6f, 0, 1, 0, false, 279.00, 0.00},
      {"no pension 2020", 120, West, 3000, 14.6f, 0, 1, 0, false, 279.00, 0.00},
      {"no pension 2021", 121, West, 3000, 14.6f, 0, 1, 0, false, 279.00, 0.00},
      {"no pension 2022", 122, West, 3000, 14.6f, 0, 1, 0, false, 279.00, 36.00},
      {"no pension 2023", 123, West, 3000, 14.6f, 0, 1, 0, false, 279.00, 39.00},
      // At and one cent above the ceilings: 2016 West 6200 x 18.7 / 200 = 579.70, 6200 x 3.0 /
      // 200 = 93.00; 2017 West 6350 x 18.7 / 200 = 593.725 -> 593.73; 2017 East 5700 x 18.7 /
      // 200 = 532.95; 2021 East 6700 x 18.6 / 200 = 623.10; 2022 East 6750 x 18.6 / 200 =
      // 627.75 and 6750 x 2.4 / 200 = 81.00.
      {"2016 West at the ceiling", 116, West, 6200, 14.6f, 0, 1, 0, false, 579.70, 93.00},
      {"2016 West a cent above", 116, West, 6200.01, 14.6f, 0, 1, 0, false, 579.70, 93.00},
      {"2017 West at the ceiling", 117, West, 6350, 14.6f, 0, 1, 0, false, 593.73, 0.00},
      {"2017 West a cent above", 117, West, 6350.01, 14.6f, 0, 1, 0, false, 593.73, 0.00},
      {"2017 East at the ceiling", 117, Ost, 5700, 14.6f, 0, 1, 0, false, 532.95, 0.00},
      {"2017 East a cent above", 117, Ost, 5700.01, 14.6f, 0, 1, 0, false, 532.95, 0.00},
      {"2021 East at the ceiling", 121, Ost, 6700, 14.6f, 0, 1, 0, false, 623.10, 0.00},
      {"2021 East a cent above", 121, Ost, 6700.01, 14.6f, 0, 1, 0, false, 623.10, 0.00},
      {"2022 East at the ceiling", 122, Ost, 6750, 14.6f, 0, 1, 0, false, 627.75, 81.00},
      {"2022 East a cent above", 122, Ost, 6750.01, 14.6f, 0, 1, 0, false, 627.75, 81.00},
      // Still compulsorily insured in unemployment (rate 2.5 on): the ordinary half
      // 3000 x 2.5 / 200 = 37.50 in 2019.
      {"2019 unemployment rate still on", 119, West, 3000, 14.6f, 0, 1, 0, true, 279.00, 37.50},
      // Old-age pension drawn and the health rate switched off (no statutory health
      // insurance): the same halves.
      {"pensioner without health 2016", 116, West, 3000, 0, 1, 1, 0, false, 280.50, 45.00},
      {"pensioner without health 2017", 117, West, 3000, 0, 1, 1, 0, false, 280.50, 0.00},
      {"pensioner without health 2021", 121, West, 3000, 0, 1, 1, 0, false, 279.00, 0.00},
      {"pensioner without health 2022", 122, West, 3000, 0, 1, 1, 0, false, 279.00, 36.00},
      {"pensioner without health 2023", 123, West, 3000, 0, 1, 1, 0, false, 279.00, 39.00},
      {"pensioner without health 2016 a cent above", 116, West, 6200.01, 0, 1, 1, 0, false, 579.70, 93.00},
      {"pensioner without health 2022 East", 122, Ost, 6750, 0, 1, 1, 0, false, 627.75, 81.00},
      {"pensioner without health 2022 East a cent above", 122, Ost, 6750.01, 0, 1, 1, 0, false, 627.75, 81.00},
      // Miners' scheme: the employer's share of 18.6 + 2 x 6.1 = 30.8: 8950 x 30.8 / 200 =
      // 1378.30; unemployment on 7300: 7300 x 2.6 / 200 = 94.90.
      {"miner pensioner without health at the ceiling", 123, West, 8950, 0, 1, 1, 1, false, 1378.30, 94.90},
      {"miner pensioner without health a cent above", 123, West, 8950.01, 0, 1, 1, 1, false, 1378.30, 94.90},
      // No social insurance at all (short-term employment, a civil servant): nothing.
      {"employment free of social insurance", 122, West, 3000, 0, 1, 0, 0, false, 0.00, 0.00},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Umgebung env;
    Rechenstand& rs = env.rs;
    env.Angestellter(c.jahr, 6, c.lohn, c.kvSatz);
    rs.LandNeu = rs.BBGGebietKV = rs.BBGGebietRV = c.gebiet;
    rs.LandIndex = c.gebiet == Ost ? int16_t{1} : int16_t{7};  // Brandenburg or Nordrhein-Westfalen
    rs.KnappschaftVersichert = c.knappschaft;
    Berechnungsjahrsetzen(rs, c.jahr);  // the ceilings of the legal area and scheme
    rs.Alter64 = 1;
    rs.AltersrentenBezug = c.rentenbezug;
    rs.SVPflicht = c.svPflicht;
    rs.BeitrSatzRV = rs.KnappZuschlagSatz = 0;
    if (!c.avAn) rs.BeitrSatzAV = 0;
    BeschaeftigungFestlegen(env.k);
    Arbeitgeberrechnung(env.k);
    EXPECT_EQ(Betrag(rs.AGAnteilRV), Betrag(c.rv));
    EXPECT_EQ(Betrag(rs.AGAnteilAV), Betrag(c.av));
  }
}

// The same halves on a one-off payment, in its month and settled in the previous year under
// the March clause (the period the money belongs to decides the suspension). June, pay 3000,
// one-off payment 1000, far below every pro-rata ceiling; own pension and unemployment
// rates off.
TEST(ArbeitgeberTest, HaelftenJenseitsDerAltersgrenzeAufEinmalzahlung) {
  struct Case {
    const char* name;
    int16_t jahr, monat;
    float kvSatz;
    int16_t rentenbezug, maerz;
    double einmalRV, einmalAV, rv, av;
  };
  const Case faelle[] = {
      // 2021, no pension: 1000 x 18.6 / 200 = 93.00 on the payment, no unemployment half; the
      // month's shares 279.00 + 93.00 = 372.00 and 0.
      {"2021 in its month", 121, 6, 14.6f, 0, 0, 93.00, 0.00, 372.00, 0.00},
      // 2022, pensioner without health insurance: 93.00 and 1000 x 2.4 / 200 = 12.00; the
      // month's 279.00 + 93.00 and 36.00 + 12.00.
      {"2022 pensioner without health", 122, 6, 0, 1, 0, 93.00, 12.00, 372.00, 48.00},
      // February 2022 settled in December 2021: suspended (the 2022 rule would give 12.00);
      // the month of 2022 keeps its 36.00.
      {"February 2022, March clause", 122, 2, 14.6f, 0, 1, 93.00, 0.00, 372.00, 36.00},
      // February 2017 settled in December 2016: 1000 x 18.7 / 200 = 93.50 and 1000 x 3.0 /
      // 200 = 15.00; the month of 2017 has no unemployment half: 280.50 + 93.50, 0 + 15.00.
      {"February 2017, March clause", 117, 2, 14.6f, 1, 1, 93.50, 15.00, 374.00, 15.00},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Umgebung env;
    Rechenstand& rs = env.rs;
    LohnBasis& lohn = env.lohn;
    env.Angestellter(c.jahr, c.monat, 3000, c.kvSatz);
    rs.Alter64 = 1;
    rs.AltersrentenBezug = c.rentenbezug;
    rs.BeitrSatzRV = rs.BeitrSatzAV = rs.KnappZuschlagSatz = 0;
    rs.EZBetrag = support::Euro(1000);
    rs.MaerzKlausel = c.maerz;
    rs.KVSatzVorjahr = c.kvSatz;
    BeschaeftigungFestlegen(env.k);
    Arbeitgeberrechnung(env.k);
    EXPECT_EQ(Betrag(lohn.AGEinmalRV), Betrag(c.einmalRV));
    EXPECT_EQ(Betrag(lohn.AGEinmalAV), Betrag(c.einmalAV));
    EXPECT_EQ(Betrag(rs.AGAnteilRV), Betrag(c.rv));
    EXPECT_EQ(Betrag(rs.AGAnteilAV), Betrag(c.av));
    // The overview's one-off column shows the same parts.
    EXPECT_EQ(Betrag(lohn.UebAGEinmalRV), Betrag(c.einmalRV));
    EXPECT_EQ(Betrag(lohn.UebAGEinmalAV), Betrag(c.einmalAV));
  }
}

TEST(ArbeitgeberTest, MiniJobOptionen) {
  struct Case {
    const char* name;
    int16_t jahr;
    int16_t monat;
    float gering;
    int16_t option;
    bool optionenAn;
    double lohn;
    float kvSatz;
    float rvSatz;
    bool aufstockung;
    double agRV, agKV, agAV, agPV;
    double anKV, anRV, anAV, anPV;
  };
  // The employee's contributions of the earlier stages: 29.20, 37.20, 5.20 and 7.10.
  const Case faelle[] = {
      // Flat 15 % pension and 13 % health: 520 x 30 / 200 = 78.00, 520 x 26 / 200 = 67.60;
      // top-up 520 x (18.6 - 15) / 100 = 18.72.
      {"2023 flat rates with top-up", 123, 1, 520, 0, true, 520, 14.6f, 18.6f, true, 78.00, 67.60, 0, 0, 0, 18.72, 0,
       0},
      // Below the minimum base 175: 1.75 x 18.6 = 32.55 less 150 x 15 % = 22.50: 10.05.
      {"2023 flat rates, pay 150", 123, 1, 520, 0, true, 150, 14.6f, 18.6f, true, 22.50, 19.50, 0, 0, 0, 10.05, 0, 0},
      {"2023 flat rates, no top-up", 123, 1, 520, 0, true, 520, 14.6f, 18.6f, false, 78.00, 67.60, 0, 0, 0, 0, 0, 0},
      // No pay, no top-up (the formula would give 1.75 x 18.6 = 32.55).
      {"2023 top-up without pay", 123, 1, 520, 0, true, 0, 14.6f, 18.6f, true, 0, 0, 0, 0, 0, 0, 0, 0},
      // Option 1 tops up however small the pay, as option 0 does: 155 x 19.5 / 100 = 30.225,
      // 30.23, less the employer's 12 %: 20 x 24 / 200 = 2.40: 27.83.
      {"2005 pension only, pay 20", 105, 1, 400, 1, true, 20, 14.2f, 19.5f, true, 2.40, 0, 0, 0, 0, 27.83, 0, 0},
      // Option 0 tops up at once: 1.55 x 19.5 = 30.225, rounded to 30.23 before the employer's
      // 20 x 12 % = 2.40 is taken off: 27.83. Health 11 %: 20 x 22 / 200 = 2.20.
      {"2005 flat rates, pay 20", 105, 1, 400, 0, true, 20, 14.2f, 19.5f, true, 2.40, 2.20, 0, 0, 0, 27.83, 0, 0},
      // Health flat rate 10 % before April 2003, 11 % from April 2003, 13 % from July 2006;
      // pension 12 % (300 x 24 / 200 = 36.00) until June 2006, then 15 % (45.00).
      {"March 2003", 103, 3, 325, 0, true, 300, 14.3f, 19.5f, false, 36.00, 30.00, 0, 0, 0, 0, 0, 0},
      {"April 2003", 103, 4, 400, 0, true, 300, 14.3f, 19.5f, false, 36.00, 33.00, 0, 0, 0, 0, 0, 0},
      {"June 2006", 106, 6, 400, 0, true, 300, 14.2f, 19.5f, false, 36.00, 33.00, 0, 0, 0, 0, 0, 0},
      {"July 2006", 106, 7, 400, 0, true, 300, 14.2f, 19.5f, false, 45.00, 39.00, 0, 0, 0, 0, 0, 0},
      // 2000, DM, up to the minimum base 300: 300 x 19.3 / 100 = 57.90 less 12 % of the pay,
      // however small: 57.90 - 24.00 = 33.90 and 57.90 - 6.00 = 51.90. Employer 12 % and 10 %.
      {"2000 top-up of 200 DM", 100, 1, 630, 0, true, 200, 13.5f, 19.3f, true, 24.00, 20.00, 0, 0, 0, 33.90, 0, 0},
      {"2000 top-up of 50 DM", 100, 4, 630, 0, true, 50, 13.5f, 19.3f, true, 6.00, 5.00, 0, 0, 0, 51.90, 0, 0},
      // A tie rounds up: 305 x (19.3 - 12) / 100 = 22.265, 22.27; employer 305 x 24 / 200 =
      // 36.60, 305 x 20 / 200 = 30.50.
      {"April 2000 top-up of 305 DM", 100, 4, 630, 0, true, 305, 13.5f, 19.3f, true, 36.60, 30.50, 0, 0, 0, 22.27, 0,
       0},
      // The flat contributions begin in April 1999: in February no employer share and nothing
      // to top up; in April 12 % pension (500 x 24 / 200 = 60.00) and 10 % health (50.00),
      // top-up 500 x (19.5 - 12) / 100 = 37.50.
      {"February 1999 flat rates", 99, 2, 630, 0, true, 500, 13.5f, 20.3f, true, 0, 0, 0, 0, 0, 0, 0, 0},
      {"February 1999 pension only", 99, 2, 630, 1, true, 500, 13.5f, 20.3f, true, 0, 0, 0, 0, 0, 0, 0, 0},
      {"April 1999 flat rates", 99, 4, 630, 0, true, 500, 13.5f, 19.5f, true, 60.00, 50.00, 0, 0, 0, 37.50, 0, 0},
      // Household job 5 % and 5 %: 300 x 10 / 200 = 15.00 each; top-up above the minimum base:
      // 300 x (18.9 - 5) / 100 = 41.70.
      {"2013 household job", 113, 1, 450, 5, true, 300, 15.5f, 18.9f, true, 15.00, 15.00, 0, 0, 0, 41.70, 0, 0},
      // Below the base 155: 1.55 x 19.6 = 30.38 less 150 x 5 % = 7.50: 22.88.
      {"2012 household job, pay 150", 112, 1, 400, 5, true, 150, 15.5f, 19.6f, true, 7.50, 7.50, 0, 0, 0, 22.88, 0, 0},
      // Low-earner rule 2010 (rates 19.9, 14.0 + 0.9, 2.8, 1.95), both halves by the employer:
      // 2 x 29.85, 2 x 22.35, 2 x 4.20, 2 x 2.93 (300 x 1.95 / 200 = 2.925).
      {"2010 low-earner rule", 110, 1, 400, 3, true, 300, 14.0f, 19.9f, false, 59.70, 44.70, 8.40, 5.86, 0, 0, 0, 0},
      {"free of contributions", 123, 1, 520, 4, true, 300, 14.6f, 18.6f, true, 0, 0, 0, 0, 0, 0, 0, 0},
      // Regular contributions without unemployment insurance: 400 x 18.6 / 200 = 37.20,
      // 400 x 14.6 / 200 = 29.20, care 400 x 3.05 / 200 = 6.10; the employee's are kept, AV 0.
      {"regular contributions", 123, 1, 520, 2, true, 400, 14.6f, 18.6f, false, 37.20, 29.20, 0, 6.10, 29.20, 37.20, 0,
       7.10},
      // Options off: the ordinary shares, unemployment 400 x 2.6 / 200 = 5.20.
      {"options off", 123, 1, 520, 0, false, 400, 14.6f, 18.6f, true, 37.20, 29.20, 5.20, 6.10, 29.20, 37.20, 5.20,
       7.10},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Umgebung env;
    Rechenstand& rs = env.rs;
    LohnBasis& lohn = env.lohn;
    env.Angestellter(c.jahr, c.monat, c.lohn, c.kvSatz);
    rs.GeringGrenze = c.gering;
    rs.BeitrSatzRV = c.rvSatz;
    rs.MiniJobSVArt = c.option;
    rs.MiniJobOptionenAn = c.optionenAn ? -1 : 0;
    rs.MiniJobRVAufstockung = c.aufstockung ? -1 : 0;
    lohn.ANBeitragKV = 29.20;
    lohn.ANBeitragRV = 37.20;
    lohn.ANBeitragAV = 5.20;
    lohn.ANBeitragPV = 7.10;
    BeschaeftigungFestlegen(env.k);
    Arbeitgeberrechnung(env.k);
    ErwarteAGAnteile(rs, c.agRV, c.agKV, c.agAV, c.agPV);
    EXPECT_EQ(Betrag(lohn.ANAnteilKV), Betrag(c.anKV));
    EXPECT_EQ(Betrag(lohn.ANAnteilRV), Betrag(c.anRV));
    EXPECT_EQ(Betrag(lohn.ANAnteilAV), Betrag(c.anAV));
    EXPECT_EQ(Betrag(lohn.ANAnteilPV), Betrag(c.anPV));
    // The sums of the overview add the four shares of each side.
    EXPECT_EQ(Betrag(lohn.AGSVSumme), Betrag(c.agRV + c.agKV + c.agAV + c.agPV));
    EXPECT_EQ(Betrag(lohn.ANSVSumme), Betrag(c.anKV + c.anRV + c.anAV + c.anPV));
  }
}

// Private households are exempt from the insolvency levy: a household mini-job bears none, on
// the month's pay or on a one-off payment. 2023, rate 0.06 %, U1 1.6 %, pay 520.
TEST(ArbeitgeberTest, HaushaltsMiniJobOhneInsolvenzgeldumlage) {
  struct Case {
    const char* name;
    int16_t option;
    bool optionenAn;
    float einmal;
    double u3Monat, u3Einmal;
  };
  const Case faelle[] = {
      {"household", 5, true, 0, 0, 0},
      {"household with a one-off payment", 5, true, 100, 0, 0},
      // Other options pay it: 520 x 0.06 % = 0.312, 0.31; on the payment 100 x 0.06 % = 0.06.
      {"flat rates", 0, true, 100, 0.31, 0.06},
      {"household option, options off", 5, false, 0, 0.31, 0},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Umgebung env;
    Rechenstand& rs = env.rs;
    LohnBasis& lohn = env.lohn;
    env.Angestellter(123, 1, 520);
    env.Umlagesaetze();
    rs.GeringGrenze = 520;
    rs.MiniJobSVArt = c.option;
    rs.MiniJobOptionenAn = c.optionenAn ? -1 : 0;
    rs.EZBetrag = support::EuroWieGezeigt(c.einmal);
    BeschaeftigungFestlegen(env.k);
    Arbeitgeberrechnung(env.k);
    EXPECT_EQ(Betrag(lohn.U3Monat), Betrag(c.u3Monat));
    EXPECT_EQ(Betrag(lohn.U3Einmal), Betrag(c.u3Einmal));
    // The levy U1 stays: 520 x 1.6 % = 8.32.
    EXPECT_EQ(Betrag(lohn.U1Monat), Betrag(8.32));
  }
}

TEST(ArbeitgeberTest, NegativerKrankenbeitragZeigtKeineANAnteile) {
  Umgebung env;
  LohnBasis& lohn = env.lohn;
  // A private premium below the subsidy: the overview shows health and care as 0, pension
  // and unemployment as they are.
  env.Angestellter(123, 1, 6000);
  lohn.ANBeitragKV = -20;
  lohn.ANBeitragPV = 15;
  lohn.ANBeitragRV = 558;
  lohn.ANBeitragAV = 78;
  BeschaeftigungFestlegen(env.k);
  Arbeitgeberrechnung(env.k);
  EXPECT_EQ(lohn.ANAnteilKV, 0.0f);
  EXPECT_EQ(lohn.ANAnteilPV, 0.0f);
  EXPECT_EQ(lohn.ANAnteilRV, 558.0f);
  EXPECT_EQ(lohn.ANSVSumme, 636.0f);
}

TEST(ArbeitgeberTest, MonatsumlagenUndGleitzonenobergrenze) {
  struct Case {
    const char* name;
    int16_t jahr, monat;
    double sv;
    bool gleitzone;
    int16_t kurzfristig;
    bool aufstockungMitOptionen;
    double u1, u2, u3;
  };
  // U1 1.6 %, U2 0.44 %, insolvency 0.06 % (2019 and 2023), pension ceiling 7300 (2023); the
  // employee's reduced base in the zone is 800 (2023), 700 (2019, zone up to 850 in June and
  // 1300 from July) or 1082.40 (2021).
  const Case faelle[] = {
      // 3000 x 1.6 % = 48.00, x 0.44 % = 13.20, x 0.06 % = 1.80.
      {"ordinary pay", 123, 1, 3000, false, 0, false, 48.00, 13.20, 1.80},
      // Taken on the ceiling: 7300 x 1.6 % = 116.80, 32.12, 4.38.
      {"above the pension ceiling", 123, 1, 8000, false, 0, false, 116.80, 32.12, 4.38},
      // The reduced base 800: 12.80, 3.52, 0.48.
      {"transition zone", 123, 1, 1000, true, 0, false, 12.80, 3.52, 0.48},
      // Short-term employment keeps the full pay 1000: 16.00, 4.40, 0.60.
      {"short-term employment", 123, 1, 1000, true, 1, false, 16.00, 4.40, 0.60},
      // Until June 2019 the top-up flag (the waiver of the reduction) kept the full pay 800:
      // 12.80, 3.52, 0.48; from July 2019 the waiver is gone and the reduced base 700 counts:
      // 11.20, 3.08, 0.42, as in 2023 (800).
      {"June 2019 top-up with mini-job options", 119, 6, 800, true, 0, true, 12.80, 3.52, 0.48},
      {"June 2019 zone without top-up", 119, 6, 800, true, 0, false, 11.20, 3.08, 0.42},
      {"July 2019 top-up with mini-job options", 119, 7, 800, true, 0, true, 11.20, 3.08, 0.42},
      // March 2021 (insolvency levy 0.12 %), 1107.75 with the reduced base 1082.40: 1082.40 x
      // 1.6 % = 17.3184, 17.32; x 0.44 % = 4.76256, 4.76; x 0.12 % = 1.29888, 1.30 (on the full
      // pay 1.3293 gave 1.33).
      {"March 2021 top-up with mini-job options", 121, 3, 1107.75, true, 0, true, 17.32, 4.76, 1.30},
      {"2023 top-up with mini-job options", 123, 1, 1000, true, 0, true, 12.80, 3.52, 0.48},
      {"zone switched off", 123, 1, 1000, false, 0, false, 16.00, 4.40, 0.60},
      // At the zone's upper limit 2000 the zone's formula gives the full pay: 32.00, 8.80, 1.20.
      {"at the zone's upper limit", 123, 1, 2000, true, 0, false, 32.00, 8.80, 1.20},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Umgebung env;
    Rechenstand& rs = env.rs;
    LohnBasis& lohn = env.lohn;
    env.Angestellter(c.jahr, c.monat, c.sv);
    env.Umlagesaetze();
    rs.GleitzoneAn = c.gleitzone ? -1 : 0;
    // The reduced base as the zone's computation leaves it (at the upper limit the pay itself).
    rs.GleitzoneEntgeltAN = c.jahr == 119   ? Currency::FromInt(700)
                            : c.jahr == 121 ? Currency::FromDouble(1082.40)
                            : c.sv == 2000  ? Currency::FromInt(2000)
                                            : Currency::FromInt(800);
    rs.KurzfristAktiv = c.kurzfristig;
    rs.MiniJobRVAufstockung = rs.MiniJobOptionenAn = c.aufstockungMitOptionen ? -1 : 0;
    BeschaeftigungFestlegen(env.k);
    Arbeitgeberrechnung(env.k);
    EXPECT_EQ(Betrag(lohn.U1Monat), Betrag(c.u1));
    EXPECT_EQ(Betrag(lohn.U2Monat), Betrag(c.u2));
    EXPECT_EQ(Betrag(lohn.U3Monat), Betrag(c.u3));
  }

  {
    // A levy rate typed as text counts as the number it reads as.
    Umgebung env;
    env.Angestellter(123, 1, 3000);
    env.Umlagesaetze();
    env.rs.SatzU1 = "1,6";
    BeschaeftigungFestlegen(env.k);
    Arbeitgeberrechnung(env.k);
    EXPECT_EQ(Betrag(env.lohn.U1Monat), Betrag(48.00));
  }

  struct Grenzfall {
    int16_t jahr;
    int16_t monat;
    int16_t altRecht;
    float obergrenze;
  };
  const Grenzfall grenzen[] = {
      // The earlier law of the box ended with 2014: June 2019 has 850 with it too.
      {112, 12, 0, 800}, {113, 1, 1, 800},  {114, 12, 1, 800}, {115, 1, 1, 850},   {119, 6, 0, 850},  {119, 6, 1, 850},
      {119, 7, 0, 1300}, {119, 7, 1, 1300}, {122, 9, 0, 1300}, {122, 10, 0, 1600}, {123, 1, 0, 2000},
  };
  for (const Grenzfall& g : grenzen) {
    SCOPED_TRACE(std::to_string(1900 + g.jahr) + "/" + std::to_string(g.monat));
    Umgebung env;
    Rechenstand& rs = env.rs;
    env.Angestellter(g.jahr, g.monat, 3000);
    rs.GleitAltRecht = g.altRecht;
    BeschaeftigungFestlegen(env.k);
    Arbeitgeberrechnung(env.k);
    EXPECT_EQ(rs.GleitzoneObergrenze, g.obergrenze);
  }
}

// A member of the miners' scheme: the levies U1, U2 and insolvency stop at the general pension
// ceiling (7300 in 2023 West), not the miners' 8950, in the month and on a one-off payment,
// while his employer's pension share runs up to the miners' ceiling at 24,7 − 9,3 = 15,4 %.
// U1 1,6 %, U2 0,44 %, insolvency 0,06 %.
TEST(ArbeitgeberTest, UmlagenDesKnappschaftlichVersichertenBisZurAllgemeinenGrenze) {
  struct Case {
    const char* name;
    double sv;
    double u1, u2, u3, rv;
  };
  const Case faelle[] = {
      // 7000, below both: 112,00, 30,80, 4,20; pension 1078,00.
      {"below the general ceiling", 7000, 112.00, 30.80, 4.20, 1078.00},
      // 8125: 7300 × 1,6 % = 116,80, × 0,44 % = 32,12, × 0,06 % = 4,38 (on 8125: 130,00,
      // 35,75, 4,88); pension 8125 × 15,4 % = 1251,25.
      {"between the ceilings", 8125, 116.80, 32.12, 4.38, 1251.25},
      // 9000: the levies as above; pension on 8950: 1378,30.
      {"above the miners' ceiling", 9000, 116.80, 32.12, 4.38, 1378.30},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Umgebung env;
    env.Angestellter(123, 6, c.sv);
    env.rs.KnappschaftVersichert = 1;
    Berechnungsjahrsetzen(env.rs, 123);
    env.Umlagesaetze();
    BeschaeftigungFestlegen(env.k);
    Arbeitgeberrechnung(env.k);
    EXPECT_EQ(Betrag(env.lohn.U1Monat), Betrag(c.u1));
    EXPECT_EQ(Betrag(env.lohn.U2Monat), Betrag(c.u2));
    EXPECT_EQ(Betrag(env.lohn.U3Monat), Betrag(c.u3));
    EXPECT_EQ(Betrag(env.rs.AGAnteilRV), Betrag(c.rv));
  }

  // December, 7000 and a payment of 5000, the pro-rata ceiling of twelve months: the
  // insolvency levy's 12 × 7000 + 5000 − 12 × 7300 = 1400 above it, 3600 liable: 2,16 (the
  // miners' 107400 left room for all 5000: 3,00). The pension part on the whole 5000 under the
  // miners' ceiling: 770,00.
  Umgebung env;
  env.Angestellter(123, 12, 7000);
  env.rs.KnappschaftVersichert = 1;
  Berechnungsjahrsetzen(env.rs, 123);
  env.Umlagesaetze();
  env.rs.EZBetrag = support::Euro(5000);
  env.rs.EZModus = 0;
  BeschaeftigungFestlegen(env.k);
  Arbeitgeberrechnung(env.k);
  EXPECT_EQ(Betrag(env.lohn.U3Einmal), Betrag(2.16));
  EXPECT_EQ(Betrag(env.lohn.AGEinmalRV), Betrag(770.00));
}

TEST(ArbeitgeberTest, Unfallversicherung) {
  struct Case {
    const char* name;
    double sv;
    int16_t dvVerzicht;
    double bg;
  };
  // Ceiling 144000 / 12 = 12000 a month; rate 1.25 %. The accident insurance takes the pay of
  // social insurance (§ 14 SGB IV): the SV pay, to which only the tax-free surcharges of the
  // general tax-free amount (100) are added back; the company pension's free parts and a
  // direct insurance paid in addition within its flat-taxed part are no pay.
  const Case faelle[] = {
      // 3000 + 100 = 3100; 3100 x 1.25 = 3875 -> 38.75.
      {"direct insurance paid in addition", 3000, 0, 38.75},
      {"salary waiver", 3000, 1, 38.75},
      // 11900 + 100 = 12000, the ceiling: 12000 x 1.25 = 15000 -> 150.00.
      {"pay with tax-free parts above the ceiling", 11900, 0, 150.00},
      {"pay 15000", 15000, 1, 150.00},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Umgebung env;
    Rechenstand& rs = env.rs;
    LohnBasis& lohn = env.lohn;
    env.Angestellter(123, 1, c.sv);
    env.Umlagesaetze();
    rs.SteuerfreiAllg = 100;
    rs.SteuerfreiBAV = 200;
    rs.SteuerfreiDV = 50;
    rs.SteuerfreiMonat = 350;
    rs.BAVNurSteuerfrei = 0;
    rs.DVNurSteuerfrei = 1;
    rs.DVVerzicht = c.dvVerzicht;
    rs.DVBegrenzen = 1;
    rs.DVBeitrag = 80;
    BeschaeftigungFestlegen(env.k);
    Arbeitgeberrechnung(env.k);
    EXPECT_EQ(Betrag(lohn.BGMonat), Betrag(c.bg));
  }
}

// Every levy is the pay times the rate as decimals, rounded half up to cents like the
// contributions: an amount that ends on half a cent rounds up, whatever binary fraction holds
// the rate (1,5 typed as text, 0,06 held as a single).
TEST(ArbeitgeberTest, UmlagenAufHalbeCent) {
  struct Case {
    const char* name;
    Variant LohnBasis::*umlage;
    int16_t knappschaft;
    double sv;         // SV pay of the month (in the net one-off mode with the payment)
    const char* satz;  // the rate as typed (accident insurance, U1, U2)
    float einmal;      // an ordinary one-off payment
    const char* e0;    // the gross payment the net one-off search left in the month, or nullptr
    double betrag;
  };
  const Case faelle[] = {
      // A miner's 8.125 at 1,5 %: 8.125 x 1,5 / 100 = 121,875 -> 121,88 (the pay is below the
      // accident ceiling 144.000 / 12 = 12.000).
      {"accident insurance, miner", &LohnBasis::BGMonat, 1, 8125, "1,5", 0, nullptr, 121.88},
      // 8.125 x 1,3 / 100 = 105,625 -> 105,63; 1,3 is no binary fraction at all.
      {"accident insurance 1,3 %", &LohnBasis::BGMonat, 0, 8125, "1,3", 0, nullptr, 105.63},
      // 2.000,50 x 0,7 / 100 = 14,0035 -> 14,00: below half a cent rounds down.
      {"accident insurance, below half a cent", &LohnBasis::BGMonat, 0, 2000.5, "0,7", 0, nullptr, 14.00},
      // 3.012,50 x 0,44 / 100 = 13,255 -> 13,26.
      {"U2", &LohnBasis::U2Monat, 0, 3012.5, "0,44", 0, nullptr, 13.26},
      // 2.812,50 x 1,6 / 100 = 45,00 exactly.
      {"U1", &LohnBasis::U1Monat, 0, 2812.5, "1,6", 0, nullptr, 45.00},
      // Insolvency levy 2023 0,06 %: 2.475 x 0,06 / 100 = 1,485 -> 1,49.
      {"insolvency levy", &LohnBasis::U3Monat, 0, 2475, "1,6", 0, nullptr, 1.49},
      // A one-off payment of 8.125 at 1,5 %: 121,875 -> 121,88 in the one-off column.
      {"accident insurance on a one-off payment", &LohnBasis::BGEinmal, 0, 3000, "1,5", 8125, nullptr, 121.88},
      // Net one-off mode, E0 = 2.475 in the month's pay 5.000: 2.475 x 0,06 / 100 = 1,485 ->
      // 1,49 (0,06 held as a single is 0,0599999986…, which gave 1,48).
      {"insolvency levy, net one-off mode", &LohnBasis::U3Einmal, 0, 5000, "1,6", 0, "(2.475,00)", 1.49},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Umgebung env;
    Rechenstand& rs = env.rs;
    LohnBasis& lohn = env.lohn;
    env.Angestellter(123, 6, c.sv);
    env.Umlagesaetze();
    rs.KnappschaftVersichert = c.knappschaft;
    rs.SatzBG = Variant(std::string(c.satz));
    rs.SatzU1 = Variant(std::string(c.satz));
    rs.SatzU2 = Variant(std::string(c.satz));
    rs.EZBetrag = support::EuroWieGezeigt(c.einmal);
    if (c.e0) {
      rs.EinmalNettoModus = -1;
      lohn.Einmal(0).SetCaption(c.e0);
    }
    BeschaeftigungFestlegen(env.k);
    Arbeitgeberrechnung(env.k);
    EXPECT_EQ(Betrag(lohn.*c.umlage), Betrag(c.betrag));
  }
}

TEST(ArbeitgeberTest, PauschalsteuernDesArbeitgebers) {
  struct Case {
    const char* name;
    int16_t jahr;
    int16_t monat;
    double lohnMonat;  // social-insurance pay and taxable wage
    int16_t satz;      // flat wage-tax rate
    bool miniJob;      // mini-job options on, pay within the limit
    int16_t steuerArt;
    int16_t dvVerzicht;
    int16_t stAN;
    float einmal;
    const char* einmalFeld;  // caption of Einmal(0); in parentheses in the net one-off mode
    double agMonat;
    double agEinmal;
  };
  // Flat taxes of the month on PauschalBasis: 32.84 in all; church tax 7 %, surcharge 5.5 %,
  // so the factor of the employer's flat taxes is 1 + 0.07 + 0.055 = 1.125.
  const Case faelle[] = {
      // Short-term employment: the 25 % flat tax, its surcharge and its church tax, each cut
      // to cents: 250.00 + 13.75 + 17.50 = 281.25.
      {"short-term employment", 123, 1, 1000, 25, false, 1, 1, 1, 0, "0,00", 281.25, 0},
      // 333.33 x 25 % = 83.3325 -> 83.33; 5.5 % of it 4.58315 -> 4.58; 7 % of it 5.8331 ->
      // 5.83: 93.74 (one product 333.33 x 25 % x 1.125 = 93.7490625 kept the fractions).
      {"short-term employment, cents", 123, 1, 333.33, 25, false, 1, 1, 1, 0, "0,00", 93.74, 0},
      // With an ordinary one-off payment of 500 outside the month's wage: 125.00, 5.5 % of it
      // 6.875 -> 6.87, 7 % of it 8.75: 140.62 on the payment (one product gave 140.625).
      {"short-term with one-off payment", 123, 1, 1000, 25, false, 1, 1, 1, 500, "0,00", 281.25, 140.62},
      // Net one-off mode: the month's wage 1500 contains the gross payment 500, which the
      // month's part leaves out: 281.25 on the 1000 and 140.62 on the payment, as above.
      {"short-term, net one-off mode", 123, 1, 1500, 25, false, 1, 1, 1, 0, "(500,00)", 281.25, 140.62},
      // Mini-job taxed at 20 % by the employer: 400 x 20 % x 1.125 = 90.00.
      {"flat-taxed mini-job", 123, 1, 400, 20, true, 2, 1, 1, 0, "0,00", 90.00, 0},
      // The employer takes over the flat taxes of a direct insurance by salary waiver.
      {"salary waiver, employer bears", 123, 1, 3000, 20, false, 1, 1, 0, 0, "0,00", 32.84, 0},
      {"salary waiver, employee bears", 123, 1, 3000, 20, false, 1, 1, 1, 0, "0,00", 0, 0},
      // Paid out of a one-off payment: the flat taxes go to the one-off column.
      {"paid out of the payment", 123, 1, 3000, 20, false, 1, 0, 0, 1000, "0,00", 0, 32.84},
      {"paid in addition", 123, 1, 3000, 20, false, 1, 0, 0, 0, "0,00", 32.84, 0},
      // The mini-job's 20 % has its own rate: also where the direct-insurance law made the
      // flat-tax rate 0 (from 2005, new law), 300 x 20 % x 1.125 = 67.50. The tax, its
      // surcharge and its church tax are each cut to cents: 300.03 x 20 % = 60.006 -> 60.00,
      // 3.30, 4.20: 67.50 (one product 67.50675 rounded gave 67.51). Up to 1995 the rate was
      // 15 %: 400 x 15 % x 1.125 = 67.50.
      {"flat-taxed mini-job, flat-tax rate 0", 110, 5, 300, 0, true, 2, 1, 1, 0, "0,00", 67.50, 0},
      {"flat-taxed mini-job, cents", 110, 5, 300.03, 0, true, 2, 1, 1, 0, "0,00", 67.50, 0},
      {"flat-taxed mini-job 1995", 95, 5, 400, 15, true, 2, 1, 1, 0, "0,00", 67.50, 0},
      // The 2 % flat tax of a mini-job from April 2003: 450 x 2 % = 9.00; 300 x 2 % = 6.00;
      // half a cent rounds up: 450.25 x 2 % = 9.005, 9.01.
      {"2 % flat tax, half a cent", 113, 1, 450.25, 20, true, 0, 1, 1, 0, "0,00", 9.01, 0},
      {"2 % flat tax 2013", 113, 1, 450, 20, true, 0, 1, 1, 0, "0,00", 9.00, 0},
      {"2 % flat tax April 2003", 103, 4, 300, 20, true, 0, 1, 1, 0, "0,00", 6.00, 0},
      {"no 2 % flat tax in March 2003", 103, 3, 300, 20, true, 0, 1, 1, 0, "0,00", 0, 0},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Umgebung env;
    Rechenstand& rs = env.rs;
    LohnBasis& lohn = env.lohn;
    env.Angestellter(c.jahr, c.monat, c.lohnMonat);
    rs.StPflMonatslohn = Currency::FromDouble(c.lohnMonat);
    rs.GeringGrenze = c.miniJob ? static_cast<float>(c.lohnMonat) : 100.0f;
    rs.MiniJobOptionenAn = -1;
    rs.MiniJobSteuerArt = c.steuerArt;
    rs.PauschalsteuerSatz = c.satz;
    rs.KiStPauschalSatz = 7;
    rs.SoliSatz = 5.5f;
    rs.DVVerzicht = c.dvVerzicht;
    rs.PauschalStAN = c.stAN;
    rs.PauschalsteuerGesamt = 32.84f;
    lohn.PauschalsteuerAN = c.stAN * 32.84f;
    rs.EZBetrag = support::EuroWieGezeigt(c.einmal);
    lohn.Einmal(0).SetCaption(c.einmalFeld);
    rs.EinmalNettoModus = c.einmalFeld[0] == '(' ? -1 : 0;
    BeschaeftigungFestlegen(env.k);
    Arbeitgeberrechnung(env.k);
    EXPECT_EQ(Betrag(rs.AGPauschalsteuer), Betrag(c.agMonat));
    EXPECT_EQ(Betrag(lohn.AGPauschEinmal), Betrag(c.agEinmal));
    // The employee's flat taxes stand in the month's column with a salary waiver, else in
    // the one-off column.
    EXPECT_EQ(lohn.ANPauschMonat, c.dvVerzicht == 1 ? lohn.PauschalsteuerAN : 0.0f);
    EXPECT_EQ(lohn.ANPauschEinmal, c.dvVerzicht == 1 ? 0.0f : lohn.PauschalsteuerAN);
  }
}

TEST(ArbeitgeberTest, EinmalspalteOhneEinmalzahlung) {
  Umgebung env;
  Rechenstand& rs = env.rs;
  LohnBasis& lohn = env.lohn;
  env.Angestellter(123, 1, 3000);
  env.Umlagesaetze();
  // Values of an earlier run with a one-off payment.
  lohn.AGEinmalKV = lohn.AGEinmalPV = 99;
  lohn.EinmalSteuer = 500;
  lohn.EinmalSoli = 27.5f;
  lohn.EinmalKiSt = 45;
  lohn.Einmal(0).SetCaption("");  // never filled: becomes the number 0
  BeschaeftigungFestlegen(env.k);
  Arbeitgeberrechnung(env.k);

  EXPECT_EQ(lohn.Einmal(0).caption(), "0");
  EXPECT_EQ(lohn.UebANEinmalSoli, platform::Variant(0.0f));
  EXPECT_EQ(lohn.UebANEinmalKiSt, platform::Variant(0.0f));
  for (float wert : {lohn.UebANEinmalSteuer, lohn.UebANEinmalKV, lohn.UebANEinmalRV, lohn.UebANEinmalAV,
                     lohn.UebANEinmalPV, lohn.UebAGEinmalRV, lohn.UebAGEinmalAV, lohn.KammerEinmal, lohn.AGEinmalKV,
                     lohn.AGEinmalPV, lohn.AGEinmalRV, lohn.AGEinmalAV}) {
    EXPECT_EQ(wert, 0.0f);
  }
  EXPECT_EQ(lohn.U1Einmal, Variant(int16_t{0}));
  EXPECT_EQ(lohn.U2Einmal, Variant(int16_t{0}));
  EXPECT_EQ(lohn.U3Einmal, Variant(int16_t{0}));
  EXPECT_EQ(lohn.BGEinmal.ToDouble(), 0.0);
  // The month's shares contain no one-off part: 3000 x 14.6 / 200 = 219.00, 18.6 %: 279.00.
  EXPECT_EQ(Betrag(rs.AGAnteilKV), Betrag(219.00));
  EXPECT_EQ(Betrag(rs.AGAnteilRV), Betrag(279.00));
}

// A mini-job with a one-off payment: the employer's flat shares (and the low-earner rule's
// shares) are taken on the pay with the payment, the base of the personnel costs, and the
// personnel costs are the pay, the payment and the shown amounts. Pay 300, payment 200, no
// levies.
TEST(ArbeitgeberTest, MiniJobMitEinmalzahlung) {
  struct Case {
    const char* name;
    int16_t jahr, option, steuerArt;
    double agRV, agKV, agAV, agPV;
    double pauschalMonat, pauschalEinmal;
    double kosten;
  };
  const Case faelle[] = {
      // 500 x 30 / 200 = 75.00, 500 x 26 / 200 = 65.00; the 2 % flat tax on the pay and the
      // payment: 10.00, of which 6.00 on the pay and 4.00 on the payment;
      // 300 + 200 + 75.00 + 65.00 + 10.00.
      {"2023 flat rates", 123, 0, 0, 75.00, 65.00, 0, 0, 6.00, 4.00, 650.00},
      // Household job 5 % and 5 %: 500 x 10 / 200 = 25.00 each; 300 + 200 + 50.00 + 10.00.
      {"2023 household job", 123, 5, 0, 25.00, 25.00, 0, 0, 6.00, 4.00, 560.00},
      // Low-earner rule 2010 (19.9, 14.0 + 0.9, 2.8, 1.95), both halves on 500: 2 x 49.75,
      // 2 x 37.25, 2 x 7.00, 2 x 4.88 (4.875); 300 + 200 + 197.76.
      {"2010 low-earner rule", 110, 3, 1, 99.50, 74.50, 14.00, 9.76, 0, 0, 697.76},
      // Free of contributions, 20 % flat tax on the pay and on the payment, each with its
      // surcharge and church tax: 60 + 3.30 + 4.20 = 67.50 and 40 + 2.20 + 2.80 = 45.00;
      // 300 + 200 + 67.50 + 45.00.
      {"2023 flat taxation", 123, 4, 2, 0, 0, 0, 0, 67.50, 45.00, 612.50},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Umgebung env;
    Rechenstand& rs = env.rs;
    env.Angestellter(c.jahr, 1, 300, 14.0f);
    if (c.jahr == 110) {
      rs.BeitrSatzRV = 19.9f;
      rs.BeitrSatzAV = 2.8f;
      rs.BeitrSatzPV = 1.95f;
    }
    rs.MiniJobOptionenAn = -1;
    rs.MiniJobSVArt = c.option;
    rs.MiniJobSteuerArt = c.steuerArt;
    rs.PauschalsteuerSatz = 20;
    rs.SoliSatz = 5.5f;
    rs.StPflMonatslohn = Currency::FromDouble(300);
    rs.EZBetrag = support::Euro(200);
    rs.BruttoGesamt = 500;
    BeschaeftigungFestlegen(env.k);
    Arbeitgeberrechnung(env.k);
    BeschaeftigungFestlegen(env.k);
    MiniJobPersonalkosten(env.k);
    ErwarteAGAnteile(rs, c.agRV, c.agKV, c.agAV, c.agPV);
    EXPECT_EQ(Betrag(rs.AGPauschalsteuer), Betrag(c.pauschalMonat));
    EXPECT_EQ(Betrag(env.lohn.AGPauschEinmal), Betrag(c.pauschalEinmal));
    EXPECT_EQ(Betrag(rs.PersKosten), Betrag(c.kosten));
  }
}

TEST(ArbeitgeberTest, EinmalzahlungImLaufendenJahr) {
  struct Case {
    const char* name;
    int16_t dvVerzicht;
    double kv, pv, rv, av, u3;
  };
  // December 2023, pay 3000, one-off payment 3000: twelve months of 3000 plus 3000 stay below
  // every pro-rata ceiling, so the whole payment bears contributions. Rates: health 14.6 +
  // 1.6, care 3.4 (from July), pension 18.6, unemployment 2.6, insolvency 0.06.
  const Case faelle[] = {
      // 3000 x 16.2 / 200 = 243.00; x 3.4: 51.00; x 18.6: 279.00; x 2.6: 39.00; x 0.12: 1.80.
      {"direct insurance by waiver", 1, 243.00, 51.00, 279.00, 39.00, 1.80},
      // 100 of direct insurance paid out of the payment (tax-free law, within 4 % of the
      // ceiling) leaves 2900: 234.90, 49.30, 269.70, 37.70, 1.74.
      {"direct insurance out of the payment", 0, 234.90, 49.30, 269.70, 37.70, 1.74},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Umgebung env;
    Rechenstand& rs = env.rs;
    LohnBasis& lohn = env.lohn;
    env.Angestellter(123, 12, 3000);
    env.Umlagesaetze();
    rs.BeitrSatzKVZusatz = 1.6f;
    rs.EZBetrag = support::Euro(3000);
    rs.DVVerzicht = c.dvVerzicht;
    rs.DVNurSteuerfrei = 0;
    rs.DVBeitrag = 100;
    rs.DVBeitragGekappt = 100;
    lohn.EinmalSteuer = 812.5f;
    lohn.EinmalSoli = 0;
    lohn.EinmalKiSt = 73.12f;
    lohn.Einmal(0).SetCaption("3000,00 +");
    lohn.Einmal(4).SetCaption("255,00");
    lohn.Einmal(5).SetCaption("279,00");
    lohn.Einmal(6).SetCaption("39,00");
    lohn.Einmal(7).SetCaption("61,50");
    BeschaeftigungFestlegen(env.k);
    Arbeitgeberrechnung(env.k);

    EXPECT_EQ(Betrag(lohn.AGEinmalKV), Betrag(c.kv));
    EXPECT_EQ(Betrag(lohn.AGEinmalPV), Betrag(c.pv));
    EXPECT_EQ(Betrag(lohn.AGEinmalRV), Betrag(c.rv));
    EXPECT_EQ(Betrag(lohn.AGEinmalAV), Betrag(c.av));
    EXPECT_EQ(Betrag(lohn.U3Einmal), Betrag(c.u3));
    // The month's shares include the one-off parts: 243.00 + kv, 51.00 + pv, 279.00 + rv,
    // 39.00 + av.
    EXPECT_EQ(Betrag(rs.AGAnteilKV), Betrag(243.00 + c.kv));
    EXPECT_EQ(Betrag(rs.AGAnteilPV), Betrag(51.00 + c.pv));
    EXPECT_EQ(Betrag(rs.AGAnteilRV), Betrag(279.00 + c.rv));
    EXPECT_EQ(Betrag(rs.AGAnteilAV), Betrag(39.00 + c.av));

    // The overview's one-off column: the employee's parts as the panels show them.
    EXPECT_EQ(lohn.UebANEinmalSteuer, 812.5f);
    EXPECT_EQ(lohn.UebANEinmalKiSt, platform::Variant(73.12f));
    EXPECT_EQ(Betrag(lohn.UebANEinmalKV), Betrag(255.00));
    EXPECT_EQ(Betrag(lohn.UebANEinmalPV), Betrag(61.50));
    EXPECT_EQ(lohn.UebAGEinmalRV, lohn.AGEinmalRV);
    EXPECT_EQ(lohn.UebAGEinmalAV, lohn.AGEinmalAV);
    EXPECT_EQ(lohn.U1Einmal, Variant(int16_t{0}));
    EXPECT_EQ(lohn.U2Einmal, Variant(int16_t{0}));
    // Accident insurance on the payment less its SV-free premium, unrounded: 3000 x 1.25 % =
    // 37.5 by waiver, 2900 x 1.25 % = 36.25 out of the payment. The chamber levy's share is
    // that of the month's levy, and Nordrhein-Westfalen levies none.
    EXPECT_EQ(lohn.BGEinmal.ToDouble(), c.dvVerzicht == 1 ? 37.5 : 36.25);
    EXPECT_EQ(lohn.KammerEinmal, 0.0f);
  }
}

TEST(ArbeitgeberTest, Maerzklausel) {
  struct Case {
    const char* name;
    int16_t jahr;
    float kvVorjahr;
    int16_t ezModus;
    float bisherKV, bisherRV;
    int16_t gebiet;  // legal area of both ceilings; the employee lives in the West
    float einmal;
    double kv, pv, rv, av;
  };
  const Case faelle[] = {
      // February 2023, settled in December 2022: rates of 2022 (care 3.05, pension 18.6,
      // unemployment 2.4), health at the insurer's whole rate 15.9 (14.6 and the extra rate
      // 1.3, borne half by the employer since 2019): 3000 x 15.9 / 200 = 238.50, 45.75,
      // 279.00, 36.00.
      {"whole payment", 123, 15.9f, 0, 0, 0, 0, 3000, 238.50, 45.75, 279.00, 36.00},
      // Exact mode, 360 days, East legal area: health ceiling 12 x 4837.5 = 58050, so of
      // 57000 + 3000 only 1050 bears health and care: 1050 x 15.9 / 200 = 83.475 -> 83.48 and
      // 1050 x 3.05 / 200 = 16.0125 -> 16.01. The East pension ceiling 12 x 6750 = 81000
      // leaves 1000 of 80000 + 3000: 1000 x 18.6 / 200 = 93.00 and 1000 x 2.4 / 200 = 12.00
      // (the West ceiling 84600 would take the whole payment: 279.00).
      {"legal area of the ceilings", 123, 15.9f, 1, 57000, 80000, 1, 3000, 83.48, 16.01, 93.00, 12.00},
      // February 2002, settled in 2001 with the DM tables: 1000 EUR are 1955.83 DM. The health
      // ceiling 12 x 6525 = 78300 DM leaves 1300 of 77000 + 1955.83: 1300 x 13.5 / 200 =
      // 87.75 DM = 44.87 EUR (87.75 / 1.95583 = 44.8659); care 1.7 %: 11.05 DM = 5.65 EUR.
      // Pension 19.1 %: 1955.83 x 19.1 / 200 = 186.781765 -> 186.78 DM = 95.50 EUR (95.4991);
      // unemployment 6.5 %: 63.564475 -> 63.56 DM = 32.50 EUR (32.4977).
      {"2002 in DM", 102, 13.5f, 1, 77000, 0, 0, 1000, 44.87, 5.65, 95.50, 32.50},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Umgebung env;
    Rechenstand& rs = env.rs;
    LohnBasis& lohn = env.lohn;
    env.Angestellter(c.jahr, 2, 3000, c.kvVorjahr);
    rs.BeitrSatzKVZusatz = 1.6f;
    rs.MaerzKlausel = 1;
    rs.KVSatzVorjahr = c.kvVorjahr;
    rs.EZBetrag = support::EuroWieGezeigt(c.einmal);
    rs.EZModus = c.ezModus;
    rs.SVTageAnzahl = 360;
    rs.SVBruttoBisherKV = c.bisherKV;
    rs.SVBruttoBisherRV = c.bisherRV;
    rs.SVBruttoBisherAV = c.bisherRV;
    rs.BBGGebietKV = rs.BBGGebietRV = c.gebiet;
    BeschaeftigungFestlegen(env.k);
    Arbeitgeberrechnung(env.k);
    EXPECT_EQ(Betrag(lohn.AGEinmalKV), Betrag(c.kv));
    EXPECT_EQ(Betrag(lohn.AGEinmalPV), Betrag(c.pv));
    EXPECT_EQ(Betrag(lohn.AGEinmalRV), Betrag(c.rv));
    EXPECT_EQ(Betrag(lohn.AGEinmalAV), Betrag(c.av));
  }
}

TEST(ArbeitgeberTest, NettoEinmalmodus) {
  Umgebung env;
  Rechenstand& rs = env.rs;
  LohnBasis& lohn = env.lohn;
  // The net one-off search left the gross payment 1000 in the month's pay 4000 (no separate
  // one-off payment) and wrote the parts in parentheses.
  env.Angestellter(123, 1, 4000);
  env.Umlagesaetze();
  rs.EinmalNettoModus = -1;
  rs.EZBetrag = support::Euro(0);
  const char* felder[] = {"(1.000,00)", "(150,00)", "(8,25)", "(13,50)", "(81,00)", "(93,00)", "(13,00)", "(17,00)"};
  for (int i = 0; i <= 7; ++i) lohn.Einmal(i).SetCaption(felder[i]);
  BeschaeftigungFestlegen(env.k);
  Arbeitgeberrechnung(env.k);

  EXPECT_EQ(lohn.UebANEinmalSteuer, 150.0f);
  EXPECT_EQ(lohn.UebANEinmalSoli, platform::Variant(8.25f));
  EXPECT_EQ(lohn.UebANEinmalKiSt, platform::Variant(13.5f));
  EXPECT_EQ(lohn.UebANEinmalRV, 93.0f);
  EXPECT_EQ(lohn.UebANEinmalPV, 17.0f);
  // The employer's health part is his share with the payment less that without it:
  // 4000 x 7.3 % = 292.00 less 3000 x 7.3 % = 219.00: 73.00 (not the employee's panel).
  EXPECT_EQ(Betrag(lohn.AGEinmalKV), Betrag(73.00));
  // Care: 4000 x 3.05 / 200 = 61.00 less 3000 x 3.05 / 200 = 45.75: 15.25.
  EXPECT_EQ(Betrag(lohn.AGEinmalPV), Betrag(15.25));
  // Pension 372.00 - 279.00 = 93.00; unemployment 52.00 - 39.00 = 13.00.
  EXPECT_EQ(Betrag(lohn.UebAGEinmalRV), Betrag(93.00));
  EXPECT_EQ(Betrag(lohn.UebAGEinmalAV), Betrag(13.00));
  // Levies on E0 = 1000 to the cent: 1000 x 0.06 / 100 = 0.60, x 1.25: 12.50; no chamber
  // levy in Nordrhein-Westfalen, so no share of it.
  EXPECT_EQ(Betrag(lohn.U3Einmal), Betrag(0.60));
  EXPECT_EQ(lohn.BGEinmal.ToDouble(), 12.5);
  EXPECT_EQ(lohn.KammerEinmal, 0.0f);
  EXPECT_EQ(lohn.U1Einmal, Variant(int16_t{0}));
  // The month's levies leave E0 out, so that the pay owes each levy once: U1 1,6 % and U2
  // 0,44 % are never due on a payment and fall on 3000 alone (48,00 and 13,20, not 64,00 and
  // 17,60); insolvency 3000 x 0,06 % = 1,80 beside the payment's 0,60 (2,40 on the whole
  // 4000); accident 3000 x 1,25 % = 37,50 beside the payment's 12,50 (50,00 on 4000).
  EXPECT_EQ(Betrag(lohn.U1Monat), Betrag(48.00));
  EXPECT_EQ(Betrag(lohn.U2Monat), Betrag(13.20));
  EXPECT_EQ(Betrag(lohn.U3Monat), Betrag(1.80));
  EXPECT_EQ(Betrag(lohn.BGMonat), Betrag(37.50));

  // A mini-job's payment is mini-job pay in this mode too: each employer part is the amount on
  // the month's pay less that on the pay without the payment. Regular contributions: the
  // ordinary halves as above, no unemployment insurance.
  rs.GeringGrenze = 4000;
  rs.MiniJobOptionenAn = -1;
  rs.MiniJobSVArt = 2;
  BeschaeftigungFestlegen(env.k);
  Arbeitgeberrechnung(env.k);
  EXPECT_EQ(Betrag(lohn.AGEinmalKV), Betrag(73.00));
  EXPECT_EQ(Betrag(lohn.AGEinmalPV), Betrag(15.25));
  EXPECT_EQ(Betrag(lohn.UebAGEinmalRV), Betrag(93.00));
  EXPECT_EQ(lohn.UebAGEinmalAV, 0.0f);
  // The flat rates of 2023: health 13 % of 4000 = 520.00 less 13 % of 3000 = 390.00: 130.00;
  // pension 15 %: 600.00 - 450.00 = 150.00; no care or unemployment part.
  rs.MiniJobSVArt = 0;
  BeschaeftigungFestlegen(env.k);
  Arbeitgeberrechnung(env.k);
  EXPECT_EQ(Betrag(lohn.AGEinmalKV), Betrag(130.00));
  EXPECT_EQ(Betrag(lohn.UebAGEinmalRV), Betrag(150.00));
  EXPECT_EQ(lohn.UebAGEinmalAV, 0.0f);
  EXPECT_EQ(lohn.AGEinmalPV, 0.0f);
  rs.MiniJobOptionenAn = 0;

  // A panel that cannot be read counts as 0.
  lohn.Einmal(0).SetCaption("(");
  BeschaeftigungFestlegen(env.k);
  Arbeitgeberrechnung(env.k);
  EXPECT_EQ(lohn.BGEinmal.ToDouble(), 0.0);
}

TEST(ArbeitgeberTest, ZweiterAufrufGibtDasGleiche) {
  Umgebung env;
  Rechenstand& rs = env.rs;
  LohnBasis& lohn = env.lohn;
  // The overview and the report call the employer side again: the one-off parts must not be
  // added to the month's shares a second time.
  env.Angestellter(123, 12, 3000);
  env.Umlagesaetze();
  rs.BeitrSatzKVZusatz = 1.6f;
  rs.EZBetrag = support::Euro(3000);
  BeschaeftigungFestlegen(env.k);
  Arbeitgeberrechnung(env.k);
  BeschaeftigungFestlegen(env.k);
  Arbeitgeberrechnung(env.k);
  // 243.00 + 243.00, 51.00 + 51.00, 279.00 + 279.00, 39.00 + 39.00 (see the one-off test).
  EXPECT_EQ(Betrag(rs.AGAnteilKV), Betrag(486.00));
  EXPECT_EQ(Betrag(rs.AGAnteilPV), Betrag(102.00));
  EXPECT_EQ(Betrag(rs.AGAnteilRV), Betrag(558.00));
  EXPECT_EQ(Betrag(lohn.AGSVSumme), Betrag(1224.00));
}

}  // namespace
}  // namespace tarvex::core
