/*
 * Mirrors a shape model into its ShapeWidget in one direction only: SyncKind copies the model's
 * fields to the widget, and no signal connected here writes anything back.
 */
#include "platform/qt/binding_kinds.hpp"
#include "platform/qt/conversions.hpp"
#include "platform/qt/widgets.hpp"

namespace tarvex::platform::qt {

namespace {

class ShapeBinding : public Binding {
 public:
  ShapeBinding(Shape& m, QWidget* parent, BindingHost& host)
      : Binding(m, new ShapeWidget(parent), host), m_(m), w_(static_cast<ShapeWidget*>(widget())) {}
  bool lightweight() const override { return true; }

 protected:
  void SyncKind() override {
    const QColor fill = ToQColor(m_.backColour);
    const QColor border = ToQColor(m_.borderColour);
    // One differing field copies all six and asks for a single repaint; a sync that finds them
    // equal leaves the widget alone, so frequent syncs cause no needless painting.
    if (w_->kind != m_.kind || w_->filled != m_.filled || w_->border != m_.border || w_->fill != fill ||
        w_->borderColour != border || w_->borderWidth != m_.borderWidth) {
      w_->kind = m_.kind;
      w_->filled = m_.filled;
      w_->border = m_.border;
      w_->fill = fill;
      w_->borderColour = border;
      w_->borderWidth = m_.borderWidth;
      w_->update();
    }
  }
  // Nothing is left to do here, as SyncKind already carries the colours.
  void SyncColours() override {}

 private:
  Shape& m_;
  ShapeWidget* w_;
};

}  // namespace

std::unique_ptr<Binding> MakeShapeBinding(Shape& model, QWidget* parent, BindingHost& host) {
  return std::make_unique<ShapeBinding>(model, parent, host);
}

}  // namespace tarvex::platform::qt
