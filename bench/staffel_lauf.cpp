// The staffel calculation: one whole run (2023, class III, 3.500 a month, three stages into a
// Pensionskasse with subsidies) from the computation copy to the table window's loaded model,
// and the table window opened as the user sees it (shown by the renderer under Qt's offscreen
// platform). Closing the window is not part of either.

#include <benchmark/benchmark.h>

#include "bench/fenster_zeigen.hpp"
#include "comparisons/staffel/staffellauf.hpp"
#include "comparisons/staffel/stufenfrage.hpp"
#include "comparisons/staffel/stufenvergl.hpp"
#include "core/rechnung/grundprofil.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/forms/headless_forms.hpp"
#include "platform/numeric/currency.hpp"
#include "platform/qt/renderer.hpp"
#include "platform/services/silent_services.hpp"

namespace {

namespace pf = tarvex::platform;
namespace cmp = tarvex::comparisons;

// The main window over the profile, with the stages in place.
struct Profil {
  explicit Profil(pf::FormService& formen) : stumm(formen) {
    tarvex::core::Grundprofil(rs, lohn, 123, 6, 14.6f);
    lohn.Steuerklasse(3).SetValue(true);
    lohn.GeldEingabe.SetValue(3500);
    rs.StaffelWandlung = {pf::Currency::FromInt(100), pf::Currency::FromInt(200), pf::Currency::FromInt(300), {}};
    rs.StaffelZuschuss = {pf::Currency::FromInt(15), pf::Currency::FromInt(30), pf::Currency::FromInt(45), {}};
    rs.StaffelArt = 1;
  }
  pf::SilentServices stumm;
  tarvex::core::Rechenstand rs;
  tarvex::mainwindow::Lohn lohn{rs, stumm.services};
};

void BM_Staffellauf_2023(benchmark::State& state) {
  pf::HeadlessForms formen;
  Profil p(formen);
  for (auto _ : state) {
    cmp::StufenVergl fenster(p.rs, p.stumm.services, {},
                             cmp::Staffel_rechnen(p.rs, p.lohn, p.lohn.Warnfarbe(), p.stumm.messages),
                             cmp::kStaffelwege[1], {p.lohn.BruttoEinkommen.caption(), "", ""});
    fenster.Load();
    benchmark::DoNotOptimize(fenster.Label5(13).caption());
  }
}
BENCHMARK(BM_Staffellauf_2023)->Unit(benchmark::kMillisecond);

void BM_Staffelvergleich_oeffnen(benchmark::State& state) {
  pf::qt::Renderer renderer;
  Profil p(renderer);
  const cmp::Staffeltabelle tabelle = cmp::Staffel_rechnen(p.rs, p.lohn, p.lohn.Warnfarbe(), p.stumm.messages);
  for (auto _ : state) {
    cmp::StufenVergl fenster(p.rs, p.stumm.services, {}, tabelle, cmp::kStaffelwege[1], {});
    tarvex::bench::Zeigen(renderer, fenster, state);
  }
}
BENCHMARK(BM_Staffelvergleich_oeffnen)->Unit(benchmark::kMillisecond);

}  // namespace
