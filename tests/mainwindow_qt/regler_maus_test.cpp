// The main window's scroll bars worked with the mouse through the Qt renderer (offscreen): a
// click on each arrow button and on the track either side of the thumb, at the places the
// style gives for them, the thumb dragged and the wheel turned. The gross and its cents show
// their high end on top, the health rate and the month on the right: what points there moves
// the value up, and the thumb goes the way the arrow points. A bar of few values leaves its
// thumb room for each of them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/rechnung/lohn_basis.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "dialogs/op.hpp"
#include "tests/mainwindow_qt/qt_umgebung.hpp"
#include "tests/mainwindow_qt/tippen.hpp"
#include "tests/support/betraege.hpp"

namespace tarvex::mainwindow {
namespace {

// The style's description of the bar as it stands, as the bar gives it to its style.
QStyleOptionSlider Beschreibung(const QScrollBar& regler) {
  QStyleOptionSlider o;
  o.initFrom(&regler);
  o.subControls = QStyle::SC_All;
  o.activeSubControls = QStyle::SC_None;
  o.orientation = regler.orientation();
  o.minimum = regler.minimum();
  o.maximum = regler.maximum();
  o.sliderPosition = regler.sliderPosition();
  o.sliderValue = regler.value();
  o.singleStep = regler.singleStep();
  o.pageStep = regler.pageStep();
  o.upsideDown = regler.invertedAppearance();
  if (regler.orientation() == Qt::Horizontal) o.state |= QStyle::State_Horizontal;
  return o;
}

// Where the style puts a part of the bar (an arrow button, the track beside the thumb, the
// thumb, the whole track).
QRect Teil(const QScrollBar& regler, QStyle::SubControl teil) {
  const QStyleOptionSlider o = Beschreibung(regler);
  return regler.style()->subControlRect(QStyle::CC_ScrollBar, &o, teil, &regler);
}

bool Waagerecht(const QScrollBar& regler) { return regler.orientation() == Qt::Horizontal; }

// The length of a rectangle along the bar, and a point moved along it.
int Laenge(const QScrollBar& regler, const QRect& r) { return Waagerecht(regler) ? r.width() : r.height(); }
QPoint Entlang(const QScrollBar& regler, QPoint p, int weg) {
  return Waagerecht(regler) ? p + QPoint(weg, 0) : p + QPoint(0, weg);
}

// How far the thumb lies from the high end of its track: 0 at the top of a bar whose high end
// is on top, and at the right end of one whose high end is on the right.
int AbstandVomHohenEnde(const QScrollBar& regler) {
  const QRect spur = Teil(regler, QStyle::SC_ScrollBarGroove);
  const QRect daumen = Teil(regler, QStyle::SC_ScrollBarSlider);
  return Waagerecht(regler) ? spur.right() - daumen.right() : daumen.top() - spur.top();
}

// The room the thumb has to move in.
int Weg(const QScrollBar& regler) {
  return Laenge(regler, Teil(regler, QStyle::SC_ScrollBarGroove)) -
         Laenge(regler, Teil(regler, QStyle::SC_ScrollBarSlider));
}

void Klicken(QScrollBar* regler, QStyle::SubControl teil) {
  QTest::mouseClick(regler, Qt::LeftButton, Qt::NoModifier, Teil(*regler, teil).center());
  testing::Abwarten();
}

// The thumb taken by its middle and moved `weg` pixels along the bar (towards the right or
// the bottom when positive), in steps, and let go.
void Ziehen(QScrollBar* regler, int weg) {
  const QPoint von = Teil(*regler, QStyle::SC_ScrollBarSlider).center();
  QTest::mousePress(regler, Qt::LeftButton, Qt::NoModifier, von);
  testing::Abwarten();
  for (int schritt = 1; schritt <= 4; ++schritt) {
    QTest::mouseMove(regler, Entlang(*regler, von, weg * schritt / 4));
    testing::Abwarten();
  }
  QTest::mouseRelease(regler, Qt::LeftButton, Qt::NoModifier, Entlang(*regler, von, weg));
  testing::Abwarten();
}

// One notch of the mouse wheel over the bar, up (positive) or down.
void Drehen(QScrollBar* regler, int rasten) {
  const QPointF mitte = QRectF(regler->rect()).center();
  QWheelEvent rad(mitte, regler->mapToGlobal(mitte), QPoint(), QPoint(0, 120 * rasten), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
  QApplication::sendEvent(regler, &rad);
  testing::Abwarten();
}

// The main window of 2008 (the health rate is the user's before 2009), 3.000,50 a month, a
// health rate of 15,0 % and June; active, and the widget of a bar.
struct Fenster {
  Fenster() {
    Lohn& l = g.lohn();
    l.Option3D1(16).Click();  // 2008
    l.GeldEingabe.SetValue(3000);
    l.PfgEingabe.SetValue(50);
    l.HBildlauf1.SetValue(150);
    l.Monatsgeber.SetValue(6);
    g.renderer.Refresh();
    QWidget* fenster = g.renderer.WidgetOf(l);
    fenster->activateWindow();
    QApplication::setActiveWindow(fenster);
    testing::Abwarten();
  }
  QScrollBar* Regler(const platform::ScrollBar& bar) { return dynamic_cast<QScrollBar*>(g.renderer.WidgetOf(bar)); }
  testing::Gezeigt g;
};

// A bar, where it starts, its arrow and page steps towards its high end, its lowest and
// highest value, and what the window shows of its value: at the start, a line and a page up.
struct Balken {
  const char* name;
  platform::ScrollBar Lohn::*bar;
  int16_t start, zeile, seite, tief, hoch;
  std::function<std::string(Lohn&)> gezeigt;
  const char *amStart, *zeileHoeher, *seiteHoeher;
};

// The four bars of the window of `Fenster`: the gross panel shows the gross, the rate computed
// with the health rate, the label beside the month bar the month.
std::vector<Balken> AlleBalken() {
  const auto brutto = [](Lohn& l) { return l.BruttoEinkommen.caption(); };
  const auto satz = [](Lohn& l) { return std::to_string(static_cast<int>(l.rs.BeitrSatzKV * 10 + 0.5f)); };
  const auto monat = [](Lohn& l) { return l.Monat.caption(); };
  return {
      {"brutto", &Lohn::GeldEingabe, 3000, 1, 10, 0, 30000, brutto, "3.000,50  €", "3.001,50  €", "3.010,50  €"},
      {"cent", &Lohn::PfgEingabe, 50, 1, 10, 0, 100, brutto, "3.000,50  €", "3.000,51  €", "3.000,60  €"},
      {"kv_satz", &Lohn::HBildlauf1, 150, 1, 10, 0, 300, satz, "150", "151", "160"},
      {"monat", &Lohn::Monatsgeber, 6, 1, 1, 1, 12, monat, "6-2008", "7-2008", "7-2008"},
  };
}

// The arrows and the track move by a line and by a page, the thumb's way: for a bar whose high
// end is on top the arrow ▲, the track above the thumb and the wheel turned up add, ▼, the
// track below and the wheel turned down take off; on the right ► and the track right of the
// thumb add, and the wheel turned up goes left as on every horizontal bar. The gross is shown in the gross panel,
// the health rate as the rate computed with, the month in its label.
TEST(ReglerMaus, PfeileUndSpurBewegenWieSieZeigen) {
  Fenster f;
  Lohn& l = f.g.lohn();
  for (const Balken& b : AlleBalken()) {
    SCOPED_TRACE(b.name);
    const platform::ScrollBar& bar = l.*b.bar;
    QScrollBar* regler = f.Regler(bar);
    ASSERT_NE(regler, nullptr);
    ASSERT_TRUE(bar.enabled);
    ASSERT_EQ(bar.value(), b.start);
    const bool waagerecht = Waagerecht(*regler);
    // The arrow and the track towards the high end, and the other way.
    const QStyle::SubControl pfeilHoch = waagerecht ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine;
    const QStyle::SubControl pfeilTief = waagerecht ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine;
    const QStyle::SubControl spurHoch = waagerecht ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarSubPage;
    const QStyle::SubControl spurTief = waagerecht ? QStyle::SC_ScrollBarSubPage : QStyle::SC_ScrollBarAddPage;
    // The arrow pointing up (or right) lies at that end.
    const QRect oben = Teil(*regler, pfeilHoch);
    EXPECT_TRUE(waagerecht ? oben.left() > regler->width() / 2 : oben.bottom() < regler->height() / 2);
    EXPECT_EQ(b.gezeigt(l), b.amStart);

    int abstand = AbstandVomHohenEnde(*regler);
    Klicken(regler, pfeilHoch);
    EXPECT_EQ(bar.value(), b.start + b.zeile);
    EXPECT_EQ(b.gezeigt(l), b.zeileHoeher);
    EXPECT_LE(AbstandVomHohenEnde(*regler), abstand);
    Klicken(regler, pfeilTief);
    EXPECT_EQ(bar.value(), b.start);
    EXPECT_EQ(b.gezeigt(l), b.amStart);
    EXPECT_EQ(AbstandVomHohenEnde(*regler), abstand);

    Klicken(regler, spurHoch);
    EXPECT_EQ(bar.value(), b.start + b.seite);
    EXPECT_EQ(b.gezeigt(l), b.seiteHoeher);
    const int nachSeite = AbstandVomHohenEnde(*regler);
    EXPECT_LE(nachSeite, abstand);
    // A page of a bar of few values is a visible move towards the high end.
    if ((b.hoch - b.tief) / b.seite <= 12) {
      EXPECT_LT(nachSeite, abstand);
    }
    Klicken(regler, spurTief);
    EXPECT_EQ(bar.value(), b.start);
    EXPECT_EQ(AbstandVomHohenEnde(*regler), abstand);

    // The wheel turned up moves towards the top end (the high end of the gross) or the left
    // end, at most a page; turned down, back.
    Drehen(regler, 1);
    if (waagerecht) {
      EXPECT_LT(bar.value(), b.start);
      EXPECT_GE(bar.value(), b.start - b.seite);
    } else {
      EXPECT_GT(bar.value(), b.start);
      EXPECT_LE(bar.value(), b.start + b.seite);
    }
    Drehen(regler, -1);
    EXPECT_EQ(bar.value(), b.start);
    abstand = AbstandVomHohenEnde(*regler);
    EXPECT_GT(abstand, 0);
  }
}

// The thumb dragged to either end of its track takes the bar's highest and lowest value, and
// dragged back to the middle half the range, within what one pixel of the track is worth;
// the window follows. Each bar is saved with its thumb in the middle, six times enlarged
// (regler_<name>_mitte.png), and the window with all of them (regler_mitte.png).
TEST(ReglerMaus, DerDaumenGehtBisAnDieEndenUndInDieMitte) {
  Fenster f;
  Lohn& l = f.g.lohn();
  for (const Balken& fall : AlleBalken()) {
    SCOPED_TRACE(fall.name);
    const platform::ScrollBar& bar = l.*fall.bar;
    QScrollBar* regler = f.Regler(bar);
    ASSERT_NE(regler, nullptr);
    const int laenge = Laenge(*regler, regler->rect());
    const int hochRichtung = Waagerecht(*regler) ? 1 : -1;  // right, or up

    Ziehen(regler, hochRichtung * laenge);
    EXPECT_EQ(bar.value(), fall.hoch);
    EXPECT_EQ(AbstandVomHohenEnde(*regler), 0);
    Ziehen(regler, -hochRichtung * laenge);
    EXPECT_EQ(bar.value(), fall.tief);
    const int weg = Weg(*regler);
    EXPECT_EQ(AbstandVomHohenEnde(*regler), weg);

    Ziehen(regler, hochRichtung * (weg / 2));
    const double mitte = (fall.tief + fall.hoch) / 2.0;
    const double proPixel = static_cast<double>(fall.hoch - fall.tief) / weg;
    EXPECT_LE(std::abs(bar.value() - mitte), proPixel) << bar.value();
    EXPECT_NEAR(AbstandVomHohenEnde(*regler), weg / 2.0, 1.0);
    const QPixmap bild = regler->grab();
    EXPECT_TRUE(
        bild.scaled(bild.size() * 6, Qt::IgnoreAspectRatio, Qt::FastTransformation)
            .save(QStringLiteral(TARVEX_BINARY_DIR "/regler_%1_mitte.png").arg(QString::fromLatin1(fall.name))));
  }
  EXPECT_TRUE(f.g.renderer.WidgetOf(l)->grab().save(QStringLiteral(TARVEX_BINARY_DIR "/regler_mitte.png")));
  EXPECT_EQ(l.rs.RechenMonat, l.Monatsgeber.value());
  // The gross computed is the bars' gross.
  EXPECT_EQ(support::InCent(l.rs.BruttoMonat), l.GeldEingabe.value() * 100 + l.PfgEingabe.value());
}

// A bar of few values leaves its thumb room for each: every month is reached by dragging the
// thumb to the place the style gives for it, from the one before and back from December, and
// the month is computed. The short bars of cents and health rate leave their thumbs as much
// room as the month's: at least two thirds of the track.
TEST(ReglerMaus, JederMonatIstZuErziehen) {
  Fenster f;
  Lohn& l = f.g.lohn();
  QScrollBar* regler = f.Regler(l.Monatsgeber);
  ASSERT_NE(regler, nullptr);
  const int weg = Weg(*regler);
  ASSERT_GE(weg, 11);  // a pixel at least for each month
  const auto stelle = [&](int monat) { return QStyle::sliderPositionFromValue(1, 12, monat, weg); };
  const auto nach = [&](int monat) {
    Ziehen(regler, stelle(monat) - stelle(l.Monatsgeber.value()));
    EXPECT_EQ(l.Monatsgeber.value(), monat);
    EXPECT_EQ(l.rs.RechenMonat, monat);
    EXPECT_EQ(l.Monat.caption(), std::to_string(monat) + "-2008");
  };
  Ziehen(regler, -Laenge(*regler, regler->rect()));
  ASSERT_EQ(l.Monatsgeber.value(), 1);
  for (int monat = 2; monat <= 12; ++monat) nach(monat);
  for (int monat = 11; monat >= 1; --monat) nach(monat);
  // From January half the track: the middle of the year.
  Ziehen(regler, weg / 2);
  EXPECT_TRUE(l.Monatsgeber.value() == 6 || l.Monatsgeber.value() == 7) << l.Monatsgeber.value();

  for (const platform::ScrollBar* bar : {&l.Monatsgeber, &l.PfgEingabe, &l.HBildlauf1}) {
    SCOPED_TRACE(bar->name());
    QScrollBar* kurz = f.Regler(*bar);
    ASSERT_NE(kurz, nullptr);
    EXPECT_GE(3 * Weg(*kurz), 2 * Laenge(*kurz, Teil(*kurz, QStyle::SC_ScrollBarGroove)));
  }
}

// Under a short-term employment (2008, 3.000,50, the bar at 15,0 %) health is charged on
// neither side (§ 8 Abs. 1 Nr. 2 SGB IV, § 7 SGB V): the bar shows the rate set aside for the
// untick and its arrows and track move that rate (15,1 %, then 16,1 %), the label naming it,
// while health stays 0,00; the untick brings 16,1 % back, with the employee's 0,9 % of July
// 2005: 3.000,50 x (8,05 % + 0,9 %) = 268,54475 -> 268,54.
TEST(ReglerMaus, UnterKurzfristigerBeschaeftigungStelltDerReglerDenBeiseitegelegtenSatz) {
  Fenster f;
  Lohn& l = f.g.lohn();
  dialogs::Op op(l);
  op.Kurzfrist.SetValue(1);
  // The settings dialog's close shows the bar and recomputes.
  l.HBildlauf1.SetValue(core::KVReglerwert(l.rs));
  core::Neuberechnung(l.kontext());
  testing::Abwarten();
  QScrollBar* regler = f.Regler(l.HBildlauf1);
  ASSERT_NE(regler, nullptr);
  EXPECT_EQ(l.HBildlauf1.value(), 150);
  EXPECT_EQ(l.KrankBei.caption(), "0,00  €");
  Klicken(regler, QStyle::SC_ScrollBarAddLine);
  EXPECT_EQ(l.HBildlauf1.value(), 151);
  EXPECT_EQ(l.SatzKrankK.caption(), "15,1%+0,9%");
  Klicken(regler, QStyle::SC_ScrollBarAddPage);
  EXPECT_EQ(l.HBildlauf1.value(), 161);
  EXPECT_EQ(l.rs.BeitrSatzKV, 0.0f);
  EXPECT_EQ(l.rs.KVSatzMerk, 16.1f);
  EXPECT_EQ(l.KrankBei.caption(), "0,00  €");
  op.Kurzfrist.SetValue(0);
  core::Neuberechnung(l.kontext());
  EXPECT_EQ(l.rs.BeitrSatzKV, 16.1f);
  EXPECT_EQ(l.KrankBei.caption(), "268,54  €");
}

// A civil servant is free of the statutory health insurance (§ 6 Abs. 1 Nr. 2 SGB V). After a
// right press on "allgemeine" (every rate 0) the health bar states the rate the left press gives
// back, and moving it charges nothing: June 2004, 3.000 €, class I, the bar clicked from 14,0 %
// to 15,4 % (a page and four arrows): health 0,00, net 2.332,67 (were the bar's rate charged,
// 3.000 x 7,7 % = 231,00 less, the tax unchanged); the left press brings every rate back, health
// at 15,4 %: 231,00. 1997, 5.000 DM alike: 0,00, and with the left press 5.000 x 7,7 % =
// 385,00 DM.
TEST(ReglerMaus, DerBeamtenreglerStelltDenSatzOhneBeitrag) {
  struct Fall {
    int jahr;
    int16_t brutto;
    const char* krankBeamter;
    const char* krankLinks;
    const char* nettoBeamter;  // nullptr: not checked
  };
  const Fall faelle[] = {
      {2004, 3000, "0,00  €", "231,00  €", "2.332,67  €"},
      {1997, 5000, "0,00 DM", "385,00 DM", nullptr},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.jahr);
    testing::Gezeigt g;
    Lohn& l = g.lohn();
    g.renderer.Show(l);
    QWidget* fenster = g.renderer.WidgetOf(l);
    fenster->activateWindow();
    QApplication::setActiveWindow(fenster);
    QTest::mouseClick(g.renderer.WidgetOf(l.Option3D1(fall.jahr - 1992)), Qt::LeftButton);
    testing::Abwarten();
    l.Monatsgeber.SetValue(6);
    l.Steuerklasse(1).SetValue(true);
    l.HBildlauf1.SetValue(140);
    l.GeldEingabe.SetValue(fall.brutto);
    testing::Abwarten();

    QTest::mousePress(g.renderer.WidgetOf(l.VorPausch(0)), Qt::RightButton);
    QTest::mouseRelease(g.renderer.WidgetOf(l.VorPausch(0)), Qt::RightButton);
    testing::Abwarten();
    ASSERT_EQ(l.rs.BeamtenSVfrei, 2);
    auto* regler = dynamic_cast<QScrollBar*>(g.renderer.WidgetOf(l.HBildlauf1));
    ASSERT_NE(regler, nullptr);
    EXPECT_EQ(l.HBildlauf1.value(), 140);
    Klicken(regler, QStyle::SC_ScrollBarAddPage);
    for (int i = 0; i < 4; ++i) Klicken(regler, QStyle::SC_ScrollBarAddLine);
    EXPECT_EQ(l.HBildlauf1.value(), 154);
    EXPECT_EQ(l.SatzKrankK.caption(), "15,4%");
    EXPECT_EQ(l.rs.BeitrSatzKV, 0.0f);
    EXPECT_EQ(l.KrankBei.caption(), fall.krankBeamter);
    if (fall.nettoBeamter != nullptr) {
      EXPECT_EQ(l.NettoE.caption(), fall.nettoBeamter);
    }

    QTest::mouseClick(g.renderer.WidgetOf(l.VorPausch(0)), Qt::LeftButton);
    testing::Abwarten();
    EXPECT_EQ(l.rs.BeamtenSVfrei, 0);
    EXPECT_EQ(l.rs.BeitrSatzKV, 15.4f);
    EXPECT_EQ(l.HBildlauf1.value(), 154);
    EXPECT_EQ(l.KrankBei.caption(), fall.krankLinks);
  }
}

}  // namespace
}  // namespace tarvex::mainwindow
