#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tarvex::platform {

// A pie chart as a chart component draws it: the settings it was given and its slices.
// Colours are 32-bit values 0xAARRGGBB (opacity in the top byte, FF opaque); a colour of 0
// leaves the component's default (no legend background, black legend text).
struct PieChart {
  int width = 0, height = 0;  // pixels
  uint32_t background = 0xFFFFFFFF;
  std::string backgroundImage;
  std::string fontName;

  // The drawing region inside the control; a width or height of 0 means the whole control.
  bool hasRegion = false;
  int regionLeft = 0, regionTop = 0, regionWidth = 0, regionHeight = 0;
  std::string footer;
  bool regionBorder = false;

  struct Legend {
    bool shown = false;
    int16_t alignment = 0;  // the component's placement code
    uint32_t background = 0;
    int16_t style = 0;
    uint32_t textColour = 0;
    int16_t fontSize = 8;  // points
    bool bold = false;
    std::vector<std::string> labels;
    friend bool operator==(const Legend&, const Legend&) = default;
  } legend;

  struct Series {
    bool shown = false;
    int16_t style = 0;  // the component's look code of the pie
    int16_t alignment = 0;
    int16_t explodedSlice = 0;  // 0 none, else the slice number (from 1) pulled out
    bool translucent = false;
    int16_t valueLabels = 0;  // kNoSliceLabels or kPercentSliceLabels
    int16_t hatchMode = 0;
    int16_t startAngle = 0;         // degrees
    std::vector<uint32_t> colours;  // slice i takes colours[i]
    std::vector<double> values;
    friend bool operator==(const Series&, const Series&) = default;
  } series;

  friend bool operator==(const PieChart&, const PieChart&) = default;
};

// Slice labels of a series.
inline constexpr int16_t kNoSliceLabels = 0;
inline constexpr int16_t kPercentSliceLabels = 1;

// Where a chart shows: the chart as last drawn and the number of drawings. The widget that
// shows it listens to `changed`; its double clicks come back through DoubleClick.
class PieChartDisplay {
 public:
  PieChartDisplay() = default;
  ~PieChartDisplay() {
    if (destroying) destroying();
  }
  PieChartDisplay(const PieChartDisplay&) = delete;
  PieChartDisplay& operator=(const PieChartDisplay&) = delete;

  const PieChart& chart() const { return chart_; }
  uint64_t drawings() const { return drawings_; }
  void Show(const PieChart& chart) {
    chart_ = chart;
    ++drawings_;
    if (changed) changed();
  }

  std::function<void()> changed;
  // For the widget, which may outlive the display for a moment: the display is going away.
  std::function<void()> destroying;
  std::function<void()> onDoubleClick;
  void DoubleClick() {
    if (onDoubleClick) onDoubleClick();
  }

 private:
  PieChart chart_;
  uint64_t drawings_ = 0;
};

// Pictures of a chart for the clipboard: a bitmap as PNG, a vector picture as SVG. The
// desktop side implements it; tests pass a recorder.
class PieChartPictures {
 public:
  virtual ~PieChartPictures() = default;
  virtual std::vector<uint8_t> Png(const PieChart& chart) = 0;
  virtual std::string Svg(const PieChart& chart) = 0;
};

}  // namespace tarvex::platform
