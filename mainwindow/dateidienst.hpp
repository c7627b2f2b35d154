#pragma once

#include <cstdint>

namespace tarvex::mainwindow {

class Lohn;

// What the main window asks of the storage layer above it: the start settings, the start
// values of a new profile, the profile files of the file menu, the profile named at start
// and the question before the window closes. storage/ implements it and registers it with
// the window registry; without one registered the start keeps the state it has and the
// file menu's entries show their notice.
class Dateidienst {
 public:
  virtual ~Dateidienst() = default;

  // The start-settings loader: reads tarvex.ini into the state, the menus and the print,
  // export and folder settings, then starts a new profile with them. A failure shows its
  // message and unloads the window.
  virtual void Voreinstellungen_laden(Lohn& lohn) = 0;
  // The start values of a new profile, with one recomputation.
  virtual void Startwerte_setzen(Lohn& lohn) = 0;
  // The file menu's entries 0 new, 1 open, 2 save, 3 save under, 8 export, 10 exit and
  // 12 to 16 a recent file (4, 7, 9 and 11 do nothing; 5 and 6 belong to printing).
  virtual void mnuDat_Click(Lohn& lohn, int16_t Index) = 0;
  // Opens the profile named on the command line (`lohn.Kommandozeile`), if any.
  virtual void Startdatei_laden(Lohn& lohn) = 0;
  // The main window is about to close by its close box (UnloadMode 0) or otherwise: asks
  // about unsaved changes. Returns true to keep the window open.
  virtual bool Form_QueryUnload(Lohn& lohn, int16_t UnloadMode) = 0;
};

}  // namespace tarvex::mainwindow
