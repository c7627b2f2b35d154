// The comparison window (2023) opened as the user sees it after a comparison: made, filled
// with the columns a driver leaves, loaded (the column choice read from the start settings
// in the pension mode, the rows formed) and shown by the renderer under Qt's offscreen
// platform; one run per mode. Closing the window is not part of it.

#include <benchmark/benchmark.h>

#include "bench/fenster_zeigen.hpp"
#include "platform/qt/renderer.hpp"
#include "tests/comparisons/variants/vergl_fixture.hpp"

namespace {

namespace variants = tarvex::comparisons::variants;

void BM_Vergleichsfenster_oeffnen(benchmark::State& state) {
  const auto modus = static_cast<int16_t>(state.range(0));
  tarvex::platform::qt::Renderer renderer;
  variants::testing::GefuellterVergleich v(2023, modus);
  void (*fuellen)(variants::testing::GefuellterVergleich&) = nullptr;
  for (const variants::testing::Modusfuellung& m : variants::testing::kModi2023) {
    if (m.modus == modus) fuellen = m.fuellen;
  }
  for (auto _ : state) {
    v.f.reset();
    fuellen(v);
    tarvex::bench::Zeigen(renderer, *v.f, state);
  }
}
BENCHMARK(BM_Vergleichsfenster_oeffnen)
    ->Arg(variants::kVorsorge)
    ->Arg(variants::kLohnerhoehung)
    ->Arg(variants::kLAZ)
    ->Unit(benchmark::kMillisecond);

}  // namespace
