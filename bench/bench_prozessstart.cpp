// The launch of the built program as the desktop launches it, up to its first painted window:
// a process of its own under Qt's offscreen platform, in a fresh configuration folder (no
// start password asked), ended by the program itself after that first paint
// (TARVEX_ENDE_NACH_ERSTEM_BILD). The time is the wall-clock time from the launch to the end
// of the process; the counter MaxRSS_kB is the largest resident memory the process reached.
// Argument 0: no start settings at all; on a clock after 2023 the first window is then the
// notice that the program computes up to 2023. Argument 1: the start settings of the special
// edition (MUS=1), which shows no such notice: the first window is the main window.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_folder.hpp"

extern char** environ;

namespace {

void BM_Prozessstart(benchmark::State& state) {
  const tarvex::support::TempFolder ordner;
  // A runtime folder of its own, so that no other running instance holds the program's lock.
  const std::filesystem::path laufzeit = ordner / "laufzeit";
  std::filesystem::create_directory(laufzeit);
  std::filesystem::permissions(laufzeit, std::filesystem::perms::owner_all);
  if (state.range(0) == 1) {
    std::filesystem::create_directories(ordner / "Tarvex");
    std::ofstream(ordner / "Tarvex" / "tarvex.ini", std::ios::binary) << "[Warnungen]\r\nMUS=1\r\n";
  }
  // The caller's environment, with the offscreen platform, the fresh folders and the switch.
  const std::vector<std::string> gesetzt{"QT_QPA_PLATFORM=offscreen", "XDG_CONFIG_HOME=" + ordner.path().string(),
                                         "XDG_RUNTIME_DIR=" + laufzeit.string(), "TARVEX_ENDE_NACH_ERSTEM_BILD=1"};
  std::vector<std::string> umgebung = gesetzt;
  for (char** e = environ; *e; ++e) {
    const std::string eintrag = *e;
    bool ersetzt = false;
    for (const std::string& g : gesetzt) ersetzt = ersetzt || eintrag.rfind(g.substr(0, g.find('=') + 1), 0) == 0;
    if (!ersetzt) umgebung.push_back(eintrag);
  }
  std::vector<char*> envp;
  for (std::string& e : umgebung) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string programm = TARVEX_PROGRAMM;
  char* argv[] = {programm.data(), nullptr};

  long maxRss = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, programm.c_str(), nullptr, nullptr, argv, envp.data()) != 0) {
      state.SkipWithError("the program could not be started");
      break;
    }
    int status = 0;
    rusage nutzung{};
    wait4(pid, &status, 0, &nutzung);
    const auto ende = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the program did not end by itself after its first paint");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(ende - start).count());
    maxRss = std::max(maxRss, nutzung.ru_maxrss);
  }
  state.counters["MaxRSS_kB"] = static_cast<double>(maxRss);
}
BENCHMARK(BM_Prozessstart)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
