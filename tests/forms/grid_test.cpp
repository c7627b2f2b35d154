// The grid: cells kept through a resize, fixed and data alignment, and the marked block,
// where a click on the top-left fixed cell marks every data cell.

#include "platform/forms/grid.hpp"

#include <gtest/gtest.h>

namespace tarvex::platform {
namespace {

TEST(Grid, KeepsCellsThroughAResizeAndRefusesCellsOutside) {
  Grid g("Gitter1");
  g.SetRows(3);
  g.SetCols(2);
  g.SetTextMatrix(2, 1, "x");
  g.SetCols(3);
  EXPECT_EQ(g.TextMatrix(2, 1), "x");
  EXPECT_EQ(g.TextMatrix(2, 2), "");
  g.SetRows(2);
  EXPECT_THROW(g.TextMatrix(2, 1), std::out_of_range);
}

TEST(Grid, FixedCellsTakeTheFixedAlignment) {
  Grid g("Gitter1");
  g.SetRows(2);
  g.SetCols(2);
  g.SetFixedAlignment(1, Alignment::Centre);
  g.SetColAlignment(1, Alignment::Right);
  EXPECT_EQ(g.CellAlignment(0, 1), Alignment::Centre);
  EXPECT_EQ(g.CellAlignment(1, 1), Alignment::Right);
}

TEST(Grid, MarksBlocksAndTheTopLeftCellMarksAll) {
  Grid g("Gitter1");
  g.SetRows(52);
  g.SetCols(6);
  int changes = 0;
  g.onSelChange = [&] { ++changes; };
  g.Select(5, 4, 3, 2);
  EXPECT_EQ(g.Selection(), (Grid::Block{3, 2, 5, 4}));
  g.ClickCell(0, 0);
  EXPECT_EQ(g.Selection(), (Grid::Block{1, 1, 51, 5}));
  g.ClickCell(0, 3);  // a header cell marks the first data cell of its column
  EXPECT_EQ(g.Selection(), (Grid::Block{1, 3, 1, 3}));
  EXPECT_EQ(changes, 3);
}

}  // namespace
}  // namespace tarvex::platform
