#include "storage/export.hpp"

namespace tarvex::storage {

void Export_zeigen(mainwindow::Lohn&) {}  // PLATZHALTER: the export helper builds it

}  // namespace tarvex::storage
