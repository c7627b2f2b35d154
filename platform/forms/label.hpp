#pragma once

#include "platform/forms/control.hpp"
#include "platform/forms/event.hpp"

namespace tarvex::platform {

enum class Alignment : int16_t { Left = 0, Right = 1, Centre = 2 };

// A label; setting its caption raises its change event when the text differs.
class Label : public Control {
 public:
  using Control::Control;

  const std::string& caption() const { return caption_; }
  void SetCaption(std::string value);

  Alignment alignment = Alignment::Left;
  bool border = false;
  bool transparent = false;  // the container shows through (no back colour)
  bool wordWrap = true;      // long captions wrap within the label's width
  void SetAlignment(Alignment value) {
    alignment = value;
    Notify();
  }

  std::function<void()> onChange;
  std::function<void(int16_t button)> onMouseDown;
  std::function<void()> onClick;
  std::function<void()> onDblClick;

  void MouseDown(int16_t button) { Raise(onMouseDown, button); }
  void Click() { Raise(onClick); }
  void DblClick() { Raise(onDblClick); }

 private:
  std::string caption_;
};

}  // namespace tarvex::platform
