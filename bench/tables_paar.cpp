// The couples' comparison: one run of the comparison from 2010 (both spouses with VWL and an
// extra allowance, church tax, children), and the window opened as the user sees it (2023:
// loaded with its first comparisons, centred and shown by the renderer under Qt's offscreen
// platform). Closing the window is not part of either.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/fenster_zeigen.hpp"
#include "core/rechnung/grundprofil.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/numeric/number_parse.hpp"
#include "platform/qt/renderer.hpp"
#include "platform/services/silent_services.hpp"
#include "tables/couples/paar.hpp"
#include "tables/couples/paarvergleich.hpp"

namespace {

namespace pf = tarvex::platform;
namespace tb = tarvex::tables;

pf::DecimalDigits Zahl(const char* text) { return *pf::ParseStrictAmount(text, pf::GermanSeparators(), false); }

void BM_Paarvergleich_2010(benchmark::State& state) {
  pf::qt::Renderer renderer;
  pf::SilentServices stumm{renderer};
  tarvex::core::Rechenstand rs;
  tarvex::mainwindow::Lohn lohn{rs, stumm.services};
  tarvex::core::Grundprofil(rs, lohn, 110, 6, 14.9f);
  tarvex::core::Rechenstand kopie = rs;
  tb::Paareingaben e;
  e.frau = {tb::Jahreseinkommen_berechnen(kopie, Zahl("3456,78"), 40, Zahl("1200")), 1.5f, 0, 1, std::nullopt};
  // The husband is the profile's employee, as the window computes him.
  e.mann = {tb::Jahreseinkommen_berechnen(kopie, Zahl("2345,67"), 26.59f, Zahl("0"), true), 1.0f, 1, 1,
            tb::ProfilversicherungAus(kopie)};
  e.kirchEin = 1;
  e.kindergeld = 368;
  for (auto _ : state) benchmark::DoNotOptimize(tb::Steuerklassen_vergleichen(kopie, e));
}
BENCHMARK(BM_Paarvergleich_2010)->Unit(benchmark::kMillisecond);

void BM_Paarfenster_oeffnen(benchmark::State& state) {
  pf::qt::Renderer renderer;
  pf::SilentServices stumm{renderer};
  tarvex::core::Rechenstand rs;
  tarvex::mainwindow::Lohn lohn{rs, stumm.services};
  tarvex::core::Grundprofil(rs, lohn, 123, 6, 14.6f);
  for (auto _ : state) {
    tb::paar fenster(rs, stumm.services);
    tarvex::bench::Zeigen(renderer, fenster, state);
  }
}
BENCHMARK(BM_Paarfenster_oeffnen)->Unit(benchmark::kMillisecond);

}  // namespace
