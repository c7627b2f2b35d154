#pragma once

#include "mainwindow/fensterregister.hpp"

namespace tarvex::storage {

// The storage-folders window serves "Speicher&orte festlegen".
void Form8_registrieren(mainwindow::Fensterregister& fenster);

}  // namespace tarvex::storage
