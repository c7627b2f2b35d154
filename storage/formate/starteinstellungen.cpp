#include "storage/formate/starteinstellungen.hpp"

#include <algorithm>
#include <cmath>

#include "core/tarif/kalender.hpp"
#include "platform/numeric/conversions.hpp"
#include "platform/numeric/decimal_digits.hpp"
#include "platform/numeric/number_parse.hpp"

namespace tarvex::storage {

std::optional<int16_t> Ganzzahl(const std::string& text, const platform::Separators& trenner) {
  const auto zahl = platform::ParseLocaleNumber(text, trenner);
  if (!zahl) return std::nullopt;
  const double wert = platform::ToDouble(*zahl);
  // Beyond the range by more than the rounding could bring back.
  if (!std::isfinite(wert) || wert < -32768.5 || wert > 32767.5) return std::nullopt;
  try {
    return platform::ToInt16(wert);
  } catch (...) {
    return std::nullopt;
  }
}

std::optional<float> Einzelzahl(const std::string& text, const platform::Separators& trenner) {
  const auto zahl = platform::ParseLocaleNumber(text, trenner);
  if (!zahl) return std::nullopt;
  const float wert = platform::ToSingle(*zahl);
  if (!std::isfinite(wert)) return std::nullopt;
  return wert;
}

bool StartwertImBereich(const std::string& text, const platform::Separators& trenner, double von, double bis,
                        double schritt) {
  const auto zahl = platform::ParseLocaleNumber(text, trenner);
  if (!zahl) return false;
  double wert = 0;
  try {
    wert = platform::ToDouble(*zahl);
  } catch (...) {
    return false;  // beyond the double range
  }
  const double schritte = wert / schritt;
  return std::isfinite(wert) && wert >= von && wert <= bis && std::floor(schritte) == schritte;
}

std::string TrennerAnpassen(const std::string& wert, const std::string& dezimaltrenner) {
  const char fremd = dezimaltrenner == "," ? '.' : ',';
  const size_t stelle = wert.find(fremd);
  if (stelle == std::string::npos) return wert;
  return wert.substr(0, stelle) + dezimaltrenner + wert.substr(stelle + 1);
}

int16_t JahrCodeDerUhr(const platform::DateTime& jetzt) {
  return core::JC(std::clamp(jetzt.year, core::kErstesJahr, core::kLetztesJahr));
}

std::string Jahrtext(int jahr) {
  std::string text;
  for (int i = 0; i < 4; ++i, jahr /= 10) text.insert(text.begin(), static_cast<char>('0' + jahr % 10));
  return text;
}

}  // namespace tarvex::storage
