#pragma once

#include "platform/forms/control.hpp"
#include "platform/forms/event.hpp"

namespace tarvex::platform {

// A push button: caption and click.
class CommandButton : public Control {
 public:
  using Control::Control;

  std::string caption;
  void SetCaption(std::string value) {
    caption = std::move(value);
    Notify();
  }

  bool defaultButton = false;  // Enter presses it
  bool cancelButton = false;   // Escape presses it

  std::function<void()> onClick;
  void Click() {
    if (enabled && visible) Raise(onClick);
  }
};

}  // namespace tarvex::platform
