#pragma once

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "currency.hpp"
#include "numeric_error.hpp"

namespace tarvex::platform {

// The numeric types of the calculation and the result type each arithmetic operation
// takes, so that every intermediate result is rounded where the original arithmetic
// rounded it (Int(0.29f * 100) is 29 because single * int16 stays single).
enum class NumType { Int16, Int32, Single, Double, Currency };
enum class Op { Add, Sub, Mul, Div, Pow };

constexpr int AddRank(NumType t) {
  switch (t) {
    case NumType::Int16:
      return 0;
    case NumType::Int32:
      return 1;
    case NumType::Single:
      return 2;
    case NumType::Double:
      return 3;
    case NumType::Currency:
      return 4;
  }
  return 0;
}

constexpr int MulRank(NumType t) {
  switch (t) {
    case NumType::Int16:
      return 0;
    case NumType::Int32:
      return 1;
    case NumType::Single:
      return 2;
    case NumType::Currency:
      return 3;
    case NumType::Double:
      return 4;
  }
  return 0;
}

constexpr NumType ResultType(Op op, NumType a, NumType b) {
  const bool singleWithLong =
      (a == NumType::Single && b == NumType::Int32) || (a == NumType::Int32 && b == NumType::Single);
  switch (op) {
    case Op::Add:
    case Op::Sub:
      if (singleWithLong) return NumType::Double;
      return AddRank(a) >= AddRank(b) ? a : b;
    case Op::Mul:
      if (singleWithLong) return NumType::Double;
      return MulRank(a) >= MulRank(b) ? a : b;
    case Op::Div: {
      const auto small = [](NumType t) { return t == NumType::Int16 || t == NumType::Single; };
      return small(a) && small(b) ? NumType::Single : NumType::Double;
    }
    case Op::Pow:
      return NumType::Double;
  }
  return NumType::Double;
}

template <class T>
struct NumTypeOf;
template <>
struct NumTypeOf<int16_t> {
  static constexpr NumType value = NumType::Int16;
};
template <>
struct NumTypeOf<int32_t> {
  static constexpr NumType value = NumType::Int32;
};
template <>
struct NumTypeOf<float> {
  static constexpr NumType value = NumType::Single;
};
template <>
struct NumTypeOf<double> {
  static constexpr NumType value = NumType::Double;
};
template <>
struct NumTypeOf<Currency> {
  static constexpr NumType value = NumType::Currency;
};

// The C++ type that holds a result. A 16-bit result is computed and handed back in 32 bits,
// so products of 16-bit values never overflow; storing it into an int16 goes through ToInt16.
template <NumType T>
struct TypeFor;
template <>
struct TypeFor<NumType::Int16> {
  using type = int32_t;
};
template <>
struct TypeFor<NumType::Int32> {
  using type = int32_t;
};
template <>
struct TypeFor<NumType::Single> {
  using type = float;
};
template <>
struct TypeFor<NumType::Double> {
  using type = double;
};
template <>
struct TypeFor<NumType::Currency> {
  using type = Currency;
};

template <Op op, class A, class B>
using ResultOf = typename TypeFor<ResultType(op, NumTypeOf<A>::value, NumTypeOf<B>::value)>::type;

namespace detail {

// Every operand as an exact long double: integers and singles exactly, currency with its
// ten-thousandths exact in practice (amounts below 10^15).
template <class T>
long double Wide(T v) {
  if constexpr (std::is_same_v<T, Currency>) {
    return v.ToLongDouble();
  } else {
    return static_cast<long double>(v);
  }
}

template <class T>
long double Scaled(T v) {  // in ten-thousandths
  if constexpr (std::is_same_v<T, Currency>) {
    return static_cast<long double>(v.Raw());
  } else {
    return static_cast<long double>(v) * 10000.0L;
  }
}

inline int32_t CheckedInt32(int64_t v) {
  if (v < INT32_MIN || v > INT32_MAX) throw NumericOverflow("Integer overflow");
  return static_cast<int32_t>(v);
}

template <Op op, class R, class A, class B>
R Apply(A a, B b) {
  if constexpr (std::is_same_v<R, Currency>) {
    if constexpr (std::is_same_v<A, Currency> && std::is_same_v<B, Currency>) {
      if constexpr (op == Op::Add) return a + b;
      if constexpr (op == Op::Sub) return a - b;
      if constexpr (op == Op::Mul) return a * b;
    } else {
      if constexpr (op == Op::Add) return Currency::FromScaled(Scaled(a) + Scaled(b));
      if constexpr (op == Op::Sub) return Currency::FromScaled(Scaled(a) - Scaled(b));
      if constexpr (op == Op::Mul) {
        // One factor is currency (in ten-thousandths), the other a plain number.
        if constexpr (std::is_same_v<A, Currency>) {
          return Currency::FromScaled(Scaled(a) * Wide(b));
        } else {
          return Currency::FromScaled(Wide(a) * Scaled(b));
        }
      }
    }
  } else if constexpr (std::is_same_v<R, int32_t>) {
    const int64_t x = a, y = b;
    if constexpr (op == Op::Add) return CheckedInt32(x + y);
    if constexpr (op == Op::Sub) return CheckedInt32(x - y);
    if constexpr (op == Op::Mul) return CheckedInt32(x * y);
  } else if constexpr (op == Op::Pow) {
    return std::pow(static_cast<double>(Wide(a)), static_cast<double>(Wide(b)));
  } else if constexpr (std::is_same_v<A, Currency> || std::is_same_v<B, Currency>) {
    // Currency with a double (x, /): exact operands, one rounding to the result type.
    const long double x = Wide(a), y = Wide(b);
    if constexpr (op == Op::Add) return static_cast<R>(x + y);
    if constexpr (op == Op::Sub) return static_cast<R>(x - y);
    if constexpr (op == Op::Mul) return static_cast<R>(x * y);
    if constexpr (op == Op::Div) return static_cast<R>(x / y);
  } else {
    // Both operands become the result type first; then one IEEE operation of that type.
    const R x = static_cast<R>(a), y = static_cast<R>(b);
    if constexpr (op == Op::Add) return x + y;
    if constexpr (op == Op::Sub) return x - y;
    if constexpr (op == Op::Mul) return x * y;
    if constexpr (op == Op::Div) return x / y;
  }
}

}  // namespace detail

template <class A, class B>
ResultOf<Op::Add, A, B> Add(A a, B b) {
  return detail::Apply<Op::Add, ResultOf<Op::Add, A, B>>(a, b);
}
template <class A, class B>
ResultOf<Op::Sub, A, B> Sub(A a, B b) {
  return detail::Apply<Op::Sub, ResultOf<Op::Sub, A, B>>(a, b);
}
template <class A, class B>
ResultOf<Op::Mul, A, B> Mul(A a, B b) {
  return detail::Apply<Op::Mul, ResultOf<Op::Mul, A, B>>(a, b);
}
template <class A, class B>
ResultOf<Op::Div, A, B> Div(A a, B b) {
  return detail::Apply<Op::Div, ResultOf<Op::Div, A, B>>(a, b);
}
template <class A, class B>
double Pow(A a, B b) {
  return detail::Apply<Op::Pow, double>(a, b);
}

}  // namespace tarvex::platform
