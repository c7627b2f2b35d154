#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "platform/canvas/page_canvas.hpp"
#include "tables/couples/paar.hpp"

namespace tarvex::tables {

// The printer queue's name of the couples' comparison.
inline constexpr const char* kPaarJobname = "Tarvex-Steuerklassenwahl";

// The printout's entries by what they show. An entry ending in CR LF prints an empty line
// after it; the entries written as CR LF alone are the gaps between the blocks.
struct Vergleichszeile {
  enum : size_t {
    kKinderfreibetraegeFrau = 0,  // her allowances, ", x = besondere Tabelle" for her special table
    kKinderfreibetraegeMann = 1,
    kSoli = 2,           // "with surcharge" when ticked
    kKirchensteuer = 3,  // church tax and its rate, whose spouse pays it
    kEhefrau = 4,        // her inputs, kEhepartnerzeilen entries (Ehepartnerzeile)
    kEhefrauAbstand = 8,
    kEhemann = 9,  // his inputs, as hers
    kEhemannAbstand = 13,
    // The monthly taxes per class combination: the heading in two parts, her row, his row
    // with an empty line after it, the sums, a gap.
    kSteuernKopf = 14,
    kSteuernKopfRest = 15,
    kSteuernFrau = 16,
    kSteuernMann = 17,
    kSteuernSumme = 18,
    kSteuernAbstand = 19,
    // From 1996 the same with the Kindergeld instead of the child allowances.
    kKindergeldKopf = 20,
    kKindergeldKopfRest = 21,
    kKindergeldFrau = 22,
    kKindergeldMann = 23,
    kKindergeld = 24,
    kKindergeldSumme = 25,
    kKindergeldAbstand = 26,
    kFussAnfang = 27,  // the footer's start text, when footers are on
    kFussDatum = 28,   // the addition and the print date
  };
};

// A spouse's inputs from its first entry on: its name, the gross, the employer's capital-
// forming payment on top and the yearly extra allowances.
struct Ehepartnerzeile {
  enum : size_t { kName = 0, kBrutto = 1, kVL = 2, kFreibetraege = 3 };
};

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
