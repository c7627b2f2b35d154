#pragma once

#include "core/rechnung/rechenkontext.hpp"

namespace tarvex::core {

// Second stage: annual and measure taxes, marginal tax, mini-job without wage tax, the
// one-off payment's taxes, constant-rate mode and short-term employment, marginal-rate
// gauge, the month's surcharge, church tax and wage tax with their panels and link fields.
void Steuerstufe(Rechenkontext& k);

// The church tax of a month's wage tax `steuer` at `satz` percent, after the child deduction
// `kinderabzug` of the years up to 1995: in whole cents (Pfennig), fractions dropped as the
// church-tax laws say, and that amount in money. Negative where the deduction exceeds the tax.
Variant KirchensteuerInCent(const Variant& steuer, double kinderabzug, float satz);
Variant KirchensteuerDerSteuer(const Variant& steuer, double kinderabzug, float satz);

}  // namespace tarvex::core
