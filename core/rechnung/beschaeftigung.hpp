#pragma once

#include "core/rechnung/beschaeftigungsart.hpp"
#include "core/rechnung/rechenkontext.hpp"

namespace tarvex::core {

// The kind of employment on the regular pay `regulaer` (the month's unreduced SV pay without a
// one-off payment) with the month's payment `zahlung` that the month's pay takes (not one
// under the March clause), by the month's law and the clerk's statements in `rs`. Whether an
// employment is marginal, and so whether an earlier law's protection holds, is judged on the
// regular monthly pay (§ 8 Abs. 1 Nr. 1 SGB IV): a one-off payment neither gives nor takes it.
// The payment decides only whether a zone month's whole pay stays within the upper limit.
Beschaeftigungsart BeschaeftigungBestimmen(const Rechenstand& rs, Currency regulaer, Currency zahlung);

// The one-off payment the month's pay takes for the decision: the payment less a
// direct-insurance premium paid out of it free of contributions, none under the March clause (it
// belongs to the previous year).
Currency EinmalzahlungImMonat(const Rechenstand& rs);

// The recomputation's step once the month's SV pay and the March clause are known: the upper
// limit of the month's zone into the state, the decision into the main window's values.
void BeschaeftigungFestlegen(Rechenkontext& k);

}  // namespace tarvex::core
