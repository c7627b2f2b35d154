#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "comparisons/arrays/variantenspalten.hpp"
#include "core/tarif/rechenstand.hpp"

namespace tarvex::comparisons {

// What one before/after comparison left for its window, fixed when the runs end: the before
// state's gross caption, the conversion amount as shown (money text of the entered amount),
// the subsidy and the VWL choice of the runs, and the VWL captions of both columns.
struct Vornachstand {
  std::string bruttoText;
  Spaltenwert anlage;
  float zuschuss = 0;      // S: the employer's subsidy of the runs
  int16_t vwlBleibt = 1;   // B: 1 the VWL stay, 0 dissolved into the conversion
  std::string vwlVorher;   // VWL(0): the whole VWL of the profile
  std::string vwlNachher;  // VWL(1): VorNachVWLBleibt x VWLBetrag
};

// The window's two views: the employee's deductions and net, or the employer's shares and
// personnel costs.
enum class Vornachsicht : int16_t { Arbeitnehmer = 0, Arbeitgeber = 1 };

// One table row: the before and the after cell, each a text with the amount it shows.
struct Vornachzeile {
  Spaltenwert vorher, nachher;
};

// Every figure of the before/after table as the window, its clipboard text and its printout
// show it, formed once from the numbers of the comparison (never from captions read back).
struct Vornachtabelle {
  int16_t slot = 0;    // the slot column 1 shows: 7 for the §3 Nr. 63 group with "<"
  int16_t agSlot = 0;  // the scheme's own slot, which the employer view shows
  Spaltenwert brutto;  // G: the before state's gross
  float k = 0;         // K: the conversion that counts in "Entgeltumwandlung" and "Steuerbrutto"
  Vornachzeile bruttoentgelt, zuschuesse;
  Spaltenwert umwandlung;  // "Entgeltumwandlung" (after column only)
  Vornachzeile steuerbrutto;
  // The ten rows of the window in both views.
  Vornachzeile steuern, soli, kirche, pausch, kv, rv, av, pv, vwl, netto;
  Vornachzeile steuersumme, svsumme;
  // Employer view: the levies U1, U2, U3 (insolvency) and the accident insurance of each
  // column's run; a row of its own only when any levy is on (`umlagenZeigen`).
  Vornachzeile umlagen;
  bool umlagenZeigen = false;
  // The VWL and pension rows of the text and the printout.
  Vornachzeile vwlGesamt, vwlZuschuss, bavGesamt, bavZuschuss;
  std::string bavZuschussTitel;  // "BAV AG-Zuschuss" (VWL kept) or "BAV AG-Anteil" (dissolved)
  // Net reduction and saving (employee view); the change of personnel costs P1 - P0 (employer
  // view, where there is no saving).
  Spaltenwert effektiv, nettoMehr;
  // The employer's part of the saving's label: S, plus V when the VWL are dissolved.
  float agTeil = 0;
};

// One row of the table text and the printout: its title, its cells, and whether an empty
// line follows it.
struct Titelzeile {
  std::string titel;
  const Vornachzeile* zeile;
  bool absatz = false;
};
// The rows from "Steuerbrutto" to the employer's pension part, in their order (the flat-tax
// row fifth); in the employer view with levies on, the row "Umlagen" after the contributions'
// sum.
std::vector<Titelzeile> Betragszeilen(const Vornachtabelle& t);
inline constexpr size_t kPauschalzeile = 4;
inline constexpr size_t kSVSummenzeile = 10;

// The slot column 1 shows for scheme `wahl` (0..5) and the commitment option (0 "<", 1 "=> 2005").
int16_t Vornachslot(int16_t wahl, int16_t zusage);

// The table of scheme `wahl` with the commitment option `zusage` in view `sicht`, from the
// calculation state `rs` (the profile as it stands: the runs never changed it), the arrays
// the runs filled, and what they left for the window.
//  - K: the §3 Nr. 63 group counts A up to L + Z (L the 4 % limit and Z the additional
//    tax-free amount of the year the runs computed, the following year in that mode; no Z for
//    the column without it, shown with "<"); DV §40b counts A up to the §40b limit in every
//    year (146 € from 2002, 284 DM before); the support fund and the working-time account
//    count A.
//  - "Steuerbrutto" includes the benefit in kind before and after.
//  - Employer view: no taxes and no VWL; the employer's flat tax in the flat-tax row; its
//    health, pension, unemployment and care shares and the levies; personnel costs P0 and P1
//    as the main window computes them (levies included), from slot 6 and the scheme's own
//    slot. Every row shows the run of its column's personnel costs, so gross, subsidies,
//    taxes, contributions and levies add up to them.
Vornachtabelle Vornachtabelle_bilden(const core::Rechenstand& rs, const Variantenspalten& spalten,
                                     const Vornachstand& stand, int16_t wahl, int16_t zusage, Vornachsicht sicht);

// True when the commitment options show for scheme `wahl`: the §3 Nr. 63 group from 2005 with
// an amount above the 4 % limit of the year the runs compute (the following year in that mode;
// exactly 4 % hides them).
bool Zusage_anzeigen(const core::Rechenstand& rs, int16_t wahl, const Spaltenwert& anlage);

// The following-year mode of the window, the text and the printout: the option set and a
// calculation year up to 2020.
bool Folgejahrmodus(const core::Rechenstand& rs);

}  // namespace tarvex::comparisons
