/*
 * Passes the main window's calls on to free functions that work on the given Lohn; no state is
 * kept here.
 */
#include "storage/dateien.hpp"

#include "storage/dateimenue.hpp"
#include "storage/startdatei.hpp"
#include "storage/startwerte.hpp"
#include "storage/voreinstellungen.hpp"

namespace tarvex::storage {

// Without storage:: the name would find this member first and recurse endlessly.
void Dateien::Voreinstellungen_laden(mainwindow::Lohn& lohn) { storage::Voreinstellungen_laden(lohn); }
void Dateien::Startwerte_setzen(mainwindow::Lohn& lohn) { storage::Startwerte_setzen(lohn); }
void Dateien::mnuDat_Click(mainwindow::Lohn& lohn, int16_t Index) { Datei_Click(lohn, Index); }
void Dateien::Startdatei_laden(mainwindow::Lohn& lohn) { storage::Startdatei_laden(lohn); }
bool Dateien::Form_QueryUnload(mainwindow::Lohn& lohn, int16_t UnloadMode) {
  // True only for a control-menu close whose question was cancelled or whose save failed.
  return Schliessen_fragen(lohn, UnloadMode);
}

}  // namespace tarvex::storage
