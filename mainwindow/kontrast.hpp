#pragma once

#include <cstdint>

namespace tarvex::mainwindow {

// Readability of an amount's text on its panel, by the WCAG measure: the relative luminance
// of a colour (0x00BBGGRR) and the contrast ratio of two colours, 1 to 21.
double Leuchtdichte(uint32_t farbe);
double Kontrastverhaeltnis(uint32_t schrift, uint32_t grund);

// Below this ratio an amount is hard to read on its panel; such a text colour moves to the
// nearest shade of its own hue that reaches the ratio of ordinary text (WCAG AA).
inline constexpr double kMindestkontrast = 3.0;
inline constexpr double kLesbarerKontrast = 4.5;

// The text colour as a scheme gives it when it reaches kMindestkontrast on `grund`; else the
// nearest shade of the same hue, darker on a light panel and lighter on a dark one, that
// reaches kLesbarerKontrast (black or white at the end).
uint32_t LesbareSchrift(uint32_t schrift, uint32_t grund);

}  // namespace tarvex::mainwindow
