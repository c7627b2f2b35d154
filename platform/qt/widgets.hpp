#pragma once

#include <QFrame>
#include <QPixmap>
#include <QString>
#include <QTableWidget>
#include <QWidget>
#include <vector>

#include "platform/canvas/canvas.hpp"
#include "platform/forms/label.hpp"
#include "platform/forms/panel.hpp"
#include "platform/forms/shape.hpp"

class QAbstractButton;
class QTabBar;

namespace tarvex::platform::qt {

// The widgets that Qt has no ready counterpart for; each paints what its model describes.

// The three-dimensional panel: bevel, caption with its alignment, and the gauge's flood.
class PanelWidget : public QWidget {
 public:
  explicit PanelWidget(QWidget* parent);
  QString caption;
  Alignment alignment = Alignment::Centre;
  Panel::Bevel bevelOuter = Panel::Bevel::Raised;
  Panel::Bevel bevelInner = Panel::Bevel::None;
  bool flood = false;
  double floodPercent = 0;
  bool floodShowPercent = false;
  QColor floodColour;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A frame as the desktop draws one: an etched border whose top line runs through the middle
// of the caption, so a frame no higher than a row of options (the wage-tax table's) still
// draws its border around them rather than a caption above them.
class FrameWidget : public QWidget {
 public:
  explicit FrameWidget(QWidget* parent);
  QString caption;
  bool border = true;
  // The caption starts this far from the left edge, on a background two pixels wider on each
  // side that breaks the border; it keeps the same distance from the right edge.
  static constexpr int kCaptionIndent = 8;
  static constexpr int kCaptionPadding = 2;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// Rectangle, square, oval, circle or rounded rectangle, filled with the back colour or not.
class ShapeWidget : public QWidget {
 public:
  explicit ShapeWidget(QWidget* parent);
  Shape::Kind kind = Shape::Kind::Rectangle;
  bool filled = true;
  bool border = true;
  QColor fill;
  QColor borderColour;
  int borderWidth = 1;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A line: the widget covers the line's bounding box (with room for its width); `from` and
// `to` are in the widget's own pixels.
class LineWidget : public QWidget {
 public:
  explicit LineWidget(QWidget* parent);
  QPointF from, to;
  QColor colour;
  int width = 1;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A picture box or image: fills its back colour (unless transparent), shows its picture at
// the top left or stretched, what was drawn on its canvas over it, and a single border when
// asked.
class PictureWidget : public QFrame {
 public:
  explicit PictureWidget(QWidget* parent);
  QPixmap picture;
  bool stretch = false;
  bool opaque = true;
  std::vector<CanvasOp> drawing;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// Tabbed pages: the tab row on top; the pages' controls are children of this widget.
class TabWidget : public QWidget {
 public:
  explicit TabWidget(QWidget* parent);
  QTabBar* bar() const { return bar_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QTabBar* bar_;
};

// A grid of text cells: the fixed header row and wage column are the table's two headers, so
// they stay in place while the cells scroll; the top-left corner shows its own text, and
// clicking it marks every data cell.
class GridWidget : public QTableWidget {
 public:
  explicit GridWidget(QWidget* parent);
  QAbstractButton* corner() const { return corner_; }
  void SetCorner(const QString& text, Qt::Alignment alignment);
  const QString& cornerText() const { return cornerText_; }
  // Scroll ranges and headers laid out now, after the cells and widths changed, so no scroll
  // bar of the old size stays shown.
  void LayOutNow() { updateGeometries(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAbstractButton* corner_ = nullptr;
  QString cornerText_;
  Qt::Alignment cornerAlignment_ = Qt::AlignLeft | Qt::AlignVCenter;
};

}  // namespace tarvex::platform::qt
