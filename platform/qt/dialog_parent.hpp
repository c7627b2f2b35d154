#pragma once

class QWidget;

namespace tarvex::platform::qt {

// The window a dialog about to open blocks: the modal window or dialog open now, else the
// active window, else the program's window that was last brought to the front (the active
// window is unknown for a moment after a dialog closed, until the window manager gives the
// focus back). nullptr only when no window of the program is shown.
QWidget* BlockedWindow();

// Notes that `window` came to the front (shown or activated), for BlockedWindow.
void CameToFront(QWidget* window);

// Keeps `dialog` in front of `blocked`: a dialog made with `blocked` as its parent is
// transient for it; in the always-on-top layer when `blocked` is there, or the window
// manager would keep it behind. Called before the dialog is shown.
void KeepInFront(QWidget& dialog, const QWidget* blocked);

// Whether `window` lies in the always-on-top layer.
bool OnTop(const QWidget* window);

}  // namespace tarvex::platform::qt
