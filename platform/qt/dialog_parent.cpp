/*
 * Picks the window a new dialog should block, falling back on a most-recent-first list kept by
 * CameToFront when Qt reports no usable modal or active window.
 */
#include "platform/qt/dialog_parent.hpp"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace tarvex::platform::qt {

namespace {

// The program's windows, the one last brought to the front first.
std::vector<QPointer<QWidget>>& Fronts() {
  static std::vector<QPointer<QWidget>> fronts;
  return fronts;
}

bool Usable(const QWidget* window) {
  if (!window || !window->isVisible()) return false;
  const Qt::WindowType type = window->windowType();
  return type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen;
}

}  // namespace

void CameToFront(QWidget* window) {
  if (!window) return;
  auto& fronts = Fronts();
  // Drops entries whose widget was destroyed, which QPointer turns to null, and the window's old
  // place, so it is listed once.
  std::erase_if(fronts, [window](const QPointer<QWidget>& w) { return !w || w == window; });
  fronts.insert(fronts.begin(), window);
}

QWidget* BlockedWindow() {
  if (QWidget* modal = QApplication::activeModalWidget(); Usable(modal)) return modal;
  if (QWidget* active = QApplication::activeWindow(); Usable(active)) return active;
  for (const QPointer<QWidget>& w : Fronts()) {
    if (Usable(w)) return w;
  }
  return nullptr;
}

}  // namespace tarvex::platform::qt
