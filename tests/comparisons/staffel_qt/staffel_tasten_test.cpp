// The staffel dialog's amount boxes under real key events on the rendered widgets: digits, the
// comma and the point pass, letters and a minus are dropped, a pasted text is cut back to its
// number, and the own share and the percentage follow every key.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "comparisons/staffel/stufenfrage.hpp"
#include "platform/qt/renderer.hpp"
#include "tests/comparisons/staffel/staffel_fixture.hpp"
#include "tests/mainwindow_qt/anwendung.hpp"

namespace tarvex::comparisons {
namespace {

void Ruhen() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

TEST(StaffelTasten, BetragsfelderNehmenNurZahlen) {
  mainwindow::testing::Anwendung();
  testing::Staffelprofil p;
  platform::qt::Renderer renderer;
  StufenFrage fenster(p.rs, p.h.dienste.services, {}, [](StufenFrage&) {});
  renderer.Show(fenster);
  QWidget* w = renderer.WidgetOf(fenster);
  w->activateWindow();
  QApplication::setActiveWindow(w);
  Ruhen();
  auto* gesamt = dynamic_cast<QLineEdit*>(renderer.WidgetOf(fenster.WandWert(0)));
  ASSERT_NE(gesamt, nullptr);
  gesamt->setFocus(Qt::TabFocusReason);
  Ruhen();
  // The focus selects the "0"; typing replaces it.
  QTest::keyClicks(gesamt, "1a-0");
  Ruhen();
  EXPECT_EQ(fenster.WandWert(0).text(), "10");
  EXPECT_EQ(gesamt->text().toStdString(), "10");
  QTest::keyClicks(gesamt, ",5");
  Ruhen();
  EXPECT_EQ(fenster.WandWert(0).text(), "10,5");
  // No subsidy: the own share is the total, the percentage 0 %.
  EXPECT_EQ(fenster.ANEU(0).text(), "10,5");
  auto* zuschuss = dynamic_cast<QLineEdit*>(renderer.WidgetOf(fenster.AGZusch(0)));
  zuschuss->setFocus(Qt::TabFocusReason);
  Ruhen();
  QTest::keyClicks(zuschuss, "0.5");  // a point is a thousands point: "0." is no number yet
  Ruhen();
  EXPECT_EQ(fenster.AGZusch(0).text(), "05");
  // 10,5 - 5 = 5,5; 500 / 5,5 = 90,9091 -> 90,91 %.
  EXPECT_EQ(fenster.ANEU(0).text(), "5,5");
  EXPECT_EQ(fenster.AGP(0).caption(), "90,91%");
  // A pasted text is cut back from its end.
  zuschuss->selectAll();
  zuschuss->insert("1e5");
  Ruhen();
  EXPECT_EQ(fenster.AGZusch(0).text(), "1");
  EXPECT_EQ(zuschuss->text().toStdString(), "1");
  // Backspace over everything leaves "0".
  zuschuss->end(false);
  QTest::keyClick(zuschuss, Qt::Key_Backspace);
  Ruhen();
  EXPECT_EQ(fenster.AGZusch(0).text(), "0");
  renderer.Unload(fenster);
}

TEST(StaffelTasten, EingefuegtesMinusWirdNichtGenommen) {
  mainwindow::testing::Anwendung();
  testing::Staffelprofil p;
  platform::qt::Renderer renderer;
  StufenFrage fenster(p.rs, p.h.dienste.services, {}, [](StufenFrage&) {});
  renderer.Show(fenster);
  Ruhen();
  for (platform::TextBox* feld : {&fenster.WandWert(1), &fenster.AGZusch(1)}) {
    auto* box = dynamic_cast<QLineEdit*>(renderer.WidgetOf(*feld));
    ASSERT_NE(box, nullptr);
    box->setFocus(Qt::TabFocusReason);
    Ruhen();
    QTest::keyClicks(box, "-");  // the key filter drops it
    Ruhen();
    EXPECT_EQ(feld->text(), "0");
    box->selectAll();
    box->insert("-50");  // pasted: no number, cut back to nothing, which is "0"
    Ruhen();
    EXPECT_EQ(feld->text(), "0");
    EXPECT_EQ(box->text().toStdString(), "0");
  }
  EXPECT_EQ(p.rs.StaffelWandlung[1], platform::Currency{});
  EXPECT_EQ(p.rs.StaffelZuschuss[1], platform::Currency{});
  renderer.Unload(fenster);
}

}  // namespace
}  // namespace tarvex::comparisons
