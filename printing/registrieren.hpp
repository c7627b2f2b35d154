#pragma once

#include "mainwindow/fensterregister.hpp"

namespace tarvex::printing {

// The printing layer's part of the composition: the windows and commands of report
// printing registered for the commands that open them.
void Registrieren(mainwindow::Fensterregister& fenster);

}  // namespace tarvex::printing
