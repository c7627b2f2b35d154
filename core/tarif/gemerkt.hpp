#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace tarvex::core::tarif {

// The last results of a function that reads nothing but its key, kept per thread in a small
// table: a search recomputes hundreds of times and meets the same keys again and again. The
// key type (compared with ==) names the table; `streuwert` spreads the keys over it.
template <class Schluessel, class Wert, std::size_t N = 64, class Rechnen>
Wert Gemerkt(const Schluessel& schluessel, uint64_t streuwert, Rechnen rechnen) {
  static_assert(N > 1 && (N & (N - 1)) == 0, "a power of two");
  struct Platz {
    bool belegt = false;
    Schluessel schluessel{};
    Wert wert{};
  };
  thread_local std::array<Platz, N> tabelle{};
  constexpr int kStellen = std::countr_zero(N);
  Platz& platz = tabelle[((streuwert ^ (streuwert >> 29)) * 0x9E3779B97F4A7C15ull) >> (64 - kStellen)];
  if (!platz.belegt || !(platz.schluessel == schluessel)) platz = {true, schluessel, rechnen()};
  return platz.wert;
}

}  // namespace tarvex::core::tarif
