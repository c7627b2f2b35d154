#pragma once

#include <cstdint>

#include "core/rechnung/rechenkontext.hpp"
#include "core/tarif/klassenfaktoren.hpp"

namespace tarvex::core {

// Class factors, single-parent relief, employee lump sum and basic allowance of the class,
// with their panels; then the child allowances are shown and the profile recomputed. The
// click of the tax-class frame.
void Klassenfreibetraegesetzen(Rechenkontext& k);

// Employee lump sum by year, class and pension share, with its panel.
void Werbungskostensetzen(Rechenkontext& k);

// From 2006 with pension payments, as the official program takes them: the 102 for pensions
// at most the pension left after the allowance and its surcharge, the employee lump sum at
// most the rest of the wage, each in whole euros as the year's official program takes them;
// classes I to V.
void Werbungskosten_mitVersorgung(Rechenkontext& k, Currency versorgungRest, Currency lohnRest);

// The lump sums themselves for the employee lump sum `grundbetrag` of the year: what the month
// and a one-off payment's annual wages take (class VI has none).
float PauschbetraegeMitVersorgung(int16_t jahr, float grundbetrag, Currency versorgungRest, Currency lohnRest);

// The minimum church tax on the computation's state.
inline void Kirchenminipassung(Rechenkontext& k) { Kirchenminipassung(k.rs); }

}  // namespace tarvex::core
