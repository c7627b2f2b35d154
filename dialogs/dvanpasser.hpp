#pragma once

#include <cstdint>

#include "core/tarif/rechenstand.hpp"

namespace tarvex::dialogs {

// What the tab of the company pension holds before the close takes it: the values of its
// boxes (a text that is no number counts 0).
struct DVBoxen {
  double direktVers = 0;   // monthly direct-insurance contribution
  double sonstAbzug1 = 0;  // net item 2, where the company-pension window puts its amount (negative)
};

// What the tab shows of the company pension: the parts the recomputation derives for the
// amounts in the boxes, and the display flags the year allows.
struct DVAufteilung {
  double steuerfrei3 = 0;        // direct insurance: tax-free
  double svFrei3 = 0;            // direct insurance: SV-free
  double steuerFrei2 = 0;        // company pension: tax-free (§ 3 Nr. 63)
  double pauschal2 = 0;          // company pension: a Pensionskasse's part flat-taxed under § 40b (up to 2004)
  double svFrei2 = 0;            // company pension: SV-free
  int16_t dvNeuesRecht = 0;      // the law of the direct insurance: the tax-free one exists from 2005
  int16_t bavNurSteuerfrei = 0;  // before 2005 no vehicle takes the extra amount only
};

// The parts for the calculation state and the tab's boxes. Pure: the caller shows the result.
DVAufteilung DVAnpassung(const core::Rechenstand& rs, const DVBoxen& boxen);

}  // namespace tarvex::dialogs
