#pragma once

class QWidget;

namespace tarvex::platform::qt {

// The always-on-top layer has one owner. The main window lies in it exactly while it wishes
// to ("immer im Vordergrund") and no other window of the program is open (a form, dialog,
// message or input box, file, folder, colour or print dialog); every window of the program
// showing or hiding recomputes it. The layer is changed on the window's existing native
// window, never by making a new one, so no window comes up again above an open dialog.

// Notes whether `window` wishes to lie in the top layer, and recomputes.
void WishTopLayer(QWidget& window, bool wish);

// Places every window that wishes the top layer in it or out of it, as the windows open now
// decide.
void RecomputeTopLayer();

// Whether `window` lies in the always-on-top layer now.
bool InTopLayer(const QWidget* window);

// A window of the program that lives in another process (the settings editor started from
// the menu) opened or closed: while one is open the main window is out of the top layer.
// Each call recomputes the layer.
void OutsideWindowOpened();
void OutsideWindowClosed();

}  // namespace tarvex::platform::qt
