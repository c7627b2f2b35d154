#pragma once

#include <string>

#include "platform/forms/control.hpp"
#include "platform/forms/form.hpp"

namespace tarvex::platform {

// The kind of a control as a word ("Label", "ScrollBar", ...; "Control" for a plain one).
std::string KindName(const Control& control);
// What the control shows as its caption or text ("" for kinds without one).
std::string CaptionOf(const Control& control);

// The layout of a form as text: a line for the window (name, caption, inner size) and one
// per control in registration order (name, kind, rectangle in twips of its container, the
// container, "hidden" and "disabled" when so, a tab index other than 0, a font other than
// the default, caption), so a changed layout shows as a line diff.
std::string LayoutDump(const Form& form);

}  // namespace tarvex::platform
