#include "hourly/registrieren.hpp"

namespace tarvex::hourly {

void Registrieren(mainwindow::Fensterregister& fenster) {
  // The window of this folder registers itself below.
  (void)fenster;
}

}  // namespace tarvex::hourly
