// The before/after window as the user sees it, drawn by the Qt renderer (offscreen) and
// grabbed to PNG files under bilder/ in the build tree, in both views: nothing cut or
// covered. The scheme list, the commitment options and the buttons under real key events;
// the options' hints as tooltips; the printout's body above the footer with the fonts the
// program ships.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <algorithm>
#include <string>

#include "comparisons/beforeafter/vornach2.hpp"
#include "comparisons/beforeafter/vornachdruck.hpp"
#include "platform/qt/print_service.hpp"
#include "platform/qt/renderer.hpp"
#include "tests/comparisons/beforeafter/vornach_fixture.hpp"
#include "tests/mainwindow_qt/anwendung.hpp"
#include "tests/mainwindow_qt/lesbarkeit.hpp"
#include "tests/support/fensterbild.hpp"

namespace tarvex::comparisons {
namespace {

// The window over the hand-written results, opened and shown by the renderer; the amount
// 300 lies above 4 % of the 2023 ceiling (292), so the commitment options show.
struct GezeigterVergleich {
  GezeigterVergleich() : v(2023, 5, 300) {
    mainwindow::testing::Anwendung();
    dienste = std::make_unique<platform::Services>(v.h.dienste.WithForms(renderer));
    v.Oeffnen("2", dienste.get());
    renderer.Show(f());
    QWidget* w = renderer.WidgetOf(f());
    w->activateWindow();
    QApplication::setActiveWindow(w);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  ~GezeigterVergleich() {
    if (f().loaded()) renderer.Unload(f());
  }
  Vornach2& f() { return *v.fenster; }
  template <class W>
  W* Widget(platform::Control& c) {
    auto* w = dynamic_cast<W*>(renderer.WidgetOf(c));
    EXPECT_NE(w, nullptr) << c.name();
    return w;
  }
  testing::Vornachfenster v;
  platform::qt::Renderer renderer;
  std::unique_ptr<platform::Services> dienste;
};

TEST(Vornach2Bild, BeideSichten) {
  GezeigterVergleich g;
  support::Abbilden(g.renderer, g.f(), "vornach2_arbeitnehmer");
  g.f().AGANschalt.Click();
  QApplication::processEvents();
  support::Abbilden(g.renderer, g.f(), "vornach2_arbeitgeber");
}

TEST(Vornach2Tasten, ListeOptionenUndKnoepfe) {
  GezeigterVergleich g;
  Vornach2& f = g.f();
  // The scheme list: one step down from "Pensionskasse" to "Pensionsfonds" (slot 3).
  auto* liste = g.Widget<QComboBox>(f.Combo1);
  ASSERT_NE(liste, nullptr);
  liste->setFocus(Qt::TabFocusReason);
  QTest::keyClick(liste, Qt::Key_Down);
  EXPECT_EQ(f.Combo1.text(), "Pensionsfonds");
  EXPECT_EQ(f.Steuern(1).caption(), "303,00  €");
  // "<" by the space key shows the column without the additional amount (slot 7).
  auto* vor2005 = g.Widget<QAbstractButton>(f.Zusag(0));
  ASSERT_NE(vor2005, nullptr);
  EXPECT_EQ(vor2005->toolTip().toStdString(),
            "Aktivieren, falls Zusage vor 2005 erfolgte oder bereits eine DV nach §40b EStG besteht!");
  vor2005->setFocus(Qt::TabFocusReason);
  QTest::keyClick(vor2005, Qt::Key_Space);
  EXPECT_EQ(f.ZusageWahl, 0);
  EXPECT_EQ(f.Steuern(1).caption(), "307,00  €");
  // The view switch by its button.
  auto* schalter = g.Widget<QAbstractButton>(f.AGANschalt);
  ASSERT_NE(schalter, nullptr);
  schalter->setFocus(Qt::TabFocusReason);
  QTest::keyClick(schalter, Qt::Key_Space);
  EXPECT_EQ(f.AGANschalt.tag, "1");
  EXPECT_FALSE(liste->isEnabled());
  // "&Schließen" stores the scheme and closes.
  auto* schliessen = g.Widget<QAbstractButton>(f.Befehl1(0));
  ASSERT_NE(schliessen, nullptr);
  schliessen->setFocus(Qt::TabFocusReason);
  QTest::keyClick(schliessen, Qt::Key_Space);
  EXPECT_EQ(g.v.geschrieben, std::vector<std::string>{"3"});
  EXPECT_FALSE(f.loaded());
}

TEST(Vornach2Druck, KoerperEndetMitDenMitgeliefertenSchriftenUeberDemFuss) {
  for (bool arbeitgeber : {false, true}) {
    GezeigterVergleich g;
    if (arbeitgeber) g.f().AGANschalt.Click();
    platform::qt::QtTextMetrics metrics;
    const platform::Page seite = Vornachseite(g.f(), metrics, platform::kA4Printable);
    double ende = 0;
    for (const platform::CanvasOp& op : seite) {
      if (op.text.empty() || op.font.size == 6) continue;  // the footer
      ende = std::max(ende, op.y1 + metrics.LineHeightMm(op.font));
    }
    EXPECT_LT(ende, 262.0) << (arbeitgeber ? "employer view" : "employee view");
  }
}

}  // namespace
}  // namespace tarvex::comparisons
