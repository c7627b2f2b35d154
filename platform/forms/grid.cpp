/*
 * Keeps the cell texts in one row-major vector and the alignments and widths in a per-column one.
 * Cell access goes through Index, which rejects positions outside the grid. Resizing and scaling
 * end in Refresh; the single setters stay silent until the caller refreshes. Clicks turn into a
 * marked block through Select.
 */
#include "platform/forms/grid.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tarvex::platform {

void Grid::SetRows(int rows) {
  std::vector<std::string> cells(static_cast<size_t>(std::max(rows, 0) * cols_));
  for (int r = 0; r < std::min(rows, rows_); ++r) {
    for (int c = 0; c < cols_; ++c) cells[static_cast<size_t>(r * cols_ + c)] = std::move(cells_[Index(r, c)]);
  }
  // Changed only after the copy, because Index checks against the old row count.
  rows_ = std::max(rows, 0);
  cells_ = std::move(cells);
  Refresh();
}

void Grid::SetCols(int cols) {
  cols = std::max(cols, 0);
  std::vector<std::string> cells(static_cast<size_t>(rows_ * cols));
  for (int r = 0; r < rows_; ++r) {
    // The row stride changes, so each text moves: from 3 to 5 columns, cell (1, 0) goes from place
    // 3 to 5.
    for (int c = 0; c < std::min(cols, cols_); ++c)
      cells[static_cast<size_t>(r * cols + c)] = std::move(cells_[Index(r, c)]);
  }
  cols_ = cols;
  cells_ = std::move(cells);
  // Surviving columns keep their alignment and width; added ones start with Column's defaults.
  columns_.resize(static_cast<size_t>(cols));
  Refresh();
}

size_t Grid::Index(int row, int col) const {
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_) throw std::out_of_range("Grid: no such cell in " + name());
  return static_cast<size_t>(row * cols_ + col);
}

const std::string& Grid::TextMatrix(int row, int col) const { return cells_[Index(row, col)]; }

void Grid::SetTextMatrix(int row, int col, std::string text) { cells_[Index(row, col)] = std::move(text); }

Alignment Grid::ColAlignment(int col) const { return columns_.at(static_cast<size_t>(col)).data; }
void Grid::SetColAlignment(int col, Alignment alignment) { columns_.at(static_cast<size_t>(col)).data = alignment; }
Alignment Grid::FixedAlignment(int col) const { return columns_.at(static_cast<size_t>(col)).fixed; }
void Grid::SetFixedAlignment(int col, Alignment alignment) { columns_.at(static_cast<size_t>(col)).fixed = alignment; }

Alignment Grid::CellAlignment(int row, int col) const {
  // Only the row decides: below the header rows, a fixed column's cell takes the data alignment.
  return row < fixedRows ? FixedAlignment(col) : ColAlignment(col);
}

int Grid::ColWidth(int col) const { return columns_.at(static_cast<size_t>(col)).width; }
void Grid::SetColWidth(int col, int twips) { columns_.at(static_cast<size_t>(col)).width = twips; }

void Grid::ScaleColumns(double factor) {
  for (Column& c : columns_) c.width = static_cast<int>(std::lround(c.width * factor));
  Refresh();
}

Grid::Block Grid::Selection() const {
  return {std::min(row_, rowSel_), std::min(col_, colSel_), std::max(row_, rowSel_), std::max(col_, colSel_)};
}

void Grid::Select(int row, int col, int rowSel, int colSel) {
  // The inner max keeps the upper bound at 0 in an empty grid, as std::clamp needs bounds in
  // order.
  const auto inRows = [this](int r) { return std::clamp(r, 0, std::max(rows_ - 1, 0)); };
  const auto inCols = [this](int c) { return std::clamp(c, 0, std::max(cols_ - 1, 0)); };
  row_ = inRows(row);
  col_ = inCols(col);
  rowSel_ = inRows(rowSel);
  colSel_ = inCols(colSel);
  Notify();
  Raise(onSelChange);
}

void Grid::ClickCell(int row, int col) {
  if (!enabled) return;
  if (row < fixedRows && col < fixedCols) {
    Select(fixedRows, fixedCols, rows_ - 1, cols_ - 1);
  } else {
    // A click on a header moves to the nearest data cell: with one fixed row, (0, 3) marks (1, 3).
    Select(std::max(row, fixedRows), std::max(col, fixedCols), std::max(row, fixedRows), std::max(col, fixedCols));
  }
  Raise(onClick);
}

}  // namespace tarvex::platform
