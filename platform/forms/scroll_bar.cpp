#include "platform/forms/scroll_bar.hpp"

#include <algorithm>

#include "platform/forms/event.hpp"

namespace tarvex::platform {

ScrollBar::ScrollBar(std::string name, int16_t min, int16_t max, int16_t value)
    : Control(std::move(name)), min_(min), max_(max), value_(0) {
  value_ = Clamp(value);
}

int16_t ScrollBar::Clamp(int16_t value) const { return std::clamp(value, std::min(min_, max_), std::max(min_, max_)); }

void ScrollBar::SetRange(int16_t min, int16_t max) {
  min_ = min;
  max_ = max;
  SetValue(Clamp(value_));
  Notify();
}

void ScrollBar::SetValue(int16_t value) {
  value = Clamp(value);
  if (value == value_) return;
  value_ = value;
  Notify();
  Raise(onChange);
}

void ScrollBar::TakeStep(Step step) {
  // Forward runs towards max whichever way the range is given ("30000 at the top" counts down).
  const int forward = max_ >= min_ ? 1 : -1;
  int target = value_;
  switch (step) {
    case Step::LineBack:
      target -= forward * smallChange;
      break;
    case Step::LineForward:
      target += forward * smallChange;
      break;
    case Step::PageBack:
      target -= forward * largeChange;
      break;
    case Step::PageForward:
      target += forward * largeChange;
      break;
    case Step::First:
      target = min_;
      break;
    case Step::Last:
      target = max_;
      break;
  }
  // Computed in int so that a step beyond the 16-bit range stops at the end of the bar.
  SetValue(static_cast<int16_t>(std::clamp(target, std::min<int>(min_, max_), std::max<int>(min_, max_))));
}

void ScrollBar::Scroll(int16_t value) {
  value = Clamp(value);
  if (value == value_) return;
  value_ = value;
  Notify();
  Raise(onScroll);
  Raise(onChange);
}

void ScrollBar::Drag(int16_t value) {
  if (!dragging_) {
    dragging_ = true;
    dragStart_ = value_;
  }
  value = Clamp(value);
  if (value == value_) return;
  value_ = value;
  Notify();
  Raise(onScroll);
}

void ScrollBar::EndDrag() {
  if (!dragging_) return;
  dragging_ = false;
  if (value_ != dragStart_) Raise(onChange);
}

}  // namespace tarvex::platform
