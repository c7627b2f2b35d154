#include "storage/startwerte.hpp"

namespace tarvex::storage {

void Startwerte_setzen(mainwindow::Lohn&) {}  // PLATZHALTER: the start-settings helper builds it

}  // namespace tarvex::storage
