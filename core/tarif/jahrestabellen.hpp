#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/tarif/kalender.hpp"

namespace tarvex::core {

// The social-insurance parameters of every year 1991-2023, indexed by calendar year - 1991
// (0..32), region (0 West, 1 East) and scheme (0 general, 1 miners' insurance). Index 2 of
// the region and scheme dimensions exists but is never filled. Element (year, region,
// scheme) lies at year + 33 x region + 99 x scheme.
struct Jahrestabellen {
  static constexpr int kJahre = kLetztesJahr - 1991 + 1;  // 1991 to 2023: 33 years

  // A selector read from outside (a profile, a file, the start settings) may hold any
  // number; a lookup never leaves the filled part of a table: the year is taken within
  // 0..32, region and scheme within 0..1.
  static constexpr int Index(int jahr, int region = 0, int schema = 0) {
    return std::clamp(jahr, 0, kJahre - 1) + kJahre * std::clamp(region, 0, 1) + 3 * kJahre * std::clamp(schema, 0, 1);
  }

  // Year index of a year code (calendar year - 1900): 92 -> 1, 123 -> 32; codes outside the
  // tables read their first or last year.
  static constexpr int JahrIndex(int jahrCode) {
    return std::clamp(jahrCode, kErsterJahrCode - 1, int{kLetzterJahrCode}) - (kErsterJahrCode - 1);
  }

  std::array<float, kJahre> JahrRVSatz{};
  std::array<float, kJahre> JahrKnappSatz{};
  std::array<float, kJahre> JahrAVSatz{};
  std::array<float, kJahre> JahrPVSatz{};
  std::array<int16_t, kJahre> JahrPauschalSatz{};
  std::array<float, kJahre * 9> JahrBBGRV{};
  std::array<float, kJahre * 3> JahrBBGAV{};
  std::array<float, kJahre * 3> JahrBBGKV{};
  std::array<float, kJahre * 3> JahrBBGPV{};
  std::array<float, kJahre * 9> JahrGeringGrenze{};

  // The month whose plain fill these tables hold, so that a refill for the same month can be
  // skipped; -1 when they hold anything else. Whoever writes a table entry resets it.
  int16_t gefuelltFuerMonat = -1;
};

}  // namespace tarvex::core
