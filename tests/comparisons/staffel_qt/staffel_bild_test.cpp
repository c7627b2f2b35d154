// The staffel windows as the user sees them, drawn by the Qt renderer (offscreen) and grabbed
// to PNG files under bilder/ in the build tree: the dialog with the former VWL part shown and
// wide totals, the table window in both views with the tax-free pay and the benefit in kind.
// No control covers another and every caption fits.

#include <gtest/gtest.h>

#include <QRect>
#include <QWidget>

#include "comparisons/staffel/staffellauf.hpp"
#include "comparisons/staffel/stufenfrage.hpp"
#include "comparisons/staffel/stufenvergl.hpp"
#include "platform/qt/renderer.hpp"
#include "tests/comparisons/staffel/staffel_fixture.hpp"
#include "tests/mainwindow_qt/anwendung.hpp"
#include "tests/mainwindow_qt/lesbarkeit.hpp"
#include "tests/support/fensterbild.hpp"

namespace tarvex::comparisons {
namespace {

TEST(StaffelBild, DialogMitVWLTeil) {
  mainwindow::testing::Anwendung();
  testing::Staffelprofil p;
  p.rs.VWLBetrag = 40;
  p.rs.VWLAGAnteil = 26.59f;
  p.rs.StaffelVWLAufloesen = 1;
  platform::qt::Renderer renderer;
  StufenFrage fenster(p.rs, p.h.dienste.services, {}, [](StufenFrage&) {});
  renderer.Show(fenster);
  fenster.WandWert(0).SetText("1.234,56");
  fenster.WandWert(1).SetText("2.000");
  fenster.WandWert(2).SetText("100");
  fenster.AGZusch(1).SetText("30");
  fenster.BAVCombo.SetListIndex(4);
  fenster.Command1.MouseMove();
  support::Abbilden(renderer, fenster, "stufenfrage");
  // Each percentage stands beside its subsidy box, no taller than the box, and the third keeps
  // room (8 pixels) to the window's edge.
  const QWidget* innen = renderer.WidgetOf(fenster.Labelt)->parentWidget();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const QRect prozent = renderer.WidgetOf(fenster.AGP(i))->geometry();
    const QRect feld = renderer.WidgetOf(fenster.AGZusch(i))->geometry();
    EXPECT_GE(prozent.top(), feld.top());
    EXPECT_LE(prozent.bottom(), feld.bottom());
    EXPECT_GT(prozent.left(), feld.right() + 1);
    EXPECT_GE(innen->width() - (prozent.right() + 1), 8);
  }
}

TEST(StaffelBild, TabelleInBeidenAnsichten) {
  mainwindow::testing::Anwendung();
  testing::Staffelprofil p(2023, 1, 9800);
  p.rs.SteuerfreiAllg = 1234.56f;
  p.rs.GeldwVorteil = 987.65f;
  p.Neu_berechnen();
  p.Stufen("300", "45", "600", "90", "900", "135", kUnterstuetzungskasse);
  platform::qt::Renderer renderer;
  StufenVergl fenster(p.rs, p.h.dienste.services, {}, p.Tabelle(), kStaffelwege[kUnterstuetzungskasse],
                      {p.h.lohn.BruttoEinkommen.caption(), "", ""});
  renderer.Show(fenster);
  fenster.NamePers.SetText("Erika Mustermann-Schulze");
  // The row heads of the net cost and the saving sit over the hidden "bisher" cells; the
  // coloured block lies behind the last two rows and the view button.
  mainwindow::testing::Lesbarkeitsausnahmen ausnahmen;
  ausnahmen.hintergruende = {"Shape1"};
  support::Abbilden(renderer, fenster, "stufenvergl_arbeitnehmer", ausnahmen);
  fenster.AGAN.Click();
  support::Abbilden(renderer, fenster, "stufenvergl_arbeitgeber", ausnahmen);
  renderer.Unload(fenster);
}

}  // namespace
}  // namespace tarvex::comparisons
