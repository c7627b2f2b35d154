#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/tarif/rechenstand.hpp"
#include "platform/canvas/page_canvas.hpp"

namespace tarvex::printing {

// The page every report of the program prints: two title lines in Arial 12 bold at the
// margins, the footer block in Arial 6 from 260 mm down, and the body in Courier New from
// 10 mm below the top margin, all at the left margin. Positions are millimetres from the
// top-left corner of the printable area. The page is drawn once into a PageCanvas; the
// printout sends it as a job and the preview shows the same operations, so both agree.
struct Seitengestaltung {
  double randLinks = 0, randOben = 0;  // mm
  double schrift = 11;                 // body font size in points
  bool fett = false;                   // body bold
  std::string titel1, titel2;
};

// The footer block starts here, on paper and in the preview alike.
inline constexpr double kFussObenMm = 260.0;
// The body starts this far below the top margin.
inline constexpr double kKoerperAbstandMm = 10.0;

// The page layout the print settings of `rs` give: margins 0 to 100 mm, body size 8 to 12
// points, bold only with style 0 ("fett"; every other style prints regular), the two titles.
Seitengestaltung Seitengestaltung_aus(const core::Rechenstand& rs);

// Draws titles, footer and body, in this order, on the current page of `seite`. Each line
// is printed at the left margin and moves the position down one line of its font; a line
// wider than the paper from there is broken at its last blank that fits and follows no colon
// (inside a word only when none does) and goes on at the left margin one line lower, so every character lies
// on the paper. A line ending in CR LF is printed without it and followed by a blank line. Empty lines print
// nothing but take their height. The page is one page: a line that would reach below the
// printable area is left out, and so is everything after it in its block.
void Seite_zeichnen(platform::PageCanvas& seite, const Seitengestaltung& gestaltung,
                    std::span<const std::string> fusszeilen, std::span<const std::string> koerper);

}  // namespace tarvex::printing
