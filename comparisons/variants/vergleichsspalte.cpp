/*
 * Turns amounts into cells that pair a display text with a number, and moves whole columns of such
 * cells into and out of the slots of Variantenspalten. Every money cell passes through Geldtext,
 * which reads the number back from the text, so the two agree. Slot_ablegen and Slot_lesen share
 * Slotwert as their one mapping from row to array.
 */
#include "comparisons/variants/vergleichsspalte.hpp"

#include <utility>

#include "core/tarif/betragstext.hpp"
#include "platform/numeric/decimal_digits.hpp"
#include "platform/numeric/number_parse.hpp"

namespace tarvex::comparisons::variants {

Zelle Geldtext(const core::Rechenstand& rs, std::string text) {
  Zelle z{std::move(text), 0};
  // The last three characters are cut before parsing: with a decimal comma, "12,50 DM" gives 12.5.
  // If cutting or parsing fails, the amount stays 0 and the text is kept.
  if (const auto zahl = core::OhneLetzteZeichen(z.text, 3)) {
    if (const auto ziffern = platform::ParseLocaleNumber(*zahl, rs.separators)) z.betrag = platform::ToDouble(*ziffern);
  }
  return z;
}

Zelle Geld(const core::Rechenstand& rs, const platform::Variant& betrag) {
  return Geldtext(rs, core::Betragstext(rs, betrag));
}

Zelle Differenz(const core::Rechenstand& rs, double betrag) {
  Zelle z = Geld(rs, betrag);
  // The test uses the amount read back from the text, so a tiny gain that displays as zero gets no
  // plus sign.
  if (z.betrag > 0) z.text = "+" + z.text;
  return z;
}

Zelle Abfluss(const core::Rechenstand& rs, double betrag) {
  Zelle z = Geld(rs, betrag);
  z.text = core::Abzugstext(z.text);
  // A text that reads as 50 leaves here with the amount -50.
  z.betrag = -z.betrag;
  return z;
}

namespace {

// The element of a row at a slot: the panel captions' arrays hold every row but the four the
// comparison forms itself. `V` is the arrays, const or not.
template <class V>
auto& Slotwert(V& v, int zeile, size_t slot) {
  switch (zeile) {
    case kSteuern:
      return v.VglSteuern.at(slot);
    case kSoliBei:
      return v.VglSoliBei.at(slot);
    case kKirchSteuer:
      return v.VglKirchSteuer.at(slot);
    case kPauschAnz:
      return v.VglPauschAnz.at(slot);
    case kKrankBei:
      return v.VglKrankBei.at(slot);
    case kRentBei:
      return v.VglRentBei.at(slot);
    case kArbeitslosBei:
      return v.VglArbeitslosBei.at(slot);
    case kPflegeBei:
      return v.VglPflegeBei.at(slot);
    case kSonstigZuegli:
      return v.VglSonstigZuegli.at(slot);
    case kEffektiv:
      return v.VglEffektiv.at(slot);
    case kNettoE:
      return v.VglNettoE.at(slot);
    case kNettoMehr:
      return v.VglNettoMehr.at(slot);
    case kNettoP:
      return v.VglNettoP.at(slot);
    // Stands for the personnel cost change; a newly added row needs its own case, or it would
    // overwrite this one.
    default:
      return v.VglPerswen.at(slot);
  }
}

}  // namespace

void Slot_ablegen(Variantenspalten& v, int slot, const Spalte& s) {
  for (int z = 0; z < kZeilen; ++z) {
    const Zelle& zelle = s[static_cast<size_t>(z)];
    Spaltenwert wert{zelle.text, std::nullopt};
    // An empty cell is stored without an amount, which keeps it distinct from a real zero;
    // Slot_lesen turns the missing amount into 0.
    if (!zelle.Leer()) wert.betrag = platform::Currency::FromDouble(zelle.betrag);
    Slotwert(v, z, static_cast<size_t>(slot)) = std::move(wert);
  }
}

Spalte Slot_lesen(const Variantenspalten& v, int slot) {
  Spalte s{};
  for (int z = 0; z < kZeilen; ++z) {
    const Spaltenwert& wert = Slotwert(v, z, static_cast<size_t>(slot));
    s[static_cast<size_t>(z)] = Zelle{wert.text, wert.betrag ? wert.betrag->ToDouble() : 0};
  }
  return s;
}

}  // namespace tarvex::comparisons::variants
