#pragma once

#include "core/rechnung/rechenkontext.hpp"

namespace tarvex::core {

// The employer side of the month: shares of the four branches, flat taxes, one-off
// contributions, the overview's one-off column and the levies U1, U2, insolvency and
// accident insurance. Called by the recomputation, the overview and the report.
void Arbeitgeberrechnung(Rechenkontext& k);

}  // namespace tarvex::core
