// Reading a large tarvex.ini: the main program's start settings and the settings editor's
// keys from a 16 MiB file of keys in [Starteinstellungen] (the largest file read), from its
// bytes: decoded once, one pass over the lines into a table of line numbers, no allocation
// per line. The goal is at most 0.5 s per read.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/ini/profile_document.hpp"
#include "platform/ini/text_encoding.hpp"
#include "startsettings/editorschluessel.hpp"
#include "startsettings/startschluessel.hpp"

namespace {

namespace ss = tarvex::startsettings;

// 16 MiB of distinct keys in the section both programs read most from, the real keys last.
const std::string& GrosseDatei() {
  static const std::string text = [] {
    std::string t = "[Starteinstellungen]\r\n";
    for (int i = 0; t.size() < 16u * 1024 * 1024; ++i) t += "Schluessel" + std::to_string(i) + "=Wert\r\n";
    t += "Steuerklasse=1\r\n[folgender Zeitraum]\r\nKVB=14,6\r\n";
    return t;
  }();
  return text;
}

void IniHauptprogramm(benchmark::State& state) {
  for (auto _ : state) {
    const auto s = ss::StartSettings::Lesen(tarvex::platform::DecodeFileText(GrosseDatei()),
                                            tarvex::platform::GermanSeparators(), "/daten");
    benchmark::DoNotOptimize(s.Text(ss::Start::Steuerklasse));
  }
}
BENCHMARK(IniHauptprogramm)->Unit(benchmark::kMillisecond);

void IniEinstellungsprogramm(benchmark::State& state) {
  for (auto _ : state) {
    const auto datei = tarvex::platform::ProfileDocument::Parse(tarvex::platform::DecodeFileText(GrosseDatei()));
    const auto haupt = ss::StartSettings::Lesen(datei, tarvex::platform::GermanSeparators(), "/daten");
    size_t laenge = 0;
    for (const auto& k : ss::kEditorSchluessel)
      laenge += ss::Lesen(k, datei, haupt, tarvex::platform::GermanSeparators()).size();
    benchmark::DoNotOptimize(laenge);
  }
}
BENCHMARK(IniEinstellungsprogramm)->Unit(benchmark::kMillisecond);

}  // namespace
