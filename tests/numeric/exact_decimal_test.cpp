#include "platform/numeric/exact_decimal.hpp"

#include <gtest/gtest.h>

#include "platform/numeric/numeric_error.hpp"

namespace tarvex::platform {
namespace {

ExactDecimal D(const char* text) { return ExactDecimal::Parse(text); }

TEST(ExactDecimalTest, ConstantsAreTheDecimalsTheyShow) {
  EXPECT_EQ(ExactDecimal::FromSingle(15.9f), D("15.9"));
  EXPECT_EQ(ExactDecimal::FromSingle(1.7f), D("1.7"));
  EXPECT_EQ(ExactDecimal::FromDouble(0.1), D("0.1"));
  EXPECT_EQ(ExactDecimal::FromCurrency(Currency::FromRaw(12345)), D("1.2345"));
  EXPECT_EQ(D("14001").DivPow10(4), D("1.4001"));
  EXPECT_EQ(D("2.50"), D("2.5"));
  EXPECT_LT(D("-0.001"), ExactDecimal());
}

// The quadratic tariff zone (a x y + L) x y + C with y = (x - B) / 10000, floored once.
int64_t Quadratic(int64_t x, int64_t b, const char* a, int64_t l, const char* c) {
  const ExactDecimal y = (ExactDecimal::FromInt(x) - ExactDecimal::FromInt(b)).DivPow10(4);
  return ((D(a) * y + ExactDecimal::FromInt(l)) * y + D(c)).Floor().ToInt64();
}

TEST(ExactDecimalTest, TariffArithmeticIsExact) {
  // 2023, 30000 euro: y = 1.4001; (192.59 y + 2397) y + 966.53 = 4700.1000271259 -> 4700.
  EXPECT_EQ(Quadratic(30000, 15999, "192.59", 2397, "966.53"), 4700);
  // 2023, 100000 euro: Int(0.42 x 100000) - 9972.98 = 32027.02 -> 32027.
  EXPECT_EQ((D("0.42") * ExactDecimal::FromInt(100000) - D("9972.98")).Floor().ToInt64(), 32027);
  // The class IV factor product floors exactly: Int(4700 x 0.912) = Int(4286.4) = 4286.
  EXPECT_EQ((ExactDecimal::FromInt(4700) * D("0.912")).Floor().ToInt64(), 4286);
}

TEST(ExactDecimalTest, RoundingSteps) {
  struct Case {
    const char* name;
    ExactDecimal result, expected;
  };
  const Case cases[] = {
      {"floor negative", D("-1.5").Floor(), D("-2")},
      {"floor to cents", D("1900.009").Floor(2), D("1900")},
      {"ceil to cents", D("1.001").Ceil(2), D("1.01")},
      {"ceil to euro", D("1900.01").Ceil(), D("1901")},
      {"ceil of whole", D("1900").Ceil(), D("1900")},
      {"half up", D("2.345").RoundHalfUp(2), D("2.35")},
      {"half up negative is away from zero", D("-2.345").RoundHalfUp(2), D("-2.35")},
      {"below half", D("2.3449").RoundHalfUp(2), D("2.34")},
  };
  for (const auto& c : cases) EXPECT_EQ(c.result, c.expected) << c.name;
}

TEST(ExactDecimalTest, Conversions) {
  EXPECT_EQ(D("1.00005").ToCurrency().Raw(), 10000);
  EXPECT_EQ(D("1.00015").ToCurrency().Raw(), 10002);
  EXPECT_EQ(D("-3.25").ToCurrency().Raw(), -32500);
  EXPECT_EQ(D("364.0875").ToDouble(), 364.0875);
  EXPECT_THROW(D("1.5").ToInt64(), NumericOverflow);
  EXPECT_THROW(D("1x"), NumericOverflow);
  const ExactDecimal big = D("100000000000000000000");  // 10^20
  EXPECT_THROW(big * big, NumericOverflow);
}

}  // namespace
}  // namespace tarvex::platform
