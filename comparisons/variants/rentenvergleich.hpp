#pragma once

#include <memory>

#include "comparisons/variants/vergl.hpp"
#include "comparisons/variants/vergleichsumgebung.hpp"

namespace tarvex::comparisons::variants {

// The pension-vehicle comparison for a monthly contribution the user enters: the base (the
// contribution paid out of net pay) and one run per vehicle on a computation copy, each
// vehicle's results in its slot. The filled window, or nothing when a guard, the prompt or
// a check ended it. The profile and the main window stay as they were.
std::unique_ptr<vergl> Vorsorgevergleich(Vergleichsumgebung& u);

// The same for the contribution into an employee-financed U-Kasse that lowers the net pay
// by the waiver the user enters, searched first.
std::unique_ptr<vergl> Nettovergleich(Vergleichsumgebung& u);

}  // namespace tarvex::comparisons::variants
