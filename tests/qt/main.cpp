#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QString>

#include "tests/support/event_failure_guard.hpp"
#include "tests/support/run_temp_folder.hpp"

// The window tests run without a display on Qt's offscreen platform, with a German number
// format for the locale service; a handler's failure fails the running test and the run has a
// temporary folder of its own, as in every test program (tests/support/test_main.cpp).
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qunsetenv("LC_ALL");
  qputenv("LC_NUMERIC", "de_DE.UTF-8");
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new tarvex::support::RunTempFolder);
  QApplication app(argc, argv);
  // Qt's own settings (its file dialogs' history) in the run's temporary folder.
  const QString einstellungen = QString::fromStdString(tarvex::support::RunTempFolder::QtSettingsFolder().string());
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, einstellungen);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, einstellungen);
  QApplication::setQuitOnLastWindowClosed(false);
  const tarvex::support::EventFailureGuard guard;
  return RUN_ALL_TESTS();
}
