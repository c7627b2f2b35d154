#include "hourly/registrieren.hpp"

#include "hourly/form4.hpp"

namespace tarvex::hourly {

void Registrieren(mainwindow::Fensterregister& fenster) { Form4_registrieren(fenster); }

}  // namespace tarvex::hourly
