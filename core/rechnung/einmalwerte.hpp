#pragma once

#include <cstdint>

#include "core/rechnung/rechenkontext.hpp"

// The year-to-date values of a one-off payment's precise method (taxable pay so far,
// contribution pay so far per branch, contribution days) belong to one month of one year: what
// the automatic method assumes for them, and the most the one-off tab accepts.
namespace tarvex::core {

struct Einmalwerte {
  Currency steuerBisher;  // taxable pay of the months before, without one-off payments
  Currency svBisherKV, svBisherAV, svBisherRV;
  int16_t svTage = 0;
};

// What the automatic fill assumes for the calculation month: the months before at the taxable
// pay and at the month's SV pay `svEntgelt` up to each branch's ceiling, 30 days for every month
// up to this one; never below 0 (contribution pay is never negative, § 14 SGB IV, and a pay
// below its tax-free part has nothing taxable). Settled in the previous year (`maerzklausel`), the contribution values are
// twelve months of that pay without a ceiling, in that year's currency, and 360 days.
Einmalwerte AutomatischeEinmalwerte(const Rechenstand& rs, Currency svEntgelt, bool maerzklausel);

// The values as their boxes hold them once stored: the two-decimal texts read back as singles.
Einmalfelder AlsFelder(const Einmalwerte& w);

// The most contribution days and contribution pay so far the tab accepts for the calculation
// month (30 a month; the months before at the branch's ceiling); not checked while the
// payment is settled in the previous year.
int32_t SVTageHoechstens(const Rechenstand& rs);
// Whether contribution pay so far `wert` exceeds the months before at the ceiling `grenze`,
// compared in exact cents.
bool SVBruttoBisherZuHoch(const Rechenstand& rs, float wert, float grenze);

}  // namespace tarvex::core
