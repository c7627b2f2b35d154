#include "platform/forms/combo_box.hpp"

#include "platform/forms/event.hpp"

namespace tarvex::platform {

void ComboBox::SetText(std::string value) {
  if (value == text_) return;
  text_ = std::move(value);
  listIndex_ = -1;
  for (size_t i = 0; i < items_.size(); ++i) {
    if (items_[i] == text_) listIndex_ = static_cast<int>(i);
  }
  Notify();
  Raise(onChange);
}

void ComboBox::AddItem(std::string item) {
  items_.push_back(std::move(item));
  Notify();
}

void ComboBox::Clear() {
  items_.clear();
  listIndex_ = -1;
  text_.clear();
  Notify();
}

void ComboBox::SetListIndex(int index) {
  if (index < -1 || index >= static_cast<int>(items_.size())) return;
  listIndex_ = index;
  if (index >= 0) text_ = items_[static_cast<size_t>(index)];
  Notify();
  Raise(onClick);
}

}  // namespace tarvex::platform
