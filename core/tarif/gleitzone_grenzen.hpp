#pragma once

#include "core/tarif/rechenstand.hpp"

namespace tarvex::core {

// The upper limit of the transition zone (Gleitzone, Übergangsbereich) for the period:
// 800 to 2012, 850 (800 under the old law of 2012) from 2013, 1300 from July 2019, 1600
// from October 2022, 2000 from 2023.
void GleitzoneObergrenzeSetzen(Rechenstand& rs);

// The mini-job limit under the old law of 2012 (GleitAltRecht 1): from 2013 the year's
// limit 450 becomes 400, from October 2022 the limit 520 becomes 450. The year setter
// applies it right after it has taken GeringGrenze from the tables, so that the whole
// recomputation sees the old-law limit.
void GeringGrenzeAltRechtAnwenden(Rechenstand& rs);

}  // namespace tarvex::core
