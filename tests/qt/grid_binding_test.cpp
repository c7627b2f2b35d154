// The grid drawn by the renderer: its fixed row and column as the table's headers, cell
// texts and alignments, widths in pixels, the refresh that writes every cell at once, and the
// marked block kept in step both ways, the top-left cell marking everything.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

#include "platform/forms/form.hpp"
#include "platform/forms/grid.hpp"
#include "platform/qt/renderer.hpp"
#include "platform/qt/widgets.hpp"

namespace tarvex::platform::qt {
namespace {

// Three data rows under a header row, a wage column and two data columns.
class GridProbe : public Form {
 public:
  GridProbe() : Form("GridProbe") {
    RegisterAll(Tabelle);
    SetClientSize(4800, 2400);
    Tabelle.Move(0, 0, 4800, 2400);
    Tabelle.SetRows(4);
    Tabelle.SetCols(3);
    Tabelle.SetColWidth(0, 1200);  // 80 pixels
    Tabelle.SetColWidth(1, 1500);  // 100 pixels
    Tabelle.SetColWidth(2, 1500);
    const char* texte[4][3] = {{"bei", "Stkl. 1", "Stkl. 2"},
                               {"100,00", "1,00", "2,00"},
                               {"200,00", "3,00", "4,00"},
                               {"300,00", "5,00", "6,00"}};
    for (int r = 0; r < 4; ++r) {
      for (int c = 0; c < 3; ++c) Tabelle.SetTextMatrix(r, c, texte[r][c]);
    }
    for (int c = 0; c < 3; ++c) {
      Tabelle.SetFixedAlignment(c, Alignment::Centre);
      Tabelle.SetColAlignment(c, Alignment::Right);
    }
    Tabelle.Refresh();
  }
  Grid Tabelle{"Tabelle"};
};

void Settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

TEST(GridBinding, ShowsHeadersCellsAlignmentAndWidths) {
  GridProbe probe;
  Renderer renderer;
  renderer.Show(probe);
  auto* w = dynamic_cast<GridWidget*>(renderer.WidgetOf(probe.Tabelle));
  ASSERT_NE(w, nullptr);
  // The header row and the wage column are not data cells: 3 x 2 of them remain.
  EXPECT_EQ(w->rowCount(), 3);
  EXPECT_EQ(w->columnCount(), 2);
  EXPECT_EQ(w->cornerText(), "bei");
  EXPECT_EQ(w->horizontalHeaderItem(1)->text(), "Stkl. 2");
  EXPECT_EQ(w->horizontalHeaderItem(0)->textAlignment(), static_cast<int>(Qt::AlignCenter));
  EXPECT_EQ(w->verticalHeaderItem(2)->text(), "300,00");
  EXPECT_EQ(w->verticalHeaderItem(2)->textAlignment(), static_cast<int>(Qt::AlignRight | Qt::AlignVCenter));
  EXPECT_EQ(w->item(1, 0)->text(), "3,00");
  EXPECT_EQ(w->item(1, 0)->textAlignment(), static_cast<int>(Qt::AlignRight | Qt::AlignVCenter));
  // 1500 twips are 100 pixels, the wage column's 1200 are 80.
  EXPECT_EQ(w->columnWidth(0), 100);
  EXPECT_EQ(w->verticalHeader()->width(), 80);

  // Cell writes show only with the refresh, then all at once.
  probe.Tabelle.SetTextMatrix(1, 1, "9,99");
  probe.Tabelle.SetTextMatrix(3, 0, "333,00");
  probe.Tabelle.Select(1, 1, 1, 1);  // tells the renderer, but is no refresh
  Settle();
  EXPECT_EQ(w->item(0, 0)->text(), "1,00");
  probe.Tabelle.Refresh();
  Settle();
  EXPECT_EQ(w->item(0, 0)->text(), "9,99");
  EXPECT_EQ(w->verticalHeaderItem(2)->text(), "333,00");
}

TEST(GridBinding, MarkedBlockBothWaysAndTheCornerMarksAll) {
  GridProbe probe;
  Renderer renderer;
  renderer.Show(probe);
  auto* w = dynamic_cast<GridWidget*>(renderer.WidgetOf(probe.Tabelle));
  ASSERT_NE(w, nullptr);
  int auswahlwechsel = 0;
  probe.Tabelle.onSelChange = [&] { ++auswahlwechsel; };

  // The user drags from widget cell (1,0) to (2,1): model rows 2 to 3, columns 1 to 2.
  w->clearSelection();
  w->setRangeSelected(QTableWidgetSelectionRange(1, 0, 2, 1), true);
  EXPECT_EQ(probe.Tabelle.Selection(), (Grid::Block{2, 1, 3, 2}));
  EXPECT_GE(auswahlwechsel, 1);

  // A block marked by the program shows.
  probe.Tabelle.Select(1, 2, 1, 2);
  Settle();
  ASSERT_EQ(w->selectedRanges().size(), 1);
  EXPECT_EQ(w->selectedRanges()[0].topRow(), 0);
  EXPECT_EQ(w->selectedRanges()[0].leftColumn(), 1);
  EXPECT_EQ(w->selectedRanges()[0].rowCount(), 1);

  // The top-left cell marks every data cell.
  ASSERT_NE(w->corner(), nullptr);
  QTest::mouseClick(w->corner(), Qt::LeftButton);
  Settle();
  EXPECT_EQ(probe.Tabelle.Selection(), (Grid::Block{1, 1, 3, 2}));
  EXPECT_EQ(w->selectedItems().size(), 6);
}

}  // namespace
}  // namespace tarvex::platform::qt
