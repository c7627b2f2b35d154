#pragma once

#include <string>

#include "mainwindow/lohn.hpp"
#include "storage/formate/profil.hpp"

namespace tarvex::storage {

// The profile items of the current state and main window, as the writer writes them.
ProfileRecord ProfilAusZustand(mainwindow::Lohn& lohn);

// Applies a checked profile to the state and the main window after the start values were
// set: the notices of an older layout, every item into its member or control, the derived
// settings, one recomputation; `ProfilLaedt` and `Geaendert` 0 at the end. Path, name,
// caption and recent list are the caller's. Item 90: 0 ticks the childless box, any other
// value clears it; from July 2023 a value of 1 or more also gives the children box value - 1.
void ProfilAnwenden(mainwindow::Lohn& lohn, const Profillesung& lesung);

// The message for a refused profile file: what the file was taken for (a damaged profile, an
// older layout, no profile, an amount beyond its box's limit), the file `pfad` and why, where
// known with the line and the item; the state and the window stay as they were, only
// `ProfilLaedt` is cleared.
void ProfilAblehnen(mainwindow::Lohn& lohn, const Profillesung& lesung, const std::string& pfad);

}  // namespace tarvex::storage
