#include "platform/qt/top_layer.hpp"

namespace tarvex::platform::qt {

namespace {

int& OutsideWindows() {
  static int count = 0;
  return count;
}

void Recompute() {}

}  // namespace

void OutsideWindowOpened() {
  ++OutsideWindows();
  Recompute();
}

void OutsideWindowClosed() {
  if (OutsideWindows() > 0) --OutsideWindows();
  Recompute();
}

}  // namespace tarvex::platform::qt
