#pragma once

#include <array>
#include <string>

#include "comparisons/arrays/variantenspalten.hpp"
#include "core/tarif/rechenstand.hpp"
#include "platform/numeric/variant.hpp"

namespace tarvex::comparisons::variants {

// The rows of the comparison table, top to bottom.
enum Zeile : int {
  kSteuern,
  kSoliBei,
  kKirchSteuer,
  kPauschAnz,
  kKrankBei,
  kRentBei,
  kArbeitslosBei,
  kPflegeBei,
  kSonstigZuegli,  // the amount row: contribution, raise or nominal payment
  kEffektiv,
  kNettoE,
  kNettoMehr,  // columns 1 to 3 only
  kNettoP,
  kPerswen,  // columns 1 to 3 only
  kZeilen
};

// A money text as a panel shows it, with the amount it shows (rounded as shown), so that
// differences of the table are differences of what the user reads. An empty text holds no
// amount.
struct Zelle {
  std::string text;
  double betrag = 0;
  bool Leer() const { return text.empty(); }
  friend bool operator==(const Zelle&, const Zelle&) = default;
};

// One column of the table, a cell per row.
using Spalte = std::array<Zelle, kZeilen>;

// A caption read back: the amount of its text without the three-character currency suffix,
// in the user's number format; a text that is no amount text counts as 0.
Zelle Geldtext(const core::Rechenstand& rs, std::string text);
// The money text of an amount (a single shown by its 7 significant digits, a double by 15).
Zelle Geld(const core::Rechenstand& rs, const platform::Variant& betrag);
// A difference against column 0: "+" in front when it is positive; zero and negative
// amounts as their money text.
Zelle Differenz(const core::Rechenstand& rs, double betrag);
// "-" put in front of the money text of an amount, whatever its sign (none before a text
// that shows zero); the cell holds -betrag.
Zelle Abfluss(const core::Rechenstand& rs, double betrag);

// The variant comparison's slots in the program's comparison result arrays: a vehicle's column
// (list index 0..6, 7 the base without a vehicle) stored into its slot, and read back.
void Slot_ablegen(Variantenspalten& v, int slot, const Spalte& s);
Spalte Slot_lesen(const Variantenspalten& v, int slot);

}  // namespace tarvex::comparisons::variants
