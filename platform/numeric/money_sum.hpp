#pragma once

#include "currency.hpp"
#include "variant.hpp"

namespace tarvex::platform {

// A single shows 7 significant digits, so from 100.000 on it no longer shows its cents.
inline constexpr double kSingleOhneCent = 100000;

// Sums and differences of money amounts as the runtime forms them, except where its result
// is a single at or above 100.000 (or an operand is): there the amounts are added exactly,
// each at the cents it shows, into a currency value, so a large sum shows and pays out its
// cents. Below that the runtime's single arithmetic stands and keeps every figure it gave.
Variant MoneyAdd(const Variant& a, const Variant& b);
Variant MoneySub(const Variant& a, const Variant& b);

// An amount known to the cent as the runtime keeps it: a single below 100.000, where a single
// shows its cents, and the exact currency amount from there on.
Variant MoneyAmount(Currency exact);

}  // namespace tarvex::platform
