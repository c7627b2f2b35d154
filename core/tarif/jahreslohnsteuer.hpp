#pragma once

#include <cstdint>
#include <optional>

#include "core/tarif/rechenstand.hpp"

namespace tarvex::core {

struct JahreslohnsteuerErgebnis {
  double steuer = 0;         // annual wage tax in whole currency units
  Variant jahresbrutto;      // the wage rounded down to the table step (a double)
  float SAPauschbetrag = 0;  // for the caller to store in Rechenstand
  float EntlastBetrag = 0;
  double zvE = 0;  // the taxable income the class's tariff took, on its step (before halving)
};

// Annual wage tax of a class 1..6 (0 for any other) for an annual wage (double, or from
// 2006 the exact amount in cents as currency). Reads JahrCode, RechenMonat,
// ExistenzminimumAus, FaktorverfWert and what the Vorsorgepauschale reads.
// The employee lump sum of the whole-year computations for the year code `jahr` (it
// follows the calculation month where it changed within a year).
float ArbeitnehmerpauschbetragDesJahres(const Rechenstand& rs, int16_t jahr);

// The amount the taxable income starts from, before the class's deductions. The DM years
// (up to 2001) take the annual wage `lohn` itself and round the taxable income down to the
// tariff's 54-DM step afterwards (§ 32a Abs. 2 EStG): the wage's table step does not line up
// with the deductions (2001's steps begin at the multiples of 54, and class VI deducts
// nothing). From 2002 the taxable income starts from the wage's table step `stufe`.
double ZvEAusgangsbetrag(int16_t jahr, double lohn, double stufe);

// `kinderfreibetraege`: child allowances of the year taken off the taxable income before its
// rounding, where the wage tax grants them (up to 1995, § 39b Abs. 3 EStG of those years).
// `vorsorgelohn`: from 2006 the wage the Vorsorgepauschale takes where it is not the annual
// wage itself (from 2010 the wage before the pension allowance and the age relief); empty:
// the annual wage. `pauschbetraege`: the lump sums for work expenses where pension payments
// set them (the 102 for pensions beside the employee lump sum); empty: the year's employee
// lump sum.
JahreslohnsteuerErgebnis Jahreslohnsteuer(const Rechenstand& rs, const Variant& jahresbrutto, int16_t klasse,
                                          int16_t tabelle, int16_t jahr, float kinderfreibetraege = 0,
                                          const Variant& vorsorgelohn = Variant(),
                                          std::optional<float> pauschbetraege = std::nullopt);

}  // namespace tarvex::core
