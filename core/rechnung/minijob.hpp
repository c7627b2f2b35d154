#pragma once

#include "core/rechnung/rechenkontext.hpp"

namespace tarvex::core {

// When the month's social-insurance pay lies in the mini-job range and the mini-job options
// are on: the employee's contributions by those options (in place of the ordinary ones).
// Returns whether the mini-job rules applied.
bool MiniJobBeitraege(Rechenkontext& k);

// Personnel costs of mini-jobs and short-term employment, replacing the ordinary sum.
void MiniJobPersonalkosten(Rechenkontext& k);

// The range label Gleittext ("Mini-Job", "Gleitzone", "Übergangsbereich" ...) and its
// background shape, after the contributions. Sets GleitzoneObergrenze for the period and
// refills the per-year tables on the way.
void Bereichsanzeige(Rechenkontext& k);

}  // namespace tarvex::core
