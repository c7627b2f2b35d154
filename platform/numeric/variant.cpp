#include "variant.hpp"

#include "number_parse.hpp"
#include "numeric_error.hpp"

namespace tarvex::platform {

std::optional<NumType> Variant::numType() const {
  switch (kind()) {
    case Kind::Empty:
    case Kind::Int16:
      return NumType::Int16;
    case Kind::Int32:
      return NumType::Int32;
    case Kind::Single:
      return NumType::Single;
    case Kind::Double:
      return NumType::Double;
    case Kind::Currency:
      return NumType::Currency;
    case Kind::Text:
      return std::nullopt;
  }
  return std::nullopt;
}

double Variant::ToDouble() const {
  switch (kind()) {
    case Kind::Empty:
      return 0.0;
    case Kind::Int16:
      return AsInt16();
    case Kind::Int32:
      return AsInt32();
    case Kind::Single:
      return AsSingle();
    case Kind::Double:
      return AsDouble();
    case Kind::Currency:
      return AsCurrency().ToDouble();
    case Kind::Text:
      break;
  }
  throw TypeMismatch("Text is not a number");
}

Variant Variant::ToNumber(const Separators& separators) const {
  if (!IsText()) return *this;
  const auto parsed = ParseLocaleNumber(AsText(), separators);
  if (!parsed) throw TypeMismatch("Text is not a number");
  return platform::ToDouble(*parsed);
}

namespace {

template <Op op, class A, class B>
Variant Typed(A a, B b) {
  if constexpr (op == Op::Add) return Add(a, b);
  if constexpr (op == Op::Sub) return Sub(a, b);
  if constexpr (op == Op::Mul) return Mul(a, b);
  if constexpr (op == Op::Div) return Div(a, b);
  if constexpr (op == Op::Pow) return Pow(a, b);
}

template <Op op, class A>
Variant WithLeft(A a, const Variant& b) {
  switch (b.kind()) {
    case Variant::Kind::Empty:
      return Typed<op>(a, int16_t{0});
    case Variant::Kind::Int16:
      return Typed<op>(a, b.AsInt16());
    case Variant::Kind::Int32:
      return Typed<op>(a, b.AsInt32());
    case Variant::Kind::Single:
      return Typed<op>(a, b.AsSingle());
    case Variant::Kind::Double:
      return Typed<op>(a, b.AsDouble());
    case Variant::Kind::Currency:
      return Typed<op>(a, b.AsCurrency());
    case Variant::Kind::Text:
      break;
  }
  throw TypeMismatch("Text in arithmetic");
}

// Inlined into both callers below: it is on the path of every operation.
template <Op op>
[[gnu::always_inline]] inline Variant Dispatch(const Variant& a, const Variant& b) {
  switch (a.kind()) {
    case Variant::Kind::Empty:
      return WithLeft<op>(int16_t{0}, b);
    case Variant::Kind::Int16:
      return WithLeft<op>(a.AsInt16(), b);
    case Variant::Kind::Int32:
      return WithLeft<op>(a.AsInt32(), b);
    case Variant::Kind::Single:
      return WithLeft<op>(a.AsSingle(), b);
    case Variant::Kind::Double:
      return WithLeft<op>(a.AsDouble(), b);
    case Variant::Kind::Currency:
      return WithLeft<op>(a.AsCurrency(), b);
    case Variant::Kind::Text:
      break;
  }
  throw TypeMismatch("Text in arithmetic");
}

// Single, double or currency: with two of these the result type is one of them (or a
// single or double for / and ^), never an integer.
bool Gebrochen(Variant::Kind kind) {
  return kind == Variant::Kind::Single || kind == Variant::Kind::Double || kind == Variant::Kind::Currency;
}

template <Op op>
Variant ApplyOp(const Variant& a, const Variant& b) {
  if (Gebrochen(a.kind()) && Gebrochen(b.kind())) return Dispatch<op>(a, b);
  const auto ta = a.numType(), tb = b.numType();
  if (!ta || !tb) throw TypeMismatch("Text in arithmetic");
  const NumType result = ResultType(op, *ta, *tb);
  if (result == NumType::Int16 || result == NumType::Int32) {
    // Integer results widen instead of overflowing.
    const int64_t x = static_cast<int64_t>(a.ToDouble()), y = static_cast<int64_t>(b.ToDouble());
    const int64_t r = op == Op::Add ? x + y : op == Op::Sub ? x - y : x * y;
    if (result == NumType::Int16 && r >= INT16_MIN && r <= INT16_MAX) return static_cast<int16_t>(r);
    if (r >= INT32_MIN && r <= INT32_MAX) return static_cast<int32_t>(r);
    return static_cast<double>(r);
  }
  return Dispatch<op>(a, b);
}

}  // namespace

Variant Apply(Op op, const Variant& a, const Variant& b) {
  switch (op) {
    case Op::Add:
      return ApplyOp<Op::Add>(a, b);
    case Op::Sub:
      return ApplyOp<Op::Sub>(a, b);
    case Op::Mul:
      return ApplyOp<Op::Mul>(a, b);
    case Op::Div:
      return ApplyOp<Op::Div>(a, b);
    case Op::Pow:
      return ApplyOp<Op::Pow>(a, b);
  }
  return {};
}

}  // namespace tarvex::platform
