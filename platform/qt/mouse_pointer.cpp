/*
 * Pushes and pops Qt's stack of override cursors, so each SetBusy needs its own Restore.
 */
#include "platform/qt/mouse_pointer.hpp"

#include <QCursor>
#include <QGuiApplication>

namespace tarvex::platform::qt {

void QtMousePointer::SetBusy() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

void QtMousePointer::Restore() { QGuiApplication::restoreOverrideCursor(); }

}  // namespace tarvex::platform::qt
