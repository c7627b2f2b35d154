#pragma once

#include <cstdint>

#include "core/tarif/rechenstand.hpp"

// The tax class's factors and reliefs by year: functions of the class and the year alone.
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

}  // namespace tarvex::core
