#pragma once

#include <string>

#include "core/tarif/rechenstand.hpp"

namespace tarvex::comparisons {

// Tax class and child allowances joined by `trenner` ("/", " ./. ", " / "); a class IV with
// a factor below 1 has the factor with three decimals between them.
std::string Steuerklassentext(const core::Rechenstand& rs, const std::string& trenner);

// The health line of the staffel window, completing or replacing `beschriftung`: the rate up
// to June 2005, then the special 0.9 points up to 2014 and the extra rate from 2015; a
// private insurance (or none) names its monthly premium from 2010.
std::string GKVSatztext(const core::Rechenstand& rs, const std::string& beschriftung);

// The rate of the table text's health line: "%" up to June 2005, "% + 0,9%" up to 2014, then
// the extra rate.
std::string GKVZeilentext(const core::Rechenstand& rs);

}  // namespace tarvex::comparisons
