// The calculation report's snapshot and its 60 lines, for the income-profile report (kind 1)
// and the personnel costs (kind 3), on a computed November 2023 profile.

#include <benchmark/benchmark.h>

#include "bench/berichtsprofil.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/qt/renderer.hpp"
#include "platform/services/silent_services.hpp"
#include "printing/berichtsstand.hpp"
#include "printing/berichtszeilen.hpp"

namespace {

namespace pf = tarvex::platform;
namespace pr = tarvex::printing;

void BM_Berichtszeilen(benchmark::State& state) {
  pf::qt::Renderer renderer;
  pf::SilentServices stumm{renderer};
  tarvex::core::Rechenstand rs;
  tarvex::mainwindow::Lohn lohn{rs, stumm.services};
  tarvex::bench::Berichtsprofil(rs, lohn, 11);
  rs.DruckBericht = static_cast<int16_t>(state.range(0));
  rs.FusszeileDrucken = "1";
  for (auto _ : state) {
    const pr::Berichtszeilen zeilen = pr::Berichtszeilen_bauen(pr::Berichtsstand_aufnehmen(lohn));
    benchmark::DoNotOptimize(zeilen[41]);
  }
}
BENCHMARK(BM_Berichtszeilen)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
