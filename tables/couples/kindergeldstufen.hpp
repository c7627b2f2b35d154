#pragma once

#include <array>
#include <cstdint>

#include "core/tarif/rechenstand.hpp"

namespace tarvex::tables {

// The monthly Kindergeld for the first, second, third and every further child of the
// calculation year (DM up to 2001, euro from 2002); 2019 changes with the calculation month
// July. The couples' window shows them beside its results.
std::array<int16_t, 4> KigeldStufen(const core::Rechenstand& rs);

}  // namespace tarvex::tables
