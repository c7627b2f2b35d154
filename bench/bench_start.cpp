// The start of the program up to the shown main window: the program start, the whole
// start-up of the window (start settings, new profile, first recomputation) and the Qt
// renderer building and showing every widget, under Qt's offscreen platform. Without a
// start-settings file, so no start password is asked. The resident memory of the process
// after its first start is the counter VmRSS_kB, after the last one VmRSS_end_kB.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <fstream>
#include <memory>
#include <string>

#include "dialogs/einstellungen.hpp"
#include "mainwindow/fensterregister.hpp"
#include "mainwindow/programmstart.hpp"
#include "platform/qt/renderer.hpp"
#include "platform/services/silent_services.hpp"
#include "storage/registrieren.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

namespace pf = tarvex::platform;

// Resident memory of this process in kB, from /proc/self/status.
double ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string zeile; std::getline(status, zeile);) {
    if (zeile.rfind("VmRSS:", 0) == 0) return std::stod(zeile.substr(6));
  }
  return 0;
}

void BM_Programmstart(benchmark::State& state) {
  // An empty configuration folder: every start setting takes its default.
  const tarvex::support::TempFolder ordner;
  ::setenv("XDG_CONFIG_HOME", ordner.path().c_str(), 1);

  // The desktop's other services stay silent: the renderer draws, nothing else is asked.
  pf::qt::Renderer renderer;
  pf::SilentServices stumm{renderer};
  const pf::Services& dienste = stumm.services;
  // The program as main() composes it.
  tarvex::mainwindow::Fensterregister fenster;
  tarvex::mainwindow::Registrieren(fenster);
  tarvex::dialogs::Registrieren(fenster);
  tarvex::storage::Registrieren(fenster);
  double rss = 0;
  for (auto _ : state) {
    auto programm = tarvex::mainwindow::Programmstart(dienste, "", fenster);
    if (!programm) {
      state.SkipWithError("the start-up ended the program");
      break;
    }
    benchmark::DoNotOptimize(programm->lohn->visible);
    state.PauseTiming();
    if (rss == 0) rss = ResidentKilobytes();  // the program as it stands after its start
    programm.reset();                         // closing the window is not part of the start
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["VmRSS_kB"] = rss;
  state.counters["VmRSS_end_kB"] = ResidentKilobytes();
}
BENCHMARK(BM_Programmstart)->Unit(benchmark::kMillisecond);

}  // namespace
