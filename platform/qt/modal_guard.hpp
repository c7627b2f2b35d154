#pragma once

class QWidget;

namespace tarvex::platform::qt {

// The modal window open now that blocks `widget`'s window, or nullptr when none does (the
// widget lies in that modal window, or in a menu or tooltip).
QWidget* ModalBlocking(const QWidget* widget);

// From now on no window behind a modal window takes input: its keys go to the modal window
// (so Escape there closes the dialog in front, not the window behind it), its clicks are lost.
// Installed once for the whole program.
void GuardModalInput();

}  // namespace tarvex::platform::qt
