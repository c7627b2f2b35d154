#pragma once

#include "mainwindow/lohn.hpp"

namespace tarvex::storage {

// The start values of a new profile from the start settings and the clock: the state, then
// the controls, with one recomputation; "Neue Datei" in the caption.
void Startwerte_setzen(mainwindow::Lohn& lohn);

}  // namespace tarvex::storage
