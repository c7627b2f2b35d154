/*
 * Passes property changes and focus requests on to the form, or drops them when none registered
 * the control.
 */
#include "platform/forms/control.hpp"

#include "platform/forms/form.hpp"

namespace tarvex::platform {

void Control::Notify() const {
  // The form goes first, so an aligned box is back in its place before the renderer hears of the
  // change.
  if (form_) form_->ControlChanged(*this);
  if (changed) changed(*this);
}

void Control::SetFocus() {
  if (form_) form_->SetFocus(*this);
}

}  // namespace tarvex::platform
