#include "platform/numeric/number_parse.hpp"

#include <gtest/gtest.h>

#include "platform/numeric/decimal_digits.hpp"

namespace tarvex::platform {
namespace {

struct ParseCase {
  const char* text;
  const char* expected;  // the value in plain "." text, or nullptr when refused
};

std::string Show(const std::optional<DecimalDigits>& d) { return d ? ToPlainDotText(*d) : "refused"; }

TEST(ParseLocaleNumberTest, GermanLocale) {
  const ParseCase cases[] = {
      {"1.234,50", "1234.5"}, {" 12 ", "12"},     {"-3,5", "-3.5"}, {"+2", "2"},
      {",5", "0.5"},          {"5,", "5"},        {"1.2.3", "123"}, {"1e3", "1000"},
      {"1,5E-2", "0.015"},    {"007", "7"},       {"-0", "0"},      {"", nullptr},
      {"abc", nullptr},       {"1,2,3", nullptr}, {"12a", nullptr}, {".5", nullptr},
      {"1..2", nullptr},      {"-", nullptr},     {"1e", nullptr},  {"5 €", nullptr},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Show(ParseLocaleNumber(c.text, GermanSeparators())), c.expected ? c.expected : "refused")
        << '"' << c.text << '"';
  }
  EXPECT_TRUE(IsNumeric("1.234,5", GermanSeparators()));
  EXPECT_FALSE(IsNumeric("", GermanSeparators()));
}

TEST(ParseLocaleNumberTest, EnglishLocale) {
  const Separators english{".", ","};
  EXPECT_EQ(Show(ParseLocaleNumber("1,234.5", english)), "1234.5");
  EXPECT_EQ(Show(ParseLocaleNumber("1.234,5", english)), "refused");
}

struct StrictCase {
  const char* text;
  bool allowMinus;
  const char* expected;
};

TEST(ParseStrictAmountTest, OnlyWellFormedAmounts) {
  const StrictCase cases[] = {
      {"1.234,50", false, "1234.5"}, {"1234,5", false, "1234.5"},  {"1.234.567", false, "1234567"},
      {",5", false, "0.5"},          {" 7 ", false, "7"},          {"-5", true, "-5"},
      {"-5", false, nullptr},        {"+5", true, nullptr},        {"1.23,5", false, nullptr},
      {"12.3456", false, nullptr},   {"1234.567", false, nullptr}, {"1e3", false, nullptr},
      {"5 €", false, nullptr},       {"", false, nullptr},         {"1,2,3", false, nullptr},
      {"1.234,", false, "1234"},     {".234", false, nullptr},     {"--5", true, nullptr},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Show(ParseStrictAmount(c.text, GermanSeparators(), c.allowMinus)), c.expected ? c.expected : "refused")
        << '"' << c.text << '"' << (c.allowMinus ? " with minus" : "");
  }
}

// What the user may have typed so far on the way to an amount, and what no further typing
// makes one.
TEST(IsStrictAmountPrefixTest, BeginningsOfAmounts) {
  const struct {
    const char* text;
    bool allowMinus;
    bool prefix;
  } cases[] = {
      {"", false, true},     {",", false, true},       {"1,", false, true},    {"1,6", false, true},
      {"-", true, true},     {"-,", true, true},       {"1.", false, true},    {"1.0", false, true},
      {"1.00", false, true}, {"12.345,", false, true}, {" ", false, true},     {"7 ", false, true},
      {"-", false, false},   {"1,,", false, false},    {"1.0,", false, false}, {"1.0000", false, false},
      {"abc", false, false}, {"1a", false, false},     {"1,5.", false, false}, {"--", true, false},
      {"+", false, false},   {"1 2", false, false},    {".", false, false},    {"1234.5", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsStrictAmountPrefix(c.text, GermanSeparators(), c.allowMinus), c.prefix)
        << '"' << c.text << '"' << (c.allowMinus ? " with minus" : "");
  }
}

TEST(ParsedNumberTest, ConvertsIntoEachType) {
  const auto digits = [](const char* text) { return *ParseLocaleNumber(text, GermanSeparators()); };
  EXPECT_EQ(ToDouble(digits("0,1")), 0.1);
  EXPECT_EQ(ToSingle(digits("14,6")), 14.6f);
  EXPECT_EQ(ToCurrency(digits("1,00005")).Raw(), 10000);  // half to even
  EXPECT_EQ(ToCurrency(digits("1,00015")).Raw(), 10002);
  EXPECT_EQ(ToCurrency(digits("1,000051")).Raw(), 10001);
  EXPECT_EQ(ToCurrency(digits("-2,50005")).Raw(), -25000);
  EXPECT_EQ(ToCurrency(digits("0,00006")).Raw(), 1);
}

}  // namespace
}  // namespace tarvex::platform
