#include <benchmark/benchmark.h>

#include "core/rechnung/grundprofil.hpp"
#include "core/rechnung/hochrechnung.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "mainwindow/lohn.hpp"
#include "tests/support/test_services.hpp"

using namespace tarvex::core;
namespace pf = tarvex::platform;

namespace {

// A plain profile of one year in the main window, with the desktop's doubles as services.
struct Umgebung {
  pf::TestServices dienste;
  Rechenstand rs;
  tarvex::mainwindow::Lohn lohn{rs, dienste.services};
  Rechenkontext& k = lohn.kontext();

  Umgebung(int16_t jahr, float kvSatz) {
    rs.WarnungenAus = 1;
    Grundprofil(rs, lohn, jahr, 6, kvSatz);
    lohn.GeldEingabe.SetValue(3000);
    Neuberechnung(k);
  }
};

}  // namespace

// One full recomputation with every panel text (argument: year code): a step of the gross
// scroll bar, whose change recomputes.
static void BM_Neuberechnung(benchmark::State& state) {
  const auto jahr = static_cast<int16_t>(state.range(0));
  Umgebung u(jahr, jahr >= 109 ? 14.6f : 13.5f);
  int16_t brutto = 2500;
  for (auto _ : state) {
    u.lohn.GeldEingabe.SetValue(brutto);
    benchmark::DoNotOptimize(u.lohn.NettoE.caption());
    brutto = brutto < 6000 ? static_cast<int16_t>(brutto + 7) : 2500;
  }
}
BENCHMARK(BM_Neuberechnung)->Arg(95)->Arg(105)->Arg(123);

// The net search for a net pay of 2000 from a gross of 3000 (2023).
static void BM_Nettosuche(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Umgebung u(123, 14.6f);
    u.dienste.inputs.answers.push_back({"2000", false});
    state.ResumeTiming();
    mnuVorweg_Click(u.k);
    benchmark::DoNotOptimize(u.lohn.NettoE.caption());
  }
}
BENCHMARK(BM_Nettosuche);

// The personnel-cost search for costs of 4000.01 (2023; 4000.00 itself lies between two
// cents of gross and cannot be met).
static void BM_Personalkostensuche(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Umgebung u(123, 14.6f);
    u.dienste.inputs.answers.push_back({"4000,01", false});
    state.ResumeTiming();
    mnupers_Click(u.k);
    benchmark::DoNotOptimize(u.lohn.NettoP.caption());
  }
}
BENCHMARK(BM_Personalkostensuche);

// The net one-off search for a net one-off payment of 1000 (2023).
static void BM_Nettoeinmalsuche(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Umgebung u(123, 14.6f);
    u.dienste.inputs.answers.push_back({"1000", false});
    state.ResumeTiming();
    mnu_einnett_Click(u.k);
    benchmark::DoNotOptimize(u.rs.EZBetrag);
  }
}
BENCHMARK(BM_Nettoeinmalsuche);
