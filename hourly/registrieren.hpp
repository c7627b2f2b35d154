#pragma once

#include "hourly/form4.hpp"
#include "mainwindow/fensterregister.hpp"

namespace tarvex::mainwindow {
class Lohn;
}

namespace tarvex::hourly {

// What the hourly wage window takes of the main window: its status line, its layer, its
// enlargement and its gross inputs.
Form4Anschluss Anschluss_am_Hauptfenster(mainwindow::Lohn& lohn);

// The hourly wage calculator's part of the composition: its window registered for the
// command that opens it. The only file of the folder that knows the main window.
void Registrieren(mainwindow::Fensterregister& fenster);

}  // namespace tarvex::hourly
