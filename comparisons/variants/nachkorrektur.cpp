/*
 * Searches by repeated correction for the amount that meets a target. On a hit, the callback's
 * last run used the returned amount; on a miss, the amount is one correction ahead of that run.
 */
#include "comparisons/variants/nachkorrektur.hpp"

#include <cmath>

namespace tarvex::comparisons::variants {

Nachkorrektur Nachkorrigieren(double ziel, double basis, float start, double richtung,
                              const std::function<double(float betrag)>& rechnen) {
  Nachkorrektur s{start, 0, false};
  double korrektur = 0;
  for (int durchlauf = 0; durchlauf <= kLetzterDurchlauf; ++durchlauf) {
    const double ergebnis = rechnen(s.betrag);
    ++s.laeufe;
    if (std::abs(ziel - ergebnis) < kToleranz) {
      s.getroffen = true;
      return s;
    }
    // With target 1900, basis 100 and richtung +1, a result of 1950 gives a correction of 50 and a
    // next amount of 150.
    korrektur += richtung * (ergebnis - ziel);
    s.betrag = static_cast<float>(basis + korrektur);
  }
  return s;
}

}  // namespace tarvex::comparisons::variants
