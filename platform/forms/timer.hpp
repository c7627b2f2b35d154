#pragma once

#include "platform/forms/control.hpp"
#include "platform/forms/event.hpp"

namespace tarvex::platform {

// A timer: while enabled and with an interval above 0 it raises its timer event every
// `interval` milliseconds. The renderer drives it; tests call Tick.
class Timer : public Control {
 public:
  using Control::Control;

  int interval() const { return interval_; }  // milliseconds; 0 stops the timer
  void SetInterval(int milliseconds) {
    interval_ = milliseconds;
    Notify();
  }
  bool running() const { return enabled && interval_ > 0; }

  std::function<void()> onTimer;
  // One interval has passed.
  void Tick() {
    if (running()) Raise(onTimer);
  }

 private:
  int interval_ = 0;
};

}  // namespace tarvex::platform
