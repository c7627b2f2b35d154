#pragma once

#include <cstdint>

namespace tarvex::core {

// The mini-job options' contribution option (`Rechenstand::MiniJobSVArt`), by the index of its
// option button in the mini-job options window; the profile file stores the same numbers.
enum MiniJobSV : int16_t {
  kMiniJobPauschalRVKV = 0,     // the employer's flat pension and health rates
  kMiniJobPauschalRV = 1,       // the flat pension rate only: the employee privately insured or a civil servant
  kMiniJobRegelbeitraege = 2,   // the regular contributions, halved, without unemployment insurance
  kMiniJobGeringverdiener = 3,  // the low-earner rule: the employer pays both halves of every branch
  kMiniJobSVFrei = 4,           // free of contributions
  kMiniJobHaushalt = 5,         // a household job's flat pension and health rates (from April 2003)
};

}  // namespace tarvex::core
