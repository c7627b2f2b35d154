#pragma once

#include "mainwindow/fensterregister.hpp"

namespace tarvex::hourly {

// The hourly wage calculator's part of the composition: its window registered for the
// command that opens it.
void Registrieren(mainwindow::Fensterregister& fenster);

}  // namespace tarvex::hourly
