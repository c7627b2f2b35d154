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

// A payment P into the re-dedication's vehicle `art` (1 U-Kasse, 3 Pensionskasse or DV §3
// No. 63, 4 Pensionsfonds), with L4 the social-insurance-free limit in whole units: a U-Kasse
// takes all of P tax-free; a Pensionskasse all of it and flat-taxes the part above L4; a
// Pensionsfonds takes up to L4 tax-free. Net item 2 is -P.
void Zahlung_in_den_Weg(core::Rechenstand& rs, float p, int16_t art, int l4);

}  // namespace tarvex::comparisons::variants
