#include "storage/startdatei.hpp"

namespace tarvex::storage {

void Startdatei_laden(mainwindow::Lohn&) {}  // PLATZHALTER: the file-menu helper builds it

}  // namespace tarvex::storage
