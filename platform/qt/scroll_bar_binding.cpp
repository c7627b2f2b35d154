#include <QScrollBar>
#include <algorithm>

#include "platform/qt/binding_kinds.hpp"

namespace tarvex::platform::qt {

namespace {

class ScrollBarBinding : public Binding {
 public:
  ScrollBarBinding(ScrollBar& m, QWidget* parent, BindingHost& host)
      : Binding(m, new QScrollBar(parent), host), m_(m), w_(static_cast<QScrollBar*>(widget())) {
    // Each position of a dragged thumb raises scroll (with or without tracking); change
    // follows when the thumb is let go.
    QObject::connect(w_, &QScrollBar::sliderMoved, w_, [this](int value) {
      if (Ignored()) return;
      m_.Drag(static_cast<int16_t>(value));
      Touched();
    });
    QObject::connect(w_, &QScrollBar::valueChanged, w_, [this](int value) {
      if (Ignored() || w_->isSliderDown()) return;
      m_.SetValue(static_cast<int16_t>(value));
      Touched();
    });
    QObject::connect(w_, &QScrollBar::sliderReleased, w_, [this] {
      if (Ignored()) return;
      m_.EndDrag();
      Touched();
    });
  }

 protected:
  void SyncKind() override {
    applying_ = true;
    const Qt::Orientation orientation = m_.vertical() ? Qt::Vertical : Qt::Horizontal;
    if (w_->orientation() != orientation) w_->setOrientation(orientation);
    // "30000 at the top": a range given high to low shows its first value at the top (or
    // left), so the bar runs the other way round.
    const bool reversed = m_.min() > m_.max();
    const int low = std::min(m_.min(), m_.max());
    const int high = std::max(m_.min(), m_.max());
    if (w_->minimum() != low || w_->maximum() != high) w_->setRange(low, high);
    if (w_->invertedAppearance() != reversed) {
      w_->setInvertedAppearance(reversed);
      w_->setInvertedControls(reversed);
    }
    if (w_->singleStep() != m_.smallChange) w_->setSingleStep(m_.smallChange);
    if (w_->pageStep() != m_.largeChange) w_->setPageStep(m_.largeChange);
    if (w_->value() != m_.value()) w_->setValue(m_.value());
    applying_ = false;
  }
  void SyncColours() override {}

 private:
  ScrollBar& m_;
  QScrollBar* w_;
};

}  // namespace

std::unique_ptr<Binding> MakeScrollBarBinding(ScrollBar& model, QWidget* parent, BindingHost& host) {
  return std::make_unique<ScrollBarBinding>(model, parent, host);
}

}  // namespace tarvex::platform::qt
