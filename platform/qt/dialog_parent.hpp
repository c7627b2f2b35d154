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

}  // namespace tarvex::platform::qt
