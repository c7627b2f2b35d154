#pragma once

#include <optional>
#include <string>

#include "mainwindow/lohn.hpp"

namespace tarvex::storage {

// The profile a command line names: the text after an optional switch "/n", "/N" or "-n"
// (followed by a blank), blanks trimmed, taken whole and made absolute against the working
// folder; nothing when it does not end in ".ein" in any letter case.
std::optional<std::string> Startdatei_aus(const std::string& kommandozeile);

// Opens the profile named on the command line (`lohn.Kommandozeile`) through the file
// menu's read and apply; the profile is unchanged afterwards.
void Startdatei_laden(mainwindow::Lohn& lohn);

}  // namespace tarvex::storage
