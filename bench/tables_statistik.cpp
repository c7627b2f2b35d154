// The statistics 1992-2007: the run from the answers to the filled comparison arrays (the
// computation copy made, sixteen years computed and collected) for a profile of 2023 and one
// of 1999, and opening the statistics window over the arrays (loaded, centred and shown by
// the renderer under Qt's offscreen platform). Closing it is not part of it.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/fenster_zeigen.hpp"
#include "comparisons/arrays/variantenspalten.hpp"
#include "core/rechnung/grundprofil.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/forms/headless_forms.hpp"
#include "platform/qt/renderer.hpp"
#include "platform/services/silent_services.hpp"
#include "tables/statistics/hist.hpp"
#include "tables/statistics/statistiklauf.hpp"
#include "tests/support/scripted_dialogs.hpp"

namespace {

namespace pf = tarvex::platform;
namespace tb = tarvex::tables;

// The statistics of a profile of `jahrCode` for an entry of 4000 with tariff raises.
void Statistik(benchmark::State& state, int16_t jahrCode) {
  pf::HeadlessForms fenster;
  pf::SilentServices stumm{fenster};
  tarvex::core::Rechenstand rs;
  tarvex::mainwindow::Lohn lohn{rs, stumm.services};
  tarvex::core::Grundprofil(rs, lohn, jahrCode, 6, 14.6f);
  tarvex::core::Neuberechnung(lohn.kontext());
  tarvex::comparisons::Variantenspalten spalten;
  pf::ScriptedMessages meldungen;
  pf::ScriptedInputs eingaben;
  for (auto _ : state) {
    eingaben.answers = {{"4000", false}};
    meldungen.answers = {pf::msg::kYes};
    const tb::Statistiklauf lauf = tb::Statistik_rechnen(rs, lohn, lohn.Warnfarbe(), meldungen, eingaben, spalten);
    benchmark::DoNotOptimize(lauf.jahre);
  }
  if (spalten.VglNettoE[15].leer()) state.SkipWithError("the run did not reach 2007");
}

void BM_Statistik_2023(benchmark::State& state) { Statistik(state, 123); }
void BM_Statistik_1999(benchmark::State& state) { Statistik(state, 99); }
BENCHMARK(BM_Statistik_2023)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Statistik_1999)->Unit(benchmark::kMillisecond);

void BM_Statistikfenster_oeffnen(benchmark::State& state) {
  pf::qt::Renderer renderer;
  pf::SilentServices stumm{renderer};
  tarvex::core::Rechenstand rs;
  tarvex::mainwindow::Lohn lohn{rs, stumm.services};
  tarvex::core::Grundprofil(rs, lohn, 123, 6, 14.6f);
  tarvex::core::Neuberechnung(lohn.kontext());
  tarvex::comparisons::Variantenspalten spalten;
  pf::ScriptedMessages meldungen;
  pf::ScriptedInputs eingaben;
  eingaben.answers = {{"4000", false}};
  meldungen.answers = {pf::msg::kYes};
  tb::Statistik_rechnen(rs, lohn, lohn.Warnfarbe(), meldungen, eingaben, spalten);
  for (auto _ : state) {
    tb::Hist fenster(rs, spalten, stumm.services);
    fenster.Load();
    tarvex::bench::Zeigen(renderer, fenster, state);
  }
}
BENCHMARK(BM_Statistikfenster_oeffnen)->Unit(benchmark::kMillisecond);

}  // namespace
