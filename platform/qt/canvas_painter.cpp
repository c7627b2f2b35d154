#include "platform/qt/canvas_painter.hpp"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <algorithm>

#include "platform/qt/conversions.hpp"

namespace tarvex::platform::qt {

namespace {

// From the units of an operation's scale to pixels of the area.
struct Mapping {
  double sx, sy, ox, oy;
  Mapping(const CanvasScale& scale, const QRectF& area) {
    if (scale.twips()) {
      sx = sy = 1.0 / kTwipsPerPixel;
      ox = area.left();
      oy = area.top();
    } else {
      sx = area.width() / scale.width;
      sy = area.height() / scale.height;
      ox = area.left() - scale.left * sx;
      oy = area.top() - scale.top * sy;
    }
  }
  QPointF At(double x, double y) const { return {ox + x * sx, oy + y * sy}; }
};

QFont CanvasQFont(const CanvasFont& f) {
  Font font;
  font.name = f.name;
  font.size = f.size;
  font.bold = f.bold;
  font.italic = f.italic;
  font.underline = f.underline;
  return ToQFont(font);
}

}  // namespace

void PaintCanvas(QPainter& painter, const std::vector<CanvasOp>& ops, const QRectF& area, double penScale) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  for (const CanvasOp& op : ops) {
    const Mapping m(op.scale, area);
    QPen pen(ToQColor(op.colour), std::max<int>(1, op.penWidth) * penScale, Qt::SolidLine, Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(op.filled ? QBrush(ToQColor(op.fillColour)) : QBrush(Qt::NoBrush));
    switch (op.kind) {
      case CanvasOp::Kind::Line:
        painter.drawLine(m.At(op.x1, op.y1), m.At(op.x2, op.y2));
        break;
      case CanvasOp::Kind::Box:
        painter.drawRect(QRectF(m.At(op.x1, op.y1), m.At(op.x2, op.y2)).normalized());
        break;
      case CanvasOp::Kind::Circle: {
        const QPointF centre = m.At(op.x1, op.y1);
        // The radius counts in units of the horizontal axis; the circle stays round.
        const double r = op.x2 * m.sx;
        painter.drawEllipse(centre, r, r);
        break;
      }
      case CanvasOp::Kind::Text: {
        const QFont font = CanvasQFont(op.font);
        painter.setFont(font);
        // Measured on the painter's device: a printer resolves the points at its resolution.
        const QFontMetricsF metrics(font, painter.device());
        painter.drawText(m.At(op.x1, op.y1) + QPointF(0, metrics.ascent()), ToQString(op.text));
        break;
      }
    }
  }
  painter.restore();
}

}  // namespace tarvex::platform::qt
