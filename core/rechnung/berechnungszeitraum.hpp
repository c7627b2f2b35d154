#pragma once

#include <string>

#include "core/tarif/rechenstand.hpp"

// What a printout or a copy of the results says about the period its figures belong to, so
// that a page or a pasted table read later still names its month and the year of each value.
namespace tarvex::core {

// The calculation month and year in words: "Februar 2023".
std::string Berechnungsmonat(const Rechenstand& rs);

// The calendar year the social-insurance values so far (the days and the insurable pay before
// this month) belong to: under the March clause the previous year, whose last pay period
// takes the payment; otherwise the calculation year.
int SVJahrDerBisherigenWerte(const Rechenstand& rs);

// Whether those values belong to another year than the calculation year, so that a text
// showing them beside this year's must name their year.
bool SVWerteAusDemVorjahr(const Rechenstand& rs);

}  // namespace tarvex::core
