#pragma once

#include <cstdint>

#include "core/tarif/rechenstand.hpp"

namespace tarvex::core {

// Monthly pension allowance with its surcharge plus the age relief.
double Versorgungsfreibetragrechnen(int16_t jahr, int16_t alter64, float versorgung, Currency lohn, int16_t beginnindex,
                                    int16_t geburtsindex, Currency sonderzahlung, Currency januarbezug);

// Monthly child benefit for `kinder` children (halves round up) when `anspruch` is -1.
// Reads RechenMonat (2019).
Variant Kindergeldrechnen(const Rechenstand& rs, float kinder, int16_t anspruch, int16_t jahr);

}  // namespace tarvex::core
