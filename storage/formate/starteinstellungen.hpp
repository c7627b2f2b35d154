#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/numeric/separators.hpp"
#include "platform/services/desktop_services.hpp"

namespace tarvex::storage {

// A text as a 16-bit whole number in the user's number format, halves to the even
// neighbour; nothing when it is no number or lies outside -32768..32767.
std::optional<int16_t> Ganzzahl(const std::string& text, const platform::Separators& trenner);

// A text as a single-precision number in the user's number format; nothing when it is none.
std::optional<float> Einzelzahl(const std::string& text, const platform::Separators& trenner);

// Whether a start value is a number from `von` to `bis` in steps of `schritt` (1: whole
// numbers, 0.5: halves), read in the user's number format.
bool StartwertImBereich(const std::string& text, const platform::Separators& trenner, double von, double bis,
                        double schritt = 1);

// Rewrites the first foreign decimal separator of a stored number to the user's one ("."
// is foreign when the user writes ",", else ","), so files move between systems of either
// number format.
std::string TrennerAnpassen(const std::string& wert, const std::string& dezimaltrenner);

// The calculation year (year minus 1900) a new profile takes from the clock: the program
// computes 1992 to 2023, so a clock outside that range gives the nearest end.
int16_t JahrCodeDerUhr(const platform::DateTime& jetzt);

// A year as four digits, for captions ("2023").
std::string Jahrtext(int jahr);

}  // namespace tarvex::storage
