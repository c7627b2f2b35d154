#pragma once

#include "core/tarif/rechenstand.hpp"
#include "mainwindow/lohn.hpp"

namespace tarvex::storage {

// Whether the shown wage tax is the measure tax that the note before saving, printing and
// exporting points out.
bool Massstabsteuer_zeigen(const core::Rechenstand& rs);

// The note, when it applies; the action goes on after it in every case.
void Massstabsteuer_Hinweis(mainwindow::Lohn& lohn);

}  // namespace tarvex::storage
