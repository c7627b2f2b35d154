#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <algorithm>
#include <optional>

#include "platform/qt/binding_kinds.hpp"

namespace tarvex::platform::qt {

namespace {

// A scroll bar that takes the focus by Tab and by a click, as the desktop's scroll bars do,
// and shows it by a dotted frame around its thumb (whatever the style: Qt's own scroll bars
// never take the focus, so its styles draw none for them).
class FocusScrollBar : public QScrollBar {
 public:
  explicit FocusScrollBar(QWidget* parent) : QScrollBar(parent) { setFocusPolicy(Qt::StrongFocus); }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QScrollBar::paintEvent(event);
    if (!hasFocus()) return;
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect thumb = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    QPainter painter(this);
    QPen pen(palette().color(QPalette::WindowText));
    pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    painter.drawRect(thumb.adjusted(1, 1, -2, -2));
  }
};

// The step a key takes on a focused bar, as the desktop's scroll bars read their keys: Left
// and Up back, Right and Down forward, the page keys a page, Home and End to the ends.
std::optional<ScrollBar::Step> StepOfKey(const QKeyEvent& event) {
  if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return std::nullopt;
  switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      return ScrollBar::Step::LineBack;
    case Qt::Key_Right:
    case Qt::Key_Down:
      return ScrollBar::Step::LineForward;
    case Qt::Key_PageUp:
      return ScrollBar::Step::PageBack;
    case Qt::Key_PageDown:
      return ScrollBar::Step::PageForward;
    case Qt::Key_Home:
      return ScrollBar::Step::First;
    case Qt::Key_End:
      return ScrollBar::Step::Last;
    default:
      return std::nullopt;
  }
}

class ScrollBarBinding : public Binding {
 public:
  ScrollBarBinding(ScrollBar& m, QWidget* parent, BindingHost& host)
      : Binding(m, new FocusScrollBar(parent), host), m_(m), w_(static_cast<QScrollBar*>(widget())) {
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

  // The keys move the model the way the bar's arrows do; the bar itself would read them
  // against its inverted controls (kept for its arrows and wheel) and run the wrong way.
  bool HandleKey(QKeyEvent& event) override {
    const std::optional<ScrollBar::Step> step = StepOfKey(event);
    if (!step) return false;
    if (!Ignored()) {
      m_.TakeStep(*step);
      Touched();
    }
    return true;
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
