#include "platform/numeric/decimal_digits.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "platform/numeric/exact_decimal.hpp"
#include "platform/numeric/numeric_error.hpp"

namespace tarvex::platform {
namespace {

// The reference: the library writes `precision` significant digits of the binary value
// (rounded half to even), and the text is read back into digits and a power of ten.
SignificantDigits Reference(double value, int precision) {
  char buffer[64];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, precision - 1).ptr;
  SignificantDigits s;
  const char* p = buffer;
  if (*p == '-') {
    s.negative = true;
    ++p;
  }
  int count = 0;
  for (; *p != 'e'; ++p) {
    if (*p == '.') continue;
    s.digits = s.digits * 10 + static_cast<uint64_t>(*p - '0');
    ++count;
  }
  int exponent = 0;
  std::from_chars(p + 1 + (p[1] == '+'), end, exponent);
  s.exponent = exponent - count + 1;
  if (s.digits == 0) return {};
  while (s.digits % 10 == 0) {
    s.digits /= 10;
    ++s.exponent;
  }
  return s;
}

std::string Show(const SignificantDigits& s) {
  return (s.negative ? "-" : "") + std::to_string(s.digits) + "e" + std::to_string(s.exponent);
}

void ExpectSingle(float value) {
  EXPECT_EQ(Show(SignificantOf(value)), Show(Reference(value, 7))) << std::bit_cast<uint32_t>(value);
}

void ExpectDouble(double value) {
  EXPECT_EQ(Show(SignificantOf(value)), Show(Reference(value, 15))) << std::bit_cast<uint64_t>(value);
}

TEST(SignificantDigitsTest, TiesAndBoundariesOfSingles) {
  // 1234567.5 and 8388607.5 lie halfway between two seven-digit numbers: to the even one,
  // 1234568 and 8388608; 1048576.5 stays 1048576; 16777215 becomes 16777220.
  EXPECT_EQ(Show(SignificantOf(1234567.5f)), "1234568e0");
  EXPECT_EQ(Show(SignificantOf(8388607.5f)), "8388608e0");
  EXPECT_EQ(Show(SignificantOf(1048576.5f)), "1048576e0");
  EXPECT_EQ(Show(SignificantOf(16777215.0f)), "1677722e1");
  EXPECT_EQ(Show(SignificantOf(15.9f)), "159e-1");
  EXPECT_EQ(Show(SignificantOf(-0.285f)), "-285e-3");
  EXPECT_EQ(Show(SignificantOf(-0.0f)), "0e0");
  for (float f : {0.5f, 1.0f, 9.999999f, 10.0f, 0.1f, 1e-5f, 99999.99f, 999999.9f, 9999999.0f, 1e7f, 3.4e38f, FLT_MAX,
                  FLT_MIN, FLT_TRUE_MIN, 1e-40f, 8.796093e12f, 9.9999e12f}) {
    ExpectSingle(f);
    ExpectSingle(-f);
  }
}

TEST(SignificantDigitsTest, TiesAndBoundariesOfDoubles) {
  // 999999999999999.5 is halfway and goes to the even 10^15; 0.1 shows as 0.1.
  EXPECT_EQ(Show(SignificantOf(999999999999999.5)), "1e15");
  EXPECT_EQ(Show(SignificantOf(123456789012345.5)), "123456789012346e0");
  EXPECT_EQ(Show(SignificantOf(0.1)), "1e-1");
  EXPECT_EQ(Show(SignificantOf(1.005)), "1005e-3");
  for (double d : {0.5, 1.0, 2.0 / 3, 1e15, 1e-18, 1e-19, 1e-300, 1e300, DBL_MAX, DBL_MIN, 5e-324, 3000.13,
                   0.0735 * 3000.13, 8.796093022208e12, 1.0 - DBL_EPSILON}) {
    ExpectDouble(d);
    ExpectDouble(-d);
  }
  EXPECT_THROW(SignificantOf(std::nan("")), NumericOverflow);
  EXPECT_THROW(SignificantOf(HUGE_VALF), NumericOverflow);
}

// Every exponent: random bit patterns, and amounts in cents and their products with rates.
TEST(SignificantDigitsTest, EqualToTheWrittenDigitsOverManyValues) {
  std::mt19937_64 random(20231214);
  for (int i = 0; i < 200000; ++i) {
    const auto single = std::bit_cast<float>(static_cast<uint32_t>(random()));
    if (std::isfinite(single)) ExpectSingle(single);
    const auto dbl = std::bit_cast<double>(random());
    if (std::isfinite(dbl)) ExpectDouble(dbl);
    const double cents = static_cast<double>(random() % 100000000) / 100;
    const double rate = static_cast<double>(random() % 10000) / 1000;
    ExpectSingle(static_cast<float>(cents));
    ExpectSingle(static_cast<float>(cents) * static_cast<float>(rate));
    ExpectDouble(cents);
    ExpectDouble(cents * rate);
    ExpectDouble(static_cast<float>(cents) * rate);
    if (HasFailure()) return;
  }
}

TEST(SignificantDigitsTest, DigitsAndExactDecimalsAgree) {
  EXPECT_EQ(DigitsOf(0.285f), (DecimalDigits{false, "285", 0}));
  EXPECT_EQ(DigitsOf(-1234567.5f), (DecimalDigits{true, "1234568", 7}));
  EXPECT_EQ(DigitsOf(16777215.0f), (DecimalDigits{false, "1677722", 8}));
  EXPECT_EQ(DigitsOf(0.0), DecimalDigits{});
  EXPECT_EQ(ExactDecimal::FromSingle(16777215.0f), ExactDecimal::FromInt(16777220));
  EXPECT_EQ(ExactDecimal::FromDouble(-0.0735), ExactDecimal::Parse("-0.0735"));
}

// An exact decimal becomes the double nearest to it, as the text of its digits reads back.
TEST(SignificantDigitsTest, ExactDecimalsBecomeTheNearestDouble) {
  std::mt19937_64 random(1214);
  for (int i = 0; i < 100000; ++i) {
    const int bits = static_cast<int>(random() % 63) + 1;
    const auto mantissa = static_cast<int64_t>(random() >> (64 - bits)) * (i % 2 == 0 ? 1 : -1);
    const int scale = static_cast<int>(random() % 30);
    const ExactDecimal value = ExactDecimal::FromInt(mantissa).DivPow10(scale);
    ASSERT_EQ(value.ToDouble(), ToDouble(DigitsOfScaled(mantissa, scale))) << mantissa << "e-" << scale;
  }
}

// Short digits are read by one multiplication or division, longer ones through their text:
// both must give the nearest double and the nearest single, as the C library reads the text,
// on either side of the integers and powers of ten the types hold exactly, for either sign.
TEST(DecimalDigitsTest, ReadAsTheNearestDoubleAndSingle) {
  const auto pruefen = [](const DecimalDigits& d) {
    const std::string text = ToPlainDotText(d);
    ASSERT_EQ(ToDouble(d), std::strtod(text.c_str(), nullptr)) << text;
    const float single = std::strtof(text.c_str(), nullptr);
    if (std::isinf(single)) {
      ASSERT_EQ(ToSingleIfInRange(d), std::nullopt) << text;
    } else {
      ASSERT_EQ(ToSingle(d), single) << text;
    }
  };
  const char* ziffern[] = {
      "1",        "5",        "123456789",           "9007199254740992", "9007199254740993", "16777216", "16777217",
      "16777215", "33554431", "1234567890123456789", "999999999999999",  "4503599627370497", "7",        "2675",
      "1005",     "285"};
  for (const char* z : ziffern) {
    const int stellen = static_cast<int>(std::string(z).size());
    for (int exponent = -25; exponent <= 25; ++exponent) {
      for (const bool negativ : {false, true}) pruefen(Normalized({negativ, z, stellen + exponent}));
    }
  }
  std::mt19937_64 random(1805);
  for (int i = 0; i < 100000; ++i) {
    const int bits = static_cast<int>(random() % 60) + 1;
    const uint64_t n = (random() >> (64 - bits)) | 1;
    const int exponent = static_cast<int>(random() % 51) - 25;
    const std::string z = std::to_string(n);
    pruefen(Normalized({i % 2 == 0, z, static_cast<int>(z.size()) + exponent}));
  }
}

// Beyond the double range ToDouble throws; the checked form answers nothing instead.
TEST(DecimalDigitsTest, ToDoubleIfInRangeAnswersNothingBeyondTheDoubleRange) {
  EXPECT_EQ(ToDoubleIfInRange({false, "15", 1}), 1.5);
  EXPECT_EQ(ToDoubleIfInRange({true, "15", 1}), -1.5);
  const DecimalDigits riesig{false, std::string(400, '9'), 400};
  EXPECT_THROW(ToDouble(riesig), NumericOverflow);
  EXPECT_EQ(ToDoubleIfInRange(riesig), std::nullopt);
}

}  // namespace
}  // namespace tarvex::platform
