#pragma once

#include "platform/canvas/recording_canvas.hpp"
#include "platform/forms/control.hpp"
#include "platform/forms/event.hpp"
#include "platform/forms/image.hpp"  // the lighter picture, for windows that use both

namespace tarvex::platform {

// A picture box: shows a picture (by name), may hold other controls (their `parent`), and
// reports clicks, double-clicks and mouse-downs. Aligned to the top or bottom it spans the
// form's inner width and stacks at that edge (the toolbar and the work area). What code
// draws on its canvas stays until cleared and shows over the picture.
class PictureBox : public Control {
 public:
  explicit PictureBox(std::string name, int16_t index = -1) : Control(std::move(name), index) {
    canvas.changed = [this] { Notify(); };
  }

  RecordingCanvas canvas;

  enum class Align : int16_t { None = 0, Top = 1, Bottom = 2 };
  Align align = Align::None;
  bool border = true;     // single fixed border
  bool autoSize = false;  // takes the size of its picture
  bool autoRedraw = false;

  const std::string& picture() const { return picture_; }
  void SetPicture(std::string name) {
    picture_ = std::move(name);
    Notify();
  }
  void SetAlign(Align value) {
    align = value;
    Notify();
  }
  bool AtFormEdge() const override { return parent == nullptr && align != Align::None; }

  std::function<void()> onClick;
  std::function<void()> onDblClick;
  std::function<void(int16_t button)> onMouseDown;

  void Click() {
    if (enabled) Raise(onClick);
  }
  void DblClick() {
    if (enabled) Raise(onDblClick);
  }
  void MouseDown(int16_t button) {
    if (enabled) Raise(onMouseDown, button);
  }

 private:
  std::string picture_;
};

}  // namespace tarvex::platform
