#pragma once

#include "mainwindow/lohn.hpp"

namespace tarvex::storage {

// The file menu's "E&xport": the note on the measure tax, then the export window, modal.
void Export_zeigen(mainwindow::Lohn& lohn);

}  // namespace tarvex::storage
