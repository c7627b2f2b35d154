/*
 * Limits the clock's year to the computed range and writes years as digits.
 */
#include "storage/formate/starteinstellungen.hpp"

#include <algorithm>

#include "core/tarif/kalender.hpp"

namespace tarvex::storage {

int16_t JahrCodeDerUhr(const platform::DateTime& jetzt) {
  return core::JC(std::clamp(jetzt.year, core::kErstesJahr, core::kLetztesJahr));
}

std::string Jahrtext(int jahr) {
  std::string text;
  // Each round puts the last digit in front, so 987 becomes "0987".
  for (int i = 0; i < 4; ++i, jahr /= 10) text.insert(text.begin(), static_cast<char>('0' + jahr % 10));
  return text;
}

}  // namespace tarvex::storage
