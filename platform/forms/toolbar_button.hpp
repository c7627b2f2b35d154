#pragma once

#include "platform/forms/control.hpp"

namespace tarvex::platform {

// A toolbar button that stays down while pressed (the three-dimensional ribbon). Setting
// its value from code raises click with the new value; the toolbar uses this as its
// command dispatcher: pressing a button in code runs its action, which releases it again.
class ToolbarButton : public Control {
 public:
  using Control::Control;

  std::string caption;
  std::string picture;  // name of its icon
  void SetCaption(std::string value) {
    caption = std::move(value);
    Notify();
  }
  void SetPicture(std::string name) {
    picture = std::move(name);
    Notify();
  }

  bool value() const { return value_; }
  void SetValue(bool value);
  void Press() { SetValue(true); }

  std::function<void(bool value)> onClick;

 private:
  bool value_ = false;
};

}  // namespace tarvex::platform
