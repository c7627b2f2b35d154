#pragma once

#include <array>
#include <string>

#include "platform/canvas/page_canvas.hpp"
#include "tables/couples/paar.hpp"

namespace tarvex::tables {

// The printer queue's name of the couples' comparison.
inline constexpr const char* kPaarJobname = "Tarvex-Steuerklassenwahl";

// The printout's entries 0 to 28 as the window shows them: the allowances and special
// tables, the surcharge and church options, both spouses' inputs, the two result rows in
// fixed-pitch columns (from 1996 the second row with the Kindergeld), the footer. An entry
// ending in CR LF prints an empty line after it.
std::array<std::string, kVergleichszeilen> Vergleichszeilen_bauen(const paar& fenster);

// The page: the window's caption in Arial 14 bold and the year line at 25 points from the
// top-left corner, then the entries in Courier New 12, one print each, all at 25 points from
// the left; laid out with `metrics` on a printable area of `flaeche`.
platform::Page Vergleichsseite(const paar& fenster, const std::array<std::string, kVergleichszeilen>& zeilen,
                               const platform::TextMetrics& metrics, platform::PageSize flaeche);

}  // namespace tarvex::tables
