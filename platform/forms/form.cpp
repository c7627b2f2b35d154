/*
 * Keeps the model of a window in step: building from a table, sizing, stacking aligned boxes,
 * loading and moving the focus. Build registers the menus and controls, and later passes over the
 * controls follow that registration order. Size changes go through Arrange, which moves controls,
 * and each move reports back through ControlChanged; arranging_ breaks that circle. State is
 * mostly updated before handlers run, so a handler that calls back into the form finds the new
 * values.
 */
#include "platform/forms/form.hpp"

#include <algorithm>
#include <cmath>

#include "platform/forms/event.hpp"
#include "platform/forms/grid.hpp"
#include "platform/forms/line.hpp"
#include "platform/forms/picture_box.hpp"
#include "platform/forms/timer.hpp"

namespace tarvex::platform {

namespace {

// Rounds to the nearest twip, halves away from zero: 315 at factor 1.5 is 472.5 and gives 473.
int Scaled(int twips, double factor) { return static_cast<int>(std::lround(twips * factor)); }

const PictureBox* AlignedBox(const Control& control) {
  // Only a picture box stands at an edge.
  return control.AtFormEdge() ? static_cast<const PictureBox*>(&control) : nullptr;
}

}  // namespace

Form::~Form() {
  // The members of the concrete form are already destroyed here, so the callback must not touch
  // controls that were such members.
  if (destroying) destroying();
}

// Every menu row is placed before any menu is registered, because registering walks the finished
// tree and would miss entries appended later. Events are joined last, so setting the design values
// runs none of the table's handlers.
void Form::Build(const FormTable& table) {
  for (const MenuRow& row : table.menus) PlaceMenuItem(row);
  for (const MenuRow& row : table.menus) {
    if (!row.menu) RegisterMenu(*row.item);
  }
  for (const ControlRow& row : table.controls) {
    PlaceControl(row);
    Register(*row.control);
  }
  for (const Handler& join : table.events) join(*this, nullptr);
  for (const MenuRow& row : table.menus) {
    if (row.click) row.click(*this, row.item);
  }
  for (const ControlRow& row : table.controls) {
    for (const Handler& join : row.events) join(*this, row.control);
  }
}

Control* Form::Find(const std::string& name) const {
  for (Control* c : controls_) {
    if (c->name() == name) return c;
  }
  return nullptr;
}

void Form::MakeFixedDialog(int innerWidth, int innerHeight) {
  borderStyle = BorderStyle::FixedDialog;
  minButton = false;
  maxButton = false;
  SetClientSize(innerWidth, innerHeight);
}

void Form::SetClientSize(int innerWidth, int innerHeight) {
  scaleWidth = innerWidth;
  scaleHeight = innerHeight;
  width = innerWidth + kFrameWidthTwips;
  // The menu bar counts only once a menu is registered: an inner height of 3000 gives 3390 without
  // one and 3690 with one.
  height = innerHeight + kFrameHeightTwips + (menus_.empty() ? 0 : kMenuBarTwips);
  Arrange();
  Changed();
}

void Form::Resize(int outerWidth, int outerHeight) {
  // The inner area changes by the same difference as the outer size: inner 4560 and outer 4650
  // resized to 5562 gives 5472, a factor of 1.2 for the controls. The factors need the old inner
  // size, so scaling comes before the new one is stored.
  const int innerWidth = std::max(0, scaleWidth + outerWidth - width);
  const int innerHeight = std::max(0, scaleHeight + outerHeight - height);
  if (autoScale_ && scaleWidth > 0 && scaleHeight > 0 && (innerWidth != scaleWidth || innerHeight != scaleHeight)) {
    ScaleControls(static_cast<double>(innerWidth) / scaleWidth, static_cast<double>(innerHeight) / scaleHeight);
  }
  width = outerWidth;
  height = outerHeight;
  scaleWidth = innerWidth;
  scaleHeight = innerHeight;
  Arrange();
  Changed();
  Raise(onResize);
}

void Form::ScaleControls(double fx, double fy) {
  // The smaller factor keeps text from outgrowing its control in either direction: with 1.2 across
  // and 1.5 down, a font of 8.25 becomes 9.9.
  const double fontFactor = std::min(fx, fy);
  arranging_ = true;  // aligned boxes are placed once, after every control has moved
  for (Control* c : controls_) {
    if (dynamic_cast<MenuItem*>(c) || dynamic_cast<Timer*>(c)) continue;
    if (auto* line = dynamic_cast<Line*>(c)) {
      line->x1 *= fx;
      line->x2 *= fx;
      line->y1 *= fy;
      line->y2 *= fy;
    }
    // A grid's columns grow with it, so its cells keep filling its width.
    if (auto* grid = dynamic_cast<Grid*>(c)) grid->ScaleColumns(fx);
    c->font.size *= fontFactor;
    c->Move(Scaled(c->left, fx), Scaled(c->top, fy), Scaled(c->width, fx), Scaled(c->height, fy));
  }
  arranging_ = false;
}

void Form::Arrange() {
  // Move notifies the form, which would call Arrange again from inside the loop; the flag stops
  // that.
  if (arranging_ || scaleWidth <= 0 || scaleHeight <= 0) return;
  arranging_ = true;
  // The two marks close in from the edges. With an inner height of 3000, top boxes of 400 and 300
  // stand at 0 and 400, and a bottom box of 255 at 2745.
  int fromTop = 0;
  int fromBottom = scaleHeight;
  for (Control* c : controls_) {
    const PictureBox* box = AlignedBox(*c);
    if (!box || !box->visible) continue;
    int top = c->top;
    if (box->align == PictureBox::Align::Top) {
      top = fromTop;
      fromTop += c->height;
    } else if (box->align == PictureBox::Align::Bottom) {
      fromBottom -= c->height;
      top = fromBottom;
    }
    // A box already in place is not moved, which spares the renderer a needless notification.
    if (c->left != 0 || c->top != top || c->width != scaleWidth) c->Move(0, top, scaleWidth, c->height);
  }
  arranging_ = false;
}

void Form::ControlChanged(const Control& control) {
  if (!arranging_ && AlignedBox(control)) Arrange();
}

void Form::Load() {
  if (loaded_) return;
  loaded_ = true;  // set first: the load handler may refer to the form again
  Raise(onLoad);
  Changed();
}

bool Form::Unload(int16_t mode) {
  if (!loaded_) return true;
  // Handlers get this variable by reference, and any value but 0 keeps the form loaded. When
  // events are silent it stays 0 and the unload goes through.
  int16_t cancel = 0;
  Raise(onQueryUnload, cancel, mode);
  if (cancel != 0) return false;
  Raise(onUnload, cancel);
  if (cancel != 0) return false;
  loaded_ = false;
  shownModal_ = false;
  visible = false;
  Changed();
  return true;
}

void Form::SetFocus(Control& control) {
  if (!control.enabled || !control.visible) return;
  // Noted even when the control is already active in the model, so that the renderer still puts
  // the keyboard focus there.
  focusRequest_ = &control;
  if (active_ != &control) {
    Control* previous = active_;
    // Changed before the handlers run, so they see the new active control, and a FocusLeft from
    // the renderer for the previous one is ignored instead of validating it twice.
    active_ = &control;
    if (previous) {
      previous->Validate();
      previous->LostFocus();
    }
    control.GotFocus();
  }
  Changed();
}

void Form::FocusArrived(Control& control) {
  if (active_ == &control) return;
  active_ = &control;
  control.GotFocus();
}

void Form::FocusLeft(Control& control) {
  if (active_ != &control) return;
  // Cleared first, so a repeated call made while the handlers run returns at the check above.
  active_ = nullptr;
  control.Validate();
  control.LostFocus();
}

MenuItem& Form::RegisterMenu(MenuItem& menu) {
  menus_.push_back(&menu);
  RegisterTree(menu);
  return menu;
}

// Registers an entry before its sub-entries, depth first. The menus must form a tree, since a
// cycle would never end.
void Form::RegisterTree(MenuItem& item) {
  Register(item);
  for (MenuItem* sub : item.items) RegisterTree(*sub);
}

}  // namespace tarvex::platform
