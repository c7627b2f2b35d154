// The CSV export: one record built and joined, and the export window's opening as the user
// sees it (loaded and shown by the renderer under Qt's offscreen platform).

#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/fenster_zeigen.hpp"
#include "core/rechnung/grundprofil.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/qt/renderer.hpp"
#include "platform/services/silent_services.hpp"
#include "storage/export.hpp"
#include "storage/formate/csv.hpp"

namespace {

namespace pf = tarvex::platform;
using tarvex::storage::CsvQuelle;

// One record of a November 2023 calculation with the panels' euro money texts.
void BM_CsvDatensatz(benchmark::State& state) {
  CsvQuelle q;
  q.ID = "4711";
  q.Monat = "11-2023";
  q.Datum = "14.12.2026";
  q.KfbZahl = 1.5f;
  q.BruttoEingabe = pf::Variant(3000.0);
  q.VWLAGAnteil = 13.29f;
  for (std::string* panel :
       {&q.SonstFreiBetrag, &q.AlterWert, &q.VorteilsGeld, &q.Steuern, &q.SoliBei, &q.KirchSteuer, &q.PauschAnz,
        &q.RentBei, &q.ArbeitslosBei, &q.VermLeistu, &q.NettoE, &q.KrankBei, &q.PflegeBei}) {
    *panel = "1.234,56  €";
  }
  q.trenner = pf::GermanSeparators();
  for (auto _ : state) {
    const auto zeile = tarvex::storage::CsvDatensatz(q, ";");
    benchmark::DoNotOptimize(zeile.text);
  }
}
BENCHMARK(BM_CsvDatensatz);

// A fresh export window loaded and shown (2023 plain profile); unloading it is not timed.
void BM_Export_oeffnen(benchmark::State& state) {
  pf::qt::Renderer renderer;
  pf::SilentServices stumm{renderer};
  tarvex::core::Rechenstand rs;
  tarvex::mainwindow::Lohn lohn{rs, stumm.services};
  rs.WarnungenAus = 1;
  tarvex::core::Grundprofil(rs, lohn, 123, 11, 14.6f);
  for (auto _ : state) {
    tarvex::storage::ExportFenster fenster(lohn);
    fenster.Load();
    tarvex::bench::Zeigen(renderer, fenster, state);
  }
}
BENCHMARK(BM_Export_oeffnen)->Unit(benchmark::kMillisecond);

}  // namespace
