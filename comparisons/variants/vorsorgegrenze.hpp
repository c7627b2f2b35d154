#pragma once

#include "core/tarif/rechenstand.hpp"

namespace tarvex::comparisons::variants {

// 4 % of the year's monthly pension ceiling (West, general scheme, also for the East and the
// miners' insurance): the social-insurance-free limit of a company pension.
double Vorsorgegrenze(const core::Rechenstand& rs);
// The same in whole currency units, rounded down.
int Vorsorgegrenze_ganz(const core::Rechenstand& rs);

}  // namespace tarvex::comparisons::variants
