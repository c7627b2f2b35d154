#pragma once

#include <cstdint>

#include "core/rechnung/betriebsrente.hpp"
#include "core/rechnung/rechenkontext.hpp"

namespace tarvex::core {

// The one-off payment as a single, for the steps that compute in singles: the company
// pension's premium paid out of it, which is never more than the payment, and the tax's
// steps.
float EZBetragAlsSingle(const Rechenstand& rs);

// The one-off payment that bears contributions and levies: the payment less the
// direct-insurance premium paid out of it free of contributions, to the cent at any size. The
// one place every contribution, levy and employer share on the payment takes it from.
Currency EinmalzahlungBeitragspflichtig(const Rechenstand& rs);

// The same in the currency of the previous year, where the March clause settles the payment:
// in 2002 the payment and the premium each go over into DM at the fixed rate, rounded half up
// to the cent.
Currency EinmalzahlungBeitragspflichtigImVorjahr(const Rechenstand& rs);

// Contribution share on a one-off payment for one branch: a double, or the int16 0 when
// the payment has no room under the pro-rata annual ceiling. `svtage` in 32 bits.
Variant Einmalbeitrag(Currency zahlung, Currency entgelt, float satz, float grenze, int16_t monate, int16_t modus,
                      int32_t svtage, float bisher);

// The liable part of a one-off payment under the same rule: a single, or the int16 0. The part
// never exceeds the room under a year's ceiling (below 131.072 in either currency), which a
// single holds at its nearest cent.
Variant EinmalSVanteil(Currency zahlung, Currency entgelt, float satz, float grenze, int16_t monate, int16_t modus,
                       int32_t svtage, float bisher);

// The same part exactly: the payment, or the room the pro-rata annual ceiling leaves it where
// that is less; never below 0.
Currency EinmalPflichtteil(Currency zahlung, Currency entgelt, float grenze, int16_t monate, int16_t modus,
                           int32_t svtage, float bisher);

// The part of the payment above the room the pro-rata annual ceiling leaves it, negative while
// there is room: the rule both functions above charge by. Mode 0 takes the year so far as
// `monate` times the month's pay `entgelt`; mode 1 the pay so far `bisher` plus the month's
// pay up to the ceiling, against `svtage` / 30 months of the ceiling.
float EinmalUeberschuss(Currency zahlung, Currency entgelt, float grenze, int16_t monate, int16_t modus, int32_t svtage,
                        float bisher);

// Whether a direct-insurance contribution is paid out of the one-off payment: one not paid by
// salary waiver is taken from the payment when there is one, else paid in addition to the
// month's pay. Such a contribution, and its part above the flat-tax cap, belongs to the
// payment for tax and contributions, not to the month's pay.
bool DVAusEinmalzahlung(const Rechenstand& rs);

// The § 40b premium out of a one-off payment as the cap box leaves it for the flat tax: the
// whole premium with the box off; with it on, at most the month's share of the year's limit
// (250 DM up to 1995, 284 DM to 2001, 146 from 2002).
float DVBeitragNachDeckel(const Rechenstand& rs);

// What the year's limits of the company pension (`BAVJahresgrenzen`) leave a premium out of
// the one-off payment, after the month's parts of every vehicle (`BAVMonatsteile`) have used
// their share in the months up to this one, counted as equal months like the automatic
// year-to-date values. No box changes them.
using DVJahresgrenzen = BAVGrenzen;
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
// salary waiver, and under § 3 Nr. 63 always (without a payment it comes out of the net); none
// when the employer pays a § 40b premium in addition to the month's pay.
float DVAusDerAuszahlung(const Rechenstand& rs);

// The part of a premium paid out of the one-off payment that the payment does not cover: under
// § 3 Nr. 63 the whole premium while there is no payment.
float DVUeberEinmalzahlung(const Rechenstand& rs);

// Shows the one-off payment and its parts in Einmal(0) to Einmal(7).
void Einmalanzeige(Rechenkontext& k);

}  // namespace tarvex::core
