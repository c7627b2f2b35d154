#pragma once

#include <cstdint>
#include <optional>

#include "core/tarif/rechenstand.hpp"
#include "platform/numeric/exact_decimal.hpp"

namespace tarvex::core {

// The tariff's result and the factor as the call leaves it: before 2010 the factor is reset
// to 1.0, and callers that passed FaktorverfWert store it back.
struct Tarifergebnis {
  double steuer = 0;
  double faktor = 1.0;
};

// Annual income tax of the basic table for the year code `jahr` (92..123, clamped), for a
// taxable income already rounded to the table step. Reads RechenMonat (2022).
// `ohneEntlastung` non-zero switches the 1994/1995 low-income relief off.
Tarifergebnis Einkommensteuertarif(const Rechenstand& rs, double einkommen, int16_t jahr, int16_t ohneEntlastung,
                                   double faktor);

// The tariff of the years from 2006 (year codes 106..123, others clamped to that range) in
// exact decimal arithmetic: the annual tax of the basic table for an exact income, floored
// once at the end, never negative, without the factor. Empty in the tax-free zone. Reads
// RechenMonat (2022). The class V/VI step evaluates it at 1.25 and 0.75 times the income.
std::optional<platform::ExactDecimal> EinkommensteuertarifExakt(const Rechenstand& rs,
                                                                const platform::ExactDecimal& einkommen, int16_t jahr);

// Annual wage tax of 1993 with that year's low-income relief by class (class 3: half of
// the couple's income and tax). Leaves FaktorverfWert at 1.0, as every tariff before 2010.
float Lohnsteuer1993(const Rechenstand& rs, double einkommen, int16_t ohneEntlastung, int16_t klasse);

}  // namespace tarvex::core
