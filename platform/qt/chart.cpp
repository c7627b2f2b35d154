#include "platform/qt/chart.hpp"

#include <QBuffer>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QLegend>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QRadialGradient>
#include <QSvgGenerator>
#include <algorithm>

#include "platform/qt/conversions.hpp"

namespace tarvex::platform::qt {

namespace {

// The pie's series style codes.
constexpr int16_t kShadedPie = 54;
constexpr int16_t kRing = 57;
constexpr int16_t kShadedRing = 58;

// 0xAARRGGBB as the chart component takes its colours.
QColor Argb(uint32_t value) { return QColor::fromRgba(value); }

QSize ChartSize(const PieChart& chart) { return {std::max(1, chart.width), std::max(1, chart.height)}; }

QFont ChartFont(const PieChart& c, bool bold) {
  QFont font(MappedFamily(c.fontName.empty() ? std::string("Tahoma") : c.fontName));
  font.setPointSizeF(std::max<int16_t>(1, c.legend.fontSize));
  font.setBold(bold);
  return font;
}

// The room the legend takes beside the pie: the widest label with its marker.
double LegendWidth(const PieChart& c) {
  if (!c.legend.shown || c.legend.labels.empty()) return 0;
  const QFontMetricsF metrics(ChartFont(c, c.legend.bold));
  double widest = 0;
  for (const std::string& label : c.legend.labels)
    widest = std::max(widest, metrics.horizontalAdvance(ToQString(label)));
  return widest + metrics.height() + 8;
}

}  // namespace

PieChartScene::PieChartScene() : scene_(std::make_unique<QGraphicsScene>()) {
  chart_ = new QChart;
  chart_->setAnimationOptions(QChart::NoAnimation);
  scene_->addItem(chart_);
}

PieChartScene::~PieChartScene() = default;

void PieChartScene::Build(const PieChart& c) {
  built_ = c;
  chart_->removeAllSeries();
  chart_->setBackgroundBrush(Argb(c.background));
  chart_->setBackgroundPen(Qt::NoPen);
  chart_->setBackgroundRoundness(0);
  chart_->setMargins(QMargins(2, 2, 2, 2));
  // The legend is drawn beside the scene, compact enough for eleven entries on a small chart.
  chart_->legend()->setVisible(false);

  if (!c.series.shown) return;
  auto* series = new QPieSeries;
  const bool ring = c.series.style == kRing || c.series.style == kShadedRing;
  const bool shaded = c.series.style == kShadedPie || c.series.style == kShadedRing;
  series->setHoleSize(ring ? 0.4 : 0.0);
  series->setPieSize(c.series.valueLabels == kPercentSliceLabels ? 0.7 : 0.95);
  series->setPieStartAngle(c.series.startAngle);
  series->setPieEndAngle(c.series.startAngle + 360);
  double total = 0;
  int shares = 0;
  for (double v : c.series.values) {
    total += std::max(0.0, v);
    if (v > 0) ++shares;
  }
  const QLocale locale;
  const QFont sliceFont = ChartFont(c, false);
  for (size_t i = 0; i < c.series.values.size(); ++i) {
    const double value = std::max(0.0, c.series.values[i]);
    QPieSlice* slice = series->append(QString(), value);
    QColor colour = i < c.series.colours.size() ? Argb(c.series.colours[i]) : QColor(Qt::gray);
    if (c.series.translucent) colour.setAlpha(176);
    if (shaded) {
      QRadialGradient gradient(QPointF(0.35, 0.35), 0.9);
      gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
      gradient.setColorAt(0, colour.lighter(150));
      gradient.setColorAt(1, colour.darker(120));
      slice->setBrush(gradient);
    } else {
      slice->setBrush(colour);
    }
    // Thin white seams between the slices; an empty slice, or a whole pie, has none.
    slice->setPen(value > 0 && shares > 1 ? QPen(QColor(255, 255, 255, 200), 0.5) : QPen(Qt::NoPen));
    slice->setExploded(c.series.explodedSlice == static_cast<int16_t>(i + 1));
    // Percentages on the slices that have a share.
    if (c.series.valueLabels == kPercentSliceLabels && value > 0 && total > 0) {
      slice->setLabel(locale.toString(100.0 * value / total, 'f', 1) + QStringLiteral(" %"));
      slice->setLabelFont(sliceFont);
      slice->setLabelColor(Qt::black);
      slice->setLabelPosition(QPieSlice::LabelOutside);
      slice->setLabelArmLengthFactor(0.08);
      slice->setLabelVisible(true);
    }
  }
  chart_->addSeries(series);
}

void PieChartScene::RenderLegend(QPainter& painter, const QRectF& area) const {
  const auto& legend = built_.legend;
  if (!legend.shown || legend.labels.empty() || area.width() <= 0) return;
  const QFont font = ChartFont(built_, legend.bold);
  const QFontMetricsF metrics(font);
  const double line = metrics.height();
  const double marker = std::max(4.0, metrics.ascent() * 0.7);
  const double height = line * static_cast<double>(legend.labels.size());
  if (legend.background != 0) painter.fillRect(area, Argb(legend.background));
  painter.setFont(font);
  double y = area.top() + std::max(0.0, (area.height() - height) / 2);
  for (size_t i = 0; i < legend.labels.size(); ++i, y += line) {
    const QColor colour = i < built_.series.colours.size() ? Argb(built_.series.colours[i]) : QColor(Qt::gray);
    const QRectF box(area.left() + 2, y + (line - marker) / 2, marker, marker);
    painter.fillRect(box, colour);
    painter.setPen(QPen(QColor(96, 96, 96), 0.5));
    painter.drawRect(box);
    painter.setPen(legend.textColour == 0 ? QColor(Qt::black) : Argb(legend.textColour));
    painter.drawText(QPointF(box.right() + 4, y + metrics.ascent()), ToQString(legend.labels[i]));
  }
}

void PieChartScene::Render(QPainter& painter, const QRectF& target) {
  const double legend = std::min(LegendWidth(built_), target.width() / 2);
  const QRectF pie(QPointF(0, 0), QSizeF(target.width() - legend, target.height()));
  if (chart_->geometry() != pie) chart_->setGeometry(pie);
  scene_->setSceneRect(pie);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  scene_->render(&painter, QRectF(target.topLeft(), pie.size()), pie);
  RenderLegend(painter, QRectF(target.left() + pie.width(), target.top(), legend, target.height()));
  painter.restore();
}

QImage PieChartImage(const PieChart& chart) {
  const QSize size = ChartSize(chart);
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Argb(chart.background));
  PieChartScene scene;
  scene.Build(chart);
  QPainter painter(&image);
  scene.Render(painter, QRectF(QPointF(0, 0), QSizeF(size)));
  painter.end();
  return image;
}

PieChartWidget::PieChartWidget(PieChartDisplay& display, QWidget* parent) : QWidget(parent), display_(&display) {
  display_->changed = [this] { Take(); };
  display_->destroying = [this] { display_ = nullptr; };
  Take();
}

PieChartWidget::~PieChartWidget() {
  if (display_) {
    display_->changed = nullptr;
    display_->destroying = nullptr;
  }
}

void PieChartWidget::Take() {
  if (!display_) return;
  shown_ = display_->chart();
  scene_.Build(shown_);
  update();
}

void PieChartWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Argb(shown_.background));
  if (!display_ || display_->drawings() == 0) return;
  // A control larger than its container is cut off there; the chart lays itself out in the
  // part that shows, so that neither pie nor legend is cut.
  QRect sichtbar = rect();
  if (QWidget* behaelter = parentWidget()) sichtbar &= QRect(mapFromParent(QPoint(0, 0)), behaelter->size());
  if (!sichtbar.isEmpty()) scene_.Render(painter, QRectF(sichtbar));
}

void PieChartWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && display_) display_->DoubleClick();
}

std::vector<uint8_t> QtPieChartPictures::Png(const PieChart& chart) {
  const QImage image = PieChartImage(chart);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return {bytes.begin(), bytes.end()};
}

std::string QtPieChartPictures::Svg(const PieChart& chart) {
  const QSize size = ChartSize(chart);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(size);
  generator.setViewBox(QRect(QPoint(0, 0), size));
  generator.setTitle(QStringLiteral("Tortengrafik"));
  PieChartScene scene;
  scene.Build(chart);
  QPainter painter(&generator);
  painter.fillRect(QRect(QPoint(0, 0), size), Argb(chart.background));
  scene.Render(painter, QRectF(QPointF(0, 0), QSizeF(size)));
  painter.end();
  return bytes.toStdString();
}

Renderer::WidgetFactory PieChartWidgetFactory(std::function<PieChartDisplay*(Control&)> find) {
  return [find = std::move(find)](Control& control, QWidget* parent) -> QWidget* {
    PieChartDisplay* display = find(control);
    return display ? new PieChartWidget(*display, parent) : nullptr;
  };
}

}  // namespace tarvex::platform::qt
