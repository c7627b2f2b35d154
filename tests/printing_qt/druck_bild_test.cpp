// The print dialog and the printer choice as the user sees them, drawn by the Qt renderer
// (offscreen) and grabbed to PNG files under bilder/ in the build tree: both pages of the
// print dialog in a DM year (with "mit Euro"), the printer choice, each normal and enlarged;
// no control covers another and every caption fits.

#include <gtest/gtest.h>

#include <QWidget>

#include "platform/qt/renderer.hpp"
#include "printing/druck.hpp"
#include "printing/form7.hpp"
#include "tests/mainwindow_qt/qt_umgebung.hpp"
#include "tests/support/fensterbild.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::printing {
namespace {

using support::Abbilden;

TEST(DruckBild, BeideSeitenNormalUndVergroessert) {
  for (const bool vergroessert : {false, true}) {
    SCOPED_TRACE(vergroessert ? "enlarged" : "normal");
    mainwindow::testing::Anwendung();
    mainwindow::testing::Hauptfenster h(101, 6);
    h.rs.DruckBericht = 1;
    h.rs.DruckStil = 1;
    h.rs.DruckSchrift = 11;
    h.rs.DruckRandLinks = 20;
    h.rs.DruckRandOben = 100;
    h.rs.DruckTitel2 = "Muster GmbH, Personalabteilung";
    h.rs.DruckLetzteZeile = "Erstellt mit Tarvex";
    h.lohn.mnuFenstergross.SetChecked(vergroessert);
    platform::qt::Renderer renderer;
    Druck fenster(h.lohn);
    renderer.Show(fenster);
    const std::string name = vergroessert ? "Druck_gross" : "Druck";
    Abbilden(renderer, fenster, name + "_Gestaltung");
    fenster.SSTab1.SetTab(0);
    Abbilden(renderer, fenster, name + "_Texte");
    // The inner area at 15 twips per pixel: 6480 x 5175 twips, enlarged by half.
    const QWidget* widget = renderer.WidgetOf(fenster);
    EXPECT_NEAR(widget->width(), (vergroessert ? 9720 : 6480) / 15.0, 2.0);
    EXPECT_NEAR(widget->height(), (vergroessert ? 7762 : 5175) / 15.0, 2.0);
  }
}

TEST(Form7Bild, NormalUndVergroessert) {
  for (const bool vergroessert : {false, true}) {
    SCOPED_TRACE(vergroessert ? "enlarged" : "normal");
    mainwindow::testing::Anwendung();
    mainwindow::testing::Hauptfenster h;
    platform::RecordingPrinter drucker;
    drucker.printers = {"HP_LaserJet_Buero_2_OG", "Brother_Empfang", platform::kPdfPrinterName};
    drucker.current = "Brother_Empfang";
    h.dienste.printer.Use(drucker);
    h.rs.DruckerDauerhaft = 1;
    h.lohn.mnuFenstergross.SetChecked(vergroessert);
    platform::qt::Renderer renderer;
    Form7 fenster(h.lohn);
    renderer.Show(fenster);
    Abbilden(renderer, fenster, vergroessert ? "Form7_gross" : "Form7");
  }
}

}  // namespace
}  // namespace tarvex::printing
