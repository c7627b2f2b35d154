#pragma once

#include "comparisons/variants/vergl.hpp"
#include "mainwindow/fensterregister.hpp"
#include "mainwindow/lohn.hpp"

namespace tarvex::comparisons::variants {

// The variant comparisons' part of the composition: the comparison window's drivers and the
// projections registered for the commands that start them; every comparison writes its slots
// into `spalten`, the program's one set of comparison result arrays.
void Registrieren(mainwindow::Fensterregister& fenster, Variantenspalten& spalten);

// What the comparison window takes of the main window: its layer (restored as it was when
// the window closes), the enlargement, the start-settings writer, the date and footer.
Verglumfeld Umfeld(mainwindow::Lohn& lohn);

}  // namespace tarvex::comparisons::variants
