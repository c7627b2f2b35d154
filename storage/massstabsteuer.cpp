#include "storage/massstabsteuer.hpp"

namespace tarvex::storage {

// PLATZHALTER: the export helper builds these.
bool Massstabsteuer_zeigen(const core::Rechenstand&) { return false; }
void Massstabsteuer_Hinweis(mainwindow::Lohn&) {}

}  // namespace tarvex::storage
