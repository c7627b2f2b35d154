#pragma once

#include <cstdint>

#include "core/rechnung/lohn_basis.hpp"
#include "core/tarif/rechenstand.hpp"

namespace tarvex::core {

// A plain profile for the given period: class I, no child allowances, church tax `kiSt` %,
// West, Nordrhein-Westfalen, statutory insurance in all four branches with the year's rates
// and ceilings, the general health rate `kvSatz` (also on the rate scroll bar), extra rate
// 0, no childless surcharge and no optional item; every other member at its start value.
// Sets the members directly and runs the year setter; it does not go through the year and
// month choice.
void Grundprofil(Rechenstand& rs, LohnBasis& lohn, int16_t jahrCode, int16_t monat, float kvSatz, float kiSt = 9.0f);

}  // namespace tarvex::core
