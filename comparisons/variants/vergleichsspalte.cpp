#include "comparisons/variants/vergleichsspalte.hpp"

#include <utility>

#include "core/tarif/betragstext.hpp"
#include "platform/numeric/decimal_digits.hpp"
#include "platform/numeric/number_parse.hpp"

namespace tarvex::comparisons::variants {

Zelle Geldtext(const core::Rechenstand& rs, std::string text) {
  Zelle z{std::move(text), 0};
  if (const auto zahl = core::OhneLetzteZeichen(z.text, 3)) {
    if (const auto ziffern = platform::ParseLocaleNumber(*zahl, rs.separators)) z.betrag = platform::ToDouble(*ziffern);
  }
  return z;
}

Zelle Geld(const core::Rechenstand& rs, double betrag) { return Geldtext(rs, core::Betragstext(rs, betrag)); }

Zelle Differenz(const core::Rechenstand& rs, double betrag) {
  Zelle z = Geld(rs, betrag);
  if (z.betrag > 0) z.text = "+" + z.text;
  return z;
}

Zelle Abfluss(const core::Rechenstand& rs, double betrag) {
  Zelle z = Geld(rs, betrag);
  z.text = "-" + z.text;
  z.betrag = -z.betrag;
  return z;
}

}  // namespace tarvex::comparisons::variants
