#include <gtest/gtest.h>

#include <QApplication>

#include "tests/support/event_failure_guard.hpp"

// The window tests run without a display on Qt's offscreen platform, with a German number
// format for the locale service; a handler's failure fails the running test, as in every
// test program (tests/support/test_main.cpp).
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qunsetenv("LC_ALL");
  qputenv("LC_NUMERIC", "de_DE.UTF-8");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  const tarvex::support::EventFailureGuard guard;
  return RUN_ALL_TESTS();
}
