#ifndef TARVEX_BENCH_FENSTER_ZEIGEN_HPP
#define TARVEX_BENCH_FENSTER_ZEIGEN_HPP

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>

#include "platform/forms/form.hpp"
#include "platform/qt/renderer.hpp"

namespace tarvex::bench {

// Shows a window through the renderer (timed), then unloads it and lets the renderer drop its
// widgets outside the timing, so each opening starts from nothing.
inline void Zeigen(platform::qt::Renderer& renderer, platform::Form& fenster, benchmark::State& state) {
  renderer.Show(fenster);
  benchmark::DoNotOptimize(fenster.visible);
  state.PauseTiming();
  renderer.Unload(fenster);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
  state.ResumeTiming();
}

}  // namespace tarvex::bench

#endif
