#pragma once

#include "platform/forms/control.hpp"
#include "platform/forms/event.hpp"

namespace tarvex::platform {

// A lightweight picture (the window icon in the corner): stretched to its size or shown at
// its own size; click.
class Image : public Control {
 public:
  using Control::Control;

  bool stretch = false;

  const std::string& picture() const { return picture_; }
  void SetPicture(std::string name) {
    picture_ = std::move(name);
    Notify();
  }

  std::function<void()> onClick;
  void Click() {
    if (enabled) Raise(onClick);
  }

 private:
  std::string picture_;
};

}  // namespace tarvex::platform
