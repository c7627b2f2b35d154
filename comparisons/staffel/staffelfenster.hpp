#pragma once

#include <functional>
#include <string>

#include "platform/forms/control.hpp"
#include "platform/forms/form.hpp"
#include "platform/forms/palette.hpp"
#include "platform/services/desktop_services.hpp"

namespace tarvex::comparisons {

// What the two staffel windows take of the main window that opens them: its calculator
// command, its window icon and whether windows open enlarged.
struct Staffelumfeld {
  std::function<void()> rechner = [] {};
  std::string symbol;
  bool vergroessert = false;
};

// The shared end of loading a secondary window: the enlargement when it fits on the screen,
// then centred again.
void Staffelfenster_einrichten(platform::Form& fenster, const Staffelumfeld& umfeld,
                               const platform::ScreenService& bildschirm);

}  // namespace tarvex::comparisons
