#pragma once

#include "platform/forms/control.hpp"
#include "platform/forms/event.hpp"
#include "platform/forms/label.hpp"

namespace tarvex::platform {

// A three-dimensional panel: shows a caption (the result panels show money texts) and
// reports clicks, double-clicks and mouse-downs with the button. It may hold other controls
// (their `parent`). As a gauge it floods a share of its face, left to right, in floodColour.
class Panel : public Control {
 public:
  using Control::Control;

  const std::string& caption() const { return caption_; }
  void SetCaption(std::string value) {
    caption_ = std::move(value);
    Notify();
  }

  enum class Bevel : int16_t { None = 0, Inset = 1, Raised = 2 };
  Alignment alignment = Alignment::Centre;
  Bevel bevelOuter = Bevel::Raised;
  Bevel bevelInner = Bevel::None;

  // The flood of a gauge: the share filled (0..100) and whether the figure is written on
  // it, as the whole percentage (halves to even). The figure shows unless switched off.
  bool flood = false;
  double floodPercent = 0;
  bool floodShowPercent = true;
  Colour floodColour = 0x00FF0000;
  void SetFloodPercent(double value) {
    floodPercent = value;
    Notify();
  }
  void SetFloodShowPercent(bool value) {
    floodShowPercent = value;
    Notify();
  }
  void SetAlignment(Alignment value) {
    alignment = value;
    Notify();
  }

  std::function<void()> onClick;
  std::function<void()> onDblClick;
  std::function<void(int16_t button)> onMouseDown;

  void Click() {
    if (enabled) Raise(onClick);
  }
  void DblClick() {
    if (enabled) Raise(onDblClick);
  }
  void MouseDown(int16_t button) {
    if (enabled) Raise(onMouseDown, button);
  }

 private:
  std::string caption_;
};

}  // namespace tarvex::platform
