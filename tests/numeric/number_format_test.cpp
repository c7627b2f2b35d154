#include "platform/numeric/number_format.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace tarvex::platform {
namespace {

struct FormatCase {
  const char* name;
  Variant value;
  const char* pattern;
  const char* expected;
};

TEST(FormatNumberTest, GermanSeparators) {
  const FormatCase cases[] = {
      // A single is seen with 7 significant digits, a double with 15, then half away from zero.
      {"single 0.285f is 0.2850000", 0.285f, "Fixed", "0,29"},
      {"double 1.005 is 1.00500000000000", 1.005, "Fixed", "1,01"},
      {"double 2.675", 2.675, "Fixed", "2,68"},
      {"negative half away", -1.005, "Fixed", "-1,01"},
      {"single 0.1f shows no binary tail", 0.1f, "0.0000000000", "0,1000000000"},
      {"standard groups thousands", 1234.5, "Standard", "1.234,50"},
      {"standard negative", -1234.5, "Standard", "-1.234,50"},
      {"standard millions", 1234567.891, "Standard", "1.234.567,89"},
      {"standard 15 digits of a large double", 123456789012.345, "Standard", "123.456.789.012,35"},
      {"single rounds to 7 digits first", 1234567.8f, "Standard", "1.234.568,00"},
      {"standard zero", 0.0, "Standard", "0,00"},
      {"no minus on a value rounded to zero", -0.001, "Standard", "0,00"},
      {"names in any case", 3.0, "FIXED", "3,00"},
      {"whole number half away", 2.5, "0", "3"},
      {"whole number negative half", -2.5, "0", "-3"},
      {"whole number no grouping", 1234.4, "0", "1234"},
      {"one decimal", 0.25f, "0.0", "0,3"},
      {"three decimals", 3.14159, "0.000", "3,142"},
      {"optional integer digit", 0.5, "#0.0", "0,5"},
      {"four decimals", 12.34565, "#0.0000", "12,3457"},
      {"no integer digit", 0.5, "#.00", ",50"},
      {"optional second decimal used", 1.255, "0.0#", "1,26"},
      {"optional second decimal dropped", 1.5, "0.0#", "1,5"},
      {"percent", 0.1234f, "Percent", "12,34%"},
      {"percent pattern", 0.5, "0%", "50%"},
      {"currency exact", Currency::FromRaw(12345), "0.000", "1,235"},
      {"int16", int16_t{7}, "0.00", "7,00"},
      {"int32 grouped", int32_t{-1234567}, "#,##0", "-1.234.567"},
      {"text that is a number", "1.234,5", "Fixed", "1234,50"},
      {"text that is no number", "abc", "Fixed", "abc"},
      {"negative section", -5.0, "0.0;(0.0)", "(5,0)"},
      {"zero section", 0.0, "0;-0;\"null\"", "null"},
      {"quoted suffix", 5.0, "0\" St.\"", "5 St."},
      {"escaped prefix", 5.0, "\\x0", "x5"},
      {"pattern ending in separator", 5.0, "0.", "5,"},
      {"zeros between point and first digit", 0.0123, "0.000", "0,012"},
      {"zeros after the last digit of the integer", 12000000.0f, "0", "12000000"},
      {"group of exactly three", 123456.0, "#,##0.00", "123.456,00"},
      {"first thousand", 1000.0, "Standard", "1.000,00"},
      {"grouped below a thousand", 12.0, "#,##0", "12"},
      {"zero padded to the minimum", 0.0, "00.0", "00,0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatNumber(c.value, c.pattern, GermanSeparators()), c.expected) << c.name;
  }
}

// A value that rounds to zero at the decimals shown is zero: no minus, whatever its type,
// and the zero section where a pattern has one; half a unit of the last place still rounds
// away from zero and keeps its sign.
TEST(FormatNumberTest, NoValueShowsAsMinusZero) {
  const FormatCase cases[] = {
      {"double minus zero", -0.0, "Standard", "0,00"},
      {"single minus zero", -0.0f, "Standard", "0,00"},
      {"tiny negative single", -0.004f, "Fixed", "0,00"},
      {"half a cent keeps its sign", -0.005, "Fixed", "-0,01"},
      {"currency below half a cent", Currency::FromRaw(-49), "Standard", "0,00"},
      {"currency half a cent", Currency::FromRaw(-50), "Standard", "-0,01"},
      {"whole number", -0.4, "0", "0"},
      {"whole number minus zero", -0.0, "0", "0"},
      {"percent", -0.00004, "Percent", "0,00%"},
      {"plain number text", -0.0, "General Number", "0"},
      // The negative section is for values that show as negative.
      {"negative section", -0.004, "0.00;(0.00)", "0,00"},
      {"negative section, half", -0.005, "0.00;(0.00)", "(0,01)"},
      {"zero section", -0.004, "0.00;(0.00);\"null\"", "null"},
      {"rounded by the negative section's decimals", -0.004, "0.000;(0.0)", "0,000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatNumber(c.value, c.pattern, GermanSeparators()), c.expected) << c.name;
  }
}

// The fixed formats of the amounts write a whole number of places at once; a pattern with a
// negative section that repeats the minus takes the digits' text. Both must agree for every
// type, at the halves, for either sign, for values rounding to zero, where the places leave a
// double's exact integers, and with several separators.
TEST(FormatNumberTest, FixedFormatsAgreeWithTheDigitsText) {
  const double werte[] = {0,
                          0.004,
                          0.005,
                          0.015,
                          0.285,
                          1.005,
                          2.675,
                          12.345,
                          999.995,
                          1000,
                          65535.995,
                          123456.785,
                          1234567.891,
                          99999999.995,
                          4.5e13,
                          9.0e13,
                          9.1e13,
                          1.0e15 + 0.5,
                          4503599627370496.5,
                          9.0071993e15,
                          1e17,
                          3.4e38,
                          1e-30};
  std::vector<Variant> zahlen = {Variant(), int16_t{7}, int16_t{-32768}, int32_t{-1234567}, int32_t{2147483647}};
  for (const double w : werte) {
    for (const double x : {w, -w}) {
      zahlen.emplace_back(x);
      zahlen.emplace_back(static_cast<float>(x));
      if (std::fabs(x) < 9.2e14) zahlen.emplace_back(Currency::FromDouble(x));
    }
  }
  for (const int64_t raw :
       {int64_t{-50}, int64_t{-49}, int64_t{50}, int64_t{123450}, int64_t{-123450}, int64_t{9007199254740992},
        std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()}) {
    zahlen.emplace_back(Currency::FromRaw(raw));
  }
  struct Muster {
    const char *fest, *mitMinus;
  };
  const Muster muster[] = {
      {"0.00", "0.00;-0.00"},    {"#,##0.00", "#,##0.00;-#,##0.00"}, {"0", "0;-0"},
      {"#,##0", "#,##0;-#,##0"}, {"0.0000", "0.0000;-0.0000"},       {"0.0000000000", "0.0000000000;-0.0000000000"}};
  for (const Separators& trenner : {GermanSeparators(), Separators{".", ","}, Separators{",", "\xC2\xA0"}}) {
    for (const Variant& zahl : zahlen) {
      for (const Muster& m : muster) {
        EXPECT_EQ(FormatNumber(zahl, m.fest, trenner), FormatNumber(zahl, m.mitMinus, trenner))
            << PlainNumberText(zahl, trenner) << " as " << m.fest;
      }
    }
  }
}

TEST(FormatNumberTest, OtherSeparatorsArePassedIn) {
  EXPECT_EQ(FormatNumber(1234.5, "Standard", Separators{".", ","}), "1,234.50");
  EXPECT_EQ(FormatNumber(1234567.0, "Standard", Separators{",", "\xC2\xA0"}),
            "1\xC2\xA0"
            "234\xC2\xA0"
            "567,00");
}

struct PlainCase {
  const char* name;
  Variant value;
  const char* expected;
};

TEST(PlainNumberTextTest, ShortestFormOfTheStoredType) {
  const PlainCase cases[] = {
      {"single", 14.6f, "14,6"},
      {"double", 14.6, "14,6"},
      {"single third", 1.0f / 3.0f, "0,3333333"},
      {"double third", 1.0 / 3.0, "0,333333333333333"},
      {"negative", -0.25f, "-0,25"},
      {"zero", 0.0f, "0"},
      {"int16", int16_t{-3}, "-3"},
      {"currency", Currency::FromRaw(15000), "1,5"},
      {"whole currency", Currency::FromInt(2), "2"},
      {"large single", 12345678.0f, "1,234568E+07"},
      {"large double", 1e15, "1E+15"},
      {"just below large", 999999.0f, "999999"},
      {"small", 0.0001, "0,0001"},
      {"smaller", 0.00001, "1E-05"},
      {"empty", Variant(), ""},
      {"text", "x", "x"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlainNumberText(c.value, GermanSeparators()), c.expected) << c.name;
  }
  EXPECT_EQ(PlainNumberText(14.6f, Separators{".", ","}), "14.6");
}

// The text a box is filled with: plain, never exponent form, and read back as the same value.
// Where the shortest form of the stored type reads back (7 digits of a single, 15 of a
// double), it stands; else one digit more at a time.
TEST(ExactNumberTextTest, PlainAndReadBackAsTheSameValue) {
  const PlainCase cases[] = {
      {"single", 14.6f, "14,6"},
      {"double", 14.6, "14,6"},
      {"zero", 0.0f, "0"},
      {"currency", Currency::FromRaw(15000), "1,5"},
      {"int16", int16_t{-3}, "-3"},
      // 12345678 is a single exactly (below 2^24); its 7 digits 12345680 are another single.
      {"eight digits of a single", 12345678.0f, "12345678"},
      {"seven digits of a large single", 12345670.0f, "12345670"},
      {"negative large single", -12345670.0f, "-12345670"},
      // 1e20f is 100000002004087734272; "1E+20" already reads back as it.
      {"huge single", 1e20f, "100000000000000000000"},
      {"large double", 1e15, "1000000000000000"},
      {"small double", 0.00001, "0,00001"},
      {"small single", 0.00005f, "0,00005"},
      // 1/3 as a single is 0.3333333432674408; 0.3333333 is 4.3e-8 away, more than half
      // the spacing of singles there (1.49e-8), 0.33333334 only 3.3e-9.
      {"single third", 1.0f / 3.0f, "0,33333334"},
      // 0.1 + 0.2 is 0.30000000000000004 as a double: 0.3 and 0.3000000000000000 are 0.3.
      {"double sum", 0.1 + 0.2, "0,30000000000000004"},
      {"empty", Variant(), ""},
      {"text", "x", "x"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExactNumberText(c.value, GermanSeparators()), c.expected) << c.name;
  }
  EXPECT_EQ(ExactNumberText(12345678.0f, Separators{".", ","}), "12345678");
}

TEST(PadTextTest, FixedWidthFields) {
  EXPECT_EQ(PadText("12,50  \xE2\x82\xAC", std::string(12, '@')), "    12,50  \xE2\x82\xAC");  // "€" is one character
  EXPECT_EQ(PadText("ab", "!@@@@"), "ab  ");
  const std::string thirty(30, 'x');
  EXPECT_EQ(PadText(thirty, "!" + std::string(25, '@')), thirty);
  EXPECT_EQ(PadText(thirty, std::string(12, '@')), thirty);
}

}  // namespace
}  // namespace tarvex::platform
