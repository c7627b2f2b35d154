// The federal state chosen on the SV tab with real keys through the Qt renderer (offscreen):
// the state's minimum church tax and flat church-tax rate are the calculation state's at once
// and the church-tax tab shows them; a minimum typed or a flat rate clicked there afterwards is
// the one "Schließen" keeps, and the window's close box keeps the state's.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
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

// From Nordrhein-Westfalen (7 %), the list on the SV tab walked by the arrow keys to Hamburg
// (three presses up) or to Schleswig-Holstein (three presses down, over Rheinland-Pfalz and
// Saarland): the state's flat church-tax rate of the year is the calculation state's at once
// and the church-tax tab shows its option checked: Hamburg 4,5 % up to 2000 and 4 % from 2001,
// Schleswig-Holstein 7 % up to 2000 and 6 % from 2001. "Schließen" keeps it, or the rate of an
// option clicked with the mouse afterwards.
TEST(OpLandwahl, PauschalsatzDesLandesMitTasten) {
  mt::Anwendung();
  struct Fall {
    const char* name;
    int jahr;
    Qt::Key taste;
    const char* land;
    int option;  // the option checked: 0 "4%"/"4,5%", i 4,5 + 0,5 i
    float satz;
    int geklickt;  // an option clicked afterwards, -1 none
    float danach;
  } const faelle[] = {
      {"Hamburg 2023", 2023, Qt::Key_Up, "Hamburg", 0, 4, -1, 4},
      {"Hamburg 2000", 2000, Qt::Key_Up, "Hamburg", 0, 4.5f, -1, 4.5f},
      {"Schleswig-Holstein 2023", 2023, Qt::Key_Down, "Schleswig-Holstein", 3, 6, -1, 6},
      {"Schleswig-Holstein 2000", 2000, Qt::Key_Down, "Schleswig-Holstein", 5, 7, -1, 7},
      {"Hamburg 2023, 7 % geklickt", 2023, Qt::Key_Up, "Hamburg", 0, 4, 5, 7},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    mt::Hauptfenster h(core::JC(f.jahr), 6);
    h.rs.SatzU1 = h.rs.SatzU2 = h.rs.SatzBG = "0";  // the levy boxes as a profile fills them
    ASSERT_EQ(h.rs.LandIndex, 7);
    ASSERT_EQ(h.rs.KiStPauschalSatz, 7.0f);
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
    for (int i = 0; i < 3; ++i) QTest::keyClick(liste, f.taste);
    mt::Abwarten();
    EXPECT_EQ(liste->currentText(), QString(f.land));
    EXPECT_EQ(h.rs.KiStPauschalSatz, f.satz);

    op.SSTab1.SetTab(kTabKirche);
    mt::Abwarten();
    auto* option = qobject_cast<QRadioButton*>(renderer.WidgetOf(op.PauKir(f.option)));
    ASSERT_NE(option, nullptr);
    EXPECT_TRUE(option->isChecked());
    if (f.geklickt >= 0) {
      auto* andere = qobject_cast<QRadioButton*>(renderer.WidgetOf(op.PauKir(f.geklickt)));
      ASSERT_NE(andere, nullptr);
      QTest::mouseClick(andere, Qt::LeftButton, Qt::NoModifier, QPoint(4, andere->height() / 2));
      mt::Abwarten();
      EXPECT_TRUE(andere->isChecked());
    }
    QTest::mouseClick(renderer.WidgetOf(op.Befehl1), Qt::LeftButton);
    mt::Abwarten();
    EXPECT_TRUE(h.dienste.messages.shown.empty());
    EXPECT_FALSE(op.loaded());
    EXPECT_EQ(h.rs.KiStPauschalSatz, f.danach);
    if (op.loaded()) renderer.Unload(op);
  }
}

}  // namespace
}  // namespace tarvex::dialogs
