#include "platform/qt/color_dialog.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QTimer>

namespace tarvex::platform::qt {
namespace {

// Colours cross the service as 0x00BBGGRR: red in the lowest byte.
TEST(ColorDialogTest, OpensWithTheGivenColoursAndAnswersTheChosenOne) {
  QtColorDialog colors;
  std::array<uint32_t, 16> custom;
  custom.fill(0x00FFFFFFu);
  custom[3] = 0x000000FFu;  // pure red
  QColor shown, custom0, custom3;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    shown = dialog->currentColor();
    custom0 = QColorDialog::customColor(0);
    custom3 = QColorDialog::customColor(3);
    dialog->setCurrentColor(QColor(1, 2, 3));
    dialog->accept();
  });
  // 0x0080FFFF: red 255, green 255, blue 128.
  EXPECT_EQ(colors.ChooseColor(0x0080FFFFu, custom), std::optional<uint32_t>(0x00030201u));
  EXPECT_EQ(shown, QColor(255, 255, 128));
  EXPECT_EQ(custom0, QColor(255, 255, 255));
  EXPECT_EQ(custom3, QColor(255, 0, 0));

  // A custom colour left over from the last call is set back from the table.
  QColorDialog::setCustomColor(3, QColor(0, 0, 255));
  custom.fill(0x00FFFFFFu);
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    custom3 = QColorDialog::customColor(3);
    dialog->reject();
  });
  EXPECT_EQ(colors.ChooseColor(0, custom), std::nullopt);
  EXPECT_EQ(custom3, QColor(255, 255, 255));
}

}  // namespace
}  // namespace tarvex::platform::qt
