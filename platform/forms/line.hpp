#pragma once

#include "platform/forms/control.hpp"

namespace tarvex::platform {

// A line drawn on the form or inside its container, from (x1, y1) to (x2, y2) in twips of
// that container (the clock's hands); colour and width in pixels. It has no events.
class Line : public Control {
 public:
  using Control::Control;

  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Colour borderColour = 0x00000000;
  int16_t borderWidth = 1;

  void SetEnds(double fromX, double fromY, double toX, double toY) {
    x1 = fromX;
    y1 = fromY;
    x2 = toX;
    y2 = toY;
    Notify();
  }
  void SetBorderColour(Colour value) {
    borderColour = value;
    Notify();
  }
  void SetBorderWidth(int16_t value) {
    borderWidth = value;
    Notify();
  }
};

}  // namespace tarvex::platform
