#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "core/rechnung/lohn_basis.hpp"
#include "core/tarif/rechenstand.hpp"
#include "platform/numeric/currency.hpp"
#include "platform/numeric/variant.hpp"

namespace tarvex::tables {

using platform::Currency;
using platform::Variant;

// What the contributions overview reads of the last computation and its employer side, by
// the names of the overview's rows. "Number" members keep the type the computation left.
struct Abgabenwerte {
  // Employee: taxes with their one-off shares, flat taxes by column.
  Variant LStGesamt, SoliGesamt, KiStGesamt;
  float PauschalsteuerAN = 0, PauschalsteuerANMonat = 0, PauschalsteuerANEinmal = 0;
  float EinmalLSt = 0;
  Variant EinmalSoli = 0.0f, EinmalKiSt = 0.0f;  // to the cent, as the computation keeps them
  // Employee contributions including their one-off shares, and the one-off shares alone.
  float ANBeitragKV = 0, ANBeitragRV = 0, ANBeitragAV = 0, ANBeitragPV = 0, ANBeitragSV = 0;
  float EinmalANKV = 0, EinmalANRV = 0, EinmalANAV = 0, EinmalANPV = 0;
  float EinmalANKVZusatz = 0;  // the part of EinmalANKV charged beyond the general health rate
  float KammerBeitragMonat = 0, KammerEinmal = 0;
  // Employer.
  float AGAnteilKV = 0, AGAnteilRV = 0, AGAnteilAV = 0, AGAnteilPV = 0, AGBeitragSV = 0;
  float EinmalAGKV = 0, EinmalAGRV = 0, EinmalAGAV = 0, EinmalAGPV = 0;
  float AGPauschalsteuer = 0, EinmalPauschalsteuerAG = 0;
  double LAZArbeitgeberSV = 0;
  Variant UmlageU1, UmlageU2, UmlageBG, UmlageInsoU;
  Variant EinmalU1, EinmalU2, EinmalBG, EinmalInsoU;
};

// The values as the employer computation (Arbeitgeberrechnung) left them in the state and
// beside the main window's controls.
Abgabenwerte Abgabenwerte_aus(const core::Rechenstand& rs, const core::LohnBasisWerte& lohn);

// One value cell: its money text and the amount it shows (rounded as shown), which sums and
// differences of the printout take.
struct Abgabenzelle {
  std::string text;
  Currency betrag;
  friend bool operator==(const Abgabenzelle&, const Abgabenzelle&) = default;
};

// Rows of the employee block (MAN, JAN, SAN) and of the employer block (MAG, JAG, SAG).
inline constexpr int kANZeilen = 11;
inline constexpr int kAGZeilen = 10;
inline constexpr int kTauschtexte = 17;

// The employee rows by their captions ("Kirchen-St.", "Pauschal-St."), numbered from 0 in
// the order of the arrays; the window shows the flat tax above the tax sum.
struct ANZeile {
  enum : size_t {
    kLohnsteuer,
    kSoli,
    kKirchensteuer,
    kSteuersumme,
    kKV,
    kRV,
    kAV,
    kPV,
    kSVAN,
    kPauschalsteuer,
    kKammerbeitrag
  };
};

// The employer rows by their captions ("Pauschal-St. etc."), numbered from 0 in the order of
// the arrays; the window shows the flat taxes on top. The total row "Lohnnebenkosten" has
// its caption BezAG(kLohnnebenkosten) and its cells ALLM, ALLJ and ALLS.
struct AGZeile {
  enum : size_t { kKV, kRV, kAV, kPV, kSVAG, kPauschalsteuer, kU1, kU2, kBG, kInsoU, kLohnnebenkosten };
};
static_assert(ANZeile::kKammerbeitrag + 1 == kANZeilen && AGZeile::kLohnnebenkosten == kAGZeilen);

// The green totals of both sides: one per branch and the whole contributions.
struct Gesamtbeitrag {
  enum : size_t { kKV = 0, kRV = 1, kAV = 2, kPV = 3, kSV = 4, kAnzahl = 5 };
};

// The swapped cells of a net one-off payment by the cell they replace: the employer's plus
// and sum columns from KV to SV-AG (five each), its two totals, and the employee's sum
// column from KV to SV-AN (five).
struct Tauschtext {
  static constexpr size_t kAGPlus = 0, kAGSumme = 5, kAlleJahr = 10, kAlleSumme = 11, kANSumme = 12;
};

// Every cell of the overview with the three employee totals and the alternative texts.
struct Abgabenuebersicht {
  std::array<Abgabenzelle, kANZeilen> MAN, JAN, SAN;
  std::array<Abgabenzelle, kAGZeilen> MAG, JAG, SAG;
  Abgabenzelle ALLM, ALLJ, ALLS;
  // The green totals, "Fixed" texts without currency.
  std::array<Abgabenzelle, Gesamtbeitrag::kAnzahl> Gigant;
  // The employee's taxes and contributions of the month and of the plus column, and the
  // contributions of the plus column; none of them holds the chamber contribution. Singles
  // as the sums of singles give them, exact where a very large payment's taxes are more than a
  // single shows.
  Variant AbgabenANMonat = 0.0f, AbgabenANPlus = 0.0f, SVANPlus = 0.0f;
  // The part of the employee's health cell of the plus column charged beyond the general
  // rate, as a cell would show it.
  Currency KVZusatzPlus;
  // The cells that show a net one-off payment's employee contributions as the employer's.
  std::array<Abgabenzelle, kTauschtexte> AbgabenTauschtexte;
};

// The overview of `w` in the money texts of the calculation year of `rs` (currency word and
// separators). Each cell is computed from the values, never from another cell's text.
Abgabenuebersicht Abgabenuebersicht_fuellen(const Abgabenwerte& w, const core::Rechenstand& rs);

}  // namespace tarvex::tables
