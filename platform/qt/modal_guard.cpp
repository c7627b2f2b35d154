/*
 * Filters every event of the application and stops keyboard and mouse input meant for widgets
 * behind the active modal window. The filter asks ModalBlocking per event, so it holds no list of
 * dialogs. GuardModalInput does nothing before the application object exists.
 */
#include "platform/qt/modal_guard.hpp"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace tarvex::platform::qt {

namespace {

bool IsInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
      return true;
    default:
      return false;
  }
}

class Guard : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!IsInput(event->type()) || !watched->isWidgetType()) return false;
    QWidget* modal = ModalBlocking(static_cast<QWidget*>(watched));
    if (!modal) return false;
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
      // The resent key passes this filter again, but its target lies in the modal window, so
      // ModalBlocking returns nullptr and it goes through.
      QWidget* target = modal->focusWidget() ? modal->focusWidget() : modal;
      QCoreApplication::sendEvent(target, event);
    }
    return true;
  }
};

}  // namespace

QWidget* ModalBlocking(const QWidget* widget) {
  if (!widget) return nullptr;
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || !modal->isVisible()) return nullptr;
  const QWidget* window = widget->window();
  const Qt::WindowType type = window->windowType();
  if (type == Qt::Popup || type == Qt::ToolTip) return nullptr;
  // Windows owned by the modal one, directly or through others, stay usable.
  for (const QWidget* w = window; w; w = w->parentWidget()) {
    if (w == modal) return nullptr;
  }
  return modal;
}

void GuardModalInput() {
  static QPointer<Guard> guard;
  // The QPointer turns null once the application deletes its guard, so a later application gets a
  // new one.
  if (guard || !qApp) return;
  guard = new Guard(qApp);
  qApp->installEventFilter(guard);
}

}  // namespace tarvex::platform::qt
