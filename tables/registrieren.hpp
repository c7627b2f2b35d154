#pragma once

#include "mainwindow/fensterregister.hpp"

namespace tarvex::tables {

// The couples' and wage-tax tables' part of the composition: their windows registered for
// the commands that open them.
void Registrieren(mainwindow::Fensterregister& fenster);

}  // namespace tarvex::tables
