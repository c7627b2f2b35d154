#pragma once

#include <cstdint>

#include "core/rechnung/rechenkontext.hpp"

namespace tarvex::core {

// Multiplier of the child allowance: 2 for classes I to III, 1 for IV, 0 for V and VI.
int16_t KfbFaktorZuKlasse(int16_t klasse);

// Multiplier of the special-expenses lump sum: up to 2009 1 for I, II and IV, 2 for III,
// 0 for V and VI; from 2010 1 for I to V, 0 for VI.
int16_t SAFaktorZuKlasse(int16_t klasse, int16_t jahr);

// Relief for single parents per year, class II only (0 for the other classes).
float EntlastBetragZuKlasse(int16_t klasse, int16_t jahr);

// The default constant entry-tax rate of a year (a fraction).
float AnfangssteuersatzDesJahres(int16_t jahr);

// Class factors, single-parent relief, employee lump sum and basic allowance of the class,
// with their panels; then the child allowances are shown and the profile recomputed. The
// click of the tax-class frame.
void Klassenfreibetraegesetzen(Rechenkontext& k);

// Employee lump sum by year, class and pension share, with its panel.
void Werbungskostensetzen(Rechenkontext& k);

// Minimum church tax per month by state and DM/euro era, and the settings dialog's minimum.
void Kirchenminipassung(Rechenstand& rs);
inline void Kirchenminipassung(Rechenkontext& k) { Kirchenminipassung(k.rs); }

}  // namespace tarvex::core
