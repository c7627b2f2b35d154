#pragma once

namespace tarvex::platform::qt {

// The always-on-top layer has one owner. The main window lies in it exactly while it wishes
// to ("immer im Vordergrund") and no other window of the program is open; every window
// opening or closing recomputes it.

// A window of the program that lives in another process (the settings editor started from
// the menu) opened or closed: while one is open the main window is out of the top layer.
// Each call recomputes the layer.
void OutsideWindowOpened();
void OutsideWindowClosed();

}  // namespace tarvex::platform::qt
