#include "comparisons/registrieren.hpp"

#include "comparisons/variants/registrieren.hpp"

namespace tarvex::comparisons {

void Registrieren(mainwindow::Fensterregister& fenster, Variantenspalten& spalten) {
  variants::Registrieren(fenster, spalten);
}

}  // namespace tarvex::comparisons
