#pragma once

#include <array>
#include <string>

#include "platform/forms/control.hpp"
#include "platform/numeric/separators.hpp"

namespace tarvex::tables {

// The statistics' sixteen years, 1992 to 2007.
inline constexpr int kStatistikjahre = 16;

// One index cell of the statistics window: its text and its text colour.
struct Indexzelle {
  std::string text;
  platform::Colour farbe = 0;
  friend bool operator==(const Indexzelle&, const Indexzelle&) = default;
};
using Indexzeile = std::array<Indexzelle, kStatistikjahre>;

// The net index against 1992 of the years' net pay plus Kindergeld S(i): S(i) / S(0), or
// with `inflation` S(i) x 100 / price index(i) / S(0); "104,56 % " green above 1, red below,
// black at exactly 1. A year whose S(i) is 0 or less shows 0,00 % in red; a 1992 value of 0
// or less leaves nothing to compare with: "–" in black in every cell.
Indexzeile Nettoindex(const std::array<float, kStatistikjahre>& summen,
                      const std::array<float, kStatistikjahre>& preisindex, bool inflation,
                      const platform::Separators& trenner);

// The personnel-cost index P(i) / P(0), the colours the other way round (a rise is red).
Indexzeile Personalkostenindex(const std::array<float, kStatistikjahre>& kosten, const platform::Separators& trenner);

}  // namespace tarvex::tables
