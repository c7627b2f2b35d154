// The start values as the program reads them, without the main window.

#include "storage/formate/starteinstellungen.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace tarvex::storage {
namespace {

TEST(Starteinstellungen, JahrDerUhrBleibtImRechenbereich) {
  // The program computes 1992 (code 92) to 2023 (code 123).
  struct Fall {
    int jahr;
    int16_t code;
  };
  for (const Fall f : {Fall{1980, 92}, Fall{1992, 92}, Fall{2005, 105}, Fall{2023, 123}, Fall{2031, 123}}) {
    platform::DateTime jetzt;
    jetzt.year = f.jahr;
    EXPECT_EQ(JahrCodeDerUhr(jetzt), f.code) << f.jahr;
  }
  EXPECT_EQ(Jahrtext(2023), "2023");
  EXPECT_EQ(Jahrtext(1992), "1992");
}

}  // namespace
}  // namespace tarvex::storage
