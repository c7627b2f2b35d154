#pragma once

#include <optional>
#include <string>

#include "core/tarif/rechenstand.hpp"

namespace tarvex::core {

// Whether the amounts of a state converted into DM stay within what their boxes take: every
// box takes as many marks as euros (a month's amount up to 99.999,99, a year's up to
// 9.999.999), and a profile file holds no more, so a crossing that would give more is refused
// like a typed amount. `dm` holds the amounts already converted; the gross is judged apart.
// The message's reason where one goes beyond, up to the limit in marks ("ein Jahresbetrag
// (Einmalzahlung, Brutto bisher oder Jahresfreibetrag) in DM größer als 9.999.999"), else
// nothing.
std::optional<std::string> DMBetragUeberGrenze(const Rechenstand& dm);

}  // namespace tarvex::core
