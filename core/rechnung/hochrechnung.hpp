#pragma once

#include <functional>

#include "core/rechnung/neuberechnung.hpp"
#include "core/rechnung/rechenkontext.hpp"

namespace tarvex::core {

// Gross-up searches: each asks for a wanted amount and repeats the recomputation, moving
// the gross scroll bars (or the one-off payment) until the result matches. A search that
// reaches its iteration limit keeps the last gross and tells the user target and result.
//
// Every search takes the recomputation it repeats; the program passes Neuberechnung, tests
// may pass a simple function of the gross.
using Neuberechnungsfunktion = std::function<void(Rechenkontext&)>;

// Net to gross: the gross whose net payout is the wanted net, within 0.01, after at most
// 101 recomputations. Also runs for the euro net entry and the small net one-off payment.
void mnuVorweg_Click(Rechenkontext& k, const Neuberechnungsfunktion& neuberechnung = Neuberechnung);

// Net to gross with the wanted net typed in euro while the year is a DM year.
void mnuneteur_Click(Rechenkontext& k, const Neuberechnungsfunktion& neuberechnung = Neuberechnung);

// Net one-off payment: up to the limit of the monthly treatment (225 DM, 115 EUR up to 2005)
// as a raise of the month's pay, else the gross one-off payment whose net effect is the
// wanted amount, within 0.003, after at most 51 recomputations.
void mnu_einnett_Click(Rechenkontext& k, const Neuberechnungsfunktion& neuberechnung = Neuberechnung);

// Personnel cost to gross: the gross whose employer cost is the wanted amount, within 0.003,
// after at most 101 recomputations.
void mnupers_Click(Rechenkontext& k, const Neuberechnungsfunktion& neuberechnung = Neuberechnung);

}  // namespace tarvex::core
