#include "platform/forms/check_box.hpp"

#include "platform/forms/event.hpp"

namespace tarvex::platform {

void CheckBox::SetValue(int16_t value) {
  if (value == value_) return;
  value_ = value;
  Notify();
  Raise(onClick);
}

}  // namespace tarvex::platform
