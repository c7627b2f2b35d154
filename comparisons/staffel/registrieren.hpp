#pragma once

#include "mainwindow/fensterregister.hpp"

namespace tarvex::mainwindow {
class Lohn;
}

namespace tarvex::comparisons {

// The staffel's part of the comparisons' composition: "Staffelberechnung Altersvorsorge"
// (menu, Ctrl+3, toolbar button 15) registered for its command.
void Staffel_registrieren(mainwindow::Fensterregister& fenster);

// The command itself: the profile checks, then the input dialog, the run and the table window.
void Staffel_oeffnen(mainwindow::Lohn& lohn);

}  // namespace tarvex::comparisons
