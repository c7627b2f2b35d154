#include "comparisons/variants/vorsorgegrenze.hpp"

#include <cmath>

#include "core/tarif/jahrestabellen.hpp"

namespace tarvex::comparisons::variants {

double Vorsorgegrenze(const core::Rechenstand& rs) {
  using T = core::Jahrestabellen;
  const float bbg = rs.tabellen.JahrBBGRV[static_cast<size_t>(T::Index(T::JahrIndex(rs.JahrCode), 0, 0))];
  return static_cast<double>(bbg) * 0.04;
}

int Vorsorgegrenze_ganz(const core::Rechenstand& rs) { return static_cast<int>(std::floor(Vorsorgegrenze(rs))); }

}  // namespace tarvex::comparisons::variants
