#pragma once

#include <cstdint>
#include <optional>

#include "core/tarif/rechenstand.hpp"

namespace tarvex::dialogs {

// What the tab of the company pension holds when the splits are derived: the values of its
// boxes (a text that is no number counts 0).
struct DVBoxen {
  double direktVers = 0;   // monthly direct-insurance contribution
  double sonstAbzug1 = 0;  // net item 2, where the company-pension window puts its amount (negative)
};

// The tax-free and SV-free parts of the direct insurance and of the employee-financed
// company pension, and the flags the derivation corrects. A box without a value here keeps
// its text.
struct DVAufteilung {
  double steuerfrei3 = 0;             // direct insurance: tax-free
  double svFrei3 = 0;                 // direct insurance: SV-free
  std::optional<double> steuerFrei2;  // company pension: tax-free (Pensionskasse, Pensionsfonds)
  std::optional<double> svFrei2;      // company pension: SV-free (U-Kasse, Pensionskasse, Pensionsfonds)
  int16_t dvNeuesRecht = 0;           // the law of the direct insurance: the tax-free one exists from 2004
  int16_t bavNurSteuerfrei = 0;       // before 2005 no vehicle takes the extra amount only
  bool summeZuHoch = false;           // from 2005: the tax-free company-pension amounts exceed 4 % + E
  bool svfreiBAVNull = false;         // the stored tax-free company-pension amount is 0: so is its SV-free part
};

// The splits of the direct insurance and the company pension for the calculation state and
// the tab's boxes. Pure: the caller writes the result.
DVAufteilung DVAnpassung(const core::Rechenstand& rs, const DVBoxen& boxen);

}  // namespace tarvex::dialogs
