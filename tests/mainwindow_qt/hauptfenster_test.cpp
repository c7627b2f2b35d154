// The main window as the user sees it: started through the program start with the Qt
// renderer (offscreen), grabbed to hauptfenster.png (with the captions cut off by their
// control listed beside it), every control inside the window, and the 1.5-fold enlargement
// growing every control with it.

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/forms/check_box.hpp"
#include "platform/forms/command_button.hpp"
#include "platform/forms/label.hpp"
#include "platform/forms/line.hpp"
#include "platform/forms/menu_item.hpp"
#include "platform/forms/option_button.hpp"
#include "platform/forms/panel.hpp"
#include "platform/forms/timer.hpp"
#include "platform/qt/renderer.hpp"
#include "tests/mainwindow/startumgebung.hpp"

namespace tarvex::mainwindow {
namespace {

QApplication& Anwendung() {
  static int argc = 1;
  static char name[] = "mainwindow_qt_tests";
  static char* argv[] = {name, nullptr};
  // Created once and never destroyed: widgets of other tests may outlive a test's scope.
  static QApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  return *app;
}

// The main window started with the renderer; the other services stay doubles, so the test
// neither needs nor touches the desktop's lock, clock or locale.
struct Gezeigt {
  Gezeigt() {
    Anwendung();
    dienste = std::make_unique<platform::Services>(platform::Services{
        u.doubles.messages, u.doubles.inputs, u.doubles.files, u.doubles.clipboard, u.doubles.shell,
        u.doubles.clock, u.doubles.screen, u.doubles.locale, u.doubles.instanceLock, renderer});
    programm = Programmstart(*dienste, "");
  }
  ~Gezeigt() { programm.reset(); }

  Lohn& lohn() { return *programm->lohn; }

  testing::Startumgebung u;
  platform::qt::Renderer renderer;
  std::unique_ptr<platform::Services> dienste;
  std::unique_ptr<Programm> programm;
};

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

// The captions that do not fit their control in the fonts the renderer chose, one line each:
// name, caption, the room needed and the room there is.
std::vector<std::string> ZuLangeBeschriftungen(Gezeigt& g) {
  std::vector<std::string> zuLang;
  for (platform::Control* c : g.lohn().controls()) {
    QWidget* w = g.renderer.WidgetOf(*c);
    if (!w || !c->visible) continue;
    std::string text;
    int platz = w->width();
    bool umbrechen = false;
    if (const auto* label = dynamic_cast<const platform::Label*>(c)) {
      text = label->caption();
      umbrechen = label->wordWrap;
    } else if (const auto* panel = dynamic_cast<const platform::Panel*>(c)) {
      text = panel->caption();
      platz -= 4;  // the bevel
    } else if (const auto* box = dynamic_cast<const platform::CheckBox*>(c)) {
      text = box->caption;
    } else if (const auto* option = dynamic_cast<const platform::OptionButton*>(c)) {
      text = option->caption;
    } else if (const auto* knopf = dynamic_cast<const platform::CommandButton*>(c)) {
      text = knopf->caption;
      platz -= 8;
    }
    if (text.empty()) continue;
    // Check boxes and radio buttons show their indicator before the caption.
    if (qobject_cast<QCheckBox*>(w)) platz -= w->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 4;
    if (qobject_cast<QRadioButton*>(w)) platz -= w->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) + 4;
    const QFontMetrics metrik(w->font());
    const QString q = QString::fromStdString(text);
    const QRect noetig = umbrechen ? metrik.boundingRect(QRect(0, 0, std::max(platz, 1), 10000),
                                                         Qt::TextWordWrap | Qt::TextShowMnemonic, q)
                                   : metrik.boundingRect(QRect(), Qt::TextShowMnemonic, q);
    if (noetig.width() > platz || noetig.height() > w->height()) {
      zuLang.push_back(c->name() + " \"" + text + "\": braucht " + std::to_string(noetig.width()) + "x" +
                       std::to_string(noetig.height()) + ", hat " + std::to_string(platz) + "x" +
                       std::to_string(w->height()));
    }
  }
  return zuLang;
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
  EXPECT_TRUE(bild.save(QString(TARVEX_BINARY_DIR) + "/hauptfenster.png"));
  // Beside the picture, for checking the layout by eye: captions cut off by their control.
  std::ofstream liste(std::string(TARVEX_BINARY_DIR) + "/zu_lange_beschriftungen.txt");
  for (const std::string& zeile : ZuLangeBeschriftungen(g)) liste << zeile << "\n";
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
