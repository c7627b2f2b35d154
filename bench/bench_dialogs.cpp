// The settings dialog: its derivation (a fresh dialog loaded without a window and unloaded,
// as start-up and the readers run it) for plain profiles of four years, an opening under
// Qt's offscreen platform (loading, then the renderer building and showing every widget) and
// the close with its button.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "core/rechnung/grundprofil.hpp"
#include "dialogs/dvanpasser.hpp"
#include "dialogs/einstellungen.hpp"
#include "dialogs/op.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/qt/renderer.hpp"
#include "platform/services/silent_services.hpp"

namespace {

namespace pf = tarvex::platform;
using tarvex::core::Rechenstand;
using tarvex::mainwindow::Lohn;

// A plain profile of one year (June) in a main window whose windows the renderer shows.
struct Umgebung {
  pf::qt::Renderer renderer;
  pf::SilentServices stumm{renderer};
  Rechenstand rs;
  Lohn lohn{rs, stumm.services};

  explicit Umgebung(int16_t jahrCode) {
    rs.WarnungenAus = 1;
    tarvex::core::Grundprofil(rs, lohn, jahrCode, 6, jahrCode >= 109 ? 14.6f : 13.5f);
    // The employer's levy rates as the start settings give them without a file.
    rs.SatzU1 = rs.SatzU2 = rs.SatzBG = tarvex::core::Variant("0");
  }
};

// The derivation (argument: year code).
void BM_Einstellungen_ableiten(benchmark::State& state) {
  Umgebung u(static_cast<int16_t>(state.range(0)));
  for (auto _ : state) {
    const auto texte = tarvex::dialogs::Einstellungen_ableiten(u.lohn);
    benchmark::DoNotOptimize(texte.FreiBeitrag);
  }
}
BENCHMARK(BM_Einstellungen_ableiten)->Arg(95)->Arg(103)->Arg(110)->Arg(123)->Unit(benchmark::kMillisecond);

// An opening as the user sees it: a fresh dialog loaded and shown by the renderer (2023).
// Closing the window again is not part of it.
void BM_Einstellungen_oeffnen(benchmark::State& state) {
  Umgebung u(123);
  for (auto _ : state) {
    tarvex::dialogs::Op op(u.lohn);
    op.Load();
    u.renderer.Show(op);
    benchmark::DoNotOptimize(op.visible);
    state.PauseTiming();
    u.renderer.Unload(op);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Einstellungen_oeffnen)->Unit(benchmark::kMillisecond);

// The close with its button on a dialog the renderer shows, nothing changed (2023): the
// checks, the write-back with the main window's month and rate, and the unloading.
void BM_Einstellungen_schliessen(benchmark::State& state) {
  Umgebung u(123);
  for (auto _ : state) {
    state.PauseTiming();
    tarvex::dialogs::Op op(u.lohn);
    op.Load();
    u.renderer.Show(op);
    state.ResumeTiming();
    op.Befehl1_Click();
    benchmark::DoNotOptimize(op.loaded());
    state.PauseTiming();
    if (op.loaded()) {
      state.SkipWithError("the close refused");
      break;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Einstellungen_schliessen)->Unit(benchmark::kMillisecond);

// One derivation of the company-pension splits (2023): a direct insurance of 500 by salary
// waiver under the tax-free law beside a Pensionsfonds of 300.
void BM_DVanpasser(benchmark::State& state) {
  Umgebung u(123);
  u.rs.DVNeuesRecht = 1;
  u.rs.DVVerzicht = 1;
  u.rs.DVBegrenzen = 1;
  u.rs.BAVArt = 4;
  u.rs.ZusageAb2005 = 1;
  for (auto _ : state) {
    const auto aufteilung = tarvex::dialogs::DVAnpassung(u.rs, {500, -300});
    benchmark::DoNotOptimize(aufteilung.steuerfrei3);
  }
}
BENCHMARK(BM_DVanpasser);

}  // namespace
