#pragma once

#include <cstdint>

#include "core/tarif/rechenstand.hpp"

namespace tarvex::core {

// The general West pension ceiling of the year `jahrCode` (a month's amount), whatever the
// area and the scheme of the employee: the base of every company-pension limit.
float RentenGrenzeWestAllgemein(const Rechenstand& rs, int16_t jahrCode);

// 4 % of that ceiling, unrounded: the monthly limit of tax- and contribution-free
// company-pension amounts. It is the same for the East and for members of the miners'
// scheme, whose own ceilings are only their contribution ceilings.
double VierProzentGrenze(const Rechenstand& rs, int16_t jahrCode);
// The same for the calculation year.
double VierProzentGrenze(const Rechenstand& rs);

// The extra tax-free amount a month beside the 4 % limit that the commitment earns in the
// calculation year (`AufstockungMonat` holds the year's amount): from 2005 to 2017 the 1800
// a year only for a commitment made after 2004 (`ZusageAb2005`); from 2018, when the limit
// became 8 % of the ceiling, for every commitment; none before 2005.
float AufstockungDerZusage(const Rechenstand& rs);
// The same a year (`AufstockungJahr`), for the texts that name the year's amount.
float AufstockungJahrDerZusage(const Rechenstand& rs);
// The same for the year `jahrCode`, whose extra amount a month is `aufstockungMonat`, and a
// commitment made after 2004 or not: for a run that computes another year than the profile's.
float AufstockungDerZusage(int16_t jahrCode, bool zusageAb2005, float aufstockungMonat);

// The monthly cap of a direct insurance under the law in force for the period: under the
// tax-free law (from 2005, when stated) the 4 % limit, unless the extra amount alone goes to
// the direct insurance, plus the extra amount the commitment earns, to whole units (halves to
// the even neighbour); under the flat-tax law 250 DM before 1996, 284 DM to 2001 and 146 euros
// from 2002. Derived from the statements alone, so that the start, a new profile, a profile
// opened and the year choice give the same.
int16_t DVGrenzeMonatDesRechts(const Rechenstand& rs);

}  // namespace tarvex::core
