#pragma once

#include "mainwindow/lohn.hpp"

namespace tarvex::storage {

// Opens the profile named on the command line (`lohn.Kommandozeile`) through the file
// menu's read and apply.
void Startdatei_laden(mainwindow::Lohn& lohn);

}  // namespace tarvex::storage
