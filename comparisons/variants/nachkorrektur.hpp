#pragma once

#include <functional>

namespace tarvex::comparisons::variants {

// The search of the net comparison, the working-time account's total and the projections:
// each pass computes with an amount, and while the result misses the target by 0.01 or more
// the remaining difference is added to an accumulated correction and the next amount is
// `basis` plus that correction (kept as a single, as the profile keeps the amount). A result
// that falls as the amount rises (a net pay) takes `richtung` +1, one that rises with it
// (a total payment) -1. After 101 computations the search ends without a word, with the
// amount corrected after the last one.
struct Nachkorrektur {
  float betrag = 0;  // the amount found, or the last corrected one
  int laeufe = 0;    // computations made
  bool getroffen = false;
};

// `rechnen` puts an amount into force, recomputes and returns the result.
Nachkorrektur Nachkorrigieren(double ziel, double basis, float start, double richtung,
                              const std::function<double(float betrag)>& rechnen);

inline constexpr int kLetzterDurchlauf = 100;
inline constexpr double kToleranz = 0.01;

}  // namespace tarvex::comparisons::variants
