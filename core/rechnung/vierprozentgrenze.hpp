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

}  // namespace tarvex::core
