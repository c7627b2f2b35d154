#pragma once

#include <string>

#include "platform/canvas/page_canvas.hpp"
#include "printing/berichtsstand.hpp"

namespace tarvex::mainwindow {
class Lohn;
}

namespace tarvex::printing {

// The printer queue's name of the calculation report.
inline constexpr const char* kBerichtJobname = "Tarvex-Bericht";

// The calculation report's page as one draw list, laid out with `metrics` on a printable
// area of `flaeche`: the titles and margins of the print settings, the footer lines 53 to
// 58 at 260 mm, the body lines 0 to 53 (see Seite_zeichnen). What the printout sends and
// the preview shows. Throws Berichtsfehler when the report cannot be built; then nothing is
// drawn.
platform::Page Berichtsseite(const Berichtsstand& stand, const platform::TextMetrics& metrics,
                             platform::PageSize flaeche);

// Prints the calculation report of the window's current state on the current printer: one
// page, sent as one job. Reads a snapshot and writes nothing (state and changed flag stay);
// the pointer is busy while the job is built and sent. A job that fails, or a report that
// cannot be built (nothing is sent then), shows the "Druckerproblem" message with the error's
// number and description.
void Bericht_drucken(mainwindow::Lohn& lohn);

}  // namespace tarvex::printing
