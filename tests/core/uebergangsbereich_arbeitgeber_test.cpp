// The employer's pension and unemployment shares in the transition zone through the whole
// recomputation, where they are not the ordinary halves of an insured employee:
// - a member of the miners' scheme bears what he would bear in the general scheme; the
//   employer bears the rest of the miners' contribution on the zone's reduced base (§ 168
//   Abs. 3 SGB VI with § 163 Abs. 10 SGB VI, from October 2022 § 20 Abs. 2a SGB IV), in every
//   zone period;
// - for an old-age pensioner, exempt from pension and unemployment insurance, the employer
//   pays its halves (§ 172 Abs. 1 SGB VI, § 346 Abs. 3 SGB III) on the pay: the reduced base
//   is one of insured employees only.
// In the month's shares, a one-off payment's parts (the overview's one-off column) and the
// personnel costs. Every figure is derived by hand from the law of its period.
//
// Notation: ANB(E, r) = E × r / 200 rounded half up to cents (half a contribution at the total
// rate r), ANZ(E, r) = E × r / 100 rounded once (a whole contribution). V the pay, BE the
// reduced base: to 2012 F × 400 + (2 − F) × (V − 400); from 2013 F × G + (U / (U − G) − G /
// (U − G) × F) × (V − G), rounded to cents; from October 2022 the employee's own base BA =
// U / (U − 520) × (V − 520). Factors and bounds: April-December 2003 F 0,5995 (400/800); 2013
// under the old law up to 450 the 2012 formula with F 0,7605, above it F 0,7605, G 450, U 850;
// July 2019 F 0,7566 (450/1300); 2021 F 0,7509 (450/1300); October-December 2022 F 0,7009
// (520/1600); 2023 F 0,6922 (520/2000). Rates: pension 19,5 % (2003), 18,9 % (2013), 18,6 %
// (2019-2023); the miners' scheme 25,9 %, 25,1 %, 24,7 %; unemployment 6,5 %, 3,0 %, 2,5 %
// (2019), 2,4 % (2021, 2022), 2,6 % (2023).
// The employee's general-scheme pension share: to September 2022 2 × ANB(BE) − ANB(V), from
// October 2022 2 × ANB(BA, r / 2). The miners' contribution is not shared in halves: ANZ(BE,
// miners' rate) less the employee's share is the employer's.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "core/rechnung/arbeitgeber.hpp"
#include "core/rechnung/beschaeftigung.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "core/tarif/kalender.hpp"
#include "rechen_fixture.hpp"
#include "tests/support/betraege.hpp"

namespace tarvex::core {
namespace {

using support::InCent;
using testing::Rechenumgebung;

enum class Gebiet { West, Ost };
enum class Person {
  Versichert,
  Knappschaft,
  Altersrentner,
  KnappschaftAltersrentner,
  UeberAltersgrenze,
  UeberAltersgrenzeOhneRV,
  AltersrentnerSaetzeAn,            // both ticks, the clerk switched the pension and unemployment rates back on
  AltersrentnerNurAVAn,             // both ticks, the unemployment rate alone back on
  KnappschaftAltersrentnerSaetzeAn  // a miner with both ticks, the rates back on
};

// A profile of the period in the zone: class I, parent (no care adjustment), health 14,6 %
// (2003: 14,3 %) with the extra rate typed into its box (0 before 2015), the zone rules on,
// West (Nordrhein-Westfalen) or East (Brandenburg), no levies.
struct Zonenmonat : Rechenumgebung {
  Zonenmonat(int jahr, int16_t monat, Gebiet gebiet, Person person, int16_t altRecht = 0) {
    Grundprofil(JC(jahr), monat, jahr < 2009 ? 14.3f : 14.6f);
    lohn.KVPLUSCmb.SetText(jahr >= 2019 ? "1,6" : "0");
    rs.KVSonderbeitragBis2014 = jahr < 2015 ? 1 : 0;
    rs.GleitzoneAn = -1;
    rs.MiniJobOptionenAn = -1;
    rs.GleitAltRecht = altRecht;
    rs.PVKinderlosZuschlag = 0;
    rs.PVElternteil = 1;
    rs.PVKinderStufe = 1;
    rs.PVZuAbschlag = 0;
    const auto ost = static_cast<int16_t>(gebiet == Gebiet::Ost ? 1 : 0);
    rs.LandNeu = rs.BBGGebietKV = rs.BBGGebietRV = ost;
    rs.LandIndex = ost == 1 ? int16_t{1} : int16_t{7};
    rs.KnappschaftVersichert = person == Person::Knappschaft || person == Person::KnappschaftAltersrentner ||
                                       person == Person::KnappschaftAltersrentnerSaetzeAn
                                   ? 1
                                   : 0;
    if (person == Person::UeberAltersgrenze || person == Person::UeberAltersgrenzeOhneRV) {
      // Past the standard age without a pension: the unemployment rate off, the pension rate
      // on unless the employee left the pension insurance too.
      rs.Alter64 = 1;
      rs.AltersrentenBezug = 0;
      rs.AVSatzAn = 0;
      if (person == Person::UeberAltersgrenzeOhneRV) rs.RVSatzAn = 0;
    } else if (person == Person::Altersrentner || person == Person::KnappschaftAltersrentner) {
      // The pensioner box: past the age, a pension drawn, the pension, miners' and
      // unemployment rates off.
      rs.Alter64 = 1;
      rs.AltersrentenBezug = 1;
      rs.RVSatzAn = rs.AVSatzAn = rs.KnappSatzAn = 0;
    } else if (person == Person::AltersrentnerSaetzeAn || person == Person::AltersrentnerNurAVAn ||
               person == Person::KnappschaftAltersrentnerSaetzeAn) {
      // Both ticks, and the clerk switched rates back on (an employee not yet at the standard
      // age is insured).
      rs.Alter64 = 1;
      rs.AltersrentenBezug = 1;
      if (person == Person::AltersrentnerNurAVAn) rs.RVSatzAn = rs.KnappSatzAn = 0;
    }
    Berechnungsjahrsetzen(rs, JC(jahr));
  }
  void Rechnen(double brutto, double einmal = 0) {
    rs.EZBetrag = support::Euro(einmal);
    const auto euro = static_cast<int16_t>(brutto);
    Brutto(euro, static_cast<int16_t>(std::lround((brutto - euro) * 100)));
    Neuberechnung(k);
  }
};

struct Fall {
  const char* name;
  int jahr;
  int16_t monat;
  Gebiet gebiet;
  double brutto;
  double be;         // the reduced base
  double agRV;       // the employer's pension share of the month
  double anRV = -1;  // the employee's, where it is checked
  int16_t altRecht = 0;
};

// A miner in every zone period, at the lower limit (a cent above the mini-job limit), the
// upper limit (BE = V) and between. The old figure, the ordinary employer share on the whole
// pay, in brackets where it differs.
TEST(UebergangsbereichKnappschaft, ArbeitgeberTraegtDenRestDesKnappschaftsbeitragsAufDieGeminderteBasis) {
  const Fall faelle[] = {
      // June 2003, 400,01: BE = 239,80 + 1,4005 × 0,01 = 239,81; employee 2 × ANB(239,81,
      // 19,5) − ANB(400,01, 19,5) = 2 × 23,38 (23,381475) − 39,00 (39,000975) = 7,76; miners'
      // ANZ(239,81, 25,9) = 62,11 (62,11079); employer 54,35 (64,60).
      {"June 2003 at the lower limit", 2003, 6, Gebiet::West, 400.01, 239.81, 54.35, 7.76},
      // 401: BE = 239,80 + 1,4005 = 241,20; employee 2 × 23,52 (23,517) − 39,10 (39,0975) =
      // 7,94; miners' 62,47 (62,4708); employer 54,53 (64,76).
      {"June 2003 between", 2003, 6, Gebiet::West, 401, 241.20, 54.53, 7.94},
      // 600: BE = 239,80 + 1,4005 × 200 = 519,90; employee 2 × 50,69 − 58,50 = 42,88;
      // miners' 134,65 (134,6541); employer 91,77 (96,90).
      {"June 2003 East", 2003, 6, Gebiet::Ost, 600, 519.90, 91.77, 42.88},
      // 800, the upper limit: BE = 800; employee 78,00; miners' 207,20; employer 129,20 as
      // the ordinary 16,15 % of 800.
      {"June 2003 at the upper limit", 2003, 6, Gebiet::West, 800, 800, 129.20, 78.00},
      // June 2013, old law, 430 (2012 formula, F 0,7605): BE = 304,20 + 1,2395 × 30 =
      // 341,385 -> 341,39; employee 2 × 32,26 (32,261355) − 40,64 (40,635) = 23,88; miners'
      // ANZ(341,39, 25,1) = 85,69 (85,68889); employer 61,81 (67,30).
      {"June 2013 old law", 2013, 6, Gebiet::West, 430, 341.39, 61.81, 23.88, 1},
      // 800 under the old law (its upper limit), above 450 the 2013 formula: BE = 342,225 +
      // (2,125 − 0,8555625) × 350 = 786,528 -> 786,53; employee 2 × 74,33 (74,327085) −
      // 75,60 = 73,06; miners' 197,42 (197,41903); employer 124,36 (125,20).
      {"June 2013 old law at its upper limit", 2013, 6, Gebiet::Ost, 800, 786.53, 124.36, 73.06, 1},
      // July 2019, 450,01: BE = 340,47 + (1300/850 − 450/850 × 0,7566) × 0,01 = 340,48;
      // employee 2 × 31,66 (31,66464) − 41,85 (41,85093) = 21,47; miners' 84,10 (84,09856);
      // employer 62,63 (69,30).
      {"July 2019 at the lower limit", 2019, 7, Gebiet::West, 450.01, 340.48, 62.63, 21.47},
      // 1000: BE = 961,34; employee 2 × 89,40 − 93,00 = 85,80; miners' 237,45 (237,45098);
      // employer 151,65 (154,00).
      {"July 2019 East", 2019, 7, Gebiet::Ost, 1000, 961.34, 151.65, 85.80},
      // 1300, the upper limit: employee 120,90, miners' 321,10, employer 200,20 (= 15,4 %).
      {"July 2019 at the upper limit", 2019, 7, Gebiet::West, 1300, 1300, 200.20, 120.90},
      // June 2021, 662: BE = 337,905 + (1300/850 − 450/850 × 0,7509) × 212 = 577,86;
      // employee 2 × 53,74 (53,74098) − 61,57 (61,566) = 45,91; miners' 142,73 (142,73142);
      // employer 96,82 (101,95).
      {"June 2021", 2021, 6, Gebiet::West, 662, 577.86, 96.82, 45.91},
      // October 2022, 520,01: BE = 364,468 + (1600/1080 − 520/1080 × 0,7009) × 0,01 =
      // 364,48; BA = 0,01, employee 2 × ANB(0,01, 9,3) = 0; miners' ANZ(364,48, 24,7) = 90,03
      // (90,02656); employer 90,03 (67,80, the general total 2 × 33,90 less nothing).
      {"October 2022 at the lower limit", 2022, 10, Gebiet::West, 520.01, 364.48, 90.03, 0},
      // 1000: BE = 913,59, BA = 711,11; employee 2 × 33,07 (33,066615) = 66,14; miners'
      // 225,66 (225,65673); employer 159,52 (103,78).
      {"October 2022 East", 2022, 10, Gebiet::Ost, 1000, 913.59, 159.52, 66.14},
      // 1600, the upper limit: BE = BA = 1600; employee 2 × 74,40 = 148,80; miners' 395,20;
      // employer 246,40 (148,80).
      {"October 2022 at the upper limit", 2022, 10, Gebiet::West, 1600, 1600, 246.40, 148.80},
      // June 2023, 1630: BE = 359,944 + (2000/1480 − 520/1480 × 0,6922) × 1110 = 1589,986
      // -> 1589,99; BA = 2000/1480 × 1110 = 1500; employee 2 × 69,75 = 139,50; miners'
      // 392,73 (392,72753); employer 253,23 (156,24).
      {"June 2023", 2023, 6, Gebiet::West, 1630, 1589.99, 253.23, 139.50},
      {"June 2023 East", 2023, 6, Gebiet::Ost, 1630, 1589.99, 253.23, 139.50},
      // 520,01: BE = 359,944 + 1,1081 × 0,01 = 359,96 (359,955); BA 0,01; employee 0;
      // miners' 88,91 (88,91012); employer 88,91 (66,96).
      {"June 2023 at the lower limit", 2023, 6, Gebiet::West, 520.01, 359.96, 88.91, 0},
      // 2000, the upper limit: employee 186,00, miners' 494,00, employer 308,00 (186,00).
      {"June 2023 at the upper limit", 2023, 6, Gebiet::West, 2000, 2000, 308.00, 186.00},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Zonenmonat m(f.jahr, f.monat, f.gebiet, Person::Knappschaft, f.altRecht);
    m.Rechnen(f.brutto);
    EXPECT_EQ(InCent(m.rs.GleitzoneEntgeltAN), InCent(f.be));
    EXPECT_EQ(InCent(m.rs.AGAnteilRV), InCent(f.agRV));
    EXPECT_EQ(InCent(m.lohn.ANBeitragRV), InCent(f.anRV));
    EXPECT_EQ(InCent(m.lohn.ANAnteilRV), InCent(f.anRV));
  }
}

struct Einmalfall {
  const char* name;
  int jahr;
  int16_t monat;
  Person person;
  double brutto, einmal;
  double agRV, agRVEinmal;  // the month's share with the payment's part, and that part
  double agAV, agAVEinmal;
};

// A one-off payment the zone's rule takes with the month's pay (pay + payment within the upper
// limit): the payment's employer part is what it adds to the employer's share of the month,
// a miner's and a pensioner's alike.
TEST(UebergangsbereichArbeitgeber, EinmalzahlungImBereich) {
  const Einmalfall faelle[] = {
      // December 2003, miner, 600 + 200 = 800, the upper limit: with the payment BE = 800,
      // employer 207,20 − 78,00 = 129,20; the month alone 91,77 (above); the part 37,43
      // (32,30 before: 129,20 − 16,15 % of 600). Unemployment the ordinary halves: 26,00,
      // 26,00 − 19,50 = 6,50.
      {"December 2003 miner", 2003, 12, Person::Knappschaft, 600, 200, 129.20, 37.43, 26.00, 6.50},
      // July 2019, miner, 1000 + 300 = 1300: 200,20; the month alone 151,65; the part 48,55.
      // Unemployment 1300 × 1,25 % = 16,25, less 12,50: 3,75.
      {"July 2019 miner", 2019, 7, Person::Knappschaft, 1000, 300, 200.20, 48.55, 16.25, 3.75},
      // June 2023, miner, 1000 + 500 = 1500: BE = 359,944 + 1,1081108 × 980 = 1445,93 (1445,
      // 9326), BA = 2000/1480 × 980 = 1324,32; employee 2 × 61,58 (61,58088) = 123,16; miners'
      // ANZ(1445,93, 24,7) = 357,14 (357,14471); employer 233,98. The month alone: BE 891,85,
      // BA 648,65, employee 2 × 30,16 = 60,32, miners' 220,29 (220,28695), employer 159,97;
      // the part 74,01. Unemployment: 2 × ANB(1445,93, 2,6) − ANB(1324,32, 2,6) = 2 × 18,80
      // (18,79709) − 17,22 (17,21616) = 20,38; the month alone 2 × 11,59 − 8,43 = 14,75; 5,63.
      {"June 2023 miner", 2023, 6, Person::Knappschaft, 1000, 500, 233.98, 74.01, 20.38, 5.63},
      // A pensioner: the employer's halves of the pay with the payment less those of the pay
      // without it. December 2003, 600 + 200: 78,00 − 58,50 = 19,50; 26,00 − 19,50 = 6,50.
      {"December 2003 pensioner", 2003, 12, Person::Altersrentner, 600, 200, 78.00, 19.50, 26.00, 6.50},
      // October 2022, 521 + 400 = 921: 85,65 (85,653) − 48,45 = 37,20; 11,05 (11,052) − 6,25 =
      // 4,80 (the shares on the reduced bases 823,22 and 365,61 gave 76,56 and 9,88).
      {"October 2022 pensioner", 2022, 10, Person::Altersrentner, 521, 400, 85.65, 37.20, 11.05, 4.80},
      // August 2023, 890 + 500 = 1390: 129,27 − 82,77 = 46,50; 18,07 − 11,57 = 6,50.
      {"August 2023 pensioner", 2023, 8, Person::Altersrentner, 890, 500, 129.27, 46.50, 18.07, 6.50},
      // A pensioner whose rates the clerk switched back on is insured, the payment too: June
      // 2023, 1000 + 500 = 1500 as the miner's bases above: employer 268,94 - 123,16 = 145,78
      // with the payment, 165,88 - 60,32 = 105,56 without; the part 40,22. Unemployment as the
      // miner's: 20,38, 5,63.
      {"June 2023 pensioner, rates back on", 2023, 6, Person::AltersrentnerSaetzeAn, 1000, 500, 145.78, 40.22, 20.38,
       5.63},
  };
  for (const Einmalfall& f : faelle) {
    SCOPED_TRACE(f.name);
    Zonenmonat m(f.jahr, f.monat, Gebiet::West, f.person);
    m.Rechnen(f.brutto, f.einmal);
    ASSERT_TRUE(m.lohn.UebergangEinmal.imBereich);
    EXPECT_EQ(InCent(m.rs.AGAnteilRV), InCent(f.agRV));
    EXPECT_EQ(InCent(m.lohn.AGEinmalRV), InCent(f.agRVEinmal));
    EXPECT_EQ(InCent(m.lohn.UebAGEinmalRV), InCent(f.agRVEinmal));
    EXPECT_EQ(InCent(m.rs.AGAnteilAV), InCent(f.agAV));
    EXPECT_EQ(InCent(m.lohn.UebAGEinmalAV), InCent(f.agAVEinmal));
  }
}

// An old-age pensioner in every zone period: no pension or unemployment contribution of his
// own; the employer's halves on the pay at the year's rates (the unemployment half suspended
// 2017-2021). The figure on the reduced base that October 2022 to 2023 gave in brackets.
TEST(UebergangsbereichAltersrentner, ArbeitgeberhaelftenAufDasEntgelt) {
  struct Rentnerfall {
    const char* name;
    int jahr;
    int16_t monat;
    Gebiet gebiet;
    Person person;
    double brutto;
    double agRV, agAV;
    int16_t altRecht = 0;
  };
  const Rentnerfall faelle[] = {
      // June 2003: 9,75 % and 3,25 % of the pay: 400,01 -> 39,00 (39,000975), 13,00
      // (13,000325); 600 -> 58,50, 19,50; 800 -> 78,00, 26,00.
      {"June 2003 at the lower limit", 2003, 6, Gebiet::West, Person::Altersrentner, 400.01, 39.00, 13.00},
      {"June 2003 between", 2003, 6, Gebiet::Ost, Person::Altersrentner, 600, 58.50, 19.50},
      {"June 2003 at the upper limit", 2003, 6, Gebiet::West, Person::Altersrentner, 800, 78.00, 26.00},
      // June 2013, old law, 430: 9,45 % -> 40,64 (40,635), 1,5 % -> 6,45.
      {"June 2013 old law", 2013, 6, Gebiet::West, Person::Altersrentner, 430, 40.64, 6.45, 1},
      // July 2019, 1000: 93,00; unemployment suspended: 0.
      {"July 2019", 2019, 7, Gebiet::West, Person::Altersrentner, 1000, 93.00, 0},
      {"July 2019 at the upper limit", 2019, 7, Gebiet::Ost, Person::Altersrentner, 1300, 120.90, 0},
      // October 2022: 9,3 % and 1,2 %: 520,01 -> 48,36 (48,36093), 6,24 (6,24012) (33,90 and
      // 4,37 on BE 364,48); 521 -> 48,45 (48,453), 6,25 (6,252) (34,00 and 4,39 on BE 365,61);
      // 1600 -> 148,80, 19,20 (equal at the upper limit).
      {"October 2022 at the lower limit", 2022, 10, Gebiet::West, Person::Altersrentner, 520.01, 48.36, 6.24},
      {"October 2022 between", 2022, 10, Gebiet::West, Person::Altersrentner, 521, 48.45, 6.25},
      {"October 2022 at the upper limit", 2022, 10, Gebiet::Ost, Person::Altersrentner, 1600, 148.80, 19.20},
      // August 2023, 9,3 % and 1,3 %: 890 -> 82,77, 11,57 (71,61 and 10,01 on BE 769,96);
      // 520,01 -> 48,36, 6,76 (6,76013); 2000 -> 186,00, 26,00.
      {"August 2023", 2023, 8, Gebiet::West, Person::Altersrentner, 890, 82.77, 11.57},
      {"August 2023 East", 2023, 8, Gebiet::Ost, Person::Altersrentner, 890, 82.77, 11.57},
      {"August 2023 at the lower limit", 2023, 8, Gebiet::West, Person::Altersrentner, 520.01, 48.36, 6.76},
      {"August 2023 at the upper limit", 2023, 8, Gebiet::West, Person::Altersrentner, 2000, 186.00, 26.00},
      // A pensioner of the miners' scheme: the employer's part of the miners' contribution,
      // 24,7 − 9,3 = 15,4 % of the pay: 1000 -> 154,00 (9,3 % of BE 891,85 = 82,94 before).
      {"August 2023 miners' pensioner", 2023, 8, Gebiet::West, Person::KnappschaftAltersrentner, 1000, 154.00, 13.00},
      // To September 2022 too: July 2019, 1000 -> 154,00.
      {"July 2019 miners' pensioner", 2019, 7, Gebiet::West, Person::KnappschaftAltersrentner, 1000, 154.00, 0},
  };
  for (const Rentnerfall& f : faelle) {
    SCOPED_TRACE(f.name);
    Zonenmonat m(f.jahr, f.monat, f.gebiet, f.person, f.altRecht);
    m.Rechnen(f.brutto);
    EXPECT_EQ(InCent(m.lohn.ANBeitragRV), 0);
    EXPECT_EQ(InCent(m.lohn.ANBeitragAV), 0);
    EXPECT_EQ(InCent(m.rs.AGAnteilRV), InCent(f.agRV));
    EXPECT_EQ(InCent(m.rs.AGAnteilAV), InCent(f.agAV));
  }
}

// Both ticks with the rates switched back on: the ticks alone free no one, the rates in force
// decide, in the zone as everywhere. A pensioner whose rates are on is insured and pays as
// any insured employee in the zone, on both sides; with a rate off he is free in that branch
// as above. The same profile without the ticks (an insured employee) gives the same figures.
// From October 2022 (BE the reduced base, BA the employee's own base, both rounded half up to
// cents; pension 18,6 %, unemployment 2,4 % in 2022, 2,6 % in 2023):
//   employee pension 2 x ANB(BA, 9,3), total 2 x ANB(BE, 18,6), employer the difference;
//   employee unemployment ANB(BA, r), total 2 x ANB(BE, r), employer the difference.
//   October 2022, 1000 (F 0,7009, 520/1600): BE = 364,468 + (1600/1080 - 520/1080 x 0,7009) x
//     480 = 364,468 + 1,1440111 x 480 = 913,5933 -> 913,59; BA = 1600/1080 x 480 = 711,11.
//     Pension: 2 x 33,07 (33,066615) = 66,14; 2 x 84,96 (84,96387) = 169,92; employer 103,78.
//     Unemployment: 8,53 (8,53332); 2 x 10,96 (10,96308) = 21,92; employer 13,39.
//   December 2022, 1400: BE = 364,468 + 1,1440111 x 880 = 1371,1978 -> 1371,20; BA =
//     1303,7037 -> 1303,70. Pension 2 x 60,62 (60,62205) = 121,24; 2 x 127,52 (127,5216) =
//     255,04; employer 133,80. Unemployment 15,64 (15,6444); 2 x 16,45 (16,4544) = 32,90;
//     employer 17,26.
//   June 2023, 1500 (F 0,6922, 520/2000): BE = 359,944 + (2000/1480 - 520/1480 x 0,6922) x 980
//     = 359,944 + 1,1081459 x 980 = 1445,927 -> 1445,93; BA = 2000/1480 x 980 = 1324,3243 ->
//     1324,32. Pension 2 x 61,58 (61,58088) = 123,16; 2 x 134,47 (134,47149) = 268,94;
//     employer 145,78. Unemployment 17,22 (17,21616); 2 x 18,80 (18,79709) = 37,60; employer
//     20,38. With the rates off (free as before): employer 9,3 % and 1,3 % of 1500 = 139,50
//     and 19,50; with the unemployment rate alone on: pension free (139,50), unemployment as
//     insured.
//   December 2023, 890: BE 769,96 (769,958), BA 500,00. Pension 2 x 23,25 = 46,50; 2 x 71,61
//     (71,60628) = 143,22; employer 96,72. Unemployment 6,50; 2 x 10,01 (10,00948) = 20,02;
//     employer 13,52.
// A miner with both ticks and the rates back on is insured in the miners' scheme: June 2023,
//   1000 (BE 891,85, BA 648,65): employee 2 x 30,16 = 60,32; the miners' ANZ(891,85, 24,7) =
//   220,29 (220,28695) less it: employer 159,97; unemployment 2 x 11,59 - 8,43: 14,75.
// To September 2022 the rates decided already: June 2021, 1000 (F 0,7509, 450/1300): BE =
//   337,905 + (1300/850 - 450/850 x 0,7509) x 550 = 960,437 -> 960,44; employee pension
//   2 x 89,32 (89,32092) - 93,00 = 85,64, the employer's half 93,00; unemployment 2,4 %:
//   2 x 11,53 (11,52528) - 12,00 = 11,06, the employer's 12,00.
TEST(UebergangsbereichAltersrentner, SaetzeInKraftEntscheiden) {
  struct Saetzefall {
    const char* name;
    int jahr;
    int16_t monat;
    Person person;
    double brutto;
    double anRV, agRV, anAV, agAV;
  };
  const Saetzefall faelle[] = {
      {"October 2022 rates on", 2022, 10, Person::AltersrentnerSaetzeAn, 1000, 66.14, 103.78, 8.53, 13.39},
      {"December 2022 rates on", 2022, 12, Person::AltersrentnerSaetzeAn, 1400, 121.24, 133.80, 15.64, 17.26},
      {"June 2023 rates on", 2023, 6, Person::AltersrentnerSaetzeAn, 1500, 123.16, 145.78, 17.22, 20.38},
      {"December 2023 rates on", 2023, 12, Person::AltersrentnerSaetzeAn, 890, 46.50, 96.72, 6.50, 13.52},
      {"June 2023 rates off", 2023, 6, Person::Altersrentner, 1500, 0, 139.50, 0, 19.50},
      {"June 2023 unemployment rate alone on", 2023, 6, Person::AltersrentnerNurAVAn, 1500, 0, 139.50, 17.22, 20.38},
      {"June 2021 rates on", 2021, 6, Person::AltersrentnerSaetzeAn, 1000, 85.64, 93.00, 11.06, 12.00},
      {"June 2023 miner, rates on", 2023, 6, Person::KnappschaftAltersrentnerSaetzeAn, 1000, 60.32, 159.97, 8.43,
       14.75},
  };
  for (const Saetzefall& f : faelle) {
    SCOPED_TRACE(f.name);
    Zonenmonat m(f.jahr, f.monat, Gebiet::West, f.person);
    m.Rechnen(f.brutto);
    EXPECT_EQ(InCent(m.lohn.ANBeitragRV), InCent(f.anRV));
    EXPECT_EQ(InCent(m.rs.AGAnteilRV), InCent(f.agRV));
    EXPECT_EQ(InCent(m.lohn.ANBeitragAV), InCent(f.anAV));
    EXPECT_EQ(InCent(m.rs.AGAnteilAV), InCent(f.agAV));
    const bool knappschaft = f.person == Person::KnappschaftAltersrentnerSaetzeAn;
    if (f.person != Person::AltersrentnerSaetzeAn && !knappschaft) continue;
    // Both sides as an insured employee's.
    Zonenmonat versichert(f.jahr, f.monat, Gebiet::West, knappschaft ? Person::Knappschaft : Person::Versichert);
    versichert.Rechnen(f.brutto);
    EXPECT_EQ(InCent(m.lohn.ANBeitragRV), InCent(versichert.lohn.ANBeitragRV));
    EXPECT_EQ(InCent(m.lohn.ANBeitragAV), InCent(versichert.lohn.ANBeitragAV));
    EXPECT_EQ(InCent(m.rs.AGAnteilRV), InCent(versichert.rs.AGAnteilRV));
    EXPECT_EQ(InCent(m.rs.AGAnteilAV), InCent(versichert.rs.AGAnteilAV));
  }
}

// Past the standard age without a pension drawn, the unemployment rate off (§ 28 Abs. 1 Nr. 1
// SGB III): the employee pays no unemployment contribution, the employer his half on the pay
// at the year's rate (§ 346 Abs. 3 SGB III; suspended 2017-2021), as for the pensioner: the
// zone's reduced base is one of insured employees only. So far October 2022 to 2023 left the
// employer's half at 0. The pension rate stays on (the employee's own share in the zone);
// switched off as well, the employer's pension half is on the pay too.
//   June 2010: 2,8 % -> 1,4 % of 600 = 8,40.   July 2019 and June 2021: suspended, 0.
//   October and December 2022: 2,4 % -> 1,2 %: 700 -> 8,40; 1400 -> 16,80.
//   August 2023: 2,6 % -> 1,3 %: 890 -> 11,57 (11,57); 1260 -> 16,38; 1800 -> 23,40.
//   Without pension insurance, August 2023, 890: 9,3 % -> 82,77.
TEST(UebergangsbereichUeberAltersgrenze, ArbeitgeberhaelfteArbeitslosenversicherung) {
  struct Altersfall {
    const char* name;
    int jahr;
    int16_t monat;
    Person person;
    double brutto;
    double agAV;
    double agRV = -1;  // where checked
  };
  const Altersfall faelle[] = {
      {"June 2010", 2010, 6, Person::UeberAltersgrenze, 600, 8.40},
      {"July 2019", 2019, 7, Person::UeberAltersgrenze, 1000, 0},
      {"June 2021", 2021, 6, Person::UeberAltersgrenze, 662, 0},
      {"October 2022", 2022, 10, Person::UeberAltersgrenze, 700, 8.40},
      {"December 2022", 2022, 12, Person::UeberAltersgrenze, 700, 8.40},
      {"December 2022 higher", 2022, 12, Person::UeberAltersgrenze, 1400, 16.80},
      {"August 2023", 2023, 8, Person::UeberAltersgrenze, 890, 11.57},
      {"August 2023 1260", 2023, 8, Person::UeberAltersgrenze, 1260, 16.38},
      {"August 2023 1800", 2023, 8, Person::UeberAltersgrenze, 1800, 23.40},
      {"August 2023 without pension insurance", 2023, 8, Person::UeberAltersgrenzeOhneRV, 890, 11.57, 82.77},
  };
  for (const Altersfall& f : faelle) {
    SCOPED_TRACE(f.name);
    Zonenmonat m(f.jahr, f.monat, Gebiet::West, f.person);
    m.Rechnen(f.brutto);
    EXPECT_EQ(InCent(m.lohn.ANBeitragAV), 0);
    EXPECT_EQ(InCent(m.rs.AGAnteilAV), InCent(f.agAV));
    if (f.agRV >= 0) {
      EXPECT_EQ(InCent(m.lohn.ANBeitragRV), 0);
      EXPECT_EQ(InCent(m.rs.AGAnteilRV), InCent(f.agRV));
    }
  }
}

// The net one-off mode: the net one-off search leaves the gross payment in the month's pay and
// its parts in the panels, in parentheses. In the zone the employer's one-off parts are his
// shares on the pay with the payment less those on the pay alone. From October 2022 those
// are the zone's (the total on the reduced base BE less the employee's share on his own base
// BA); before, the ordinary halves on the whole pay, where only health used to take the
// employee's larger part. Health 16,2 % (14,6 + 1,6), care 3,05 %, parent.
//   June 2023, 900 + 600 = 1500: BE 1445,93 (0,6922 x 520 + (2000/1480 - 520/1480 x 0,6922) x
//   980), BA 1324,32; the pay alone: BE 781,04, BA 513,51.
//     health: 2 x 117,12 - 107,27 = 126,97; 2 x 63,26 - 41,59 = 84,93: 42,04 (the employee's
//     65,68 so far).
//     pension: 2 x 134,47 - 2 x 61,58 = 145,78; 2 x 72,64 - 2 x 23,88 = 97,52: 48,26 (the
//     ordinary halves 139,50 - 83,70 = 55,80 so far).
//     unemployment 2,6 %: 37,60 - 17,22 = 20,38; 20,30 - 6,68 = 13,62: 6,76 (7,80).
//     care: 44,10 - 20,20 = 23,90; 23,82 - 7,83 = 15,99: 7,91 (9,15).
//   October 2022, 900 + 600 (0,7009, 520/1600): BE 1485,60, BA 1451,85; alone 799,19, 562,96.
//     health 240,66 - 117,60 = 123,06; 129,46 - 45,60 = 83,86: 39,20.
//     pension 276,32 - 135,02 = 141,30; 148,64 - 52,36 = 96,28: 45,02.
//     unemployment 2,4 %: 35,66 - 17,42 = 18,24; 19,18 - 6,76 = 12,42: 5,82.
//     care 45,32 - 22,14 = 23,18; 24,38 - 8,59 = 15,79: 7,39.
//   June 2021, 600 + 300: health ANB(900, 16,2) - ANB(600, 16,2) = 72,90 - 48,60 = 24,30; the
//   others the ordinary halves: pension 83,70 - 55,80 = 27,90, unemployment 2,4 % 10,80 - 7,20
//   = 3,60, care 13,73 (13,725) - 9,15 = 4,58.
TEST(UebergangsbereichArbeitgeber, NettoEinmalspalte) {
  struct Nettofall {
    const char* name;
    int jahr;
    int16_t monat;
    double brutto, einmal;
    const char* anKV;  // the employee's health part as the net one-off search shows it
    double kv, rv, av, pv;
  };
  const Nettofall faelle[] = {
      {"June 2023", 2023, 6, 1500, 600, "(65,68)", 42.04, 48.26, 6.76, 7.91},
      {"October 2022", 2022, 10, 1500, 600, "(72,00)", 39.20, 45.02, 5.82, 7.39},
      {"June 2021", 2021, 6, 900, 300, "(30,00)", 24.30, 27.90, 3.60, 4.58},
  };
  for (const Nettofall& f : faelle) {
    SCOPED_TRACE(f.name);
    Zonenmonat m(f.jahr, f.monat, Gebiet::West, Person::Versichert);
    m.Rechnen(f.brutto);
    const double anKV = m.lohn.ANBeitragKV;
    const Currency agKV = m.rs.UebergangAGKV;
    m.rs.EinmalNettoModus = -1;
    const std::string e0 = "(" + std::to_string(static_cast<int>(f.einmal)) + ",00)";
    const char* felder[] = {e0.c_str(), "(0,00)", "(0,00)", "(0,00)", f.anKV, "(0,00)", "(0,00)", "(0,00)"};
    for (int i = 0; i <= 7; ++i) m.lohn.Einmal(i).SetCaption(felder[i]);
    BeschaeftigungFestlegen(m.k);
    Arbeitgeberrechnung(m.k);
    EXPECT_EQ(InCent(m.lohn.AGEinmalKV), InCent(f.kv));
    EXPECT_EQ(InCent(m.lohn.UebAGEinmalRV), InCent(f.rv));
    EXPECT_EQ(InCent(m.lohn.UebAGEinmalAV), InCent(f.av));
    EXPECT_EQ(InCent(m.lohn.AGEinmalPV), InCent(f.pv));
    // The zone's computation on the pay alone leaves the month's state as it was.
    EXPECT_EQ(m.lohn.ANBeitragKV, anKV);
    EXPECT_EQ(m.rs.UebergangAGKV, agKV);
  }
}

// The personnel costs carry these shares: the gross and the employer's four shares. Health
// 14,6 + 1,6 = 16,2 %, parent.
TEST(UebergangsbereichArbeitgeber, Personalkosten) {
  const struct {
    const char* name;
    int jahr;
    int16_t monat;
    Person person;
    double brutto, personalkosten;
  } faelle[] = {
      // Miner, October 2022, 1600 (BE = BA = pay): health 129,60, care 3,05 %: 24,40,
      // unemployment 2,4 %: 19,20, pension 246,40: 1600 + 419,60 = 2019,60 (1922,00 before).
      {"October 2022 miner", 2022, 10, Person::Knappschaft, 1600, 2019.60},
      // Miner, June 2023, 1630 (BE 1589,99, BA 1500): health 2 × ANB(1589,99, 16,2) −
      // ANB(1500, 16,2) = 2 × 128,79 (128,789190) − 121,50 = 136,08; care 2 × 24,25
      // (24,247348) − 22,88 (22,875) = 25,62; unemployment 2 × 20,67 (20,669870) − 19,50 =
      // 21,84; pension 253,23: 2066,77 (1969,78 before).
      {"June 2023 miner", 2023, 6, Person::Knappschaft, 1630, 2066.77},
      // Pensioner, August 2023, 890 (BE 769,96, BA 500): health 2 × 62,37 (62,36676) − 40,50
      // = 84,24; care 3,4 % from July 2023, one child: 2 × 13,09 (13,08932) − 8,50 = 17,68;
      // pension 82,77, unemployment 11,57: 890 + 196,26 = 1086,26 (1073,54 on the reduced base).
      {"August 2023 pensioner", 2023, 8, Person::Altersrentner, 890, 1086.26},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Zonenmonat m(f.jahr, f.monat, Gebiet::West, f.person);
    m.Rechnen(f.brutto);
    EXPECT_EQ(InCent(m.rs.PersKosten), InCent(f.personalkosten));
  }
}

}  // namespace
}  // namespace tarvex::core
