#include "printing/registrieren.hpp"

namespace tarvex::printing {

void Registrieren(mainwindow::Fensterregister& fenster) {
  // Each window of this folder registers its commands below.
  (void)fenster;
}

}  // namespace tarvex::printing
