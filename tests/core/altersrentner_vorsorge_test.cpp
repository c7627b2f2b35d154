// A working old-age pensioner: the age and the statutory old-age pension ticked, the pension and
// unemployment rates off. From 2010 the Vorsorgepauschale's pension part belongs only to an
// employee compulsorily insured in the statutory pension insurance (§ 39b Abs. 2 Satz 5 Nr. 3
// Buchst. a EStG); this employee is free of it (§ 5 Abs. 4 SGB VI), so his wage tax is the
// official program's with KRV = 2 and the general table: no pension part, the health and care
// part of his statutory insurance. The month, the one-off payment, the computation copy the
// comparisons run on and the tables all take it.
//
// The official program's flow as every expected figure below is derived (LZZ 2, KRV 2, PKV 0,
// no children, no tax-card allowance; the one-off payment as a sonstiger Bezug with the year
// without it JRE4 = 12 x the month's pay):
//   RE4: ZRE4J = 12 x pay.
//   Age relief ALTE (ALTER1 = 1, AJAHR the year after the 64th birthday's year): share of the
//     year's cohort x (ZRE4J less pensions, none here), rounded up to euros, at most the cap;
//     every row's wage exceeds the cap: 2010 cohort 32 % / 1520, 2014 cohort 25,6 % / 1216,
//     2020 cohort 16 % / 760, 2021 cohort 15,2 % / 722.
//   ZRE4 = ZRE4J - ALTE; ZRE4VP = ZRE4J (the Vorsorgepauschale takes the wage before the relief).
//   ZTABFB = ANP + SAP 36; KZTAB 2 in class III, else 1.
//   VSP1 (pension part) = 0 with KRV 2.
//   VSP2 = 12 % of ZRE4VP cut to cents, at most 1900 (class III 3000); VSPN = VSP1 + VSP2
//     rounded up to euros.
//   VSP3 = min(ZRE4VP, annual health ceiling) x (KVSATZAN + PVSATZAN), cut to cents; VSP =
//     VSP3 + VSP1 rounded up; the larger of VSP and VSPN.
//   ZVE = ZRE4 - ZTABFB - VSP; X = Int(ZVE / KZTAB); ST = the tariff of X floored, x KZTAB.
//   Month: LSTLZZ = Int(100 x ST / 12) / 100. One-off payment: STS = ST(ZRE4J + payment) -
//     ST(ZRE4J), the relief capped in both.
// Period parameters (ANP; health ceiling; KVSATZAN + PVSATZAN, no childless surcharge):
//   2010: ANP 920; 45000; 0,076 + 0,00975 = 0,08575. Tariff 2010 and 2012: zone 2 up to 13469
//     (912,17 y + 1400) y, y = (X - 8004) / 10000; zone 3 (228,74 z + 2397) z + 1038,
//     z = (X - 13469) / 10000.
//   2012: ANP 1000; 45900; 0,079 + 0,00975 = 0,08875.
//   2016 (extra rate 0): ANP 1000; 50850; 0,07 + 0 + 0,01175 = 0,08175. Tariff: zone 3
//     (225,40 z + 2397) z + 952,48, z = (X - 13669) / 10000.
//   January 2022 (extra rate 1,3): ANP 1000; 58050; 0,07 + 0,0065 + 0,01525 = 0,09175. Tariff
//     up to May: zone 3 (206,43 z + 2397) z + 938,24, z = (X - 14926) / 10000.
//   June 2022: ANP 1200, the rest as January; tariff from June: zone 3 (206,43 z + 2397) z +
//     869,32, z = (X - 14926) / 10000.
//   June 2023 (extra rate 1,6): ANP 1230; 59850; 0,07 + 0,008 + 0,01525 = 0,09325. Tariff:
//     zone 2 (979,18 y + 1400) y, y = (X - 10908) / 10000; zone 3 (192,59 z + 2397) z + 966,53,
//     z = (X - 15999) / 10000.
// Pay 3000 (ZRE4J 36000), payment 3000 (ZRE4J 39000). VSP3 of 36000 and 39000 (VSPN 1900 or
// 3000 stays below it in every row except 2016 class III):
//   2010 3087,00 -> 3087 and 3344,25 -> 3345; 2012 3195,00 and 3461,25 -> 3462;
//   2016 2943,00 (class III: VSPN 3000) and 3188,25 -> 3189; 2022 3303,00 and 3578,25 -> 3579;
//   2023 3357,00 and 3636,75 -> 3637.

#include <gtest/gtest.h>

#include "core/rechnung/neuberechnung.hpp"
#include "core/rechnung/rechenkopie.hpp"
#include "core/tarif/altersfreiheit.hpp"
#include "rechen_fixture.hpp"
#include "tests/support/betraege.hpp"

namespace tarvex::core {
namespace {

using support::InCent;

// The pension-receipts tab's two ticks as it leaves them: age relief from the birth year, the
// pension and unemployment rates (and the miners' extra rate) switched off.
void Altersrentner(Rechenstand& rs, int geburtsjahr) {
  rs.Alter64 = 1;
  rs.GeburtsjahrIndex = static_cast<int16_t>(geburtsjahr - 1939);
  rs.AltersrentenBezug = 1;
  rs.RVSatzAn = rs.AVSatzAn = rs.KnappSatzAn = 0.0f;
}

struct Zeitraum {
  const char* name;
  int16_t jahr, monat;
  float kvSatz;                 // the reduced rate the tab sets for a pensioner from 2009
  const char* zusatz;           // the extra health rate as typed
  int geburtsjahr;              // the relief's cohort is the year of the 65th birthday
  double vorsorge1, vorsorge3;  // the month's Vorsorgepauschale, classes I and III
  double monat1, einmal1, monat3, einmal3;
};

// Derivations (X, then the tariff; month = Int(100 ST / 12) / 100):
//   2010 I:   36000 - 1520 - 956 - 3087 = 30437: z 1,6968 -> 5763,80 -> 5763 -> 480,25;
//             39000 - 1520 - 956 - 3345 = 33179: z 1,9710 -> 6651,11 -> 6651; payment 888.
//   2010 III: 30437 / 2 -> 15218: z 0,1749 -> 1464,23 -> 1464 x 2 = 2928 -> 244,00;
//             33179 / 2 -> 16589: z 0,3120 -> 1808,13 -> 1808 x 2 = 3616; payment 688.
//   2012 I:   36000 - 1520 - 1036 - 3195 = 30249: z 1,6780 -> 5704,23 -> 5704 -> 475,33;
//             39000 - 1520 - 1036 - 3462 = 32982: z 1,9513 -> 6586,21 -> 6586; payment 882.
//   2012 III: 15124: z 0,1655 -> 1440,97 -> 2880 -> 240,00; 16491: z 0,3022 -> 1783,26 ->
//             3566; payment 686.
//   2016 I:   36000 - 1216 - 1036 - 2943 = 30805: z 1,7136 -> 5721,85 -> 5721 -> 476,75;
//             39000 - 1216 - 1036 - 3189 = 33559: z 1,9890 -> 6611,82 -> 6611; payment 890.
//   2016 III: 36000 - 1216 - 1036 - 3000 = 30748 / 2 -> 15374: z 0,1705 -> 1367,72 -> 2734 ->
//             227,83; 33559 / 2 -> 16779: z 0,3110 -> 1719,75 -> 3438; payment 704.
//   Jan 2022 I:   36000 - 760 - 1036 - 3303 = 30901: z 1,5975 -> 5294,26 -> 5294 -> 441,16;
//                 39000 - 760 - 1036 - 3579 = 33625: z 1,8699 -> 6142,18 -> 6142; payment 848.
//   Jan 2022 III: 15450: z 0,0524 -> 1064,41 -> 2128 -> 177,33; 16812: z 0,1886 -> 1397,66 ->
//                 2794; payment 666.
//   Jun 2022 I:   36000 - 760 - 1236 - 3303 = 30701: z 1,5775 -> 5164,29 -> 5164 -> 430,33;
//                 39000 - 760 - 1236 - 3579 = 33425: z 1,8499 -> 6009,96 -> 6009; payment 845.
//   Jun 2022 III: 15350: z 0,0424 -> 971,32 -> 1942 -> 161,83; 16712: z 0,1786 -> 1304,01 ->
//                 2608; payment 666.
//   Jun 2023 I:   36000 - 722 - 1266 - 3357 = 30655: z 1,4656 -> 4893,25 -> 4893 -> 407,75;
//                 39000 - 722 - 1266 - 3637 = 33375: z 1,7376 -> 5713,04 -> 5713; payment 820.
//   Jun 2023 III: 15327 in zone 2: y 0,4419 -> 809,87 -> 1618 -> 134,83; 16687: z 0,0688 ->
//                 1132,36 -> 2264; payment 646.
// The official program with KRV 0 (the pension part kept) gives 431,16 in 2012, 420,75 in 2016,
// 356,91 in June 2022 and 326,91 in June 2023 (class I), which the month showed before.
const Zeitraum kZeitraeume[] = {
    {"2010", JC(2010), 6, 13.4f, "0", 1945, 3087, 3087, 480.25, 888, 244.00, 688},
    {"2012", JC(2012), 6, 14.0f, "0", 1945, 3195, 3195, 475.33, 882, 240.00, 686},
    {"2016", JC(2016), 6, 14.0f, "0", 1949, 2943, 3000, 476.75, 890, 227.83, 704},
    {"January 2022", JC(2022), 1, 14.0f, "1,3", 1955, 3303, 3303, 441.16, 848, 177.33, 666},
    {"June 2022", JC(2022), 6, 14.0f, "1,3", 1955, 3303, 3303, 430.33, 845, 161.83, 666},
    {"June 2023", JC(2023), 6, 14.0f, "1,6", 1956, 3357, 3357, 407.75, 820, 134.83, 646},
};

struct Ergebnis {
  double vorsorge = 0;
  double lohnsteuerMonat = 0;  // the month's wage tax without the payment's
  double einmalsteuer = 0;
  double rv = 0, av = 0;
};

Ergebnis Rechnen(const Zeitraum& z, int16_t klasse, float einmalzahlung) {
  testing::Rechenumgebung u;
  u.Grundprofil(z.jahr, z.monat, z.kvSatz);
  u.lohn.KVPLUSCmb.SetText(z.zusatz);
  Altersrentner(u.rs, z.geburtsjahr);
  u.rs.LStKlasse = klasse;
  u.rs.EZBetrag = support::EuroWieGezeigt(einmalzahlung);
  u.rs.EZModus = 0;
  u.Brutto(3000);
  Neuberechnung(u.k);
  Ergebnis e;
  e.vorsorge = u.k.lauf.VorsorgeBetrag.ToDouble();
  e.einmalsteuer = u.lohn.EinmalSteuer;
  e.lohnsteuerMonat = u.lohn.LStMonat.ToDouble() - e.einmalsteuer;
  e.rv = u.lohn.ANBeitragRV;
  e.av = u.lohn.ANBeitragAV;
  return e;
}

TEST(AltersrentnerVorsorge, WageTaxAsTheOfficialProgramWithoutPensionInsurance) {
  for (const Zeitraum& z : kZeitraeume) {
    struct Klasse {
      int16_t klasse;
      double vorsorge, monat, einmal;
    };
    for (const Klasse& k : {Klasse{1, z.vorsorge1, z.monat1, z.einmal1}, Klasse{3, z.vorsorge3, z.monat3, z.einmal3}}) {
      SCOPED_TRACE(::testing::Message() << z.name << ", class " << k.klasse);
      const Ergebnis ohne = Rechnen(z, k.klasse, 0);
      EXPECT_EQ(ohne.vorsorge, k.vorsorge);
      EXPECT_EQ(InCent(ohne.lohnsteuerMonat), InCent(k.monat));
      EXPECT_EQ(ohne.einmalsteuer, 0);
      const Ergebnis mit = Rechnen(z, k.klasse, 3000);
      EXPECT_EQ(InCent(mit.lohnsteuerMonat), InCent(k.monat));
      EXPECT_EQ(InCent(mit.einmalsteuer), InCent(k.einmal));
      // The contributions stay those of the exempt employee.
      EXPECT_EQ(mit.rv, 0);
      EXPECT_EQ(mit.av, 0);
    }
  }
}

// June 2022, class I, 3000, extra rate 1,3, born 1955, church tax 9 %: wage tax 430,33 (above),
// church tax Int(9 x 430,33) / 100 = 38,72, Vorsorgepauschale 3.303. The contributions are
// those the computation charged before: health 3000 x (14,0 + 1,3) / 2 % = 229,50, care 3000 x
// 1,525 % = 45,75, no pension, no unemployment; with a payment of 3000 the same again on it
// (June: five earlier months of 3000 leave the ceilings' room), 459,00 and 91,50; the
// payment's church tax Int(9 x 845) / 100 = 76,05.
TEST(AltersrentnerVorsorge, ChurchTaxAndContributionsOfJune2022) {
  const Zeitraum& juni = kZeitraeume[4];
  for (const float einmal : {0.0f, 3000.0f}) {
    SCOPED_TRACE(einmal);
    testing::Rechenumgebung u;
    u.Grundprofil(juni.jahr, juni.monat, juni.kvSatz, 9.0f);
    u.lohn.KVPLUSCmb.SetText(juni.zusatz);
    Altersrentner(u.rs, juni.geburtsjahr);
    u.rs.EZBetrag = support::EuroWieGezeigt(einmal);
    u.Brutto(3000);
    Neuberechnung(u.k);
    const bool mit = einmal > 0;
    EXPECT_EQ(u.lohn.Vorsorgepauschale.caption(), "3303  €");
    EXPECT_EQ(InCent(u.lohn.LStMonat), mit ? 43033 + 84500 : 43033);
    EXPECT_EQ(InCent(u.lohn.KiStMonat), mit ? 3872 + 7605 : 3872);
    EXPECT_EQ(InCent(u.lohn.ANBeitragKV), mit ? 45900 : 22950);
    EXPECT_EQ(InCent(u.lohn.ANBeitragPV), mit ? 9150 : 4575);
    EXPECT_EQ(InCent(u.lohn.ANBeitragRV), 0);
    EXPECT_EQ(InCent(u.lohn.ANBeitragAV), 0);
  }
}

// The pension part stays wherever the employee is insured: with the age tick alone (no
// pension drawn, the rates on), and where the clerk switched the pension rate on again for a
// pensioner who waived the exemption (he pays the contribution). June 2022, class I, 3000,
// extra rate 1,3, born 1955 (relief 760): KRV 0: VSP1 = cut(cut(36000 x 88 %) x 9,3 %) =
// 31680,00 x 0,093 = 2946,24; VSP = 2946,24 + 3303,00 rounded up = 6250 (VSPN 4847);
// X = 36000 - 760 - 1236 - 6250 = 27754: z 1,2828 -> 4283,89 -> 4283 -> 356,91.
// Before 2010 the clerk's table alone decides: June 2009 with both ticks takes the general
// table's Vorsorgepauschale as with the age tick alone.
TEST(AltersrentnerVorsorge, PensionPartWhereTheEmployeeIsInsured) {
  struct Fall {
    const char* name;
    int16_t jahr;
    bool rente;     // the pension drawn
    bool rvSatzAn;  // the pension rate on
  };
  const Fall faelle[] = {
      {"age tick alone", JC(2022), false, true},
      {"exemption waived", JC(2022), true, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    testing::Rechenumgebung u;
    u.Grundprofil(f.jahr, 6, 14.0f);
    u.lohn.KVPLUSCmb.SetText("1,3");
    Altersrentner(u.rs, 1955);
    u.rs.AltersrentenBezug = f.rente ? 1 : 0;
    u.rs.RVSatzAn = u.rs.AVSatzAn = f.rvSatzAn ? 1.0f : 0.0f;
    u.Brutto(3000);
    Neuberechnung(u.k);
    EXPECT_EQ(u.k.lauf.VorsorgeBetrag.ToDouble(), 6250);
    EXPECT_EQ(InCent(u.lohn.LStMonat), 35691);
    // 3000 x 18,6 % / 2 = 279,00.
    EXPECT_EQ(InCent(u.lohn.ANBeitragRV), 27900);
    EXPECT_FALSE(u.k.lauf.Altersfrei.rentenversicherungsfrei);
  }

  const auto vorsorge2009 = [](bool rente) {
    testing::Rechenumgebung u;
    u.Grundprofil(JC(2009), 6, 14.0f);
    Altersrentner(u.rs, 1940);
    if (!rente) {
      u.rs.AltersrentenBezug = 0;
      u.rs.RVSatzAn = u.rs.AVSatzAn = 1.0f;
    }
    u.Brutto(3000);
    Neuberechnung(u.k);
    return u.k.lauf.VorsorgeBetrag.ToDouble();
  };
  EXPECT_EQ(vorsorge2009(true), vorsorge2009(false));
  EXPECT_EQ(AltersfreiheitBestimmen(Rechenstand{}, 1).vorsorgetabelle, 1);
}

// The decision itself. The Vorsorgepauschale: from 2010, both ticks and no pension
// contribution; the clerk's special table stays special. Free of a branch: past the age (the
// age tick, an employment liable to social insurance) with that branch's rate off, pension or
// not; a rate switched back on makes him insured in that branch, whatever the pension tick.
TEST(AltersrentnerVorsorge, OneRuleForTheBranchesAndTheVorsorgepauschale) {
  struct Fall {
    const char* name;
    int16_t jahr, alter64, rente, svPflicht;
    float rvSatz, avSatz;
    int16_t tabelle, erwartet;
    bool rvFrei, avFrei;
  };
  const Fall faelle[] = {
      {"2010, exempt pensioner", JC(2010), 1, 1, 1, 0.0f, 0.0f, 0, 1, true, true},
      {"2023, exempt pensioner", JC(2023), 1, 1, 1, 0.0f, 0.0f, 0, 1, true, true},
      {"2009, exempt pensioner", JC(2009), 1, 1, 1, 0.0f, 0.0f, 0, 0, true, true},
      {"2009, special table", JC(2009), 1, 1, 1, 0.0f, 0.0f, 1, 1, true, true},
      {"2023, age alone, rates off", JC(2023), 1, 0, 1, 0.0f, 0.0f, 0, 0, true, true},
      {"2023, both rates back on", JC(2023), 1, 1, 1, 18.6f, 2.6f, 0, 0, false, false},
      {"2023, unemployment rate alone back on", JC(2023), 1, 1, 1, 0.0f, 2.6f, 0, 1, true, false},
      {"2023, pension rate alone back on", JC(2023), 1, 1, 1, 18.6f, 0.0f, 0, 0, false, true},
      {"2023, rates off without the ticks", JC(2023), 0, 0, 1, 0.0f, 0.0f, 0, 0, false, false},
      {"2023, free of social insurance as a whole", JC(2023), 1, 1, 0, 0.0f, 0.0f, 0, 1, false, false},
      {"2023, special table", JC(2023), 0, 0, 1, 0.0f, 0.0f, 1, 1, false, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Rechenstand rs;
    rs.JahrCode = f.jahr;
    rs.Alter64 = f.alter64;
    rs.AltersrentenBezug = f.rente;
    rs.SVPflicht = f.svPflicht;
    rs.BeitrSatzRV = f.rvSatz;
    rs.BeitrSatzAV = f.avSatz;
    const Altersfreiheit a = AltersfreiheitBestimmen(rs, f.tabelle);
    EXPECT_EQ(a.vorsorgetabelle, f.erwartet);
    EXPECT_EQ(a.rentenversicherungsfrei, f.rvFrei);
    EXPECT_EQ(a.arbeitslosenversicherungsfrei, f.avFrei);
  }
}

// The computation copy the comparisons, the staffel and the searches' side runs compute on
// takes the same Vorsorgepauschale: June 2022, class I, born 1955, extra rate 1,3 at 3000
// gives 430,33 as above; at 4000: ZRE4J 48000, VSP3 48000 x 0,09175 = 4404,00, X = 48000 -
// 760 - 1236 - 4404 = 41600: z 2,6674 -> 8731,83 -> 8731 -> 727,58.
TEST(AltersrentnerVorsorge, ComputationCopyTakesTheSameVorsorgepauschale) {
  testing::Rechenumgebung u;
  u.Grundprofil(JC(2022), 6, 14.0f);
  u.lohn.KVPLUSCmb.SetText("1,3");
  Altersrentner(u.rs, 1955);
  u.Brutto(3000);
  Neuberechnung(u.k);
  Rechenkopie kopie(u.rs, u.lohn, 0x000000FF);
  kopie.BruttoSetzen(3000);
  EXPECT_EQ(InCent(kopie.lohn.LStMonat), 43033);
  kopie.BruttoSetzen(4000);
  EXPECT_EQ(InCent(kopie.lohn.LStMonat), 72758);
}

}  // namespace
}  // namespace tarvex::core
