#pragma once

#include <cstdint>
#include <string>

#include "platform/services/desktop_services.hpp"

namespace tarvex::core {

// The calculation year (year minus 1900) a new profile takes from the clock: the program
// computes 1992 to 2023, so a clock outside that range gives the nearest end.
int16_t JahrCodeDerUhr(const platform::DateTime& jetzt);

// A year as four digits, for captions ("2023").
std::string Jahrtext(int jahr);

}  // namespace tarvex::core
