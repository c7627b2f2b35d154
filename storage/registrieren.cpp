#include "storage/registrieren.hpp"

#include <memory>

#include "storage/dateien.hpp"
#include "storage/form8.hpp"

namespace tarvex::storage {

void Registrieren(mainwindow::Fensterregister& fenster) {
  fenster.DateidienstAnmelden(std::make_shared<Dateien>());
  // Each window of this folder registers its commands below.
  Form8_registrieren(fenster);
}

}  // namespace tarvex::storage
