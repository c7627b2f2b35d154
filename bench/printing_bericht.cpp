// The calculation report's page: snapshot, lines and draw list for the income-profile report
// (kind 1) and the personnel costs (kind 3), laid out with the desktop's text metrics on A4;
// and the preview's opening: built, drawn and shown by the renderer under Qt's offscreen
// platform, then unloaded.

#include <benchmark/benchmark.h>

#include "bench/berichtsprofil.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/qt/print_service.hpp"
#include "platform/qt/renderer.hpp"
#include "platform/services/silent_services.hpp"
#include "printing/bericht_drucken.hpp"
#include "printing/berichtsstand.hpp"
#include "printing/vorform.hpp"

namespace {

namespace pf = tarvex::platform;
namespace pr = tarvex::printing;

// A computed November 2023 profile (class I, no children, a gross of 3000) with its print
// members: 11 points, margins 20 and 15, the footer on.
struct Berichtsumgebung {
  pf::qt::Renderer renderer;
  pf::SilentServices stumm{renderer};
  tarvex::core::Rechenstand rs;
  tarvex::mainwindow::Lohn lohn{rs, stumm.services};
  explicit Berichtsumgebung(int16_t art) {
    tarvex::bench::Berichtsprofil(rs, lohn, 11);
    rs.DruckBericht = art;
    rs.DruckTitel1 = "Report eines Einkommensprofils";
    rs.DruckSchrift = 11;
    rs.DruckRandLinks = 20;
    rs.DruckRandOben = 15;
    rs.FusszeileDrucken = "1";
  }
};

void BM_Berichtsseite(benchmark::State& state) {
  Berichtsumgebung u(static_cast<int16_t>(state.range(0)));
  const pf::qt::QtTextMetrics metrics;
  for (auto _ : state) {
    const pf::Page seite = pr::Berichtsseite(pr::Berichtsstand_aufnehmen(u.lohn), metrics, pf::kA4Printable);
    benchmark::DoNotOptimize(seite.data());
  }
}
BENCHMARK(BM_Berichtsseite)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_VorschauOeffnen(benchmark::State& state) {
  Berichtsumgebung u(1);
  for (auto _ : state) {
    pr::Vorform fenster(u.lohn);
    pr::Vorschau_zeichnen(u.lohn, fenster);
    u.renderer.Show(fenster);
    u.renderer.Unload(fenster);
  }
}
BENCHMARK(BM_VorschauOeffnen)->Unit(benchmark::kMillisecond);

}  // namespace
