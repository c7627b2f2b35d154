// The contributions overview: opening it as the user does (2023, gross 3000 with a one-off
// payment: the employer side recomputed, every cell filled, the window loaded, centred and
// shown by the renderer under Qt's offscreen platform). Closing it is not part of it.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/fenster_zeigen.hpp"
#include "core/rechnung/arbeitgeber.hpp"
#include "core/rechnung/grundprofil.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/qt/renderer.hpp"
#include "platform/services/silent_services.hpp"
#include "tables/overview/abgabenuebersicht.hpp"
#include "tables/overview/form3.hpp"

namespace {

namespace pf = tarvex::platform;
namespace tb = tarvex::tables;

void BM_Abgabenuebersicht_oeffnen(benchmark::State& state) {
  pf::qt::Renderer renderer;
  pf::SilentServices stumm{renderer};
  tarvex::core::Rechenstand rs;
  tarvex::mainwindow::Lohn lohn{rs, stumm.services};
  tarvex::core::Grundprofil(rs, lohn, 123, 6, 14.6f);
  rs.EZBetrag = tarvex::platform::Currency::FromInt(3500);
  tarvex::core::Neuberechnung(lohn.kontext());
  for (auto _ : state) {
    tarvex::core::Arbeitgeberrechnung(lohn.kontext());
    tb::Form3 fenster(rs, stumm.services);
    fenster.Load();
    fenster.Zellen_schreiben(tb::Abgabenuebersicht_fuellen(tb::Abgabenwerte_aus(rs, lohn), rs));
    tarvex::bench::Zeigen(renderer, fenster, state);
  }
}
BENCHMARK(BM_Abgabenuebersicht_oeffnen)->Unit(benchmark::kMillisecond);

}  // namespace
