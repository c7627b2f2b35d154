#include <QAbstractButton>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidgetItem>
#include <algorithm>
#include <optional>

#include "platform/forms/grid.hpp"
#include "platform/qt/binding_kinds.hpp"
#include "platform/qt/conversions.hpp"
#include "platform/qt/widgets.hpp"

namespace tarvex::platform::qt {

namespace {

// The grid's fixed row is the widget's column header and its fixed column the row header, so
// model cell (r, c) is widget cell (r - fixedRows, c - fixedCols); one fixed row and one fixed
// column at most, as the windows use.
class GridBinding : public Binding {
 public:
  GridBinding(Grid& m, QWidget* parent, BindingHost& host)
      : Binding(m, new GridWidget(parent), host), m_(m), w_(static_cast<GridWidget*>(widget())) {
    w_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    w_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    w_->setWordWrap(false);
    w_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    w_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    w_->horizontalHeader()->setHighlightSections(false);
    w_->verticalHeader()->setHighlightSections(false);
    QObject::connect(w_, &QTableWidget::itemSelectionChanged, w_, [this] {
      if (Ignored()) return;
      const auto block = WidgetBlock();
      if (!block || *block == m_.Selection()) return;
      m_.Select(block->firstRow, block->firstCol, block->lastRow, block->lastCol);
      Touched();
    });
    // Only a click on the corner marks everything through the model's own rule.
    if (QAbstractButton* corner = w_->corner()) {
      QObject::connect(corner, &QAbstractButton::clicked, w_, [this] {
        if (Ignored()) return;
        m_.ClickCell(0, 0);
        Touched();
      });
    }
  }

 protected:
  void SyncKind() override {
    applying_ = true;
    if (revision_ != m_.revision()) {
      Fill();
      revision_ = m_.revision();
    }
    if (SyncSizes()) w_->LayOutNow();
    SyncSelection();
    applying_ = false;
  }

 private:
  int fr() const { return std::min(m_.fixedRows, 1); }
  int fc() const { return std::min(m_.fixedCols, 1); }

  static QTableWidgetItem* Item(QTableWidgetItem* item, const std::string& text, Alignment alignment) {
    if (!item) item = new QTableWidgetItem;
    const QString t = ToQString(text);
    if (item->text() != t) item->setText(t);
    const Qt::Alignment wanted = ToQtAlignment(alignment);
    if (item->textAlignment() != static_cast<int>(wanted)) item->setTextAlignment(wanted);
    return item;
  }

  // Every cell, header and width in one go, with the painting held back meanwhile.
  void Fill() {
    w_->setUpdatesEnabled(false);
    const int rows = std::max(m_.rows() - fr(), 0), cols = std::max(m_.cols() - fc(), 0);
    if (w_->rowCount() != rows) w_->setRowCount(rows);
    if (w_->columnCount() != cols) w_->setColumnCount(cols);
    w_->horizontalHeader()->setVisible(fr() == 1);
    w_->verticalHeader()->setVisible(fc() == 1);
    for (int c = 0; c < cols; ++c) {
      const int mc = c + fc();
      if (fr() == 1) {
        QTableWidgetItem* head = w_->horizontalHeaderItem(c);
        QTableWidgetItem* filled = Item(head, m_.TextMatrix(0, mc), m_.FixedAlignment(mc));
        if (!head) w_->setHorizontalHeaderItem(c, filled);
      }
      for (int r = 0; r < rows; ++r) {
        QTableWidgetItem* cell = w_->item(r, c);
        QTableWidgetItem* filled = Item(cell, m_.TextMatrix(r + fr(), mc), m_.ColAlignment(mc));
        if (!cell) w_->setItem(r, c, filled);
      }
    }
    if (fc() == 1) {
      for (int r = 0; r < rows; ++r) {
        QTableWidgetItem* head = w_->verticalHeaderItem(r);
        // The wage column's cells are data cells of column 0: its data alignment applies.
        QTableWidgetItem* filled = Item(head, m_.TextMatrix(r + fr(), 0), m_.ColAlignment(0));
        if (!head) w_->setVerticalHeaderItem(r, filled);
      }
    }
    if (fr() == 1 && fc() == 1 && m_.cols() > 0) {
      w_->SetCorner(ToQString(m_.TextMatrix(0, 0)), ToQtAlignment(m_.FixedAlignment(0)));
    }
    w_->setUpdatesEnabled(true);
  }

  // Column widths from the model's twips, the wage column as the row header's width; rows as
  // high as the grid's font needs. True when a size changed.
  bool SyncSizes() {
    bool changed = false;
    for (int c = 0; c < w_->columnCount(); ++c) {
      const int px = Pixels(m_.ColWidth(c + fc()));
      if (w_->columnWidth(c) != px) {
        w_->setColumnWidth(c, px);
        changed = true;
      }
    }
    if (fc() == 1 && m_.cols() > 0) {
      const int px = Pixels(m_.ColWidth(0));
      if (w_->verticalHeader()->width() != px) {
        w_->verticalHeader()->setFixedWidth(px);
        changed = true;
      }
    }
    const int row = QFontMetrics(w_->font()).height() + 4;
    if (w_->verticalHeader()->defaultSectionSize() != row) {
      w_->verticalHeader()->setMinimumSectionSize(row);
      w_->verticalHeader()->setDefaultSectionSize(row);
      w_->horizontalHeader()->setFixedHeight(row);
      changed = true;
    }
    return changed;
  }

  // The model's block as widget cells, or nothing when it lies in the fixed cells only.
  void SyncSelection() {
    const Grid::Block b = m_.Selection();
    if (WidgetBlock() == b) return;
    w_->clearSelection();
    const int top = std::max(b.firstRow, fr()) - fr(), left = std::max(b.firstCol, fc()) - fc();
    const int bottom = b.lastRow - fr(), right = b.lastCol - fc();
    if (bottom < top || right < left || bottom >= w_->rowCount() || right >= w_->columnCount()) return;
    w_->setRangeSelected(QTableWidgetSelectionRange(top, left, bottom, right), true);
    w_->setCurrentCell(top, left, QItemSelectionModel::NoUpdate);
  }

  // The marked cells' bounding block in model cells; nothing when no cell is marked.
  std::optional<Grid::Block> WidgetBlock() const {
    const QList<QTableWidgetSelectionRange> ranges = w_->selectedRanges();
    if (ranges.isEmpty()) return std::nullopt;
    Grid::Block b{ranges[0].topRow(), ranges[0].leftColumn(), ranges[0].bottomRow(), ranges[0].rightColumn()};
    for (const auto& r : ranges) {
      b.firstRow = std::min(b.firstRow, r.topRow());
      b.firstCol = std::min(b.firstCol, r.leftColumn());
      b.lastRow = std::max(b.lastRow, r.bottomRow());
      b.lastCol = std::max(b.lastCol, r.rightColumn());
    }
    b.firstRow += fr();
    b.lastRow += fr();
    b.firstCol += fc();
    b.lastCol += fc();
    return b;
  }

  Grid& m_;
  GridWidget* w_;
  uint64_t revision_ = ~uint64_t{0};
};

}  // namespace

std::unique_ptr<Binding> MakeGridBinding(Grid& model, QWidget* parent, BindingHost& host) {
  return std::make_unique<GridBinding>(model, parent, host);
}

}  // namespace tarvex::platform::qt
