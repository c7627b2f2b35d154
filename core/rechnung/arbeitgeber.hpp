#pragma once

#include "core/rechnung/rechenkontext.hpp"
#include "core/rechnung/umlagen.hpp"

namespace tarvex::core {

// The employer side of the month: shares of the four branches, flat taxes, one-off
// contributions, the overview's one-off column and the levies U1, U2, insolvency and
// accident insurance. Called by the recomputation, the overview and the report.
void Arbeitgeberrechnung(Rechenkontext& k);

// The employer's shares of the four branches on a month's SV pay `entgelt` that holds no
// one-off payment, by the rules that charge the month: up to the mini-job limit with its
// options applied the mini-job's shares on `miniJobBasis` (the flat rates, the low-earner
// rule, none), in the transition zone the zone's shares (from October 2022; a miner's pension
// share in every period), else the ordinary halves or a member's subsidy. The state is left
// as it was. For the net one-off mode, whose month's pay holds the payment.
struct Arbeitgeberanteile {
  Currency kv, rv, av, pv;
};
Arbeitgeberanteile ArbeitgeberanteileOhneZahlung(Rechenkontext& k, Currency entgelt, Currency miniJobBasis);

// The employer's total pension and unemployment rates of the month, as the month's shares
// take them: half the pension rate plus the whole miners' extra rate, and for an employee
// exempt by age the employer's halves at the year's rates. One rate for the month and a
// working-time account.
Arbeitgebersaetze ArbeitgebersaetzeDesMonats(const Rechenstand& rs);

// The employer's health rate (both halves): the general rate, from 2019 with the extra rate.
// Without statutory health insurance (general rate 0) there is no employer health
// contribution, whatever the extra-rate box still shows.
float AGKrankensatzDesMonats(const Rechenstand& rs);

// The employer's rates (both halves) for an employee exempt from pension and unemployment
// insurance by age (§ 172 Abs. 1 SGB VI, § 346 Abs. 3 SGB III): the year's rates, for a
// miner the employer's part of the miners' contribution; unemployment 0 in 2017-2021, when
// that half was suspended.
Arbeitgebersaetze ArbeitgebersaetzeAltersfrei(const Rechenstand& rs);

}  // namespace tarvex::core
