// The garnishment table of §850c ZPO: the period of each calculation month, the formula in
// whole cents at the steps, the upper limit and below the threshold, and the net income as
// the window shows it.

#include "dialogs/pfaendung.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/tarif/kalender.hpp"
#include "platform/numeric/currency.hpp"

namespace tarvex::dialogs {
namespace {

namespace pf = tarvex::platform;
using core::JC;

TEST(Pfaendungstabelle, JederZeitraumWechseltImRichtigenMonat) {
  struct Fall {
    int jahr, monat;
    const char* titel;
    int64_t schwelle0, basis0;  // T and B of the cell for no dependants
  };
  const char* k2002 = "Tabelle gültig vom 1.1.2002 bis 30.6.2005";
  const char* k2005 = "Tabelle gültig ab 1.7.2005 bis 30.6.2011";
  const char* k2011 = "Tabelle gültig 1.7.2011 bis 30.6.2013";
  const char* k2013 = "Tabelle gültig ab 1.7.2013";
  const char* k2014 = "Tabelle gültig 1.7.2013 bis 30.6.2015";
  const char* k2015 = "Tabelle gültig 1.7.2015 bis 30.6.2017";
  const char* k2017 = "Tabelle gültig 1.7.2017 bis 30.6.2019";
  const char* k2019 = "Tabelle gültig 1.7.2019 bis 30.6.2021";
  const char* k2021 = "Tabelle gültig 1.7.2021 bis 30.6.2022";
  const char* k2022 = "Tabelle gültig 1.7.2022 bis 30.6.2023";
  const char* k2023 = "Tabelle gültig ab 1.7.2023";
  // The last month of each period and the first of the next; the DM table until December
  // 2001 (from January 1992), the euro table from January 2002; the table of July 2023
  // through December 2023.
  const Fall faelle[] = {
      {1992, 1, "", 122000, 770},     {2001, 12, "", 122000, 770},    {2002, 1, k2002, 94000, 700},
      {2005, 6, k2002, 94000, 700},   {2005, 7, k2005, 99000, 340},   {2011, 6, k2005, 99000, 340},
      {2011, 7, k2011, 103000, 78},   {2012, 1, k2011, 103000, 78},   {2013, 6, k2011, 103000, 78},
      {2013, 7, k2013, 105000, 347},  {2013, 12, k2013, 105000, 347}, {2014, 1, k2014, 105000, 347},
      {2015, 6, k2014, 105000, 347},  {2015, 7, k2015, 108000, 428},  {2017, 6, k2015, 108000, 428},
      {2017, 7, k2017, 114000, 434},  {2019, 6, k2017, 114000, 434},  {2019, 7, k2019, 118000, 99},
      {2021, 6, k2019, 118000, 99},   {2021, 7, k2021, 126000, 515},  {2022, 6, k2021, 126000, 515},
      {2022, 7, k2022, 134000, 689},  {2023, 6, k2022, 134000, 689},  {2023, 7, k2023, 141000, 540},
      {2023, 12, k2023, 141000, 540},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.jahr) + "/" + std::to_string(f.monat));
    const Pfaendungstabelle& t = Pfaendungstabelle_fuer(JC(f.jahr), static_cast<int16_t>(f.monat));
    EXPECT_STREQ(t.titel, f.titel);
    // At the threshold the first step's base is garnishable; a cent below it nothing.
    EXPECT_EQ(PfaendbarCent(t, f.schwelle0, 0), f.basis0);
    EXPECT_EQ(PfaendbarCent(t, f.schwelle0 - 1, 0), 0);
  }
}

TEST(Pfaendungstabelle, BetragNachStufenUndObergrenze) {
  struct Fall {
    const char* name;
    int jahr, monat;
    int64_t netto;  // cents
    int unterhalt;
    int64_t pfaendbar;  // cents
  };
  // clang-format off
  const Fall faelle[] = {
      // 2023, no dependants: T 1340, B 6.89, I 7, S 10, L 4077.72
      {"2023 one cent below the threshold", 2023, 1, 133999, 0, 0},
      {"2023 the threshold", 2023, 1, 134000, 0, 689},
      {"2023 the step's last cent", 2023, 1, 134999, 0, 689},
      // 6.89 + 1 x 7 = 13.89
      {"2023 the second step", 2023, 1, 135000, 0, 1389},
      // (4077.72 - 1340) / 10 = 273.772 -> 273 steps: 6.89 + 273 x 7 = 1917.89, no excess
      {"2023 N = L", 2023, 1, 407772, 0, 191789},
      // ... plus the excess 0.01
      {"2023 a cent above L", 2023, 1, 407773, 0, 191790},
      // 1917.89 + (5000 - 4077.72) = 1917.89 + 922.28 = 2840.17
      {"2023 5000", 2023, 1, 500000, 0, 284017},
      // five or more: T 2950, B 0.36, I 1; (4077.72 - 2950) / 10 -> 112 steps:
      // 0.36 + 112 = 112.36, plus 922.28 = 1034.64
      {"2023/6 5000, five dependants", 2023, 6, 500000, 5, 103464},
      {"2023/6 5000, more than five count as five", 2023, 6, 500000, 7, 103464},
      // two dependants: T 2110, B 0.13, I 4; (2500 - 2110) / 10 = 39 steps: 0.13 + 156 = 156.13
      {"2023 2500, two dependants", 2023, 1, 250000, 2, 15613},
      // 2001 in DM: T 1220, B 7.70, I 14, S 20: (1240 - 1220) / 20 = 1 step: 7.70 + 14 = 21.70
      {"2001 1240", 2001, 1, 124000, 0, 2170},
      // (1239.99 - 1220) / 20 = 0.9995 -> no further step
      {"2001 1239.99", 2001, 1, 123999, 0, 770},
      // L 3796: (3796 - 1220) / 20 = 128.8 -> 128 steps: 7.70 + 1792 = 1799.70
      {"2001 N = L", 2001, 1, 379600, 0, 179970},
      // one dependant from July 2005: T 1360, B 2.05, I 5, L 3020.06:
      // (3020.06 - 1360) / 10 = 166.006 -> 166 steps: 2.05 + 830 = 832.05
      {"2005/7 N = L, one dependant", 2005, 7, 302006, 1, 83205},
      {"2005/7 a cent above L, one dependant", 2005, 7, 302007, 1, 83206},
      // the same net under the table before: T 1290, B 5, I 5, L 2851:
      // (2851 - 1290) / 10 = 156.1 -> 156 steps: 5 + 780 = 785, plus 3020.06 - 2851 = 169.06
      {"2005/6 3020.06, one dependant", 2005, 6, 302006, 1, 95406},
      // July 2015 to June 2017, no dependants: T 1080, B 4.28, I 7, L 3292.09 (the 2015
      // announcement: "Der Mehrbetrag über 3 292,09 Euro ist voll pfändbar").
      // (3292.09 - 1080) / 10 = 221.209 -> 221 steps: 4.28 + 221 x 7 = 1551.28, no excess.
      // By the law: 3290 - free 1073.88 = 2216.12 x 0.7 = 1551.284 -> 1551.28.
      {"2016 N = L", 2016, 3, 329209, 0, 155128},
      // a cent above L: 1551.28 + 0.01 (under a limit of 3293.09 it stayed 1551.28)
      {"2016 a cent above L", 2016, 3, 329210, 0, 155129},
      // 1551.28 + (3392.09 - 3292.09) = 1651.28
      {"2016 3392.09", 2016, 3, 339209, 0, 165128},
      {"negative net", 2023, 1, -100, 0, 0},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Pfaendungstabelle& t = Pfaendungstabelle_fuer(JC(f.jahr), static_cast<int16_t>(f.monat));
    EXPECT_EQ(PfaendbarCent(t, f.netto, f.unterhalt), f.pfaendbar);
  }
}

// From July 2023 (announcement of 2023): free 1402.28 a month, plus 527.76 for the first
// dependant and 294.02 for each of the second to fifth, so 1402.28, 1930.04, 2224.06, 2518.08,
// 2812.10 and 3106.12 for 0 to 5 dependants; of what the net rounded down to 10 exceeds it,
// 7, 5, 4, 3, 2 or 1 tenths are garnishable, half up to the cent; the excess over 4298.81 in
// full, on top of the amount at the limit's step (4290). Each month of July to December
// 2023 uses it.
TEST(Pfaendungstabelle, AbJuli2023NachDerBekanntmachung) {
  struct Fall {
    int unterhalt;
    int64_t ersteStufe;                              // T: the first step with something garnishable
    int64_t beiErster, bei3456, beiGrenze, bei5000;  // garnishable, cents
  };
  // clang-format off
  const Fall faelle[] = {
      // 1410 - 1402.28 = 7.72 x 0.7 = 5.404 -> 5.40; 3450: 2047.72 x 0.7 = 1433.404 -> 1433.40;
      // 4290: 2887.72 x 0.7 = 2021.404 -> 2021.40; 5000: 2021.40 + 701.19 = 2722.59
      {0, 141000, 540, 143340, 202140, 272259},
      // 1940 - 1930.04 = 9.96 x 0.5 = 4.98; 3450: 1519.96 x 0.5 = 759.98;
      // 4290: 2359.96 x 0.5 = 1179.98; 5000: 1179.98 + 701.19 = 1881.17
      {1, 194000, 498, 75998, 117998, 188117},
      // 2230 - 2224.06 = 5.94 x 0.4 = 2.376 -> 2.38; 3450: 1225.94 x 0.4 = 490.376 -> 490.38;
      // 4290: 2065.94 x 0.4 = 826.376 -> 826.38; 5000: 826.38 + 701.19 = 1527.57
      {2, 223000, 238, 49038, 82638, 152757},
      // 2520 - 2518.08 = 1.92 x 0.3 = 0.576 -> 0.58; 3450: 931.92 x 0.3 = 279.576 -> 279.58;
      // 4290: 1771.92 x 0.3 = 531.576 -> 531.58; 5000: 531.58 + 701.19 = 1232.77
      {3, 252000, 58, 27958, 53158, 123277},
      // 2820 - 2812.10 = 7.90 x 0.2 = 1.58; 3450: 637.90 x 0.2 = 127.58;
      // 4290: 1477.90 x 0.2 = 295.58; 5000: 295.58 + 701.19 = 996.77
      {4, 282000, 158, 12758, 29558, 99677},
      // 3110 - 3106.12 = 3.88 x 0.1 = 0.388 -> 0.39; 3450: 343.88 x 0.1 = 34.388 -> 34.39;
      // 4290: 1183.88 x 0.1 = 118.388 -> 118.39; 5000: 118.39 + 701.19 = 819.58
      {5, 311000, 39, 3439, 11839, 81958},
  };
  // clang-format on
  for (const int monat : {7, 12}) {
    const Pfaendungstabelle& t = Pfaendungstabelle_fuer(JC(2023), static_cast<int16_t>(monat));
    for (const Fall& f : faelle) {
      SCOPED_TRACE("2023/" + std::to_string(monat) + ", dependants " + std::to_string(f.unterhalt));
      // A cent below the first step the net rounds down to a step under the free amount.
      EXPECT_EQ(PfaendbarCent(t, f.ersteStufe - 1, f.unterhalt), 0);
      EXPECT_EQ(PfaendbarCent(t, f.ersteStufe, f.unterhalt), f.beiErster);
      EXPECT_EQ(PfaendbarCent(t, 345678, f.unterhalt), f.bei3456);
      EXPECT_EQ(PfaendbarCent(t, 429881, f.unterhalt), f.beiGrenze);
      EXPECT_EQ(PfaendbarCent(t, 429882, f.unterhalt), f.beiGrenze + 1);
      EXPECT_EQ(PfaendbarCent(t, 500000, f.unterhalt), f.bei5000);
    }
    // 1400 without dependants: rounded 1400 is below the free 1402.28, nothing garnishable.
    EXPECT_EQ(PfaendbarCent(t, 140000, 0), 0);
  }
}

// The same announcement at every step of 10 up to the limit: the table's thresholds, bases
// and increments give what the free amounts and tenths give.
TEST(Pfaendungstabelle, Ab2023JedeStufeWieDieFreibetraege) {
  const int64_t frei[6] = {140228, 193004, 222406, 251808, 281210, 310612};
  const int64_t zehntel[6] = {7, 5, 4, 3, 2, 1};
  const Pfaendungstabelle& t = Pfaendungstabelle_fuer(JC(2023), 7);
  for (int d = 0; d <= 5; ++d) {
    for (int64_t stufe = 0; stufe <= 429000; stufe += 1000) {
      // (step - free) x tenths / 10, in cents, half up; nothing below the free amount
      const int64_t mal = (stufe - frei[d]) * zehntel[d];
      const int64_t gesetz = mal <= 0 ? 0 : (mal + 5) / 10;
      SCOPED_TRACE(std::to_string(d) + " dependants, net " + std::to_string(stufe / 100));
      EXPECT_EQ(PfaendbarCent(t, stufe, d), gesetz);
      // the step's last cent, or the limit itself in the last step
      EXPECT_EQ(PfaendbarCent(t, std::min<int64_t>(stufe + 999, 429881), d), gesetz);
    }
  }
}

TEST(Pfaendungstabelle, NettoInCentWieAngezeigt) {
  struct Fall {
    const char* name;
    pf::Variant netto;
    std::optional<int64_t> cent;
  };
  const Fall faelle[] = {
      // shown as "1350,00": the table sees 1350.00, the second step, not 1349.99
      {"1349.9999999 as a double", pf::Variant(1349.9999999), 135000},
      {"1339.99 as a single", pf::Variant(1339.99f), 133999},
      {"currency", pf::Variant(pf::Currency::FromRaw(13400000)), 134000},
      // half away from zero at the third decimal
      {"-12.345 shown as -12,35", pf::Variant(-12.345), -1235},
      {"whole number", pf::Variant(int16_t{5000}), 500000},
      // no computation yet: an empty value is shown as "0,00"
      {"empty", pf::Variant(), 0},
      {"text that is no number", pf::Variant("abc"), std::nullopt},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(NettoCent(f.netto, pf::GermanSeparators()), f.cent);
  }
}

TEST(Pfaendungstabelle, CenttextMitDemDezimalzeichen) {
  EXPECT_EQ(Centtext(284017, pf::GermanSeparators()), "2840,17");
  EXPECT_EQ(Centtext(0, pf::GermanSeparators()), "0,00");
  EXPECT_EQ(Centtext(5, pf::Separators{".", ","}), "0.05");
  EXPECT_EQ(Centtext(-1235, pf::GermanSeparators()), "-12,35");
}

}  // namespace
}  // namespace tarvex::dialogs
