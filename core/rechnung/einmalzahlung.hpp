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

// The part of the payment above the room the pro-rata annual ceiling leaves it, negative while
// there is room: the rule both functions above charge by. Mode 0 takes the year so far as
// `monate` times the month's pay `entgelt`; mode 1 the pay so far `bisher` plus the month's
// pay up to the ceiling, against `svtage` / 30 months of the ceiling.
float EinmalUeberschuss(float zahlung, Currency entgelt, float grenze, int16_t monate, int16_t modus, int32_t svtage,
                        float bisher);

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

// The parts of a direct-insurance premium paid out of the one-off payment that leave the
// payment: for its wage tax (`steuerfrei`) and for its contributions (`svfrei`). Never more
// than the payment: a premium above it is paid out of the month's net pay, which it does not
// relieve of tax or contributions.
//   Flat-tax law (§ 40b EStG, old commitments): the flat-taxed premium, at most the cap while
//   capped, leaves the payment for both; a part above the cap stays in it.
//   Tax-free law (§ 3 Nr. 63 EStG): the 146 cap has no role. While capped the premium is
//   tax-free up to the year's limit: 4 % of the general pension ceiling plus the extra amount
//   the commitment earns (1.800 from 2005 for a commitment made after 2004; from 2018 another
//   4 %, so 8 %), only the extra amount where the 4 % is used elsewhere ("nur steuerfrei");
//   it is free of contributions up to 4 % of the ceiling (§ 1 Abs. 1 Nr. 9 SvEV), never more
//   than its tax-free part, and not at all where only the extra amount counts. A one-off
//   payment may use the whole year's limits. Uncapped, the whole premium counts as free, as
//   for a salary waiver.
struct DVTeileAusEinmalzahlung {
  float steuerfrei = 0;
  float svfrei = 0;
};
DVTeileAusEinmalzahlung DVFreiAusEinmalzahlung(const Rechenstand& rs);

// Shows the one-off payment and its parts in Einmal(0) to Einmal(7).
void Einmalanzeige(Rechenkontext& k);

}  // namespace tarvex::core
