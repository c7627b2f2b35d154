#pragma once

#include <cstdint>
#include <string>

#include "mainwindow/lohn.hpp"

namespace tarvex::storage {

// The file menu's entries 0 new, 1 open, 2 save, 3 save under, 8 export, 10 exit and 12 to
// 16 a recent file.
void Datei_Click(mainwindow::Lohn& lohn, int16_t Index);

// The main window's question before it closes (UnloadMode 0: its close box). Returns true
// to keep the window open.
bool Schliessen_fragen(mainwindow::Lohn& lohn, int16_t UnloadMode);

// The question before a new profile replaces unsaved changes; `rs.SpeichernAbbruch` is 1
// afterwards when the user cancelled it or the save failed.
void Speichern_nachfragen(mainwindow::Lohn& lohn);

// Writes the current profile to `rs.ProfilPfad` and puts the path at the head of the
// recent files. A failure is reported, leaves the old file and the recent files as they
// were and marks the profile changed again. True when the file was written.
bool Profil_schreiben(mainwindow::Lohn& lohn);

// Opening a profile file, shared by the file menu, its recent files and the command line:
// the file is read and checked whole, and only a profile applied completely becomes the
// current one with its path, name, folder, caption and place in the recent files. A file
// that cannot be read or is refused changes nothing. True when the profile was applied.
bool Profil_oeffnen(mainwindow::Lohn& lohn, const std::string& pfad);

}  // namespace tarvex::storage
