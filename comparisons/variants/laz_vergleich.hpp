#pragma once

#include <memory>

#include "comparisons/variants/vergl.hpp"
#include "comparisons/variants/vergleichsumgebung.hpp"

namespace tarvex::comparisons::variants {

// A monthly payment into a working-time account beside the same amount paid privately out
// of net pay, into a direct insurance under §40b and into a U-Kasse (columns 0, 1, 2 the
// account, 3 the U-Kasse). The filled window, or nothing when a guard or the prompt ended it.
std::unique_ptr<vergl> LAZVergleich(Vergleichsumgebung& u);

// The same four ways for a total monthly payment T into the account that includes the
// employer's contributions on it: the account's column for the employee's payment S searched
// so that S plus those contributions is T, the other three for T' = S plus the contributions
// of the account's run. A total of 0 ends without a comparison.
std::unique_ptr<vergl> LAZGesamtvergleich(Vergleichsumgebung& u);

}  // namespace tarvex::comparisons::variants
