#include "platform/numeric/arithmetic.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <random>
#include <tuple>
#include <type_traits>

#include "platform/numeric/numeric_error.hpp"
#include "platform/numeric/rounding.hpp"
#include "platform/numeric/separators.hpp"
#include "platform/numeric/variant.hpp"

namespace tarvex::platform {
namespace {

using T = NumType;

struct TypeCase {
  Op op;
  NumType a, b, expected;
};

TEST(ArithmeticTest, ResultTypes) {
  const TypeCase cases[] = {
      // + and -: int16 < int32 < single < double < currency, but single with int32 is double.
      {Op::Add, T::Int16, T::Int16, T::Int16},
      {Op::Add, T::Int16, T::Int32, T::Int32},
      {Op::Add, T::Single, T::Int16, T::Single},
      {Op::Add, T::Int16, T::Single, T::Single},
      {Op::Add, T::Single, T::Int32, T::Double},
      {Op::Sub, T::Int32, T::Single, T::Double},
      {Op::Add, T::Single, T::Double, T::Double},
      {Op::Add, T::Currency, T::Single, T::Currency},
      {Op::Sub, T::Double, T::Currency, T::Currency},
      {Op::Add, T::Int32, T::Currency, T::Currency},
      // x: int16 < int32 < single < currency < double, single with int32 again double.
      {Op::Mul, T::Single, T::Single, T::Single},
      {Op::Mul, T::Single, T::Int16, T::Single},
      {Op::Mul, T::Int32, T::Single, T::Double},
      {Op::Mul, T::Currency, T::Single, T::Currency},
      {Op::Mul, T::Currency, T::Double, T::Double},
      {Op::Mul, T::Int16, T::Currency, T::Currency},
      {Op::Mul, T::Int16, T::Int16, T::Int16},
      // /: single only when both are int16 or single.
      {Op::Div, T::Int16, T::Int16, T::Single},
      {Op::Div, T::Single, T::Int16, T::Single},
      {Op::Div, T::Int32, T::Int16, T::Double},
      {Op::Div, T::Single, T::Double, T::Double},
      {Op::Div, T::Currency, T::Currency, T::Double},
      {Op::Pow, T::Int16, T::Int16, T::Double},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ResultType(c.op, c.a, c.b), c.expected)
        << static_cast<int>(c.op) << ": " << static_cast<int>(c.a) << ", " << static_cast<int>(c.b);
  }
}

TEST(ArithmeticTest, SingleTimesInt16StaysSingle) {
  // 0.29f x 100 rounds to single 29 exactly; in double it is 28.999999165... .
  const auto single = Mul(0.29f, int16_t{100});
  static_assert(std::is_same_v<decltype(single), const float>);
  EXPECT_EQ(Int(single), 29.0f);
  const auto wide = Mul(0.29f, int32_t{100});
  static_assert(std::is_same_v<decltype(wide), const double>);
  EXPECT_EQ(Int(wide), 28.0);
}

TEST(ArithmeticTest, SingleWithInt32IsComputedInDouble) {
  // 16777216 + 1 is not representable in single precision.
  EXPECT_EQ(Add(16777216.0f, int16_t{1}), 16777216.0f);
  EXPECT_EQ(Add(16777216.0f, int32_t{1}), 16777217.0);
}

TEST(ArithmeticTest, CurrencyWinsOverSingleAndDoubleInSums) {
  const auto sum = Add(Currency::FromRaw(10001), 0.00005);  // 1.0001 + 0.00005 = 1.00015
  static_assert(std::is_same_v<decltype(sum), const Currency>);
  EXPECT_EQ(sum.Raw(), 10002);                                     // half to even
  EXPECT_EQ(Add(Currency::FromRaw(10000), 0.00005).Raw(), 10000);  // half to even
  const auto product = Mul(Currency::FromInt(3), 0.25f);
  static_assert(std::is_same_v<decltype(product), const Currency>);
  EXPECT_EQ(product.Raw(), 7500);
  const auto wide = Mul(Currency::FromRaw(12345), 2.0);
  static_assert(std::is_same_v<decltype(wide), const double>);
  EXPECT_EQ(wide, 2.469);
  const auto quotient = Div(Currency::FromInt(1), Currency::FromInt(4));
  static_assert(std::is_same_v<decltype(quotient), const double>);
  EXPECT_EQ(quotient, 0.25);
}

TEST(ArithmeticTest, IntegerOperations) {
  EXPECT_EQ(Mul(int16_t{300}, int16_t{300}), 90000);  // 16-bit products are computed in 32 bits
  const auto third = Div(int16_t{1}, int16_t{3});
  static_assert(std::is_same_v<decltype(third), const float>);
  EXPECT_EQ(third, 1.0f / 3.0f);
  EXPECT_EQ(Div(int32_t{1}, int16_t{4}), 0.25);
  EXPECT_EQ(Pow(int16_t{10}, int16_t{3}), 1000.0);
  EXPECT_THROW(Add(int32_t{INT32_MAX}, int32_t{1}), NumericOverflow);
}

TEST(VariantTest, ArithmeticFollowsTheHeldType) {
  struct Case {
    const char* name;
    Variant a, b;
    Op op;
    Variant expected;
  };
  const Case cases[] = {
      {"int16 sum", int16_t{1}, int16_t{2}, Op::Add, int16_t{3}},
      {"int16 overflow widens", int16_t{30000}, int16_t{30000}, Op::Add, int32_t{60000}},
      {"empty is zero", Variant(), int16_t{5}, Op::Add, int16_t{5}},
      {"single x int16", 0.29f, int16_t{100}, Op::Mul, 29.0f},
      {"single + int32", 16777216.0f, int32_t{1}, Op::Add, 16777217.0},
      {"currency + double", Currency::FromRaw(10001), 0.00005, Op::Add, Currency::FromRaw(10002)},
      {"int16 / int16", int16_t{1}, int16_t{4}, Op::Div, 0.25f},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Apply(c.op, c.a, c.b), c.expected) << c.name;
  }
  EXPECT_THROW(Apply(Op::Add, Variant("1"), int16_t{1}), TypeMismatch);
}

// Two singles, doubles or currencies go straight to the typed operation: the result equals
// that of the typed functions (or both throw) for every pair of kinds, every operation and
// many values, and no result type of such a pair is an integer.
template <class A, class B>
void VergleicheMitTypisiert(A a, B b) {
  const auto typisiert = [&](Op op) -> std::optional<Variant> {
    try {
      switch (op) {
        case Op::Add:
          return Variant(Add(a, b));
        case Op::Sub:
          return Variant(Sub(a, b));
        case Op::Mul:
          return Variant(Mul(a, b));
        case Op::Div:
          return Variant(Div(a, b));
        case Op::Pow:
          return Variant(Pow(a, b));
      }
    } catch (const std::exception&) {
    }
    return std::nullopt;
  };
  for (const Op op : {Op::Add, Op::Sub, Op::Mul, Op::Div, Op::Pow}) {
    const NumType ergebnis = ResultType(op, NumTypeOf<A>::value, NumTypeOf<B>::value);
    ASSERT_NE(ergebnis, NumType::Int16);
    ASSERT_NE(ergebnis, NumType::Int32);
    std::optional<Variant> ueberVariant;
    try {
      ueberVariant = Apply(op, Variant(a), Variant(b));
    } catch (const std::exception&) {
    }
    const std::optional<Variant> erwartet = typisiert(op);
    ASSERT_EQ(ueberVariant.has_value(), erwartet.has_value()) << static_cast<int>(op);
    if (!erwartet) continue;
    // The same kind and the same bits (a NaN from a power equals itself here).
    ASSERT_EQ(ueberVariant->kind(), erwartet->kind()) << static_cast<int>(op);
    ASSERT_EQ(std::bit_cast<uint64_t>(ueberVariant->ToDouble()), std::bit_cast<uint64_t>(erwartet->ToDouble()))
        << static_cast<int>(op) << " " << erwartet->ToDouble();
  }
}

TEST(VariantTest, FractionalKindsEqualTheTypedOperationsOverManyValues) {
  std::mt19937_64 random(20231214);
  for (int i = 0; i < 20000; ++i) {
    const double d = static_cast<double>(static_cast<int64_t>(random() % 2000000001) - 1000000000) / 997;
    const auto f = static_cast<float>(static_cast<double>(random() % 200001) / 1000 - 100);
    const Currency c = Currency::FromRaw(static_cast<int64_t>(random() % 2000000001) - 1000000000);
    VergleicheMitTypisiert(d, d * 0.37);
    VergleicheMitTypisiert(d, f);
    VergleicheMitTypisiert(d, c);
    VergleicheMitTypisiert(f, d);
    VergleicheMitTypisiert(f, f * 3.1f);
    VergleicheMitTypisiert(f, c);
    VergleicheMitTypisiert(c, d);
    VergleicheMitTypisiert(c, f);
    VergleicheMitTypisiert(c, Currency::FromRaw(c.Raw() / 3 + 1));
  }
}

TEST(VariantTest, TextBecomesANumberByTheUsersSeparators) {
  EXPECT_EQ(Variant("1.234,5").ToNumber(GermanSeparators()), Variant(1234.5));
  EXPECT_EQ(Variant("1,234.5").ToNumber(Separators{".", ","}), Variant(1234.5));
  EXPECT_EQ(Variant(int16_t{4}).ToNumber(GermanSeparators()), Variant(int16_t{4}));
  EXPECT_THROW(Variant("zwölf").ToNumber(GermanSeparators()), TypeMismatch);
  EXPECT_THROW(Variant("x").ToDouble(), TypeMismatch);
  EXPECT_EQ(Variant().ToDouble(), 0.0);
}

}  // namespace
}  // namespace tarvex::platform
