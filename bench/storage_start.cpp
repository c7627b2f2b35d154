// Reading the start settings of a large tarvex.ini (5 MB: many own sections of other
// programs, the program's keys at the end) into their record, as every start does once.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/numeric/separators.hpp"
#include "startsettings/startschluessel.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

// About 5 MB of Windows-1252 text with CR LF lines: 20000 foreign sections of ten keys,
// then the sections the program reads.
std::string GrosseIni() {
  std::string text;
  text.reserve(5'300'000);
  for (int abschnitt = 0; abschnitt < 20000; ++abschnitt) {
    text += "[Fremd" + std::to_string(abschnitt) + "]\r\n";
    for (int k = 0; k < 10; ++k)
      text += "Schluessel" + std::to_string(k) + "=ein langer Wert " + std::string(2, 'x') + "\r\n";
  }
  text +=
      "[Starteinstellungen]\r\nSteuerklasse=1\r\nKinderfreibetr\xE4ge=1,5\r\nKVZusatzB=1,3\r\n"
      "[folgender Zeitraum]\r\nKVB=14,6\r\n[Randeinstellung]\r\noben=10\r\n[Dateien]\r\n1=/home/u/a.ein\r\n";
  return text;
}

void BM_StarteinstellungenLesen(benchmark::State& state) {
  const tarvex::support::TempFolder ordner;
  const auto datei = ordner / "tarvex.ini";
  const std::string text = GrosseIni();
  tarvex::support::WriteBytes(datei, text);
  const tarvex::platform::Separators trenner = tarvex::platform::GermanSeparators();
  for (auto _ : state) {
    const auto s = tarvex::startsettings::StartSettings::Laden(datei, trenner, ordner.path().string());
    benchmark::DoNotOptimize(s.Text(tarvex::startsettings::Start::Steuerklasse));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_StarteinstellungenLesen)->Unit(benchmark::kMillisecond);

}  // namespace
