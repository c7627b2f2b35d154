#pragma once

#include <vector>

#include "platform/forms/control.hpp"

namespace tarvex::platform {

// A combo box with an edit field and a list. Typing or setting the text raises change;
// choosing an entry (from the list or by setting listIndex from code) sets the text to the
// entry and raises click.
class ComboBox : public Control {
 public:
  explicit ComboBox(std::string name, int16_t index = -1) : Control(std::move(name), index) { backColour = 0x00FFFFFF; }

  // 0: edit field with a drop-down list; 2: drop-down list only (no typing).
  enum class Style : int16_t { DropDownCombo = 0, DropDownList = 2 };
  Style style = Style::DropDownCombo;
  // An edit field holding a number (a rate, a count): a double-click selects the whole value,
  // not the digits on one side of the decimal comma. False for one of names or questions.
  bool holdsNumber = true;

  const std::string& text() const { return text_; }
  void SetText(std::string value);

  const std::vector<std::string>& items() const { return items_; }
  void AddItem(std::string item);
  void Clear();

  int listIndex() const { return listIndex_; }  // -1 = no entry chosen
  void SetListIndex(int index);

  std::function<void()> onChange;
  std::function<void()> onClick;

 private:
  std::string text_;
  std::vector<std::string> items_;
  int listIndex_ = -1;
};

}  // namespace tarvex::platform
