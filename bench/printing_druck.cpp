// The print dialog's opening: loaded alone on the state (what the print command waits for
// before the dialog appears), and loaded and shown as the user sees it (the renderer under
// Qt's offscreen platform).

#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/fenster_zeigen.hpp"
#include "core/rechnung/grundprofil.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/qt/renderer.hpp"
#include "platform/services/silent_services.hpp"
#include "printing/druck.hpp"

namespace {

namespace pf = tarvex::platform;

// The main window on a November 2023 profile saved with its print members: income
// statement, own titles, style "mager", 11 points, margins 20 and 15.
struct Druckumgebung {
  pf::qt::Renderer renderer;
  pf::SilentServices stumm{renderer};
  tarvex::core::Rechenstand rs;
  tarvex::mainwindow::Lohn lohn{rs, stumm.services};
  Druckumgebung() {
    rs.WarnungenAus = 1;
    tarvex::core::Grundprofil(rs, lohn, 123, 11, 14.6f);
    rs.DruckBericht = 2;
    rs.DruckTitel1 = "Einkommensnachweis November";
    rs.DruckTitel2 = "Muster GmbH";
    rs.DruckLetzteZeile = "Erstellt mit Tarvex";
    rs.DruckStil = 1;
    rs.DruckSchrift = 11;
    rs.DruckRandLinks = 20;
    rs.DruckRandOben = 15;
  }
};

// A fresh dialog built and loaded on the state, without a window.
void BM_Druck_laden(benchmark::State& state) {
  Druckumgebung u;
  for (auto _ : state) {
    tarvex::printing::Druck fenster(u.lohn);
    fenster.Load();
    benchmark::DoNotOptimize(fenster.Text1(0).text());
  }
}
BENCHMARK(BM_Druck_laden);

// A fresh dialog loaded and shown by the renderer; unloading it is not timed.
void BM_Druck_oeffnen(benchmark::State& state) {
  Druckumgebung u;
  for (auto _ : state) {
    tarvex::printing::Druck fenster(u.lohn);
    fenster.Load();
    tarvex::bench::Zeigen(u.renderer, fenster, state);
  }
}
BENCHMARK(BM_Druck_oeffnen)->Unit(benchmark::kMillisecond);

}  // namespace
