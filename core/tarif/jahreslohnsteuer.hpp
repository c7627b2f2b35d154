#pragma once

#include <cstdint>

#include "core/tarif/rechenstand.hpp"

namespace tarvex::core {

struct JahreslohnsteuerErgebnis {
  double steuer = 0;         // annual wage tax in whole currency units
  Variant jahresbrutto;      // the wage rounded down to the table step (a double)
  float SAPauschbetrag = 0;  // for the caller to store in Rechenstand
  float EntlastBetrag = 0;
};

// Annual wage tax of a class 1..6 (0 for any other) for an annual wage (double, or from
// 2006 the exact amount in cents as currency). Reads JahrCode, RechenMonat,
// ExistenzminimumAus, FaktorverfWert and what the Vorsorgepauschale reads.
// The employee lump sum of the whole-year computations for the year code `jahr` (it
// follows the calculation month where it changed within a year).
float ArbeitnehmerpauschbetragDesJahres(const Rechenstand& rs, int16_t jahr);

JahreslohnsteuerErgebnis Jahreslohnsteuer(const Rechenstand& rs, const Variant& jahresbrutto, int16_t klasse,
                                          int16_t tabelle, int16_t jahr);

}  // namespace tarvex::core
