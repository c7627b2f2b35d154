/*
 * Stores a changed caption before notifying, so a change handler reads the new text.
 */
#include "platform/forms/label.hpp"

#include "platform/forms/event.hpp"

namespace tarvex::platform {

void Label::SetCaption(std::string value) {
  if (value == caption_) return;
  caption_ = std::move(value);
  Notify();
  Raise(onChange);
}

}  // namespace tarvex::platform
