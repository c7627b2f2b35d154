#pragma once

#include <cstdint>
#include <optional>

#include "core/tarif/rechenstand.hpp"

namespace tarvex::core {

// The pension allowance with its surcharge (§ 19 Abs. 2 EStG), the age relief (§ 24a EStG,
// never on the pension payments) and the lump sums for work expenses that pension payments set,
// of one month's taxable pay before them, as the month's wage tax takes them: from the profile's
// pension payments, their start year, January payment and special payment, the age tick and
// the birth year of `rs`. The month reads it, and so does the couples' comparison for the
// spouse who is the profile's employee.
struct Monatsversorgung {
  // The month's share of them all: up to 2005 the deduction itself, from 2006 the amount the
  // allowance panel shows.
  float alterFreiMonat = 0;
  // From 2006 with pension payments or the age relief the parts exact in cents, as the
  // official program takes them: the month's allowance in 2006 and relief in 2006 and 2007, the
  // year's allowance from 2007 and relief from 2008, and the year's surcharge.
  bool exakt = false;
  Currency abzugMonat;
  Currency abzugJahr;
  Currency zuschlag;
  // From 2005 with pension payments: the 102 for pensions beside the employee lump sum (from
  // 2006 each at most what is left of its part of the wage); empty: the year's employee lump sum.
  std::optional<float> pauschbetraege;
};

// `monatslohn`: the month's taxable pay before the allowances; `klasse`: the tax class (class
// VI has no surcharge from 2008); `jahresfreibetrag`: the tax-card allowance of the year, which
// the lump sums' share of the wage is taken after.
Monatsversorgung MonatsversorgungBerechnen(const Rechenstand& rs, int16_t klasse, Currency monatslohn,
                                           float jahresfreibetrag);

// The tax-card allowance deducted per month until 2006: a twelfth cut to cents; 0 from 2007.
float JahresfreibetragMonat(int16_t jahr, float jahresfreibetrag);

}  // namespace tarvex::core
