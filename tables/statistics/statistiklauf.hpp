#pragma once

#include <cstdint>

#include "comparisons/arrays/variantenspalten.hpp"
#include "core/rechnung/lohn_basis.hpp"
#include "core/tarif/rechenstand.hpp"
#include "platform/forms/control.hpp"
#include "platform/services/message_service.hpp"
#include "tables/statistics/statistikindex.hpp"

namespace tarvex::tables {

// What the caption of the statistics window gains when the gross followed the tariff wages.
inline constexpr const char* kMitTariferhoehungen = " (mittlere tarifliche Entgelterhöhungen berücksichtigt)";

// The three series of every statistics run, per year 1992..2007 (index 0..15): the average
// health rate (2005: 14.2 up to June, 13.3 from July of the calculation month), the tariff
// wage index and the consumer price index, both 100 in 1992.
void Statistikreihen_schreiben(comparisons::Variantenspalten& spalten, int16_t rechenMonat);

// The gross of year index i (0 = 1992) in that year's currency, from the 1992 entry: with
// raises the DM years take entry x index x DM rate / 100 unrounded, the euro years the
// index times the entry cut to whole cents; without raises the entry, in DM times the rate.
double Jahresbrutto(double eingabe, int i, bool erhoehungen, const comparisons::Variantenspalten& spalten,
                    float euroKurs);

// How a statistics run ended: refused or left before any year (nothing computed), stopped at
// a year whose gross exceeds the bars (the years before it collected, no window), or done.
enum class Statistikende : int16_t { Abgelehnt, Verlassen, Ueberschritten, Fertig };

struct Statistiklauf {
  Statistikende ende = Statistikende::Abgelehnt;
  bool erhoehungen = false;  // the gross followed the tariff wage index
  int16_t jahre = 0;         // years collected, from 1992 on
};

// The statistics 1992-2007 of the profile `rs` with the window's computation part `lohn`:
// asks for the 1992 gross and whether it follows the tariff wages, then computes every year
// on a computation copy (warnings off, amounts converting at 2001/2002, starting from 2008)
// with that year's law, average health rate (a rate of 0 stays 0) and gross, and collects
// each year's panel texts in euro and its Kindergeld into `spalten`. Questions and refusals
// go to `meldungen` and `eingaben`; the profile, its changed flag and the window are left as
// they are.
Statistiklauf Statistik_rechnen(const core::Rechenstand& rs, const core::LohnBasis& lohn, platform::Colour warnfarbe,
                                platform::MessageService& meldungen, platform::InputService& eingaben,
                                comparisons::Variantenspalten& spalten);

}  // namespace tarvex::tables
