#pragma once

#include <functional>
#include <vector>

#include "tests/comparisons/beforeafter/vornach_fixture.hpp"

namespace tarvex::comparisons::testing {

// The comparisons of the table-text and printout golden files (same names in
// tests/golden/clipboard and tests/golden/report): the window of Vornachfenster in a year,
// with an amount, a stored scheme and what the case changes of the profile or the results.
struct Goldfall {
  const char* datei;
  int jahr;
  double betrag;
  const char* wahl;
  std::function<void(Vornachfenster&)> einrichten;
  bool arbeitgeber = false;
};

// Slot 0 with the flat tax of the capped §40b contribution (32,84) in its deductions.
inline void Pauschal40b(Vornachfenster& v) {
  Werte w = Slotwerte(0);
  w.pausch = 32.84;
  w.netto = 1868.96;
  v.Slot(0, w);
}

inline std::vector<Goldfall> Goldfaelle() {
  return {
      {"vornach_2023_pensionskasse", 2023, 200, "2", [](Vornachfenster&) {}},
      {"vornach_2023_arbeitgebersicht", 2023, 200, "2", [](Vornachfenster&) {}, true},
      {"vornach_2004_dv40b", 2004, 200, "0", Pauschal40b},
      {"vornach_2010_dv40b", 2010, 200, "0", Pauschal40b},
      {"vornach_2023_vwl_aufgeloest", 2023, 200, "2",
       [](Vornachfenster& v) {
         v.h.rs.VWLBetrag = 40;
         v.h.rs.VWLAGAnteil = 40;
         v.h.rs.VWLAGzuBrutto = 0;
         v.h.rs.VorNachVWLBleibt = 0;
         v.stand.vwlBleibt = 0;
         v.stand.vwlVorher = v.Geld(40).text;
       }},
      {"vornach_2020_folgejahr", 2020, 600, "2", [](Vornachfenster& v) { v.h.rs.VorNachFolgejahr = -1; }},
      {"vornach_2017_jahreswechsel", 2017, 0, "1", [](Vornachfenster& v) { v.h.rs.VorNachFolgejahr = -1; }},
      {"vornach_2007_kassenwechsel", 2007, 200, "2",
       [](Vornachfenster& v) {
         v.h.rs.VorNachGKV = -1;
         v.h.rs.VorNachKVSatzNeu = 13.9f;
       }},
  };
}

}  // namespace tarvex::comparisons::testing
