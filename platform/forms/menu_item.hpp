#pragma once

#include <string>
#include <vector>

#include "platform/forms/control.hpp"
#include "platform/forms/event.hpp"

namespace tarvex::platform {

// A menu entry: caption with its "&" access key (text after a tab is shown as the key
// name), shortcut ("Ctrl+P", "F2", "Shift+Del"), checked, enabled and visible, and
// sub-items. A caption of "-" is a separator. Disabling or hiding an entry disables or hides
// its sub-menu with it.
class MenuItem : public Control {
 public:
  MenuItem(std::string name, std::string caption = {}, std::string shortcut = {})
      : Control(std::move(name)), caption(std::move(caption)), shortcut(std::move(shortcut)) {}
  // An element of a menu array (`mnuDat(0)` to `mnuDat(16)`).
  MenuItem(std::string name, int16_t index, std::string caption = {}, std::string shortcut = {})
      : Control(std::move(name), index), caption(std::move(caption)), shortcut(std::move(shortcut)) {}

  std::string caption;
  std::string shortcut;
  bool checked = false;
  std::vector<MenuItem*> items;  // owned by the form

  void SetChecked(bool value) {
    checked = value;
    Notify();
  }
  void SetCaption(std::string value) {
    caption = std::move(value);
    Notify();
  }
  void SetShortcut(std::string value) {
    shortcut = std::move(value);
    Notify();
  }
  bool separator() const { return caption == "-"; }

  // Appends sub-items, for building the tree: `datei.Add(neu, oeffnen)`.
  template <class... Items>
  MenuItem& Add(Items&... subItems) {
    (items.push_back(&subItems), ...);
    return *this;
  }

  std::function<void()> onClick;
  // The user chooses the entry (disabled or hidden entries cannot be chosen).
  void Click() {
    if (enabled && visible) Raise(onClick);
  }
};

}  // namespace tarvex::platform
