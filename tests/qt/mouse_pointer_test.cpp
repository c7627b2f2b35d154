// The busy pointer as the application's override cursor: set, nested, and taken back by the
// guard also when the work in between throws.

#include "platform/qt/mouse_pointer.hpp"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <stdexcept>

namespace tarvex::platform::qt {
namespace {

bool Beschaeftigt() {
  const QCursor* c = QGuiApplication::overrideCursor();
  return c != nullptr && c->shape() == Qt::WaitCursor;
}

TEST(MousePointerTest, BusyUntilRestored) {
  QtMousePointer zeiger;
  ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
  zeiger.SetBusy();
  EXPECT_TRUE(Beschaeftigt());
  zeiger.SetBusy();  // a print job inside a search
  zeiger.Restore();
  EXPECT_TRUE(Beschaeftigt());
  zeiger.Restore();
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(MousePointerTest, TheGuardRestoresOnAnException) {
  QtMousePointer zeiger;
  const auto arbeit = [&] {
    const BusyPointer sanduhr(zeiger);
    EXPECT_TRUE(Beschaeftigt());
    throw std::runtime_error("Abbruch");
  };
  EXPECT_THROW(arbeit(), std::runtime_error);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace tarvex::platform::qt
