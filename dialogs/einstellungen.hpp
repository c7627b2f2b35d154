#pragma once

#include "mainwindow/einstellungstexte.hpp"
#include "mainwindow/fensterregister.hpp"

namespace tarvex::mainwindow {
class Lohn;
}

namespace tarvex::dialogs {

// Registers the settings dialog with the window registry: its opening (`Op_zeigen`) and
// the derivation of its settings that start-up, the start settings and the readers run.
void Registrieren(mainwindow::Fensterregister& fenster);

// Shows a fresh settings dialog modally on the main window's current state: loaded, on
// `tab` when it is one of the seven (0..6), with `caption` when the caller gives one (after
// the tab, so that it shows), and unloaded when it is still loaded after the modal run.
void Einstellungen_zeigen(mainwindow::Lohn& lohn, const mainwindow::Aufrufdaten& daten);

// Creates a fresh settings dialog on the main window, loads it without showing it and
// unloads it again: its loading derives the year's parameters, ceilings and state rules
// into the calculation state. Returns the texts other windows read of the loaded dialog.
mainwindow::Einstellungstexte Einstellungen_ableiten(mainwindow::Lohn& lohn);

}  // namespace tarvex::dialogs
