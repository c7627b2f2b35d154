#pragma once

#include "mainwindow/fensterregister.hpp"

namespace tarvex::storage {

// The storage layer's part of the composition: the start settings, the start values and
// the file menu behind the main window's file service, and the windows it opens (export,
// storage folders).
void Registrieren(mainwindow::Fensterregister& fenster);

}  // namespace tarvex::storage
