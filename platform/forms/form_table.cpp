/*
 * Turns the rows of a form table into property values of controls and menu entries. Form::Build
 * calls the two placing functions before it joins the table's events; they write most values
 * straight into the fields. A row's null pointer, negative tab index or absent font leaves the
 * control's own value alone, while a caption or picture for a kind that takes none throws.
 */
#include "platform/forms/form_table.hpp"

#include "platform/forms/check_box.hpp"
#include "platform/forms/combo_box.hpp"
#include "platform/forms/command_button.hpp"
#include "platform/forms/frame.hpp"
#include "platform/forms/label.hpp"
#include "platform/forms/menu_item.hpp"
#include "platform/forms/option_button.hpp"
#include "platform/forms/panel.hpp"
#include "platform/forms/text_box.hpp"
#include "platform/forms/toolbar_button.hpp"

namespace tarvex::platform {

// Tries the kinds one after another and stops at the first match. For text and combo boxes the
// caption is their text.
bool SetCaptionOf(Control& c, const std::string& caption) {
  if (auto* l = dynamic_cast<Label*>(&c)) {
    l->SetCaption(caption);
  } else if (auto* p = dynamic_cast<Panel*>(&c)) {
    p->SetCaption(caption);
  } else if (auto* t = dynamic_cast<TextBox*>(&c)) {
    t->SetText(caption);
  } else if (auto* k = dynamic_cast<ComboBox*>(&c)) {
    k->SetText(caption);
  } else if (auto* o = dynamic_cast<OptionButton*>(&c)) {
    o->caption = caption;
  } else if (auto* x = dynamic_cast<CheckBox*>(&c)) {
    x->caption = caption;
  } else if (auto* b = dynamic_cast<CommandButton*>(&c)) {
    b->caption = caption;
  } else if (auto* f = dynamic_cast<Frame*>(&c)) {
    f->caption = caption;
  } else if (auto* m = dynamic_cast<MenuItem*>(&c)) {
    m->caption = caption;
  } else if (auto* s = dynamic_cast<ToolbarButton*>(&c)) {
    s->caption = caption;
  } else {
    return false;
  }
  return true;
}

// Form::Build registers the control only after this call, so a setter used here does not yet reach
// the form.
void PlaceControl(const ControlRow& row) {
  Control& c = *row.control;
  c.parent = row.container;
  c.left = row.place.left;
  c.top = row.place.top;
  c.width = row.place.width;
  c.height = row.place.height;
  // An empty caption still counts as given and replaces the kind's own; only nullptr skips it.
  if (row.caption && !SetCaptionOf(c, row.caption)) {
    throw std::logic_error("a form table gives a caption to " + c.name());
  }
  if (row.tabIndex >= 0) c.tabIndex = row.tabIndex;
  if (row.font) c.font = *row.font;
  // A row can hide or disable but not show or enable, so what the owner turned off earlier stays
  // off.
  if (!row.visible) c.visible = false;
  if (!row.enabled) c.enabled = false;
  if (row.hint) c.hint = row.hint;
  if (row.picture && !SetPictureOf(c, row.picture)) {
    throw std::logic_error("a form table gives a picture to " + c.name());
  }
}

bool SetPictureOf(Control& c, const std::string& picture) {
  if (auto* s = dynamic_cast<ToolbarButton*>(&c)) {
    s->picture = picture;
    return true;
  }
  return false;
}

void PlaceMenuItem(const MenuRow& row) {
  MenuItem& m = *row.item;
  if (row.caption) m.caption = row.caption;
  if (row.shortcut) m.shortcut = row.shortcut;
  // The flags combine: a design of 5 is 1 + 4, an entry both checked and disabled.
  if (row.design & kMenuChecked) m.checked = true;
  if (row.design & kMenuHidden) m.visible = false;
  if (row.design & kMenuDisabled) m.enabled = false;
  // Entries appear in row order. Each call appends again, so a row must be placed only once.
  if (row.menu) row.menu->items.push_back(&m);
}

}  // namespace tarvex::platform
