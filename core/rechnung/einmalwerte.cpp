#include "core/rechnung/einmalwerte.hpp"

#include <algorithm>

#include "core/rechnung/maerzklausel.hpp"
#include "core/rechnung/umlagen.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/rounding.hpp"

namespace tarvex::core {

namespace {

constexpr int16_t kTageJeMonat = 30;  // contribution days count 30 for every full month
constexpr int16_t kMonateImJahr = 12;

// The months before the payment at the month's contribution pay up to the branch's ceiling.
Currency BisherBisGrenze(const Rechenstand& rs, Currency svEntgelt, float grenze) {
  const Currency basis = std::max(Currency(), std::min(svEntgelt, Currency::FromSingle(grenze)));
  return platform::Mul(static_cast<int16_t>(rs.RechenMonat - 1), basis);
}

// An amount as its box holds it once stored: the two-decimal text read back as a single.
float Feldwert(Currency betrag) { return static_cast<float>(ZweiStellen(Variant(betrag))); }

}  // namespace

Einmalwerte AutomatischeEinmalwerte(const Rechenstand& rs, Currency svEntgelt, bool maerzklausel) {
  Einmalwerte w;
  // The taxable pay before the pension allowance and the age relief: the year's allowances are
  // taken from the whole year's wage, never from what the months so far held.
  w.steuerBisher =
      std::max(Currency(), platform::Mul(static_cast<int16_t>(rs.RechenMonat - 1), rs.StPflVorFreibetraegen));
  if (maerzklausel) {
    const Currency jahr = std::max(Currency(), platform::Mul(kMonateImJahr, InVorjahreswaehrung(rs, svEntgelt)));
    w.svBisherKV = w.svBisherAV = w.svBisherRV = jahr;
    w.svTage = kTageJeMonat * kMonateImJahr;
    return w;
  }
  // Capped by the ceilings the computation applies (legal area of each branch, miners'
  // scheme), so that the close accepts them.
  w.svBisherKV = BisherBisGrenze(rs, svEntgelt, rs.BemGrenzeKV);
  w.svBisherAV = BisherBisGrenze(rs, svEntgelt, rs.BemGrenzeAV);
  w.svBisherRV = BisherBisGrenze(rs, svEntgelt, rs.BemGrenzeRV);
  w.svTage = static_cast<int16_t>(SVTageHoechstens(rs));
  return w;
}

int32_t SVTageHoechstens(const Rechenstand& rs) { return kTageJeMonat * int32_t{rs.RechenMonat}; }

bool SVBruttoBisherZuHoch(const Rechenstand& rs, float wert, float grenze) {
  return platform::Cents(wert) > int64_t{rs.RechenMonat - 1} * platform::Cents(grenze);
}

Einmalfelder AlsFelder(const Einmalwerte& w) {
  return {Feldwert(w.steuerBisher), Feldwert(w.svBisherKV), Feldwert(w.svBisherAV), Feldwert(w.svBisherRV), w.svTage};
}

}  // namespace tarvex::core
