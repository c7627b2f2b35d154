// The start settings and the start values of a new profile belong to the storage layer:
// without one registered the window keeps the state it has.

#include "mainwindow/lohn.hpp"

namespace tarvex::mainwindow {

void Lohn::Voreinstellungen_laden() {
  if (Dateidienst* dateien = Dateien()) dateien->Voreinstellungen_laden(*this);
}

void Lohn::Startwerte_setzen() {
  if (Dateidienst* dateien = Dateien()) dateien->Startwerte_setzen(*this);
}

}  // namespace tarvex::mainwindow
