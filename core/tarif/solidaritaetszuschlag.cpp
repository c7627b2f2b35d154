#include "core/tarif/solidaritaetszuschlag.hpp"

#include <algorithm>

#include "core/tarif/kalender.hpp"
#include "core/tarif/tarifformen.hpp"

namespace tarvex::core {

namespace {

using platform::ExactDecimal;
using platform::Variant;

// Exemption limit of the year for n = 1 or 2: n x 1332 (DM, 1995-1997), n x 1836 (DM,
// 1998-2001), n x 972 (euro, 2002-2020), from 2021 the limits of § 3 Abs. 3 SolZG.
int32_t Freigrenze(int16_t n, int16_t jahr) {
  if (jahr <= JC(1997)) return 1332 * n;
  if (jahr <= JC(2001)) return 1836 * n;
  if (jahr <= JC(2020)) return 972 * n;
  if (jahr <= JC(2022)) return n == 1 ? 16956 : 33912;
  return n == 1 ? 17543 : 35086;
}

// A tax before 2006 as the decimal it is: whole units, or the cents of a typed tax, without the
// binary noise of a single or a double.
ExactDecimal SteuerAlsDezimal(const Variant& steuer) {
  if (steuer.kind() == Variant::Kind::Single) return ExactDecimal::FromSingle(steuer.AsSingle());
  return tarif::Exakt(steuer).RoundHalfUp(6);
}

// 1992-2005 (§ 4 SolZG): the rate of the tax, exact, only fractions of a pfennig or cent dropped
// later; 1992 without a limit, none in 1993 and 1994; from 1995 nothing up to the exemption
// limit and at most 20 % of the tax above it.
ExactDecimal SolizuschlagBis2005(const ExactDecimal& steuer, int16_t n, float satz, int16_t jahr) {
  const ExactDecimal null = ExactDecimal::FromInt(0);
  const ExactDecimal voll = (steuer * ExactDecimal::FromSingle(satz)).DivPow10(2);
  if (jahr == JC(1992)) return voll;
  if (jahr <= JC(1994)) return null;
  const ExactDecimal grenze = ExactDecimal::FromInt(Freigrenze(n, jahr));
  if (steuer <= grenze) return null;
  const ExactDecimal zone = (steuer - grenze) * ExactDecimal::FromInt(2).DivPow10(1);
  return std::max(std::min(zone, voll), null);
}

// The annual surcharge of any year, exact.
ExactDecimal SolizuschlagDesJahres(const Variant& steuer, int16_t n, float satz, int16_t jahr) {
  jahr = std::clamp(jahr, kErsterJahrCode, kLetzterJahrCode);
  if (jahr >= JC(2006)) return SolizuschlagJahr(tarif::Exakt(steuer), n, satz, jahr);
  return SolizuschlagBis2005(SteuerAlsDezimal(steuer), n, satz, jahr);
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
  return (SolizuschlagDesJahres(steuer, n, satz, jahr) * ExactDecimal::FromInt(100)).ToDouble();
}

double SoliMonatsbetrag(const Variant& steuer, int16_t n, float satz, int16_t jahr) {
  return SolizuschlagMonat(SolizuschlagDesJahres(steuer, n, satz, jahr)).ToDouble();
}

ExactDecimal SolizuschlagAufSteuer(const ExactDecimal& steuer, float satz) {
  return (steuer * ExactDecimal::FromSingle(satz)).DivPow10(2).Floor(2);
}

}  // namespace tarvex::core
