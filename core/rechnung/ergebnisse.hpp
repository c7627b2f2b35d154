#pragma once

#include "core/rechnung/rechenkontext.hpp"

namespace tarvex::core {

// Colours the labels of the four branches whose ceiling the social-insurance pay exceeds
// (and underlines health and care above the compulsory-insurance limit from 2003).
void Grenzmarkierung(Rechenkontext& k);

// The month's total gross: the pay, the one-off payment, the benefit in kind and the
// employer's capital-forming payment.
Currency BruttoGesamtsumme(const Rechenstand& rs);

// Last stage: contribution, surcharge, flat-tax and other-deduction panels, the surcharge
// link field, net payout, the employer side, personnel costs, the gauges, chart values and
// colours.
void Ergebnisse(Rechenkontext& k);

}  // namespace tarvex::core
