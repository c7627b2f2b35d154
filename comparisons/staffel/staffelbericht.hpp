#pragma once

#include <string>
#include <vector>

#include "platform/canvas/page_canvas.hpp"
#include "platform/services/desktop_services.hpp"

namespace tarvex::comparisons {

class StufenVergl;

// One printed line of the staffel report: font, size in points, bold, its top-left corner
// in millimetres from the page's top-left corner, and the text.
struct Berichtszeile {
  std::string schrift;
  double groesse = 0;
  bool fett = false;
  double x = 0, y = 0;
  std::string text;
  friend bool operator==(const Berichtszeile&, const Berichtszeile&) = default;
};

// The staffel report of the window as it shows now (either view): heading, month and
// vehicle, the personal data, the table in fixed pitch with the rows derived from it, the
// notes and the footer. Each line moves down one line of its font (`metrics`); an empty
// line prints nothing but takes its height. Sets the window's state caption again.
std::vector<Berichtszeile> Staffelbericht_bauen(StufenVergl& f, const platform::TextMetrics& metrics);

// The lines drawn on one page.
platform::Page Staffelseite(const std::vector<Berichtszeile>& zeilen, const platform::TextMetrics& metrics,
                            platform::PageSize flaeche);

// "&Drucken": the report straight to the current printer as one job, the window's buttons
// blocked and the busy pointer shown meanwhile; a failure shows the printer-problem message
// once and prints nothing.
void Staffel_drucken(StufenVergl& f, const platform::Services& dienste);

// The table's field formats: right-aligned in 15 characters, left-aligned in 20.
std::string DreiZehner(const std::string& text);
std::string AchtZehn(const std::string& text);

}  // namespace tarvex::comparisons
