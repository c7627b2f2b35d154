#include "startsettings/zahltexte.hpp"

#include <cmath>
#include <limits>

#include "platform/numeric/conversions.hpp"
#include "platform/numeric/number_parse.hpp"

namespace tarvex::startsettings {

namespace {

// A whole number of type T, halves to the even neighbour as `umwandeln` rounds; nothing
// beyond T's range by more than the rounding could bring back.
template <typename T, typename Umwandeln>
std::optional<T> Ganze(const std::string& text, const platform::Separators& trenner, Umwandeln umwandeln) {
  const auto zahl = platform::ParseLocaleNumber(text, trenner);
  if (!zahl) return std::nullopt;
  // A number beyond the double range (1e309) is no number here, as any other bad text.
  const std::optional<double> doppelt = platform::ToDoubleIfInRange(*zahl);
  if (!doppelt) return std::nullopt;
  const double wert = *doppelt;
  constexpr double unten = std::numeric_limits<T>::min() - 0.5, oben = std::numeric_limits<T>::max() + 0.5;
  if (!std::isfinite(wert) || wert < unten || wert > oben) return std::nullopt;
  try {
    return umwandeln(wert);
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace

std::optional<int16_t> Ganzzahl(const std::string& text, const platform::Separators& trenner) {
  return Ganze<int16_t>(text, trenner, [](double wert) { return platform::ToInt16(wert); });
}

std::optional<int32_t> Langzahl(const std::string& text, const platform::Separators& trenner) {
  return Ganze<int32_t>(text, trenner, [](double wert) { return platform::ToInt32(wert); });
}

std::optional<float> Einzelzahl(const std::string& text, const platform::Separators& trenner) {
  const auto zahl = platform::ParseLocaleNumber(text, trenner);
  if (!zahl) return std::nullopt;
  // Beyond the single range (1e39) counts as no number, so the key takes its default.
  const std::optional<float> wert = platform::ToSingleIfInRange(*zahl);
  if (!wert || !std::isfinite(*wert)) return std::nullopt;
  return wert;
}

bool StartwertImBereich(const std::string& text, const platform::Separators& trenner, double von, double bis,
                        double schritt) {
  const auto zahl = platform::ParseLocaleNumber(text, trenner);
  const std::optional<double> wert = zahl ? platform::ToDoubleIfInRange(*zahl) : std::nullopt;
  if (!wert) return false;
  const double schritte = *wert / schritt;
  return std::isfinite(*wert) && *wert >= von && *wert <= bis && std::floor(schritte) == schritte;
}

std::string TrennerAnpassen(const std::string& wert, const std::string& dezimaltrenner) {
  const char fremd = dezimaltrenner == "," ? '.' : ',';
  const size_t stelle = wert.find(fremd);
  if (stelle == std::string::npos) return wert;
  return wert.substr(0, stelle) + dezimaltrenner + wert.substr(stelle + 1);
}

}  // namespace tarvex::startsettings
