#pragma once

#include "mainwindow/lohn.hpp"

namespace tarvex::storage {

// The start values of a new profile from the start settings and the clock: the state, then
// the controls, with one recomputation; "Neue Datei" in the caption.
void Startwerte_setzen(mainwindow::Lohn& lohn);

// The health-rate bar at the rate x 10; a rate beyond the bar's range leaves the bar (and
// the rate) as they are.
void Satzbalken_setzen(platform::ScrollBar& balken, float satz);

}  // namespace tarvex::storage
