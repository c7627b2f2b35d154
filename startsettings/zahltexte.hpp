#pragma once

#include <cstddef>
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

// What a number of a start value may be: its range, the decimals it keeps (or halves), and
// how many characters its text may have.
struct Zahlregel {
  double von = 0, bis = 0;
  int stellen = 0;     // decimals kept
  bool halbe = false;  // counted in halves (one decimal, 0 or 5)
  size_t laenge = 0;   // characters at most; 0: any
};

// Why a text is no number the rule takes.
enum class Zahlfehler : uint8_t { KeineZahl, ZuLang, ZuVieleStellen, AusserhalbDesBereichs };

// Nothing when `text` is a number the rule takes, else why not (in this order: no number,
// too long, too many decimals, out of range). The text is read by the
// strict parser of typed amounts in the user's number format (a leading minus allowed, so
// that a negative number is out of range rather than no number) and compared with the
// range's ends in exact decimals.
std::optional<Zahlfehler> Zahlpruefen(const std::string& text, const platform::Separators& trenner,
                                      const Zahlregel& regel);

// What the rule takes, in words: "ganze Zahl von 1 bis 6", "0 bis 99,5 in halben Schritten",
// "0 bis 100 mit höchstens 2 Nachkommastellen".
std::string Zulaessig(const Zahlregel& regel, const platform::Separators& trenner);

// Rewrites the first foreign decimal separator of a stored number to the user's one ("."
// is foreign when the user writes ",", else ","), so files move between systems of either
// number format.
std::string TrennerAnpassen(const std::string& wert, const std::string& dezimaltrenner);

// A text as a 32-bit whole number (a colour value) in the user's number format, halves to
// the even neighbour; nothing when it is no number or lies outside the 32-bit range.
std::optional<int32_t> Langzahl(const std::string& text, const platform::Separators& trenner);

}  // namespace tarvex::startsettings
