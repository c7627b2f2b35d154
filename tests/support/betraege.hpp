#pragma once

// Amounts in tests, written the way their derivations give them. Header only, on
// platform/numeric alone, so that the tariff library's tests use it without the support
// library.

#include <cmath>
#include <cstdint>

#include "platform/numeric/currency.hpp"
#include "platform/numeric/exact_decimal.hpp"
#include "platform/numeric/variant.hpp"

namespace tarvex::support {

// An amount in euros, cents after the point: Euro(1234.56).
inline platform::Currency Euro(double euro) { return platform::Currency::FromDouble(euro); }

// The amount a single shows, as typed: EuroWieGezeigt(1234.56f) is 1234,56, not the binary
// 1234,5601, for table columns of amounts kept as singles.
inline platform::Currency EuroWieGezeigt(float euro) { return platform::ExactDecimal::FromSingle(euro).ToCurrency(); }

// An amount in whole cents, for table columns kept in cents: Cent(123456) is 1234.56 €.
inline constexpr platform::Currency Cent(int64_t cent) { return platform::Currency::FromRaw(cent * 100); }

// An amount in whole cents, rounded to the nearest, to compare with a figure derived in cents
// (or with InCent of a figure derived in euros).
inline int64_t InCent(double betrag) { return std::llround(betrag * 100); }
inline int64_t InCent(platform::Currency betrag) { return InCent(betrag.ToDouble()); }
inline int64_t InCent(const platform::Variant& betrag) { return InCent(betrag.ToDouble()); }

}  // namespace tarvex::support
