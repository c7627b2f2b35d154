#pragma once

#include <cstdint>

#include "currency.hpp"
#include "variant.hpp"

namespace tarvex::platform {

// From 65.536 (2^16) a single's spacing is 1/128: it holds a cent amount only to 0,004, so a
// sum of two such amounts, rounded to a single again, can be a cent off (32,05 + 69.682,19
// gives 69.714,234375). Below it a sum of cent amounts rounded to a single still shows its
// cents.
inline constexpr double kSingleOhneCent = 65536;
// A single shows 7 significant digits, so from 100.000 on it no longer shows its cents.
inline constexpr double kSingleZeigtCent = 100000;

// The cents of a money amount held as a single: those it shows below 100.000; from there,
// where it shows fewer, the nearest cent of its value, which is the amount itself up to
// 131.072 (2^17).
int64_t SingleCent(float betrag);

// Sums and differences of money amounts as the runtime forms them, except where its result
// (a single or a currency value) is at or above 65.536, or an operand is: there the amounts
// are added exactly, each at the cents it shows, into a currency value, so a large sum shows
// and pays out its cents. Below that the runtime's arithmetic stands and keeps every figure
// it gave.
Variant MoneyAdd(const Variant& a, const Variant& b);
Variant MoneySub(const Variant& a, const Variant& b);

// An amount known to the cent as the runtime keeps it: a single below 65.536, where a single
// sums to the cent, and the exact currency amount from there on.
Variant MoneyAmount(Currency exact);

}  // namespace tarvex::platform
