#pragma once

#include <string>

#include "comparisons/arrays/spaltenwert.hpp"
#include "core/tarif/rechenstand.hpp"

namespace tarvex::comparisons {

// The column heads of the table text and the printout: "vorher: ohne" and "nachher: mit"; in
// the following-year mode the two years with " ohne:" and " mit:", or with ":" alone when no
// amount is converted.
std::string Spaltenkopf(const core::Rechenstand& rs, bool nachher);

// The change of personnel costs as the employer view writes it: "+" before a rise.
inline std::string Aenderungstext(const Spaltenwert& aenderung) {
  return (aenderung.Betrag() > Currency{} ? "+" : "") + aenderung.text;
}

}  // namespace tarvex::comparisons
