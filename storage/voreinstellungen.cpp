#include "storage/voreinstellungen.hpp"

namespace tarvex::storage {

void Voreinstellungen_laden(mainwindow::Lohn&) {}  // PLATZHALTER: the start-settings helper builds it

}  // namespace tarvex::storage
