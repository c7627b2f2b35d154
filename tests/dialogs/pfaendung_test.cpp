// The garnishment table of §850c ZPO: the period of each calculation month, the formula in
// whole cents at the steps, the upper limit and below the threshold, and the net income as
// the window shows it.

#include "dialogs/pfaendung.hpp"

#include <gtest/gtest.h>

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
  // The last month of each period and the first of the next; the DM table until December
  // 2001, the euro table from January 2002; the table of July 2022 through December 2023.
  const Fall faelle[] = {
      {1992, 1, "", 122000, 770},    {2001, 12, "", 122000, 770},    {2002, 1, k2002, 94000, 700},
      {2005, 6, k2002, 94000, 700},  {2005, 7, k2005, 99000, 340},   {2011, 6, k2005, 99000, 340},
      {2011, 7, k2011, 103000, 78},  {2012, 1, k2011, 103000, 78},   {2013, 6, k2011, 103000, 78},
      {2013, 7, k2013, 105000, 347}, {2013, 12, k2013, 105000, 347}, {2014, 1, k2014, 105000, 347},
      {2015, 6, k2014, 105000, 347}, {2015, 7, k2015, 108000, 428},  {2017, 6, k2015, 108000, 428},
      {2017, 7, k2017, 114000, 434}, {2019, 6, k2017, 114000, 434},  {2019, 7, k2019, 118000, 99},
      {2021, 6, k2019, 118000, 99},  {2021, 7, k2021, 126000, 515},  {2022, 6, k2021, 126000, 515},
      {2022, 7, k2022, 134000, 689}, {2023, 12, k2022, 134000, 689},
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
      {"2023 5000, five dependants", 2023, 12, 500000, 5, 103464},
      {"2023 5000, more than five count as five", 2023, 12, 500000, 7, 103464},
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
      {"negative net", 2023, 1, -100, 0, 0},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Pfaendungstabelle& t = Pfaendungstabelle_fuer(JC(f.jahr), static_cast<int16_t>(f.monat));
    EXPECT_EQ(PfaendbarCent(t, f.netto, f.unterhalt), f.pfaendbar);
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
