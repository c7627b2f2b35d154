// The hourly wage window as the user sees it, drawn by the Qt renderer (offscreen) and
// grabbed to PNG files under bilder/ in the build tree, normal and enlarged, filled with kept
// inputs whose amounts are as wide as the window takes them: no control covers another and
// every caption fits.

#include <gtest/gtest.h>

#include <QWidget>

#include "hourly/form4.hpp"
#include "hourly/registrieren.hpp"
#include "platform/qt/renderer.hpp"
#include "tests/mainwindow_qt/qt_umgebung.hpp"
#include "tests/support/fensterbild.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::hourly {
namespace {

using support::Abbilden;

TEST(Form4Bild, NormalUndVergroessert) {
  for (const bool vergroessert : {false, true}) {
    SCOPED_TRACE(vergroessert ? "enlarged" : "normal");
    mainwindow::testing::Anwendung();
    mainwindow::testing::Hauptfenster h;
    core::Rechenstand& rs = h.rs;
    rs.StdRechnerTitel = "Stundenabrechnung Juni 2023";
    rs.StdRechnerStunden = {160, 12.5, 8, 0, 0, 0, 0};
    rs.StdRechnerLohnsatz = {12.5f, 99.99f, 120, 0, 0, 0, 0};
    rs.StdRechnerZul1[0] = 8;
    rs.StdRechnerZul0[1] = 2.5;
    rs.StdRechnerZulWert5 = 150;
    rs.StdRechnerFrei1 = -1;
    rs.StdRechnerFixText = {"Nachtzuschlag pauschal", "Fahrgeld", "", "", ""};
    rs.StdRechnerFixBetrag = {300, 45.5f, 0, 0, 0};
    rs.StdRechnerFixFrei = {-1, 0, 0, 0, 0};
    h.lohn.mnuFenstergross.SetChecked(vergroessert);
    platform::qt::Renderer renderer;
    Form4 fenster(h.rs, h.lohn.dienste, Anschluss_am_Hauptfenster(h.lohn));
    renderer.Show(fenster);
    Abbilden(renderer, fenster, vergroessert ? "Form4_gross" : "Form4");
    // The inner area at 15 twips per pixel: 7710 x 5085 twips, enlarged 11565 x 7627.
    const QWidget* widget = renderer.WidgetOf(fenster);
    EXPECT_NEAR(widget->width(), (vergroessert ? 11565 : 7710) / 15.0, 2.0);
    EXPECT_NEAR(widget->height(), (vergroessert ? 7627 : 5085) / 15.0, 2.0);
  }
}

}  // namespace
}  // namespace tarvex::hourly
