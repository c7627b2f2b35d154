/*
 * Writes a form as plain text by walking its control list once. KindName and CaptionOf find each
 * control's concrete type by dynamic_cast, and the helpers above them format numbers, fonts and
 * captions so that every control stays on one line. Nothing in the form is changed.
 */
#include "platform/forms/layout_dump.hpp"

#include "platform/forms/check_box.hpp"
#include "platform/forms/combo_box.hpp"
#include "platform/forms/command_button.hpp"
#include "platform/forms/frame.hpp"
#include "platform/forms/grid.hpp"
#include "platform/forms/image.hpp"
#include "platform/forms/label.hpp"
#include "platform/forms/line.hpp"
#include "platform/forms/menu_item.hpp"
#include "platform/forms/option_button.hpp"
#include "platform/forms/panel.hpp"
#include "platform/forms/picture_box.hpp"
#include "platform/forms/scroll_bar.hpp"
#include "platform/forms/shape.hpp"
#include "platform/forms/tab_strip.hpp"
#include "platform/forms/text_box.hpp"
#include "platform/forms/timer.hpp"
#include "platform/forms/toolbar_button.hpp"

namespace tarvex::platform {

namespace {

// Also true for classes derived from C, so in KindName a derived kind has to be tested before its
// base.
template <class C>
bool Is(const Control& c) {
  return dynamic_cast<const C*>(&c) != nullptr;
}

std::string Number(int value) {
  std::string digits;
  const bool negative = value < 0;
  // Negating as unsigned also covers the smallest int, whose positive value does not fit in an
  // int.
  unsigned rest = negative ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  // The body runs at least once, so 0 gives "0" and not an empty text.
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + rest % 10));
    rest /= 10;
  } while (rest > 0);
  return negative ? "-" + digits : digits;
}

// Line breaks in a caption stay on the control's line.
std::string OneLine(const std::string& text) {
  std::string out;
  for (char ch : text) {
    // Dropping the carriage return makes a CR LF pair come out as a single \n mark.
    if (ch == '\r') continue;
    if (ch == '\n') {
      out += "\\n";
    } else {
      out += ch;
    }
  }
  return out;
}

// A font size in points with its two decimals where it has them ("8.25", "12").
std::string Points(double size) {
  // Working in whole hundredths, with 0.5 added to round, keeps binary fractions out of the text:
  // 8.25 becomes 825, then "8", ".2" and "5", while 8.5 stops at "8.5".
  const int hundredths = static_cast<int>(size * 100 + 0.5);
  std::string text = Number(hundredths / 100);
  if (hundredths % 100 != 0) {
    text += "." + Number(hundredths % 100 / 10);
    if (hundredths % 10 != 0) text += Number(hundredths % 10);
  }
  return text;
}

std::string FontText(const Font& font) {
  std::string text = font.name + " " + Points(font.size);
  if (font.bold) text += " bold";
  if (font.italic) text += " italic";
  if (font.underline) text += " underline";
  return text;
}

}  // namespace

std::string KindName(const Control& c) {
  if (Is<Label>(c)) return "Label";
  if (Is<Panel>(c)) return "Panel";
  if (Is<TextBox>(c)) return "TextBox";
  if (Is<ComboBox>(c)) return "ComboBox";
  if (Is<ScrollBar>(c)) return "ScrollBar";
  if (Is<OptionButton>(c)) return "OptionButton";
  if (Is<CheckBox>(c)) return "CheckBox";
  if (Is<CommandButton>(c)) return "CommandButton";
  if (Is<Frame>(c)) return "Frame";
  if (Is<PictureBox>(c)) return "PictureBox";
  if (Is<Image>(c)) return "Image";
  if (Is<Line>(c)) return "Line";
  if (Is<Shape>(c)) return "Shape";
  if (Is<MenuItem>(c)) return "MenuItem";
  if (Is<ToolbarButton>(c)) return "ToolbarButton";
  if (Is<Timer>(c)) return "Timer";
  if (Is<TabStrip>(c)) return "TabStrip";
  if (Is<Grid>(c)) return "Grid";
  return "Control";
}

// Text boxes and combo boxes give their current text, so a dump taken after input differs from one
// taken before. A new kind with a caption needs a line here as well as in KindName, or it shows as
// "".
std::string CaptionOf(const Control& c) {
  if (auto* l = dynamic_cast<const Label*>(&c)) return l->caption();
  if (auto* p = dynamic_cast<const Panel*>(&c)) return p->caption();
  if (auto* t = dynamic_cast<const TextBox*>(&c)) return t->text();
  if (auto* k = dynamic_cast<const ComboBox*>(&c)) return k->text();
  if (auto* o = dynamic_cast<const OptionButton*>(&c)) return o->caption;
  if (auto* k = dynamic_cast<const CheckBox*>(&c)) return k->caption;
  if (auto* b = dynamic_cast<const CommandButton*>(&c)) return b->caption;
  if (auto* f = dynamic_cast<const Frame*>(&c)) return f->caption;
  if (auto* m = dynamic_cast<const MenuItem*>(&c)) return m->caption;
  if (auto* s = dynamic_cast<const ToolbarButton*>(&c)) return s->caption;
  return {};
}

std::string LayoutDump(const Form& form) {
  std::string out = form.name() + " \"" + OneLine(form.caption()) + "\" " + Number(form.scaleWidth) + "x" +
                    Number(form.scaleHeight) + "\n";
  for (const Control* c : form.controls()) {
    // A finished line reads, for example: total Label 120,240,960,255 in box hidden tab 3 "Sum".
    out += c->name() + " " + KindName(*c) + " " + Number(c->left) + "," + Number(c->top) + "," + Number(c->width) +
           "," + Number(c->height);
    if (c->parent) out += " in " + c->parent->name();
    // This is the control's own flag: one inside a hidden container is not marked unless it is
    // hidden itself.
    if (!c->visible) out += " hidden";
    if (!c->enabled) out += " disabled";
    if (c->tabIndex != 0) out += " tab " + Number(c->tabIndex);
    // Compared with a default-constructed Font, so changing Font's defaults changes which lines
    // carry a font.
    if (!(c->font == Font{})) out += " [" + FontText(c->font) + "]";
    out += " \"" + OneLine(CaptionOf(*c)) + "\"\n";
  }
  return out;
}

}  // namespace tarvex::platform
