#pragma once

#include "platform/canvas/canvas.hpp"

namespace tarvex::platform {

// The two faces of every printout: headings, notes and footers in a proportional face, the
// report lines in a fixed-width face, whose equal character widths keep the columns that
// the lines build with spaces.
inline constexpr const char* kPrintTitleFace = "Arial";
inline constexpr const char* kPrintFixedFace = "Courier New";

inline CanvasFont PrintTitleFont(double size, bool bold = false) { return CanvasFont{kPrintTitleFace, size, bold}; }
inline CanvasFont PrintFixedFont(double size, bool bold = false) { return CanvasFont{kPrintFixedFace, size, bold}; }

}  // namespace tarvex::platform
