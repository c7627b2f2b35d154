#pragma once

#include <string>

#include "comparisons/beforeafter/vornach2.hpp"
#include "platform/canvas/page_canvas.hpp"

namespace tarvex::comparisons {

// The printer queue's name of the before/after printout.
inline constexpr const char* kVornachJobname = "Tarvex-Vorher-Nachher-Vergleich";

// The one page of the comparison the window shows, in millimetres from the top-left corner
// of the printable area: heading in the title face 14 bold at 20/15 mm, scheme line and
// "Persönliche Daten:" in the title face 12 bold, the personal data in the title face 12
// (labels at 20 mm, values at 90 mm), the table in the fixed face 10 bold (24-character
// fields), the notes in the title face 8, the footer in the title face 6 from 262 mm. Fills
// the window's output lines of the table and the notes as it goes; changes no calculation
// state.
platform::Page Vornachseite(Vornach2& fenster, const platform::TextMetrics& metrics, platform::PageSize flaeche);

}  // namespace tarvex::comparisons
