#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/control.hpp"
#include "platform/forms/event.hpp"
#include "platform/forms/label.hpp"

namespace tarvex::platform {

// A grid of text cells with fixed header rows and columns (the wage column and the header
// row of a table): cell texts, the alignment of each column's fixed and data cells, column
// widths in twips, and the marked block. Cell writes do not tell the renderer one by one: a
// program fills the grid and calls Refresh once, and the renderer rewrites every cell in one
// go. Clicking the top-left fixed cell marks every data cell.
class Grid : public Control {
 public:
  using Control::Control;

  int rows() const { return rows_; }
  int cols() const { return cols_; }
  // New rows and columns are empty; cells beyond the new size are dropped.
  void SetRows(int rows);
  void SetCols(int cols);
  int fixedRows = 1;
  int fixedCols = 1;

  const std::string& TextMatrix(int row, int col) const;
  void SetTextMatrix(int row, int col, std::string text);

  // The alignment of column `col`'s data cells and of its fixed (header) cells.
  Alignment ColAlignment(int col) const;
  void SetColAlignment(int col, Alignment alignment);
  Alignment FixedAlignment(int col) const;
  void SetFixedAlignment(int col, Alignment alignment);
  // The cell's alignment as shown: a fixed cell takes its column's fixed alignment.
  Alignment CellAlignment(int row, int col) const;

  int ColWidth(int col) const;
  void SetColWidth(int col, int twips);
  // Every column's width times `factor`, rounded to whole twips (the window is enlarged).
  void ScaleColumns(double factor);

  // The marked block from (row, col) to (rowSel, colSel), in any order; Block gives it sorted.
  struct Block {
    int firstRow = 1, firstCol = 1, lastRow = 1, lastCol = 1;
    friend bool operator==(const Block&, const Block&) = default;
  };
  Block Selection() const;
  // Marks a block (the user drags over cells); raises SelChange.
  void Select(int row, int col, int rowSel, int colSel);
  // The user clicks a cell: a data cell marks itself, the top-left fixed cell every data cell.
  void ClickCell(int row, int col);

  // Tells the renderer that cells or widths changed; the texts are written in one go.
  void Refresh() {
    ++revision_;
    Notify();
  }
  // Counts the refreshes, so the renderer rewrites the cells only after a change.
  uint64_t revision() const { return revision_; }

  std::function<void()> onClick;
  std::function<void()> onSelChange;

 private:
  struct Column {
    Alignment data = Alignment::Left;
    Alignment fixed = Alignment::Left;
    int width = 960;
  };
  size_t Index(int row, int col) const;

  int rows_ = 0, cols_ = 0;
  std::vector<std::string> cells_;
  std::vector<Column> columns_;
  int row_ = 1, col_ = 1, rowSel_ = 1, colSel_ = 1;
  uint64_t revision_ = 0;
};

}  // namespace tarvex::platform
