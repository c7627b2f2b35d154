#include "platform/numeric/rounding.hpp"

#include <gtest/gtest.h>

namespace tarvex::platform {
namespace {

TEST(RoundingTest, IntFloorsAndFixTruncates) {
  struct Case {
    double x, intOf, fixOf;
  };
  const Case cases[] = {{2.5, 2, 2}, {-2.5, -3, -2}, {-0.1, -1, 0}, {7, 7, 7}, {2.9999, 2, 2}};
  for (const auto& c : cases) {
    EXPECT_EQ(Int(c.x), c.intOf) << c.x;
    EXPECT_EQ(Fix(c.x), c.fixOf) << c.x;
    EXPECT_EQ(Int(static_cast<float>(c.x)), static_cast<float>(c.intOf)) << c.x;
  }
  EXPECT_EQ(Int(Currency::FromRaw(-25000)).Raw(), -30000);
  EXPECT_EQ(Int(Currency::FromRaw(29999)).Raw(), 20000);
  EXPECT_EQ(Fix(Currency::FromRaw(-25000)).Raw(), -20000);
}

TEST(RoundingTest, RundenPerFormatRoundsTheShownDigits) {
  struct Case {
    const char* name;
    double result, expected;
  };
  const Case cases[] = {
      {"single 0.285f", RundenPerFormat(0.285f, 2), 0.29},
      {"double 1.005", RundenPerFormat(1.005, 2), 1.01},
      {"double 2.675", RundenPerFormat(2.675, 2), 2.68},
      {"negative", RundenPerFormat(-1.005, 2), -1.01},
      {"currency", RundenPerFormat(Currency::FromRaw(12345), 3), 1.235},
      {"mini-job example 300 x 4.9 / 100", RundenPerFormat(300 * 4.9 / 100, 2), 14.7},
      {"whole", RundenPerFormat(2.5, 0), 3},
  };
  for (const auto& c : cases) EXPECT_EQ(c.result, c.expected) << c.name;
}

TEST(RoundingTest, KaufmRundenRoundsHalfUp) {
  struct Case {
    const char* name;
    Variant value;
    int16_t places;
    double expected;
  };
  const Case cases[] = {
      {"half up", 2.5, 0, 3},
      {"negative half goes up", -2.5, 0, -2},
      {"currency 1.005 is exact", Currency::FromRaw(10050), 2, 1.01},
      {"double 1.005 is binary 1.00499...", 1.005, 2, 1.0},
      {"contribution 364.0875", Currency::FromRaw(3640875), 2, 364.09},
      {"contribution 12.345", Currency::FromRaw(123450), 2, 12.35},
      {"negative contribution -12.345", Currency::FromRaw(-123450), 2, -12.34},
      {"one place", 2.25, 1, 2.3},
      {"one place from currency", Currency::FromRaw(22500), 1, 2.3},
      {"three places", Currency::FromRaw(12345), 3, 1.235},
      {"six places", 1.23456789, 6, 1.234568},
      {"currency at six places stays", Currency::FromRaw(12345), 6, 1.2345},
      {"single passes as its binary value", 0.5f, 0, 1},
      {"negative count", 2.5, -1, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KaufmRunden(c.value, c.places), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace tarvex::platform
