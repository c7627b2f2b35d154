#pragma once

#include <cstdint>

#include "core/tarif/rechenstand.hpp"

namespace tarvex::core {

// The employee past the age or drawing an old-age pension, by one rule: from the pension-
// receipts tab's ticks and the rates in force, whether he is free of the pension and of the
// unemployment insurance and which Vorsorgepauschale his wage tax takes. The month, the one-off
// payment, the transition zone, the employer side, the tables and the couples' comparison
// read it.
struct Altersfreiheit {
  // Free of the statutory pension insurance (§ 5 Abs. 4 SGB VI): he pays no pension
  // contribution, and the employer pays its half on the pay at the year's rate (§ 172 Abs. 1
  // SGB VI), also in the transition zone.
  bool rentenversicherungsfrei = false;
  // Free of the unemployment insurance past the standard age (§ 28 Abs. 1 Nr. 1 SGB III); the
  // employer's half as § 346 Abs. 3 SGB III owes it.
  bool arbeitslosenversicherungsfrei = false;
  // The table whose Vorsorgepauschale his wage tax takes.
  int16_t vorsorgetabelle = 0;
};

// The clerk's ticks say who may be free: the age tick (for an employment liable to social
// insurance at all) past which a clerk switches a rate off, and with it the pension tick for
// the drawer of an old-age pension. The rates in force decide: a rate the clerk switched back
// on (an employee not yet at the standard age is insured) makes him insured in that branch,
// in the transition zone as everywhere.
// From 2010 the Vorsorgepauschale's pension part belongs only to an employee compulsorily
// insured in the statutory pension insurance (§ 39b Abs. 2 Satz 5 Nr. 3 Buchst. a EStG): the
// drawer of an old-age pension without a pension contribution takes it without that part (the
// special table's rule, which from 2010 differs from the general one in that part alone), his
// health and care part that of his own insurance; the age tick alone keeps it. Otherwise, and
// up to 2009, the clerk's table `tabelle` holds.
Altersfreiheit AltersfreiheitBestimmen(const Rechenstand& rs, int16_t tabelle);

// Whether the rule above takes the special table whatever the clerk chooses: a choice of the
// general table is then refused, stored nowhere and followed by no rates.
bool AllgemeineTabelleAusgeschlossen(const Rechenstand& rs);

// Why the general table is refused, for the status line.
inline constexpr const char* kAllgemeineTabelleAbgelehnt =
    "Allgemeine Tabelle nicht wählbar: ab 2010 gilt für Altersrentner ohne RV-Beitrag die besondere!";

}  // namespace tarvex::core
