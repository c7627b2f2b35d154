#include "core/tarif/lohnsteuer56.hpp"

#include <algorithm>
#include <array>

#include "core/tarif/einkommensteuertarif.hpp"
#include "core/tarif/kalender.hpp"
#include "core/tarif/stufentarif.hpp"
#include "core/tarif/tarifformen.hpp"
#include "platform/numeric/rounding.hpp"

namespace tarvex::core {

using platform::ExactDecimal;
using platform::Int;
using platform::Op;

namespace {

// ---- 1992 to 1999: the step up to one limit L, the top rate above it. ----

struct Regel56Alt {
  int16_t von, bis;
  float grenze;        // L
  float eingangssatz;  // the least tax as a share of the income
};

constexpr std::array<Regel56Alt, 4> kAlteRegeln{{
    {92, 95, 60048, 0.19f},
    {96, 97, 62856, 0.259f},
    {98, 98, 63342, 0.259f},
    {99, 99, 64476, 0.239f},
}};
constexpr float kSpitzensatzAlt = 0.53f;

// ---- From 2000: the step at the income or at the limits W1, W2 and from 2007 W3. ----

struct Grenzen56 {
  int16_t von, bis;
  int16_t abMonat;  // 2022: the row applies from this calculation month
  int16_t w1;
  float w2;
  int32_t w3;  // 0: no W3
  float satz;  // rate above W1 and W2
};

constexpr std::array<Grenzen56, 20> kGrenzen{{
    {100, 100, 0, 17118, 57348, 0, 0.51f},
    {101, 101, 0, 17442, 53784, 0, 0.485f},
    {102, 103, 0, 8946, 27306, 0, 0.485f},
    {104, 104, 0, 9228, 26072, 0, 0.45f},
    {105, 106, 0, 9144, 25812, 0, 0.42f},
    {107, 108, 0, 9144, 25812, 200000, 0.42f},
    {109, 109, 0, 9225, 26276, 200320, 0.42f},
    {110, 112, 0, 9429, 26441, 200584, 0.42f},
    {113, 113, 0, 9550, 26441, 200584, 0.42f},
    {114, 114, 0, 9763, 26441, 200584, 0.42f},
    {115, 115, 0, 9873, 26441, 200584, 0.42f},
    {116, 116, 0, 10070, 26832, 203557, 0.42f},
    {117, 117, 0, 10240, 27029, 205043, 0.42f},
    {118, 118, 0, 10440, 27475, 208426, 0.42f},
    {119, 119, 0, 10635, 27980, 212261, 0.42f},
    {120, 120, 0, 10898, 28526, 216400, 0.42f},
    {121, 121, 0, 11237, 28959, 219690, 0.42f},
    {122, 122, 0, 11480, 29298, 222260, 0.42f},
    // W1 follows the basic allowance that rose from June 2022.
    {122, 122, 6, 11793, 29298, 222260, 0.42f},
    {123, 123, 0, 12485, 31404, 222260, 0.42f},
}};
constexpr double kSatzUeberW3 = 0.45;

template <class Zeile, std::size_t N>
const Zeile& ZeileDesJahres(const std::array<Zeile, N>& tabelle, int16_t jahr) {
  for (const auto& z : tabelle) {
    if (jahr >= z.von && jahr <= z.bis) return z;
  }
  return tabelle.back();
}

const Grenzen56& GrenzenDesJahres(const Rechenstand& rs, int16_t jahr) {
  const Grenzen56* gefunden = &kGrenzen.front();
  for (const auto& g : kGrenzen) {
    if (jahr >= g.von && jahr <= g.bis && rs.RechenMonat >= g.abMonat) gefunden = &g;
  }
  return *gefunden;
}

Variant Plus(const Variant& a, const Variant& b) { return platform::Apply(Op::Add, a, b); }
Variant Minus(const Variant& a, const Variant& b) { return platform::Apply(Op::Sub, a, b); }
Variant Mal(const Variant& a, const Variant& b) { return platform::Apply(Op::Mul, a, b); }

// Int of a number, keeping its type.
Variant Ganz(const Variant& v) {
  switch (v.kind()) {
    case Variant::Kind::Single:
      return Int(v.AsSingle());
    case Variant::Kind::Currency:
      return Int(v.AsCurrency());
    case Variant::Kind::Double:
      return Int(v.AsDouble());
    default:
      return v;
  }
}

Variant Lohnsteuer56Alt(const Rechenstand& rs, const Variant& einkommen, int16_t jahr) {
  if (einkommen.ToDouble() <= 0) return int16_t{0};
  const Regel56Alt& r = ZeileDesJahres(kAlteRegeln, jahr);
  const float x = std::min(tarif::AlsSingle(einkommen), r.grenze);
  const auto tarif = [&](double v) { return Int(Einkommensteuertarif(rs, v, jahr, 1, rs.FaktorverfWert).steuer); };
  const double d = 2 * (tarif(1.25 * x) - tarif(0.75 * x));
  // The rate's single value times the income without rounding in between (0.19 x 1000 = 189.99...).
  const float m = static_cast<float>(Int(static_cast<long double>(r.eingangssatz) * x));
  if (d < m) return m;
  if (einkommen.ToDouble() > r.grenze) {
    return Ganz(Plus(Mal(Minus(einkommen, r.grenze), kSpitzensatzAlt), d));
  }
  return d;
}

// 2000 to 2005: the income's own type decides the precision of its products with the rate.
Variant Lohnsteuer56Binaer(const Rechenstand& rs, const Variant& einkommen, int16_t jahr) {
  const Grenzen56& g = GrenzenDesJahres(rs, jahr);
  const double e = einkommen.ToDouble();
  if (e > g.w2) {
    const Variant st = Klasse56Stufe(rs, g.w2, jahr);
    return Ganz(Plus(Mal(Minus(einkommen, g.w2), g.satz), st));
  }
  const Variant vergl = Klasse56Stufe(rs, tarif::AlsSingle(einkommen), jahr);
  if (e <= g.w1) return vergl;
  const Variant st1 = Klasse56Stufe(rs, g.w1, jahr);
  const float hoch = static_cast<float>(Ganz(Plus(Mal(Minus(einkommen, g.w1), g.satz), st1)).ToDouble());
  return hoch < vergl.ToDouble() ? hoch : static_cast<float>(vergl.ToDouble());
}

// From 2006: whole step values plus exact products with 0.42 and 0.45, each floored.
Variant Lohnsteuer56Exakt(const Rechenstand& rs, const Variant& einkommen, int16_t jahr) {
  const Grenzen56& g = GrenzenDesJahres(rs, jahr);
  const ExactDecimal x = tarif::Exakt(einkommen);
  const ExactDecimal satz = ExactDecimal::FromSingle(g.satz);
  const auto anteil = [](const ExactDecimal& s, const ExactDecimal& betrag) { return (s * betrag).Floor(); };
  const auto stufe = [&](const Variant& v) { return tarif::Exakt(Klasse56Stufe(rs, v, jahr)); };

  const ExactDecimal w1 = ExactDecimal::FromInt(g.w1);
  const ExactDecimal w2 = ExactDecimal::FromInt(static_cast<int64_t>(g.w2));
  const ExactDecimal w3 = ExactDecimal::FromInt(g.w3);
  if (x > w2) {
    const ExactDecimal st = stufe(g.w2);
    if (g.w3 != 0 && x > w3) {
      return (st + anteil(satz, w3 - w2) + anteil(tarif::Exakt(kSatzUeberW3), x - w3)).ToDouble();
    }
    return (st + anteil(satz, x - w2)).ToDouble();
  }
  const Variant vergl = Klasse56Stufe(rs, tarif::AlsSingle(einkommen), jahr);
  if (x <= w1) return vergl;
  const ExactDecimal hoch = stufe(g.w1) + anteil(satz, x - w1);
  return static_cast<float>(std::min(hoch, tarif::Exakt(vergl)).ToDouble());
}

}  // namespace

Lohnsteuer56Ergebnis Lohnsteuer56(const Rechenstand& rs, const Variant& einkommen, int16_t jahr) {
  jahr = tarif::BegrenzterJahrCode(jahr);
  if (jahr <= JC(1999)) return {Lohnsteuer56Alt(rs, einkommen, jahr), einkommen};

  // 2001 to 2003 the callers pass the start of a table step; the tax is that of its middle.
  Variant e = einkommen;
  if (jahr == JC(2001)) e = Plus(einkommen, int16_t{27});
  if (jahr == JC(2002) || jahr == JC(2003)) e = Plus(einkommen, int16_t{18});
  // No income bears no tax; an income of 0 in 2001-2003 is the first step, taxed at its
  // middle like every other.
  if (jahr <= JC(2009) && e.ToDouble() <= 0) return {int16_t{0}, e};

  if (jahr <= JC(2005)) return {Lohnsteuer56Binaer(rs, e, jahr), e};
  return {Lohnsteuer56Exakt(rs, e, jahr), e};
}

}  // namespace tarvex::core
