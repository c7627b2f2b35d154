// The calculation year a new profile takes from the clock.

#include "core/rechnung/jahr_der_uhr.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace tarvex::core {
namespace {

TEST(JahrDerUhr, BleibtImRechenbereich) {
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
}  // namespace tarvex::core
