// The comparison printed straight onto the current printer.
#include "comparisons/variants/vergl.hpp"
#include "mainwindow/fensterregister.hpp"

namespace tarvex::comparisons::variants {

// The printout is not in this edition yet: the user gets the registry's notice.
void vergl::VerglDrucken() { mainwindow::FunktionFehlt(dienste_.messages, "Drucken"); }

}  // namespace tarvex::comparisons::variants
