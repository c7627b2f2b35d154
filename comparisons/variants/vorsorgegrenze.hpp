#pragma once

#include "core/tarif/rechenstand.hpp"

namespace tarvex::comparisons::variants {

// The 4 % limit of the calculation year (core::VierProzentGrenze: the general West ceiling's,
// also for the East and the miners' scheme): the social-insurance-free limit of a company
// pension.
double Vorsorgegrenze(const core::Rechenstand& rs);
// The same in whole currency units, rounded down: also the part of a payment into a U-Kasse,
// Pensionskasse or Pensionsfonds that is free of social insurance.
int Vorsorgegrenze_ganz(const core::Rechenstand& rs);

}  // namespace tarvex::comparisons::variants
