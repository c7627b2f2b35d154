#pragma once

#include <cstdint>

#include "platform/numeric/exact_decimal.hpp"
#include "platform/numeric/variant.hpp"

namespace tarvex::core {

// 100 x the annual solidarity surcharge on an annual tax (n = 1 single, 2 splitting), not
// rounded: callers cut it to cents.
// From 2006 the result is exact (see SolizuschlagJahr), as a double.
double Solirechnen(const platform::Variant& steuer, int16_t n, float satz, int16_t jahr);

// From 2006 (year codes from 106), as the official program computes it in exact decimals:
// the annual surcharge is the smaller of the full rate of the annual tax, cut to cents, and
// the zone's share of the tax above the exemption limit (not cut); 0 up to the limit.
platform::ExactDecimal SolizuschlagJahr(const platform::ExactDecimal& steuer, int16_t n, float satz, int16_t jahr);

// The month's surcharge from the annual one: a twelfth of it, floored to cents.
platform::ExactDecimal SolizuschlagMonat(const platform::ExactDecimal& jahr);

// The month's surcharge on an annual tax, as the month's computation takes it: from 2006 a
// twelfth of the exact annual surcharge floored to cents; before, a twelfth of 100 x the
// annual surcharge written with four decimals (the binary noise of the division gone) and
// cut to whole cents. Pass the tax as a double: a single's products lose a cent.
double SoliMonatsbetrag(const platform::Variant& steuer, int16_t n, float satz, int16_t jahr);

}  // namespace tarvex::core
