#pragma once

#include "core/tarif/rechenstand.hpp"

namespace tarvex::comparisons::variants {

// 4 % of the year's monthly pension ceiling of the West in the employee's scheme (general or
// miners' insurance; the West's also for the East): the social-insurance-free limit of a
// company pension.
double Vorsorgegrenze(const core::Rechenstand& rs);
// The same in whole currency units, rounded down.
int Vorsorgegrenze_ganz(const core::Rechenstand& rs);

}  // namespace tarvex::comparisons::variants
