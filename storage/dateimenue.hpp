#pragma once

#include <cstdint>

#include "mainwindow/lohn.hpp"

namespace tarvex::storage {

// The file menu's entries 0 new, 1 open, 2 save, 3 save under, 8 export, 10 exit and 12 to
// 16 a recent file.
void Datei_Click(mainwindow::Lohn& lohn, int16_t Index);

// The main window's question before it closes (UnloadMode 0: its close box). Returns true
// to keep the window open.
bool Schliessen_fragen(mainwindow::Lohn& lohn, int16_t UnloadMode);

}  // namespace tarvex::storage
