// The federal state chosen on the SV tab with real keys through the Qt renderer (offscreen):
// the state's minimum church tax is the calculation state's at once and the church-tax tab's
// box shows it; a minimum typed there afterwards is the one "Schließen" keeps, and the
// window's close box keeps the state's.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QWidget>

#include "dialogs/op.hpp"
#include "platform/forms/form.hpp"
#include "platform/qt/renderer.hpp"
#include "tests/mainwindow_qt/qt_umgebung.hpp"
#include "tests/mainwindow_qt/tippen.hpp"
#include "tests/support/betraege.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::dialogs {
namespace {

namespace mt = tarvex::mainwindow::testing;
using support::InCent;

constexpr int kTabSV = 0, kTabKirche = 2;

// 2023, Nordrhein-Westfalen (no minimum church tax): the list on the SV tab takes the focus by
// a click and three presses of the up arrow walk it over Niedersachsen and Hessen to Hamburg,
// whose minimum is 0,30 € a month in the euro years. Then either "0" is typed over the box's
// text on the church-tax tab and "Schließen" clicked (the profile keeps 0), or the window's
// close box is clicked (the profile keeps Hamburg's 0,30).
TEST(OpLandwahl, HamburgMitTastenNimmtSeineMindestkirchensteuerSofort) {
  mt::Anwendung();
  struct Fall {
    const char* name;
    bool getippt;  // "0" typed and "Schließen", else the window's close box
    int cent;
  } const faelle[] = {
      {"0 getippt, Schließen", true, 0},
      {"Schließfeld des Fensters", false, 30},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    mt::Hauptfenster h(core::JC(2023), 6);
    h.rs.SatzU1 = h.rs.SatzU2 = h.rs.SatzBG = "0";  // the levy boxes as a profile fills them
    ASSERT_EQ(h.rs.LandIndex, 7);
    ASSERT_EQ(h.rs.KiStMindestBetrag, 0.0f);
    platform::qt::Renderer renderer;
    Op op(h.lohn);
    op.Zum_Bearbeiten_laden();
    op.SSTab1.SetTab(kTabSV);
    renderer.Show(op);
    mt::Abwarten();

    auto* liste = qobject_cast<QComboBox*>(renderer.WidgetOf(op.Kombi1));
    ASSERT_NE(liste, nullptr);
    liste->window()->activateWindow();
    QApplication::setActiveWindow(liste->window());
    liste->setFocus(Qt::MouseFocusReason);
    mt::Abwarten();
    for (int i = 0; i < 3; ++i) QTest::keyClick(liste, Qt::Key_Up);
    mt::Abwarten();
    EXPECT_EQ(liste->currentText(), QString("Hamburg"));
    EXPECT_EQ(h.rs.LandIndex, 4);
    EXPECT_EQ(InCent(h.rs.KiStMindestBetrag), 30);

    op.SSTab1.SetTab(kTabKirche);
    mt::Abwarten();
    EXPECT_EQ(mt::Angezeigt(renderer.WidgetOf(op.MiniBeKir)), QString("0,30"));
    if (f.getippt) {
      mt::Tippen(renderer, op.MiniBeKir, mt::Stelle::Markiert, "0");
      EXPECT_EQ(op.MiniBeKir.text(), "0");
      QTest::mouseClick(renderer.WidgetOf(op.Befehl1), Qt::LeftButton);
    } else {
      renderer.WidgetOf(op)->close();
    }
    mt::Abwarten();
    EXPECT_TRUE(h.dienste.messages.shown.empty());
    EXPECT_FALSE(op.loaded());
    EXPECT_EQ(h.rs.LandIndex, 4);
    EXPECT_EQ(InCent(h.rs.KiStMindestBetrag), f.cent);
    if (op.loaded()) renderer.Unload(op);
  }
}

}  // namespace
}  // namespace tarvex::dialogs
