#pragma once

#include <string>
#include <vector>

#include "platform/canvas/canvas.hpp"

namespace tarvex::platform {

// How big text comes out on the printer, in millimetres: the height of one line and the
// width of a text in a font. The desktop measures the fonts the program maps the names to;
// tests and runs without a printer use FixedTextMetrics.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  virtual double LineHeightMm(const CanvasFont& font) const = 0;
  virtual double TextWidthMm(const CanvasFont& font, const std::string& text) const = 0;
};

// Metrics that grow with the font size only: every character (a UTF-8 code point) is
// `charWidthPerPoint` mm wide per point, a line `lineHeightPerPoint` mm high per point. With
// the defaults a 10-point line is 5 mm high and each of its characters 2 mm wide.
class FixedTextMetrics : public TextMetrics {
 public:
  explicit FixedTextMetrics(double charWidthPerPoint = 0.2, double lineHeightPerPoint = 0.5)
      : charWidth_(charWidthPerPoint), lineHeight_(lineHeightPerPoint) {}
  double LineHeightMm(const CanvasFont& font) const override;
  double TextWidthMm(const CanvasFont& font, const std::string& text) const override;

 private:
  double charWidth_, lineHeight_;
};

// The part of the paper the printer reaches, in millimetres.
struct PageSize {
  double widthMm = 0, heightMm = 0;
  friend bool operator==(const PageSize&, const PageSize&) = default;
};

// The lines of a printed text, split at each CR LF (a text without one is one line).
std::vector<std::string> LinesOf(const std::string& text);

// A4 portrait less 5 mm all round: the printable area of a PDF file.
inline constexpr PageSize kA4Printable{200.0, 287.0};

// One printed page: its drawing operations in millimetres from the top-left corner of the
// printable area (the operations' scale spans the area).
using Page = std::vector<CanvasOp>;

// A print job of pages: its name in the printer queue, the printable area it was laid out
// for, the pages in order, and the name a PDF file of it is offered under (PdfName; empty:
// one made from the title).
struct PageJob {
  std::string title;
  PageSize size;
  std::vector<Page> pages;
  std::string pdfName = {};
};

// The printer as a canvas: it records pages of operations in millimetres from the top-left
// corner of the printable area, as the printouts lay them out, and hands them over as a
// PageJob. Line heights and text widths come from the injected metrics. As on the desktop
// runtime's printer, a CR LF inside a printed text starts a further line at the left edge,
// one line lower; a TAB moves on to the next tab stop, counted from where the line starts.
// The recording keeps one text operation per line and per part between TABs, so the pages
// hold neither.
class PageCanvas : public Canvas {
 public:
  PageCanvas(const TextMetrics& metrics, PageSize printable);
  // The canvas keeps the metrics it is given: a temporary would be gone at the first text.
  PageCanvas(TextMetrics&& metrics, PageSize printable) = delete;
  PageCanvas(const PageCanvas&) = delete;
  PageCanvas& operator=(const PageCanvas&) = delete;

  double tabStopMm = 10.0;

  // The printable width and height in millimetres.
  double ScaleWidth() const { return size_.widthMm; }
  double ScaleHeight() const { return size_.heightMm; }
  // Height of `text` in the current font (one line for each CR LF more) and the width of its
  // widest line (TABs counted), in mm.
  double TextHeight(const std::string& text) const override;
  double TextWidth(const std::string& text) const;
  // Starts the next page; the position returns to its top-left corner.
  void NewPage();

  const std::vector<Page>& pages() const { return pages_; }
  // The job of everything drawn so far.
  PageJob Job(const std::string& title) const { return {title, size_, pages_}; }

 protected:
  void Clear() override;
  void Draw(const CanvasOp& op) override;

 private:
  struct Part {
    double offsetMm;
    std::string text;
  };
  std::vector<Part> Parts(const std::string& text) const;

  const TextMetrics& metrics_;
  PageSize size_;
  std::vector<Page> pages_;
};

}  // namespace tarvex::platform
