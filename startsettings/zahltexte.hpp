#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/numeric/separators.hpp"

// Numbers as the start settings hold them: texts in the user's number format.
namespace tarvex::startsettings {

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

// A text as a 32-bit whole number (a colour value) in the user's number format, halves to
// the even neighbour; nothing when it is no number or lies outside the 32-bit range.
std::optional<int32_t> Langzahl(const std::string& text, const platform::Separators& trenner);

}  // namespace tarvex::startsettings
