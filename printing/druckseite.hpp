#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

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

// The month's titles the print dialog writes for the income statement and the personnel
// costs: "Einkommensnachweis für Monat " or "Personalkosten für Monat " and the month
// ("6-2023").
std::string Monatstitel(int16_t bericht, const core::Rechenstand& rs);

// The first title of a kind as the print dialog's option writes it: the month's title of the
// income statement and the personnel costs, "Report eines Einkommensprofils" for the report
// (and for a kind outside 1 to 3, which counts as it).
std::string Vorgabetitel(int16_t bericht, const core::Rechenstand& rs);

// A first title as printed in the calculation month: a month's title the program wrote, of
// whatever month, names the calculation month; any other title stays as typed.
std::string Titel_des_Monats(const std::string& titel, const core::Rechenstand& rs);

// `text` as the lines it takes within `breite` mm of `seite` in its current font: a text
// wider than that is broken at the last blank that lets its start fit and follows no colon,
// so a label keeps its figure; only when none fits, at the last such blank after a colon;
// inside a word only when no blank fits, never inside a character. A blank before a currency
// sign ("€", "DM", "EUR" as a word) is never a break: an amount keeps its sign. The blanks
// at a break are dropped. A text that fits is one line, as it is.
std::vector<std::string> Umbrochen(const platform::PageCanvas& seite, std::string text, double breite);

// Draws titles, footer and body, in this order, on the current page of `seite`. Each line
// is printed at the left margin and moves the position down one line of its font; a line
// wider than the paper from there is broken as Umbrochen breaks it and goes on at the left
// margin one line lower, so every character lies on the paper. A line ending in CR LF is
// printed without it and followed by a blank line. Empty lines print nothing but take their
// height. The page is one page: a line that would reach below the printable area is left
// out, and so is everything after it in its block.
void Seite_zeichnen(platform::PageCanvas& seite, const Seitengestaltung& gestaltung,
                    std::span<const std::string> fusszeilen, std::span<const std::string> koerper);

}  // namespace tarvex::printing
