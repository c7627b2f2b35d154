#pragma once

#include <optional>
#include <string>

#include "core/tarif/rechenstand.hpp"

namespace tarvex::dialogs {

// The limits the mini-job options window names, read from the law of the month and the
// earlier-law box as the window shows it (ticked or not, before it is taken over).
struct GeringGrenztexte {
  // "2023: Optionen unterhalb 520  € bzw. 2000  €": the month's mini-job limit by law and, from
  // July 2005, the zone's upper limit by law, whatever the box keeps below them.
  std::string titel;
  // The money texts the frames name after " unter ": the pay the tax options and the
  // social-insurance options take. Ticked from October 2022 the protected employment up to
  // 520 € is marginal, so its tax follows the options, but only up to 450 € do the
  // social-insurance options take health, care and unemployment too; ticked in 2013 and 2014
  // the options take pay up to 400 €, above it the zone of 2012 holds.
  std::string steuer;
  std::string sv;
  // The box's caption where its law stood: what ticking it keeps, with the month's figures.
  std::optional<std::string> altRecht;
};

GeringGrenztexte GeringGrenztexteDesMonats(const core::Rechenstand& rs, bool altRechtAngekreuzt);

}  // namespace tarvex::dialogs
