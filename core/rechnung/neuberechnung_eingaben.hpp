#pragma once

#include "core/rechnung/rechenkontext.hpp"

namespace tarvex::core {

// First stage of the recomputation: care flag, tables and year; special table and extra
// health rate; capital-forming payment panel; factor and class factors; direct insurance
// and lump sums; single-parent relief; child-allowance panel; gross and taxable pay;
// regular pay and pension allowance; flat-tax law of the direct insurance;
// annual wage and its steps; Vorsorgepauschale; allowance panels; annual taxable incomes.
void Eingabestufe(Rechenkontext& k);

// The flat wage tax, surcharge and church tax of a direct-insurance contribution that the
// employee bears under the old rules (in the calculation year's currency).
struct PauschalsteuernAN {
  float lohnsteuer;
  float soli;
  float kirche;
};
PauschalsteuernAN PauschalsteuernArbeitnehmer(const Rechenstand& rs);

// An annual income rounded to the step of the year's wage-tax table: 54 DM up to 2001,
// 36 euro in 2002 and 2003, whole euros from 2004 (class III's half of an odd income is
// floored).
float AufTabellenstufe(const Rechenstand& rs, float x);

// The factor of class IV as the main window's box states it, whatever the class and year
// shown: the computation takes it in class IV from 2010, and a profile keeps it in every
// year, so that a year without the factor loses nothing of it. An empty or invalid text is 1,
// and so is 0, which is no factor.
double FaktorWieAngegeben(const LohnBasis& lohn, const platform::Separators& trenner);

}  // namespace tarvex::core
