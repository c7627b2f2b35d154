#pragma once

#include <cstdint>

#include "core/tarif/rechenstand.hpp"

namespace tarvex::core {

// The rate in percent the employees' chamber of the state (`landNeu`, `landIndex` in the list
// shown) levies in the calculation year `jahrCode`: Bremen's Arbeitnehmerkammer 0,15 % up to
// 2022 and 0,14 % from 1 January 2023, Saarland's Arbeitskammer 0,15 %; 0 where the state has
// no such chamber.
float KammerSatzDesLandes(int16_t landNeu, int16_t landIndex, int16_t jahrCode);

// The chamber rate a fill puts in force for the state chosen in `rs` and the year `jahrCode`
// (a new profile, a profile opened, the state chosen, a change of year): the start settings'
// rate where the file sets one, else the state's rate of the year; 0 for a state without a
// chamber. A rate the clerk typed is no fill's business.
float KammerSatzVorgabe(const Rechenstand& rs, int16_t jahrCode);

}  // namespace tarvex::core
