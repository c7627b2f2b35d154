#pragma once

#include "core/rechnung/rechenkontext.hpp"
#include "core/tarif/gleitzone_grenzen.hpp"

namespace tarvex::core {

// Zone test and, when the zone applies, the employee's contributions on the reduced base
// (and from October 2022 the employer's shares in the zone, for a miner the employer's pension
// share in every period); Saarland's chamber contribution
// on the unreduced pay. Sets GleitzoneObergrenze first and SVBruttoUngemindert in every
// call; SVEntgelt holds the unreduced pay again on return. A one-off payment of the month
// (not under the March clause) is part of the month's pay: with it the zone's rule takes the
// whole pay while that stays within the upper limit, and the payment's parts go to
// UebergangEinmal; above the limit the zone does not apply. The protected employment of
// October 2022 to 2023, decided on the month's pay without the payment, takes the whole pay
// whatever its size. Returns whether the zone applied.
// Call only when the mini-job rules do not apply.
bool UebergangsbereichBeitraege(Rechenkontext& k);

// A member of the miners' scheme who pays on the reduced base (a pension rate in force, not
// the top-up waiver before July 2019): in the zone the employer's pension share is the miners'
// contribution on the reduced base less the employee's share, in every period; the zone's
// computation leaves it in UebergangAGRV.
bool KnappschaftlicherZonenanteil(const Rechenstand& rs);

// Whether the pay `entgelt` lies in the zone in the month: above the mini-job limit, up to the
// upper limit, the zone's procedure applying (the zone switched on, or the protected employment
// of October 2022 to 2023 whatever the switch), from April 2003.
bool ImUebergangsbereich(const Rechenstand& rs, Currency entgelt);

// The chamber levy the month charges on a pay that holds no one-off payment: in Saarland from
// 2004 within the zone on the unreduced SV pay `sv` (no threshold, no maximum), else by the
// general rule on the chamber's base of the taxable pay `steuerpflichtig` (before the flat-tax
// law of the direct insurance) and the SV pay `sv`.
float KammerbeitragOhneZahlung(const Rechenstand& rs, Currency steuerpflichtig, Currency sv);

// The employer's shares the zone's rule gives on the pay `entgelt` (from October 2022, where
// the employer bears the rest on the reduced base), the state left as it was: for the net
// one-off mode, whose month's pay holds the payment.
struct ZonenAGAnteile {
  Currency kv, rv, av, pv;
};
ZonenAGAnteile ArbeitgeberanteileImBereich(Rechenkontext& k, Currency entgelt);

}  // namespace tarvex::core
