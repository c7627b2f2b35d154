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
// enabled to hide or disable it at design (true keeps what the control's owner set). The
// kind is the member's type.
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
};

// A form as data: the form's own events and its controls in registration (and tab) order.
struct FormTable {
  std::vector<Handler> events;
  std::vector<ControlRow> controls;
};

// Writes the caption of a control of any kind that has one; false for kinds without.
bool SetCaptionOf(Control& control, const std::string& caption);

// Puts a control at its place in its container, with the design's caption, tab index, font,
// visibility and enabled state; raises no event.
void PlaceControl(const ControlRow& row);

}  // namespace tarvex::platform
