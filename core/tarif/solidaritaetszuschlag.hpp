#pragma once

#include <cstdint>

#include "platform/numeric/exact_decimal.hpp"
#include "platform/numeric/variant.hpp"

namespace tarvex::core {

// 100 x the annual solidarity surcharge on an annual tax (n = 1 single, 2 splitting), not
// rounded: callers cut it to cents. Exact in every year: up to 2005 the rate's product of the
// tax as the decimal it is (§ 4 SolZG drops only fractions of a pfennig or cent), from 2006 see
// SolizuschlagJahr.
double Solirechnen(const platform::Variant& steuer, int16_t n, float satz, int16_t jahr);

// From 2006 (year codes from 106), as the official program computes it in exact decimals:
// the annual surcharge is the smaller of the full rate of the annual tax, cut to cents, and
// the zone's share of the tax above the exemption limit (not cut); 0 up to the limit.
platform::ExactDecimal SolizuschlagJahr(const platform::ExactDecimal& steuer, int16_t n, float satz, int16_t jahr);

// The month's surcharge from the annual one: a twelfth of it, floored to cents.
platform::ExactDecimal SolizuschlagMonat(const platform::ExactDecimal& jahr);

// The month's surcharge on an annual tax, as the month's computation takes it: a twelfth of
// the exact annual surcharge, floored to cents.
double SoliMonatsbetrag(const platform::Variant& steuer, int16_t n, float satz, int16_t jahr);

// The surcharge on a tax that bears the full rate (a one-off payment's tax, a flat tax): the
// rate of the tax, exact, cut to cents.
platform::ExactDecimal SolizuschlagAufSteuer(const platform::ExactDecimal& steuer, float satz);

}  // namespace tarvex::core
