#pragma once

#include "platform/forms/control.hpp"
#include "platform/forms/event.hpp"
#include "platform/forms/label.hpp"

namespace tarvex::platform {

// A text box. Setting its text from code raises the change event, as typing does, when
// the text differs; the caret and selection are kept for the handlers that move them. A
// password box (passwordChar set) overwrites the text it replaces, so emptying it wipes it.
class TextBox : public Control {
 public:
  explicit TextBox(std::string name, int16_t index = -1) : Control(std::move(name), index) {
    backColour = 0x00FFFFFF;  // a text box is white unless told otherwise
  }

  const std::string& text() const { return text_; }
  void SetText(std::string value);

  int selStart = 0;  // caret position in characters
  int selLength = 0;
  bool locked = false;
  bool multiLine = false;
  int maxLength = 0;               // 0 = no limit
  bool verticalScrollBar = false;  // with multiLine
  std::string passwordChar;        // shown instead of each character when not empty
  Alignment alignment = Alignment::Left;
  // Whether the box holds a number (an amount, a rate, a count): a double-click then selects
  // the whole value, as Ctrl+A does, so that typing replaces all of it and never leaves half
  // of a decimal number behind ("15,5,6"). Boxes of names, titles and comments, and every
  // multi-line box, keep the desktop's word selection; most boxes hold numbers, so the
  // others say so.
  bool holdsNumber = true;
  bool SelectsWholeOnDoubleClick() const { return holdsNumber && !multiLine; }
  void SetLocked(bool value) {
    locked = value;
    Notify();
  }

  // Selects the whole text, as the shared focus helper does.
  void SelectAll();

  std::function<void()> onChange;
  std::function<void(int16_t& keyAscii)> onKeyPress;  // may change or cancel (0) the key
  std::function<void()> onDblClick;
  void DblClick() {
    if (enabled) Raise(onDblClick);
  }
  // Only the key handler: the key as it comes out (0 = refused), for typed characters the
  // renderer inserts itself (those beyond plain ASCII).
  int16_t KeyPress(int16_t keyAscii) {
    Raise(onKeyPress, keyAscii);
    return keyAscii;
  }

  // A typed character: the key handler may refuse it; else it replaces the selection.
  void TypeKey(char key);

 private:
  std::string text_;
};

}  // namespace tarvex::platform
