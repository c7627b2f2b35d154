// A profile file opened (parsed, checked, applied to the main window, recomputed) and a
// profile written, in the main window over a 2023 profile with the desktop's doubles.

#include <benchmark/benchmark.h>

#include <string>

#include "core/rechnung/grundprofil.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "mainwindow/lohn.hpp"
#include "storage/formate/profil.hpp"
#include "storage/profil_zustand.hpp"
#include "tests/support/test_services.hpp"

namespace {

namespace pf = tarvex::platform;
namespace st = tarvex::storage;

struct Profilumgebung {
  pf::TestServices dienste;
  tarvex::core::Rechenstand rs;
  tarvex::mainwindow::Lohn lohn{rs, dienste.services};

  Profilumgebung() {
    rs.WarnungenAus = 1;
    rs.DruckBericht = 1;
    tarvex::core::Grundprofil(rs, lohn, 123, 8, 14.6f);
    lohn.Steuerklasse(3).SetValue(true);
    lohn.Kinder(4).SetValue(true);
    lohn.GeldEingabe.SetValue(4250);
    tarvex::core::Neuberechnung(lohn.kontext());
  }
};

// Opening: the bytes parsed and checked whole, applied with their one recomputation.
void BM_ProfilLesenUndAnwenden(benchmark::State& state) {
  Profilumgebung u;
  const std::string bytes = st::WriteProfile(st::ProfilAusZustand(u.lohn));
  for (auto _ : state) {
    const st::Profillesung lesung = st::ParseProfile(bytes);
    st::ProfilAnwenden(u.lohn, lesung);
    benchmark::DoNotOptimize(u.lohn.NettoE.caption());
  }
}
BENCHMARK(BM_ProfilLesenUndAnwenden)->Unit(benchmark::kMicrosecond);

// Saving: the window's items taken and written as the file's bytes.
void BM_ProfilBytesSchreiben(benchmark::State& state) {
  Profilumgebung u;
  for (auto _ : state) {
    const std::string bytes = st::WriteProfile(st::ProfilAusZustand(u.lohn));
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_ProfilBytesSchreiben)->Unit(benchmark::kMicrosecond);

}  // namespace
