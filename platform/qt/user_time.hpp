#pragma once

#include <string>

namespace tarvex::platform::qt {

// The X server time of the user's input behind a request that another program carries out:
// the key press or click that asked for the settings editor. A window manager that prevents
// focus stealing lets a window come to the front only with a time not older than the user's
// last input, so the time travels with the request (over the editor's channel, or in the
// startup id of a program started for it).

// Starts noting the time of every key press and release and mouse click of this program
// (once; nothing without an application object).
void RememberUserInput();

// The time of the latest of those inputs, 0 before the first. On the xcb platform the
// events carry the X server's time.
unsigned long LastUserInputTime();

// A startup id in the form desktops hand to the programs they start, "<name>_TIME<time>",
// unique in this process; and the time back from such an id (0 when it has none).
std::string StartupIdWithTime(unsigned long time);
unsigned long TimeOfStartupId(const std::string& id);

}  // namespace tarvex::platform::qt
