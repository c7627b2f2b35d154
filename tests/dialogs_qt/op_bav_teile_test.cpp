// The company-pension tab's derived boxes as the user meets them through the Qt renderer
// (offscreen): they look as the platform shows a box that takes no input, a click on one
// leaves nothing typed afterwards landing unseen in another box, and they show the parts the
// computation uses in the year in force: after a change of year, and up to 2004 with a
// Pensionskasse's flat-taxed part on a line of its own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <QWidget>
#include <initializer_list>
#include <string>

#include "core/rechnung/jahreswahl.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "core/tarif/kalender.hpp"
#include "dialogs/einstellungen.hpp"
#include "dialogs/op.hpp"
#include "platform/qt/renderer.hpp"
#include "tests/mainwindow_qt/qt_umgebung.hpp"
#include "tests/mainwindow_qt/tippen.hpp"
#include "tests/support/betraege.hpp"
#include "tests/support/fensterbild.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::dialogs {
namespace {

namespace mt = tarvex::mainwindow::testing;

constexpr int kTabSonst2 = 6;
constexpr int16_t kPensionskasse = 3, kPensionsfonds = 4;

// The colour a box is filled with as drawn, inside its frame.
QColor Fuellung(QWidget* feld) {
  const QImage bild = feld->grab().toImage();
  return bild.pixelColor(bild.width() - 4, bild.height() / 2);
}

// The settings dialog over the main window, loaded and drawn on the company-pension tab.
struct BAVReiter {
  platform::qt::Renderer renderer;
  Op op;
  explicit BAVReiter(mainwindow::Lohn& lohn) : op(lohn) {
    op.Load();
    op.SSTab1.SetTab(kTabSonst2);
    renderer.Show(op);
    mt::Abwarten();
  }
  QWidget* Feld(const platform::Control& c) { return renderer.WidgetOf(c); }
};

// A profile with an employee-financed amount in the vehicle `art`, computed.
void Betriebsrente(mt::Hauptfenster& h, int16_t art, float betrag) {
  h.rs.SatzU1 = h.rs.SatzU2 = h.rs.SatzBG = "0";  // the levy boxes as a profile fills them
  core::AufstockungSetzen(h.rs);
  h.rs.BAVArt = art;
  h.rs.NettoBeAbzug[1] = -betrag;
  h.rs.DVBeitrag = 0;
  h.lohn.GeldEingabe.SetValue(3000);  // recomputes
}

// 2023, a Pensionsfonds of 300: the tax-free and SV-free boxes look as the platform draws a
// disabled box, not in the yellow and cyan of the design, while the direct insurance's
// amount box keeps its cyan. A click on the Pensionsfonds's tax-free box after one into the
// direct insurance's amount takes the focus from the amount box: the 123 typed next reach no
// box, the premium stays 0 and the wage tax what it was.
TEST(OpBAVTeile, AbgeleiteteFelderSehenGesperrtAusUndNehmenKeineTasten) {
  mt::Anwendung();
  mt::Hauptfenster h(core::JC(2023), 11);
  Betriebsrente(h, kPensionsfonds, 300);
  const std::string steuernVorher = h.lohn.Steuern.caption();

  BAVReiter r(h.lohn);
  Op& op = r.op;
  platform::qt::Renderer& renderer = r.renderer;
  QWidget* direkt = r.Feld(op.DirektVers);
  ASSERT_NE(direkt, nullptr);
  const QColor gesperrt = QApplication::palette(direkt).color(QPalette::Disabled, QPalette::Base);
  EXPECT_EQ(Fuellung(direkt), QColor(192, 255, 255)) << Fuellung(direkt).name().toStdString();  // light cyan
  for (platform::TextBox* box : {&op.SteuerFrei2, &op.SVFrei2, &op.Steuerfrei3, &op.SVFrei3}) {
    SCOPED_TRACE(box->name());
    QWidget* feld = renderer.WidgetOf(*box);
    ASSERT_NE(feld, nullptr);
    EXPECT_TRUE(feld->isVisible());
    EXPECT_FALSE(feld->isEnabled());
    EXPECT_EQ(Fuellung(feld), gesperrt) << Fuellung(feld).name().toStdString();
  }
  EXPECT_EQ(mt::Angezeigt(renderer.WidgetOf(op.SteuerFrei2)), QString("300"));

  for (platform::TextBox* box : {&op.SteuerFrei2, &op.SVFrei2, &op.Steuerfrei3}) {
    SCOPED_TRACE(box->name());
    mt::Anklicken(renderer, op.DirektVers);
    ASSERT_EQ(QApplication::focusWidget(), direkt);
    QWidget* feld = renderer.WidgetOf(*box);
    QTest::mouseClick(feld, Qt::LeftButton, Qt::NoModifier, QPoint(4, feld->height() / 2));
    mt::Abwarten();
    EXPECT_NE(QApplication::focusWidget(), direkt);
    // The keys go where the platform sends them: to the box with the focus, or to the window.
    QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : renderer.WidgetOf(op);
    QTest::keyClicks(ziel, "123");
    mt::Abwarten();
    EXPECT_EQ(op.DirektVers.text(), "0");
    EXPECT_EQ(mt::Angezeigt(direkt), QString("0"));
    EXPECT_EQ(op.SteuerFrei2.text(), "300");
  }

  QTest::mouseClick(renderer.WidgetOf(op.Befehl1), Qt::LeftButton);
  mt::Abwarten();
  ASSERT_FALSE(op.loaded());
  core::Neuberechnung(h.lohn.kontext());
  EXPECT_EQ(h.rs.DVBeitrag, 0.0f);
  EXPECT_EQ(h.lohn.Steuern.caption(), steuernVorher);
}

// A Pensionskasse of 250 in 2003, then the year button 2023: the year's change asks the clerk
// to check the company pension and opens the tab, which shows the parts of 2023 (8 % of 7.300
// = 584 tax-free, 4 % = 292 free of contributions: the whole 250 both times), not 2003's
// 204; the recomputation frees the same 250.
TEST(OpBAVTeile, NachDemJahreswechselDieTeileDesNeuenJahres) {
  mt::Anwendung();
  mt::Hauptfenster h(core::JC(2003), 6);
  Betriebsrente(h, kPensionskasse, 250);
  ASSERT_EQ(h.rs.SVfreiBAV, 204.0f);
  dialogs::Registrieren(h.fenster);  // the settings dialog opens for real

  platform::qt::Renderer renderer;
  QString steuerfrei, svfrei;
  bool pauschalGezeigt = true;
  int geoeffnet = 0;
  h.dienste.forms.whileModal = [&](platform::Form& f) {
    auto& op = dynamic_cast<Op&>(f);
    ++geoeffnet;
    EXPECT_EQ(op.SSTab1.tab(), kTabSonst2);
    renderer.Show(op);
    mt::Abwarten();
    steuerfrei = mt::Angezeigt(renderer.WidgetOf(op.SteuerFrei2));
    svfrei = mt::Angezeigt(renderer.WidgetOf(op.SVFrei2));
    pauschalGezeigt = renderer.WidgetOf(op.Pauschal2)->isVisible();
    QTest::mouseClick(renderer.WidgetOf(op.Befehl1), Qt::LeftButton);
    mt::Abwarten();
  };
  h.lohn.Option3D1(core::JC(2023) - core::kErsterJahrCode).SetValue(true);
  ASSERT_EQ(h.rs.JahrCode, core::JC(2023));
  ASSERT_EQ(geoeffnet, 1);
  ASSERT_FALSE(h.dienste.messages.shown.empty());
  EXPECT_EQ(h.dienste.messages.shown[0].prompt, "Bitte prüfen Sie wegen des Jahreswechsels die Einstellungen für BAV!");
  EXPECT_EQ(steuerfrei, QString("250"));
  EXPECT_EQ(svfrei, QString("250"));
  EXPECT_FALSE(pauschalGezeigt);
  core::Neuberechnung(h.lohn.kontext());
  EXPECT_EQ(h.rs.SteuerfreiBAV, 250.0f);
  EXPECT_EQ(h.rs.SVfreiBAV, 250.0f);
}

// 2003, a Pensionskasse of 250: tax-free under § 3 Nr. 63 is 4 % of the ceiling 5.100 = 204;
// the 46 above it are flat-taxed under § 40b (within its 146 a month), shown on a line of
// their own; the tax-free box shows 204, not 250. Drawn with nothing cut or covered.
TEST(OpBAVTeile, PensionskasseBis2004MitPauschalTeil) {
  mt::Anwendung();
  mt::Hauptfenster h(core::JC(2003), 6);
  Betriebsrente(h, kPensionskasse, 250);
  EXPECT_EQ(h.rs.PKPauschalAnteil, 46.0f);

  BAVReiter r(h.lohn);
  Op& op = r.op;
  platform::qt::Renderer& renderer = r.renderer;
  EXPECT_EQ(mt::Angezeigt(renderer.WidgetOf(op.SteuerFrei2)), QString("204"));
  QWidget* pauschal = renderer.WidgetOf(op.Pauschal2);
  ASSERT_NE(pauschal, nullptr);
  EXPECT_TRUE(pauschal->isVisible());
  EXPECT_FALSE(pauschal->isEnabled());
  EXPECT_EQ(mt::Angezeigt(pauschal), QString("46"));
  EXPECT_TRUE(renderer.WidgetOf(op.PauschalBen)->isVisible());
  EXPECT_EQ(op.PauschalBen.text(), "davon pauschal (§40b):");
  EXPECT_FALSE(renderer.WidgetOf(op.SVFrei2)->isVisible());
  EXPECT_FALSE(renderer.WidgetOf(op.SVfreiallg)->isVisible());
  support::Abbilden(renderer, op, "op_sonst2_pensionskasse_2003", {{}, {"Shape1", "Shape2"}, {{"Bezeichnung1", "KVP"}}},
                    "op");

  // A new amount, as the company-pension window writes it into net item 2, is followed at
  // once: 150 lies within the 204, nothing is flat-taxed.
  op.SonstAbzug(1).SetText("-150");
  mt::Abwarten();
  EXPECT_EQ(mt::Angezeigt(renderer.WidgetOf(op.SteuerFrei2)), QString("150"));
  EXPECT_EQ(mt::Angezeigt(pauschal), QString("0"));
  renderer.Unload(op);
}

}  // namespace
}  // namespace tarvex::dialogs
