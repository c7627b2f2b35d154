#include "platform/forms/option_button.hpp"

#include "platform/forms/event.hpp"

namespace tarvex::platform {

void OptionButton::SetValue(bool value) {
  if (!value) {
    if (value_) {
      value_ = false;
      Notify();
    }
    return;
  }
  if (group_) {
    for (OptionButton* other : group_->buttons_) {
      if (other != this && other->value_) {
        other->value_ = false;
        other->Notify();
      }
    }
  }
  const bool wasSet = value_;
  value_ = true;
  if (!wasSet) Notify();
  // The runtime raises click also when an already set button is set again from code.
  Raise(onClick);
}

void OptionGroup::Add(OptionButton& button) {
  button.group_ = this;
  buttons_.push_back(&button);
}

OptionButton* OptionGroup::Selected() const {
  for (OptionButton* b : buttons_) {
    if (b->value()) return b;
  }
  return nullptr;
}

}  // namespace tarvex::platform
