#include "printing/registrieren.hpp"

#include "printing/form7.hpp"

namespace tarvex::printing {

void Registrieren(mainwindow::Fensterregister& fenster) {
  // Each window of this folder registers its commands below.
  Form7_registrieren(fenster);
}

}  // namespace tarvex::printing
