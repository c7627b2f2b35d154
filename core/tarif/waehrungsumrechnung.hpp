#pragma once

#include <cstdint>

namespace tarvex::core {

// A gross in whole cents in the other currency at the fixed rate of 1,95583 DM per euro,
// rounded half up to the cent as the euro's conversion rules round (`zuEuro`: from DM into
// euros). Computed on whole numbers, so a half cent is a half cent: 500,00 € are 977,92 DM.
// The year choice converts the gross by it, and a profile's gross typed in the other
// currency is taken only where this gives the file's gross.
int64_t BruttoCentUmgerechnet(int64_t cent, bool zuEuro);

}  // namespace tarvex::core
