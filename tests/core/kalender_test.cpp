// Dated rules read as dates: the year codes and the month a rule starts in.

#include "core/tarif/kalender.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/tarif/rechenstand.hpp"

namespace tarvex::core {
namespace {

TEST(Kalender, JahrCodeIstDasJahrMinus1900) {
  EXPECT_EQ(JC(2005), 105);
  EXPECT_EQ(kErsterJahrCode, 92);
  EXPECT_EQ(kLetzterJahrCode, 123);
  EXPECT_EQ(kLetzterJahrCode - kErsterJahrCode + 1, 32);  // 32 year buttons, 1992 to 2023
  // And back: the calendar year of a code, for texts and tables kept by calendar year.
  EXPECT_EQ(Kalenderjahr(92), 1992);
  EXPECT_EQ(Kalenderjahr(102), 2002);
  EXPECT_EQ(Kalenderjahr(kLetzterJahrCode), 2023);
}

TEST(Kalender, AbMonatGiltVomErstenTagDesMonatsAn) {
  struct Fall {
    int jahr, monat;  // the state's calendar year and month
    bool abApril2003;
  };
  const Fall faelle[] = {
      {2002, 12, false}, {2003, 1, false}, {2003, 3, false}, {2003, 4, true},
      {2003, 12, true},  {2004, 1, true},  {1992, 4, false}, {2023, 1, true},
  };
  for (const Fall& f : faelle) {
    Rechenstand rs;
    rs.JahrCode = JC(f.jahr);
    rs.RechenMonat = static_cast<int16_t>(f.monat);
    EXPECT_EQ(AbMonat(rs, 2003, 4), f.abApril2003) << f.jahr << "-" << f.monat;
  }
  // A year code in place of the calendar year would hold in every year: refused.
  EXPECT_THROW(AbMonat(Rechenstand{}, 103, 4), std::invalid_argument);
}

TEST(Kalender, DMKursAlsEinzelUndAlsDoppelteGenauigkeit) {
  // The single 195583 / 100000 is the single nearest to 1.95583, not the double.
  EXPECT_EQ(kDMjeEuroEinzel, 1.95583f);
  EXPECT_NE(static_cast<double>(kDMjeEuroEinzel), kDMjeEuro);
}

}  // namespace
}  // namespace tarvex::core
