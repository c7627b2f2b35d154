#pragma once

#include "core/tarif/rechenstand.hpp"
#include "platform/numeric/currency.hpp"

namespace tarvex::core {

using platform::Currency;

// The amounts a contribution on one pay is charged up to, by branch: the month's ceilings; or,
// for the month's pay with a one-off payment taken as one pay (the transition zone's whole pay,
// a mini-job's pay with its payment), the month's pay up to its ceiling and the payment within
// the room the year's ceiling leaves it (§ 23a Abs. 3 SGB IV), as the one-off contributions
// take that room. Care shares health's history, unemployment its own.
struct Beitragsgrenzen {
  Currency kv, pv, rv, av;
};

Beitragsgrenzen GrenzenDesMonats(const Rechenstand& rs);
Beitragsgrenzen GrenzenMitEinmalzahlung(const Rechenstand& rs, Currency monatsentgelt, Currency zahlung);

// Half the contribution at `satz` (the total of both halves, in percent) and the whole
// contribution, on `entgelt` up to `grenze`, each rounded half up to cents.
double AnteilBis(Currency entgelt, Currency grenze, float satz);
double VollBis(Currency entgelt, Currency grenze, float satz);

}  // namespace tarvex::core
