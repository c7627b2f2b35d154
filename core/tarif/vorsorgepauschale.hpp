#pragma once

#include <cstdint>

#include "core/tarif/rechenstand.hpp"

namespace tarvex::core {

struct VorsorgepauschaleErgebnis {
  double betrag = 0;   // the annual Vorsorgepauschale
  Variant jahreslohn;  // the wage as the call leaves it (rounded in 2004, capped, +900 ...)
};

// The care rates of the health and care part: those of the calculation month, or for a
// wage-tax table by year those the official program of the month takes for a whole year,
// the mean of the year's rates (from July 2023 the mean of the two halves of 2023).
enum class Pflegesaetze { Monat, Jahr };

// Annual Vorsorgepauschale for an annual wage; `faktor` 2 doubles the money limits (class
// III). From 2010 the wage is the exact amount in cents (currency) and the result is exact.
VorsorgepauschaleErgebnis Vorsorgepauschalerechnen(const Rechenstand& rs, int16_t faktor, const Variant& jahreslohn,
                                                   int16_t tabelle, int16_t jahr,
                                                   Pflegesaetze pflege = Pflegesaetze::Monat);

// The second component from 2005: the old-law amount (2005-2009) or the health and care
// part (2010-2023); 0 for other years.
double VorsorgeteilKVPV(const Rechenstand& rs, int16_t faktor, const Variant& jahreslohn, int16_t tabelle,
                        int16_t jahr);

}  // namespace tarvex::core
