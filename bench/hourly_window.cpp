// The hourly wage window (2023): opened with kept inputs as the user sees it (the fields
// filled from the state with every recomputation, loaded, centred and shown by the renderer
// under Qt's offscreen platform), and an hour table loaded (the file read whole, the window
// cleared and filled, each field recomputing). Closing the window is not part of either.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <string>

#include "bench/fenster_zeigen.hpp"
#include "core/rechnung/grundprofil.hpp"
#include "hourly/form4.hpp"
#include "hourly/registrieren.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/qt/renderer.hpp"
#include "platform/services/silent_services.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/test_services.hpp"

namespace {

namespace pf = tarvex::platform;

// Kept inputs of a filled table: three rows with surcharges, two fixed parts.
void Eingaben(tarvex::core::Rechenstand& rs) {
  rs.StdRechnerTitel = "Stundenabrechnung Juni 2023";
  rs.StdRechnerStunden = {160, 12.5, 8, 0, 0, 0, 0};
  rs.StdRechnerLohnsatz = {12.5f, 20, 14.75f, 0, 0, 0, 0};
  rs.StdRechnerZul1[0] = 8;
  rs.StdRechnerZul2[1] = 2.5;
  rs.StdRechnerFrei1 = -1;
  rs.StdRechnerFixText = {"Prämie", "Fahrgeld", "", "", ""};
  rs.StdRechnerFixBetrag = {300, 45.5f, 0, 0, 0};
  rs.StdRechnerFixFrei = {-1, 0, 0, 0, 0};
}

void BM_Stundenlohnrechner_oeffnen(benchmark::State& state) {
  pf::qt::Renderer renderer;
  pf::SilentServices stumm{renderer};
  tarvex::core::Rechenstand rs;
  tarvex::mainwindow::Lohn lohn{rs, stumm.services};
  tarvex::core::Grundprofil(rs, lohn, 123, 6, 14.6f);
  Eingaben(rs);
  for (auto _ : state) {
    tarvex::hourly::Form4 fenster(rs, lohn.dienste, tarvex::hourly::Anschluss_am_Hauptfenster(lohn));
    tarvex::bench::Zeigen(renderer, fenster, state);
  }
}
BENCHMARK(BM_Stundenlohnrechner_oeffnen)->Unit(benchmark::kMillisecond);

// An hour table as a saved filled table stands in the file: 78 items, texts quoted, boxes
// as #TRUE#/#FALSE#, three reserved items empty, CR LF.
std::string Tafelzeile() {
  std::string z = "\"Stundenabrechnung Juni 2023\"";
  const auto text = [&z](const std::string& t) { z += ",\"" + t + "\""; };
  for (const char* s : {"160", "12,5", "8", "0", "0", "0", "0"}) text(s);
  for (const char* s : {"12,50", "20,00", "14,75", "0,00", "0,00", "0,00", "0,00"}) text(s);
  for (int i = 0; i < 35; ++i) text(i == 7 ? "8" : i == 15 ? "2,5" : "0");
  for (const char* s : {"Pr\xE4mie", "Fahrgeld", "", "", ""}) text(s);
  for (const char* s : {"300", "45,5", "0", "0", "0"}) text(s);
  z += ",#TRUE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#";
  for (const char* s : {"10", "25", "50", "100", "0"}) text(s);
  z += ",#FALSE#,#FALSE#,#FALSE#,#FALSE#,#TRUE#,,,\r\n";
  return z;
}

void BM_Stundentafel_laden(benchmark::State& state) {
  tarvex::support::TempFolder ordner;
  const std::filesystem::path datei = ordner.path() / "juni.stt";
  tarvex::support::WriteBytes(datei, Tafelzeile());
  pf::TestServices dienste;
  tarvex::core::Rechenstand rs;
  tarvex::mainwindow::Lohn lohn{rs, dienste.services};
  tarvex::core::Grundprofil(rs, lohn, 123, 6, 14.6f);
  tarvex::hourly::Form4 fenster(rs, lohn.dienste, tarvex::hourly::Anschluss_am_Hauptfenster(lohn));
  fenster.Load();
  for (auto _ : state) {
    dienste.files.answers = {datei.string()};
    fenster.Befehl1(2).Click();
    benchmark::DoNotOptimize(fenster.Bezeichnung3.caption());
  }
}
BENCHMARK(BM_Stundentafel_laden)->Unit(benchmark::kMicrosecond);

}  // namespace
