#pragma once

class QWidget;

namespace tarvex::platform::qt {

// Asks the X window manager to raise and activate `window` on the user's behalf, with the
// X server time of the user's input that asked for it (`userTime`, not 0): the window's
// _NET_WM_USER_TIME is set to it and a _NET_ACTIVE_WINDOW request from an application
// (source 1) carries it. A window manager that prevents focus stealing grants it unless the
// user has given input elsewhere since. False off X11 (nothing done).
bool ActivateWithUserTime(QWidget& window, unsigned long userTime);

// Gives this program's X connection the server's time of now, once, at the start. The X
// platform takes its time from the events it reads and asks the window manager with it to
// activate a window; before the first such event (the notices a start shows before its main
// window) it would ask with the time 0, which a window manager that prevents focus stealing
// may refuse. Returns that time; 0 off X11.
unsigned long TakeServerTimeAtStart();

// Sends what this program has asked of the X server so far (a change of a window's layer)
// before another program acts on a request of ours. Nothing off X11.
void FlushWindowSystem();

}  // namespace tarvex::platform::qt
