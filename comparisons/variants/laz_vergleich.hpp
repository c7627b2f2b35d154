#pragma once

#include <memory>

#include "comparisons/variants/vergl.hpp"
#include "comparisons/variants/vergleichsumgebung.hpp"

namespace tarvex::comparisons::variants {

// A monthly payment into a working-time account beside the same amount paid privately out
// of net pay, into a direct insurance under §40b and into a U-Kasse (columns 0, 1, 2 the
// account, 3 the U-Kasse). The filled window, or nothing when a guard or the prompt ended it.
std::unique_ptr<vergl> LAZVergleich(Vergleichsumgebung& u);

}  // namespace tarvex::comparisons::variants
