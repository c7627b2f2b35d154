#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/rechnung/lohn_basis.hpp"
#include "core/tarif/rechenstand.hpp"
#include "platform/numeric/currency.hpp"

namespace tarvex::comparisons {

// One cell of the staffel table: the money text it shows and the amount of that text
// (rounded as shown), so that sums and differences are formed from what is shown. An empty
// cell has an empty text and the amount 0.
struct Staffelzelle {
  std::string text;
  platform::Currency betrag;
};

inline constexpr int kStaffelspalten = 4;  // "bisher", stage 1, stage 2, stage 3
inline constexpr int kStaffelzeilen = 16;

// The rows of the table, as the window shows them.
namespace zeile {
inline constexpr int kBrutto = 0, kVWLZuschuss = 1, kBAV = 2, kBAVZuschuss = 3, kLohnsteuer = 4, kSoli = 5, kKirche = 6,
                     kPauschal = 7, kKV = 8, kRV = 9, kAV = 10, kPV = 11, kVWL = 12, kNetto = 13, kAufwand = 14,
                     kErsparnis = 15;
}

using Staffelspalte = std::array<Staffelzelle, kStaffelzeilen>;

// The result of one staffel run: the current pay ("bisher", column 0) beside the three stages,
// in the employee's and the employer's view, and the amounts the window and the report
// compute with.
struct Staffeltabelle {
  // Without a "{}" initialiser: every cell starts empty anyway, and clang 14 crashes on the
  // value-initialisation of these nested arrays of text cells.
  std::array<Staffelspalte, kStaffelspalten> StaffelText;    // employee view
  std::array<Staffelspalte, kStaffelspalten> StaffelAGText;  // employer view (rows 4-11, 13, 14)
  // The employer's health, pension, unemployment and care contributions and flat tax per
  // column, and the personnel costs as the computation shows them (levies included).
  std::array<std::array<platform::Currency, 4>, kStaffelspalten> StaffelWerte{};
  std::array<platform::Currency, kStaffelspalten> StaffelAGPausch{};
  std::array<platform::Currency, kStaffelspalten> Personalkosten{};
  // The gross without the employer VWL part, raised by it when the VWL is dissolved; the net
  // of column 0; per column the taxable gross less the benefit in kind and a contained
  // employer VWL part.
  platform::Currency StaffelBasisBrutto;
  platform::Currency StaffelBasisNetto;
  std::array<platform::Currency, kStaffelspalten> StaffelBrutto{};
  // The employer VWL part and the VWL total at the start of the run.
  float StaffelVWLAGMerk = 0;
  float StaffelVWLMerk = 0;
};

// The amount of a money text: the text without its three-character currency suffix, read in
// the number format of `rs`. A text that shows no amount throws a German run-time error
// naming it.
platform::Currency Betrag_des_Geldtexts(const core::Rechenstand& rs, const std::string& text);

// A cell of the money text of `betrag` (any number).
Staffelzelle Geldzelle(const core::Rechenstand& rs, const platform::Variant& betrag);

// Copies the results of the recomputation just made (`rs` and `lohn` of the computation copy,
// which carries the staffel inputs) into column `spalte` 0..3; any other column changes
// nothing.
void WerteReihe(Staffeltabelle& t, int spalte, const core::Rechenstand& rs, const core::LohnBasis& lohn);

// Fills the employer view once all four columns are collected: taxes 0, the employer's flat
// tax and contributions, the personnel costs and their change. For the working-time account
// the stages keep the employer's contributions of column 0 (they are due when the account
// pays out). `rs` is the profile's state (the staffel inputs, the employer VWL part).
void Arbeitgebersicht_fuellen(Staffeltabelle& t, const core::Rechenstand& rs);

}  // namespace tarvex::comparisons
