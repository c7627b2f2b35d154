// The couples' window for a working old-age pensioner: the husband is the profile's employee
// and is computed with the profile's ticks of the pension-receipts tab (age relief, old-age
// pension, the rates in force), its insurance and its wage-tax table, so his figure in each
// class equals the main window's in that class; the wife is computed from the window's own
// inputs as before.
//
// Key figures as the official program computes them with KRV = 2 (no pension part: the
// employee is free of the pension insurance), the age relief ALTE and the general table (LZZ 2,
// PKV 0, no children, no tax-card allowance):
//   ZRE4J = 12 x pay; ALTE = the cohort's share of ZRE4J rounded up to euros, at most its cap
//     (2010 cohort 32 % / 1520, 2012 the same, 2016 cohort 25,6 % / 1216, 2022 cohort 16 % /
//     760, 2023 cohort 15,2 % / 722; every pay here exceeds the cap).
//   VSP: the 12 % minimum of ZRE4J (the wage before the relief) cut to cents, at most 1900
//     (class III 3000), or VSP3 = min(ZRE4J, the health ceiling) x (KVSATZAN + PVSATZAN) cut
//     to cents, the larger rounded up to euros (pay 3000: 2010 3087; 2012 3195; 2016 2943,
//     class III the minimum 3000; 2022 3303; 2023 3357).
//   ZVE = ZRE4J - ALTE - ANP - 36 - VSP (ANP 920 in 2010, 1000 2012-May 2022, 1200 from June
//     2022, 1230 in 2023); class III the tariff of ZVE / 2 doubled.
//   Month: Int(100 x ST / 12) / 100.
//   2010 IV: 36000 - 1520 - 956 - 3087 = 30437: z 1,6968 -> 5763 -> 480,25; III 15218: 1464 x 2
//     -> 244,00. V: W2STKL5 26441: ST(W2) = 2 x (T(33051,25) 6609 - T(19830,75) 2655) = 7908
//     (below ST(W1 9429) 1320 + 0,42 x 17012); 7908 + Int(0,42 x 3996 = 1678,32) = 9586 ->
//     798,83.
//   2012 IV: 30249 -> 5704 -> 475,33; III 15124 -> 1440 x 2 -> 240,00.
//   2016 IV: 30805 -> 5721 -> 476,75; III (36000 - 1216 - 1036 - 3000) / 2 = 15374 -> 1367 x 2
//     -> 227,83.
//   January 2022 IV: 30901 -> 5294 -> 441,16; III 15450 -> 1064 x 2 -> 177,33.
//   June 2022 IV: 36000 - 760 - 1236 - 3303 = 30701: z 1,5775 -> 5164 -> 430,33; III 15350:
//     971 x 2 -> 161,83. V (W1STKL5 11793, W2STKL5 29298): ST(W2) = 2 x (T(36622,5) 7041 -
//     T(21973,5) 2661) = 8760 (below ST(W1) 1651 + 0,42 x 17505); 8760 + Int(0,42 x 1403 =
//     589,26) = 9349 -> 779,08.
//   June 2023 IV: 36000 - 722 - 1266 - 3357 = 30655 -> 4893 -> 407,75; III 15327 -> 809 x 2 ->
//     134,83. V (W1STKL5 13279): T(38318,75): z = 2,231975, (192,59 z + 2397) z + 966,53 =
//     7276,7 -> 7276; T(22991,25): z 0,699225 -> 2736; 2 x 4540 = 9080, above Int(0,14 x)
//     4291 and below ST(W1) 2220 + Int(0,42 x 17376) = 9517 -> 756,66.
// The window showed before, June 2022: III 118,83, V 703,00, IV 375,58 (the program as if he
// paid pension contributions and had no age relief).
// The wife of June 2022 with 2000 (statutory, the pension part kept): ZRE4J 24000; VSP
// max(1900 + 1964,16, 1964,16 + 24000 x 0,09175 = 2202) -> 4167; ZVE 18597; IV: z 0,3671 ->
// 1777 -> 148,08; V: 2 x (T(23246,25) 3006 - T(13947,75) 645) = 4722, capped by ST(W1) 1651 +
// Int(0,42 x 6804) = 4508 -> 375,66. Pair sums: him III with her V 161,83 + 375,66 = 537,49;
// IV/IV 430,33 + 148,08 = 578,41; him V with her III (24000 - 1236 - max(2880 + 1964,16,
// 4166,16) -> 4845 = 17919, / 2 = 8959: 0) 779,08.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "tables/couples/paar.hpp"
#include "tables/couples/paarvergleich.hpp"
#include "tests/support/betraege.hpp"
#include "tests/support/kopienprofil.hpp"
#include "tests/tables/paar_profil.hpp"

namespace tarvex::tables {
namespace {

using core::JC;
using support::InCent;
using support::Kopienprofil;
using testing::SlotDesMannes;
using testing::Tippen;
using testing::Vergleichen;

enum class Person { Altersrentner, NurAlter, SaetzeWiederAn };

// The main window's state of the employee: June (or the given month) of the year, health 14,0
// % (13,4 in 2010) as the tab sets it for a pensioner, the extra rate typed, the pension-
// receipts tab's ticks with the birth year, in class `klasse` at the pay `brutto`, recomputed
// on the computation copy.
struct Profil : Kopienprofil {
  Profil(int jahr, int16_t monat, const char* zusatz, Person person, int16_t klasse, double brutto, int geburtsjahr)
      : Kopienprofil(JC(jahr), monat, jahr == 2010 ? 13.4f : 14.0f) {
    lohn.KVPLUSCmb.SetText(zusatz);
    rs.Alter64 = 1;
    rs.GeburtsjahrIndex = static_cast<int16_t>(geburtsjahr - 1939);
    rs.AltersrentenBezug = person == Person::NurAlter ? 0 : 1;
    // The tab switches the pension, miners' and unemployment rates off with the pension tick;
    // a clerk may switch them back on.
    const float an = person == Person::Altersrentner ? 0.0f : 1.0f;
    rs.RVSatzAn = rs.AVSatzAn = rs.KnappSatzAn = an;
    Steuerklasse(klasse);
    Brutto(brutto);
  }
};

TEST(PaarAltersrentner, KeyFiguresAsTheOfficialProgramAndTheMainWindow) {
  struct Fall {
    const char* name;
    int jahr;
    int16_t monat;
    const char* zusatz;
    int16_t klasse;
    int geburtsjahr;  // the cohort of the relief is the year after the 64th birthday's
    double erwartet;
  };
  const Fall faelle[] = {
      {"2010 IV", 2010, 6, "0", 4, 1945, 480.25},
      {"2010 III", 2010, 6, "0", 3, 1945, 244.00},
      {"2010 V", 2010, 6, "0", 5, 1945, 798.83},
      {"2012 IV", 2012, 6, "0", 4, 1945, 475.33},
      {"2012 III", 2012, 6, "0", 3, 1945, 240.00},
      {"2016 IV", 2016, 6, "0", 4, 1949, 476.75},
      {"2016 III", 2016, 6, "0", 3, 1949, 227.83},
      {"January 2022 IV", 2022, 1, "1,3", 4, 1955, 441.16},
      {"January 2022 III", 2022, 1, "1,3", 3, 1955, 177.33},
      {"June 2022 IV", 2022, 6, "1,3", 4, 1955, 430.33},
      {"June 2022 III", 2022, 6, "1,3", 3, 1955, 161.83},
      {"June 2022 V", 2022, 6, "1,3", 5, 1955, 779.08},
      {"June 2023 IV", 2023, 6, "1,6", 4, 1956, 407.75},
      {"June 2023 III", 2023, 6, "1,6", 3, 1956, 134.83},
      {"June 2023 V", 2023, 6, "1,6", 5, 1956, 756.66},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Profil p(f.jahr, f.monat, f.zusatz, Person::Altersrentner, f.klasse, 3000, f.geburtsjahr);
    EXPECT_EQ(InCent(p.lohn.LStMonat), InCent(f.erwartet));
    const Paarergebnis r = Vergleichen(p.rs, "3000", "2000");
    EXPECT_EQ(InCent(r.steuer[SlotDesMannes(f.klasse)]), InCent(f.erwartet));
  }
}

// Every year 2010-2023, pays 2.000 to 4.500 and the classes III, IV and V: the husband's figure
// equals the main window's in that class; for the pensioner whose rates are off, for the age
// tick alone (the pension part kept, the relief deducted) and for a pensioner whose clerk
// switched the rates back on (insured: the pension part kept). Not 2015: the window takes the
// year's tariff, the month's payroll the 2014 tariff until the December catch-up, for every
// employee alike.
TEST(PaarAltersrentner, EveryYearPayAndClassAsTheMainWindow) {
  // The average extra rates from 2015.
  const char* const zusatz[] = {"0", "0", "0", "0", "0", "0,9", "1,1", "1,1", "1", "0,9", "1,1", "1,3", "1,3", "1,6"};
  for (const Person person : {Person::Altersrentner, Person::NurAlter, Person::SaetzeWiederAn}) {
    for (int jahr = 2010; jahr <= 2023; ++jahr) {
      if (jahr == 2015) continue;
      for (const double brutto : {2000.0, 3250.0, 4500.0}) {
        for (const int16_t klasse : {int16_t{3}, int16_t{4}, int16_t{5}}) {
          SCOPED_TRACE(::testing::Message()
                       << static_cast<int>(person) << " " << jahr << " " << brutto << " class " << klasse);
          Profil p(jahr, 6, zusatz[jahr - 2010], person, klasse, brutto, jahr - 66);
          const std::string text = brutto == 3250.0 ? "3250" : std::to_string(static_cast<int>(brutto));
          const Paarergebnis r = Vergleichen(p.rs, text, "2000");
          EXPECT_EQ(InCent(r.steuer[SlotDesMannes(klasse)]), InCent(p.lohn.LStMonat));
        }
      }
    }
  }
}

// Before 2010 the age relief is deducted from the husband's wage as the month deducts it (up to
// 2005 per month; from 2006 his annual income is the month's, exact in cents), and the
// Vorsorgepauschale takes the wage after it; the clerk's table holds. 2006 too: the monthly
// relief's cents (40 % of 2000 capped at 1900 / 12 = 158,34) leave 12 x (1841,66 + 0,0067) =
// 22100,0004, whose old-law amount 4420,00008 rounds up to 4421 in the month and in the window
// alike (class III at 2000; a single annual wage of 22100 gave 4420).
TEST(PaarAltersrentner, EveryYearBefore2010AsTheMainWindow) {
  for (int jahr = 1993; jahr <= 2009; ++jahr) {
    for (const double brutto : {2000.0, 3250.0, 4500.0}) {
      for (const int16_t klasse : {int16_t{3}, int16_t{4}, int16_t{5}}) {
        SCOPED_TRACE(::testing::Message() << jahr << " " << brutto << " class " << klasse);
        // Up to 2004 the relief's share does not depend on the birth year: "vor 1940" (counted
        // as 1939) gives it in every year, a named year only from the year of the 65th birthday.
        Profil p(jahr, 6, "0", Person::Altersrentner, klasse, brutto, std::max(jahr - 66, 1939));
        const std::string text = brutto == 3250.0 ? "3250" : std::to_string(static_cast<int>(brutto));
        const Paarergebnis r = Vergleichen(p.rs, text, "2000");
        EXPECT_EQ(InCent(r.steuer[SlotDesMannes(klasse)]), InCent(p.lohn.LStMonat));
      }
    }
  }
}

// A profile privately insured with a premium: the husband's Vorsorgepauschale takes the
// profile's premium and subsidy, as the main window's does; the wife by her box.
TEST(PaarAltersrentner, ProfilesPrivateInsuranceIsTheHusbands) {
  for (const int16_t klasse : {int16_t{3}, int16_t{4}, int16_t{5}}) {
    SCOPED_TRACE(klasse);
    Kopienprofil p(JC(2023), 6, 14.6f);
    p.rs.PrivKVAktiv = 1;
    p.rs.PrivKVPVBeitrag = 650;
    p.rs.PrivKVImmer = 1;
    p.Steuerklasse(klasse);
    p.Brutto(6000);
    const Paarergebnis r = Vergleichen(p.rs, "6000", "2000");
    EXPECT_EQ(InCent(r.steuer[SlotDesMannes(klasse)]), InCent(p.lohn.LStMonat));
  }
}

// The window itself, June 2022: the husband 3000 with the profile's ticks, the wife 2000. His
// box "besondere Tabelle" keeps his own insurance (the special table's rule from 2010 differs
// from the general only in the pension part, which he has not): his figures stay; as a
// privately insured without a premium his class IV would be 36000 - 760 - 1236 - 1900 = 32104
// -> 5596 -> 466,33 (the window showed 486,08 so, without the relief). The wife's box still
// makes her privately insured without a premium: VSP 1900 (the 12 % capped) in IV and V,
// 2880 in III; ZVE IV and V 24000 - 1236 - 1900 = 20864: z 0,5938 -> 2365,45 -> 2365 ->
// 197,08; V: 2 x (T(26080) 3799 - T(15648) 1043) = 5512, capped by ST(W1) 1651 + Int(0,42 x
// 9071 = 3809,82) = 5460 -> 455,00.
TEST(PaarAltersrentner, WindowShowsTheMainWindowsFiguresForTheHusband) {
  Profil p(2022, 6, "1,3", Person::Altersrentner, 4, 3000, 1955);
  ASSERT_EQ(InCent(p.lohn.LStMonat), 43033);
  auto f = p.Bauen<paar>();
  f->Load();
  Tippen(f->Mann, "3000");
  Tippen(f->Frau, "2000");
  const auto zeigt = [&] {
    EXPECT_EQ(f->St(2).caption(), "161,83  €");
    EXPECT_EQ(f->St(5).caption(), "779,08  €");
    EXPECT_EQ(f->St(3).caption(), "430,33  €");
  };
  zeigt();
  EXPECT_EQ(f->St(4).caption(), "375,66  €");
  EXPECT_EQ(f->St(1).caption(), "148,08  €");
  EXPECT_EQ(f->Summe(1).caption(), "537,49  €");
  EXPECT_EQ(f->Summe(2).caption(), "578,41  €");
  EXPECT_EQ(f->Summe(0).caption(), "779,08  €");
  EXPECT_TRUE(f->Figur2(4).visible);

  f->Check3D2.SetValue(1);
  zeigt();
  f->Check3D1.SetValue(1);
  zeigt();
  EXPECT_EQ(f->St(1).caption(), "197,08  €");
  EXPECT_EQ(f->St(4).caption(), "455,00  €");
}

// The husband's label says whose figures his row shows.
TEST(PaarAltersrentner, HusbandsLabelNamesTheProfile) {
  Kopienprofil p(JC(2023), 6);
  std::string status = "x";
  Paarumfeld umfeld;
  umfeld.statuszeile = [&](const std::string& text) { status = text; };
  auto f = p.Bauen<paar>(umfeld);
  f->Load();
  f->Bezeichnung1.MouseMove();
  EXPECT_EQ(status,
            "Der Ehemann wird mit den Angaben des Profils gerechnet: Versorgungsbezüge, Altersentlastung, "
            "Altersrente, Krankenversicherung und Lohnsteuertabelle.");
  f->MouseMove();
  EXPECT_EQ(status, "");
}

// The husband's box names the table his figures take, as the main window's options do: for the
// working old-age pensioner from 2010 the special table, which unticking cannot change (his
// figures stay those derived above, IV 430,33); before 2010 and for the pensioner whose clerk
// switched the rates back on, the profile's table.
TEST(PaarAltersrentner, HusbandsBoxNamesTheTableHisFiguresTake) {
  struct Fall {
    const char* name;
    int jahr;
    Person person;
    int16_t tabelle;
  };
  const Fall faelle[] = {
      {"June 2022, pensioner", 2022, Person::Altersrentner, 1},
      {"June 2022, rates on again", 2022, Person::SaetzeWiederAn, 0},
      {"June 2009, pensioner", 2009, Person::Altersrentner, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Profil p(f.jahr, 6, f.jahr == 2022 ? "1,3" : "0", f.person, 4, 3000, f.jahr - 67);
    EXPECT_EQ(p.rs.LStTabelle, 0);
    EXPECT_EQ(p.kopie.kontext().lauf.LStTabelleInKraft(), f.tabelle);
    auto f2 = p.Bauen<paar>();
    f2->Load();
    EXPECT_EQ(f2->Check3D2.value(), f.tabelle);
    f2->SoliMit.SetValue(0);  // each cell the month's wage tax
    Tippen(f2->Mann, "3000");
    EXPECT_EQ(InCent(f2->Ergebnis.steuer[3]), InCent(p.lohn.LStMonat));
    f2->Check3D2.SetValue(0);
    EXPECT_EQ(f2->Check3D2.value(), f.tabelle);
    EXPECT_EQ(InCent(f2->Ergebnis.steuer[3]), InCent(p.lohn.LStMonat));
  }
}

// The husband's box starts at the profile's wage-tax table.
TEST(PaarAltersrentner, HusbandsBoxStartsAtTheProfilesTable) {
  for (const int16_t tabelle : {int16_t{0}, int16_t{1}}) {
    Kopienprofil p(JC(2023), 6);
    p.rs.LStTabelle = tabelle;
    auto f = p.Bauen<paar>();
    f->Load();
    EXPECT_EQ(f->Check3D2.value(), tabelle);
    EXPECT_EQ(f->SonderMann, tabelle);
    EXPECT_EQ(f->Check3D1.value(), 0);
  }
}

}  // namespace
}  // namespace tarvex::tables
