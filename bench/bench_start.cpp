// The start of the program up to the shown main window: the program start, the whole
// start-up of the window (start settings, new profile, first recomputation) and the Qt
// renderer building and showing every widget, under Qt's offscreen platform. Without a
// start-settings file, so no start password is asked. The resident memory of the process
// after its first start is the counter VmRSS_kB, after the last one VmRSS_end_kB.

#include <stdlib.h>

#include <QApplication>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "mainwindow/programmstart.hpp"
#include "platform/qt/renderer.hpp"
#include "tests/support/test_services.hpp"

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
  std::string muster = (std::filesystem::temp_directory_path() / "tarvex-bench-XXXXXX").string();
  const std::filesystem::path ordner = ::mkdtemp(muster.data());
  ::setenv("XDG_CONFIG_HOME", ordner.c_str(), 1);

  pf::TestServices doubles;
  pf::qt::Renderer renderer;
  const pf::Services dienste{doubles.messages, doubles.inputs, doubles.files,  doubles.clipboard,
                             doubles.shell,    doubles.clock,  doubles.screen, doubles.locale,
                             doubles.instanceLock, renderer};
  double rss = 0;
  for (auto _ : state) {
    auto programm = tarvex::mainwindow::Programmstart(dienste, "");
    if (!programm) {
      state.SkipWithError("the start-up ended the program");
      break;
    }
    benchmark::DoNotOptimize(programm->lohn->visible);
    state.PauseTiming();
    if (rss == 0) rss = ResidentKilobytes();  // the program as it stands after its start
    programm.reset();  // closing the window is not part of the start
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["VmRSS_kB"] = rss;
  state.counters["VmRSS_end_kB"] = ResidentKilobytes();
  std::filesystem::remove_all(ordner);
}
BENCHMARK(BM_Programmstart)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
