#include "storage/dateimenue.hpp"

namespace tarvex::storage {

void Datei_Click(mainwindow::Lohn&, int16_t) {}  // PLATZHALTER: the file-menu helper builds it
bool Schliessen_fragen(mainwindow::Lohn&, int16_t) { return false; }

}  // namespace tarvex::storage
