// The settings dialog: its derivation (a fresh dialog loaded without a window and unloaded,
// as start-up and the readers run it) for plain profiles of four years, an opening under
// Qt's offscreen platform (loading, then the renderer building and showing every widget) and
// the close with its button; an opening of the garnishment window.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <string>

#include "bench/fenster_zeigen.hpp"
#include "core/rechnung/grundprofil.hpp"
#include "dialogs/bav.hpp"
#include "dialogs/dvanpasser.hpp"
#include "dialogs/einstellungen.hpp"
#include "dialogs/form1.hpp"
#include "dialogs/form6.hpp"
#include "dialogs/hinweis.hpp"
#include "dialogs/op.hpp"
#include "dialogs/pfand.hpp"
#include "dialogs/pkw.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/ini/private_profile.hpp"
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
    tarvex::bench::Zeigen(u.renderer, op, state);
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

// The statutory insurers window opened as the user sees it (2023): eight insurers read from
// a start-settings file, loaded and shown by the renderer. Closing it is not part of it.
void BM_Krankenkassen_oeffnen(benchmark::State& state) {
  Umgebung u(123);
  const std::filesystem::path ordner = std::filesystem::temp_directory_path() / "tarvex_bench_form1";
  std::filesystem::create_directories(ordner);
  u.rs.IniPfad = (ordner / "tarvex.ini").string();
  u.rs.Dezimaltrenner = ",";
  for (int i = 1; i <= 8; ++i) {
    const std::string n = std::to_string(i);
    pf::WritePrivateProfileString("Krankenkassenbeiträge", "Kasse" + n, "Krankenkasse Nummer " + n, u.rs.IniPfad);
    pf::WritePrivateProfileString("Krankenkassenbeiträge", "Beitrag" + n, "1." + n, u.rs.IniPfad);
  }
  for (auto _ : state) {
    tarvex::dialogs::Form1 fenster(u.lohn);
    fenster.Load();
    tarvex::bench::Zeigen(u.renderer, fenster, state);
  }
  std::filesystem::remove_all(ordner);
}
BENCHMARK(BM_Krankenkassen_oeffnen)->Unit(benchmark::kMillisecond);

// The company-pension window opened from the loaded settings dialog: loaded, prepared for the
// Pensionskasse (made taller, the 4 % line) and shown by the renderer (2023).
void BM_BAV_oeffnen(benchmark::State& state) {
  Umgebung u(123);
  tarvex::dialogs::Op op(u.lohn);
  op.Load();
  for (auto _ : state) {
    tarvex::dialogs::BAV fenster(u.lohn, op);
    fenster.Tag = "2";
    fenster.Load();
    fenster.Fahrzeug_einstellen();
    tarvex::bench::Zeigen(u.renderer, fenster, state);
  }
  op.Unload();
}
BENCHMARK(BM_BAV_oeffnen)->Unit(benchmark::kMillisecond);

// An opening of the garnishment window as the user sees it (2023, net 5000): a fresh window
// loaded and shown by the renderer over a settings dialog that stays as designed.
void BM_Pfand_oeffnen(benchmark::State& state) {
  Umgebung u(123);
  u.rs.PfandNetto = tarvex::core::Variant(5000.0);
  tarvex::dialogs::Op op(u.lohn);
  for (auto _ : state) {
    tarvex::dialogs::Pfand pfand(u.lohn, op);
    tarvex::bench::Zeigen(u.renderer, pfand, state);
  }
}
BENCHMARK(BM_Pfand_oeffnen)->Unit(benchmark::kMillisecond);

// The company-car window opened as the user sees it: a fresh instance loaded and shown by the
// renderer (2023); closing it again is not part of it.
void BM_Pkw_oeffnen(benchmark::State& state) {
  Umgebung u(123);
  for (auto _ : state) {
    tarvex::dialogs::pkw fenster(u.lohn);
    fenster.Load();
    tarvex::bench::Zeigen(u.renderer, fenster, state);
  }
}
BENCHMARK(BM_Pkw_oeffnen)->Unit(benchmark::kMillisecond);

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

// A window of fixed notes opened as the user sees it (2023): loaded and shown by the renderer.
template <class Fenster>
void BM_Notizfenster_oeffnen(benchmark::State& state) {
  Umgebung u(123);
  for (auto _ : state) {
    Fenster fenster(u.lohn);
    fenster.Load();
    tarvex::bench::Zeigen(u.renderer, fenster, state);
  }
}
BENCHMARK(BM_Notizfenster_oeffnen<tarvex::dialogs::Hinweis>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Notizfenster_oeffnen<tarvex::dialogs::Form6>)->Unit(benchmark::kMillisecond);

}  // namespace
