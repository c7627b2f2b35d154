#include "core/tarif/solidaritaetszuschlag.hpp"

#include <algorithm>

#include "core/tarif/kalender.hpp"
#include "core/tarif/tarifformen.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/rounding.hpp"

namespace tarvex::core {

namespace {

using platform::Apply;
using platform::ExactDecimal;
using platform::Op;
using platform::Variant;

// The smaller of two amounts; the zone wins only when it is strictly below the full rate.
const Variant& Kleiner(const Variant& zone, const Variant& voll) {
  return zone.ToDouble() < voll.ToDouble() ? zone : voll;
}

// steuer x satz / 100: the surcharge at the full rate, in the type the tax gives it.
Variant VollerZuschlag(const Variant& steuer, float satz) {
  return Apply(Op::Div, Apply(Op::Mul, steuer, satz), int16_t{100});
}

// Exemption limit of the year for n = 1 or 2, from 2002.
int32_t Freigrenze(int16_t n, int16_t jahr) {
  if (jahr <= JC(2020)) return 972 * n;
  if (jahr <= JC(2022)) return n == 1 ? 16956 : 33912;
  return n == 1 ? 17543 : 35086;
}

// 1995-2005: exemption limit n x 1332 (DM, to 1997), n x 1836 (DM, 1998-2001) or n x 972
// (euro), then at most 20 % of the tax above the limit, in the types of the operands.
double MitFreigrenzeBis2005(const Variant& steuer, int16_t n, float satz, int16_t jahr) {
  const int16_t grenze = jahr <= JC(1997) ? 1332 : jahr <= JC(2001) ? 1836 : static_cast<int16_t>(Freigrenze(1, jahr));
  const Variant g = Apply(Op::Mul, n, grenze);
  if (steuer.ToDouble() <= g.ToDouble()) return 0.0;

  const Variant voll = VollerZuschlag(steuer, satz);
  const Variant zone = Apply(Op::Mul, Apply(Op::Sub, steuer, g), 0.2);
  Variant s = Kleiner(zone, voll);
  if (s.ToDouble() < 0) s = int16_t{0};
  return Apply(Op::Mul, s, int16_t{100}).ToDouble();
}

}  // namespace

ExactDecimal SolizuschlagJahr(const ExactDecimal& steuer, int16_t n, float satz, int16_t jahr) {
  jahr = std::clamp(jahr, kErsterJahrCode, kLetzterJahrCode);
  const ExactDecimal null = ExactDecimal::FromInt(0);
  const ExactDecimal grenze = ExactDecimal::FromInt(Freigrenze(n, jahr));
  if (steuer <= grenze) return null;
  const ExactDecimal voll = (steuer * ExactDecimal::FromSingle(satz)).DivPow10(2).Floor(2);
  // The phase-in takes 20 % of the excess up to 2020, 11.9 % from 2021.
  const ExactDecimal zonensatz =
      jahr <= JC(2020) ? ExactDecimal::FromInt(2).DivPow10(1) : ExactDecimal::FromInt(119).DivPow10(3);
  const ExactDecimal zone = (steuer - grenze) * zonensatz;
  return std::max(std::min(zone, voll), null);
}

ExactDecimal SolizuschlagMonat(const ExactDecimal& jahr) {
  // floor(floor(100 x jahr) / 12) is floor(100 x jahr / 12), for negative amounts as well.
  const int64_t cent = (jahr * ExactDecimal::FromInt(100)).Floor().ToInt64();
  const int64_t monat = cent / 12 - (cent % 12 < 0 ? 1 : 0);
  return ExactDecimal::FromInt(monat).DivPow10(2);
}

double Solirechnen(const Variant& steuer, int16_t n, float satz, int16_t jahr) {
  jahr = std::clamp(jahr, kErsterJahrCode, kLetzterJahrCode);
  if (jahr >= JC(2006)) {
    return (SolizuschlagJahr(tarif::Exakt(steuer), n, satz, jahr) * ExactDecimal::FromInt(100)).ToDouble();
  }
  if (jahr == JC(1992)) return Apply(Op::Mul, steuer, satz).ToDouble();  // no exemption limit yet
  if (jahr <= JC(1994)) return 0.0;                                      // no surcharge in 1993 and 1994
  return MitFreigrenzeBis2005(steuer, n, satz, jahr);
}

double SoliMonatsbetrag(const Variant& steuer, int16_t n, float satz, int16_t jahr) {
  if (jahr >= JC(2006)) return SolizuschlagMonat(SolizuschlagJahr(tarif::Exakt(steuer), n, satz, jahr)).ToDouble();
  const double hundertfach = Solirechnen(steuer, n, satz, jahr);
  return platform::Int(platform::RundenPerFormat(hundertfach / 12, 4)) / 100;
}

}  // namespace tarvex::core
