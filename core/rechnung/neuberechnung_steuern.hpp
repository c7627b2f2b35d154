#pragma once

#include "core/rechnung/rechenkontext.hpp"

namespace tarvex::core {

// Second stage: annual and measure taxes, marginal tax, mini-job without wage tax, the
// one-off payment's taxes, constant-rate mode and short-term employment, marginal-rate
// gauge, the month's surcharge, church tax and wage tax with their panels and link fields.
void Steuerstufe(Rechenkontext& k);

}  // namespace tarvex::core
