#pragma once

#include "platform/forms/control.hpp"
#include "platform/forms/event.hpp"

namespace tarvex::platform {

// A (three-dimensional) frame holding other controls: click, double-click.
class Frame : public Control {
 public:
  using Control::Control;

  std::string caption;
  // Without a border the frame only groups its controls (an option group inside a frame).
  bool border = true;
  void SetCaption(std::string value) {
    caption = std::move(value);
    Notify();
  }

  std::function<void()> onClick;
  std::function<void()> onDblClick;
  void Click() {
    if (enabled) Raise(onClick);
  }
  void DblClick() {
    if (enabled) Raise(onDblClick);
  }
};

}  // namespace tarvex::platform
