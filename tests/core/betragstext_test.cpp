/*
 * Checks the money texts and the fixed-width, state and month name texts against tables of literal
 * results. The money tests build a fresh Rechenstand for each case through Stand, so year code,
 * EUR choice, rate and separators come from that state and no case affects another. Betragstext
 * and Betragstext_ganz turn a value into text; Abzugstext and DMalsEurotext take such a finished
 * text and work on it, so they depend on its exact suffix and separators. The checks are EXPECTs,
 * so a failing case is reported by name and the rest of its table still runs.
 */
#include "core/tarif/betragstext.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tarvex::core {
namespace {

// The year code counts from 1900: 101 is 2001, the last DM year, and 102 is 2002, the first euro
// year. euroAlsText is 0 for the euro sign and -1 for EUR.
Rechenstand Stand(int16_t jahr, int16_t euroAlsText = 0) {
  Rechenstand rs;  // German separators
  rs.JahrCode = jahr;
  rs.EuroAlsText = euroAlsText;
  rs.EuroKurs = static_cast<float>(1.95583);
  return rs;
}

std::string Blanks(size_t n) { return std::string(n, ' '); }

TEST(BetragstextTest, AmountWithTheSuffixOfTheYear) {
  struct Case {
    const char* name;
    int16_t jahr;
    int16_t euroAlsText;
    Variant betrag;
    std::string expected;
  };
  // The three suffixes are equally wide at three characters: a blank and DM, two blanks and the
  // euro sign, or EUR with no blank. Currency holds ten-thousandths, so raw 12345678912 is
  // 1234567.8912 and shows as 1.234.567,89. Text input is read with the state's own separators
  // before it is formatted.
  const Case cases[] = {
      {"DM year", 101, 0, 1234.5, "1.234,50 DM"},
      {"euro year", 102, 0, 1234.5, "1.234,50  €"},
      {"euro as text", 102, -1, 1234.5, "1.234,50EUR"},
      {"euro as text in a DM year", 101, -1, 1234.5, "1.234,50 DM"},
      {"negative", 123, 0, -1234.5, "-1.234,50  €"},
      {"currency value", 110, 0, Currency::FromRaw(12345678912), "1.234.567,89  €"},
      {"single", 110, 0, 0.5f, "0,50  €"},
      {"16-bit integer", 95, 0, int16_t{250}, "250,00 DM"},
      {"numeric text", 110, 0, "1.234,5", "1.234,50  €"},
      {"empty text gives the suffix alone", 110, 0, "", "  €"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Betragstext(Stand(c.jahr, c.euroAlsText), c.betrag), c.expected) << c.name;
  }
}

TEST(BetragstextTest, WholeAmountWithTheSuffixOfTheYear) {
  struct Case {
    const char* name;
    int16_t jahr;
    int16_t euroAlsText;
    Variant betrag;
    std::string expected;
  };
  // 2.5 must give 3 and -2.5 must give -3; rounding halves to the even number would give 2 and -2.
  const Case cases[] = {
      {"half rounds away from zero", 123, 0, 2.5, "3  €"},
      {"negative half", 123, 0, -2.5, "-3  €"},
      {"no thousands separator", 99, 0, 1234.4, "1234 DM"},
      {"euro as text", 110, -1, 1234.5, "1235EUR"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Betragstext_ganz(Stand(c.jahr, c.euroAlsText), c.betrag), c.expected) << c.name;
  }
}

// A deduction's text: a minus before the money text, none before one that shows zero (the
// money texts themselves never show minus zero, so a negated zero needs no care either).
TEST(BetragstextTest, DeductionTextHasNoMinusBeforeZero) {
  struct Case {
    const char* name;
    std::string betragstext;
    std::string expected;
  };
  // Abzugstext sees only the text, so it has to recognise zero from the digits: 0,01 and 10,00
  // contain zeros but still take the minus. The last two rows pass through Betragstext first,
  // where -0.004 rounds to 0,00 and loses its sign.
  const Case cases[] = {
      {"an amount", "184,50  €", "-184,50  €"},
      {"zero", "0,00  €", "0,00  €"},
      {"zero in DM", "0,00 DM", "0,00 DM"},
      {"zero with EUR", "0,00EUR", "0,00EUR"},
      {"whole zero", "0  €", "0  €"},
      {"a cent", "0,01  €", "-0,01  €"},
      {"ten", "10,00 DM", "-10,00 DM"},
      {"minus zero as a money text", Betragstext(Stand(123), -0.0), "0,00  €"},
      {"a tiny negative as a money text", Betragstext(Stand(123), -0.004f), "0,00  €"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Abzugstext(c.betragstext), c.expected) << c.name;
  }
}

TEST(BetragstextTest, CurrencyWordOfTheYear) {
  // The year's word, and the euro's word that a text in euros takes in any year.
  struct Case {
    const char* name;
    int16_t jahr;
    int16_t euroAlsText;
    std::string expected;
    std::string euro;
  };
  // The EUR choice changes Waehrungswort only from code 102 on, while Eurowort follows it in DM
  // years too.
  const Case cases[] = {
      {"last DM year", 101, 0, "DM", "€"},
      {"DM year ignores the EUR choice", 101, -1, "DM", "EUR"},
      {"first euro year, euro sign", 102, 0, "€", "€"},
      {"first euro year, EUR chosen", 102, -1, "EUR", "EUR"},
      {"last year", 123, -1, "EUR", "EUR"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Waehrungswort(Stand(c.jahr, c.euroAlsText)), c.expected) << c.name;
    EXPECT_EQ(Eurowort(Stand(c.jahr, c.euroAlsText)), c.euro) << c.name;
  }
}

TEST(BetragstextTest, SeparatorsOfTheUser) {
  Rechenstand rs = Stand(110);
  // The decimal separator comes first, then the thousands separator. Both apply to reading as well
  // as writing: 1,955.83 is parsed as 1955.83 and divided by 1.95583 to give 1,000.00.
  rs.separators = {".", ","};
  EXPECT_EQ(Betragstext(rs, 1234.5), "1,234.50  €");
  EXPECT_EQ(DMalsEurotext(rs, "1,955.83 DM"), "1,000.00  €");
}

TEST(DMalsEurotextTest, ConvertsADMMoneyText) {
  struct Case {
    const char* name;
    int16_t jahr;
    int16_t euroAlsText;
    std::string betrag;
    std::string expected;
  };
  // The last three characters are dropped whatever they say, so an amount already marked with the
  // euro sign is divided again. A remainder that is empty or not a number gives an empty text, not
  // a zero amount.
  const Case cases[] = {
      // 1955.83 / 1.95583 = 1000.
      {"euro sign", 110, 0, "1.955,83 DM", "1.000,00  €"},
      {"euro as text", 110, -1, "1.955,83 DM", "1.000,00EUR"},
      {"always a euro suffix, also in a DM year", 101, 0, "1.955,83 DM", "1.000,00  €"},
      // 195.58 / 1.95583 = 99.998...
      {"negative", 101, 0, "-195,58 DM", "-100,00  €"},
      // The euro sign counts as one character: 1000 / 1.95583 = 511.2919...
      {"suffix with the euro sign", 110, 0, "1.000,00  €", "511,29  €"},
      {"head not a number", 110, 0, "abc DM", ""},
      {"nothing before the suffix", 110, 0, " DM", ""},
      {"shorter than the suffix", 110, 0, "DM", ""},
      {"empty", 110, 0, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DMalsEurotext(Stand(c.jahr, c.euroAlsText), c.betrag), c.expected) << c.name;
  }
}

TEST(DMalsEurotextTest, NoExchangeRateGivesEmptyText) {
  Rechenstand rs = Stand(110);
  // A rate of zero must end in an empty text before any division by it.
  rs.EuroKurs = 0;
  EXPECT_EQ(DMalsEurotext(rs, "1.955,83 DM"), "");
}

TEST(FesteBreiteTest, PadsToTheFieldWidthWithoutCutting) {
  const Rechenstand rs;  // German separators
  const std::string lang30(30, 'x');
  struct Case {
    const char* name;
    std::string result;
    std::string expected;
  };
  // Rows with a number show that padding uses the plain number text, without grouping or forced
  // decimals: 1234,5 is 6 characters, so a field of 14 gets 8 blanks. The 15 characters of
  // 1.234.567,89 with its suffix exceed 12 and come back whole.
  const Case cases[] = {
      // "12,50  €" is 8 characters (the euro sign is one).
      {"right 12 with euro sign", Rechtsbuendig12(rs, "12,50  €"), Blanks(4) + "12,50  €"},
      {"right 12 longer text", Rechtsbuendig12(rs, "1.234.567,89  €"), "1.234.567,89  €"},
      {"right 14 of a number", Rechtsbuendig14(rs, 1234.5f), Blanks(8) + "1234,5"},
      {"right 24", Rechtsbuendig24("Netto"), Blanks(19) + "Netto"},
      {"right 35", Rechtsbuendig35("Netto"), Blanks(30) + "Netto"},
      {"right 48", Rechtsbuendig48("Netto"), Blanks(43) + "Netto"},
      {"left 32", Linksbuendig32(rs, "Lohnsteuer"), "Lohnsteuer" + Blanks(22)},
      {"left 32 of a number", Linksbuendig32(rs, 0.35), "0,35" + Blanks(28)},
      {"left 25 with umlaut", Linksbuendig25(rs, "Solidaritätszuschlag"), "Solidaritätszuschlag" + Blanks(5)},
      {"left 25 longer text", Linksbuendig25(rs, lang30), lang30},
      {"left 25 empty", Linksbuendig25(rs, Variant()), Blanks(25)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.result, c.expected) << c.name;
}

TEST(LaenderlisteTest, EastListThenWestList) {
  Rechenstand rs;
  Laenderliste(rs);
  // The eastern names fill entries 0 to 5 and the western ones start at 6, so Berlin stands in
  // both lists, at 0 and at 8.
  EXPECT_EQ(rs.LandNamen[0], "Berlin");
  EXPECT_EQ(rs.LandNamen[2], "Mecklenburg-Vorpommern");
  EXPECT_EQ(rs.LandNamen[5], "Thüringen");
  // A western state is LandNamen(LandIndex + 6): 0 Baden-Württemberg, 2 Berlin, 3 Bremen,
  // 9 Saarland, 10 Schleswig-Holstein.
  EXPECT_EQ(rs.LandNamen[0 + 6], "Baden-Württemberg");
  EXPECT_EQ(rs.LandNamen[2 + 6], "Berlin");
  EXPECT_EQ(rs.LandNamen[3 + 6], "Bremen");
  EXPECT_EQ(rs.LandNamen[9 + 6], "Saarland");
  EXPECT_EQ(rs.LandNamen[10 + 6], "Schleswig-Holstein");
  // Catches a gap between or after the two lists, which the single entries above would miss.
  for (const std::string& name : rs.LandNamen) EXPECT_FALSE(name.empty());
}

TEST(MonatsnameTest, GermanNamesAndEmptyOutside) {
  struct Case {
    int16_t monat;
    const char* expected;
  };
  // Months outside 1 to 12 give an empty name, checked just past both ends and for a negative
  // number.
  const Case cases[] = {{1, "Januar"}, {3, "März"}, {7, "Juli"}, {12, "Dezember"}, {0, ""}, {13, ""}, {-1, ""}};
  for (const Case& c : cases) EXPECT_EQ(Monatsname(c.monat), c.expected) << "month " << c.monat;
}

}  // namespace
}  // namespace tarvex::core
