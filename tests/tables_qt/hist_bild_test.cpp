// The statistics window as the user sees it, drawn by the Qt renderer (offscreen) and
// grabbed to PNG files under bilder/ in the build tree, nominal and with the inflation
// correction: no control covers another and every caption fits. The check box and the
// buttons under real key events.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <memory>
#include <string>

#include "platform/qt/renderer.hpp"
#include "tables/statistics/hist.hpp"
#include "tests/mainwindow_qt/anwendung.hpp"
#include "tests/mainwindow_qt/lesbarkeit.hpp"
#include "tests/support/fensterbild.hpp"
#include "tests/support/test_services.hpp"
#include "tests/tables/hist_fixture.hpp"

namespace tarvex::tables {
namespace {

// The window over the fixture, loaded and shown by the renderer.
struct GezeigteStatistik {
  GezeigteStatistik() {
    mainwindow::testing::Anwendung();
    dienste = std::make_unique<platform::Services>(d.WithForms(renderer));
    hist = std::make_unique<Hist>(stand.rs, stand.spalten, *dienste);
    hist->Load();
    hist->SetCaption(hist->caption() + kMitTariferhoehungen);
    renderer.Show(*hist);
    QWidget* w = renderer.WidgetOf(*hist);
    w->activateWindow();
    QApplication::setActiveWindow(w);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  ~GezeigteStatistik() {
    if (hist->loaded()) renderer.Unload(*hist);
  }
  QAbstractButton* Knopf(platform::Control& c) {
    auto* k = dynamic_cast<QAbstractButton*>(renderer.WidgetOf(c));
    EXPECT_NE(k, nullptr) << c.name();
    return k;
  }

  testing::HistStand stand;
  platform::TestServices d;
  platform::qt::Renderer renderer;
  std::unique_ptr<platform::Services> dienste;
  std::unique_ptr<Hist> hist;
};

// As designed, each upper colour bar reaches 15 twips (one pixel) into the lower one.
mainwindow::testing::Lesbarkeitsausnahmen Ausnahmen() {
  mainwindow::testing::Lesbarkeitsausnahmen a;
  a.paare = {{"Balken(0)", "Balken(3)"}, {"Balken(1)", "Balken(4)"}, {"Balken(2)", "Balken(5)"}};
  return a;
}

TEST(HistBild, NominellUndBereinigt) {
  GezeigteStatistik g;
  support::Abbilden(g.renderer, *g.hist, "hist", Ausnahmen());
  g.hist->Kuchen.SetValue(1);
  QApplication::processEvents();
  support::Abbilden(g.renderer, *g.hist, "hist_inflation", Ausnahmen());
}

TEST(HistTasten, InflationUndKnoepfeMitTastatur) {
  GezeigteStatistik g;
  Hist& h = *g.hist;
  // 2007: 168,18 % nominal, 129,17 % corrected (derived in tests/tables/hist_test.cpp).
  QAbstractButton* inflation = g.Knopf(h.Kuchen);
  ASSERT_NE(inflation, nullptr);
  inflation->setFocus(Qt::TabFocusReason);
  QTest::keyClick(inflation, Qt::Key_Space);
  EXPECT_EQ(h.Kuchen.value(), 1);
  EXPECT_EQ(h.ProzNettoE(15).caption(), "129,17 % ");
  QTest::keyClick(inflation, Qt::Key_Space);
  EXPECT_EQ(h.ProzNettoE(15).caption(), "168,18 % ");
  // "&Tabellentext kopieren" by its button and the space key.
  QAbstractButton* kopieren = g.Knopf(h.Befehl1(1));
  ASSERT_NE(kopieren, nullptr);
  kopieren->setFocus(Qt::TabFocusReason);
  QTest::keyClick(kopieren, Qt::Key_Space);
  EXPECT_TRUE(
      g.d.clipboard.text.starts_with("Statistische Betrachtungen zur Einkommensentwicklung 1992 bis 2007 "
                                     "(mittlere tarifliche Entgelterhöhungen berücksichtigt)\r\n\r\n \t\t1992"));
  // "&Schließen" unloads the window.
  QAbstractButton* schliessen = g.Knopf(h.Befehl1(0));
  ASSERT_NE(schliessen, nullptr);
  schliessen->setFocus(Qt::TabFocusReason);
  QTest::keyClick(schliessen, Qt::Key_Space);
  EXPECT_FALSE(h.loaded());
}

}  // namespace
}  // namespace tarvex::tables
