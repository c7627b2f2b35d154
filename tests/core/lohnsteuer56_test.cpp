#include "core/tarif/lohnsteuer56.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/tarif/rechenstand.hpp"
#include "platform/numeric/number_format.hpp"

namespace tarvex::core {
namespace {

std::string Text(double wert) { return platform::PlainNumberText(wert, {".", ""}); }

Rechenstand StandImMonat(int16_t monat) {
  Rechenstand rs;
  rs.RechenMonat = monat;
  rs.FaktorverfWert = 1.0;
  return rs;
}

struct Fall {
  const char* name;
  double einkommen;
  int16_t jahr;
  int16_t monat;
  double steuer;
};

void PruefeAlsSingleUndDouble(const Fall& f) {
  const Rechenstand rs = StandImMonat(f.monat);
  EXPECT_EQ(Lohnsteuer56(rs, static_cast<float>(f.einkommen), f.jahr).steuer.ToDouble(), f.steuer)
      << f.name << " (single)";
  EXPECT_EQ(Lohnsteuer56(rs, f.einkommen, f.jahr).steuer.ToDouble(), f.steuer) << f.name << " (double)";
}

TEST(Lohnsteuer56Test, WorkedValuesUpTo2005) {
  const Fall faelle[] = {
      {"1992 the minimum: 0.19 x 1000 = 189.99...", 1000, 92, 1, 189},
      {"1992 the step", 20000, 92, 1, 4522},
      {"1995 above L", 70000, 95, 1, 26162},
      {"2000 the step itself", 30000, 100, 1, 8508},
      {"2000 above W2", 60000, 100, 1, 21810},
      {"2001 raised by 27 to 20034", 20007, 101, 1, 4678},
      {"2002 raised by 18 to 10026", 10008, 102, 1, 2313},
  };
  for (const auto& f : faelle) PruefeAlsSingleUndDouble(f);
}

TEST(Lohnsteuer56Test, WorkedValuesFrom2006) {
  const Fall faelle[] = {
      {"2010 between W1 and W2", 15000, 110, 1, 3634},
      {"2010 between W2 and W3", 40000, 110, 1, 13602},
      {"2010 above W3", 250000, 110, 1, 103285},
      {"2017 above W3", 210001, 117, 1, 85080},
      {"2022 before June", 15000, 122, 5, 3085},
      {"2022 from June", 15000, 122, 6, 2997},
      {"2023 the step at the income", 12000, 123, 1, 1680},
      {"2023 HOCH below the step's 5088", 20000, 123, 1, 4903},
      {"2023 between W2 and W3", 50001, 123, 1, 17200},
      {"2023 above W3", 250001, 123, 1, 102032},
  };
  for (const auto& f : faelle) PruefeAlsSingleUndDouble(f);
}

TEST(Lohnsteuer56Test, ExactProductsAtTheLimitsFrom2006) {
  // 2023: W1 = 12485, W2 = 31404, W3 = 222260.
  // ST(W1): 1.25 x 12485 = 15606.25 (y = 0.469825): (979.18 y + 1400) y = 873.89 -> 873, D = 1746;
  //   the minimum Int(0.14 x 12485) = 1747 is higher.
  // ST(W2): T(39255) = 7582 (y = 2.3256: (192.59 y + 2397) y + 966.53 = 7582.5999),
  //   T(23553) = 2887 (y = 0.7554: 2887.1213), D = 2 x 4695 = 9390.
  const Fall faelle[] = {
      // 0.42 x 50 = 21 exactly: HOCH = 1747 + 21 = 1768 below the step 1776 (Klasse56Stufe test).
      {"W1 + 50", 12535, 123, 1, 1768},
      // HOCH = 1747 + Int(0.42 x 18919) = 1747 + 7945 = 9692 lies above the step 9390.
      {"equal to W2 belongs to the lower zone", 31404, 123, 1, 9390},
      {"W2 + 50: 9390 + 21", 31454, 123, 1, 9411},
      // 9390 + Int(0.42 x 190856 = 80159.52) = 89549.
      {"equal to W3 belongs to the lower zone", 222260, 123, 1, 89549},
      // 89549 + Int(0.45 x 20) = 89558.
      {"W3 + 20", 222280, 123, 1, 89558},
      // Each product floored on its own: 9390 + Int(80159.52) + Int(0.45 x 10 = 4.5) = 89553
      // (one floor over the whole sum would give 89554).
      {"W3 + 10", 222270, 123, 1, 89553},
  };
  for (const auto& f : faelle) PruefeAlsSingleUndDouble(f);
}

TEST(Lohnsteuer56Test, BeforeTheExactYearsTheIncomesTypeDecidesThePrecision) {
  // 2005: W2 = 25812; ST(W2) = 2 x (6541 - 2676) = 7730:
  //   T(32265): y = 1.9526, Int(228740 y) = 446637, Int(2843.637 x 1952.6) = 5552485 -> 6541.485;
  //   T(19359): y = 0.662,  Int(228740 y) = 151425, Int(2548.425 x 662)    = 1687057 -> 2676.057.
  // 25862 - W2 = 50; 50 x 0.42 (single) is 20.99999934: a single product rounds to 21,
  // a double product stays below 21.
  const Rechenstand rs = StandImMonat(1);
  EXPECT_EQ(Lohnsteuer56(rs, 25862.0f, 105).steuer.ToDouble(), 7751);
  EXPECT_EQ(Lohnsteuer56(rs, 25862.0, 105).steuer.ToDouble(), 7750);
}

// No income bears no tax, except in 2001-2003: there a taxable amount of 0 is the first
// table step, raised to its middle like every other (27 DM, 18 euro), and the middle is taxed
// at the entry rate: Int(27 x 0.199) = Int(5.373) = 5 DM, Int(18 x 0.199) = Int(3.582) = 3.
TEST(Lohnsteuer56Test, NothingOnNoIncomeButTheFirstStepsMiddleIn2001To2003) {
  const Rechenstand rs = StandImMonat(1);
  for (int16_t jahr = 92; jahr <= 123; ++jahr) {
    const double ersteStufe = jahr == 101 ? 5 : jahr == 102 || jahr == 103 ? 3 : 0;
    EXPECT_EQ(Lohnsteuer56(rs, 0.0, jahr).steuer.ToDouble(), ersteStufe) << Text(jahr);
    EXPECT_EQ(Lohnsteuer56(rs, 0.0f, jahr).steuer.ToDouble(), ersteStufe) << Text(jahr);
    EXPECT_EQ(Lohnsteuer56(rs, -100.0f, jahr).steuer.ToDouble(), 0) << Text(jahr);
  }
}

TEST(Lohnsteuer56Test, IncomeRaisedToTheMiddleOfTheStepIn2001To2003) {
  const Rechenstand rs = StandImMonat(1);
  struct Raise {
    int16_t jahr;
    double einkommenDanach;
  } const jahre[] = {{100, 20007}, {101, 20034}, {102, 20025}, {103, 20025}, {104, 20007}};
  for (const auto& r : jahre) {
    EXPECT_EQ(Lohnsteuer56(rs, 20007.0f, r.jahr).einkommen, Variant(static_cast<float>(r.einkommenDanach)))
        << Text(r.jahr);
    EXPECT_EQ(Lohnsteuer56(rs, 20007.0, r.jahr).einkommen, Variant(r.einkommenDanach)) << Text(r.jahr);
  }
}

TEST(Lohnsteuer56Test, YearCodesOutsideTheTablesTakeTheNearestYear) {
  const Rechenstand rs = StandImMonat(1);
  for (double einkommen : {1000.0, 20000.0, 80000.0, 300000.0}) {
    EXPECT_EQ(Lohnsteuer56(rs, einkommen, 85).steuer, Lohnsteuer56(rs, einkommen, 92).steuer) << Text(einkommen);
    EXPECT_EQ(Lohnsteuer56(rs, einkommen, 124).steuer, Lohnsteuer56(rs, einkommen, 123).steuer) << Text(einkommen);
  }
}

}  // namespace
}  // namespace tarvex::core
