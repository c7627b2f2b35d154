#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/pie_chart.hpp"
#include "platform/qt/renderer.hpp"

class QChart;
class QGraphicsScene;

namespace tarvex::platform::qt {

// A pie chart drawn with Qt Charts (a QPieSeries in a QChart) with a legend beside it:
// eleven or any number of coloured slices, percentage labels on request, and four looks by
// the series style code (53 pie, 54 shaded pie, 57 ring, 58 shaded ring; other codes draw
// the pie). It is laid out at the size it is rendered at.
class PieChartScene {
 public:
  PieChartScene();
  ~PieChartScene();
  PieChartScene(const PieChartScene&) = delete;
  PieChartScene& operator=(const PieChartScene&) = delete;

  // Rebuilds the chart from `chart`.
  void Build(const PieChart& chart);
  // Draws it into `painter` over `target` (pixels), laid out at the target's size: the
  // legend beside the pie, one entry a line, its entries one below the other.
  void Render(QPainter& painter, const QRectF& target);

 private:
  void RenderLegend(QPainter& painter, const QRectF& area) const;
  std::unique_ptr<QGraphicsScene> scene_;
  QChart* chart_ = nullptr;  // owned by the scene
  PieChart built_;
};

// A chart as a bitmap of its own size (at least one pixel each way).
QImage PieChartImage(const PieChart& chart);

// The widget of a chart control: shows what its display drew last and reports double
// clicks to it. Mouse moves reach the control's model through the renderer.
class PieChartWidget : public QWidget {
 public:
  PieChartWidget(PieChartDisplay& display, QWidget* parent);
  ~PieChartWidget() override;

  const PieChart& shown() const { return shown_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void Take();
  PieChartDisplay* display_;
  PieChart shown_;
  PieChartScene scene_;
};

// The clipboard pictures of a chart: PNG through QImage, SVG through Qt's SVG generator.
class QtPieChartPictures : public PieChartPictures {
 public:
  std::vector<uint8_t> Png(const PieChart& chart) override;
  std::string Svg(const PieChart& chart) override;
};

// A widget maker for the renderer: `find` names the display of a control that is a chart
// (nullptr for every other control).
Renderer::WidgetFactory PieChartWidgetFactory(std::function<PieChartDisplay*(Control&)> find);

}  // namespace tarvex::platform::qt
