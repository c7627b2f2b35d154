/*
 * Pairs a money text with the amount read back from it; an amount is first written as text and
 * then takes the same path.
 */
#include "comparisons/arrays/spaltenwert.hpp"

#include <stdexcept>

#include "core/tarif/betragstext.hpp"
#include "platform/numeric/number_parse.hpp"

namespace tarvex::comparisons {

Currency Spaltenwert::Betrag() const {
  if (!betrag) throw std::runtime_error("Der Vergleichswert „" + text + "“ ist kein Betrag.");
  return *betrag;
}

Spaltenwert Spaltenwert_lesen(const core::Rechenstand& rs, std::string text) {
  Spaltenwert wert{std::move(text), std::nullopt};
  // With German separators "1.234,56  €" loses three characters and gives 1234.56; if cutting or
  // parsing fails, betrag stays empty.
  if (const auto kopf = core::OhneLetzteZeichen(wert.text, 3)) {
    if (const auto zahl = platform::ParseLocaleNumber(*kopf, rs.separators)) wert.betrag = platform::ToCurrency(*zahl);
  }
  return wert;
}

Spaltenwert Spaltenwert_von(const core::Rechenstand& rs, const platform::Variant& betrag) {
  return Spaltenwert_lesen(rs, core::Betragstext(rs, betrag));
}

}  // namespace tarvex::comparisons
