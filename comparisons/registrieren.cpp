#include "comparisons/registrieren.hpp"

#include "comparisons/staffel/registrieren.hpp"
#include "comparisons/variants/registrieren.hpp"

namespace tarvex::comparisons {

void Registrieren(mainwindow::Fensterregister& fenster, Variantenspalten& spalten) {
  Staffel_registrieren(fenster);
  variants::Registrieren(fenster, spalten);
}

}  // namespace tarvex::comparisons
