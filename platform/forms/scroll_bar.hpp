#pragma once

#include "platform/forms/control.hpp"

namespace tarvex::platform {

// A horizontal or vertical scroll bar. Setting the value (kept within min..max, which may
// be given in either order, as "30000 at the top" is) raises change when it differs;
// dragging the thumb raises scroll.
class ScrollBar : public Control {
 public:
  ScrollBar(std::string name, int16_t min, int16_t max, int16_t value = 0);

  // Horizontal and vertical bars are separate kinds in the runtime; Automatic takes the
  // longer side of the bar.
  enum class Orientation : int16_t { Automatic, Horizontal, Vertical };
  Orientation orientation = Orientation::Automatic;
  bool vertical() const {
    return orientation == Orientation::Vertical || (orientation == Orientation::Automatic && height > width);
  }

  int16_t min() const { return min_; }
  int16_t max() const { return max_; }
  void SetRange(int16_t min, int16_t max);
  int16_t value() const { return value_; }
  void SetValue(int16_t value);
  // The user drags the thumb to `value`: scroll events while dragging, change at the end.
  void Scroll(int16_t value);
  // The same in steps, as the renderer sees a drag: scroll for every position, change once
  // when the thumb is let go somewhere else than it started.
  void Drag(int16_t value);
  void EndDrag();

  // A step the user takes with the bar's arrows, its track or its keys: back moves towards
  // min (the left or top end), forward towards max, by smallChange a line and largeChange a
  // page; First and Last go to min and max. Raises change when the value moves.
  enum class Step : int16_t { LineBack, LineForward, PageBack, PageForward, First, Last };
  void TakeStep(Step step);

  int16_t smallChange = 1;
  int16_t largeChange = 1;

  std::function<void()> onChange;
  std::function<void()> onScroll;

 private:
  int16_t Clamp(int16_t value) const;
  int16_t min_, max_, value_;
  int16_t dragStart_ = 0;
  bool dragging_ = false;
};

}  // namespace tarvex::platform
