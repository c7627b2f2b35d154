#include "core/tarif/jahr_setzen.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace tarvex::core {
namespace {

using T = Jahrestabellen;

// An insured West employee of the general scheme with every branch switched on.
Rechenstand Versichert() {
  Rechenstand rs;
  rs.SVPflicht = 1;
  rs.RVSatzAn = 1.0f;
  rs.AVSatzAn = 1.0f;
  rs.PVSatzAn = 1.0f;
  rs.KnappSatzAn = 1.0f;
  rs.LandIndex = 6;
  return rs;
}

// As the recomputation does it: fill the tables for the month, then set the year.
JahrSetzenErgebnis Setzen(Rechenstand& rs, int16_t jahr, int16_t monat) {
  rs.RechenMonat = monat;
  SVTabellenfuellen(rs);
  return Berechnungsjahrsetzen(rs, jahr);
}

// Values that change during the year, read from the members the formulas use. Expected
// figures are the year's rates and limits before and from the month of change.
TEST(JahrSetzenTest, MonthDependentValuesChangeInTheirMonth) {
  struct Case {
    const char* name;
    int16_t jahr;
    int16_t monat;
    int16_t landNeu;
    int16_t knapp;
    float Rechenstand::*member;
    float expected;
  };
  const Case cases[] = {
      {"1999 March pension rate", 99, 3, 0, 0, &Rechenstand::BeitrSatzRV, 20.3f},
      {"1999 April pension rate", 99, 4, 0, 0, &Rechenstand::BeitrSatzRV, 19.5f},
      {"1999 March miners' extra", 99, 3, 0, 0, &Rechenstand::KnappZuschlagSatz, 6.6f},
      {"1999 April miners' extra", 99, 4, 0, 0, &Rechenstand::KnappZuschlagSatz, 6.4f},
      {"1999 March East mini-job", 99, 3, 1, 0, &Rechenstand::GeringGrenze, 530.0f},
      {"1999 April East mini-job", 99, 4, 1, 0, &Rechenstand::GeringGrenze, 630.0f},
      {"1999 March miners East mini-job", 99, 3, 1, 1, &Rechenstand::GeringGrenze, 640.0f},
      {"1999 April miners East mini-job", 99, 4, 1, 1, &Rechenstand::GeringGrenze, 750.0f},
      {"1999 March West mini-job", 99, 3, 0, 0, &Rechenstand::GeringGrenze, 630.0f},
      {"2003 March mini-job", 103, 3, 0, 0, &Rechenstand::GeringGrenze, 325.0f},
      {"2003 April mini-job", 103, 4, 0, 0, &Rechenstand::GeringGrenze, 400.0f},
      {"2003 April miners East mini-job", 103, 4, 1, 1, &Rechenstand::GeringGrenze, 400.0f},
      {"2008 June care rate", 108, 6, 0, 0, &Rechenstand::BeitrSatzPV, 1.7f},
      {"2008 July care rate", 108, 7, 0, 0, &Rechenstand::BeitrSatzPV, 1.95f},
      {"2008 June statutory care rate", 108, 6, 0, 0, &Rechenstand::PVSatzJahr, 1.7f},
      {"2008 July statutory care rate", 108, 7, 0, 0, &Rechenstand::PVSatzJahr, 1.95f},
      {"2022 September mini-job", 122, 9, 0, 0, &Rechenstand::GeringGrenze, 450.0f},
      {"2022 October mini-job", 122, 10, 0, 0, &Rechenstand::GeringGrenze, 520.0f},
      {"2022 September miners East mini-job", 122, 9, 1, 1, &Rechenstand::GeringGrenze, 450.0f},
      {"2022 October miners East mini-job", 122, 10, 1, 1, &Rechenstand::GeringGrenze, 520.0f},
      {"2022 May basic allowance", 122, 5, 0, 0, &Rechenstand::GrundFB, 9984.0f},
      {"2022 June basic allowance", 122, 6, 0, 0, &Rechenstand::GrundFB, 10347.0f},
      {"2023 June care rate", 123, 6, 0, 0, &Rechenstand::BeitrSatzPV, 3.05f},
      {"2023 July care rate", 123, 7, 0, 0, &Rechenstand::BeitrSatzPV, 3.4f},
      {"2023 June statutory care rate", 123, 6, 0, 0, &Rechenstand::PVSatzJahr, 3.05f},
      {"2023 July statutory care rate", 123, 7, 0, 0, &Rechenstand::PVSatzJahr, 3.4f},
  };
  for (const Case& c : cases) {
    Rechenstand rs = Versichert();
    rs.LandNeu = c.landNeu;
    rs.KnappschaftVersichert = c.knapp;
    Setzen(rs, c.jahr, c.monat);
    EXPECT_EQ(rs.*c.member, c.expected) << c.name;
  }
}

// The table cells themselves follow the month; 2003 keeps 325 all year in the table.
TEST(JahrSetzenTest, TableCellsFollowTheMonth) {
  Rechenstand rs;
  rs.RechenMonat = 3;
  SVTabellenfuellen(rs);
  const T maerz = rs.tabellen;
  rs.RechenMonat = 12;
  SVTabellenfuellen(rs);
  const T dezember = rs.tabellen;

  EXPECT_EQ(maerz.JahrRVSatz[8], 20.3f);
  EXPECT_EQ(dezember.JahrRVSatz[8], 19.5f);
  EXPECT_EQ(maerz.JahrKnappSatz[8], 6.6f);
  EXPECT_EQ(dezember.JahrKnappSatz[8], 6.4f);
  EXPECT_EQ(maerz.JahrGeringGrenze[T::Index(8, 1, 0)], 530.0f);
  EXPECT_EQ(dezember.JahrGeringGrenze[T::Index(8, 1, 0)], 630.0f);
  EXPECT_EQ(maerz.JahrPVSatz[17], 1.7f);
  EXPECT_EQ(dezember.JahrPVSatz[17], 1.95f);
  EXPECT_EQ(maerz.JahrPVSatz[32], 3.05f);
  EXPECT_EQ(dezember.JahrPVSatz[32], 3.4f);
  EXPECT_EQ(maerz.JahrGeringGrenze[T::Index(31, 0, 1)], 450.0f);
  EXPECT_EQ(dezember.JahrGeringGrenze[T::Index(31, 0, 1)], 520.0f);
  EXPECT_EQ(dezember.JahrGeringGrenze[T::Index(12, 0, 0)], 325.0f);
}

// No other cell depends on the month: only 1999 (pension, miners' extra, the two East
// mini-job limits), 2008 and 2023 (care) and 2022 (all four mini-job limits) differ between
// a table filled for January and one filled for December.
TEST(JahrSetzenTest, OnlyTheKnownCellsDependOnTheMonth) {
  Rechenstand rs;
  rs.RechenMonat = 1;
  SVTabellenfuellen(rs);
  const T januar = rs.tabellen;
  rs.RechenMonat = 12;
  SVTabellenfuellen(rs);
  const T& dezember = rs.tabellen;

  using Zelle = std::pair<std::string, int>;
  std::set<Zelle> verschieden;
  auto vergleiche = [&](const char* name, const auto& a, const auto& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (a[i] != b[i]) verschieden.insert({name, static_cast<int>(i)});
    }
  };
  vergleiche("RV", januar.JahrRVSatz, dezember.JahrRVSatz);
  vergleiche("Knapp", januar.JahrKnappSatz, dezember.JahrKnappSatz);
  vergleiche("AV", januar.JahrAVSatz, dezember.JahrAVSatz);
  vergleiche("PV", januar.JahrPVSatz, dezember.JahrPVSatz);
  vergleiche("Pauschal", januar.JahrPauschalSatz, dezember.JahrPauschalSatz);
  vergleiche("BBGRV", januar.JahrBBGRV, dezember.JahrBBGRV);
  vergleiche("BBGAV", januar.JahrBBGAV, dezember.JahrBBGAV);
  vergleiche("BBGKV", januar.JahrBBGKV, dezember.JahrBBGKV);
  vergleiche("BBGPV", januar.JahrBBGPV, dezember.JahrBBGPV);
  vergleiche("Gering", januar.JahrGeringGrenze, dezember.JahrGeringGrenze);

  const std::set<Zelle> erwartet = {
      {"RV", 8},
      {"Knapp", 8},
      {"PV", 17},
      {"PV", 32},
      {"Gering", T::Index(8, 1, 0)},
      {"Gering", T::Index(8, 1, 1)},
      {"Gering", T::Index(31, 0, 0)},
      {"Gering", T::Index(31, 1, 0)},
      {"Gering", T::Index(31, 0, 1)},
      {"Gering", T::Index(31, 1, 1)},
  };
  EXPECT_EQ(verschieden, erwartet);
}

TEST(JahrSetzenTest, TableInvariantsHoldForEveryYear) {
  Rechenstand rs;
  rs.RechenMonat = 7;
  SVTabellenfuellen(rs);
  const T& t = rs.tabellen;
  for (int jahr = 0; jahr < T::kJahre; ++jahr) {
    SCOPED_TRACE(1991 + jahr);
    // Every year row is filled, 1991 included.
    EXPECT_GT(t.JahrRVSatz[jahr], 0.0f);
    EXPECT_GT(t.JahrAVSatz[jahr], 0.0f);
    EXPECT_GT(t.JahrKnappSatz[jahr], 0.0f);
    EXPECT_GT(t.JahrPauschalSatz[jahr], 0);
    for (int region = 0; region <= 1; ++region) {
      EXPECT_EQ(t.JahrBBGAV[T::Index(jahr, region)], t.JahrBBGRV[T::Index(jahr, region, 0)]);
      const float pflege = jahr < 4 ? 0.0f : t.JahrBBGKV[T::Index(jahr, region)];
      EXPECT_EQ(t.JahrBBGPV[T::Index(jahr, region)], pflege);
      EXPECT_GT(t.JahrBBGKV[T::Index(jahr, region)], 0.0f);
      for (int schema = 0; schema <= 1; ++schema) {
        EXPECT_GT(t.JahrBBGRV[T::Index(jahr, region, schema)], 0.0f);
        EXPECT_GT(t.JahrGeringGrenze[T::Index(jahr, region, schema)], 0.0f);
      }
    }
    // Index 2 of region and scheme is never filled: element (year, region, scheme) lies at
    // year + 33 x region + 99 x scheme.
    const auto stelle = [jahr](int region, int schema = 0) { return jahr + 33 * region + 99 * schema; };
    for (int i = 0; i <= 2; ++i) {
      EXPECT_EQ(t.JahrBBGRV[stelle(2, i)], 0.0f);
      EXPECT_EQ(t.JahrBBGRV[stelle(i, 2)], 0.0f);
      EXPECT_EQ(t.JahrGeringGrenze[stelle(2, i)], 0.0f);
      EXPECT_EQ(t.JahrGeringGrenze[stelle(i, 2)], 0.0f);
    }
    EXPECT_EQ(t.JahrBBGAV[stelle(2)], 0.0f);
    EXPECT_EQ(t.JahrBBGKV[stelle(2)], 0.0f);
    EXPECT_EQ(t.JahrBBGPV[stelle(2)], 0.0f);
  }
}

// A few cells of every table against the year tables (index = year - 1991).
TEST(JahrSetzenTest, TableCellsHoldTheYearValues) {
  struct Case {
    const char* name;
    float (*lesen)(const T&);
    float expected;
  };
  const Case cases[] = {
      {"pension rate 1994", [](const T& t) { return t.JahrRVSatz[3]; }, 19.2f},
      {"pension rate 2012", [](const T& t) { return t.JahrRVSatz[21]; }, 19.6f},
      {"unemployment rate 1991", [](const T& t) { return t.JahrAVSatz[0]; }, 6.8f},
      {"unemployment rate 2007", [](const T& t) { return t.JahrAVSatz[16]; }, 4.2f},
      {"unemployment rate 2023", [](const T& t) { return t.JahrAVSatz[32]; }, 2.6f},
      {"care rate 1994", [](const T& t) { return t.JahrPVSatz[3]; }, 0.0f},
      {"care rate 1995", [](const T& t) { return t.JahrPVSatz[4]; }, 1.0f},
      {"care rate 2013", [](const T& t) { return t.JahrPVSatz[22]; }, 2.05f},
      {"miners' extra 1991", [](const T& t) { return t.JahrKnappSatz[0]; }, 5.75f},
      {"miners' extra 2013", [](const T& t) { return t.JahrKnappSatz[22]; }, 6.2f},
      {"flat rate 1995", [](const T& t) { return float(t.JahrPauschalSatz[4]); }, 15.0f},
      {"flat rate 1996", [](const T& t) { return float(t.JahrPauschalSatz[5]); }, 20.0f},
      {"pension ceiling East 1991", [](const T& t) { return t.JahrBBGRV[T::Index(0, 1, 0)]; }, 3400.0f},
      {"pension ceiling miners West 1997", [](const T& t) { return t.JahrBBGRV[T::Index(6, 0, 1)]; }, 10100.0f},
      {"pension ceiling miners East 2011", [](const T& t) { return t.JahrBBGRV[T::Index(20, 1, 1)]; }, 5900.0f},
      {"pension ceiling West 2002", [](const T& t) { return t.JahrBBGRV[T::Index(11, 0, 0)]; }, 4500.0f},
      {"health ceiling East 1991", [](const T& t) { return t.JahrBBGKV[T::Index(0, 1)]; }, 2250.0f},
      {"health ceiling West 2004", [](const T& t) { return t.JahrBBGKV[T::Index(13, 0)]; }, 3487.5f},
      {"health ceiling East 2001", [](const T& t) { return t.JahrBBGKV[T::Index(10, 1)]; }, 6525.0f},
      {"unemployment ceiling East 2010", [](const T& t) { return t.JahrBBGAV[T::Index(19, 1)]; }, 4650.0f},
      {"care ceiling East 2016", [](const T& t) { return t.JahrBBGPV[T::Index(25, 1)]; }, 4237.5f},
      {"mini-job West 1991", [](const T& t) { return t.JahrGeringGrenze[T::Index(0, 0, 0)]; }, 610.0f},
      {"mini-job East 1991", [](const T& t) { return t.JahrGeringGrenze[T::Index(0, 1, 0)]; }, 320.0f},
      {"mini-job West 1998", [](const T& t) { return t.JahrGeringGrenze[T::Index(7, 0, 0)]; }, 620.0f},
      {"mini-job miners East 1998", [](const T& t) { return t.JahrGeringGrenze[T::Index(7, 1, 1)]; }, 630.0f},
      {"mini-job miners West 2002", [](const T& t) { return t.JahrGeringGrenze[T::Index(11, 0, 1)]; }, 385.0f},
      {"mini-job miners East 2012", [](const T& t) { return t.JahrGeringGrenze[T::Index(21, 1, 1)]; }, 400.0f},
      {"mini-job West 2013", [](const T& t) { return t.JahrGeringGrenze[T::Index(22, 0, 0)]; }, 450.0f},
      {"mini-job miners East 2023", [](const T& t) { return t.JahrGeringGrenze[T::Index(32, 1, 1)]; }, 520.0f},
  };
  Rechenstand rs;
  rs.RechenMonat = 1;
  SVTabellenfuellen(rs);
  for (const Case& c : cases) EXPECT_EQ(c.lesen(rs.tabellen), c.expected) << c.name;
}

// Mini-job limits 1992-1996 are one seventh of the year's reference value: West 500, 530,
// 560, 580, 590 DM, East 300, 390, 440, 470, 500 DM. The miners' columns stay 750 West
// and 450, 560, 590, 610, 640 East.
TEST(JahrSetzenTest, MiniJobLimitsFrom1992To1996AreOneSeventhOfTheReferenceValue) {
  struct Case {
    int16_t jahr;
    float west, ost, knappWest, knappOst;
  };
  const Case cases[] = {
      {92, 500.0f, 300.0f, 750.0f, 450.0f}, {93, 530.0f, 390.0f, 750.0f, 560.0f}, {94, 560.0f, 440.0f, 750.0f, 590.0f},
      {95, 580.0f, 470.0f, 750.0f, 610.0f}, {96, 590.0f, 500.0f, 750.0f, 640.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(1900 + c.jahr);
    const int j = T::JahrIndex(c.jahr);
    Rechenstand rs = Versichert();
    Setzen(rs, c.jahr, 5);
    EXPECT_EQ(rs.tabellen.JahrGeringGrenze[T::Index(j, 0, 0)], c.west);
    EXPECT_EQ(rs.tabellen.JahrGeringGrenze[T::Index(j, 1, 0)], c.ost);
    EXPECT_EQ(rs.tabellen.JahrGeringGrenze[T::Index(j, 0, 1)], c.knappWest);
    EXPECT_EQ(rs.tabellen.JahrGeringGrenze[T::Index(j, 1, 1)], c.knappOst);
    EXPECT_EQ(rs.GeringGrenze, c.west);
    rs.LandNeu = 1;
    Berechnungsjahrsetzen(rs, c.jahr);
    EXPECT_EQ(rs.GeringGrenze, c.ost);
  }
}

// The health and care ceilings follow the legal area, except that from 1995 Berlin (state 0
// of the East list) keeps the West ceilings in the East legal area.
TEST(JahrSetzenTest, HealthAndCareCeilingsByLegalArea) {
  struct Case {
    const char* name;
    int16_t jahr;
    int16_t bbgGebietKV;
    int16_t landIndex;
    float kv;
    float pv;
  };
  const Case cases[] = {
      {"1995 East, Berlin: West ceilings", 95, 1, 0, 5850.0f, 5850.0f},
      {"1995 East, Brandenburg", 95, 1, 1, 4800.0f, 4800.0f},
      {"1994 East, Berlin: East ceiling, no care", 94, 1, 0, 4425.0f, 0.0f},
      {"2000 East, Berlin", 100, 1, 0, 6450.0f, 6450.0f},
      {"2000 East, Thueringen", 100, 1, 5, 5325.0f, 5325.0f},
      {"1995 West area, any state index", 95, 0, 3, 5850.0f, 5850.0f},
      {"2023 East, Sachsen", 123, 1, 3, 4987.5f, 4987.5f},
  };
  for (const Case& c : cases) {
    Rechenstand rs = Versichert();
    rs.LandNeu = 1;  // the health column is chosen by the legal area, not by LandNeu
    rs.BBGGebietKV = c.bbgGebietKV;
    rs.LandIndex = c.landIndex;
    Setzen(rs, c.jahr, 6);
    EXPECT_EQ(rs.BemGrenzeKV, c.kv) << c.name;
    EXPECT_EQ(rs.BemGrenzePV, c.pv) << c.name;
  }
}

// The pension ceiling follows legal area and scheme; unemployment takes the general pension
// ceiling of the legal area; the mini-job limit follows LandNeu and the scheme.
TEST(JahrSetzenTest, PensionAndUnemploymentCeilingsByLegalAreaAndScheme) {
  struct Case {
    const char* name;
    int16_t jahr;
    int16_t bbgGebietRV;
    int16_t knapp;
    float rv;
    float av;
  };
  const Case cases[] = {
      {"2023 West miners", 123, 0, 1, 8950.0f, 7300.0f},  {"2023 East miners", 123, 1, 1, 8700.0f, 7100.0f},
      {"2023 West general", 123, 0, 0, 7300.0f, 7300.0f}, {"1995 East general", 95, 1, 0, 6400.0f, 6400.0f},
      {"1998 East general", 98, 1, 0, 7000.0f, 7000.0f},
  };
  for (const Case& c : cases) {
    Rechenstand rs = Versichert();
    rs.BBGGebietRV = c.bbgGebietRV;
    rs.KnappschaftVersichert = c.knapp;
    Setzen(rs, c.jahr, 6);
    EXPECT_EQ(rs.BemGrenzeRV, c.rv) << c.name;
    EXPECT_EQ(rs.BemGrenzeAV, c.av) << c.name;
  }

  // A commuter: East pension legal area, working in a West state: West mini-job limit 1998.
  Rechenstand rs = Versichert();
  rs.BBGGebietRV = 1;
  Setzen(rs, 98, 6);
  EXPECT_EQ(rs.BemGrenzeRV, 7000.0f);
  EXPECT_EQ(rs.GeringGrenze, 620.0f);
}

// Flat wage-tax rate: the year's table value up to 2000, 20 for 2001-2004, from 2005 20
// under the flat-tax law of the direct insurance and 0 under the tax-free law. Short-term
// employment keeps the rate 25 that the settings dialog set, in every year and under either
// law: the recomputation calls the year setter on every run, and the wage tax, the employer's
// flat tax and the personnel costs of short-term employment all test for the rate 25.
TEST(JahrSetzenTest, FlatRateByYearAndDirectInsuranceLaw) {
  struct Case {
    int16_t jahr;
    int16_t dvNeuesRecht;
    int16_t kurzfristig;
    int16_t expected;
  };
  const Case cases[] = {
      {95, 1, 0, 15},  {96, 0, 0, 20}, {104, 1, 0, 20}, {105, 1, 0, 0},  {105, 0, 0, 20}, {123, 1, 0, 0},
      {123, 0, 0, 20}, {95, 1, 1, 25}, {104, 1, 1, 25}, {123, 1, 1, 25}, {123, 0, 1, 25},
  };
  for (const Case& c : cases) {
    Rechenstand rs = Versichert();
    rs.DVNeuesRecht = c.dvNeuesRecht;
    rs.KurzfristAktiv = c.kurzfristig;
    rs.PauschalsteuerSatz = 25;  // as the dialog leaves it; only short-term employment keeps it
    Setzen(rs, c.jahr, 1);
    EXPECT_EQ(rs.PauschalsteuerSatz, c.expected)
        << (1900 + c.jahr) << " law " << c.dvNeuesRecht << " short-term " << c.kurzfristig;
  }
}

// 2023 in June: pension 18.6, unemployment 2.6, care 3.05, miners' extra 6.1.
// A legal area, state group or scheme read from outside may hold any 16-bit number; the
// lookups stay within the filled tables: a value below 0 reads column 0, above 1 column 1.
// Expected figures from the ceiling and mini-job tables of the year.
TEST(JahrSetzenTest, SelectorsOutsideTheirRangeStayInTheTables) {
  struct Case {
    const char* name;
    int16_t jahr, monat;
    int16_t gebietRV, gebietKV, landNeu, knappschaft;
    float bemRV, bemAV, bemKV, bemPV, gering;
  };
  const Case cases[] = {
      // pension area -1 reads West: 7300 for pension and unemployment
      {"pension area -1, 2023", 123, 1, -1, 0, 0, 0, 7300, 7300, 4987.5f, 4987.5f, 520},
      // health area 7 reads East (state 6 is no Berlin): 4425 in 1994, West 5700; no care
      // ceiling before 1995
      {"health area 7, 1994", 94, 1, 0, 7, 0, 0, 7600, 7600, 4425, 0, 560},
      // East and miners at 32767, March 1999: pension ceiling miners West 10400, unemployment
      // the general West 8500, mini-job limit miners East 640
      {"state group and scheme 32767, March 1999", 99, 3, 0, 0, 32767, 32767, 10400, 8500, 6375, 6375, 640},
      // everything -32768 reads West, general scheme: 2010 5500, 3750, 400
      {"all -32768, 2010", 110, 6, -32768, -32768, -32768, -32768, 5500, 5500, 3750, 3750, 400},
  };
  for (const Case& c : cases) {
    Rechenstand rs = Versichert();
    rs.BBGGebietRV = c.gebietRV;
    rs.BBGGebietKV = c.gebietKV;
    rs.LandNeu = c.landNeu;
    rs.KnappschaftVersichert = c.knappschaft;
    Setzen(rs, c.jahr, c.monat);
    EXPECT_EQ(rs.BemGrenzeRV, c.bemRV) << c.name;
    EXPECT_EQ(rs.BemGrenzeAV, c.bemAV) << c.name;
    EXPECT_EQ(rs.BemGrenzeKV, c.bemKV) << c.name;
    EXPECT_EQ(rs.BemGrenzePV, c.bemPV) << c.name;
    EXPECT_EQ(rs.GeringGrenze, c.gering) << c.name;
  }
}

TEST(JahrSetzenTest, SwitchedOffBranchesHaveRateZero) {
  struct Case {
    const char* name;
    int16_t svPflicht;
    float rvAn, avAn, pvAn, knappAn;
    float rv, av, pv, knapp;
  };
  const Case cases[] = {
      {"all on", 1, 1, 1, 1, 1, 18.6f, 2.6f, 3.05f, 6.1f},
      {"no social insurance keeps the miners' extra", 0, 1, 1, 1, 1, 0, 0, 0, 6.1f},
      {"miners' extra off", 1, 1, 1, 1, 0, 18.6f, 2.6f, 3.05f, 0},
      {"pension off", 1, 0, 1, 1, 1, 0, 2.6f, 3.05f, 6.1f},
      {"unemployment off", 1, 1, 0, 1, 1, 18.6f, 0, 3.05f, 6.1f},
      {"care off", 1, 1, 1, 0, 1, 18.6f, 2.6f, 0, 6.1f},
  };
  for (const Case& c : cases) {
    Rechenstand rs = Versichert();
    rs.SVPflicht = c.svPflicht;
    rs.RVSatzAn = c.rvAn;
    rs.AVSatzAn = c.avAn;
    rs.PVSatzAn = c.pvAn;
    rs.KnappSatzAn = c.knappAn;
    Setzen(rs, 123, 6);
    EXPECT_EQ(rs.BeitrSatzRV, c.rv) << c.name;
    EXPECT_EQ(rs.BeitrSatzAV, c.av) << c.name;
    EXPECT_EQ(rs.BeitrSatzPV, c.pv) << c.name;
    EXPECT_EQ(rs.KnappZuschlagSatz, c.knapp) << c.name;
    EXPECT_EQ(rs.PVSatzJahr, 3.05f) << c.name;  // the statutory rate stays for switching on again
  }
}

// 1996: the care rate follows the month in force, whatever PVSatz1996 held before: 1.0 until
// June (the first stage of the care insurance), 1.7 from July (the second stage). The year
// setter keeps PVSatz1996 in step, and the statutory care rate PVSatzJahr too: it is the
// year's, derived again whatever year was shown before (1995 left 1.0).
TEST(JahrSetzenTest, CareRate1996FollowsTheMonth) {
  struct Case {
    const char* name;
    int16_t monat;
    float pvSatz1996Vorher;
    float expected;
  };
  const Case cases[] = {
      {"January, never set", 1, 0.0f, 1.0f},          {"March, 1.7 left from a July run", 3, 1.7f, 1.0f},
      {"June, the last month at 1.0", 6, 1.7f, 1.0f}, {"July, 1.0 left from a June run", 7, 1.0f, 1.7f},
      {"December, never set", 12, 0.0f, 1.7f},
  };
  for (const Case& c : cases) {
    Rechenstand rs = Versichert();
    Setzen(rs, 95, 6);
    ASSERT_EQ(rs.PVSatzJahr, 1.0f);
    rs.PVSatz1996 = c.pvSatz1996Vorher;
    Setzen(rs, 96, c.monat);
    EXPECT_EQ(rs.BeitrSatzPV, c.expected) << c.name;
    EXPECT_EQ(rs.PVSatz1996, c.expected) << c.name;
    EXPECT_EQ(rs.PVSatzJahr, c.expected) << c.name;
  }

  // Without social insurance the care rate stays 0 in either half.
  Rechenstand rs = Versichert();
  rs.SVPflicht = 0;
  Setzen(rs, 96, 3);
  EXPECT_EQ(rs.BeitrSatzPV, 0.0f);
}

// Before 2003 the compulsory limit is the health ceiling left by the previous call, so
// going from 2003 (3450) to 2002 (3375) needs two calls.
TEST(JahrSetzenTest, CompulsoryHealthLimitLagsOneCallBefore2003) {
  Rechenstand rs = Versichert();
  Setzen(rs, 103, 6);
  EXPECT_EQ(rs.KVPflichtgrenze, 3825.0f);
  EXPECT_EQ(rs.BemGrenzeKV, 3450.0f);

  Setzen(rs, 102, 6);
  EXPECT_EQ(rs.KVPflichtgrenze, 3450.0f);
  EXPECT_EQ(rs.BemGrenzeKV, 3375.0f);
  Setzen(rs, 102, 6);
  EXPECT_EQ(rs.KVPflichtgrenze, 3375.0f);

  // From 2003 the limit is the year's own, below the 2010 one in 2011.
  Setzen(rs, 111, 6);
  EXPECT_EQ(rs.KVPflichtgrenze, 4125.0f);
}

// The tax values of the year row, and the special-expenses lump sum (108 DM up to 2001, 36 euro
// from 2002). The 1992 surcharge rate is left to the month choice.
TEST(JahrSetzenTest, YearRowValues) {
  struct Case {
    int16_t jahr;
    int16_t kiStKinderabzug;
    float grundFB;
    int16_t kfbBetrag;
    float soliSatz;
    float saPauschbetrag;
  };
  const float vorher = 3.75f;  // a surcharge rate left from an earlier month of 1992
  const Case cases[] = {
      {92, 1, 5616.0f, 2052, vorher, 108.0f}, {93, 1, 5616.0f, 2052, 0.0f, 108.0f},
      {95, 1, 5616.0f, 2052, 7.5f, 108.0f},   {96, 0, 12095.0f, 3132, 7.5f, 108.0f},
      {98, 0, 12365.0f, 3456, 5.5f, 108.0f},  {101, 0, 14093.0f, 3456, 5.5f, 108.0f},
      {102, 0, 7235.0f, 2904, 5.5f, 36.0f},   {109, 0, 7834.0f, 3012, 5.5f, 36.0f},
      {117, 0, 8820.0f, 3678, 5.5f, 36.0f},   {123, 0, 10908.0f, 4476, 5.5f, 36.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(1900 + c.jahr);
    Rechenstand rs = Versichert();
    rs.SoliSatz = vorher;
    Setzen(rs, c.jahr, 1);
    EXPECT_EQ(rs.JahrCode, c.jahr);
    EXPECT_EQ(rs.KiStKinderabzug, c.kiStKinderabzug);
    EXPECT_EQ(rs.GrundFB, c.grundFB);
    EXPECT_EQ(rs.KfbBetrag, c.kfbBetrag);
    EXPECT_EQ(rs.SoliSatz, c.soliSatz);
    EXPECT_EQ(rs.SAPauschbetrag, c.saPauschbetrag);
  }
}

// Year codes outside 92..123 are clamped, so JahrCode never leaves the tables.
TEST(JahrSetzenTest, YearCodeIsClampedTo1992To2023) {
  struct Case {
    int16_t jahr;
    int16_t jahrCode;
    float grundFB;
  };
  const Case cases[] = {{91, 92, 5616.0f}, {-1, 92, 5616.0f}, {124, 123, 10908.0f}, {999, 123, 10908.0f}};
  for (const Case& c : cases) {
    Rechenstand rs = Versichert();
    Setzen(rs, c.jahr, 1);
    EXPECT_EQ(rs.JahrCode, c.jahrCode) << c.jahr;
    EXPECT_EQ(rs.GrundFB, c.grundFB) << c.jahr;
  }
}

// The care label turns black in 1992-1994, the years without a care insurance; other years
// leave its colour to the colour scheme.
TEST(JahrSetzenTest, CareLabelColourBefore1995) {
  for (int16_t jahr : {92, 93, 94}) {
    Rechenstand rs = Versichert();
    const JahrSetzenErgebnis e = Setzen(rs, jahr, 1);
    ASSERT_TRUE(e.pflegeLabelFarbe.has_value()) << jahr;
    EXPECT_EQ(*e.pflegeLabelFarbe, 0x00000000u) << jahr;
  }
  for (int16_t jahr : {95, 123}) {
    Rechenstand rs = Versichert();
    EXPECT_FALSE(Setzen(rs, jahr, 1).pflegeLabelFarbe.has_value()) << jahr;
  }
}

// Rates and ceilings are read from the tables as they stand (the month choice may have set
// them); only then are the tables refilled for the month, and the mini-job limit read.
TEST(JahrSetzenTest, RatesFromTheTablesAsTheyStandMiniJobLimitAfterRefill) {
  Rechenstand rs = Versichert();
  rs.RechenMonat = 6;
  SVTabellenfuellen(rs);
  rs.RechenMonat = 7;
  Berechnungsjahrsetzen(rs, 123);
  EXPECT_EQ(rs.BeitrSatzPV, 3.05f);             // the June table
  EXPECT_EQ(rs.PVSatzJahr, 3.4f);               // the year row for July
  EXPECT_EQ(rs.tabellen.JahrPVSatz[32], 3.4f);  // refilled for July

  rs.RechenMonat = 9;
  SVTabellenfuellen(rs);
  rs.RechenMonat = 10;
  Berechnungsjahrsetzen(rs, 122);
  EXPECT_EQ(rs.GeringGrenze, 520.0f);

  // 1999's pension rate follows the month, whatever the table holds.
  rs.RechenMonat = 3;
  SVTabellenfuellen(rs);
  rs.RechenMonat = 4;
  Berechnungsjahrsetzen(rs, 99);
  EXPECT_EQ(rs.BeitrSatzRV, 19.5f);
  EXPECT_EQ(rs.KnappZuschlagSatz, 6.6f);  // the March table
}

}  // namespace
// Every table entry of two fills (the month stamp aside).
bool GleicheTabellen(const T& a, const T& b) {
  return a.JahrRVSatz == b.JahrRVSatz && a.JahrKnappSatz == b.JahrKnappSatz && a.JahrAVSatz == b.JahrAVSatz &&
         a.JahrPVSatz == b.JahrPVSatz && a.JahrPauschalSatz == b.JahrPauschalSatz && a.JahrBBGRV == b.JahrBBGRV &&
         a.JahrBBGAV == b.JahrBBGAV && a.JahrBBGKV == b.JahrBBGKV && a.JahrBBGPV == b.JahrBBGPV &&
         a.JahrGeringGrenze == b.JahrGeringGrenze;
}

// A refill for the month the tables already hold is skipped: over any order of months, the
// tables equal a fresh fill of the month; an entry written since (its writer resets the
// stamp) is restored by the next refill, and so are tables replaced by empty ones.
TEST(JahrSetzenTest, RefillForTheSameMonthEqualsAFreshFill) {
  Rechenstand rs = Versichert();
  const int16_t monate[] = {6, 6, 7, 7, 0, 12, 12, 1, 3, 3, 4, 9, 10, 10, 13, -1, 5, 5};
  for (const int16_t monat : monate) {
    rs.RechenMonat = monat;
    SVTabellenfuellen(rs);
    Rechenstand frisch = Versichert();
    frisch.RechenMonat = monat;
    SVTabellenfuellen(frisch);
    EXPECT_TRUE(GleicheTabellen(rs.tabellen, frisch.tabellen)) << "month " << monat;
  }
  Rechenstand frisch = Versichert();
  frisch.RechenMonat = rs.RechenMonat;
  SVTabellenfuellen(frisch);

  rs.tabellen.JahrPVSatz[T::JahrIndex(108)] = 99.0f;
  rs.tabellen.gefuelltFuerMonat = -1;
  SVTabellenfuellen(rs);
  EXPECT_TRUE(GleicheTabellen(rs.tabellen, frisch.tabellen));

  rs.tabellen = T{};
  SVTabellenfuellen(rs);
  EXPECT_TRUE(GleicheTabellen(rs.tabellen, frisch.tabellen));
}

}  // namespace tarvex::core
