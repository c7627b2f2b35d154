/*
 * Renders the wage-tax grid as text in two ways: fixed-width lines for printing, which prefer the
 * stored numbers to the cell texts, and tab-separated text for copying, taken from the displayed
 * cells of the marked block.
 */
#include "tables/wagetax/tabellendruck.hpp"

#include "platform/numeric/number_format.hpp"

namespace tarvex::tables {

namespace pf = tarvex::platform;

std::array<std::string, Druckzeile::kAnzahl> Druckzeilen_bauen(const pf::Grid& gitter, const Zellzahlen& zahlen,
                                                               const std::string& fusszeile,
                                                               const std::string& anfangstext, const std::string& datum,
                                                               const pf::Separators& trenner) {
  std::array<std::string, Druckzeile::kAnzahl> zeilen{};
  // Rows past kDatenzeilen are dropped, which keeps the footer lines free and the row index inside
  // zahlen; the column count is not capped, so the grid must not have more than kHoechstspalten.
  for (int i = 0; i < gitter.rows() && i <= kDatenzeilen; ++i) {
    for (int j = 0; j < gitter.cols(); ++j) {
      const auto& zahl = zahlen[static_cast<size_t>(i)][static_cast<size_t>(j)];
      const std::string feld = zahl ? pf::FormatNumber(pf::Variant(*zahl), "0.00", trenner)
                                    : pf::FormatNumber(pf::Variant(gitter.TextMatrix(i, j)), "0.00", trenner);
      zeilen[static_cast<size_t>(i)] += pf::PadText(feld, "@@@@@@@@@@");
    }
  }
  if (fusszeile == "1") {
    zeilen[Druckzeile::kFussAnfang] = anfangstext;
    zeilen[Druckzeile::kFussDatum] = "gedruckt am " + datum;
  }
  return zeilen;
}

std::string Ablagetext(const std::string& fenstertitel, const std::string& tabtitel, const std::string& tabtitel2,
                       const pf::Grid& gitter) {
  std::string text = fenstertitel + "\r\n" + tabtitel + "\r\n" + tabtitel2 + "\r\n\r\n";
  pf::Grid::Block b = gitter.Selection();
  // Marking rows 1 to 3 of columns 1 to 2 copies rows 0 to 3 of columns 0 to 2; a block starting
  // at column 2 stays without the wage column.
  if (b.firstCol == 1) b.firstCol = 0;
  if (b.firstRow == 1) b.firstRow = 0;
  for (int i = b.firstRow; i <= b.lastRow; ++i) {
    for (int j = b.firstCol; j <= b.lastCol; ++j) {
      if (j > b.firstCol) text += "\t";
      text += gitter.TextMatrix(i, j);
    }
    text += "\r\n";
  }
  return text;
}

}  // namespace tarvex::tables
