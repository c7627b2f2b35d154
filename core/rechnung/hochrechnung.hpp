#pragma once

#include <functional>

#include "core/rechnung/neuberechnung.hpp"
#include "core/rechnung/rechenkontext.hpp"

namespace tarvex::core {

// Gross-up searches: each asks for a wanted amount and repeats the recomputation, moving
// the gross scroll bars (or the one-off payment) until the result matches, compared in whole
// cents as shown. Where their rounds miss, the limits of the month's law (the mini-job and zone
// limits, the ceilings, the compulsory-insurance limit, a payment's room under the ceilings)
// cut the amounts into pieces on which the result moves one way but for the steps of
// roundings; each piece that can hold the target is bracketed and halved, and the amounts
// around a rounding's jump are looked at. A search ends silently only on an amount whose
// result meets the target to the cent; where no amount does, the amount whose result comes
// closest stays in force and a message names target and result.
//
// Every search takes the recomputation it repeats; the program passes Neuberechnung, tests
// may pass a simple function of the gross.
using Neuberechnungsfunktion = std::function<void(Rechenkontext&)>;

// Net to gross: the gross whose net payout is the wanted net; at most 101 rounds before the
// bracket. Also runs for the euro net entry and the small net one-off payment.
void mnuVorweg_Click(Rechenkontext& k, const Neuberechnungsfunktion& neuberechnung = Neuberechnung);

// Net to gross with the wanted net typed in euro while the year is a DM year; refused, as the
// net search in marks is, while a one-off payment is set.
void mnuneteur_Click(Rechenkontext& k, const Neuberechnungsfunktion& neuberechnung = Neuberechnung);

// Net one-off payment: up to the limit of the monthly treatment (225 DM, 115 EUR up to 2005)
// as a raise of the month's pay, else the gross one-off payment whose net effect (the net
// with it less the net without it) is the wanted amount, whatever payment was set before;
// at most 51 rounds before the bracket.
void mnu_einnett_Click(Rechenkontext& k, const Neuberechnungsfunktion& neuberechnung = Neuberechnung);

// Personnel cost to gross: the gross whose employer cost is the wanted amount; at most 101
// rounds before the bracket. A target is refused as above the scroll bar only when even the
// bar's top, 30,000.99, costs more than a cent less.
void mnupers_Click(Rechenkontext& k, const Neuberechnungsfunktion& neuberechnung = Neuberechnung);

}  // namespace tarvex::core
