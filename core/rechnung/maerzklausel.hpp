#pragma once

#include <optional>
#include <string>

#include "core/tarif/jahrestabellen.hpp"
#include "core/tarif/rechenstand.hpp"

// A one-off payment of January to March that the current year's ceiling cannot take is
// settled under the March clause (§ 23a Abs. 4 SGB IV): it belongs to the last pay period of
// the previous year, so that December's rates, bearing, surcharges and ceilings apply.
namespace tarvex::core {

// Whether the calculation's payment is settled in the previous year: the flag is set and the
// month lies in January to March; a payment of a later month is always the month's.
bool MaerzklauselGilt(const Rechenstand& rs);

// Whether the law settles the calculation's payment of January to March in the previous year
// (§ 23a Abs. 4 SGB IV): its liable part (the payment less what leaves it free of
// contributions) exceeds the room the one-off contributions have in this year, by the same
// rule they are charged by: the pro-rata ceiling less the pay so far and the month's SV pay
// `svEntgelt` (the deviating SV gross where one is set). The automatic method takes every month
// so far at that pay; the precise one this year's pay so far and SV days `bisher`. The health
// ceiling for a member of a statutory health fund, the pension ceiling otherwise (the miners'
// for a miner). False from April and without a payment.
bool MaerzklauselNachGesetz(const Rechenstand& rs, Currency svEntgelt, const Einmalfelder& bisher);

// The month's pay each of the previous year's twelve months is taken at when the clause
// settles the payment there: the automatic method assumes this month's pay for every month
// (in 2002 in DM); the precise method's year so far holds that year's pay, so none.
Currency VorjahresMonatsentgelt(const Rechenstand& rs, Currency monatsentgelt);

// A month's pay in the previous year's currency: in 2002 the DM of 2001, to the cent.
Currency InVorjahreswaehrung(const Rechenstand& rs, Currency monatsentgelt);

// The previous December's health rate of the one-off tab ("KV% Dez …"): up to payments of
// 2015 the insurer's general rate without the employee's 0.9 points; from payments of 2016
// the insurer's whole rate, its extra rate included, as its notice states it.
bool KVSatzDezemberMitZusatzbeitrag(const Rechenstand& rs);

// The start settings' general health rate ("für Jahre bis einschließlich 2008"), the rate of
// a new profile, if it is a number above 0.
std::optional<float> RateEinesNeuenProfils(const Rechenstand& rs);

// The general health rate the law set for the previous December; 0 up to December 2008.
float AllgemeinerKVSatzDezember(const Rechenstand& rs);

// What the box holds unless the user types another rate: the previous December's rate as the
// tables know it (the legal general rate, from December 2015 plus that year's average extra
// rate); for December 2008 and before, when each insurer had its own, the profile's own rate
// of a year before 2009, and for a payment of 2009 the rate of a new profile.
float KVSatzDezemberVorgabe(const Rechenstand& rs);

// The previous December's rate the computation takes: KVSatzVorjahr as typed, or the default
// where it holds 0, for payments of 2010 to 2015 a rate the law did not set (December 2009 to
// 2014 had only the general and the reduced rate), or, from payments of 2016, less than the
// general rate (the meaning stored profiles gave it before the extra rate: the general rate
// alone).
float KVSatzDezember(const Rechenstand& rs);

// The box's caption for the calculation year.
std::string KVSatzDezemberBeschriftung(const Rechenstand& rs);

// Why a typed previous December's rate is refused: for payments of 2010 to 2015 any rate but
// the general and the reduced one of that December's law; from payments of 2016 a whole rate
// below the general rate. Empty when it is taken.
std::optional<std::string> KVSatzDezemberAblehnung(const Rechenstand& rs, float satz);

// The law of the previous December for the payment: total rates of both halves (the
// contribution functions halve them), the tables of December of every year and the row of
// the previous year.
struct Dezemberrecht {
  const Jahrestabellen& tabellen;
  int zeile = 0;
  float kvAN = 0, kvAG = 0;  // health: the employee's and the employer's total rate
  float kvZusatzAN = 0;      // the part of kvAN beyond the general rate (0.9 points, extra rate)
  float pvAN = 0, pvAG = 0;  // care, with the surcharge for the childless and Saxony's split
};

Dezemberrecht VorjahresDezember(const Rechenstand& rs);

}  // namespace tarvex::core
