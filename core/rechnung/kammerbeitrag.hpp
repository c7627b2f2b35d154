#pragma once

#include "core/rechnung/rechenkontext.hpp"

namespace tarvex::core {

// The pay the employees' chamber of the state chosen in `rs` levies on, of the month's own pay
// (a one-off payment of the month not included), from the month's taxable pay `steuerpflichtig`
// before the flat-tax law of the direct insurance and its SV pay `sv`:
//   Bremen's Arbeitnehmerkammer: the taxable pay with the pay flat-taxed under § 40b (the
//   flat tax itself is no pay), without the pension payments the employer pays from a former
//   employment, which its contribution order leaves out;
//   Saarland's Arbeitskammer: the pay liable to social insurance, or that would be liable if
//   the employee were insured (a deviating SV gross, liable surcharges and the liable part of
//   a conversion included); pension payments are no pay from an employment.
// Never below 0; 0 in a state without a chamber. The month, the payment's share, the
// transition zone and every side window read this one rule.
Currency KammerbasisDesMonats(const Rechenstand& rs, Currency steuerpflichtig, Currency sv);

// The one-off payment's part of that pay: Bremen the payment less the premium out of it that
// is tax-free under § 3 Nr. 63 (a premium flat-taxed under § 40b stays in); Saarland the
// payment less the premium out of it that is free of contributions.
Currency KammerbasisDerZahlung(const Rechenstand& rs);

// The levy on the chamber's base `basis`: Int(min(basis, cap) x rate) / 100 from the clerk's
// threshold `KammerAb` on, at most his maximum `KammerMax`, 0 on pay the chamber frees (a
// marginal employment, `geringfuegig`, as the kind of employment of the month says).
float Kammerbeitrag(const Rechenstand& rs, Currency basis, bool geringfuegig);

// Puts the month's levy with the one-off payment into `KammerBeitragMonat`, once the month's
// SV pay and the kind of employment are known; the transition zone replaces it in Saarland by
// its own rule.
void KammerbeitragFestlegen(Rechenkontext& k);

}  // namespace tarvex::core
