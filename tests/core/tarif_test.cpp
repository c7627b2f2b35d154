#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tarif/einkommensteuertarif.hpp"
#include "core/tarif/lohnsteuer56.hpp"
#include "core/tarif/rechenstand.hpp"
#include "core/tarif/stufentarif.hpp"
#include "platform/numeric/number_format.hpp"

namespace tarvex::core {
namespace {

// A number as text for the failure messages.
std::string Text(double wert) { return platform::PlainNumberText(wert, {".", ""}); }

Rechenstand StandImMonat(int16_t monat) {
  Rechenstand rs;
  rs.RechenMonat = monat;
  rs.FaktorverfWert = 1.0;
  return rs;
}

double Tarif(double einkommen, int16_t jahr, int16_t monat = 1, int16_t ohneEntlastung = 0) {
  return Einkommensteuertarif(StandImMonat(monat), einkommen, jahr, ohneEntlastung, 1.0).steuer;
}

// ---- Einkommensteuertarif ----

struct TarifFall {
  const char* name;
  double einkommen;
  int16_t jahr;
  int16_t monat;
  double steuer;
};

TEST(TarifEinkommensteuerTest, WorkedValuesOfTheYears) {
  const TarifFall faelle[] = {
      {"1996 zone 2, single coefficients", 50004, 96, 1, 11080},
      {"2000 zone 2", 30024, 100, 1, 4314},
      {"2001 takes the middle of the step (+27)", 40014, 101, 1, 6608},
      {"2002 takes the middle of the step (+18)", 20016, 102, 1, 3246},
      {"2004 zone 2", 30000, 104, 1, 5959},
      {"2010 zone 3", 60000, 110, 1, 17028},
      {"2022 before June", 15000, 122, 5, 955},
      {"2022 from June", 15000, 122, 6, 887},
      {"2023 zone 2", 30000, 123, 1, 4700},
      {"2023 zone 3", 100000, 123, 1, 32027},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(Tarif(f.einkommen, f.jahr, f.monat), f.steuer) << f.name;
  }
}

// 2002 and 2003: the law cuts every product of its zone formulas to three decimals, the
// tariff taking the middle of the 36-euro step (x = income + 18). Zone 2: y = (x - 9216) /
// 10000, Int((Int(278650 y) / 1000 + 2300) x 1000 y) / 1000 + 432; zone 1: y = (x - 7200) /
// 10000, Int((Int(768850 y) / 1000 + 1990) x 1000 y) / 1000.
TEST(TarifEinkommensteuerTest, Years2002And2003CutTheirProductsToThreeDecimals) {
  struct Fall {
    const char* name;
    double einkommen;
    double steuer;
  };
  const Fall faelle[] = {
      // x = 51930: y = 4.2714, Int(278650 y) = 1190225, Int(3490.225 x 4271.4) = 14908147,
      // 14908.147 + 432 = 15340.147.
      {"step below", 51912, 15340},
      // x = 51966: y = 4.275, Int(278650 y) = 1191228 (1191228.75), Int(3491.228 x 4275) =
      // 14924999 (14924999.7), 14924.999 + 432 = 15356.999 -> 15356. Without the cuts
      // (278.65 y + 2300) y + 432 = 15357.0029 would give 15357.
      {"51948, where the cuts take the tax below a whole euro", 51948, 15356},
      // x = 52002: y = 4.2786, Int(278650 y) = 1192231, Int(3492.231 x 4278.6) = 14941859,
      // 14941.859 + 432 = 15373.859.
      {"step above", 51984, 15373},
      // Zone 1, x = 7254: y = 0.0054, Int(768850 y) = 4151, Int(1994.151 x 5.4) = 10768.
      {"zone 1", 7236, 10},
      // x = 9234 is still zone 1 (up to 9251): y = 0.2034, Int(768850 y) = 156384, Int(2146.384
      // x 203.4) = 436574 -> 436.574.
      {"last step of zone 1", 9216, 436},
  };
  for (const int16_t jahr : {int16_t{102}, int16_t{103}}) {
    for (const Fall& f : faelle) EXPECT_EQ(Tarif(f.einkommen, jahr), f.steuer) << jahr << " " << f.name;
  }
}

TEST(TarifEinkommensteuerTest, ZoneEdges) {
  const TarifFall faelle[] = {
      {"nothing to tax", 0, 110, 1, 0},
      {"2011 at the tax-free limit", 8004, 111, 1, 0},
      {"2014 below the first taxed income", 8354, 114, 1, 0},
      // (974.58 x 0.0001 + 1400) x 0.0001 = 0.14...
      {"2014 first taxed income", 8355, 114, 1, 0},
      // 2001: 14040 + 27 = 14067 lies in the tax-free zone (up to 14093).
      {"2001 tax-free step", 14040, 101, 1, 0},
      // x = 14094 + 27 = 14121, y = 0.0081: Int(387890 y) = 3141; (3.141 + 1990) x 8.1 = 16144.4,
      // cut: 16.144 -> 16.
      {"2001 first taxed step", 14094, 101, 1, 16},
      // y = 0.5017: (993.62 y + 1400) y = 952.477 (zone 1).
      {"2016 last income of zone 1", 13669, 116, 1, 952},
      // y = 0.0001: (225.4 y + 2397) y + 952.48 = 952.7197 (zone 2).
      {"2016 first income of zone 2", 13670, 116, 1, 952},
      // 2010 zones run up to their limit: 250731 is in zone 4: 0.45 x 250731 - 15694 = 97134.95
      // (zone 3 would give 0.42 x 250731 - 8172 = 97135.02).
      {"2010 first income of zone 4", 250731, 110, 1, 97134},
      // From 2014 a zone starts at its limit: 0.45 x 250731 - 15761 = 97067.95 (zone 3: 97068.02).
      {"2014 limit belongs to zone 4", 250731, 114, 1, 97067},
      // 1998, the law's rounded coefficients make the tax fall by 1 DM between two incomes that
      // lie within one 54-DM table step (58590..58643):
      //  58643 zone 1, y = 4.6331: Int(91.19f x 1000 y) = Int(422492.4) = 422492,
      //        Int(3012.492 x 4633.1) = 13957176 -> 13957.176;
      //  58644 zone 2, y = 0.0054: Int(151.96f x 1000 y) = Int(820.58) = 820,
      //        Int(3434.82 x 5.4) = 18548 -> 18.548 + 13938 = 13956.548.
      {"1998 end of zone 1", 58643, 98, 1, 13957},
      {"1998 start of zone 2", 58644, 98, 1, 13956},
      // 2017: 0.42 x 256000 - 8475.44 = 99044.56; the 45 % formula would give 99035.47.
      {"2017 between 254447 and 256304 stays at 42 %", 256000, 117, 1, 99044},
      // Both formulas give 99171.82 at 256303; 0.45 x 256304 - 16164.53 = 99172.27.
      {"2017 45 % from 256304", 256304, 117, 1, 99172},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(Tarif(f.einkommen, f.jahr, f.monat), f.steuer) << f.name;
  }
}

// Above 2^24 a single holds only every second (above 2^25 every fourth) whole euro; the
// tariff takes the income as passed. Zone 4 is Int(0.45 x - C4), one euro of income 0.45 of
// tax, so an income moved up by one or two euros shows a euro more.
TEST(TarifEinkommensteuerTest, IncomesBeyondSinglePrecisionTakenExactly) {
  const TarifFall faelle[] = {
      // 0.45 x 17185483 - 18307.73 = 7733467.35 - 18307.73 = 7715159.62 (as a single the
      // income would be 17185484: 7715160.07).
      {"2023, 17185483", 17185483, 123, 1, 7715159},
      // 0.45 x 40000003 - 17078.74 = 18000001.35 - 17078.74 = 17982922.61 (as a single
      // 40000004: 17982923.06).
      {"2020, 40000003", 40000003, 120, 1, 17982922},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(Tarif(f.einkommen, f.jahr, f.monat), f.steuer) << f.name;
  }
}

TEST(TarifEinkommensteuerTest, June2022LowersEveryTaxedIncome) {
  for (double einkommen : {10500.0, 14000.0, 15000.0, 40000.0, 100000.0, 300000.0}) {
    EXPECT_LT(Tarif(einkommen, 122, 6), Tarif(einkommen, 122, 5)) << Text(einkommen);
  }
}

// A recomputation and a search take the tariff of one income again and again; the income met
// before in another month, year or with another factor still takes its own tax. The figures
// are those derived above; each row is asked twice, the rows interleaved.
TEST(TarifEinkommensteuerTest, SameIncomeAgainFollowsMonthYearAndFactor) {
  struct Fall {
    const char* name;
    double einkommen;
    int16_t jahr, monat;
    double faktor, steuer;
  };
  const Fall faelle[] = {
      {"2022 before June", 15000, 122, 5, 1.0, 955},
      {"2022 from June", 15000, 122, 6, 1.0, 887},
      {"2010", 60000, 110, 1, 1.0, 17028},
      {"2010 factor 0.9", 60000, 110, 1, 0.9, 15325},
      {"2009 ignores the factor", 30000, 109, 1, 0.9, 5698},
      {"2011 factor 0.777", 30000, 111, 1, 0.777, 4370},
      {"2023", 30000, 123, 1, 1.0, 4700},
  };
  for (int runde = 0; runde < 2; ++runde) {
    for (const auto& f : faelle) {
      EXPECT_EQ(Einkommensteuertarif(StandImMonat(f.monat), f.einkommen, f.jahr, 0, f.faktor).steuer, f.steuer)
          << f.name;
    }
  }
}

TEST(TarifEinkommensteuerTest, FactorAppliesFrom2010AndIsResetBefore) {
  const Rechenstand rs = StandImMonat(1);
  // 2009: 30000 in zone 2, y = 1.6861: (228.74 y + 2397) y + 1007 = 5698.874 -> 5698, factor ignored.
  const Tarifergebnis vor2010 = Einkommensteuertarif(rs, 30000, 109, 0, 0.9);
  EXPECT_EQ(vor2010.steuer, 5698);
  EXPECT_EQ(vor2010.faktor, 1.0);
  // 2010: 60000 gives 17028; Int(17028 x 0.9) = Int(15325.2) = 15325.
  const Tarifergebnis ab2010 = Einkommensteuertarif(rs, 60000, 110, 0, 0.9);
  EXPECT_EQ(ab2010.steuer, 15325);
  EXPECT_EQ(ab2010.faktor, 0.9);
  // 2011: 30000, y = 1.6531: (228.74 y + 2397) y + 1038 = 5625.568 -> 5625;
  // 5625 x 0.777 = 4370.625 exactly, floored 4370.
  EXPECT_EQ(Einkommensteuertarif(rs, 30000, 111, 0, 0.777).steuer, 4370);
}

TEST(TarifEinkommensteuerTest, LowIncomeRelief1994And1995) {
  // 1992-1995 zone 2: D = Int((Int(151940 y) / 1000 + 1900) x 1000 y) / 1000 + 472, y = (x - 8100) / 10000.
  //  x = 12000: y = 0.39,   Int(59256.6) = 59256,  Int(1959.256 x 390)   = 764109  -> D = 1236.109
  //  x = 13500: y = 0.54,   Int(82047.6) = 82047,  Int(1982.047 x 540)   = 1070305 -> D = 1542.305
  //  x = 13607: y = 0.5507, Int(83673.358),        Int(1983.673 x 550.7) = 1092408 -> D = 1564.408
  //  x = 13608: y = 0.5508, Int(83688.552),        Int(1983.688 x 550.8) = 1092615 -> D = 1564.615
  //  x = 13000: y = 0.49,   Int(74450.6) = 74450,  Int(1974.45 x 490)    = 967480  -> D = 1439.48
  struct Fall {
    const char* name;
    double einkommen;
    int16_t jahr;
    int16_t ohneEntlastung;
    double steuer;
  } const faelle[] = {
      {"1994 up to the lower limit", 11069, 94, 0, 0},
      {"1994 threefold above the lower limit: (1236 - 1038) x 3", 12000, 94, 0, 594},
      {"1994 relief below the tariff: (1542 - 1038) x 3", 13500, 94, 0, 1512},
      // (1564 - 1038) x 3 = 1578 lies above D, so D stays.
      {"1994 relief never above the tariff", 13607, 94, 0, 1564},
      {"1994 above the relief zone", 13608, 94, 0, 1564},
      {"1994 relief switched off", 12000, 94, 1, 1236},
      {"1995 up to the lower limit", 11555, 95, 0, 0},
      {"1995: (1439 - 1135) x 2.5", 13000, 95, 0, 760},
      {"1995 relief switched off", 13000, 95, 1, 1439},
      {"1993 has no relief in the tariff", 12000, 93, 0, 1236},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(Tarif(f.einkommen, f.jahr, 1, f.ohneEntlastung), f.steuer) << f.name;
  }
}

TEST(TarifEinkommensteuerTest, YearCodesOutsideTheTablesTakeTheNearestYear) {
  for (double einkommen : {6000.0, 20000.0, 150000.0}) {
    EXPECT_EQ(Tarif(einkommen, 80), Tarif(einkommen, 92)) << Text(einkommen);
    EXPECT_EQ(Tarif(einkommen, 130, 7), Tarif(einkommen, 123, 7)) << Text(einkommen);
  }
  EXPECT_EQ(Einkommensteuertarif(StandImMonat(1), 30000, 91, 0, 0.5).faktor, 1.0);
}

// ---- Lohnsteuer1993 ----

TEST(TarifLohnsteuer1993Test, ReliefByClass) {
  // Tariff 1993 (zone 2 as in LowIncomeRelief1994And1995):
  //  10000 -> y = 0.19:   Int(28868.6) = 28868, Int(1928.868 x 190) = 366484 -> T = 838
  //  12000 -> T = 1236;  14990 -> y = 0.689: Int(104686.66), Int(2004.686 x 689) = 1381228 -> T = 1853
  //  20000 -> y = 1.19:   Int(180808.6), Int(2080.808 x 1190) = 2476161 -> T = 2948
  struct Fall {
    const char* name;
    double einkommen;
    int16_t klasse;
    int16_t ohneEntlastung;
    float steuer;
  } const faelle[] = {
      {"class 1 up to 1233 becomes 0", 10000, 1, 0, 0},
      {"class 1: (1236 - 1233) x 3", 12000, 1, 0, 9},
      {"class 2 as class 1", 12000, 2, 0, 9},
      {"class 1 near the top keeps T: min(1853, 1860)", 14990, 1, 0, 1853},
      {"class 1 above the relief zone", 20000, 1, 0, 2948},
      {"class 1 relief switched off", 12000, 1, 1, 1236},
      {"class 4: (838 - 741) x 3", 10000, 4, 0, 291},
      {"class 4 above its zone (1114)", 12000, 4, 0, 1236},
      // The couple's tax 2 x 838 = 1676: (1676 - 1482) x 3 = 582, halved.
      {"class 3 relieves the couple's tax", 10000, 3, 0, 291},
      {"class 3 above its zone: 2472 halved", 12000, 3, 0, 1236},
      {"class 5 has no relief", 10000, 5, 0, 838},
      {"class 6 has no relief", 12000, 6, 0, 1236},
  };
  const Rechenstand rs = StandImMonat(1);
  for (const auto& f : faelle) {
    EXPECT_EQ(Lohnsteuer1993(rs, f.einkommen, f.ohneEntlastung, f.klasse), f.steuer) << f.name;
  }
}

TEST(TarifLohnsteuer1993Test, CoupleTaxAtTheLowerLimit) {
  const Rechenstand rs = StandImMonat(1);
  // Income 9416: y = 0.1316, Int(19995.304) = 19995, Int(1919.995 x 131.6) = 252671
  // -> T = 252.671 + 472 -> 724; the couple's 1448 is up to 1482 -> 0.
  EXPECT_EQ(Lohnsteuer1993(rs, 9416, 0, 3), 0.0f);
  // Income 10054: y = 0.1954, Int(29689.076) = 29689, Int(1929.689 x 195.4) = 377061
  // -> T = 377.061 + 472 -> 849; the couple's 1698: (1698 - 1482) x 3 = 648, halved 324.
  EXPECT_EQ(Lohnsteuer1993(rs, 10054, 0, 3), 324.0f);
}

// ---- Klasse56Stufe and the step-wise tariffs ----

struct StufeFall {
  const char* name;
  double einkommen;
  int16_t jahr;
  int16_t monat;
  double stufe;
};

TEST(TarifKlasse56StufeTest, WorkedValues) {
  const StufeFall faelle[] = {
      {"2000 from the income-tax tariff", 30000, 100, 1, 8508},
      {"2001 step-wise tariff", 25000, 101, 1, 6248},
      {"2003 step-wise tariff", 9000, 103, 1, 1822},
      {"2005 step-wise tariff", 20000, 105, 1, 5458},
      {"2004 minimum 16 % of 100", 100, 104, 1, 16},
      {"2004 minimum 16 % of 25", 25, 104, 1, 4},
      {"2010", 30000, 110, 1, 9460},
      {"2022 before June", 12000, 122, 5, 1910},
      {"2022 from June", 12000, 122, 6, 1774},
      // 2 x (T(25000) = 3280 - T(15000) = 736)
      {"2023 the step", 20000, 123, 1, 5088},
      {"2023 minimum, both tariffs 0", 10000, 123, 1, 1400},
      {"2023 minimum", 5000, 123, 1, 700},
  };
  for (const auto& f : faelle) {
    const Variant stufe = Klasse56Stufe(StandImMonat(f.monat), static_cast<float>(f.einkommen), f.jahr);
    EXPECT_EQ(stufe.ToDouble(), f.stufe) << f.name;
  }
}

// A search asks for the same step again and again; an income met before in another month,
// year or type still takes its own tariff. Each row is asked twice, the rows interleaved.
TEST(TarifKlasse56StufeTest, SameIncomeAgainFollowsMonthYearAndType) {
  struct Fall {
    const char* name;
    Variant einkommen;
    int16_t jahr, monat;
    double stufe;
  };
  const Fall faelle[] = {
      {"2022 before June", 12000.0f, 122, 5, 1910},
      {"2022 from June", 12000.0f, 122, 6, 1774},
      // 2 x (T(15000): y = 0.4092, (979.18 y + 1400) y = 736.84 -> 736; T(9000) = 0) = 1472,
      // below the minimum Int(0.14 x 12000) = 1680.
      {"2023", 12000.0f, 123, 5, 1680},
      {"2022 from June, in currency", platform::Currency::FromRaw(120000000), 122, 6, 1774},
      {"2022 before June, in currency", platform::Currency::FromRaw(120000000), 122, 5, 1910},
  };
  for (int runde = 0; runde < 2; ++runde) {
    for (const auto& f : faelle) {
      EXPECT_EQ(Klasse56Stufe(StandImMonat(f.monat), f.einkommen, f.jahr).ToDouble(), f.stufe) << f.name;
    }
  }
}

TEST(TarifKlasse56StufeTest, NothingOnNoIncomeInEveryYear) {
  for (int16_t jahr = 92; jahr <= 123; ++jahr) {
    EXPECT_EQ(Klasse56Stufe(StandImMonat(1), 0.0f, jahr), Variant(int16_t{0})) << Text(jahr);
    EXPECT_EQ(Klasse56Stufe(StandImMonat(1), -500.0f, jahr), Variant(int16_t{0})) << Text(jahr);
  }
}

TEST(TarifKlasse56StufeTest, ExactFrom2006) {
  // 2023, 12535: 1.25 x = 15668.75 (zone 1, y = 0.476075): (979.18 y + 1400) y = 888.43 -> 888;
  // 0.75 x = 9401.25 is tax-free; D = 1776, the minimum 0.14 x 12535 = 1754.9 is lower.
  EXPECT_EQ(Klasse56Stufe(StandImMonat(1), 12535.0f, 123).ToDouble(), 1776);
  // 16730: 1.25 x = 20912.5 (zone 2, y = 0.81735), 0.75 x = 12547.5 (zone 1, y = 0.48835).
  // 2006 exact: (228.74 y + 2397) y + 989 = 3101.00023 -> 3101; (883.74 y + 1500) y = 943.284 -> 943;
  //   D = 2 x (3101 - 943) = 4316 (minimum Int(0.15 x 16730) = 2509).
  // 2005 cuts: Int(228740 y) = 186960, Int(2583.96 x 817.35) = 2111999 -> 3100.999 -> 3100;
  //   D = 2 x (3100 - 943) = 4314.
  EXPECT_EQ(Klasse56Stufe(StandImMonat(1), 16730.0f, 106).ToDouble(), 4316);
  EXPECT_EQ(Klasse56Stufe(StandImMonat(1), 16730.0f, 105).ToDouble(), 4314);
}

TEST(TarifStufentarifeTest, Tarif2023) {
  struct Fall {
    double einkommen;
    double steuer;
  } const faelle[] = {{30000, 4700}, {100000, 32027}, {300000, 116692}, {10908, 0}, {16000, 966}};
  for (const auto& f : faelle) {
    EXPECT_EQ(Tarif2023(f.einkommen).ToDouble(), f.steuer) << Text(f.einkommen);
  }
  EXPECT_EQ(Tarif2023(10908.0), Variant(int16_t{0}));
}

TEST(TarifStufentarifeTest, MembersCutToThreeDecimalsUpTo2005) {
  // 2005 zone 2 at 30044: y = 1.7305, Int(228740 y) = 395834; Int(2792.834 x 1730.5) = 4832999
  // -> 4832.999 + 989 -> 5821. 2006 computes exactly: 5822.0002 -> 5822.
  EXPECT_EQ(Tarif2005_06(30044.0, 105).ToDouble(), 5821);
  EXPECT_EQ(Tarif2005_06(30044.0, 106).ToDouble(), 5822);
  // Zone 1 at 9361: the cuts give 279.999, exactly (883.74 y + 1500) y = 280.00002.
  EXPECT_EQ(Tarif2005_06(9361.0, 105).ToDouble(), 279);
  EXPECT_EQ(Tarif2005_06(9361.0, 106).ToDouble(), 280);
  // The members take the income unchanged: 2001 at 14094 (y = 0.0054): Int(2094.606) = 2094,
  // Int(1992.094 x 5.4) = 10757 -> 10.757 -> 10 (the income-tax tariff adds 27 and gives 16).
  EXPECT_EQ(Tarif2001(14094.0).ToDouble(), 10);
  EXPECT_EQ(Tarif2001(14093.0), Variant(int16_t{0}));
  // 2002/2003 zone 2 at 20034 (y = 1.0818): Int(278650 y) = 301443; Int(2601.443 x 1081.8) = 2814241
  // -> 2814.241 + 432 -> 3246.
  EXPECT_EQ(Tarif2002_03(20034.0).ToDouble(), 3246);
  // 2004 zone 3: Int(450 x 60000) / 1000 - 8845 = 18155.
  EXPECT_EQ(Tarif2004(60000.0).ToDouble(), 18155);
}

TEST(TarifStufentarifeTest, FromYear2007TheIncomeTaxTariff) {
  Rechenstand mai = StandImMonat(5), juni = StandImMonat(6);
  for (double einkommen : {10500.0, 15000.0, 60000.0, 300000.0}) {
    EXPECT_LT(Tarif2022(juni, einkommen).ToDouble(), Tarif2022(mai, einkommen).ToDouble()) << Text(einkommen);
  }
  EXPECT_EQ(Tarif2022(mai, 15000.0).ToDouble(), 955);
  EXPECT_EQ(Tarif2022(juni, 15000.0).ToDouble(), 887);
  EXPECT_EQ(Tarif2010_12(60000.0).ToDouble(), 17028);
  EXPECT_EQ(Tarif2017(256000.0).ToDouble(), 99044);  // the 42 % formula up to 256303
}

// ---- Invariants over every year ----

struct Jahresstand {
  int16_t jahr;
  int16_t monat;
  double steuerfreiBis;  // the highest income the tariff (with the 1994/1995 relief) leaves tax-free
};

std::vector<Jahresstand> AlleJahre() {
  std::vector<Jahresstand> jahre;
  for (int16_t jahr = 92; jahr <= 123; ++jahr) {
    double frei = 0;
    if (jahr <= 93)
      frei = 5616;
    else if (jahr == 94)
      frei = 11069;  // the low-income relief
    else if (jahr == 95)
      frei = 11555;
    else if (jahr <= 97)
      frei = 12095;
    else if (jahr == 98)
      frei = 12365;
    else if (jahr == 99)
      frei = 13067;
    else if (jahr == 100)
      frei = 13499;
    else if (jahr == 101)
      frei = 14093 - 27;  // the tariff adds the middle of the step
    else if (jahr <= 103)
      frei = 7235 - 18;
    else if (jahr <= 108)
      frei = 7664;
    else if (jahr == 109)
      frei = 7834;
    else if (jahr <= 112)
      frei = 8004;
    else if (jahr == 113)
      frei = 8131;
    else if (jahr == 114)
      frei = 8354;
    else if (jahr == 115)
      frei = 8472;
    else if (jahr == 116)
      frei = 8652;
    else if (jahr == 117)
      frei = 8820;
    else if (jahr == 118)
      frei = 9000;
    else if (jahr == 119)
      frei = 9168;
    else if (jahr == 120)
      frei = 9408;
    else if (jahr == 121)
      frei = 9744;
    else if (jahr == 122)
      frei = 9984;
    else
      frei = 10908;
    jahre.push_back({jahr, 1, frei});
    // Years whose rules change within the year: both halves.
    if (jahr == 99 || jahr == 108 || jahr == 123) jahre.push_back({jahr, 12, frei});
    if (jahr == 122) jahre.push_back({jahr, 6, 10347});
  }
  return jahre;
}

// The tariff rises with the income (except in 1998 within one table step, see ZoneEdges). The
// step of classes V and VI and their wage tax rise only over a span of incomes, not from one
// income to the next: the two tariffs of the step are floored separately, so the step can
// fall by 2 where T(0.75 x) passes a whole amount before T(1.25 x) does; and from 1996 to 2003
// the first zone's base lies below the tax-free limit (the law rounds the income down to the
// table step first), so T(0.75 x) starts at about 13 DM / 7 euro and the step falls by up to
// 26 DM / 14 euro where 0.75 x leaves the tax-free zone. A grid of 270 lets every rise
// outweigh these falls.
std::vector<double> Einkommensraster() {
  std::vector<double> raster;
  for (double e = 0; e <= 130000; e += 270) raster.push_back(e);  // whole table steps of 54 and 18
  for (double e = 130000; e <= 400000; e += 9000) raster.push_back(e);
  return raster;
}

TEST(TarifSweepTest, NeverNegativeMonotonicAndTaxFreeUpToTheAllowance) {
  const std::vector<double> raster = Einkommensraster();
  for (const Jahresstand& j : AlleJahre()) {
    const Rechenstand rs = StandImMonat(j.monat);
    const std::string wann = Text(j.jahr) + "/" + Text(j.monat);
    EXPECT_EQ(Einkommensteuertarif(rs, j.steuerfreiBis, j.jahr, 0, 1.0).steuer, 0) << wann;
    EXPECT_GT(Einkommensteuertarif(rs, j.steuerfreiBis + 300, j.jahr, 0, 1.0).steuer, 0) << wann;

    double tarifVorher = 0, stufeVorher = 0, lohnsteuerVorher = 0;
    for (double e : raster) {
      const double tarif = Einkommensteuertarif(rs, e, j.jahr, 0, 1.0).steuer;
      const double stufe = Klasse56Stufe(rs, static_cast<float>(e), j.jahr).ToDouble();
      const double lohnsteuer = Lohnsteuer56(rs, e, j.jahr).steuer.ToDouble();
      const std::string wo = wann + " at " + Text(e);
      ASSERT_GE(tarif, 0) << wo;
      ASSERT_GE(stufe, 0) << wo;
      ASSERT_GE(lohnsteuer, 0) << wo;
      if (e <= j.steuerfreiBis) {
        ASSERT_EQ(tarif, 0) << wo;
      }
      ASSERT_GE(tarif, tarifVorher) << wo;
      ASSERT_GE(stufe, stufeVorher) << wo;
      ASSERT_GE(lohnsteuer, lohnsteuerVorher) << wo;
      tarifVorher = tarif;
      stufeVorher = stufe;
      lohnsteuerVorher = lohnsteuer;
    }
  }
}

}  // namespace
}  // namespace tarvex::core
