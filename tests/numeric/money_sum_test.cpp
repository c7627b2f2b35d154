// Sums of money amounts: the runtime's single arithmetic while a single sums its cents, the
// exact sum of the shown cents from 65.536 on.

#include "platform/numeric/money_sum.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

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
      // Below 65.536 a single sums its cents: the runtime's sum, its type and rounding.
      {"small singles", 0.1f, 0.2f, false, Variant::Kind::Single, static_cast<double>(0.1f + 0.2f)},
      {"just below", 65535.98f, 0.01f, false, Variant::Kind::Single, static_cast<double>(65535.98f + 0.01f)},
      // 65.535,99 + 0,01 reaches 65.536: exactly.
      {"reaching", 65535.99f, 0.01f, false, Variant::Kind::Currency, 65536.00},
      // A 2004 payment's surcharge and the month's: the single 69.682,1875 + 32,05 rounds to
      // 69.714,234375, shown 69.714,23; exactly 69.714,24.
      {"surcharge below 100.000", 32.05f, 69682.19f, false, Variant::Kind::Currency, 69714.24},
      // A church tax a single holds as 94.172,9375 and a surcharge as 57.550,12890625.
      {"taxes below 100.000", 94172.94f, 57550.13f, false, Variant::Kind::Currency, 151723.07},
      // A double or a currency operand takes the runtime's more precise type anyway.
      {"double", 441000.25, 0.5f, false, Variant::Kind::Double, 441000.75},
      {"currency", Currency::FromDouble(441000.25), 0.5f, false, Variant::Kind::Currency, 441000.75},
      // A single of 100.000 to 131.072 shows one decimal but holds its cent amount to 0,004:
      // it counts at the nearest cent (123.456,78 as 123.456,78125), not as "123456,8".
      {"single above 100.000", 123456.78f, 0.01f, false, Variant::Kind::Currency, 123456.79},
      // A large currency amount less a single: at the single's cents, not its binary value.
      {"payout less a single", Currency::FromDouble(1250000.00), 94172.94f, true, Variant::Kind::Currency, 1155827.06},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Variant r = f.abziehen ? MoneySub(f.a, f.b) : MoneyAdd(f.a, f.b);
    EXPECT_EQ(r.kind(), f.art);
    EXPECT_EQ(r.ToDouble(), f.erwartet);
  }
}

// Sums and differences from 65.536 to 10 million of cent amounts held as singles (where a
// single holds them to the cent, below 131.072) or as currency values, against the exact sum
// of their cents: a sweep with odd cents across every binade of a single in that range.
TEST(MoneySum, SweepFrom65536ToTenMillionIsExact) {
  const Separators de{",", "."};
  int64_t geprueft = 0;
  for (int64_t summe = 6553600; summe <= 1000000000; summe = summe * 21 / 20 + 3917) {
    for (const int64_t teil : {int64_t{1}, int64_t{3205}, int64_t{164365}, int64_t{2999999}, int64_t{6553599}}) {
      if (teil >= summe) continue;
      const int64_t rest = summe - teil;
      const auto alsSingle = [](int64_t cent) { return Variant(static_cast<float>(static_cast<double>(cent) / 100)); };
      const auto alsGeld = [](int64_t cent) { return Variant(Currency::FromRaw(cent * 100)); };
      const Variant a = teil < 13107200 ? alsSingle(teil) : alsGeld(teil);
      const Variant b = rest < 13107200 ? alsSingle(rest) : alsGeld(rest);
      SCOPED_TRACE(std::to_string(teil) + " + " + std::to_string(rest));
      const Variant plus = MoneyAdd(a, b);
      ASSERT_EQ(plus.kind(), Variant::Kind::Currency);
      EXPECT_EQ(plus.AsCurrency(), Currency::FromRaw(summe * 100));
      const Variant minus = MoneySub(MoneyAdd(a, b), b);
      EXPECT_EQ(FormatNumber(minus, "Fixed", de), FormatNumber(Variant(Currency::FromRaw(teil * 100)), "Fixed", de));
      ++geprueft;
    }
  }
  EXPECT_GT(geprueft, 100);
}

TEST(MoneySum, ShowsTheCentsOfTheExactSum) {
  const Separators de{",", "."};
  EXPECT_EQ(FormatNumber(MoneyAdd(669.83f, 440986.0f), "Fixed", de), "441655,83");
  EXPECT_EQ(FormatNumber(Apply(Op::Add, Variant(669.83f), Variant(440986.0f)), "Fixed", de), "441655,80");
}

}  // namespace
}  // namespace tarvex::platform
