#include "platform/numeric/rounding.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/numeric/decimal_digits.hpp"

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

// The rounding of singles and doubles and the cents of a single take the shown digits
// straight from the number; they must give what rounding the digits' text and reading it
// back gives, at the halves, at every magnitude up to the largest and beyond the range a
// double's integers hold exactly, for either sign.
TEST(RoundingTest, ShownDigitsRoundAsTheirText) {
  const auto text = [](auto x, int stellen) { return ToDouble(RoundHalfAway(DigitsOf(x), stellen)); };
  std::vector<double> werte = {0,
                               0.005,
                               0.015,
                               0.285,
                               1.005,
                               2.675,
                               0.0049999,
                               65535.995,
                               65536.005,
                               99999.995,
                               1234567.5,
                               1e15 + 0.5,
                               4503599627370496.5,
                               9.0071993e15,
                               1e17,
                               3.4e38,
                               1e-30,
                               5e-20,
                               123456789012.345};
  // Every 4099th single from a thousandth to a billion: the amounts of money a single holds.
  for (uint32_t bits = 0x3A83126F; bits < 0x4E6E6B28; bits += 4099) {
    float f = 0;
    std::memcpy(&f, &bits, sizeof f);
    werte.push_back(f);
  }
  for (const double w : werte) {
    for (const double x : {w, -w}) {
      const auto f = static_cast<float>(x);
      for (const int stellen : {0, 2, 4}) {
        EXPECT_EQ(RundenPerFormat(f, stellen), text(f, stellen)) << x << " at " << stellen;
        EXPECT_EQ(RundenPerFormat(x, stellen), text(x, stellen)) << x << " at " << stellen;
      }
      if (std::fabs(f) < 1e15f) {
        EXPECT_EQ(Cents(f), std::llround(text(f, 2) * 100.0)) << x;
      }
    }
  }
}

// A currency value rounds from its ten-thousandths without text; it must give what rounding
// its digits' text and reading it back gives: at the halves of every place, for either sign,
// a rounding to zero, where the rounded whole number leaves a double's exact integers, and at
// the ends of the range.
TEST(RoundingTest, CurrencyRoundsAsItsText) {
  const auto text = [](Currency x, int stellen) { return ToDouble(RoundHalfAway(DigitsOf(x), stellen)); };
  const int64_t grenze = int64_t{1} << 53;
  const int64_t raws[] = {0,
                          1,
                          4,
                          5,
                          49,
                          50,
                          51,
                          499,
                          500,
                          4999,
                          5000,
                          5001,
                          123450,
                          3640875,
                          99995000,
                          grenze - 1,
                          grenze,
                          grenze + 5,
                          grenze * 10 - 5,
                          grenze * 10 + 5,
                          grenze * 1000 + 5000,
                          std::numeric_limits<int64_t>::max() - 4999,
                          std::numeric_limits<int64_t>::max()};
  for (const int64_t raw : raws) {
    for (const int64_t r : {raw, -raw}) {
      for (const int stellen : {0, 1, 2, 3, 4, 6}) {
        const Currency x = Currency::FromRaw(r);
        EXPECT_EQ(RundenPerFormat(x, stellen), text(x, stellen)) << r << " at " << stellen;
        EXPECT_FALSE(std::signbit(RundenPerFormat(x, stellen)) && RundenPerFormat(x, stellen) == 0) << r;
      }
    }
  }
  const Currency kleinste = Currency::FromRaw(std::numeric_limits<int64_t>::min());
  for (const int stellen : {0, 2, 4}) EXPECT_EQ(RundenPerFormat(kleinste, stellen), text(kleinste, stellen));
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
