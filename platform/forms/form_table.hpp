#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/forms/control.hpp"
#include "platform/forms/menu_item.hpp"

namespace tarvex::platform {

class Form;

// A control's place in twips of its container.
struct Twips {
  int left = 0, top = 0, width = 0, height = 0;
};

// One event of a control (or of the form itself) joined to the form's handler for it.
// Made by On; `control` is nullptr for an event of the form.
using Handler = std::function<void(Form& form, Control* control)>;

// Joins `event` of a control of kind C to the form's method `handler`, named after the
// control and the event (`&Form5::Text1_Change`): a handler that does not exist does not
// compile. A handler of an element of a control array takes the element's index first
// (`Steuerklasse_Click(int16_t Index)`), then the event's own arguments. With C the form
// itself (`&Form::onLoad`), the form's event is joined.
template <class C, class... E, class H, class... A>
Handler On(std::function<void(E...)> C::*event, void (H::*handler)(A...)) {
  static_assert(sizeof...(A) == sizeof...(E) || sizeof...(A) == sizeof...(E) + 1,
                "a handler takes the event's arguments, after the index for a control array");
  return [event, handler](Form& owner, Control* control) {
    H* handlerForm = dynamic_cast<H*>(&owner);
    if (!handlerForm) throw std::logic_error("a form table joins a handler of another form");
    H& form = *handlerForm;
    C* target = nullptr;
    if constexpr (std::is_base_of_v<Control, C>) {
      target = dynamic_cast<C*>(control);
    } else {
      target = dynamic_cast<C*>(&owner);
    }
    if (!target) throw std::logic_error("a form table joins an event of another kind of control");
    if constexpr (sizeof...(A) == sizeof...(E)) {
      target->*event = [&form, handler](E... args) { (form.*handler)(std::forward<E>(args)...); };
    } else {
      const int16_t index = control->index();
      target->*event = [&form, handler, index](E... args) { (form.*handler)(index, std::forward<E>(args)...); };
    }
  };
}

// One control of a form's table: the control (a member of the form, an element of a control
// array by its index), its container (nullptr: the form's inner area), its place, and what
// the design sets beyond the kind's defaults: caption (nullptr keeps the kind's), the events
// the form handles, tab index (-1 keeps it), font (none keeps it), and false for visible or
// enabled to hide or disable it at design (true keeps what the control's owner set), its
// hint in the status line and its picture by name (nullptr keeps them). The kind is the
// member's type.
struct ControlRow {
  Control* control;
  Control* container;
  Twips place;
  const char* caption = nullptr;
  std::vector<Handler> events = {};
  int16_t tabIndex = -1;
  std::optional<Font> font = std::nullopt;
  bool visible = true;
  bool enabled = true;
  const char* hint = nullptr;
  const char* picture = nullptr;
};

// A row's design beyond its place, caption, events and tab index, named where a row sets it
// instead of written as trailing placeholders: Hidden({&Label29, frame, {5220, 1035, 450,
// 255}, "DM"}), WithFont({&Label6, nullptr, {3480, 3480, 1560, 285}, ""}, BoldFont()).
inline ControlRow Hidden(ControlRow row) {
  row.visible = false;
  return row;
}
inline ControlRow Disabled(ControlRow row) {
  row.enabled = false;
  return row;
}
inline ControlRow WithFont(ControlRow row, Font font) {
  row.font = std::move(font);
  return row;
}
inline ControlRow WithHint(ControlRow row, const char* hint) {
  row.hint = hint;
  return row;
}
inline ControlRow WithPicture(ControlRow row, const char* picture) {
  row.picture = picture;
  return row;
}

// What a menu row sets at design beyond an entry that is shown, enabled and not checked.
enum MenuDesign : unsigned { kMenuChecked = 1, kMenuHidden = 2, kMenuDisabled = 4 };

// One entry of a form's menu bar: the entry (a member of the form, an element of a menu
// array by its index), the menu it belongs to (nullptr: a menu of the menu bar), its caption
// with its "&" access key and its shortcut (nullptr keeps what the member was given), the
// form's click handler (none for a separator or a menu that only opens), and its design
// state (MenuDesign flags).
struct MenuRow {
  MenuItem* item;
  MenuItem* menu;
  const char* caption = nullptr;
  const char* shortcut = nullptr;
  Handler click = {};
  unsigned design = 0;
};

// Joins the click of a menu entry to the form's method (`&Lohn::mnuInfo_Click`, for a menu
// array one that takes the index first); a handler that does not exist does not compile.
template <class H, class... A>
Handler OnMenuClick(void (H::*handler)(A...)) {
  return On(&MenuItem::onClick, handler);
}

// A form as data: the form's own events, its controls in registration (and tab) order, and
// its menu bar, each menu followed by its entries (the menus are registered before the
// controls, menu by menu with their entries in row order). A form class keeps a member per control and builds itself from its table in its
// constructor, one row per control, aligned:
//
//   Build({{On(&Form::onLoad, &Form5::Form_Load)},
//          {
//              {&Label1,   nullptr, {120, 120, 4560, 480}, "Bitte geben Sie das Paßwort ein ..."},
//              {&Text1,    nullptr, {120, 675, 4560, 315}, nullptr, {On(&TextBox::onChange, &Form5::Text1_Change)}},
//              {&Command1, nullptr, {120, 1110, 4560, 435}, "&OK", {On(&CommandButton::onClick, &Form5::Command1_Click)}},
//          }});
//
// and sets what else its kinds need (alignment, word wrap, ...) in code after it. A menu bar
// follows as a third list, a menu before its entries:
//
//          {{&mnuDatei, nullptr,   "&Datei"},
//           {&mnuEnde,  &mnuDatei, "&Beenden", "Ctrl+Q", OnMenuClick(&Form1::mnuEnde_Click)}}
//
// The layout dump of every form (tests/golden/forms) shows any change of the table as a diff.
struct FormTable {
  std::vector<Handler> events;
  std::vector<ControlRow> controls;
  std::vector<MenuRow> menus = {};
};

// Writes the caption of a control of any kind that has one; false for kinds without.
bool SetCaptionOf(Control& control, const std::string& caption);

// Puts a control at its place in its container, with the design's caption, tab index, font,
// visibility, enabled state, hint and picture, before any of its events is joined.
void PlaceControl(const ControlRow& row);

// Writes the picture of a control of a kind that shows one by name; false for other kinds.
bool SetPictureOf(Control& control, const std::string& picture);

// Gives a menu entry its design caption, shortcut and state and appends it to its menu.
void PlaceMenuItem(const MenuRow& row);

}  // namespace tarvex::platform
