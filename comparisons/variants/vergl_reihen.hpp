#pragma once

#include <array>
#include <string>

#include "comparisons/variants/vergl.hpp"

namespace tarvex::comparisons::variants {

// A row of the comparison table that both the printout and the clipboard text write: its
// label in each (the printout's is shorter for the fixed-pitch field), the row's panels, and
// whether it is a difference row (no column 0) or ends a group (the printout leaves an empty
// line after it).
struct Tabellenreihe {
  const char* druckkopf;
  const char* textkopf;
  const platform::ControlArray<platform::Panel>* spalten;
  bool differenz = false;
  bool absatz = false;
};

// The rows from "Lohnsteuer" to "Nettoänderung", top to bottom, as the window shows them.
std::array<Tabellenreihe, 10> Abgabenreihen(const vergl& f);

// A row's cells in the window's column order 0, 1, 3, 2: the panels' captions; a difference
// row's column 0 is an empty cell.
std::array<std::string, 4> Reihenzellen(const platform::ControlArray<platform::Panel>& spalten, bool differenz);

}  // namespace tarvex::comparisons::variants
