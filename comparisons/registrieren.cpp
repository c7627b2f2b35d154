#include "comparisons/registrieren.hpp"

#include "comparisons/staffel/registrieren.hpp"

namespace tarvex::comparisons {

void Registrieren(mainwindow::Fensterregister& fenster, Variantenspalten& spalten) {
  (void)spalten;
  Staffel_registrieren(fenster);
}

}  // namespace tarvex::comparisons
