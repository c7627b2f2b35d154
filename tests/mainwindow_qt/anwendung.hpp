#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QSettings>
#include <QString>
#include <QtGlobal>

#include "tests/support/run_temp_folder.hpp"

namespace tarvex::mainwindow::testing {

// One application for the whole test program, on Qt's offscreen platform, whichever test
// comes first; Qt's own settings (its file dialogs' history) go to the run's temporary folder.
inline QApplication& Anwendung() {
  if (auto* da = qobject_cast<QApplication*>(QCoreApplication::instance())) return *da;
  static int argc = 1;
  static char name[] = "tarvex_qt_tests";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QString einstellungen = QString::fromStdString(tarvex::support::RunTempFolder::QtSettingsFolder().string());
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, einstellungen);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, einstellungen);
  return *new QApplication(argc, argv);  // never destroyed: widgets may outlive a test
}

}  // namespace tarvex::mainwindow::testing
