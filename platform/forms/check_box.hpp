#pragma once

#include "platform/forms/control.hpp"

namespace tarvex::platform {

// A check box (also the three-dimensional one): value 0 unchecked, 1 checked, 2 grey.
// A changed value, by the user or from code, raises click.
class CheckBox : public Control {
 public:
  using Control::Control;

  std::string caption;
  void SetCaption(std::string value) {
    caption = std::move(value);
    Notify();
  }

  int16_t value() const { return value_; }
  void SetValue(int16_t value);
  // The user clicks: toggles between 0 and 1.
  void Click() { SetValue(value_ == 1 ? 0 : 1); }

  std::function<void()> onClick;

 private:
  int16_t value_ = 0;
};

}  // namespace tarvex::platform
