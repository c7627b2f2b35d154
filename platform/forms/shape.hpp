#pragma once

#include "platform/forms/control.hpp"

namespace tarvex::platform {

// A rectangle or other shape drawn behind controls; it has no events.
class Shape : public Control {
 public:
  using Control::Control;
  enum class Kind : int16_t { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4 };
  Kind kind = Kind::Rectangle;
  bool filled = true;  // the back colour fills it; else only the border shows
  bool border = true;
  Colour borderColour = 0x00000000;
  int16_t borderWidth = 1;  // pixels
  void SetKind(Kind value) {
    kind = value;
    Notify();
  }
};

}  // namespace tarvex::platform
