#pragma once

#include <cstdint>

#include "core/tarif/rechenstand.hpp"

namespace tarvex::core {

// The company pension by the law of the period, derived from what the user stated: the
// vehicle of the salary conversion (`BAVArt`) with its amount (net deduction 2), the direct
// insurance (`DVBeitrag`, its law, waiver or payment, commitment), the year and the month.
// Every window, side computation and the command-line calculator read these parts; no box
// changes what the law frees: the cap box only caps the § 40b flat tax of a premium out of a
// one-off payment at the month's share of the year's limit, and "nur steuerfrei" only says
// under which vehicle the shared amounts are shown.

// Whether the year offers the vehicle `bavArt` of a salary conversion: support fund,
// working-time account and Pensionskasse from 1999, the Pensionsfonds from 2002.
bool BAVArtImJahr(int16_t bavArt, int16_t jahrCode);

// Whether the direct insurance is one under § 3 Nr. 63 EStG: chosen, and from 2005, when the
// law took the direct insurance in; before, every direct insurance is one under § 40b.
bool DVSteuerfreiesRecht(const Rechenstand& rs);

// The year's limits every vehicle shares, in the order paid:
//   `steuerfrei`: § 3 Nr. 63 EStG (from 2002): 4 % of the general West pension ceiling, plus
//   1.800 from 2005 to 2017 for a commitment made after 2004 unless a premium is flat-taxed
//   under § 40b in the year, from 2018 another 4 % for every commitment;
//   `svfrei`: § 1 Abs. 1 S. 1 Nr. 9 SvEV (from 2002): 4 % of that ceiling;
//   `pauschal`: § 40b Abs. 2 EStG as it stood until 2004: 3.000 DM up to 1995, 3.408 DM from
//   1996, 1.752 from 2002, shared by a direct insurance and a Pensionskasse.
// A monthly amount uses a twelfth of each a month; a one-off payment what the months up to its
// own have left.
struct BAVGrenzen {
  double steuerfrei = 0;
  double svfrei = 0;
  double pauschal = 0;
};
BAVGrenzen BAVJahresgrenzen(const Rechenstand& rs);

// The month's parts. The vehicle of `BAVArt`:
//   support fund: wholly tax-free; free of contributions up to 4 % of the ceiling (with the
//   employer's subsidy) from 2002, wholly before;
//   working-time account: wholly tax-free and free of contributions (the credit stays pay for
//   the accident insurance);
//   Pensionskasse and Pensionsfonds from 2002: § 3 Nr. 63 and SvEV with the direct insurance;
//   a Pensionskasse before 2005 flat-taxed above it under § 40b with the direct insurance, up
//   to 2001 as pay wholly (liable to contributions); a Pensionsfonds before 2002 is none.
// The direct insurance paid by the month (salary waiver, or under § 40b in addition to the pay
// without a one-off payment): under § 40b flat-taxed up to the month's limit (free of
// contributions where paid in addition), under § 3 Nr. 63 with the vehicles above.
struct BAVTeile {
  float bavSteuerfrei = 0;  // tax-free part of the vehicle's amount
  float bavPauschal = 0;    // the Pensionskasse's flat-taxed part (up to 2004)
  float bavSVfrei = 0;      // free of contributions
  float dvSteuerfrei = 0;
  float dvSVfrei = 0;
  float dvPauschal = 0;     // flat-taxed part of a monthly § 40b premium
  float dvUeberDeckel = 0;  // part of a § 40b premium paid in addition above it: pay
  // What the month uses of the shared limits of the year.
  double genutztSteuerfrei = 0;
  double genutztSVfrei = 0;
  double genutztPauschal = 0;
};
BAVTeile BAVMonatsteile(const Rechenstand& rs);

// Writes the month's parts into the calculation state: `SteuerfreiBAV` (what leaves the taxable
// pay: the tax-free part and the Pensionskasse's flat-taxed part, as profiles hold it),
// `PKPauschalAnteil`, `SVfreiBAV`, `SteuerfreiDV`, `SVfreiDV`.
void BAVTeileSetzen(Rechenstand& rs);

}  // namespace tarvex::core
