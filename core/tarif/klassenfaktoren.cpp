/*
 * Maps tax class and year code to factors, reliefs and rates by ordered comparisons, without
 * state; the first match decides, so reordering tests changes results.
 */
#include "core/tarif/klassenfaktoren.hpp"

#include "core/tarif/kalender.hpp"

namespace tarvex::core {

int16_t KfbFaktorZuKlasse(int16_t klasse) {
  if (klasse <= 3) return 2;
  return klasse == 4 ? 1 : 0;
}

int16_t SAFaktorZuKlasse(int16_t klasse, int16_t jahr) {
  if (klasse == 6) return 0;
  // Stands before the class III and V tests, so class III in 2010 (code 110) gets 1, not 2.
  if (jahr >= JC(2010)) return 1;
  if (klasse == 3) return 2;
  return klasse == 5 ? 0 : 1;
}

float EntlastBetragZuKlasse(int16_t klasse, int16_t jahr) {
  if (klasse != 2) return 0.0f;
  if (jahr <= JC(2001)) return 5616.0f;  // DM
  if (jahr <= JC(2003)) return 2340.0f;
  // No month enters here, so December 2015 also gives 1308.
  if (jahr <= JC(2015)) return 1308.0f;
  if (jahr <= JC(2021)) return 1908.0f;
  if (jahr == JC(2022)) return 4008.0f;
  return 4260.0f;
}

float AnfangssteuersatzDesJahres(int16_t jahr) {
  if (jahr <= JC(1995)) return 0.19f;
  if (jahr <= JC(1998)) return 0.259f;
  if (jahr == JC(1999)) return 0.239f;
  if (jahr == JC(2000)) return 0.229f;
  if (jahr <= JC(2003)) return 0.199f;
  if (jahr == JC(2004)) return 0.16f;
  if (jahr <= JC(2008)) return 0.15f;
  // Codes from 109 (2009) on end here, without an upper limit.
  return 0.14f;
}

}  // namespace tarvex::core
