// The settings editor's start-settings file: reading a full tarvex.ini into the editor's
// variables, as its start does once, and a save of one changed key (the file in the page
// cache, re-read, set in place and replaced in one atomic write).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "settingseditor/setup.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/setup_zusammensetzung.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

using tarvex::settingseditor::Eintrag;

// The full file both programs leave, from the save tests' input.
std::string VolleIni() { return tarvex::support::GoldenBytes(tarvex::support::GoldenFolder("ini") / "voll.vorher"); }

void BM_SetupLesen(benchmark::State& state) {
  const tarvex::support::TempFolder ordner;
  const auto datei = ordner / "tarvex.ini";
  tarvex::support::WriteBytes(datei, VolleIni());
  for (auto _ : state) {
    const auto werte = tarvex::settingseditor::Starteinstellungen_lesen(datei, {",", "."});
    benchmark::DoNotOptimize(werte.Anfangswerte[1]);
  }
}
BENCHMARK(BM_SetupLesen)->Unit(benchmark::kMillisecond);

void BM_SetupEinenSchluesselSpeichern(benchmark::State& state) {
  const tarvex::support::TempFolder ordner;
  const auto datei = ordner / "tarvex.ini";
  tarvex::support::WriteBytes(datei, VolleIni());
  const std::vector<Eintrag> drei = tarvex::support::SetupZusammensetzung(),
                             eins = tarvex::support::SetupZusammensetzung({{"Starteinstellungen/Steuerklasse", "1"}});
  bool hin = true;
  for (auto _ : state) {
    // Each save changes the class, so every round writes the file.
    const std::error_code fehler =
        tarvex::settingseditor::Geaenderte_schreiben(datei, hin ? drei : eins, hin ? eins : drei);
    if (fehler) state.SkipWithError(fehler.message().c_str());
    hin = !hin;
  }
}
BENCHMARK(BM_SetupEinenSchluesselSpeichern)->Unit(benchmark::kMillisecond);

}  // namespace
