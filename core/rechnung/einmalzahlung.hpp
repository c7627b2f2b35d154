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

// The flat-taxed direct-insurance premium a month under the cap box: the whole premium with
// the box off; with it on, at most the month's cap (`DVGrenzeMonat` up to 2018, 146 from 2019).
float DVBeitragNachDeckel(const Rechenstand& rs);

// The part of a Pensionskasse amount above 4 % of the general pension ceiling (cut to whole
// units) that is flat-taxed beside its tax-free part, up to 2004 only: the tax-free box holds
// the whole amount, which the net deduction converts.
float PensionskassePauschalAnteil(const Rechenstand& rs);

// What the law leaves a company pension converted out of the one-off payment in the calendar
// year, after the profile's conversions each month (Pensionskasse and Pensionsfonds, a direct
// insurance by salary waiver) have used their share in the months up to this one, counted as
// equal months like the automatic year-to-date values:
//   `steuerfrei`: § 3 Nr. 63 EStG, 4 % of the general pension ceiling a year plus the extra
//   amount the commitment earns (1.800 from 2005 to 2017 for a commitment made after 2004;
//   from 2018 another 4 % for every one), only the extra amount where the premium is "nur
//   steuerfrei" (its 4 % used by another vehicle);
//   `svfrei`: § 1 Abs. 1 Nr. 9 SvEV, 4 % of the ceiling a year, none for "nur steuerfrei";
//   `pauschal`: § 40b Abs. 2 EStG as it stood until 2004, 3.000 DM a year up to 1995, 3.408 DM
//   from 1996, 1.752 from 2002, shared with a Pensionskasse's flat-taxed part.
// The cap box never changes them.
struct DVJahresgrenzen {
  double steuerfrei = 0;
  double svfrei = 0;
  double pauschal = 0;
};
DVJahresgrenzen DVJahresrestAusEinmalzahlung(const Rechenstand& rs);

// The parts of a direct-insurance premium paid out of the one-off payment that leave the
// payment: for its wage tax (`steuerfrei`) and for its contributions (`svfrei`), within the
// year's limits left. Never more than the payment: a premium above it is paid out of the
// month's net pay, which it does not relieve of tax or contributions.
//   Flat-tax law (§ 40b EStG, old commitments): the flat-taxed premium (at most the month's
//   cap while the box is on) leaves the payment for both; a part above it stays in it.
//   Tax-free law (§ 3 Nr. 63 EStG): tax-free within the year's tax-free limit left, free of
//   contributions within the year's SV-free limit left, never more than its tax-free part.
struct DVTeileAusEinmalzahlung {
  float steuerfrei = 0;
  float svfrei = 0;
};
DVTeileAusEinmalzahlung DVFreiAusEinmalzahlung(const Rechenstand& rs);

// The direct-insurance premium that leaves the payout: the whole premium when it is paid out
// of the one-off payment (what the payment does not cover comes out of the month's net) or by
// salary waiver; none when the employer pays it in addition to the month's pay.
float DVAusDerAuszahlung(const Rechenstand& rs);

// The part of a premium paid out of the one-off payment that the payment does not cover.
float DVUeberEinmalzahlung(const Rechenstand& rs);

// Shows the one-off payment and its parts in Einmal(0) to Einmal(7).
void Einmalanzeige(Rechenkontext& k);

}  // namespace tarvex::core
