#pragma once

#include <cstdint>
#include <optional>

#include "core/tarif/rechenstand.hpp"

namespace tarvex::core {

// Fills every entry of the per-year tables for the current RechenMonat.
void SVTabellenfuellen(Rechenstand& rs);

// The per-year tables as they stand in month `monat` (1..12) of every year: a rate that
// changed within a year reads its value of that month, e.g. December's for a one-off payment
// settled in the previous year.
const Jahrestabellen& TabellenImMonat(int16_t monat);

// What the year setter asks of the main window: the care label's fore colour (black,
// 0x00000000, for 1992-1994), nothing otherwise.
struct JahrSetzenErgebnis {
  std::optional<uint32_t> pflegeLabelFarbe;
};

// Sets the calculation year (code 92..123, clamped) and copies its parameters into the
// members the formulas read.
JahrSetzenErgebnis Berechnungsjahrsetzen(Rechenstand& rs, int16_t jahr);

// The care rate of 1996 in a month: 1.0 until June, 1.7 from July.
constexpr float PflegeSatz1996(int16_t monat) { return monat <= 6 ? 1.0f : 1.7f; }

// Hook after a year or month change; does nothing.
inline void Jahrnachlauf() {}

}  // namespace tarvex::core
