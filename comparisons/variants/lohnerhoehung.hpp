#pragma once

#include <memory>

#include "comparisons/variants/vergl.hpp"
#include "comparisons/variants/vergleichsumgebung.hpp"

namespace tarvex::comparisons::variants {

// Three raises of the gross by a step the user enters, beside the current profile: columns
// 0, 1, 3, 2 hold the gross raised by none, one, two and three steps. The filled window, or
// nothing when a guard or the prompt ended it. The profile and the main window stay.
std::unique_ptr<vergl> Lohnerhoehungen(Vergleichsumgebung& u);

}  // namespace tarvex::comparisons::variants
