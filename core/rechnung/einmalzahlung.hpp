#pragma once

#include <cstdint>

#include "core/rechnung/rechenkontext.hpp"

namespace tarvex::core {

// Contribution share on a one-off payment for one branch: a double, or the int16 0 when
// the payment has no room under the pro-rata annual ceiling. `svtage` in 32 bits.
Variant Einmalbeitrag(float zahlung, Currency entgelt, float satz, float grenze, int16_t monate, int16_t modus,
                      int32_t svtage, float bisher);

// The liable part of a one-off payment under the same rule: a single, or the int16 0.
Variant EinmalSVanteil(float zahlung, Currency entgelt, float satz, float grenze, int16_t monate, int16_t modus,
                       int32_t svtage, float bisher);

// Whether a direct-insurance contribution is paid out of the one-off payment: one not paid by
// salary waiver is taken from the payment when there is one, else paid in addition to the
// month's pay. Such a contribution, and its part above the flat-tax cap, belongs to the
// payment for tax and contributions, not to the month's pay.
bool DVAusEinmalzahlung(const Rechenstand& rs);

// Whether the direct-insurance contribution is capped for the flat tax and paid in addition to
// the month's pay (no salary waiver, not out of a one-off payment): then it counts with the
// month's pay for the accident insurance, and its part above the cap is liable with it.
bool DVNebenDemMonatslohnGedeckelt(const Rechenstand& rs);

// That part above the monthly cap, 0 when there is none or the contribution is not one paid
// in addition to the month's pay under the cap.
float DVUeberGrenzeImMonat(const Rechenstand& rs);

// Whether the direct-insurance contribution leaves the taxable part of the one-off payment
// (its annual wages). Under the flat-tax law (§ 40b) one paid out of the payment always does:
// its flat-taxed part is no individually taxed pay, as it is no liable pay. Otherwise one above
// the cap does.
bool DVMindertEinmalzahlung(const Rechenstand& rs);

// Shows the one-off payment and its parts in Einmal(0) to Einmal(7).
void Einmalanzeige(Rechenkontext& k);

}  // namespace tarvex::core
