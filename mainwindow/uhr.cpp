// The clock in the middle column of the extended display: an analogue dial drawn into HG
// with three hands, or the time as text in DigZeit; a click switches between them. The
// window's timer updates both every second. The time comes from the clock service.
#include <algorithm>
#include <cmath>
#include <string>

#include "mainwindow/lohn.hpp"

namespace tarvex::mainwindow {

namespace {

std::string Zweistellig(int n) {
  return std::string{static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

// The dial's geometry in twips of the picture's inner area: its centre and radius.
struct Zifferblatt {
  double cx, cy, r;
  explicit Zifferblatt(const pf::PictureBox& bild) {
    // A border takes one pixel (15 twips) on each side.
    const double rand = bild.border ? 30.0 : 0.0;
    const double breite = bild.width - rand;
    const double hoehe = bild.height - rand;
    cx = breite / 2;
    cy = hoehe / 2;
    r = std::min(breite, hoehe) / 2;
  }
};

}  // namespace

void Lohn::Zifferblatt_zeichnen() {
  const Zifferblatt z(HG);
  pf::RecordingCanvas& c = HG.canvas;
  for (int i = 0; i <= 59; ++i) {
    // Minute i of the dial; -90 degrees is twelve o'clock, and y grows downward.
    const double winkel = 3.1415 * (6 * i - 90) / 180;
    double innen = 0.95;
    int16_t breite = 1;
    if (i % 5 == 0) {
      innen = 0.85;
      // The quarter hours are shorter than the other hours but four pixels wide.
      if (i % 15 == 0) {
        innen = 0.9;
        breite = 4;
      }
    }
    c.drawWidth = breite;
    c.Line(z.cx + innen * z.r * std::cos(winkel), z.cy + innen * z.r * std::sin(winkel), z.cx + z.r * std::cos(winkel),
           z.cy + z.r * std::sin(winkel), pf::kBlack);
  }
  c.drawWidth = 1;
}

void Lohn::Zeit_Timer() {
  HG.canvas.Cls();
  Zifferblatt_zeichnen();
  const pf::DateTime jetzt = dienste.clock.Now();
  const Zifferblatt z(HG);
  // The hour hand moves on in steps of five minutes.
  const double stunde = jetzt.hour + (5.0 * (jetzt.minute / 5)) / 60;
  const double winkel[3] = {3.14159 * ((360.0 / 12) * stunde - 90) / 180, 3.14159 * (6.0 * jetzt.minute - 90) / 180,
                            3.14159 * (6.0 * jetzt.second - 90) / 180};
  const double laenge[3] = {3 * z.r / 5, 85 * z.r / 100, z.r};
  for (int k = 0; k <= 2; ++k) {
    LINIE(k).SetEnds(z.cx, z.cy, z.cx + laenge[k] * std::cos(winkel[k]), z.cy + laenge[k] * std::sin(winkel[k]));
  }
  // The time of day as the German desktop writes it.
  DigZeit.SetCaption(Zweistellig(jetzt.hour) + ":" + Zweistellig(jetzt.minute) + ":" + Zweistellig(jetzt.second));
}

void Lohn::HG_Click() {
  if (HG.visible) {
    HG.SetVisible(false);
    DigZeit.SetVisible(true);
  } else {
    HG.SetVisible(true);
    HG.SetEnabled(true);
    DigZeit.SetVisible(false);
  }
}

void Lohn::HG_MouseMove() { lblStatus.SetCaption("Klick für digitale Anzeige!"); }

}  // namespace tarvex::mainwindow
