// The menu entry "Abfrage GKV-Wechsel Vorher/Nachher" shown by Qt as the year decides,
// whichever control moved last: the year chosen by a click on its button, the month by a click
// on its bar's arrow, then the health-rate bar moved the way a user moves it (by its arrow up to
// 2008; from 2009, where the law fixes the rate and the bar is locked, by the hourly
// calculator's take-over, which moves it down and up again).

#include <gtest/gtest.h>

#include <QAction>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <string>

#include "hourly/form4.hpp"
#include "platform/qt/form_window.hpp"
#include "tests/fenster_qt/qt_programm.hpp"
#include "tests/mainwindow_qt/tippen.hpp"

namespace tarvex::fenster_qt {
namespace {

constexpr const char* kEintrag = "Abfrage GKV-Wechsel Vorher/Nachher";

// The menu entry's action in the main window.
QAction* Eintrag(QWidget* hauptfenster) {
  for (QAction* a : hauptfenster->findChildren<QAction*>()) {
    if (a->text().remove(u'&').toStdString() == kEintrag) return a;
  }
  return nullptr;
}

// A click on the arrow of a bar that points to its higher values.
void PfeilHoch(pf::qt::Renderer& renderer, const pf::ScrollBar& bar) {
  auto* regler = dynamic_cast<QScrollBar*>(renderer.WidgetOf(bar));
  ASSERT_NE(regler, nullptr) << bar.name();
  QStyleOptionSlider o;
  o.initFrom(regler);
  o.subControls = QStyle::SC_All;
  o.orientation = regler->orientation();
  o.minimum = regler->minimum();
  o.maximum = regler->maximum();
  o.sliderPosition = regler->sliderPosition();
  o.sliderValue = regler->value();
  o.singleStep = regler->singleStep();
  o.pageStep = regler->pageStep();
  o.upsideDown = regler->invertedAppearance();
  if (regler->orientation() == Qt::Horizontal) o.state |= QStyle::State_Horizontal;
  const QRect pfeil = regler->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarAddLine, regler);
  QTest::mouseClick(regler, Qt::LeftButton, Qt::NoModifier, pfeil.center());
  mt::Abwarten();
}

TEST(GKVWechselEintrag, DasJahrEntscheidetWelcherReglerAuchZuletztGing) {
  struct Fall {
    int jahr;
    bool sichtbar;  // each insurer its own rate up to 2008 and from 2014; one legal rate 2009-2013
  } const faelle[] = {{2008, true}, {2012, false}, {2023, true}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.jahr);
    QtProgramm p;
    p.Starten();
    mainwindow::Lohn& lohn = p.lohn();
    QAction* eintrag = Eintrag(p.hauptfenster);
    ASSERT_NE(eintrag, nullptr);

    // The year by a click on its button, then May by a click on the month bar's arrow.
    lohn.Monatsgeber.SetValue(4);
    p.renderer.Refresh();
    QWidget* knopf = p.renderer.WidgetOf(lohn.Option3D1(static_cast<int16_t>(f.jahr - 1992)));
    ASSERT_NE(knopf, nullptr);
    QApplication::setActiveWindow(p.hauptfenster);
    QTest::mouseClick(knopf, Qt::LeftButton);
    mt::Abwarten();
    ASSERT_EQ(lohn.rs.JahrCode, f.jahr - 1900);
    PfeilHoch(p.renderer, lohn.Monatsgeber);
    ASSERT_EQ(lohn.rs.RechenMonat, 5);
    EXPECT_EQ(eintrag->isVisible(), f.sichtbar);

    const int16_t satz = lohn.HBildlauf1.value();
    if (f.jahr < 2009) {
      // The user's own rate: one tenth up by the bar's arrow.
      ASSERT_TRUE(lohn.HBildlauf1.enabled);
      PfeilHoch(p.renderer, lohn.HBildlauf1);
      EXPECT_EQ(lohn.HBildlauf1.value(), satz + 1);
      EXPECT_EQ(eintrag->isVisible(), f.sichtbar);
    }

    // The hourly calculator (Strg+C): 160 hours at 10,00, taken over by a click on
    // "Übernehmen", which moves the health-rate bar one down and one up again.
    bool gerechnet = false;
    p.antworter.vorher = [&](QWidget& fenster) {
      auto* formfenster = dynamic_cast<pf::qt::FormWindow*>(&fenster);
      auto* stunden = formfenster ? dynamic_cast<hourly::Form4*>(&formfenster->form()) : nullptr;
      if (!stunden) return false;
      mt::Tippen(p.renderer, stunden->Text2(0), mt::Stelle::Markiert, QStringLiteral("10"));
      mt::Tippen(p.renderer, stunden->Text1(0), mt::Stelle::Markiert, QStringLiteral("160"));
      QTest::mouseClick(p.renderer.WidgetOf(stunden->Befehl1(0)), Qt::LeftButton);
      gerechnet = true;
      return true;
    };
    const int16_t vorDerUebernahme = lohn.HBildlauf1.value();
    p.Taste(Qt::Key_C, Qt::ControlModifier);
    mt::Abwarten();
    ASSERT_TRUE(gerechnet);
    // 160 h x 10,00 = 1.600,00 € a month; the rate stands where it stood.
    EXPECT_EQ(lohn.BruttoEinkommen.caption(), "1.600,00  €");
    EXPECT_EQ(lohn.HBildlauf1.value(), vorDerUebernahme);
    EXPECT_EQ(eintrag->isVisible(), f.sichtbar);
  }
}

}  // namespace
}  // namespace tarvex::fenster_qt
