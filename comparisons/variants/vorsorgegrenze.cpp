#include "comparisons/variants/vorsorgegrenze.hpp"

#include <cmath>

#include "core/rechnung/vierprozentgrenze.hpp"

namespace tarvex::comparisons::variants {

double Vorsorgegrenze(const core::Rechenstand& rs) { return core::VierProzentGrenze(rs); }

int Vorsorgegrenze_ganz(const core::Rechenstand& rs) { return static_cast<int>(std::floor(Vorsorgegrenze(rs))); }

}  // namespace tarvex::comparisons::variants
