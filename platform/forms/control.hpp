#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "platform/forms/event.hpp"

namespace tarvex::platform {

class Form;

// Windows colour value 0x00BBGGRR. Values with the top bit set (0x80000000 | n) name the
// desktop's system colour n, as the runtime's defaults do.
using Colour = uint32_t;

struct Font {
  std::string name = "MS Sans Serif";
  double size = 8.25;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  friend bool operator==(const Font&, const Font&) = default;
};

// Mouse buttons as the runtime numbers them.
enum MouseButton : int16_t { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

// What every control of a form has: a name, a place and size in twips, colours, a font,
// the enabled/visible states and the hint shown in the status line. Event handlers are
// plain callbacks that the owning form connects to its member functions; the renderer
// listens to `changed` to keep its widget in step with the model. A control inside a
// frame, panel, picture box or tab strip names it as `parent`; its position is then
// relative to that container, as on the window.
class Control {
 public:
  explicit Control(std::string name, int16_t index = -1) : name_(std::move(name)), index_(index) {}
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& name() const { return name_; }
  int16_t index() const { return index_; }  // position in a control array, -1 when alone

  int left = 0, top = 0, width = 0, height = 0;  // twips
  bool enabled = true;
  bool visible = true;
  Colour foreColour = 0x00000000;
  Colour backColour = 0x00C0C0C0;
  Font font;
  std::string hint;  // one-line hint for the status line
  int16_t tabIndex = 0;
  std::string tag;            // free text the program keeps with the control
  Control* parent = nullptr;  // the containing control; nullptr = the form itself

  // Property setters for code that wants the renderer told at once.
  void SetEnabled(bool value) {
    enabled = value;
    Notify();
  }
  void SetVisible(bool value) {
    visible = value;
    Notify();
  }
  void SetForeColour(Colour value) {
    foreColour = value;
    Notify();
  }
  void SetBackColour(Colour value) {
    backColour = value;
    Notify();
  }
  void Move(int l, int t, int w, int h) {
    left = l;
    top = t;
    width = w;
    height = h;
    Notify();
  }
  void SetFont(Font value) {
    font = std::move(value);
    Notify();
  }
  void SetHint(std::string value) { hint = std::move(value); }
  void SetParent(Control* container) {
    parent = container;
    Notify();
  }

  // The form that registered the control, or nullptr.
  Form* form() const { return form_; }

  // Mouse moved over the control (the hint handlers) and focus events.
  std::function<void()> onMouseMove;
  std::function<void()> onGotFocus;
  std::function<void()> onLostFocus;
  // The whole input is judged: raised when the focus leaves the control (before its
  // focus loss) and when Enter is pressed in it. Boxes checked as they change take every
  // beginning of a valid number while the user types and judge the rest here.
  std::function<void()> onValidate;

  // For the renderer: called after a property changed. Code that writes a field directly
  // (without a setter) is picked up by the renderer's next refresh instead.
  std::function<void(const Control&)> changed;

  void MouseMove() { Raise(onMouseMove); }
  void GotFocus() { Raise(onGotFocus); }
  void LostFocus() { Raise(onLostFocus); }
  void Validate() { Raise(onValidate); }
  // Moves the focus to the control, as Form::SetFocus does.
  void SetFocus();

  // Whether the form keeps the control stacked at its top or bottom edge (an aligned picture
  // box on the form itself). Asked at every property change, so a virtual call, not a cast.
  virtual bool AtFormEdge() const { return false; }

 protected:
  // Tells the owning form (which keeps aligned controls in place) and the renderer.
  void Notify() const;

 private:
  friend class Form;
  std::string name_;
  int16_t index_;
  Form* form_ = nullptr;
};

}  // namespace tarvex::platform
