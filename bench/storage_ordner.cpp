// The storage-folders window opened as the user sees it (2023): its four folders filled from
// the state, loaded, centred and shown by the renderer under Qt's offscreen platform. Closing
// it is not part of it.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/fenster_zeigen.hpp"
#include "core/rechnung/grundprofil.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/qt/renderer.hpp"
#include "platform/services/silent_services.hpp"
#include "storage/form8.hpp"

namespace {

namespace pf = tarvex::platform;

void BM_Speicherorte_oeffnen(benchmark::State& state) {
  pf::qt::Renderer renderer;
  pf::SilentServices stumm{renderer};
  tarvex::core::Rechenstand rs;
  tarvex::mainwindow::Lohn lohn{rs, stumm.services};
  tarvex::core::Grundprofil(rs, lohn, 123, 6, 14.6f);
  rs.OrdnerDaten = "/home/anna/.config/Tarvex/Daten";
  rs.OrdnerStunden = "/home/anna/.config/Tarvex/Stunden";
  rs.OrdnerAutos = "/home/anna/.config/Tarvex/Autos";
  rs.OrdnerGrafiken = "/home/anna/.config/Tarvex/Grafiken";
  for (auto _ : state) {
    tarvex::storage::Form8 fenster(lohn);
    tarvex::bench::Zeigen(renderer, fenster, state);
  }
}
BENCHMARK(BM_Speicherorte_oeffnen)->Unit(benchmark::kMillisecond);

}  // namespace
