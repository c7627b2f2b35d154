// The contributions overview as the user sees it, drawn by the Qt renderer (offscreen) and
// grabbed to PNG files under bilder/ in the build tree: narrow, wide and with the net one-off
// swap ticked; no control covers another and every caption fits. The check box and the
// buttons under real key events.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/message_box.hpp"
#include "platform/qt/renderer.hpp"
#include "tables/overview/form3.hpp"
#include "tests/mainwindow_qt/anwendung.hpp"
#include "tests/mainwindow_qt/lesbarkeit.hpp"
#include "tests/support/fensterbild.hpp"
#include "tests/tables/abgaben_fixture.hpp"

namespace tarvex::tables {
namespace {

// The overview shown by the renderer; the registration loads and fills it before showing.
struct GezeigteUebersicht {
  GezeigteUebersicht(float einmalzahlung, int16_t netto) : u(123, einmalzahlung, netto) {
    mainwindow::testing::Anwendung();
    renderer.Show(*u.f);
    QWidget* w = renderer.WidgetOf(*u.f);
    w->activateWindow();
    QApplication::setActiveWindow(w);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  ~GezeigteUebersicht() {
    if (u.f->loaded()) renderer.Unload(*u.f);
  }
  testing::Uebersicht u;
  platform::qt::Renderer renderer;
};

// As designed, the block heading "Arbeitnehmer" reaches one pixel into the first row's
// caption, and the right-aligned caption "SV-AG" starts two pixels inside the green total
// beside it; the left-aligned captions "Pauschal-St. etc." and "Lohnnebenkosten" run under their month cells,
// whose texts stand at the cells' right edge. None touches the other's text.
mainwindow::testing::Lesbarkeitsausnahmen Ausnahmen() {
  mainwindow::testing::Lesbarkeitsausnahmen a;
  a.paare = {{"Bezeichnung11", "Bez(0)"}, {"BezAG(4)", "Gigant(4)"}, {"BezAG(5)", "MAG(5)"}, {"BezAG(10)", "ALLM"}};
  return a;
}

TEST(Form3Bild, SchmalBreitUndGetauscht) {
  {
    GezeigteUebersicht g(0, 0);
    support::Abbilden(g.renderer, *g.u.f, "form3_schmal", Ausnahmen());
  }
  {
    GezeigteUebersicht g(3500, 0);
    support::Abbilden(g.renderer, *g.u.f, "form3_breit", Ausnahmen());
  }
  {
    GezeigteUebersicht g(0, -1);
    g.u.f->Check3D1.SetValue(1);
    support::Abbilden(g.renderer, *g.u.f, "form3_netto_getauscht", Ausnahmen());
  }
}

// The title "Aufteilung der Abgaben" fits the title bar in every layout: the window is as
// wide as the title in a bold face and the title bar's icon and buttons (as the message
// boxes are); the narrow window cut it to "Aufte… aben". No control is cut by the window's
// edge: what the narrow layout leaves out is hidden, not pushed beyond it.
TEST(Form3Bild, TitelPasstUndNichtsAmRandAngeschnitten) {
  for (const auto& [einmalzahlung, netto] : {std::pair{0.0f, int16_t{0}}, std::pair{3500.0f, int16_t{0}}}) {
    SCOPED_TRACE(einmalzahlung);
    GezeigteUebersicht g(einmalzahlung, netto);
    QWidget* w = g.renderer.WidgetOf(*g.u.f);
    QFont fett = w->font();
    fett.setBold(true);
    EXPECT_GE(w->width(), QFontMetrics(fett).horizontalAdvance(QStringLiteral("Aufteilung der Abgaben")) +
                              platform::qt::kTitleBarRoom);
    EXPECT_EQ(mainwindow::testing::AmFensterrandAbgeschnitten(g.renderer, *g.u.f, Ausnahmen()),
              std::vector<std::string>{});
  }
}

TEST(Form3Tasten, LeertasteHaktAnUndKnoepfeMitTastatur) {
  GezeigteUebersicht g(0, -1);
  Form3& f = *g.u.f;
  auto* haken = dynamic_cast<QAbstractButton*>(g.renderer.WidgetOf(f.Check3D1));
  ASSERT_NE(haken, nullptr);
  haken->setFocus(Qt::TabFocusReason);
  QTest::keyClick(haken, Qt::Key_Space);
  EXPECT_EQ(f.Check3D1.value(), 1);
  EXPECT_EQ(f.JAG(0).caption(), "495,00  €");
  QTest::keyClick(haken, Qt::Key_Space);
  EXPECT_EQ(f.Check3D1.value(), 0);
  EXPECT_EQ(f.JAG(0).caption(), "240,00  €");
  // "&Zwischenablage" by its button and the space key.
  auto* ablage = dynamic_cast<QAbstractButton*>(g.renderer.WidgetOf(f.Befehl1(0)));
  ASSERT_NE(ablage, nullptr);
  ablage->setFocus(Qt::TabFocusReason);
  QTest::keyClick(ablage, Qt::Key_Space);
  EXPECT_TRUE(g.u.h.dienste.clipboard.text.starts_with("Arbeitnehmer\tMonat\tplus Monat\tSumme\r\n"));
  // "&Schließen" closes and ends the net one-off mode.
  auto* schliessen = dynamic_cast<QAbstractButton*>(g.renderer.WidgetOf(f.Befehl1(2)));
  ASSERT_NE(schliessen, nullptr);
  schliessen->setFocus(Qt::TabFocusReason);
  QTest::keyClick(schliessen, Qt::Key_Space);
  EXPECT_EQ(g.u.h.rs.EinmalNettoModus, 0);
}

}  // namespace
}  // namespace tarvex::tables
