#include "platform/forms/toolbar_button.hpp"

#include "platform/forms/event.hpp"

namespace tarvex::platform {

void ToolbarButton::SetValue(bool value) {
  if (value == value_) return;
  value_ = value;
  Notify();
  Raise(onClick, value);
}

}  // namespace tarvex::platform
