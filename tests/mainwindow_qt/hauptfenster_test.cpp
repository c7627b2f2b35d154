// The main window as the user sees it: started through the program start with the Qt
// renderer (offscreen), grabbed to hauptfenster.png and in the states that move or show
// controls to zustand_*.png, with no control covering another and no caption cut off (a list
// of both beside the first picture), every control inside the window, and the 1.5-fold
// enlargement growing every control with it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/rechnung/minijob.hpp"
#include "platform/forms/command_button.hpp"
#include "platform/forms/line.hpp"
#include "platform/forms/menu_item.hpp"
#include "platform/forms/timer.hpp"
#include "platform/qt/renderer.hpp"
#include "tests/mainwindow_qt/lesbarkeit.hpp"
#include "tests/mainwindow_qt/qt_umgebung.hpp"
#include "tests/support/betraege.hpp"
#include "tests/support/startumgebung.hpp"

namespace tarvex::mainwindow {
namespace {

using testing::Anwendung;
using testing::Gezeigt;

// Controls that are drawn as widgets of their own (menus and timers are not).
bool HatFlaeche(const platform::Control& c) {
  return !dynamic_cast<const platform::MenuItem*>(&c) && !dynamic_cast<const platform::Timer*>(&c);
}

// Where a control lies, in pixels of the window's inner area: a widget's rectangle, or for
// a line the box of its two ends (its widget is widened by the pen on every side).
QRectF Lage(const platform::Control& c, QWidget* widget, QWidget* innen) {
  if (const auto* linie = dynamic_cast<const platform::Line*>(&c)) {
    const QPointF ursprung = widget->parentWidget()->mapTo(innen, QPoint(0, 0));
    const QPointF a = ursprung + QPointF(linie->x1, linie->y1) / 15.0;
    const QPointF b = ursprung + QPointF(linie->x2, linie->y2) / 15.0;
    return QRectF(a, b).normalized();
  }
  return QRectF(widget->mapTo(innen, QPoint(0, 0)), QSizeF(widget->size()));
}

std::string Text(const QRectF& r) {
  return std::to_string(std::lround(r.x())) + "," + std::to_string(std::lround(r.y())) + " " +
         std::to_string(std::lround(r.width())) + "x" + std::to_string(std::lround(r.height()));
}

TEST(Hauptfenster, WirdGezeigtUndAbgebildet) {
  Gezeigt g;
  ASSERT_NE(g.programm, nullptr);
  QWidget* fenster = g.renderer.WidgetOf(g.lohn());
  ASSERT_NE(fenster, nullptr);
  EXPECT_TRUE(fenster->isVisible());
  const QImage bild = g.renderer.Grab(g.lohn());
  ASSERT_FALSE(bild.isNull());
  // 9570 x 6630 twips of inner area at 15 twips per pixel, the menu bar and frame on top.
  EXPECT_GE(bild.width(), 9570 / 15);
  EXPECT_GE(bild.height(), 6630 / 15);
  EXPECT_TRUE(bild.save(QString(TARVEX_BINARY_DIR) + "/hauptfenster_start.png"));
  // As a user meets it after typing a gross: every panel, both gauges filled.
  g.lohn().GeldEingabe.SetValue(3000);
  EXPECT_TRUE(g.renderer.Grab(g.lohn()).save(QString(TARVEX_BINARY_DIR) + "/hauptfenster.png"));
  // Beside the picture, for checking the layout by eye: controls covering one another and
  // captions cut off by their control; none of either.
  const std::vector<std::string> maengel =
      testing::Lesbarkeitsmaengel(g.renderer, g.lohn(), testing::Hauptfensterausnahmen());
  std::ofstream liste(std::string(TARVEX_BINARY_DIR) + "/zu_lange_beschriftungen.txt");
  for (const std::string& zeile : maengel) liste << zeile << "\n";
  EXPECT_EQ(maengel, std::vector<std::string>{});
}

TEST(Hauptfenster, LesbarInJedemZustandDerBedienelemente) {
  // The states that move or show controls of the work area: the digital clock, the tax-class
  // frame before 2010 (no factor box) and from 2010 in class IV, the constant-rate mode, the
  // window enlarged 1.5-fold, the employer's view, the transition zone, a one-off payment.
  struct Fall {
    const char* name;  // also the picture zustand_<name>.png
    std::function<void(Lohn&)> schritt;
    std::function<bool(const Lohn&)> erreicht;
  };
  const Fall faelle[] = {
      {"digitaleUhr", [](Lohn& l) { l.HG_Click(); }, [](const Lohn& l) { return l.DigZeit.visible; }},
      {"2009", [](Lohn& l) { l.Option3D1(17).Click(); }, [](const Lohn& l) { return !l.Faktorverf.visible; }},
      {"Klasse4", [](Lohn& l) { l.Steuerklasse(4).Click(); }, [](const Lohn& l) { return l.Faktorverf.enabled; }},
      {"Anfangssteuersatz", [](Lohn& l) { l.mnuAnfSteu.Click(); }, [](const Lohn& l) { return l.OhnSol.visible; }},
      {"vergroessert", [](Lohn& l) { l.mnuFenstergross.Click(); },
       [](const Lohn& l) { return l.mnuFenstergross.checked; }},
      {"Arbeitgeber", [](Lohn& l) { l.Command1.Click(); }, [](const Lohn& l) { return l.NettoP.visible; }},
      // 1500 a month in 2023 lies in the transition zone: its marker and background show.
      {"Uebergangsbereich", [](Lohn& l) { l.GeldEingabe.SetValue(1500); },
       [](const Lohn& l) { return l.Gleittext.visible && l.Gleitshape.visible; }},
      // December 2023, 1500 + a payment of 1000 above the zone's limit: the general rules take
      // the month, the label says so and the zone's shading behind the contributions is gone.
      {"UebergangsbereichMitEinmalzahlung",
       [](Lohn& l) {
         l.Monatsgeber.SetValue(12);
         l.rs.EZBetrag = support::Euro(1000);
         l.GeldEingabe.SetValue(1500);
       },
       [](const Lohn& l) {
         return l.Gleittext.visible && l.Gleittext.caption() == core::kBereichMitEinmalzahlung &&
                !l.Gleitshape.visible && l.PVP.backColour == l.Bild1.backColour;
       }},
      // A one-off payment shows its amount and its parts between the labels and the panels.
      {"Einmalzahlung",
       [](Lohn& l) {
         l.rs.EZBetrag = support::Euro(3000);
         l.GeldEingabe.SetValue(3000);
       },
       [](const Lohn& l) { return l.Einmal(0).visible && l.Einmal(7).visible; }},
      // The largest payment the tab takes, 9.999.999,99, shows whole beside the gross with its
      // taxes, at normal size and enlarged.
      {"GroessteEinmalzahlung",
       [](Lohn& l) {
         l.rs.EZBetrag = support::Euro(9999999.99);
         l.GeldEingabe.SetValue(5000);
       },
       [](const Lohn& l) { return l.Einmal(0).visible && l.Einmal(0).caption() == "9999999,99 +"; }},
      {"GroessteEinmalzahlungVergroessert",
       [](Lohn& l) {
         l.rs.EZBetrag = support::Euro(9999999.99);
         l.GeldEingabe.SetValue(5000);
         l.mnuFenstergross.Click();
       },
       [](const Lohn& l) { return l.mnuFenstergross.checked && l.Einmal(0).caption() == "9999999,99 +"; }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Gezeigt g;
    ASSERT_NE(g.programm, nullptr);
    f.schritt(g.lohn());
    ASSERT_TRUE(f.erreicht(g.lohn()));
    EXPECT_TRUE(g.renderer.Grab(g.lohn()).save(QString(TARVEX_BINARY_DIR) + "/zustand_" + f.name + ".png"));
    EXPECT_EQ(testing::Lesbarkeitsmaengel(g.renderer, g.lohn(), testing::Hauptfensterausnahmen()),
              std::vector<std::string>{});
  }
}

TEST(Hauptfenster, JedesSteuerelementLiegtImFenster) {
  Gezeigt g;
  ASSERT_NE(g.programm, nullptr);
  QWidget* innen = g.renderer.WidgetOf(g.lohn().Bild1)->parentWidget();
  ASSERT_NE(innen, nullptr);
  const QRectF flaeche(QPointF(0, 0), QSizeF(innen->size()));
  int geprueft = 0;
  for (platform::Control* c : g.lohn().controls()) {
    if (!HatFlaeche(*c)) continue;
    QWidget* w = g.renderer.WidgetOf(*c);
    if (!w) continue;
    ++geprueft;
    const QRectF lage = Lage(*c, w, innen);
    EXPECT_TRUE(lage.left() >= 0 && lage.top() >= 0 && lage.right() <= flaeche.right() &&
                lage.bottom() <= flaeche.bottom())
        << c->name() << " liegt bei " << Text(lage) << " außerhalb von " << Text(flaeche);
  }
  EXPECT_GT(geprueft, 100);  // the window has well over a hundred controls
}

TEST(Hauptfenster, VergroesserungWaechstJedesSteuerelementMit) {
  Gezeigt g;
  ASSERT_NE(g.programm, nullptr);
  Lohn& lohn = g.lohn();
  QWidget* innen = g.renderer.WidgetOf(lohn.Bild1)->parentWidget();
  std::map<const platform::Control*, QRectF> vorher;
  for (platform::Control* c : lohn.controls()) {
    if (!HatFlaeche(*c)) continue;
    if (QWidget* w = g.renderer.WidgetOf(*c)) vorher[c] = Lage(*c, w, innen);
  }
  const QSize innenVorher = innen->size();

  lohn.mnuFenstergross.Click();
  g.renderer.Refresh();
  ASSERT_TRUE(lohn.mnuFenstergross.checked);

  // The inner area and every control 1.5 times, give or take the rounding of twips to
  // pixels on either end.
  const auto nah = [](double neu, double alt) { return std::abs(neu - alt * 1.5) <= 2; };
  EXPECT_TRUE(nah(innen->width(), innenVorher.width()));
  EXPECT_TRUE(nah(innen->height(), innenVorher.height()));
  for (const auto& [c, alt] : vorher) {
    QWidget* w = g.renderer.WidgetOf(*c);
    ASSERT_NE(w, nullptr) << c->name();
    const QRectF neu = Lage(*c, w, innen);
    // The pie chart moves with the window but takes the size its drawing works out (1.1
    // times the banknote's width, 1.05 times its height), not 1.5 times its own.
    const bool eigeneGroesse = c == &lohn.RMChartX1;
    EXPECT_TRUE(nah(neu.x(), alt.x()) && nah(neu.y(), alt.y()) &&
                (eigeneGroesse || (nah(neu.width(), alt.width()) && nah(neu.height(), alt.height()))))
        << c->name() << ": " << Text(alt) << " -> " << Text(neu);
  }
}

// Dragging the month's thumb shows each month at once; choosing "mehr" puts the cursor into
// the number box of the child allowances.
TEST(Hauptfenster, MonatsreglerZiehenUndFokusImZahlenfeld) {
  Gezeigt g;
  ASSERT_NE(g.programm, nullptr);
  Lohn& lohn = g.lohn();
  auto* regler = dynamic_cast<QScrollBar*>(g.renderer.WidgetOf(lohn.Monatsgeber));
  ASSERT_NE(regler, nullptr);
  regler->setSliderDown(true);
  regler->setSliderPosition(regler->value() == 5 ? 9 : 5);
  const int monat = regler->sliderPosition();
  EXPECT_EQ(lohn.rs.RechenMonat, monat);  // while the thumb is still held
  regler->setSliderDown(false);
  EXPECT_EQ(lohn.rs.RechenMonat, monat);

  QWidget* fenster = g.renderer.WidgetOf(lohn);
  fenster->activateWindow();
  QApplication::setActiveWindow(fenster);
  lohn.Steuerklasse(1).SetValue(true);
  lohn.Kinder(9).Click();
  QApplication::processEvents();
  auto* zahlenfeld = dynamic_cast<QLineEdit*>(g.renderer.WidgetOf(lohn.MehrKind));
  ASSERT_NE(zahlenfeld, nullptr);
  EXPECT_TRUE(zahlenfeld->isVisible());
  EXPECT_TRUE(zahlenfeld->hasFocus());
  EXPECT_EQ(zahlenfeld->selectedText(), zahlenfeld->text());  // selected for typing over it
}

}  // namespace
}  // namespace tarvex::mainwindow
