#include "core/tarif/stufentarif.hpp"

#include <algorithm>
#include <array>
#include <bit>

#include "core/tarif/einkommensteuertarif.hpp"
#include "core/tarif/gemerkt.hpp"
#include "core/tarif/kalender.hpp"
#include "core/tarif/tarifformen.hpp"
#include "platform/numeric/rounding.hpp"

namespace tarvex::core {

using platform::ExactDecimal;
using platform::Int;

namespace {

// The step-wise tariffs of 2001 to 2005 as the wage-tax program flow computes them: zone 1
// and 2 stepped quadratic (every product cut to three decimals), zone 3 stepped linear.
// Each zone runs up to and including its limit.
struct Stufentarif {
  int32_t steuerfreiBis, zone1Bis, zone2Bis;
  int32_t b1, k1, l1;
  int32_t b2, k2, l2, c2;
  int32_t r3, c3;
};

constexpr Stufentarif kTarif2001{14093, 18089, 107567, 14040, 387890, 1990, 18036, 142490, 2300, 857, 485, 19299};
constexpr Stufentarif kTarif2002_03{7235, 9251, 55007, 7200, 768850, 1990, 9216, 278650, 2300, 432, 485, 9872};
constexpr Stufentarif kTarif2004{7664, 12739, 52151, 7664, 793100, 1600, 12739, 265780, 2405, 1016, 450, 8845};
constexpr Stufentarif kTarif2005{7664, 12739, 52151, 7664, 883740, 1500, 12739, 228740, 2397, 989, 420, 7914};

Variant Gestuft(const Stufentarif& t, const Variant& einkommen) {
  const double x = tarif::AlsSingle(einkommen);
  if (x <= t.steuerfreiBis) return int16_t{0};
  double d;
  if (x <= t.zone1Bis) {
    d = tarif::Stufenform(t.k1, t.l1, 0, tarif::Zonenabstand(x, t.b1));
  } else if (x <= t.zone2Bis) {
    d = tarif::Stufenform(t.k2, t.l2, t.c2, tarif::Zonenabstand(x, t.b2));
  } else {
    d = tarif::Linearform(t.r3, t.c3, x);
  }
  return Int(std::max(d, 0.0));
}

// From 2006 the step takes the year's income-tax tariff in exact arithmetic.
Variant ExakterTarif(const Rechenstand& rs, const Variant& einkommen, int16_t jahr) {
  const auto t = EinkommensteuertarifExakt(rs, tarif::Exakt(tarif::AlsSingle(einkommen)), jahr);
  if (!t) return int16_t{0};
  return t->ToDouble();
}

// The members other than 2022 read no state; they evaluate the tariff with a blank one.
const Rechenstand& OhneMonat() {
  static const Rechenstand leer;
  return leer;
}

// The entry rate: the least tax of classes V and VI as a share of the income.
float Eingangssatz(int16_t jahr) {
  if (jahr <= JC(1999)) return 0.0f;
  if (jahr == JC(2000)) return 0.229f;
  if (jahr <= JC(2003)) return 0.199f;
  if (jahr == JC(2004)) return 0.16f;
  if (jahr <= JC(2008)) return 0.15f;
  return 0.14f;
}

// The tariff of the step for an income v, up to 2005 as the year's step-wise member.
double TarifDerStufe(const Rechenstand& rs, const Variant& v, int16_t jahr) {
  if (jahr <= JC(2000)) return Int(Einkommensteuertarif(rs, v.ToDouble(), jahr, 1, rs.FaktorverfWert).steuer);
  switch (jahr) {
    case JC(2001):
      return Tarif2001(v).ToDouble();
    case JC(2002):
    case JC(2003):
      return Tarif2002_03(v).ToDouble();
    case JC(2004):
      return Tarif2004(v).ToDouble();
    default:
      return Tarif2005_06(v, jahr).ToDouble();
  }
}

// D = 2 x (T(1.25 x) - T(0.75 x)) from 2006: the two products and the tariffs are exact.
double StufeExakt(const Rechenstand& rs, const Variant& einkommen, int16_t jahr) {
  const ExactDecimal x = tarif::Exakt(einkommen);
  const auto tarifwert = [&](int64_t prozent) {
    const ExactDecimal anteil = ExactDecimal::FromInt(prozent).DivPow10(2);
    return EinkommensteuertarifExakt(rs, x * anteil, jahr).value_or(ExactDecimal{});
  };
  return (ExactDecimal::FromInt(2) * (tarifwert(125) - tarifwert(75))).ToDouble();
}

// The exact step reads nothing but the year, the calculation month (the 2022 tariff changed
// in June) and the income, which an amount in currency gives as its ten-thousandths and any
// other number as its double. A recomputation asks for the steps at the year's limits W1 and
// W2 and for the annual pay without the one-off payment again and again, and a search
// recomputes hundreds of times: the last results are kept (per thread).
double StufeExaktGemerkt(const Rechenstand& rs, const Variant& einkommen, int16_t jahr) {
  struct Schluessel {
    int16_t jahr, monat;
    bool waehrung;
    uint64_t bits;
    bool operator==(const Schluessel&) const = default;
  };
  const bool waehrung = einkommen.kind() == Variant::Kind::Currency;
  const uint64_t bits =
      waehrung ? static_cast<uint64_t>(einkommen.AsCurrency().Raw()) : std::bit_cast<uint64_t>(einkommen.ToDouble());
  const Schluessel schluessel{jahr, rs.RechenMonat, waehrung, bits};
  const uint64_t streuwert =
      bits ^ (static_cast<uint64_t>(jahr) << 48) ^ (static_cast<uint64_t>(rs.RechenMonat) << 56) ^ (waehrung ? 1 : 0);
  return tarif::Gemerkt<Schluessel, double>(schluessel, streuwert, [&] { return StufeExakt(rs, einkommen, jahr); });
}

// D = 2 x (T(1.25 x) - T(0.75 x)).
double Stufe(const Rechenstand& rs, const Variant& einkommen, int16_t jahr) {
  if (jahr >= JC(2006)) return StufeExaktGemerkt(rs, einkommen, jahr);
  const Variant oben = platform::Apply(platform::Op::Mul, Variant(1.25), einkommen);
  const Variant unten = platform::Apply(platform::Op::Mul, Variant(0.75), einkommen);
  return 2 * (TarifDerStufe(rs, oben, jahr) - TarifDerStufe(rs, unten, jahr));
}

}  // namespace

Variant Klasse56Stufe(const Rechenstand& rs, const Variant& einkommen, int16_t jahr) {
  jahr = tarif::BegrenzterJahrCode(jahr);
  if (einkommen.ToDouble() <= 0) return int16_t{0};
  const double d = Stufe(rs, einkommen, jahr);
  const float m = Int(tarif::AlsSingle(einkommen) * Eingangssatz(jahr));
  if (m > d) return m;
  return d;
}

Variant Tarif2001(const Variant& einkommen) { return Gestuft(kTarif2001, einkommen); }
Variant Tarif2002_03(const Variant& einkommen) { return Gestuft(kTarif2002_03, einkommen); }
Variant Tarif2004(const Variant& einkommen) { return Gestuft(kTarif2004, einkommen); }

Variant Tarif2005_06(const Variant& einkommen, int16_t jahr) {
  if (jahr <= JC(2005)) return Gestuft(kTarif2005, einkommen);
  return ExakterTarif(OhneMonat(), einkommen, 106);
}

Variant Tarif2007_08(const Variant& einkommen) { return ExakterTarif(OhneMonat(), einkommen, 107); }
Variant Tarif2009(const Variant& einkommen) { return ExakterTarif(OhneMonat(), einkommen, 109); }
Variant Tarif2010_12(const Variant& einkommen) { return ExakterTarif(OhneMonat(), einkommen, 110); }
Variant Tarif2013(const Variant& einkommen) { return ExakterTarif(OhneMonat(), einkommen, 113); }
Variant Tarif2014(const Variant& einkommen) { return ExakterTarif(OhneMonat(), einkommen, 114); }
Variant Tarif2015(const Variant& einkommen) { return ExakterTarif(OhneMonat(), einkommen, 115); }
Variant Tarif2016(const Variant& einkommen) { return ExakterTarif(OhneMonat(), einkommen, 116); }
Variant Tarif2017(const Variant& einkommen) { return ExakterTarif(OhneMonat(), einkommen, 117); }
Variant Tarif2018(const Variant& einkommen) { return ExakterTarif(OhneMonat(), einkommen, 118); }
Variant Tarif2019(const Variant& einkommen) { return ExakterTarif(OhneMonat(), einkommen, 119); }
Variant Tarif2020(const Variant& einkommen) { return ExakterTarif(OhneMonat(), einkommen, 120); }
Variant Tarif2021(const Variant& einkommen) { return ExakterTarif(OhneMonat(), einkommen, 121); }
Variant Tarif2022(const Rechenstand& rs, const Variant& einkommen) { return ExakterTarif(rs, einkommen, 122); }
Variant Tarif2023(const Variant& einkommen) { return ExakterTarif(OhneMonat(), einkommen, 123); }

}  // namespace tarvex::core
