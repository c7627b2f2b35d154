#include "mainwindow/kontrast.hpp"

#include <algorithm>
#include <cmath>

namespace tarvex::mainwindow {

namespace {

// One channel of sRGB, 0 to 255, as linear light.
double Linear(uint32_t kanal) {
  const double c = kanal / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

uint32_t Kanal(uint32_t farbe, int stelle) { return (farbe >> (8 * stelle)) & 0xFF; }

// The colour with each channel moved the share `anteil` (0 to 1) of the way to `ziel` (0 black,
// 255 white): the channels keep their proportions to each other, so the hue stays.
uint32_t Schattierung(uint32_t farbe, double anteil, double ziel) {
  uint32_t ergebnis = 0;
  for (int stelle = 0; stelle < 3; ++stelle) {
    const double c = Kanal(farbe, stelle);
    const auto neu = static_cast<uint32_t>(std::lround(c + (ziel - c) * anteil));
    ergebnis |= std::min<uint32_t>(neu, 255) << (8 * stelle);
  }
  return ergebnis;
}

}  // namespace

double Leuchtdichte(uint32_t farbe) {
  return 0.2126 * Linear(Kanal(farbe, 0)) + 0.7152 * Linear(Kanal(farbe, 1)) + 0.0722 * Linear(Kanal(farbe, 2));
}

double Kontrastverhaeltnis(uint32_t schrift, uint32_t grund) {
  const double a = Leuchtdichte(schrift), b = Leuchtdichte(grund);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

uint32_t LesbareSchrift(uint32_t schrift, uint32_t grund) {
  schrift &= 0xFFFFFF;
  if (Kontrastverhaeltnis(schrift, grund) >= kMindestkontrast) return schrift;
  // Black reaches more on a light panel, white on a dark one: the shade goes that way.
  const double ziel = Kontrastverhaeltnis(0x000000, grund) >= Kontrastverhaeltnis(0xFFFFFF, grund) ? 0.0 : 255.0;
  for (int schritt = 1; schritt <= 1000; ++schritt) {
    const uint32_t kandidat = Schattierung(schrift, schritt / 1000.0, ziel);
    if (Kontrastverhaeltnis(kandidat, grund) >= kLesbarerKontrast) return kandidat;
  }
  return ziel == 0.0 ? 0x000000 : 0xFFFFFF;
}

}  // namespace tarvex::mainwindow
