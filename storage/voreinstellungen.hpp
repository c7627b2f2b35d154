#pragma once

#include "mainwindow/lohn.hpp"

namespace tarvex::storage {

// The start-settings loader of the main window: reads tarvex.ini once, puts every key into
// the state, the menus and the print, export and folder settings, and starts a new profile
// with them. A failure shows the loader's message and unloads the window.
void Voreinstellungen_laden(mainwindow::Lohn& lohn);

}  // namespace tarvex::storage
