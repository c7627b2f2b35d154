#pragma once

#include <cstdint>

#include "core/rechnung/rechenkontext.hpp"

// The year-to-date values of a one-off payment's precise method (taxable pay so far,
// contribution pay so far per branch, contribution days) belong to one month of one year. When
// the month or the year changes, no computation may take the values of the period left: what
// the automatic fill gave is filled again, the previous year's values of a March clause that no
// longer holds are replaced, and a typed value the one-off tab would refuse for the new month
// is filled again with a note in the status line.
namespace tarvex::core {

struct Einmalwerte {
  Currency steuerBisher;  // taxable pay of the months before, without one-off payments
  Currency svBisherKV, svBisherAV, svBisherRV;
  int16_t svTage = 0;
};

// What the automatic fill assumes for the calculation month, from the last computation's
// monthly pay: the months before at the taxable pay and at the contribution pay up to each
// branch's ceiling, 30 days for every month up to this one. Settled in the previous year
// (`maerzklausel`), the contribution values are twelve months of the pay without a ceiling and
// 360 days.
Einmalwerte AutomatischeEinmalwerte(const Rechenstand& rs, bool maerzklausel);

// The most contribution days and contribution pay so far the tab accepts for the calculation
// month (30 a month; the months before at the branch's ceiling); not checked while the
// payment is settled in the previous year.
int32_t SVTageHoechstens(const Rechenstand& rs);
float SVBruttoBisherHoechstens(const Rechenstand& rs, float grenze);

// What a change of month or year must know of the values before it.
struct Einmalwertestand {
  int16_t jahrCode = 0;
  int16_t monat = 0;            // 0: not known (the values of a profile's file)
  bool vorjahreswerte = false;  // the contribution values are the previous year's (March clause)
  bool steuer = false, kv = false, av = false, rv = false, tage = false;  // automatic values
};

// Before the month or year changes: the period, and which values the automatic fill of that
// period gives.
Einmalwertestand EinmalwerteMerken(const Rechenstand& rs);

// A profile just read: its values are its own (none counts as automatic), the previous year's
// while its March-clause flag is set. Taken before a month after March drops the flag.
Einmalwertestand EinmalwerteEinesProfils(const Rechenstand& rs);

// How the status line's note on typed values filled again begins.
inline constexpr const char* kEinmalwerteNeuGefuellt = "Einmalzahlung: ";

// After the change, from the new computation: the values of another period filled again for
// this one (precise method only). Returns whether a value changed; a typed value replaced is
// named in the status line.
bool EinmalwerteErneuern(Rechenkontext& k, const Einmalwertestand& vorher);

// The recomputation closing a change of month or year: recomputes, fills the values of
// another period again and then recomputes once more. Returns whether a value was filled again.
bool NeuberechnungMitEinmalwerten(Rechenkontext& k, const Einmalwertestand& vorher);

}  // namespace tarvex::core
