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

// Whether the employee is free of the statutory pension insurance as the drawer of a full
// old-age pension (§ 5 Abs. 4 SGB VI): the age and the pension ticked, and no pension
// contribution charged, as the computation of the contributions takes it.
bool RentenversicherungsfreiAlsAltersrentner(const Rechenstand& rs);

// The table whose Vorsorgepauschale the employee's wage tax takes, for the clerk's table
// `tabelle`. From 2010 the pension part belongs only to an employee compulsorily insured in
// the statutory pension insurance (§ 39b Abs. 2 Satz 5 Nr. 3 Buchst. a EStG): an old-age
// pensioner free of it takes the Vorsorgepauschale without it (the special table's rule, which
// from 2010 differs from the general one in that part alone), his health and care part that of
// his own insurance. Up to 2009 the clerk's choice holds.
int16_t Vorsorgetabelle(const Rechenstand& rs, int16_t tabelle);

// The second component from 2005: the old-law amount (2005-2009) or the health and care
// part (2010-2023); 0 for other years.
double VorsorgeteilKVPV(const Rechenstand& rs, int16_t faktor, const Variant& jahreslohn, int16_t tabelle,
                        int16_t jahr);

}  // namespace tarvex::core
