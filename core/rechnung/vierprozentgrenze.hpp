#pragma once

#include <cstdint>

#include "core/tarif/rechenstand.hpp"

namespace tarvex::core {

// The general West pension ceiling of the year `jahrCode` (a month's amount), whatever the
// area and the scheme of the employee: the base of every company-pension limit.
float RentenGrenzeWestAllgemein(const Rechenstand& rs, int16_t jahrCode);

// 4 % of that ceiling, unrounded: the monthly limit of tax- and contribution-free
// company-pension amounts. It is the same for the East and for members of the miners'
// scheme, whose own ceilings are only their contribution ceilings.
double VierProzentGrenze(const Rechenstand& rs, int16_t jahrCode);
// The same for the calculation year.
double VierProzentGrenze(const Rechenstand& rs);

}  // namespace tarvex::core
