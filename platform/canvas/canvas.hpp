#pragma once

#include <cstdint>
#include <string>

namespace tarvex::platform {

// Windows colour value 0x00BBGGRR (red in the low byte), as the controls use it.
using Colour = uint32_t;

// The font text is drawn with.
struct CanvasFont {
  std::string name = "MS Sans Serif";
  double size = 8.25;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  friend bool operator==(const CanvasFont&, const CanvasFont&) = default;
};

// The coordinate system of a drawing: twips from the top-left corner of the drawing area
// (width 0, the default), or a user scale whose `width` x `height` units span the whole
// area, starting with (`left`, `top`) at its top-left corner. A user scale makes a drawing
// follow its area when the area is resized (a picture drawn once for a box that grows).
struct CanvasScale {
  double left = 0, top = 0, width = 0, height = 0;
  bool twips() const { return width == 0 || height == 0; }
  friend bool operator==(const CanvasScale&, const CanvasScale&) = default;
};

// One drawing operation as a canvas records it. Coordinates are in the units of `scale`;
// pen widths are in pixels, as the desktop counts them.
struct CanvasOp {
  enum class Kind : uint8_t {
    Line,    // from (x1, y1) to (x2, y2)
    Box,     // rectangle with the corners (x1, y1) and (x2, y2)
    Circle,  // centre (x1, y1), radius x2 in units of the horizontal axis
    Text,    // `text` with its top-left corner at (x1, y1)
  };
  Kind kind = Kind::Line;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Colour colour = 0;     // pen and text colour
  int16_t penWidth = 1;  // pixels
  bool filled = false;   // boxes and circles: filled with fillColour inside the pen
  Colour fillColour = 0;
  std::string text;
  CanvasFont font;
  CanvasScale scale;
  friend bool operator==(const CanvasOp&, const CanvasOp&) = default;
};

// A drawing surface with the state the desktop runtime's picture boxes and printer keep:
// pen colour and width, fill, font and the current position. Drawing methods use that state
// and pass each finished operation to the backend (a recording for the screen and the tests,
// a printer later). Coordinates are twips unless a user scale is set.
class Canvas {
 public:
  virtual ~Canvas() = default;

  Colour foreColour = 0x00000000;
  int16_t drawWidth = 1;  // pen width in pixels; below 1 counts as 1
  Colour fillColour = 0x00000000;
  bool fillSolid = false;  // closed figures are filled with fillColour (else only outlined)
  CanvasFont font;
  double currentX = 0, currentY = 0;

  const CanvasScale& scale() const { return scale_; }
  // A user scale: `width` x `height` units across the drawing area, (left, top) at its
  // top-left corner. Width or height 0 returns to twips.
  void Scale(double left, double top, double width, double height);
  // Back to twips.
  void ScaleTwips() { Scale(0, 0, 0, 0); }

  // Wipes the drawing; the current position returns to (0, 0) of the scale.
  void Cls();
  // A line in the fore colour, or in `colour`; the current position moves to its end.
  void Line(double x1, double y1, double x2, double y2);
  void Line(double x1, double y1, double x2, double y2, Colour colour);
  // A rectangle outlined in `colour`; filled with `colour` when `filledWithPen` (the runtime's
  // "BF" form), else with the fill colour when fillSolid is set.
  void Box(double x1, double y1, double x2, double y2, Colour colour, bool filledWithPen = false);
  // A circle about (x, y); filled with the fill colour when fillSolid is set.
  void Circle(double x, double y, double radius);
  void Circle(double x, double y, double radius, Colour colour);
  // Text in the current font and fore colour with its top-left corner at the current
  // position; the position then moves down by TextHeight to the left edge of the scale.
  void Print(const std::string& text);
  // Height of a line of text in the current font, in twips (a user scale knows no area to
  // convert it by). The default counts 120 % of the font size at 20 twips a point; backends
  // with real font metrics refine it.
  virtual double TextHeight(const std::string& text) const;

 protected:
  // The backend's part: wipe everything, or take one finished operation.
  virtual void Clear() = 0;
  virtual void Draw(const CanvasOp& op) = 0;

 private:
  CanvasOp Started(CanvasOp::Kind kind, Colour colour) const;
  CanvasScale scale_;
};

}  // namespace tarvex::platform
