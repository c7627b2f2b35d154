/*
 * Turns sixteen yearly amounts into coloured percentage cells measured against the first year.
 * Both public functions hand a ratio lambda and a colour pair to one row builder, which tests the
 * base first, so the lambdas divide by it unchecked.
 */
#include "tables/statistics/statistikindex.hpp"

#include "platform/forms/palette.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/number_format.hpp"

namespace tarvex::tables {

namespace {

namespace pf = tarvex::platform;

constexpr const char* kOhneBasis = "\xE2\x80\x93";  // "–"

// A row against its 1992 value; `anstieg` is the colour of a value above 1, `ruecklauf` of
// one below.
template <class Wert>
Indexzeile Zeile(const std::array<float, kStatistikjahre>& werte, Wert wert, pf::Colour anstieg, pf::Colour ruecklauf,
                 const pf::Separators& trenner) {
  Indexzeile zeile;
  if (werte[0] <= 0) {
    for (Indexzelle& z : zeile) z = {kOhneBasis, pf::kBlack};
    return zeile;
  }
  for (size_t i = 0; i < zeile.size(); ++i) {
    // A year of 0 or less never reaches wert; its x of 0 takes the ruecklauf colour, red for net
    // pay but green for personnel costs.
    const float x = werte[i] > 0 ? wert(i) : 0.0f;
    // The unrounded ratio decides: 1.00004 reads 100,00 % yet gets the anstieg colour.
    const pf::Colour farbe = x == 1.0f ? pf::kBlack : x > 1.0f ? anstieg : ruecklauf;
    zeile[i] = {pf::FormatNumber(pf::Variant(pf::Mul(int16_t{100}, x)), "Standard", trenner) + " % ", farbe};
  }
  return zeile;
}

}  // namespace

Indexzeile Nettoindex(const std::array<float, kStatistikjahre>& summen,
                      const std::array<float, kStatistikjahre>& preisindex, bool inflation,
                      const pf::Separators& trenner) {
  // The 1992 price index is 100, so the base is never corrected.
  const auto wert = [&](size_t i) {
    if (!inflation || i == 0) return pf::Div(summen[i], summen[0]);
    // 2200 at price index 110 becomes 2000, which against a base of 2000 gives 1.
    return pf::Div(pf::Div(pf::Mul(summen[i], int16_t{100}), preisindex[i]), summen[0]);
  };
  return Zeile(summen, wert, pf::kMediumGreen, pf::kRed, trenner);
}

Indexzeile Personalkostenindex(const std::array<float, kStatistikjahre>& kosten, const pf::Separators& trenner) {
  const auto wert = [&](size_t i) { return pf::Div(kosten[i], kosten[0]); };
  return Zeile(kosten, wert, pf::kRed, pf::kMediumGreen, trenner);
}

}  // namespace tarvex::tables
