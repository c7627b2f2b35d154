#include "platform/qt/widgets.hpp"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionHeader>
#include <QTabBar>
#include <algorithm>
#include <cmath>

#include "platform/qt/canvas_painter.hpp"
#include "platform/qt/conversions.hpp"

namespace tarvex::platform::qt {

namespace {

void DrawBevel(QPainter& p, QRect& r, Panel::Bevel bevel, const QPalette& palette) {
  if (bevel == Panel::Bevel::None || r.width() < 2 || r.height() < 2) return;
  const QColor light = palette.color(QPalette::Light);
  const QColor dark = palette.color(QPalette::Dark);
  const QColor topLeft = bevel == Panel::Bevel::Raised ? light : dark;
  const QColor bottomRight = bevel == Panel::Bevel::Raised ? dark : light;
  p.setPen(topLeft);
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(bottomRight);
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
  r.adjust(1, 1, -1, -1);
}

}  // namespace

PanelWidget::PanelWidget(QWidget* parent) : QWidget(parent) {}

void PanelWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QRect r = rect();
  p.fillRect(r, palette().color(QPalette::Window));
  DrawBevel(p, r, bevelOuter, palette());
  DrawBevel(p, r, bevelInner, palette());
  QString text = caption;
  if (flood) {
    const double share = std::clamp(floodPercent, 0.0, 100.0) / 100.0;
    QRect filled = r;
    filled.setWidth(static_cast<int>(std::lround(r.width() * share)));
    p.fillRect(filled, floodColour);
    // The figure is the whole percentage, halves to the even number, as the report prints it.
    if (floodShowPercent) text = QString::number(static_cast<int>(std::nearbyint(floodPercent))) + QStringLiteral("%");
  }
  p.setPen(palette().color(QPalette::WindowText));
  p.setFont(font());
  p.drawText(r.adjusted(2, 0, -2, 0), static_cast<int>(ToQtAlignment(alignment)), text);
}

FrameWidget::FrameWidget(QWidget* parent) : QWidget(parent) {}

void FrameWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QFontMetrics metrics(font());
  const int top = caption.isEmpty() ? 0 : metrics.height() / 2;
  if (border) {
    // Etched: a dark rectangle with a light one a pixel to the lower right.
    const QRect box(0, top, width() - 2, height() - top - 2);
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(box);
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(box.translated(1, 1));
  }
  if (caption.isEmpty()) return;
  const int textWidth = std::min(metrics.horizontalAdvance(caption), width() - 2 * kCaptionIndent);
  const QRect text(kCaptionIndent, 0, std::max(0, textWidth), metrics.height());
  p.fillRect(text.adjusted(-kCaptionPadding, 0, kCaptionPadding, 0), palette().color(QPalette::Window));
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, caption);
}

ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void ShapeWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, kind != Shape::Kind::Rectangle && kind != Shape::Kind::Square);
  const int pen = border ? std::max(1, borderWidth) : 0;
  QRectF r = QRectF(rect()).adjusted(pen / 2.0, pen / 2.0, -pen / 2.0, -pen / 2.0);
  if (kind == Shape::Kind::Square || kind == Shape::Kind::Circle) {
    const double side = std::min(r.width(), r.height());
    r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
  }
  p.setPen(border ? QPen(borderColour, pen) : QPen(Qt::NoPen));
  p.setBrush(filled ? QBrush(fill) : QBrush(Qt::NoBrush));
  switch (kind) {
    case Shape::Kind::Rectangle:
    case Shape::Kind::Square:
      p.drawRect(r);
      break;
    case Shape::Kind::Oval:
    case Shape::Kind::Circle:
      p.drawEllipse(r);
      break;
    case Shape::Kind::RoundedRectangle:
      p.drawRoundedRect(r, r.width() / 10, r.height() / 10);
      break;
  }
}

LineWidget::LineWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void LineWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(colour, std::max(1, width), Qt::SolidLine, Qt::RoundCap));
  p.drawLine(from, to);
}

PictureWidget::PictureWidget(QWidget* parent) : QFrame(parent) {}

void PictureWidget::paintEvent(QPaintEvent* event) {
  {
    QPainter p(this);
    const QRect inner = contentsRect();
    if (opaque) p.fillRect(rect(), palette().color(QPalette::Window));
    if (!picture.isNull()) {
      if (stretch) {
        p.drawPixmap(inner, picture);
      } else {
        p.drawPixmap(inner.topLeft(), picture);
      }
    }
    if (!drawing.empty()) PaintCanvas(p, drawing, QRectF(inner));
  }
  QFrame::paintEvent(event);  // the border
}

namespace {

// Tabs with narrow margins beside their captions, so that the seven tabs of the settings
// dialog fit the strip's width in one row as the desktop runtime's tab strip shows them.
class TabStripStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (metric == PM_TabBarTabHSpace) return 12;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

QStyle* TabStripStyleOnce() {
  static QStyle* const style = [] {
    auto* s = new TabStripStyle;
    s->setParent(QCoreApplication::instance());  // goes with the application
    return s;
  }();
  return style;
}

}  // namespace

TabWidget::TabWidget(QWidget* parent) : QWidget(parent), bar_(new QTabBar(this)) {
  bar_->setStyle(TabStripStyleOnce());
  bar_->setDrawBase(true);
  // The tabs share the strip's whole width.
  bar_->setExpanding(true);
}

void TabWidget::resizeEvent(QResizeEvent*) { bar_->setGeometry(0, 0, width(), bar_->sizeHint().height()); }

GridWidget::GridWidget(QWidget* parent) : QTableWidget(parent) {
  corner_ = findChild<QAbstractButton*>();
  if (corner_) corner_->installEventFilter(this);
}

void GridWidget::SetCorner(const QString& text, Qt::Alignment alignment) {
  if (cornerText_ == text && cornerAlignment_ == alignment) return;
  cornerText_ = text;
  cornerAlignment_ = alignment;
  if (corner_) corner_->update();
}

// The corner button draws an empty header section; it is drawn here with its text.
bool GridWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched != corner_ || event->type() != QEvent::Paint) return QTableWidget::eventFilter(watched, event);
  QStyleOptionHeader option;
  option.initFrom(corner_);
  option.rect = corner_->rect();
  option.text = cornerText_;
  option.textAlignment = cornerAlignment_;
  option.position = QStyleOptionHeader::OnlyOneSection;
  option.state |= QStyle::State_Raised;
  QPainter p(corner_);
  corner_->style()->drawControl(QStyle::CE_Header, &option, &p, corner_);
  return true;
}

}  // namespace tarvex::platform::qt
