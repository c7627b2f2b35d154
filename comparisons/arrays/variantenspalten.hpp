#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "comparisons/arrays/spaltenwert.hpp"
#include "core/rechnung/lohn_basis.hpp"
#include "core/rechnung/rechenkopie.hpp"
#include "core/tarif/rechenstand.hpp"

namespace tarvex::comparisons {

// The comparison result arrays: per variant slot the result panels' texts (each with the
// amount it shows) and, for the before/after comparison, the employer's shares as numbers;
// beside them the before state of the before/after comparison. The program keeps one
// instance for its whole run; it starts empty and is never cleared. Three comparisons fill
// it, each numbering the slots its own way, and each reads only slots it has just written:
//  - the variant comparison: the vehicle's list index 0..6, 7 the base profile;
//  - the before/after comparison: 0 DV §40b, 1 U-Kasse, 2 Pensionskasse, 3 Pensionsfonds,
//    4 LAZ-Konto, 5 DV §3 Nr. 63, 6 the before state, 7 the Pensionskasse group without the
//    additional tax-free amount of commitments from 2005;
//  - the statistics: calendar year minus 1992 (0..15; 16 is never written).
class Variantenspalten {
 public:
  static constexpr size_t kJahresplaetze = 17;  // 0..16
  static constexpr size_t kPlaetze = 8;         // 0..7
  static constexpr size_t kAGPlaetze = 9;       // 0..8, 8 never written
  // The before/after comparison's slot of the before state.
  static constexpr int16_t kVorherPlatz = 6;

  using Texte = std::array<Spaltenwert, kJahresplaetze>;
  using Slottexte = std::array<Spaltenwert, kPlaetze>;
  using Anteile = std::array<Currency, kAGPlaetze>;

  // Captions of the result panels: wage tax, surcharge, church tax, flat taxes, the
  // employee's health, pension, unemployment and care contributions, net payout, personnel
  // costs, gross (statistics) and child benefit (statistics).
  Texte VglSteuern, VglSoliBei, VglKirchSteuer, VglPauschAnz, VglKrankBei, VglRentBei, VglArbeitslosBei, VglPflegeBei,
      VglNettoE, VglNettoP, VglBrutto, VglKindergeld;
  // The comparison amount with reversed sign (variant comparison), the effective amount or
  // net reduction, the change of the net payout, the change of the personnel costs
  // (variant comparison).
  Slottexte VglSonstigZuegli, VglEffektiv, VglNettoMehr, VglPerswen;
  // The employer's health, pension, unemployment and care shares and the flat wage tax it
  // bears, after the slot's recomputation (before/after comparison); on a working-time
  // account with the employer's contributions on the amount paid in. Beside them the levies
  // of the employer's personnel costs: U1, U2, the insolvency levy U3 and the accident
  // insurance, with those on an amount paid into a working-time account.
  Anteile VglAGKV{}, VglAGRV{}, VglAGAV{}, VglAGPV{}, VglAGPausch{}, VglUmlagen{};
  // Per statistics year: average health rate in percent, tariff wage index and consumer
  // price index (1992 = 100).
  std::array<float, kJahresplaetze> HistKVSatz{}, HistTarifIndex{}, HistPreisIndex{};

  // The before state of the before/after comparison: the panels' captions and the
  // employer's shares.
  Spaltenwert VorherSteuern, VorherSoliBei, VorherKirchSteuer, VorherPauschAnz, VorherKrankBei, VorherRentBei,
      VorherArbeitslosBei, VorherPflegeBei, VorherNettoE;
  Currency VorherAGKV{}, VorherAGRV{}, VorherAGAV{}, VorherAGPV{}, VorherAGPausch{}, VorherUmlagen{};

  // Collects one before/after slot (0..5 or 7) from the results of the last recomputation
  // of `lohn` with the state `rs`: the eight deduction captions, the net and the personnel
  // costs (the employer view's total); the net
  // reduction against slot 6 (filled before by the before column), positive when the net
  // falls; the net advantage |VergleichBetrag| minus that reduction, the amount with its full
  // precision and the reduction as shown; the employer's shares as currency.
  void Datensammlung3(int16_t slot, const core::Rechenstand& rs, const core::LohnBasis& lohn);
  void Datensammlung3(int16_t slot, const core::Rechenkopie& kopie) { Datensammlung3(slot, kopie.rs, kopie.lohn); }

  // Stores the captions of the gross, the eight deductions, the net and the personnel costs
  // at a statistics index (calendar year minus 1992).
  void Datensammlung2(int16_t index, const core::Rechenstand& rs, const core::LohnBasis& lohn);
  void Datensammlung2(int16_t index, const core::Rechenkopie& kopie) { Datensammlung2(index, kopie.rs, kopie.lohn); }

  // The before state from the results of `lohn`: the captions into the Vorher* values and
  // the employer's shares as currency; the net and personnel costs into slot 6.
  void VorherFesthalten(const core::Rechenstand& rs, const core::LohnBasis& lohn);

 private:
  // The eight deduction captions of `lohn` at index i of their arrays.
  void AbzuegeAblegen(size_t i, const core::Rechenstand& rs, const core::LohnBasis& lohn);
};

}  // namespace tarvex::comparisons
