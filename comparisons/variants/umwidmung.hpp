#pragma once

#include <cstdint>

#include "comparisons/variants/nettoverzicht.hpp"

namespace tarvex::comparisons::variants {

// The re-dedication of capital-forming payments (VWL) into a U-Kasse (Index 0), a
// Pensionskasse (1), a Pensionsfonds (2) or a direct insurance under §3 No. 63 (3), in three
// explained steps on a computation copy: the VWL set to zero (with the employer's share taken
// out of the gross when it is contained in it), the net gained projected into the vehicle, and
// the employer's share added to the payment and the gross. The result enters the profile in
// one step at the end; every end before leaves the profile as it was.
void mnuUmwid_Click(Hochrechnungsumgebung& hu, int16_t Index);

}  // namespace tarvex::comparisons::variants
