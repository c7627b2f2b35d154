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

// A payment P into the re-dedication's vehicle (1 U-Kasse, 3 Pensionskasse or DV §3 Nr. 63, 4
// Pensionsfonds, `BAVArt` as the search sets it): net item 2 is -P; the recomputation derives
// its tax-free, SV-free and flat-taxed parts by the law of the year.
void Zahlung_in_den_Weg(core::Rechenstand& rs, float p);

}  // namespace tarvex::comparisons::variants
