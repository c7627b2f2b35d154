#include "core/tarif/beitraege.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "core/tarif/kalender.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/decimal_digits.hpp"
#include "platform/numeric/exact_decimal.hpp"
#include "platform/numeric/number_format.hpp"

namespace tarvex::core {

namespace {

using platform::Add;
using platform::Div;
using platform::ExactDecimal;
using platform::Int;
using platform::Mul;
using platform::Sub;

// Int(x x 100 + 0.5) / 100 on the exact value: half a cent rounds up, also below zero.
ExactDecimal KaufmaennischAufCent(const ExactDecimal& x) {
  static const ExactDecimal halberCent = ExactDecimal::Parse("0.005");
  return (x + halberCent).Floor(2);
}

// 10^0 ... 10^27: the powers the integer path below needs (its exponents stay within 12).
constexpr std::array<__int128, 28> kZehnerpotenzen = [] {
  std::array<__int128, 28> p{};
  p[0] = 1;
  for (size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
  return p;
}();

__int128 Zehnerpotenz(int n) { return kZehnerpotenzen[static_cast<size_t>(n)]; }

// The same in 128-bit integers, for every recomputation runs it a dozen times: base and
// rate as integers at a common power of ten. Empty when a number lies outside the range
// where this is plainly exact (or a step would overflow); the exact decimals take it then.
std::optional<double> AufCentGanzzahlig(Currency entgelt, float grenze, float satz, int faktor, int stellen) {
  const platform::SignificantDigits g = platform::SignificantOf(grenze);
  const platform::SignificantDigits p = platform::SignificantOf(satz);
  if (g.exponent < -12 || g.exponent > 12 || p.exponent < -12 || p.exponent > 12) return std::nullopt;
  const int skala = std::max(4, -g.exponent);  // of the base
  const __int128 lohn = static_cast<__int128>(entgelt.Raw()) * Zehnerpotenz(skala - 4);
  const __int128 obergrenze =
      (g.negative ? -1 : 1) * static_cast<__int128>(g.digits) * Zehnerpotenz(skala + g.exponent);
  const __int128 basis = std::min(lohn, obergrenze);
  const __int128 rate = (p.negative ? -1 : 1) * static_cast<__int128>(p.digits) * faktor;
  __int128 betrag;  // at the scale below
  if (__builtin_mul_overflow(basis, rate, &betrag)) return std::nullopt;
  int betragSkala = skala - p.exponent + stellen;
  if (betragSkala < 3) {
    if (__builtin_mul_overflow(betrag, Zehnerpotenz(3 - betragSkala), &betrag)) return std::nullopt;
    betragSkala = 3;
  }
  // Half a cent added, then floored to cents.
  __int128 summe;
  if (__builtin_add_overflow(betrag, 5 * Zehnerpotenz(betragSkala - 3), &summe)) return std::nullopt;
  const __int128 teiler = Zehnerpotenz(betragSkala - 2);
  __int128 cent;
  if (summe == static_cast<int64_t>(summe) && teiler == static_cast<int64_t>(teiler)) {
    cent = static_cast<int64_t>(summe) / static_cast<int64_t>(teiler);  // 64 bits divide faster
  } else {
    cent = summe / teiler;
  }
  if (summe < 0 && cent * teiler != summe) --cent;
  if (satz < 0) cent = -cent;
  constexpr __int128 kExakt = __int128{1} << 53;
  if (cent > kExakt || cent < -kExakt) return std::nullopt;
  return static_cast<double>(cent) / 100;  // one correctly rounded division, as ToDouble
}

// Base (capped at `grenze`) x rate x faktor / 10^stellen, exact, rounded once half up to
// cents; the rate enters as the decimal its single value shows. A negative rate gives the
// amount without its sign; callers apply it.
double AufCentGerundet(Currency entgelt, float grenze, float satz, int faktor, int stellen) {
  if (satz == 0) return 0;
  if (const auto ganzzahlig = AufCentGanzzahlig(entgelt, grenze, satz, faktor, stellen)) return *ganzzahlig;
  const ExactDecimal lohn = ExactDecimal::FromCurrency(entgelt);
  const ExactDecimal obergrenze = ExactDecimal::FromSingle(grenze);
  const ExactDecimal basis = lohn < obergrenze ? lohn : obergrenze;
  const ExactDecimal betrag =
      (basis * ExactDecimal::FromSingle(satz) * ExactDecimal::FromInt(faktor)).DivPow10(stellen);
  const ExactDecimal gerundet = KaufmaennischAufCent(betrag);
  return (satz < 0 ? -gerundet : gerundet).ToDouble();
}

// Rounds a doubled half up to the next whole currency unit unless its fraction is below 0.01.
double VerdoppeltAufgerundet(double haelfte) { return Int(Add(Mul(int16_t{2}, haelfte), 0.99)); }

// The health rates of a voluntarily or privately insured employee and of the employer's
// subsidy; they enter the half contributions as singles.
struct KVSaetze {
  float arbeitgeber;
  float arbeitnehmer;
};

KVSaetze KVSaetzeBerechnen(const Rechenstand& rs) {
  // The employer pays half of the extra rate from 2019.
  const int16_t zusatzAG = rs.JahrCode > JC(2018) ? 1 : 0;
  const float arbeitgeber = Add(rs.BeitrSatzKV, Mul(zusatzAG, rs.BeitrSatzKVZusatz));

  // Before 2015 the employee bears the 0.9-point special contribution (from July 2005) and
  // no extra rate; from 2015 the extra rate.
  const auto sonderbeitrag = static_cast<int16_t>(rs.KVSonderbeitragBis2014 * rs.KVSonderbeitragAbJuli2005);
  const auto zusatzAN = static_cast<int16_t>(1 - rs.KVSonderbeitragBis2014);
  const double arbeitnehmer = Add(Add(rs.BeitrSatzKV, Mul(0.9, sonderbeitrag)), Mul(zusatzAN, rs.BeitrSatzKVZusatz));
  return {arbeitgeber, static_cast<float>(arbeitnehmer)};
}

void KVBeitraegeSetzen(Rechenstand& rs, int16_t modus, Currency grenze) {
  const KVSaetze satz = KVSaetzeBerechnen(rs);
  const double haelfteAG = ANBeitragsanteil(grenze, rs.BemGrenzeKV, satz.arbeitgeber);
  const double haelfteAN = ANBeitragsanteil(grenze, rs.BemGrenzeKV, satz.arbeitnehmer);
  double zuschuss = 0;
  double beitrag = 0;
  switch (modus) {
    case 1:  // total rounded up, the employer pays half of the exact amount
      zuschuss = haelfteAG;
      beitrag = VerdoppeltAufgerundet(haelfteAN);
      break;
    case 2:  // total rounded up, the employer pays half of the rounded amount
      zuschuss = Div(VerdoppeltAufgerundet(haelfteAG), int16_t{2});
      beitrag = VerdoppeltAufgerundet(haelfteAN);
      break;
    default:  // 3: exact amounts
      // The member's whole contribution on the whole rate, rounded once; the subsidy the
      // employer's share of a compulsory member, rounded on its own.
      zuschuss = haelfteAG;
      beitrag = VollerBeitrag(grenze, rs.BemGrenzeKV, satz.arbeitnehmer);
      break;
  }
  if (rs.BeitrSatzKV == 0) {
    zuschuss = 0;
    beitrag = 0;
  }
  rs.PrivKVZuschuss = static_cast<float>(zuschuss);
  rs.PrivKVBeitrag = static_cast<float>(beitrag);
}

void PVBeitraegeSetzen(Rechenstand& rs, Currency grenze) {
  // The subsidy is the employer's share of a compulsory member: with the Saxony split
  // (FeiertagKomp 2) one point below the rate, halved.
  const float satzAG = Add(Sub(rs.BeitrSatzPV, rs.FeiertagKomp), int16_t{1});
  rs.PrivPVZuschuss = static_cast<float>(ANBeitragsanteil(grenze, rs.BemGrenzePV, satzAG));

  // The member's whole contribution: the rate with the childless surcharge or the children's
  // reduction (the Saxony split moves none of it), on the care ceiling, rounded once; the
  // employee bears what the subsidy leaves.
  const auto anpassung = static_cast<int16_t>(rs.PVZuschlagPflicht * rs.PVKinderlosAb2005);
  const float satz = Add(rs.BeitrSatzPV, Mul(anpassung, rs.PVZuAbschlag));
  rs.PrivPVBeitrag = static_cast<float>(VollerBeitrag(grenze, rs.BemGrenzePV, satz));
  // Without a care rate (before 1995) there is no care amount on either side, Saxony split
  // or not.
  if (rs.BeitrSatzPV == 0) {
    rs.PrivPVZuschuss = 0;
    rs.PrivPVBeitrag = 0;
  }
}

}  // namespace

float DurchschnittlicherZusatzbeitrag(int16_t jahrCode) {
  static constexpr std::array<float, 9> kAb2015{0.9f, 1.1f, 1.1f, 1.0f, 0.9f, 1.1f, 1.3f, 1.3f, 1.6f};  // 2015-2023
  if (jahrCode < JC(2015)) return 0.0f;
  return kAb2015[static_cast<size_t>(std::min(jahrCode - JC(2015), static_cast<int>(kAb2015.size()) - 1))];
}

float KrankenSatzDesGesetzes(int16_t jahrCode, int16_t monat, bool ermaessigt) {
  if (jahrCode < JC(2009)) return 0.0f;
  const bool senkung = (jahrCode == JC(2009) && monat >= 7) || jahrCode == JC(2010);
  if (senkung) return ermaessigt ? 13.4f : 14.0f;
  return ermaessigt ? 14.0f : 14.6f;
}

float KinderlosenzuschlagImDezember(int16_t jahrCode) {
  if (jahrCode < JC(2005)) return 0.0f;
  if (jahrCode < JC(2022)) return 0.25f;
  if (jahrCode == JC(2022)) return 0.35f;
  return PVKinderZuAbschlag(0);  // from July 2023 by the children, childless
}

double ANBeitragsanteil(Currency entgelt, float grenze, float satz) {
  // base x rate / 200 = base x rate x 5 / 1000, exact.
  return AufCentGerundet(entgelt, grenze, satz, 5, 3);
}

double VollerBeitrag(Currency entgelt, float grenze, float satz) {
  // base x rate / 100, exact.
  return AufCentGerundet(entgelt, grenze, satz, 1, 2);
}

float RentenGrenzeAllgemein(const Rechenstand& rs) {
  if (rs.KnappschaftVersichert == 0) return rs.BemGrenzeRV;
  const int jahr = Jahrestabellen::JahrIndex(rs.JahrCode);
  return rs.tabellen.JahrBBGRV[static_cast<size_t>(Jahrestabellen::Index(jahr, rs.BBGGebietRV, 0))];
}

void KVPVMaxbeitraege(Rechenstand& rs, int16_t modus) {
  if (modus == 0) return;
  const Currency grenze = Currency::FromSingle(rs.BemGrenzeKV);
  if (modus >= 1 && modus <= 3) KVBeitraegeSetzen(rs, modus, grenze);
  PVBeitraegeSetzen(rs, grenze);
}

double Kammerbeitragsanteil(Currency betrag, float grenze, float prozent) {
  double anteil = 0;
  if (betrag.ToDouble() < static_cast<double>(grenze)) {
    anteil = Div(Int(Mul(betrag, prozent)), int16_t{100});
  } else {
    anteil = Div(Int(Mul(grenze, prozent)), int16_t{100});  // stays a single
  }
  return std::max(anteil, 0.0);
}

float PVKinderZuAbschlag(int16_t stufe, int16_t /*jahr*/, int16_t /*monat*/) {
  switch (stufe) {
    case 0:
      return 0.6f;  // childless
    case 3:
      return -0.25f;
    case 4:
      return -0.5f;
    case 5:
      return -0.75f;
    case 6:
      return -1.0f;
    default:
      return 0.0f;  // one child (1, 2) or an unknown step
  }
}

std::string PVANhinweistext(const Rechenstand& rs, float zuabschlag, int16_t jahr, int16_t monat) {
  jahr = std::clamp(jahr, kErsterJahrCode, kLetzterJahrCode);
  if (jahr < JC(2023)) return {};
  const std::string zahl = platform::PlainNumberText(Variant(zuabschlag), rs.separators);
  if (zuabschlag > 0) return " PV-AN: + " + zahl + "%";
  // The reductions for children under 25 apply from July 2023.
  if (zuabschlag < 0 && monat >= 7) return " PV-AN: " + zahl + "%";
  return {};
}

}  // namespace tarvex::core
