#include "startsettings/zahltexte.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/ini/text_encoding.hpp"
#include "platform/numeric/conversions.hpp"
#include "platform/numeric/decimal_digits.hpp"
#include "platform/numeric/exact_decimal.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/number_parse.hpp"
#include "platform/numeric/variant.hpp"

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

std::optional<Zahlfehler> Zahlpruefen(const std::string& text, const platform::Separators& trenner,
                                      const Zahlregel& regel) {
  const std::optional<platform::DecimalDigits> zahl = platform::ParseStrictAmount(text, trenner, true);
  if (!zahl) return Zahlfehler::KeineZahl;
  if (regel.laenge > 0 && platform::FirstCharacters(text, regel.laenge).size() < text.size()) {
    return Zahlfehler::ZuLang;
  }
  // The digits after the point, exactly as written less trailing zeros ("1,50" keeps one).
  const int stellen = std::max(0, static_cast<int>(zahl->digits.size()) - zahl->pointPos);
  if (regel.halbe ? stellen > 1 || (stellen == 1 && zahl->digits.back() != '5') : stellen > regel.stellen) {
    return Zahlfehler::ZuVieleStellen;
  }
  // Far more whole digits than any end has: out of range before an exact comparison.
  if (zahl->pointPos > 18) return Zahlfehler::AusserhalbDesBereichs;
  const platform::ExactDecimal wert = platform::ExactDecimal::Parse(platform::ToPlainDotText(*zahl));
  if (wert < platform::ExactDecimal::FromDouble(regel.von) || wert > platform::ExactDecimal::FromDouble(regel.bis)) {
    return Zahlfehler::AusserhalbDesBereichs;
  }
  return std::nullopt;
}

std::string Zulaessig(const Zahlregel& regel, const platform::Separators& trenner) {
  const std::string spanne = platform::PlainNumberText(platform::Variant(regel.von), trenner) + " bis " +
                             platform::PlainNumberText(platform::Variant(regel.bis), trenner);
  if (regel.halbe) return spanne + " in halben Schritten";
  if (regel.stellen == 0) return "ganze Zahl von " + spanne;
  return spanne + " mit höchstens " +
         (regel.stellen == 1 ? std::string("einer Nachkommastelle")
                             : std::to_string(regel.stellen) + " Nachkommastellen");
}

std::string TrennerAnpassen(const std::string& wert, const std::string& dezimaltrenner) {
  const char fremd = dezimaltrenner == "," ? '.' : ',';
  const size_t stelle = wert.find(fremd);
  if (stelle == std::string::npos) return wert;
  return wert.substr(0, stelle) + dezimaltrenner + wert.substr(stelle + 1);
}

}  // namespace tarvex::startsettings
