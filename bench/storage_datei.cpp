// Opening a profile through the file menu's shared procedure (read, check, apply,
// recompute) and saving one.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "storage/dateien.hpp"
#include "storage/dateimenue.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace {

using tarvex::mainwindow::testing::Hauptfenster;

struct Profilfenster {
  tarvex::support::TempFolder daten;
  Hauptfenster h;
  std::string pfad = (daten / "profil.ein").string();

  Profilfenster() {
    h.fenster.DateidienstAnmelden(std::make_shared<tarvex::storage::Dateien>());
    h.rs.ProfilPfad = pfad;
    h.rs.ProfilName = "profil.ein";
    tarvex::storage::Profil_schreiben(h.lohn);
  }
};

// The whole way of a recent file: the start values, the file read, parsed, checked, applied
// and recomputed, path and recent list.
void BM_ProfilDateiOeffnen(benchmark::State& state) {
  Profilfenster f;
  for (auto _ : state) benchmark::DoNotOptimize(tarvex::storage::Profil_oeffnen(f.h.lohn, f.pfad));
}
BENCHMARK(BM_ProfilDateiOeffnen)->Unit(benchmark::kMicrosecond);

// The whole save: the items taken, written through a temporary file that replaces the old
// one (its flush to the disk dominates), the recent list.
void BM_ProfilDateiSpeichern(benchmark::State& state) {
  Profilfenster f;
  for (auto _ : state) benchmark::DoNotOptimize(tarvex::storage::Profil_schreiben(f.h.lohn));
}
BENCHMARK(BM_ProfilDateiSpeichern)->Unit(benchmark::kMicrosecond);

}  // namespace
