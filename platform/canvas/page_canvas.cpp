#include "platform/canvas/page_canvas.hpp"

#include <algorithm>
#include <cmath>

namespace tarvex::platform {

namespace {

size_t CodePoints(const std::string& text) {
  size_t n = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  }
  return n;
}

}  // namespace

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find("\r\n", start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return lines;
    start = end + 2;
  }
}

double FixedTextMetrics::LineHeightMm(const CanvasFont& font) const { return font.size * lineHeight_; }

double FixedTextMetrics::TextWidthMm(const CanvasFont& font, const std::string& text) const {
  return static_cast<double>(CodePoints(text)) * font.size * charWidth_;
}

PageCanvas::PageCanvas(const TextMetrics& metrics, PageSize printable)
    : metrics_(metrics), size_(printable), pages_(1) {
  Scale(0, 0, size_.widthMm, size_.heightMm);
}

double PageCanvas::TextHeight(const std::string& text) const {
  return metrics_.LineHeightMm(font) * static_cast<double>(LinesOf(text).size());
}

std::vector<PageCanvas::Part> PageCanvas::Parts(const std::string& text) const {
  std::vector<Part> parts;
  double offset = 0;
  size_t start = 0;
  for (;;) {
    const size_t tab = text.find('\t', start);
    std::string part = text.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
    const double width = metrics_.TextWidthMm(font, part);
    parts.push_back({offset, std::move(part)});
    if (tab == std::string::npos) break;
    // The next stop strictly beyond the end of this part.
    offset = (std::floor((offset + width) / tabStopMm) + 1) * tabStopMm;
    start = tab + 1;
  }
  return parts;
}

double PageCanvas::TextWidth(const std::string& text) const {
  double widest = 0;
  for (const std::string& line : LinesOf(text)) {
    const std::vector<Part> parts = Parts(line);
    widest = std::max(widest, parts.back().offsetMm + metrics_.TextWidthMm(font, parts.back().text));
  }
  return widest;
}

void PageCanvas::NewPage() {
  pages_.emplace_back();
  currentX = 0;
  currentY = 0;
}

void PageCanvas::Clear() { pages_.assign(1, Page{}); }

void PageCanvas::Draw(const CanvasOp& op) {
  if (op.kind != CanvasOp::Kind::Text) {
    pages_.back().push_back(op);
    return;
  }
  const std::vector<std::string> lines = LinesOf(op.text);
  for (size_t i = 0; i < lines.size(); ++i) {
    CanvasOp line = op;
    line.text = lines[i];
    if (i > 0) {
      line.x1 = scale().left;
      line.y1 = op.y1 + static_cast<double>(i) * metrics_.LineHeightMm(op.font);
    }
    if (line.text.find('\t') == std::string::npos) {
      pages_.back().push_back(std::move(line));
      continue;
    }
    for (const Part& part : Parts(line.text)) {
      if (part.text.empty()) continue;
      CanvasOp piece = line;
      piece.x1 = line.x1 + part.offsetMm;
      piece.text = part.text;
      pages_.back().push_back(std::move(piece));
    }
  }
}

}  // namespace tarvex::platform
