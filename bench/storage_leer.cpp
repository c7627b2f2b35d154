// The storage benchmarks' program: each area adds its own storage_*.cpp file.

#include <benchmark/benchmark.h>

#include "storage/registrieren.hpp"

namespace {

// Registering the storage layer with a window registry, as the composition does once.
void BM_StorageRegistrieren(benchmark::State& state) {
  for (auto _ : state) {
    tarvex::mainwindow::Fensterregister fenster;
    tarvex::storage::Registrieren(fenster);
    benchmark::DoNotOptimize(fenster.Dateien());
  }
}
BENCHMARK(BM_StorageRegistrieren);

}  // namespace
