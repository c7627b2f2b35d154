// Sums of money amounts: the runtime's single arithmetic while a single shows its cents, the
// exact sum of the shown cents from 100.000 on.

#include "platform/numeric/money_sum.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/numeric/currency.hpp"
#include "platform/numeric/number_format.hpp"

namespace tarvex::platform {
namespace {

struct Fall {
  const char* name;
  Variant a, b;
  bool abziehen;
  Variant::Kind art;  // of the result
  double erwartet;    // exactly, or as the single holds it
};

TEST(MoneySum, ExactFromTheSizeASingleNoLongerShowsItsCents) {
  const Fall faelle[] = {
      // 669,83 + 440.986: the single sum 441.655,84375 shows "441655,8"; exactly 441.655,83.
      {"class V tax with payment", 669.83f, 440986.0f, false, Variant::Kind::Currency, 441655.83},
      // The payment's wage tax and surcharge: 437.016 + 24.035,88 = 461.051,88.
      {"payment taxes", 437016.0f, 24035.88f, false, Variant::Kind::Currency, 461051.88},
      // 123.456,50 less 0,25: the single 123.456,25 would show "123456,3".
      {"large difference", 123456.5f, 0.25f, true, Variant::Kind::Currency, 123456.25},
      // Below 100.000 a single shows its cents: the runtime's sum, its type and rounding.
      {"small singles", 0.1f, 0.2f, false, Variant::Kind::Single, static_cast<double>(0.1f + 0.2f)},
      {"just below", 99999.98f, 0.01f, false, Variant::Kind::Single, static_cast<double>(99999.98f + 0.01f)},
      // 99.999,99 + 0,01 reaches 100.000: exactly.
      {"reaching", 99999.99f, 0.01f, false, Variant::Kind::Currency, 100000.00},
      // A double or a currency operand takes the runtime's more precise type anyway.
      {"double", 441000.25, 0.5f, false, Variant::Kind::Double, 441000.75},
      {"currency", Currency::FromDouble(441000.25), 0.5f, false, Variant::Kind::Currency, 441000.75},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Variant r = f.abziehen ? MoneySub(f.a, f.b) : MoneyAdd(f.a, f.b);
    EXPECT_EQ(r.kind(), f.art);
    EXPECT_EQ(r.ToDouble(), f.erwartet);
  }
}

TEST(MoneySum, ShowsTheCentsOfTheExactSum) {
  const Separators de{",", "."};
  EXPECT_EQ(FormatNumber(MoneyAdd(669.83f, 440986.0f), "Fixed", de), "441655,83");
  EXPECT_EQ(FormatNumber(Apply(Op::Add, Variant(669.83f), Variant(440986.0f)), "Fixed", de), "441655,80");
}

}  // namespace
}  // namespace tarvex::platform
