#pragma once

#include "comparisons/arrays/variantenspalten.hpp"
#include "mainwindow/fensterregister.hpp"

namespace tarvex::comparisons {

// The comparisons' part of the composition: their windows registered for the commands that
// open them. `spalten` is the program's one set of comparison result arrays; it outlives the
// registry, and every comparison registered here writes and reads that instance.
void Registrieren(mainwindow::Fensterregister& fenster, Variantenspalten& spalten);

}  // namespace tarvex::comparisons
