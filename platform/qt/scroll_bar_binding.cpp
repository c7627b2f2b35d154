#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <algorithm>
#include <optional>

#include "platform/qt/binding_kinds.hpp"

namespace tarvex::platform::qt {

namespace {

// The desktop style with a thumb that leaves a short bar room to move: the style's least
// thumb length, but never more than a third of the trough, so that a bar of few values (the
// twelve months, the hundred cents) has a position for each of them and its thumb stops where
// it is dragged. A long bar of many values keeps the style's thumb.
class ScrollBarStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    const int style = QProxyStyle::pixelMetric(metric, option, widget);
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (metric != PM_ScrollBarSliderMin || !bar || measuring_) return style;
    // The trough as the style lays it out (it asks for this length again while it does).
    measuring_ = true;
    const QRect trough = QProxyStyle::subControlRect(CC_ScrollBar, bar, SC_ScrollBarGroove, widget);
    measuring_ = false;
    const int length = bar->orientation == Qt::Horizontal ? trough.width() : trough.height();
    return std::clamp(length / 3, 1, std::max(style, 1));
  }

 private:
  mutable bool measuring_ = false;
};

QStyle* ScrollBarStyleOnce() {
  static QStyle* const style = [] {
    auto* s = new ScrollBarStyle;
    s->setParent(QCoreApplication::instance());  // goes with the application
    return s;
  }();
  return style;
}

// A scroll bar that takes the focus by Tab and by a click, as the desktop's scroll bars do,
// and shows it by a dotted frame around its thumb (whatever the style: Qt's own scroll bars
// never take the focus, so its styles draw none for them).
class FocusScrollBar : public QScrollBar {
 public:
  explicit FocusScrollBar(QWidget* parent) : QScrollBar(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setStyle(ScrollBarStyleOnce());
  }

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

// The bar on the screen runs from its top (or left) end at its minimum, as the desktop's bars
// do, and everything it does (arrows, track, thumb, wheel) follows its picture. A range given
// high to low ("30000 at the top") shows its first value at that end: the model's value is
// then read mirrored, so that the arrow pointing up adds and the one pointing down takes off.
class ScrollBarBinding : public Binding {
 public:
  ScrollBarBinding(ScrollBar& m, QWidget* parent, BindingHost& host)
      : Binding(m, new FocusScrollBar(parent), host), m_(m), w_(static_cast<QScrollBar*>(widget())) {
    // Each position of a dragged thumb raises scroll (with or without tracking); change
    // follows when the thumb is let go.
    QObject::connect(w_, &QScrollBar::sliderMoved, w_, [this](int value) {
      if (Ignored()) return;
      m_.Drag(ModelValue(value));
      Touched();
    });
    QObject::connect(w_, &QScrollBar::valueChanged, w_, [this](int value) {
      if (Ignored() || w_->isSliderDown()) return;
      m_.SetValue(ModelValue(value));
      Touched();
    });
    QObject::connect(w_, &QScrollBar::sliderReleased, w_, [this] {
      if (Ignored()) return;
      m_.EndDrag();
      Touched();
    });
  }

  // The keys move the model the way the bar's arrows do, from its top (or left) end
  // whichever way its range is given.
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
    const int low = std::min(m_.min(), m_.max());
    const int high = std::max(m_.min(), m_.max());
    if (w_->minimum() != low || w_->maximum() != high) w_->setRange(low, high);
    if (w_->singleStep() != m_.smallChange) w_->setSingleStep(m_.smallChange);
    if (w_->pageStep() != m_.largeChange) w_->setPageStep(m_.largeChange);
    const int shown = WidgetValue(m_.value());
    if (w_->value() != shown) w_->setValue(shown);
    applying_ = false;
  }
  void SyncColours() override {}

 private:
  // The widget's value of a model value and back: the same, or mirrored in the range when the
  // range is given high to low.
  int WidgetValue(int value) const { return m_.min() > m_.max() ? m_.min() + m_.max() - value : value; }
  int16_t ModelValue(int value) const { return static_cast<int16_t>(WidgetValue(value)); }

  ScrollBar& m_;
  QScrollBar* w_;
};

}  // namespace

std::unique_ptr<Binding> MakeScrollBarBinding(ScrollBar& model, QWidget* parent, BindingHost& host) {
  return std::make_unique<ScrollBarBinding>(model, parent, host);
}

}  // namespace tarvex::platform::qt
