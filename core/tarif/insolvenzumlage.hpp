#pragma once

#include <cstdint>

#include "core/tarif/rechenstand.hpp"

namespace tarvex::core {

// The employer's insolvency levy (U3) of a calculation year in percent: none before 2009 and
// in 2011, the rate of 2023 for any later year.
double InsoUmlageJahressatz(int16_t jahrCode);

// The levy in force: the year's rate, 0 when the employer is exempt (`InsoUmlageWeg` = 1);
// computed in double and kept as a single.
void InsoUmlageSatzSetzen(Rechenstand& rs);

}  // namespace tarvex::core
