#include "storage/form8.hpp"

namespace tarvex::storage {

void Form8_registrieren(mainwindow::Fensterregister&) {}  // PLATZHALTER: the folders helper builds it

}  // namespace tarvex::storage
