// The clock: the dial's sixty ticks drawn into HG, the three hands set from the clock
// service every second, the digital time, and the switch between the two.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::mainwindow {
namespace {

using testing::Hauptfenster;

// Hand ends are twips inside HG; the hands' angles use pi as 3.14159, which moves an end by
// less than 0.02 twips from the exact one. The dial's ticks use 3.1415, which moves an end
// by up to 0.1 twips.
constexpr double kToleranz = 0.05;
constexpr double kStrichToleranz = 0.2;

struct Punkt {
  double x, y;
};

// The worked values below are for a square box of 1300 twips (centre 650, 650; R = 650).
// The window's own box is 1300 x 660, lower so that the date and the weekday below it stay
// free; the dial follows the box's size (DasZifferblattFolgtDerGroesseDesBildes).
void QuadratischesBild(Hauptfenster& h) { h.lohn.HG.Move(h.lohn.HG.left, h.lohn.HG.top, 1300, 1300); }

TEST(Uhr, ZeigerZurFestenZeit) {
  struct Fall {
    int stunde, minute, sekunde;
    Punkt stundenzeiger, minutenzeiger, sekundenzeiger;
    const char* digital;
  };
  // HG is 1300 x 1300 twips: centre (650, 650), radius R = 650. Lengths: hour 3R/5 = 390,
  // minute 85R/100 = 552.5, second R = 650. An angle a (degrees, 0 = right, clockwise) puts
  // the end at (650 + L cos a, 650 + L sin a).
  const Fall faelle[] = {
      // 15:00:00: hour 30 x 15 - 90 = 360 -> right; minute and second -90 -> up.
      {15, 0, 0, {1040, 650}, {650, 97.5}, {650, 0}, "15:00:00"},
      // 12:07: the hour hand counts whole five minutes, 12 + 5/60 hours -> 30 x 12.0833 - 90
      // = 272.5 degrees: cos = sin 2.5 = 0.0436194, sin = -cos 2.5 = -0.9990482 ->
      // (650 + 17.01, 650 - 389.63). Minute 7: 42 - 90 = -48 degrees: cos 0.6691306,
      // sin -0.7431448 -> (650 + 369.70, 650 - 410.59).
      {12, 7, 0, {667.01, 260.37}, {1019.70, 239.41}, {650, 0}, "12:07:00"},
      // 12:04: still exactly twelve. Minute 4: -66 degrees: cos 0.4067366, sin -0.9135455
      // -> (650 + 224.72, 650 - 504.73).
      {12, 4, 0, {650, 260}, {874.72, 145.27}, {650, 0}, "12:04:00"},
      // 09:30:45: hour 9.5 -> 195 degrees: cos -0.9659258, sin -0.2588190 ->
      // (650 - 376.71, 650 - 100.94); minute 30 -> 90 degrees, down; second 45 -> 180,
      // left.
      {9, 30, 45, {273.29, 549.06}, {650, 1202.5}, {0, 650}, "09:30:45"},
      // 00:59:59: hour 0 + 55/60 -> 27.5 - 90 = -62.5 degrees: cos 0.4617486, sin
      // -0.8870108 -> (650 + 180.08, 650 - 345.93); minute 59 -> 264 degrees: cos
      // -0.1045285, sin -0.9945219 -> (650 - 57.75, 650 - 549.47); second 59 the same angle
      // at 650: (650 - 67.94, 650 - 646.44).
      {0, 59, 59, {830.08, 304.07}, {592.25, 100.53}, {582.06, 3.56}, "00:59:59"},
  };
  for (const Fall& f : faelle) {
    Hauptfenster h;
    QuadratischesBild(h);
    h.dienste.clock.Set(2023, 6, 15, f.stunde, f.minute, f.sekunde);
    h.lohn.Zeit.Tick();
    const Punkt erwartet[3] = {f.stundenzeiger, f.minutenzeiger, f.sekundenzeiger};
    for (int k = 0; k <= 2; ++k) {
      const platform::Line& zeiger = h.lohn.LINIE(k);
      EXPECT_DOUBLE_EQ(zeiger.x1, 650) << f.digital << " hand " << k;
      EXPECT_DOUBLE_EQ(zeiger.y1, 650) << f.digital << " hand " << k;
      EXPECT_NEAR(zeiger.x2, erwartet[k].x, kToleranz) << f.digital << " hand " << k;
      EXPECT_NEAR(zeiger.y2, erwartet[k].y, kToleranz) << f.digital << " hand " << k;
    }
    EXPECT_EQ(h.lohn.DigZeit.caption(), f.digital);
  }
}

TEST(Uhr, DieZeigerHabenIhreBreiten) {
  Hauptfenster h;
  EXPECT_EQ(h.lohn.LINIE(0).borderWidth, 5);
  EXPECT_EQ(h.lohn.LINIE(1).borderWidth, 2);
  EXPECT_EQ(h.lohn.LINIE(2).borderWidth, 1);
  EXPECT_EQ(h.lohn.LINIE(2).borderColour, 0x00000000u);
}

TEST(Uhr, ZifferblattMitSechzigStrichen) {
  struct Strich {
    int minute;
    Punkt innen, aussen;
    int16_t breite;
  };
  // Angle 6 x minute - 90 degrees (pi as 3.1415). Quarter hours from 0.9 R (585) and four
  // pixels wide, the other hours from 0.85 R (552.5), every other minute from 0.95 R (617.5).
  const Strich striche[] = {
      {0, {650, 65}, {650, 0}, 4},
      {15, {1235, 650}, {1300, 650}, 4},
      {30, {650, 1235}, {650, 1300}, 4},
      {45, {65, 650}, {0, 650}, 4},
      // Minute 5: -60 degrees: cos 0.5, sin -0.8660254.
      {5, {926.25, 171.52}, {975, 87.08}, 1},
      // Minute 1: -84 degrees: cos 0.1045285, sin -0.9945219.
      {1, {714.55, 35.88}, {717.94, 3.56}, 1},
      // Minute 59: 264 degrees: cos -0.1045285, sin -0.9945219.
      {59, {585.45, 35.88}, {582.06, 3.56}, 1},
  };
  Hauptfenster h;
  QuadratischesBild(h);
  h.lohn.Zeit.Tick();
  const auto& zeichnung = h.lohn.HG.canvas.ops();
  ASSERT_EQ(zeichnung.size(), 60u);
  for (const Strich& s : striche) {
    const platform::CanvasOp& op = zeichnung[static_cast<size_t>(s.minute)];
    EXPECT_EQ(op.kind, platform::CanvasOp::Kind::Line) << s.minute;
    EXPECT_NEAR(op.x1, s.innen.x, kStrichToleranz) << s.minute;
    EXPECT_NEAR(op.y1, s.innen.y, kStrichToleranz) << s.minute;
    EXPECT_NEAR(op.x2, s.aussen.x, kStrichToleranz) << s.minute;
    EXPECT_NEAR(op.y2, s.aussen.y, kStrichToleranz) << s.minute;
    EXPECT_EQ(op.penWidth, s.breite) << s.minute;
    EXPECT_EQ(op.colour, 0x00000000u) << s.minute;
    EXPECT_TRUE(op.scale.twips()) << s.minute;
  }
  // Every tick draws the dial afresh rather than over the old one.
  h.lohn.Zeit.Tick();
  EXPECT_EQ(h.lohn.HG.canvas.ops().size(), 60u);
}

TEST(Uhr, DasZifferblattFolgtDerGroesseDesBildes) {
  // The enlarged window makes HG 1950 x 1950: centre (975, 975), R = 975; 15:00 puts the
  // hour hand 585 to the right and the quarter tick at twelve from 0.9 R = 877.5 above.
  Hauptfenster h;
  h.lohn.HG.Move(h.lohn.HG.left, h.lohn.HG.top, 1950, 1950);
  h.dienste.clock.Set(2023, 6, 15, 15, 0, 0);
  h.lohn.Zeit.Tick();
  EXPECT_NEAR(h.lohn.LINIE(0).x2, 1560, kToleranz);
  EXPECT_NEAR(h.lohn.LINIE(0).y2, 975, kToleranz);
  const platform::CanvasOp& zwoelf = h.lohn.HG.canvas.ops().at(0);
  EXPECT_NEAR(zwoelf.y1, 97.5, kStrichToleranz);
  EXPECT_NEAR(zwoelf.y2, 0, kStrichToleranz);
}

TEST(Uhr, KlickWechseltZwischenAnalogUndDigital) {
  Hauptfenster h;
  struct Schritt {
    platform::Control* geklickt;
    bool analog, digital;
  };
  // The analogue clock shows first.
  ASSERT_TRUE(h.lohn.HG.visible);
  ASSERT_FALSE(h.lohn.DigZeit.visible);
  const Schritt schritte[] = {{&h.lohn.HG, false, true}, {&h.lohn.DigZeit, true, false}};
  for (const Schritt& s : schritte) {
    if (s.geklickt == &h.lohn.HG) {
      h.lohn.HG.Click();
    } else {
      h.lohn.DigZeit.Click();
    }
    EXPECT_EQ(h.lohn.HG.visible, s.analog) << s.geklickt->name();
    EXPECT_EQ(h.lohn.DigZeit.visible, s.digital) << s.geklickt->name();
  }
  // Shown again, the dial is enabled.
  h.lohn.HG.enabled = false;
  h.lohn.HG_Click();  // hides: it was visible
  h.lohn.HG_Click();
  EXPECT_TRUE(h.lohn.HG.visible);
  EXPECT_TRUE(h.lohn.HG.enabled);
}

TEST(Uhr, HinweisUeberDerUhr) {
  Hauptfenster h;
  h.lohn.HG.MouseMove();
  EXPECT_EQ(h.lohn.lblStatus.caption(), "Klick für digitale Anzeige!");
}

}  // namespace
}  // namespace tarvex::mainwindow
