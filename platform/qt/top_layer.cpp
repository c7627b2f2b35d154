#include "platform/qt/top_layer.hpp"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace tarvex::platform::qt {

namespace {

struct Layer {
  std::vector<QPointer<QWidget>> wishing;  // the windows that wish the top layer
  int outsideWindows = 0;
};

Layer& State() {
  static Layer layer;
  return layer;
}

bool Wishes(const QWidget* window) {
  const auto& wishing = State().wishing;
  return std::any_of(wishing.begin(), wishing.end(), [window](const QPointer<QWidget>& w) { return w == window; });
}

// A window the user sees as a window of its own; menus, tooltips and the like open and close
// with the window they belong to.
bool CountsAsWindow(const QWidget& widget) {
  if (!widget.isWindow() || !widget.isVisible()) return false;
  const Qt::WindowType type = widget.windowType();
  return type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen && type != Qt::Desktop;
}

bool OtherWindowOpen() {
  if (State().outsideWindows > 0) return true;
  const QWidgetList windows = QApplication::topLevelWidgets();
  return std::any_of(windows.begin(), windows.end(), [](const QWidget* w) { return CountsAsWindow(*w) && !Wishes(w); });
}

// Changes the layer of the window in place: `QWidget::setWindowFlags` would make a new native
// window and show it again above every dialog open.
void Place(QWidget& window, bool top) {
  if (InTopLayer(&window) == top) return;
  Qt::WindowFlags flags = window.windowFlags();
  flags.setFlag(Qt::WindowStaysOnTopHint, top);
  window.overrideWindowFlags(flags);
  if (QWindow* handle = window.windowHandle()) {
    Qt::WindowFlags native = handle->flags();
    native.setFlag(Qt::WindowStaysOnTopHint, top);
    handle->setFlags(native);
  }
}

// Hears every window of the program show and hide.
class Watcher : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
      if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) RecomputeTopLayer();
    }
    return false;
  }
};

void Watch() {
  static QPointer<Watcher> watcher;
  if (watcher || !qApp) return;
  watcher = new Watcher(qApp);
  qApp->installEventFilter(watcher);
}

}  // namespace

void WishTopLayer(QWidget& window, bool wish) {
  Watch();
  auto& wishing = State().wishing;
  std::erase_if(wishing, [&window](const QPointer<QWidget>& w) { return !w || w == &window; });
  if (wish) {
    wishing.emplace_back(&window);
  } else {
    Place(window, false);
  }
  RecomputeTopLayer();
}

void RecomputeTopLayer() {
  auto& wishing = State().wishing;
  std::erase_if(wishing, [](const QPointer<QWidget>& w) { return !w; });
  if (wishing.empty()) return;
  const bool top = !OtherWindowOpen();
  for (const QPointer<QWidget>& w : std::vector<QPointer<QWidget>>(wishing)) {
    if (w) Place(*w, top);
  }
}

bool InTopLayer(const QWidget* window) {
  return window && window->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void OutsideWindowOpened() {
  ++State().outsideWindows;
  RecomputeTopLayer();
}

void OutsideWindowClosed() {
  if (State().outsideWindows > 0) --State().outsideWindows;
  RecomputeTopLayer();
}

}  // namespace tarvex::platform::qt
