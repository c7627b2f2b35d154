#pragma once

#include <cstdint>

#include "core/tarif/rechenstand.hpp"

namespace tarvex::core {

// The employer's insolvency levy (U3) of a calculation year in percent: none before 2009 and
// in 2011, the rate of 2023 for any later year.
double InsoUmlageJahressatz(int16_t jahrCode);

// The levy in force for a year: the year's rate, 0 when the employer is exempt
// (`InsoUmlageWeg` = 1); computed in double and kept as a single. The setter puts the
// calculation year's into the state; a payment the March clause settles in the previous
// December bears that year's.
float InsoUmlageSatzDesJahres(const Rechenstand& rs, int16_t jahrCode);
void InsoUmlageSatzSetzen(Rechenstand& rs);

}  // namespace tarvex::core
