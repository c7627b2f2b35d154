#pragma once

#include "core/tarif/rechenstand.hpp"

namespace tarvex::dialogs {

// The employer's insolvency levy (U3) in force: the year's rate in percent, 0 when the
// employer is exempt (`InsoUmlageWeg` = 1); computed in double and kept as a single. The
// levy tab sets it when its box is clicked, the close again from the state.
void InsoUmlageSatzSetzen(core::Rechenstand& rs);

}  // namespace tarvex::dialogs
