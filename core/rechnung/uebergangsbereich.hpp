#pragma once

#include "core/rechnung/rechenkontext.hpp"
#include "core/tarif/gleitzone_grenzen.hpp"

namespace tarvex::core {

// Where the kind of employment of the month gives the zone's procedure, the employee's
// contributions on the reduced base (and from October 2022 the employer's shares in the zone,
// for a miner the employer's pension share in every period); Saarland's chamber contribution
// on the unreduced pay. Sets SVBruttoUngemindert in every call; SVEntgelt holds the unreduced
// pay again on return. A one-off payment of the month (not under the March clause) is part of
// the month's pay: with it the zone's rule takes the whole pay while that stays within the
// upper limit, and the payment's parts go to UebergangEinmal; above the limit the zone does not
// apply. The protected employment of October 2022 to 2023 takes the whole pay whatever its
// size. Returns whether the zone applied.
// Call only when the mini-job rules do not apply.
bool UebergangsbereichBeitraege(Rechenkontext& k);

// A member of the miners' scheme who pays on the reduced base (a pension rate in force, not
// the top-up waiver before July 2019): in the zone the employer's pension share is the miners'
// contribution on the reduced base less the employee's share, in every period; the zone's
// computation leaves it in UebergangAGRV.
bool KnappschaftlicherZonenanteil(const Rechenstand& rs);

// The zone's reduced base (the base of the total contributions, on which the pension is
// assessed) of the pay `entgelt` by the formula the kind of employment `art` keeps.
Currency Zonenbasis(const Rechenstand& rs, const Beschaeftigungsart& art, Currency entgelt);

// The chamber levy the month charges on a pay that holds no one-off payment: in Saarland from
// 2004 where the zone's procedure takes the month, on the unreduced SV pay `sv` (no threshold,
// no maximum), else by the general rule on the chamber's base of the taxable pay
// `steuerpflichtig` (before the flat-tax law of the direct insurance) and the SV pay `sv`; none
// on a marginal employment, as the kind of employment decided it.
float KammerbeitragOhneZahlung(const Rechenkontext& k, Currency steuerpflichtig, Currency sv);

// The employer's shares the zone's rule gives on the pay `entgelt` of the kind `art` (from
// October 2022, where the employer bears the rest on the reduced base), the state left as it
// was: for the net one-off mode, whose month's pay holds the payment.
struct ZonenAGAnteile {
  Currency kv, rv, av, pv;
};
ZonenAGAnteile ArbeitgeberanteileImBereich(Rechenkontext& k, Currency entgelt, const Beschaeftigungsart& art);

// The protected employment's pension on the pay `entgelt`, charged up to `grenze`: a mini-job's
// by the options (pension insurance knows no protection), the employee's part and the
// employer's. Also a one-off payment's that the March clause charges on its own in the previous
// December, a protected month too.
struct RenteImBestandsschutz {
  double an = 0;
  Currency ag;
};
RenteImBestandsschutz BestandsschutzRente(const Rechenstand& rs, Currency entgelt, Currency grenze);

}  // namespace tarvex::core
