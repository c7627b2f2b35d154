/*
 * Clamps the clock's year before encoding it, and builds year captions digit by digit.
 */
#include "core/rechnung/jahr_der_uhr.hpp"

#include <algorithm>

#include "core/tarif/kalender.hpp"

namespace tarvex::core {

int16_t JahrCodeDerUhr(const platform::DateTime& jetzt) {
  return JC(std::clamp(jetzt.year, kErstesJahr, kLetztesJahr));
}

std::string Jahrtext(int jahr) {
  std::string text;
  // The last digit comes off first, so each goes in front; 987 gives "0987".
  for (int i = 0; i < 4; ++i, jahr /= 10) text.insert(text.begin(), static_cast<char>('0' + jahr % 10));
  return text;
}

}  // namespace tarvex::core
