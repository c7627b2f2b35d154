/*
 * Checks how typed number text becomes digits and then numeric types, with table-driven tests. A
 * lenient parser takes signs, exponents and loose grouping, while a strict one takes only
 * well-formed amounts. Companion checks answer whether unfinished typing can still become an
 * amount and whether an amount exceeds a limit. Both parsers yield optional decimal digits, which
 * are compared as plain text or converted to double, single or currency. The tests share no state
 * beyond the German separators.
 */
#include "platform/numeric/number_parse.hpp"

#include <gtest/gtest.h>

#include "platform/numeric/decimal_digits.hpp"

namespace tarvex::platform {
namespace {

struct ParseCase {
  const char* text;
  const char* expected;  // the value in plain "." text, or nullptr when refused
};

// Turns a refusal into a word, so one string comparison covers both value and refusal; a null
// expected text must be mapped to the same word before comparing.
std::string Show(const std::optional<DecimalDigits>& d) { return d ? ToPlainDotText(*d) : "refused"; }

TEST(ParseLocaleNumberTest, GermanLocale) {
  // Grouping is loose here: "1.2.3" reads as 123 because each mark stands between digits, while
  // "1..2" and ".5" are refused. Zero loses its minus sign.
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
  // Decimal mark first, then group mark. With these, "1.234,5" is refused because a group mark
  // follows the decimal mark.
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
  // Groups need exactly three digits after each mark and at most three before the first, so
  // "1.23,5" and "1234.567" fail. A plus is refused even where a minus is allowed.
  const StrictCase cases[] = {
      {"1.234,50", false, "1234.5"}, {"1234,5", false, "1234.5"},  {"1.234.567", false, "1234567"},
      {",5", false, "0.5"},          {" 7 ", false, "7"},          {"-5", true, "-5"},
      {"-5", false, nullptr},        {"+5", true, nullptr},        {"1.23,5", false, nullptr},
      {"12.3456", false, nullptr},   {"1234.567", false, nullptr}, {"1e3", false, nullptr},
      {"5 €", false, nullptr},       {"", false, nullptr},         {"1,2,3", false, nullptr},
      {"1.234,", false, "1234"},     {".234", false, nullptr},     {"--5", true, nullptr},
  };
  for (const auto& c : cases) {
    // The flag belongs in the message because "-5" occurs twice, accepted with it and refused
    // without.
    EXPECT_EQ(Show(ParseStrictAmount(c.text, GermanSeparators(), c.allowMinus)), c.expected ? c.expected : "refused")
        << '"' << c.text << '"' << (c.allowMinus ? " with minus" : "");
  }
}

// What the user may have typed so far on the way to an amount, and what no further typing
// makes one.
TEST(IsStrictAmountPrefixTest, BeginningsOfAmounts) {
  // "1.0" can still grow into "1.000", but in "1.0," the comma closes a group of one digit, which
  // no further typing repairs.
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
  // Dereferences without a check, so each text passed in must parse.
  const auto digits = [](const char* text) { return *ParseLocaleNumber(text, GermanSeparators()); };
  EXPECT_EQ(ToDouble(digits("0,1")), 0.1);
  EXPECT_EQ(ToSingle(digits("14,6")), 14.6f);
  EXPECT_EQ(ToCurrency(digits("1,00005")).Raw(), 10000);  // half to even
  // 1,00015 is 10001.5 ten-thousandths and goes up to the even 10002, whereas 10000.5 above goes
  // down to 10000.
  EXPECT_EQ(ToCurrency(digits("1,00015")).Raw(), 10002);
  // Just past the half, 10000.51 goes up; the digits after the tie must count.
  EXPECT_EQ(ToCurrency(digits("1,000051")).Raw(), 10001);
  EXPECT_EQ(ToCurrency(digits("-2,50005")).Raw(), -25000);
  EXPECT_EQ(ToCurrency(digits("0,00006")).Raw(), 1);
}

// A number beyond the range of a double is no amount (it would overflow its conversion),
// and no beginning of one either; 308 digits still are.
TEST(ParseStrictAmountTest, NothingBeyondTheRangeOfADouble) {
  const std::string groesste(308, '9'), jenseits(309, '9');
  // Must stop the test on failure, as the next line dereferences the result.
  ASSERT_TRUE(ParseStrictAmount(groesste, GermanSeparators(), false).has_value());
  // 308 nines are one less than 1e308, far below the spacing of doubles there, so both give the
  // same double.
  EXPECT_EQ(ToDouble(*ParseStrictAmount(groesste, GermanSeparators(), false)), 1e308);
  EXPECT_FALSE(ParseStrictAmount(jenseits, GermanSeparators(), false).has_value());
  EXPECT_FALSE(ParseStrictAmount("-" + jenseits, GermanSeparators(), true).has_value());
  EXPECT_FALSE(IsStrictAmountPrefix(jenseits, GermanSeparators(), false));
}

// The limits of the kinds of amounts: an amount up to the limit in magnitude passes, one above
// it (even beyond the range of a double) is refused, and is told apart from text that is no
// amount at all.
TEST(StrictAmountUpToTest, LimitsOfTheKindsOfAmounts) {
  const Separators& de = GermanSeparators();
  const std::string jenseits(400, '9');
  // Three outcomes: a value, no value but beyond the limit, or no value because the text is no
  // amount.
  struct Case {
    std::string text;
    bool minus;
    double limit;
    std::optional<double> wert;
    bool darueber;  // IsStrictAmountBeyond
  };
  // "99999,991" is refused though only a thousandth above the accepted "99.999,99", so nothing is
  // rounded to cents before comparing. "-5" without minus counts as no amount, not as beyond.
  const Case cases[] = {
      {"99.999,99", false, kHoechsterMonatsbetrag, 99999.99, false},
      {"100.000", false, kHoechsterMonatsbetrag, std::nullopt, true},
      {"99999,991", false, kHoechsterMonatsbetrag, std::nullopt, true},
      {"-99.999,99", true, kHoechsterMonatsbetrag, -99999.99, false},
      {"-100000", true, kHoechsterMonatsbetrag, std::nullopt, true},
      {"9.999.999", false, kHoechsterJahresbetrag, 9999999.0, false},
      {"9999999,01", false, kHoechsterJahresbetrag, std::nullopt, true},
      {"100", false, kHoechsterProzentsatz, 100.0, false},
      {"100,01", false, kHoechsterProzentsatz, std::nullopt, true},
      {jenseits, false, kHoechsterMonatsbetrag, std::nullopt, true},
      {"1e3", false, kHoechsterMonatsbetrag, std::nullopt, false},
      {"12a", false, kHoechsterMonatsbetrag, std::nullopt, false},
      {"-5", false, kHoechsterMonatsbetrag, std::nullopt, false},
  };
  for (const Case& c : cases) {
    // Keeps the trace of the 400-digit case short.
    SCOPED_TRACE(c.text.substr(0, 20));
    EXPECT_EQ(StrictAmountUpTo(c.text, de, c.minus, c.limit), c.wert);
    EXPECT_EQ(IsStrictAmountBeyond(c.text, de, c.minus, c.limit), c.darueber);
  }
}

}  // namespace
}  // namespace tarvex::platform
