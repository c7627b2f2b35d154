#pragma once

#include <cstdint>
#include <optional>

#include "core/tarif/rechenstand.hpp"

namespace tarvex::core {

// The rate in percent the employees' chamber of the state (`landNeu`, `landIndex` in the list
// shown) levies in the calculation year `jahrCode`: Bremen's Arbeitnehmerkammer 0,15 % up to
// 2022 and 0,14 % from 1 January 2023, Saarland's Arbeitskammer 0,15 %; 0 where the state has
// no such chamber.
float KammerSatzDesLandes(int16_t landNeu, int16_t landIndex, int16_t jahrCode);

// Whether the state (`landNeu`, `landIndex`) has an employees' chamber that levies a
// contribution: Bremen and Saarland.
bool LandMitKammer(int16_t landNeu, int16_t landIndex);

// The highest monthly pay the chamber of the state chosen in `rs` levies on in the
// calculation year: Saarland's Arbeitskammer 75 % of the general West pension ceiling up to
// 2015 and the whole ceiling from 1 January 2016 (at 0,15 %: 9,30 a month in 2016, 10,95 in
// 2023). Bremen's contribution order sets neither a maximum contribution nor a highest base:
// none. The month, the payment's share, the transition zone and every side window read this
// one rule.
std::optional<float> KammerHoechstbemessung(const Rechenstand& rs);

// Whether the chamber of the state chosen in `rs` leaves the month's pay free of its levy.
// Bremen's Arbeitnehmerkammer: pay below 250 € from 2002 to 2020 (the finance ministry's
// decrees of 2002 and 2003), judged on the pay `betrag` it levies on (the taxable pay without
// pension payments); from 2021 a marginal employment (levied only "ab einem Mindestgehalt von
// mehr als 520 Euro"). Saarland's Arbeitskammer: from 2004 a marginal employment under § 8
// SGB IV. Whether an employment is marginal (`geringfuegig`) the kind of employment of the
// month decides on the regular pay, a one-off payment neither giving nor taking it, and a
// short-term employment whatever its pay. The month, the payment's share, the transition zone
// and every side window read this one rule.
bool KammerbeitragsfreiesEntgelt(const Rechenstand& rs, double betrag, bool geringfuegig);

// The chamber rate a fill puts in force for the state chosen in `rs` and the year `jahrCode`
// (a new profile, a profile opened, the state chosen, a change of year): the start settings'
// rate where the file sets one, else the state's rate of the year; 0 for a state without a
// chamber. A rate the clerk typed is no fill's business.
float KammerSatzVorgabe(const Rechenstand& rs, int16_t jahrCode);

}  // namespace tarvex::core
