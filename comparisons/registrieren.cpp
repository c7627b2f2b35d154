#include "comparisons/registrieren.hpp"

namespace tarvex::comparisons {

void Registrieren(mainwindow::Fensterregister& fenster, Variantenspalten& spalten) {
  (void)fenster;
  (void)spalten;
}

}  // namespace tarvex::comparisons
