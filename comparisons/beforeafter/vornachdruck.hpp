#pragma once

#include <string>

#include "comparisons/beforeafter/vornach2.hpp"
#include "platform/canvas/page_canvas.hpp"

namespace tarvex::comparisons {

// The printer queue's name of the before/after printout.
inline constexpr const char* kVornachJobname = "Tarvex-Vorher-Nachher-Vergleich";

// The one page of the comparison the window shows, in millimetres from the top-left corner
// of the printable area: heading in Arial 14 bold at 20/15 mm, scheme line and "Persönliche
// Daten:" in Arial 12 bold, the personal data in Arial 12 (labels at 20 mm, values at 90 mm),
// the table in Courier New 10 bold (24-character fields), the notes in Arial 8, the footer in
// Arial 6 from 262 mm. Fills the window's output lines as it goes; changes no calculation state.
platform::Page Vornachseite(Vornach2& fenster, const platform::TextMetrics& metrics, platform::PageSize flaeche);

}  // namespace tarvex::comparisons
