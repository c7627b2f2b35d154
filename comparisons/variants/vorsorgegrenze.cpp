#include "comparisons/variants/vorsorgegrenze.hpp"

#include <cmath>

#include "core/tarif/jahrestabellen.hpp"

namespace tarvex::comparisons::variants {

namespace {

double VierProzent(const core::Rechenstand& rs, int schema) {
  using T = core::Jahrestabellen;
  const float bbg = rs.tabellen.JahrBBGRV[static_cast<size_t>(T::Index(T::JahrIndex(rs.JahrCode), 0, schema))];
  return static_cast<double>(bbg) * 0.04;
}

}  // namespace

double Vorsorgegrenze(const core::Rechenstand& rs) { return VierProzent(rs, 0); }

int Vorsorgegrenze_ganz(const core::Rechenstand& rs) { return static_cast<int>(std::floor(Vorsorgegrenze(rs))); }

int Vorsorgegrenze_des_Versicherten(const core::Rechenstand& rs) {
  return static_cast<int>(std::floor(VierProzent(rs, rs.KnappschaftVersichert)));
}

}  // namespace tarvex::comparisons::variants
