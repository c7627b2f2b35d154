/*
 * Checks exact decimal arithmetic against figures worked out by hand. Operands and expected values
 * mostly start as decimal text that one helper parses, so binary rounding stays out of the
 * expectations. The first tests cover conversions, a tax formula and the rounding steps; the
 * table-driven ones repeat arithmetic, comparison and rounding around the 64-bit mantissa limit
 * and at the ends of the whole range. Some of them compare the scale as well as the value.
 * Malformed text, a fraction where a whole number is needed and results out of range are all
 * expected to throw NumericOverflow. The tests share no state and can run in any order.
 */
#include "platform/numeric/exact_decimal.hpp"

#include <gtest/gtest.h>

#include <compare>
#include <string>

#include "platform/numeric/numeric_error.hpp"

namespace tarvex::platform {
namespace {

// Malformed text throws here, so a mistyped figure in a table stops its test instead of being
// compared as some other number.
ExactDecimal D(const char* text) { return ExactDecimal::Parse(text); }

TEST(ExactDecimalTest, ConstantsAreTheDecimalsTheyShow) {
  // 15.9f is stored as about 15.8999996, so the conversion has to return the short decimal the
  // constant shows, not its binary expansion.
  EXPECT_EQ(ExactDecimal::FromSingle(15.9f), D("15.9"));
  EXPECT_EQ(ExactDecimal::FromSingle(1.7f), D("1.7"));
  EXPECT_EQ(ExactDecimal::FromDouble(0.1), D("0.1"));
  // The raw figure of a currency counts ten-thousandths: 12345 / 10^4 = 1.2345.
  EXPECT_EQ(ExactDecimal::FromCurrency(Currency::FromRaw(12345)), D("1.2345"));
  EXPECT_EQ(D("14001").DivPow10(4), D("1.4001"));
  EXPECT_EQ(D("2.50"), D("2.5"));
  EXPECT_LT(D("-0.001"), ExactDecimal());
}

// The quadratic tariff zone (a x y + L) x y + C with y = (x - B) / 10000, floored once.
int64_t Quadratic(int64_t x, int64_t b, const char* a, int64_t l, const char* c) {
  // The division by 10000 only moves the decimal point, so y keeps all its places: 30000 - 15999 =
  // 14001 becomes 1.4001.
  const ExactDecimal y = (ExactDecimal::FromInt(x) - ExactDecimal::FromInt(b)).DivPow10(4);
  // Floor comes once, after the last addition. Flooring y to 1 first would give 192.59 + 2397 +
  // 966.53 = 3556.12, so 3556 instead of 4700. It also has to come before ToInt64, which throws on
  // a fraction.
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
    // Both values are computed while the table is being built, so an exception in one row ends the
    // test before any row is compared.
    ExactDecimal result, expected;
  };
  // The negative rows fix the directions: Floor goes towards minus infinity (-1.5 to -2), while
  // RoundHalfUp takes a half away from zero (-2.345 to -2.35, not -2.34).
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
  // A half at the fifth decimal goes to the even neighbour, unlike RoundHalfUp: 1.00005 is 10000.5
  // raw units and gives 10000, 1.00015 is 10001.5 and gives 10002.
  EXPECT_EQ(D("1.00005").ToCurrency().Raw(), 10000);
  EXPECT_EQ(D("1.00015").ToCurrency().Raw(), 10002);
  EXPECT_EQ(D("-3.25").ToCurrency().Raw(), -32500);
  EXPECT_EQ(D("364.0875").ToDouble(), 364.0875);
  EXPECT_THROW(D("1.5").ToInt64(), NumericOverflow);
  EXPECT_THROW(D("1x"), NumericOverflow);
  const ExactDecimal big = D("100000000000000000000");  // 10^20
  // The product 10^40 is beyond the largest mantissa, 2^127 - 1, which is about 1.7 x 10^38.
  EXPECT_THROW(big * big, NumericOverflow);
}

// The sums, differences and products of mantissas that fit 64 bits take a short way, wider
// ones the checked way: both give the exact result on either side of the 64-bit limits, with
// either sign and many decimals, in the one form of the value (no trailing zeros). The
// expected figures are the exact decimal arithmetic of the operands.
TEST(ExactDecimalTest, ArithmeticExactOnBothSidesOfThe64BitLimit) {
  struct Case {
    const char *a, *b, *sum, *difference, *product;
  };
  const Case cases[] = {
      {"9223372036854775807", "9223372036854775807", "18446744073709551614", "0",
       "85070591730234615847396907784232501249"},
      {"-9223372036854775808", "-9223372036854775808", "-18446744073709551616", "0",
       "85070591730234615865843651857942052864"},
      {"-9223372036854775808", "9223372036854775807", "-1", "-18446744073709551615",
       "-85070591730234615856620279821087277056"},
      {"9223372036854775808", "-1", "9223372036854775807", "9223372036854775809", "-9223372036854775808"},
      {"-9223372036854775809", "2", "-9223372036854775807", "-9223372036854775811", "-18446744073709551618"},
      {"922337203685477.5807", "0.0000000000000002", "922337203685477.5807000000000002",
       "922337203685477.5806999999999998", "0.18446744073709551614"},
      {"-92233720368.54775808", "92233720368.54775807", "-0.00000001", "-184467440737.09551615",
       "-8507059173023461585662.0279821087277056"},
      {"0.000000000000000001", "0.000000000000000001", "0.000000000000000002", "0",
       "0.000000000000000000000000000000000001"},
      {"123456789.123456789", "-987654321.987654321", "-864197532.864197532", "1111111111.11111111",
       "-121932631356500531.347203169112635269"},
      {"0.25", "0.4", "0.65", "-0.15", "0.1"},
      {"2.5", "0.4", "2.9", "2.1", "1"},
      {"92233720368547758.08", "-0.01", "92233720368547758.07", "92233720368547758.09", "-922337203685477.5808"},
      // (2^64 - 1) x (2^63 - 1): the widest product of mantissas 128 bits hold.
      {"1844674407370955161.5", "-922337203685477580.7", "922337203685477580.8", "2767011611056432742.2",
       "-1701411834604692317040171876053197783.05"},
  };
  // The scale is compared too, so a right value with spare places fails: 2.5 x 0.4 is 25 x 4 = 100
  // at two places and must come out as 1 with the scale of a parsed "1".
  const auto expect = [](const ExactDecimal& result, const ExactDecimal& expected, const std::string& what) {
    EXPECT_EQ(result, expected) << what;
    EXPECT_EQ(result.scale(), expected.scale()) << what << ": not in its one form";
  };
  for (const auto& c : cases) {
    const std::string name = std::string(c.a) + " and " + c.b;
    expect(D(c.a) + D(c.b), D(c.sum), name + ": sum");
    expect(D(c.b) + D(c.a), D(c.sum), name + ": sum swapped");
    expect(D(c.a) - D(c.b), D(c.difference), name + ": difference");
    // One expected text serves both orders, because b - a is the negated a - b; a difference of 0
    // must stay equal to 0 when negated.
    expect(D(c.b) - D(c.a), -D(c.difference), name + ": difference swapped");
    expect(D(c.a) * D(c.b), D(c.product), name + ": product");
    expect(D(c.b) * D(c.a), D(c.product), name + ": product swapped");
  }
}

TEST(ExactDecimalTest, BeyondTheRangeStillThrows) {
  const ExactDecimal groesste = D("170141183460469231731687303715884105727");  // 2^127 - 1
  // This is -2^127, one unit further from zero than the largest positive value, reached by
  // subtracting 1 from -(2^127 - 1).
  const ExactDecimal kleinste = D("-170141183460469231731687303715884105727") - ExactDecimal::FromInt(1);
  EXPECT_THROW(groesste + ExactDecimal::FromInt(1), NumericOverflow);
  EXPECT_THROW(kleinste - ExactDecimal::FromInt(1), NumericOverflow);
  // Negating the smallest value would give 2^127, one more than the range holds.
  EXPECT_THROW(-kleinste, NumericOverflow);
  EXPECT_THROW(D("-9223372036854775808") * D("-18446744073709551616"), NumericOverflow);  // 2^127
  EXPECT_EQ(D("-9223372036854775808") * D("18446744073709551616"), kleinste);             // -2^127 fits
  // 37 decimals with an odd last digit cannot be shortened: too many places.
  EXPECT_THROW(D("0.0000000000000000003") * D("0.000000000000000007"), NumericOverflow);
  // The mantissa 3 already stands at the 36th place; dividing by 10 needs a 37th, and there is no
  // trailing zero to drop.
  EXPECT_THROW(D("0.000000000000000000000000000000000003").DivPow10(1), NumericOverflow);
  // 36 places are allowed, and 37 whose last digit is a zero are 36.
  EXPECT_EQ(D("0.000000000000000001") * D("0.000000000000000001"), D("0.000000000000000000000000000000000001"));
  // 5 x 2 = 10 at 37 places becomes 1 at 36, so the trailing zero must be dropped before the
  // number of places is judged.
  EXPECT_EQ(D("0.0000000000000000005") * D("0.000000000000000002"), D("0.000000000000000000000000000000000001"));
}

// The comparison of values of one scale takes their mantissas, of two scales the checked way.
TEST(ExactDecimalTest, ComparesOnBothSidesOfThe64BitLimit) {
  struct Case {
    const char *kleiner, *groesser;
  };
  // Where the scales differ, the mantissas alone mislead: 0.1234567890123456789 has the mantissa
  // 1234567890123456789 and 0.123456789012345679 the smaller 123456789012345679, yet the first
  // value is the lesser.
  const Case cases[] = {
      {"9223372036854775806", "9223372036854775807"},
      {"9223372036854775807", "9223372036854775808"},
      {"-9223372036854775809", "-9223372036854775808"},
      {"9223372036854775807", "9223372036854775807.0000000000000000001"},
      {"-9223372036854775808.0000000000000000001", "-9223372036854775808"},
      {"-0.000000000000000000000000000000000001", "0"},
      {"0.1234567890123456789", "0.123456789012345679"},
      {"92233720368547758.07", "92233720368547758.08"},
  };
  for (const auto& c : cases) {
    EXPECT_LT(D(c.kleiner), D(c.groesser)) << c.kleiner << " < " << c.groesser;
    EXPECT_GT(D(c.groesser), D(c.kleiner)) << c.groesser << " > " << c.kleiner;
    EXPECT_NE(D(c.kleiner), D(c.groesser)) << c.kleiner;
    // The text is parsed twice, so two separate objects have to compare as equal.
    EXPECT_EQ(D(c.kleiner) <=> D(c.kleiner), std::strong_ordering::equal) << c.kleiner;
  }
}

// Floor, ceiling and half away from zero: halves of either sign, mantissas on either side of
// the 64-bit limit, and up to 19 places dropped at once.
TEST(ExactDecimalTest, RoundsOnBothSidesOfThe64BitLimit) {
  // stellen is the number of decimals kept; the three texts after it are the results expected of
  // Floor, Ceil and RoundHalfUp, in that order.
  struct Case {
    const char* wert;
    int stellen;
    const char *abgerundet, *aufgerundet, *kaufmaennisch;
  };
  // 2.5 to 3 and -4.5 to -5 rule out rounding halves to even. 0.4999999999999999999 must give 0:
  // rounding it in stages would first reach 0.5 and then 1, so all dropped digits have to be
  // judged together.
  const Case cases[] = {
      {"2.5", 0, "2", "3", "3"},
      {"-2.5", 0, "-3", "-2", "-3"},
      {"-4.5", 0, "-5", "-4", "-5"},
      {"0.05", 1, "0", "0.1", "0.1"},
      {"-0.05", 1, "-0.1", "0", "-0.1"},
      {"-0.5", 0, "-1", "0", "-1"},
      {"0.4999999999999999999", 0, "0", "1", "0"},
      {"1.999999999999999999", 0, "1", "2", "2"},
      {"1.999999999999999999", 17, "1.99999999999999999", "2", "2"},
      {"-1.000000000000000001", 0, "-2", "-1", "-1"},
      {"922337203685477580.7", 0, "922337203685477580", "922337203685477581", "922337203685477581"},
      {"-922337203685477580.8", 0, "-922337203685477581", "-922337203685477580", "-922337203685477581"},
      {"92233720368547758.085", 2, "92233720368547758.08", "92233720368547758.09", "92233720368547758.09"},
      {"-92233720368547758.085", 2, "-92233720368547758.09", "-92233720368547758.08", "-92233720368547758.09"},
      {"9223372036854775808.5", 0, "9223372036854775808", "9223372036854775809", "9223372036854775809"},
      {"-9223372036854775808.5", 0, "-9223372036854775809", "-9223372036854775808", "-9223372036854775809"},
      {"92233720368547758085", 0, "92233720368547758085", "92233720368547758085", "92233720368547758085"},
      {"0.000000000000000000000000000000000005", 35, "0", "0.00000000000000000000000000000000001",
       "0.00000000000000000000000000000000001"},
      {"-0.000000000000000000000000000000000005", 35, "-0.00000000000000000000000000000000001", "0",
       "-0.00000000000000000000000000000000001"},
  };
  for (const auto& c : cases) {
    const std::string name = std::string(c.wert) + " at " + std::to_string(c.stellen);
    EXPECT_EQ(D(c.wert).Floor(c.stellen), D(c.abgerundet)) << name;
    EXPECT_EQ(D(c.wert).Ceil(c.stellen), D(c.aufgerundet)) << name;
    EXPECT_EQ(D(c.wert).RoundHalfUp(c.stellen), D(c.kaufmaennisch)) << name;
    // Rounding can leave fewer places than asked for: 1.999999999999999999 at 17 places is 2 and
    // must have the scale of a parsed "2", not 17 zeros.
    EXPECT_EQ(D(c.wert).RoundHalfUp(c.stellen).scale(), D(c.kaufmaennisch).scale()) << name;
  }
}

}  // namespace
}  // namespace tarvex::platform
