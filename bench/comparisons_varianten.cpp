// The variant comparisons in 2023 (class I, gross 3000): each driver from its prompt to the
// filled and loaded comparison window (the rows formed), a projection from its prompt to the
// payment put into force in the profile, and the comparison window opened by the renderer
// under Qt's offscreen platform.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "bench/fenster_zeigen.hpp"
#include "comparisons/variants/laz_vergleich.hpp"
#include "comparisons/variants/nettoverzicht.hpp"
#include "comparisons/variants/rentenvergleich.hpp"
#include "core/rechnung/grundprofil.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/qt/renderer.hpp"
#include "platform/services/silent_services.hpp"

namespace {

namespace pf = tarvex::platform;
namespace cv = tarvex::comparisons::variants;

// The main window over the 2023 profile with a gross of 3000, its surroundings for the drivers
// and the renderer that opens their windows.
struct Umgebung {
  Umgebung() {
    tarvex::core::Grundprofil(rs, lohn, 123, 1, 14.6f);
    lohn.GeldEingabe.SetValue(3000);
  }
  pf::qt::Renderer renderer;
  pf::SilentServices stumm{renderer};
  tarvex::core::Rechenstand rs;
  tarvex::mainwindow::Lohn lohn{rs, stumm.services};
  tarvex::comparisons::Variantenspalten spalten;
  cv::Vergleichsumgebung u{rs, lohn, lohn.Warnfarbe(), stumm.services, spalten};
};

void Vergleich(benchmark::State& state,
               const std::function<std::unique_ptr<cv::vergl>(cv::Vergleichsumgebung&)>& treiber, const char* betrag) {
  Umgebung g;
  for (auto _ : state) {
    g.stumm.inputs.answers.push_back({betrag, false});
    auto fenster = treiber(g.u);
    fenster->Load();
    benchmark::DoNotOptimize(fenster->NettoE(2).caption());
  }
}

void BM_Vorsorgevergleich(benchmark::State& state) { Vergleich(state, cv::Vorsorgevergleich, "100"); }
BENCHMARK(BM_Vorsorgevergleich)->Unit(benchmark::kMillisecond);

// The net comparison with its search for the contribution of a waiver of 100.
void BM_Nettovergleich(benchmark::State& state) { Vergleich(state, cv::Nettovergleich, "100"); }
BENCHMARK(BM_Nettovergleich)->Unit(benchmark::kMillisecond);

// The working-time account for a total of 100, with its search for the employee's payment.
void BM_LAZGesamtvergleich(benchmark::State& state) { Vergleich(state, cv::LAZGesamtvergleich, "100"); }
BENCHMARK(BM_LAZGesamtvergleich)->Unit(benchmark::kMillisecond);

// A projection into a U-Kasse from a waiver of 100; the profile is cleared again outside the
// timing, so every round starts without a payment.
void BM_Hochrechnung(benchmark::State& state) {
  Umgebung g;
  cv::Hochrechnungsumgebung hu{g.u, g.lohn.kontext()};
  for (auto _ : state) {
    g.stumm.inputs.answers.push_back({"100", false});
    cv::mnuukasse_Click(hu, 0);
    benchmark::DoNotOptimize(g.rs.SteuerfreiBAV);
    state.PauseTiming();
    g.rs.SteuerfreiBAV = 0;
    g.rs.NettoBeAbzug[1] = 0;
    tarvex::core::Neuberechnung(g.lohn.kontext());
    g.stumm.messages.shown.clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Hochrechnung)->Unit(benchmark::kMillisecond);

// The pension comparison's window filled and opened by the renderer.
void BM_Vergl_oeffnen(benchmark::State& state) {
  Umgebung g;
  for (auto _ : state) {
    g.stumm.inputs.answers.push_back({"100", false});
    auto fenster = cv::Vorsorgevergleich(g.u);
    tarvex::bench::Zeigen(g.renderer, *fenster, state);
  }
}
BENCHMARK(BM_Vergl_oeffnen)->Unit(benchmark::kMillisecond);

}  // namespace
