// An hour table (*.stt) read from its bytes and written, full: every one of the 78 items
// filled as a table in use has them (texts with umlauts, box states, the reserved items
// empty).

#include <benchmark/benchmark.h>

#include <string>

#include "hourly/stundentafel.hpp"

namespace {

namespace hr = tarvex::hourly;

hr::Stundentafel VolleTafel() {
  using Art = hr::TafelPosten::Art;
  hr::Stundentafel t;
  for (int nr = 1; nr <= 75; ++nr) {
    hr::TafelPosten& p = t[static_cast<size_t>(nr - 1)];
    const bool kasten = (nr >= 61 && nr <= 65) || nr >= 71;
    if (kasten) {
      p.art = Art::Kasten;
      p.kasten = nr % 2 == 0;
    } else {
      p.art = Art::Text;
      p.text = nr == 1 ? "Stundenlöhne für März" : nr >= 51 && nr <= 55 ? "Zulage für Überstunden" : "12,50";
    }
  }
  return t;
}

void BM_StundentafelLesen(benchmark::State& state) {
  const std::string bytes = hr::Stundentafel_schreiben(VolleTafel());
  for (auto _ : state) benchmark::DoNotOptimize(hr::Stundentafel_lesen(bytes));
}
BENCHMARK(BM_StundentafelLesen);

void BM_StundentafelSchreiben(benchmark::State& state) {
  const hr::Stundentafel tafel = VolleTafel();
  for (auto _ : state) benchmark::DoNotOptimize(hr::Stundentafel_schreiben(tafel));
}
BENCHMARK(BM_StundentafelSchreiben);

}  // namespace
