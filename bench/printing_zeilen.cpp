// The calculation report's snapshot and its 60 lines, for the income-profile report (kind 1)
// and the personnel costs (kind 3), on a computed November 2023 profile.

#include <benchmark/benchmark.h>

#include "core/rechnung/grundprofil.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "core/tarif/kalender.hpp"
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
  // The base profile put into force as a profile is opened: class I, no children, the year and
  // month through their choice, a gross of 3000.
  tarvex::core::Grundprofil(rs, lohn, 123, 1, 14.6f);
  rs.WarnungenAus = 1;
  lohn.Steuerklasse(1).SetValue(true);
  lohn.Kinder(0).SetValue(true);
  lohn.Option3D1(tarvex::core::kLetzterJahrCode - tarvex::core::kErsterJahrCode).SetValue(true);
  lohn.Monatsgeber.SetValue(11);
  lohn.GeldEingabe.SetValue(3000);
  tarvex::core::Neuberechnung(lohn.kontext());
  rs.DruckBericht = static_cast<int16_t>(state.range(0));
  rs.FusszeileDrucken = "1";
  for (auto _ : state) {
    const pr::Berichtszeilen zeilen = pr::Berichtszeilen_bauen(pr::Berichtsstand_aufnehmen(lohn));
    benchmark::DoNotOptimize(zeilen[41]);
  }
}
BENCHMARK(BM_Berichtszeilen)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
