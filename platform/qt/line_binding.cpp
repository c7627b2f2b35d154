/*
 * Shows a Line of the model as a LineWidget that covers just the line's bounding box. SyncGeometry
 * also passes on colour and pen width, which leaves SyncColours with nothing to do.
 */
#include <algorithm>
#include <cmath>

#include "platform/qt/binding_kinds.hpp"
#include "platform/qt/conversions.hpp"
#include "platform/qt/widgets.hpp"

namespace tarvex::platform::qt {

namespace {

class LineBinding : public Binding {
 public:
  LineBinding(Line& m, QWidget* parent, BindingHost& host)
      : Binding(m, new LineWidget(parent), host), m_(m), w_(static_cast<LineWidget*>(widget())) {}
  bool lightweight() const override { return true; }

 protected:
  // The widget covers the line's bounding box, widened by the pen on every side.
  void SyncGeometry() override {
    const double x1 = m_.x1 / kTwipsPerPixel, y1 = m_.y1 / kTwipsPerPixel;
    const double x2 = m_.x2 / kTwipsPerPixel, y2 = m_.y2 / kTwipsPerPixel;
    // At least one pixel, even for a border width of 0.
    const int pad = std::max<int>(1, m_.borderWidth);
    const int left = static_cast<int>(std::floor(std::min(x1, x2))) - pad;
    const int top = static_cast<int>(std::floor(std::min(y1, y2))) - pad;
    const int right = static_cast<int>(std::ceil(std::max(x1, x2))) + pad;
    const int bottom = static_cast<int>(std::ceil(std::max(y1, y2))) + pad;
    // Right and bottom are inclusive, hence the + 1. With x at 10.25 and 3.5 pixels and a pad of
    // 1, left is 2, right is 12 and the width 11.
    const QRect r(left, top, right - left + 1, bottom - top + 1);
    // The ends keep their order and fractions, now relative to the widget: 8.25 and 1.5 in that
    // example.
    const QPointF from(x1 - left, y1 - top), to(x2 - left, y2 - top);
    const QColor colour = ToQColor(m_.borderColour);
    if (widget()->geometry() != r) widget()->setGeometry(r);
    if (w_->from != from || w_->to != to || w_->colour != colour || w_->width != m_.borderWidth) {
      w_->from = from;
      w_->to = to;
      w_->colour = colour;
      w_->width = m_.borderWidth;
      w_->update();
    }
  }
  void SyncColours() override {}

 private:
  Line& m_;
  LineWidget* w_;
};

}  // namespace

std::unique_ptr<Binding> MakeLineBinding(Line& model, QWidget* parent, BindingHost& host) {
  return std::make_unique<LineBinding>(model, parent, host);
}

}  // namespace tarvex::platform::qt
