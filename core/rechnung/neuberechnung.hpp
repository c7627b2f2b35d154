#pragma once

#include "core/rechnung/rechenkontext.hpp"

namespace tarvex::core {

// The recomputation of the income profile: from the state and the main window's inputs to
// every tax, contribution, net pay and employer cost, written into the state, the window's
// members and its result panels. Runs synchronously to its end.
void Neuberechnung(Rechenkontext& k);

}  // namespace tarvex::core
