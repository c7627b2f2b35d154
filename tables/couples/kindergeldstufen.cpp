/*
 * Picks the four rates from a table of year ranges in ascending order, after settling the first
 * half of 2019 separately.
 */
#include "tables/couples/kindergeldstufen.hpp"

#include "core/tarif/kalender.hpp"

namespace tarvex::tables {

namespace {

// A row holds from the year after the previous row's end; the first also covers all earlier years.
struct Stufen {
  int16_t bisJahr;  // calendar year of the row's end
  std::array<int16_t, 4> betraege;
};

constexpr Stufen kStufen[] = {
    {1995, {70, 130, 220, 240}},  {1996, {200, 200, 300, 350}}, {1998, {220, 220, 300, 350}},
    {1999, {250, 250, 300, 350}}, {2001, {270, 270, 300, 350}}, {2008, {154, 154, 154, 179}},
    {2009, {164, 164, 170, 195}}, {2014, {184, 184, 190, 215}}, {2015, {188, 188, 194, 219}},
    {2016, {190, 190, 196, 221}}, {2017, {192, 192, 198, 223}}, {2018, {194, 194, 200, 225}},
    {2020, {204, 204, 210, 235}}, {2022, {219, 219, 225, 250}}, {2023, {250, 250, 250, 250}},
};

}  // namespace

std::array<int16_t, 4> KigeldStufen(const core::Rechenstand& rs) {
  // The first half of 2019 still had the rates of 2018.
  if (rs.JahrCode == core::JC(2019) && !core::AbMonat(rs, 2019, 7)) return {194, 194, 200, 225};
  // The first row that ends in or after the calculation year wins, so the rows must stay
  // ascending: 1997 passes 1995 and 1996 and takes the 1998 row.
  for (const Stufen& s : kStufen) {
    if (rs.JahrCode <= core::JC(s.bisJahr)) return s.betraege;
  }
  // Years after 2023 keep the last row's rates.
  return kStufen[std::size(kStufen) - 1].betraege;
}

}  // namespace tarvex::tables
