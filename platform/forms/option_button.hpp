#pragma once

#include <vector>

#include "platform/forms/control.hpp"
#include "platform/forms/event.hpp"

namespace tarvex::platform {

class OptionGroup;

// An option button (also the three-dimensional one). Setting it to true, by the user or
// from code, clears the other buttons of its group and raises click; setting it to false
// raises nothing. `highlighted` is the extra emphasis the year buttons use.
class OptionButton : public Control {
 public:
  using Control::Control;

  std::string caption;
  bool highlighted = false;
  // Drawn as a button that stays down while set (the graphical style), not as a round
  // option with its caption beside it: the year buttons are too narrow for the round one.
  bool buttonStyle = false;
  void SetCaption(std::string value) {
    caption = std::move(value);
    Notify();
  }

  bool value() const { return value_; }
  void SetValue(bool value);
  void Click() { SetValue(true); }

  std::function<void()> onClick;
  // A double click: the first click has set the button (and raised click) before.
  std::function<void()> onDblClick;
  void DblClick() {
    if (enabled) Raise(onDblClick);
  }
  std::function<void(int16_t button)> onMouseDown;
  void MouseDown(int16_t button) {
    if (enabled) Raise(onMouseDown, button);
  }

 private:
  friend class OptionGroup;
  bool value_ = false;
  OptionGroup* group_ = nullptr;
};

// The buttons of one frame: at most one of them is set.
class OptionGroup {
 public:
  void Add(OptionButton& button);
  const std::vector<OptionButton*>& buttons() const { return buttons_; }
  // The button that is set, or nullptr.
  OptionButton* Selected() const;

 private:
  friend class OptionButton;
  std::vector<OptionButton*> buttons_;
};

}  // namespace tarvex::platform
