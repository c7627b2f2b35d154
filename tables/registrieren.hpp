#pragma once

#include "comparisons/arrays/variantenspalten.hpp"
#include "mainwindow/fensterregister.hpp"

namespace tarvex::tables {

// The tables' part of the composition: the couples' comparison, the wage-tax tables, the
// contributions overview and the statistics registered for the commands that open them; the
// statistics keep their years in the program's comparison arrays `spalten`.
void Registrieren(mainwindow::Fensterregister& fenster, comparisons::Variantenspalten& spalten);

}  // namespace tarvex::tables
