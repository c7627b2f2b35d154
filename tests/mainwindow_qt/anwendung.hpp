#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QtGlobal>

namespace tarvex::mainwindow::testing {

// One application for the whole test program, on Qt's offscreen platform, whichever test
// comes first.
inline QApplication& Anwendung() {
  if (auto* da = qobject_cast<QApplication*>(QCoreApplication::instance())) return *da;
  static int argc = 1;
  static char name[] = "tarvex_qt_tests";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  return *new QApplication(argc, argv);  // never destroyed: widgets may outlive a test
}

}  // namespace tarvex::mainwindow::testing
