#pragma once

#include <functional>
#include <string>

#include "platform/forms/control.hpp"
#include "platform/forms/form.hpp"
#include "platform/services/desktop_services.hpp"

namespace tarvex::comparisons {

// What the two staffel windows take of the main window that opens them: its calculator
// command, its window icon and whether windows open enlarged.
struct Staffelumfeld {
  std::function<void()> rechner = [] {};
  std::string symbol;
  bool vergroessert = false;
};

// The colours of the "bisher" column and of the three stages, in both staffel windows.
inline constexpr platform::Colour kStufenfarbe[4] = {
    0x00C0FFFF,  // "bisher": RGB 255, 255, 192
    0x00C0E0FF,  // stage 1: RGB 255, 224, 192
    0x00FFFFC0,  // stage 2: RGB 192, 255, 255
    0x00C0FFC0,  // stage 3: RGB 192, 255, 192
};
inline constexpr platform::Colour kStaffelRot = 0x000000C0;   // RGB 192, 0, 0
inline constexpr platform::Colour kStaffelBlau = 0x00C00000;  // RGB 0, 0, 192

// The shared end of loading a secondary window: the enlargement when it fits on the screen,
// then centred again.
void Staffelfenster_einrichten(platform::Form& fenster, const Staffelumfeld& umfeld,
                               const platform::ScreenService& bildschirm);

}  // namespace tarvex::comparisons
