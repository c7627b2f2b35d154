// The "Kindergeld" check box beside the year buttons on a desktop whose hinted font runs
// wider than the offscreen one (on an X display about 5 % wider): its caption keeps room for
// a font 6 % wider, so it never reaches the button "92".

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionButton>

#include "tests/mainwindow_qt/qt_umgebung.hpp"

namespace tarvex::mainwindow {
namespace {

TEST(Kindergeldwahl, BeschriftungHatRaumAuchFuerBreitereSchrift) {
  testing::Gezeigt g;
  Lohn& lohn = g.lohn();
  lohn.Kindgeldwahl.SetVisible(true);
  g.renderer.Refresh();
  auto* box = qobject_cast<QCheckBox*>(g.renderer.WidgetOf(lohn.Kindgeldwahl));
  ASSERT_NE(box, nullptr);
  QStyleOptionButton option;
  option.initFrom(box);
  option.text = box->text();
  const int raum = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
  EXPECT_LE(QFontMetricsF(box->font()).horizontalAdvance(QStringLiteral("Kindergeld")) * 1.06, raum);
}

}  // namespace
}  // namespace tarvex::mainwindow
