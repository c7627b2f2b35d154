// The bracket that finishes a gross-up search: a result a cent off the target is not the
// target where an amount next to it meets it exactly.

#include "core/rechnung/betragssuche.hpp"

#include <gtest/gtest.h>

namespace tarvex::core {
namespace {

using platform::Currency;
using platform::Variant;

// Results in cents: the amount itself up to 9,99, then a step over the target 10,00 (10,01 and
// 10,02), a fall back onto it at 10,02 and one cent below the amount beyond. Halving between
// 0,00 and 50,00 closes on 9,99 (9,99) and 10,00 (10,01): both a cent off.
int64_t MitStufe(int64_t cent) {
  if (cent <= 999) return cent;
  if (cent == 1000) return 1001;
  if (cent == 1001) return 1002;
  if (cent == 1002) return 1000;
  return cent - 1;
}

TEST(BetragssucheTest, ACentOffIsNotTheTargetWhereAnAmountNextToItMeetsIt) {
  Betragssuche suche(1000, 0, 5000, [](int64_t cent) { return Variant(Currency::FromRaw(MitStufe(cent) * 100)); });
  suche.Rechnen(0);
  suche.Rechnen(5000);
  EXPECT_EQ(suche.Eingabeln(), Betragssuche::Ausgang::Gefunden);
  EXPECT_EQ(suche.Bester().betrag, 1002);
  EXPECT_EQ(suche.Bester().ergebnis, 1000);
}

// Where no amount meets the target, one within a cent is what the search ends with.
TEST(BetragssucheTest, WithoutAnExactAmountACentOffStays) {
  Betragssuche suche(1000, 0, 5000,
                     [](int64_t cent) { return Variant(Currency::FromRaw((cent < 1000 ? cent : cent + 1) * 100)); });
  suche.Rechnen(0);
  suche.Rechnen(5000);
  EXPECT_EQ(suche.Eingabeln(), Betragssuche::Ausgang::Gefunden);
  EXPECT_EQ(suche.Bester().betrag, 999);
}

}  // namespace
}  // namespace tarvex::core
