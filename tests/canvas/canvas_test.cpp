// The canvas keeps the runtime's drawing state (pen colour and width, fill, font, current
// position, scale) and hands every finished operation to its backend; the recording backend
// keeps them until cleared. The pie chart's display passes drawings and double clicks on.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/canvas/pie_chart.hpp"
#include "platform/canvas/recording_canvas.hpp"

namespace tarvex::platform {
namespace {

using Kind = CanvasOp::Kind;

CanvasOp Op(Kind kind, double x1, double y1, double x2, double y2, Colour colour, int16_t width = 1) {
  CanvasOp op;
  op.kind = kind;
  op.x1 = x1;
  op.y1 = y1;
  op.x2 = x2;
  op.y2 = y2;
  op.colour = colour;
  op.penWidth = width;
  return op;
}

TEST(RecordingCanvasTest, RecordsEachOperationWithTheStateItWasDrawnIn) {
  struct Case {
    const char* name;
    std::function<void(RecordingCanvas&)> draw;
    CanvasOp expected;
    double currentX, currentY;  // where the position stands afterwards
  };
  CanvasOp filledBox = Op(Kind::Box, 10, 20, 110, 220, 0x00FF0000);
  filledBox.filled = true;
  filledBox.fillColour = 0x00FF0000;  // "BF": filled with the pen's colour
  CanvasOp solidBox = Op(Kind::Box, 0, 0, 50, 50, 0x000000FF, 3);
  solidBox.filled = true;
  solidBox.fillColour = 0x0000FF00;  // the fill colour, since fillSolid is set
  CanvasOp circle = Op(Kind::Circle, 650, 650, 600, 0, 0x00123456);
  CanvasOp text = Op(Kind::Text, 100, 200, 0, 0, 0x00800000);
  text.text = "Netto";
  text.font = CanvasFont{"Arial", 10, true};
  const Case cases[] = {
      {"line in the fore colour",
       [](RecordingCanvas& c) {
         c.foreColour = 0x00808080;
         c.Line(0, 0, 1300, 650);
       },
       Op(Kind::Line, 0, 0, 1300, 650, 0x00808080), 1300, 650},
      {"line in its own colour, 4 pixels wide",
       [](RecordingCanvas& c) {
         c.drawWidth = 4;
         c.Line(650, 65, 650, 130, 0x000000FF);
       },
       Op(Kind::Line, 650, 65, 650, 130, 0x000000FF, 4), 650, 130},
      {"a pen width below 1 draws 1 pixel",
       [](RecordingCanvas& c) {
         c.drawWidth = 0;
         c.Line(1, 2, 3, 4, 0);
       },
       Op(Kind::Line, 1, 2, 3, 4, 0), 3, 4},
      {"box filled with the pen", [](RecordingCanvas& c) { c.Box(10, 20, 110, 220, 0x00FF0000, true); }, filledBox, 110,
       220},
      {"box filled with the fill colour",
       [](RecordingCanvas& c) {
         c.drawWidth = 3;
         c.fillSolid = true;
         c.fillColour = 0x0000FF00;
         c.Box(0, 0, 50, 50, 0x000000FF);
       },
       solidBox, 50, 50},
      {"unfilled circle about its centre", [](RecordingCanvas& c) { c.Circle(650, 650, 600, 0x00123456); }, circle, 650,
       650},
      // 10 points: one line is 10 x 20 x 1.2 = 240 twips high; the position goes back to
      // the left edge (0) on the next line.
      {"text at the current position",
       [](RecordingCanvas& c) {
         c.foreColour = 0x00800000;
         c.font = CanvasFont{"Arial", 10, true};
         c.currentX = 100;
         c.currentY = 200;
         c.Print("Netto");
       },
       text, 0, 440},
  };
  for (const Case& k : cases) {
    RecordingCanvas canvas;
    k.draw(canvas);
    ASSERT_EQ(canvas.ops().size(), 1u) << k.name;
    EXPECT_EQ(canvas.ops()[0], k.expected) << k.name;
    EXPECT_DOUBLE_EQ(canvas.currentX, k.currentX) << k.name;
    EXPECT_DOUBLE_EQ(canvas.currentY, k.currentY) << k.name;
  }
}

TEST(RecordingCanvasTest, ClearWipesTheDrawingAndEveryChangeIsReported) {
  RecordingCanvas canvas;
  int reported = 0;
  canvas.changed = [&] { ++reported; };
  canvas.Line(0, 0, 10, 10);
  canvas.Circle(5, 5, 5);
  EXPECT_EQ(canvas.ops().size(), 2u);
  EXPECT_EQ(canvas.revision(), 2u);
  canvas.Cls();
  EXPECT_TRUE(canvas.ops().empty());
  EXPECT_DOUBLE_EQ(canvas.currentX, 0);
  EXPECT_DOUBLE_EQ(canvas.currentY, 0);
  EXPECT_EQ(canvas.revision(), 3u);
  EXPECT_EQ(reported, 3);
  // A clear of an empty drawing is still a change: the picture may have to be wiped.
  canvas.Cls();
  EXPECT_EQ(reported, 4);
}

TEST(RecordingCanvasTest, AUserScaleTravelsWithEachOperation) {
  RecordingCanvas canvas;
  canvas.Line(0, 0, 100, 100);
  canvas.Scale(-50, 10, 200, 100);
  // The position starts at the scale's top-left corner.
  EXPECT_DOUBLE_EQ(canvas.currentX, -50);
  EXPECT_DOUBLE_EQ(canvas.currentY, 10);
  canvas.Line(0, 0, 100, 100);
  canvas.Cls();
  EXPECT_DOUBLE_EQ(canvas.currentX, -50);
  EXPECT_DOUBLE_EQ(canvas.currentY, 10);
  canvas.Line(1, 1, 2, 2);
  canvas.ScaleTwips();
  canvas.Line(3, 3, 4, 4);
  ASSERT_EQ(canvas.ops().size(), 2u);
  EXPECT_EQ(canvas.ops()[0].scale, (CanvasScale{-50, 10, 200, 100}));
  EXPECT_FALSE(canvas.ops()[0].scale.twips());
  EXPECT_TRUE(canvas.ops()[1].scale.twips());
  // A scale without width or height is no scale: back to twips.
  canvas.Scale(5, 5, 0, 100);
  EXPECT_EQ(canvas.scale(), CanvasScale{});
}

TEST(PieChartDisplayTest, ShowsEachDrawingAndPassesDoubleClicksOn) {
  PieChartDisplay display;
  std::vector<std::string> log;
  display.changed = [&] { log.push_back("changed " + std::to_string(display.chart().width)); };
  display.onDoubleClick = [&] { log.push_back("double click"); };
  EXPECT_EQ(display.drawings(), 0u);
  PieChart chart;
  chart.width = 308;
  display.Show(chart);
  display.DoubleClick();
  chart.width = 462;
  display.Show(chart);
  EXPECT_EQ(display.drawings(), 2u);
  EXPECT_EQ(log, (std::vector<std::string>{"changed 308", "double click", "changed 462"}));
}

TEST(PieChartDisplayTest, TellsItsWidgetWhenItGoes) {
  bool gone = false;
  {
    PieChartDisplay display;
    display.destroying = [&] { gone = true; };
  }
  EXPECT_TRUE(gone);
}

}  // namespace
}  // namespace tarvex::platform
