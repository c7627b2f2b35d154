#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/canvas/page_canvas.hpp"
#include "tables/overview/form3.hpp"

namespace tarvex::tables {

// The printer queue's name of the contributions overview.
inline constexpr const char* kAbgabenJobname = "Tarvex-Abgabenübersicht";

// The pay block's lines by their captions; entry 6 stays empty, entry 9 is never printed.
struct Entgeltzeile {
  enum : size_t {
    kBrutto = 0,  // "gezahltes Brutto:" with the employer's capital-forming part
    kVersorgungsbezuege = 1,
    kSonderzahlungen = 2,
    kSteuerfrei = 3,
    kGeldwerterVorteil = 4,  // "zus. geldwerter Vorteil:"
    kDirektversicherung = 5,
    kNettoEinmalzahlung = 7,         // the check box "net one-off payment" when ticked
    kNettoEinmalzahlungHinweis = 8,  // its second line, followed by two empty lines
    kGedruckt = 9,                   // entries printed
    kAnzahl = 10,
  };
};

// The table's lines whose place is fixed: the rows are written one after the other, the
// comment follows the employer's total, and from 2015 the totals block of both sides takes
// the lines after the comment region.
struct Abgabenzeile {
  enum : size_t {
    kGesamtbeitraegeKopf = 33,  // "SV-Gesamtbeiträge von AG und AN"
    kGesamtbeitraegeKV = 34,    // KV (split into base and additional contribution), RV, AV, PV
    kGesamtbeitraegeSumme = 38,
    kGedrucktBis2014 = 32,  // lines printed up to 2014: table and comment
    kGedrucktAb2015 = 39,   // from 2015 with the totals block
    kAnzahl = 39,
  };
};

// The printed lines of the overview: the pay block, the table with the comment region and
// the footer line (empty when footers are off). An entry ending in CR LF prints an empty
// line after it.
struct Abgabendruckzeilen {
  std::array<std::string, Entgeltzeile::kAnzahl> Entgeltzeilen{};
  std::array<std::string, Abgabenzeile::kAnzahl> Abgabenzeilen{};
  int tabellenzeilen = Abgabenzeile::kGedrucktBis2014;  // entries of Abgabenzeilen printed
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
