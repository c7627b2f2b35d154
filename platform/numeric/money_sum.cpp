/*
 * Adds and subtracts money held as variants. The runtime's own result is formed first and stands
 * unless large amounts are involved; then both operands become whole cents, are combined as
 * integers and come back as currency. Both public operations run through one helper and differ
 * only in the operator; no state is kept between calls.
 */
#include "platform/numeric/money_sum.hpp"

#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/currency.hpp"
#include "platform/numeric/rounding.hpp"

namespace tarvex::platform {

int64_t SingleCent(float betrag) {
  if (std::fabs(betrag) < kSingleZeigtCent) return Cents(betrag);
  // A single's 24 significant bits times 100 fit a double exactly, so only llround rounds here,
  // halves away from zero.
  return std::llround(static_cast<double>(betrag) * 100);
}

namespace {

// The whole cents an amount shows (a single: SingleCent); none for text, whose number the caller decides.
std::optional<int64_t> GezeigteCent(const Variant& v) {
  switch (v.kind()) {
    case Variant::Kind::Empty:
      return 0;
    case Variant::Kind::Int16:
      return int64_t{v.AsInt16()} * 100;
    case Variant::Kind::Int32:
      return int64_t{v.AsInt32()} * 100;
    case Variant::Kind::Single:
      return SingleCent(v.AsSingle());
    case Variant::Kind::Double:
      // The product can land just beside a whole number in binary, so it is rounded again rather
      // than cut.
      return std::llround(RundenPerFormat(v.AsDouble(), 2) * 100.0);
    case Variant::Kind::Currency:
      return Cents(v.AsCurrency());
    case Variant::Kind::Text:
      break;
  }
  return std::nullopt;
}

bool Gross(const Variant& v) {
  return (v.kind() == Variant::Kind::Single || v.kind() == Variant::Kind::Double ||
          v.kind() == Variant::Kind::Currency) &&
         std::fabs(v.ToDouble()) >= kSingleOhneCent;
}

Variant Geldrechnung(Op op, const Variant& a, const Variant& b) {
  const Variant laufzeit = Apply(op, a, b);
  const bool geld = laufzeit.kind() == Variant::Kind::Single || laufzeit.kind() == Variant::Kind::Currency;
  // The result is tested too, since two smaller operands can pass the limit together: 40.000 +
  // 30.000.
  if (!geld || !(Gross(a) || Gross(b) || Gross(laufzeit))) return laufzeit;
  const std::optional<int64_t> ca = GezeigteCent(a), cb = GezeigteCent(b);
  if (!ca || !cb) return laufzeit;
  // 32,05 + 69.682,19 is 3205 + 6968219 = 6971424 cents, hence 69.714,24. Everything but Op::Sub
  // is added, so callers must pass Add or Sub.
  const int64_t cent = op == Op::Sub ? *ca - *cb : *ca + *cb;
  return Currency::FromRaw(cent * (Currency::kScale / 100));
}

}  // namespace

Variant MoneyAdd(const Variant& a, const Variant& b) { return Geldrechnung(Op::Add, a, b); }
Variant MoneySub(const Variant& a, const Variant& b) { return Geldrechnung(Op::Sub, a, b); }

Variant MoneyAmount(Currency exact) {
  const double wert = exact.ToDouble();
  if (std::fabs(wert) < kSingleOhneCent) return static_cast<float>(wert);
  return exact;
}

}  // namespace tarvex::platform
