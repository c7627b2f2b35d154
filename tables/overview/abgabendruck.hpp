#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/canvas/page_canvas.hpp"
#include "tables/overview/form3.hpp"

namespace tarvex::tables {

// The printer queue's name of the contributions overview.
inline constexpr const char* kAbgabenJobname = "Tarvex-Abgabenübersicht";

// The printed lines of the overview: the pay block (entries 0 to 8 printed), the table with
// the comment region (0 to 31 in the layout up to 2014, 0 to 38 from 2015 with the totals
// block), and the footer line (empty when footers are off). An entry ending in CR LF prints
// an empty line after it.
struct Abgabendruckzeilen {
  std::array<std::string, 10> Entgeltzeilen{};
  std::array<std::string, 39> Abgabenzeilen{};
  int tabellenzeilen = 32;  // entries of Abgabenzeilen printed
  std::string fusszeile;
  double fussObenMm = 255;
};

// The lines of the window's overview as it shows it now (the check box's swap included),
// with the comment when the print question was answered Yes; up to 2014 in the layout with
// one health row, from 2015 with the health row split into base and additional contribution
// and the totals block. Amounts are the ones kept beside the cells.
Abgabendruckzeilen Abgabendruck_bauen(const Form3& fenster);

// The pages: the title in Arial 12 at 25 mm, the body in Courier New of the print settings'
// size from 40 mm, all at 25 mm from the left; the footer in Arial 6 at its height or, when
// the body reaches that far, below the body's last line; what does not fit a page goes on
// on the next one.
std::vector<platform::Page> Abgabenseiten(const Abgabendruckzeilen& zeilen, int16_t schriftgroesse,
                                          const platform::TextMetrics& metrics, platform::PageSize flaeche);

}  // namespace tarvex::tables
