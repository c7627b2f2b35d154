#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "platform/forms/grid.hpp"
#include "platform/numeric/separators.hpp"
#include "tables/wagetax/tabellenseite.hpp"

namespace tarvex::tables {

// The numbers the grid's cells show, beside their texts, row 0 the header.
using Zellzahlen = std::array<std::array<std::optional<double>, kHoechstspalten>, kDatenzeilen + 1>;

// The printed lines by what they hold: the grid's header row and data rows, the gap under
// them and the footer's two lines.
struct Druckzeile {
  enum : size_t {
    kKopf = 0,
    kErsteDaten = 1,
    kLetzteDaten = kDatenzeilen,
    kAbstand = kDatenzeilen + 1,
    kFussAnfang = kDatenzeilen + 2,
    kFussDatum = kDatenzeilen + 3,
    kAnzahl = 60,
  };
};

// The printed lines 0 to 59: lines 0 to 51 the grid rows, each cell in a field of 10
// characters (a number with two decimals and no thousands separator, a text as it stands),
// line 52 empty, lines 53 and 54 the footer (the start text and "gedruckt am " with the date)
// when `fusszeile` is exactly "1", else empty.
std::array<std::string, Druckzeile::kAnzahl> Druckzeilen_bauen(const platform::Grid& gitter, const Zellzahlen& zahlen,
                                                               const std::string& fusszeile,
                                                               const std::string& anfangstext, const std::string& datum,
                                                               const platform::Separators& trenner);

// The copied text: the caption and the two title lines, an empty line, then the marked
// block of the grid as shown, tab-separated, each row ending in CR LF. A block from the first
// data column takes the wage column, one from the first data row the header row.
std::string Ablagetext(const std::string& fenstertitel, const std::string& tabtitel, const std::string& tabtitel2,
                       const platform::Grid& gitter);

}  // namespace tarvex::tables
