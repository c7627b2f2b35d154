#pragma once

#include <cstdint>
#include <string>

#include "core/rechnung/rechenkontext.hpp"

namespace tarvex::core {

// The calculation year. One row of 32 year buttons, Option3D1(0) ("92") to Option3D1(31)
// ("23"); selecting button i makes 1992 + i the calculation year: at a crossing between
// 2001 and 2002 the entered amounts convert between DM and euro (when the user asked for
// it), the year's parameters, captions, menus and controls follow, and the profile is
// recomputed.

// Click of year button `index` with its new value (-1 selected, 0 deselected). A deselected
// button leaves the year code as it is; amounts convert only when a year is selected.
void Option3D1_Click(Rechenkontext& k, int16_t index, int16_t value);

// The law of the calculation year applied to what the user stated, coming from the year
// `alterJahrCode` (the same year when a profile is read): the year's parameters, rates and
// limits, and the captions, menus and controls that follow the year; then one recomputation,
// and what the period holds back in the status line. The year buttons and the profile's reader
// both apply a year through this one function.
void JahresrechtAnwenden(Rechenkontext& k, int16_t alterJahrCode);

// The health rate in force by the period's law, shown: from 2009 the law's rate (a rate of 0
// stays 0); up to 2008 the rate stated, the bar showing it (under a short-term employment the
// rate set aside) without running its handler, and the rate's label.
void KrankenSatzZeigen(Rechenkontext& k);

// The year button of `jahrCode` set and coloured as the year in force, without running its
// click.
void JahrestasteZeigen(LohnBasis& lohn, int16_t jahrCode);

// Mouse over year button `index`: "Schaltet auf das Jahr 1992 um!" in the status line.
void Option3D1_Jahrhinweis(Rechenkontext& k, int16_t index);

// Year code of a year button's caption: "92".."99" stay, "00".."23" are 100..123.
int16_t JahrCodeAusBeschriftung(const std::string& beschriftung);

// Extra tax-free amount for pension commitments from 2005 (AufstockungJahr and
// AufstockungMonat) for the calculation year; the start-up sets it too.
void AufstockungSetzen(Rechenstand& rs);
// The same amounts, a year and a month, for the year `jahrCode`.
struct Aufstockung {
  float jahr = 0, monat = 0;
};
Aufstockung Aufstockung_im_Jahr(const Rechenstand& rs, int16_t jahrCode);

// Connects the year buttons, the month scroll bar and the month label of the main window to
// the year and month choice.
void JahrUndMonatVerbinden(Rechenkontext& k);

}  // namespace tarvex::core
