#pragma once

#include <optional>
#include <string>

#include "core/tarif/rechenstand.hpp"
#include "platform/numeric/currency.hpp"
#include "platform/numeric/variant.hpp"

namespace tarvex::comparisons {

using platform::Currency;

// One text of a comparison slot with the amount it shows: the money text as the panel
// showed it (amount, thousands separators, two decimals, three-character currency suffix)
// and beside it that amount as read back from the text. Differences formed from the amounts
// therefore equal differences of the texts, to the cent.
struct Spaltenwert {
  std::string text;                // empty while no comparison has written the element
  std::optional<Currency> betrag;  // nothing when the text shows no amount

  bool leer() const { return text.empty(); }
  // The amount, for a reader that relies on a money text; a text without one is a fault of
  // whoever wrote it, reported as a German run-time error naming the text.
  Currency Betrag() const;
  friend bool operator==(const Spaltenwert&, const Spaltenwert&) = default;
};

// A caption taken as it stands: its amount is the text without its last three characters,
// read with the user's separators (grouping and a leading sign allowed).
Spaltenwert Spaltenwert_lesen(const core::Rechenstand& rs, std::string text);
// An amount written as money text of the calculation year, with the amount the text shows.
Spaltenwert Spaltenwert_von(const core::Rechenstand& rs, const platform::Variant& betrag);

}  // namespace tarvex::comparisons
