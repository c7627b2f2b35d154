// The before/after comparison: one whole comparison as the menu item runs it (2023, gross
// 3000, the amount 200 answered by script: the questions, the before column and every
// scheme's run on the computation copy, then the window model loaded, filled and shown with
// each scheme in turn), and opening the filled window through the renderer under Qt's
// offscreen platform.

#include <benchmark/benchmark.h>

#include "bench/fenster_zeigen.hpp"
#include "comparisons/beforeafter/vornach_aufruf.hpp"
#include "core/rechnung/grundprofil.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/qt/renderer.hpp"
#include "platform/services/silent_services.hpp"
#include "tests/support/test_services.hpp"

namespace {

namespace pf = tarvex::platform;
namespace cmp = tarvex::comparisons;

struct Profil {
  Profil() {
    tarvex::core::Grundprofil(rs, lohn, 123, 5, 14.6f);
    rs.VorNachFolgejahr = rs.VorNachZuschuss = rs.VorNachGKV = rs.VorNachVWLweg = 0;
    lohn.GeldEingabe.SetValue(3000);
  }
  std::optional<cmp::Vornachergebnis> Vergleichen() {
    d.inputs.answers.push_back({"200", false});
    return cmp::Vornach_vergleichen(rs, lohn, lohn.Warnfarbe(), spalten, d.services);
  }
  pf::TestServices d;
  tarvex::core::Rechenstand rs;
  tarvex::mainwindow::Lohn lohn{rs, d.services};
  cmp::Variantenspalten spalten;
};

void BM_Vornach_ganzer_Vergleich(benchmark::State& state) {
  Profil p;
  for (auto _ : state) {
    const std::optional<cmp::Vornachergebnis> e = p.Vergleichen();
    if (!e) {
      state.SkipWithError("the comparison was refused");
      break;
    }
    cmp::Vornach2 fenster(p.rs, p.spalten, p.d.services);
    cmp::Vornach2_fuellen(fenster, *e);
    for (int schema = 0; schema <= 5; ++schema) fenster.Combo1.SetListIndex(schema);
    benchmark::DoNotOptimize(fenster.NettoE(1).caption());
  }
}
BENCHMARK(BM_Vornach_ganzer_Vergleich)->Unit(benchmark::kMillisecond);

void BM_Vornach2_oeffnen(benchmark::State& state) {
  Profil p;
  const std::optional<cmp::Vornachergebnis> e = p.Vergleichen();
  if (!e) {
    state.SkipWithError("the comparison was refused");
    return;
  }
  pf::qt::Renderer renderer;
  pf::SilentServices stumm{renderer};
  for (auto _ : state) {
    cmp::Vornach2 fenster(p.rs, p.spalten, stumm.services);
    cmp::Vornach2_fuellen(fenster, *e);
    tarvex::bench::Zeigen(renderer, fenster, state);
  }
}
BENCHMARK(BM_Vornach2_oeffnen)->Unit(benchmark::kMillisecond);

}  // namespace
