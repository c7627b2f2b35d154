#include "core/rechnung/einmalzahlung.hpp"

#include <algorithm>

#include "core/rechnung/vierprozentgrenze.hpp"
#include "core/tarif/beitraege.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/number_format.hpp"

namespace tarvex::core {

namespace {

using platform::Add;
using platform::Apply;
using platform::Mul;
using platform::Op;
using platform::Sub;

// A number stored into a single-precision variable.
float AlsSingle(const Variant& wert) { return static_cast<float>(wert.ToDouble()); }

// Whether a currency value is not above a single, compared exactly.
bool NichtUeber(Currency betrag, float grenze) {
  return static_cast<long double>(betrag.Raw()) <=
         static_cast<long double>(grenze) * static_cast<long double>(Currency::kScale);
}

// The part of the payment above the pro-rata annual ceiling (negative while there is room).
// Mode 0 takes the year so far as `monate` times this month's full pay; mode 1 takes the
// pay before this month plus this month's pay up to the ceiling, against a ceiling of
// `svtage` / 30 months. Any other mode applies no ceiling.
float Ueberschuss(float zahlung, Currency entgelt, float grenze, int16_t monate, int16_t modus, int32_t svtage,
                  float bisher) {
  const Variant monatsanteil = NichtUeber(entgelt, grenze) ? Variant(entgelt) : Variant(grenze);
  switch (modus) {
    case 0: {
      const Currency jahr = Mul(monate, entgelt);
      const Currency grenzeJahr = Currency::FromSingle(Mul(monate, grenze));
      return AlsSingle(Variant(jahr + Currency::FromSingle(zahlung) - grenzeJahr));
    }
    case 1: {
      // Days in 32 bits: a long year-to-date count never overflows.
      const int32_t tageMal12 = Mul(svtage, int32_t{12});
      const Variant anteiligeGrenze =
          Apply(Op::Div, Apply(Op::Mul, Variant(tageMal12), Variant(grenze)), Variant(int16_t{360}));
      Variant summe = Apply(Op::Add, monatsanteil, Variant(bisher));
      summe = Apply(Op::Add, summe, Variant(zahlung));
      summe = Apply(Op::Sub, summe, anteiligeGrenze);
      return AlsSingle(summe);
    }
    default:
      return 0;
  }
}

std::string FestZweiStellen(const Variant& wert, const Rechenstand& rs) {
  return platform::FormatNumber(wert, "Fixed", rs.separators);
}

}  // namespace

bool DVAusEinmalzahlung(const Rechenstand& rs) { return rs.DVVerzicht == 0 && rs.EZBetrag > 0; }

bool DVNebenDemMonatslohnGedeckelt(const Rechenstand& rs) {
  return rs.DVVerzicht == 0 && rs.DVBegrenzen == 1 && !DVAusEinmalzahlung(rs);
}

float DVUeberGrenzeImMonat(const Rechenstand& rs) {
  const float ueberschuss = DVNebenDemMonatslohnGedeckelt(rs) ? Sub(rs.DVBeitrag, rs.DVGrenzeMonat) : 0.0f;
  return ueberschuss > 0 ? ueberschuss : 0.0f;
}

DVTeileAusEinmalzahlung DVFreiAusEinmalzahlung(const Rechenstand& rs) {
  if (!DVAusEinmalzahlung(rs)) return {};
  DVTeileAusEinmalzahlung t;
  if (rs.DVNeuesRecht == 0) {
    t.steuerfrei = t.svfrei = rs.DVBeitragGekappt;
  } else if (rs.DVBegrenzen == 1) {
    const double vierProzentJahr = Mul(int16_t{12}, VierProzentGrenze(rs));
    const bool nurSteuerfrei = rs.DVNurSteuerfrei == 1;
    const double grenze = Add(nurSteuerfrei ? 0.0 : vierProzentJahr, AufstockungJahrDerZusage(rs));
    t.steuerfrei = static_cast<float>(std::min<double>(rs.DVBeitrag, grenze));
    t.svfrei = nurSteuerfrei ? 0.0f : static_cast<float>(std::min<double>(t.steuerfrei, vierProzentJahr));
  } else {
    t.steuerfrei = rs.DVBeitrag;
    t.svfrei = rs.DVNurSteuerfrei == 1 ? 0.0f : rs.DVBeitrag;
  }
  t.steuerfrei = std::min(t.steuerfrei, rs.EZBetrag);
  t.svfrei = std::min(t.svfrei, rs.EZBetrag);
  return t;
}

Variant Einmalbeitrag(float zahlung, Currency entgelt, float satz, float grenze, int16_t monate, int16_t modus,
                      int32_t svtage, float bisher) {
  const float u = Ueberschuss(zahlung, entgelt, grenze, monate, modus, svtage, bisher);
  const Currency basis =
      u > 0 ? Currency::FromSingle(zahlung) - Currency::FromSingle(u) : Currency::FromSingle(zahlung);
  // The ceiling argument lies above any base, so it never caps.
  const double beitrag = ANBeitragsanteil(basis, Add(zahlung, int16_t{1000}), satz);
  if (Sub(zahlung, u) < 0) return int16_t{0};
  return beitrag;
}

Variant EinmalSVanteil(float zahlung, Currency entgelt, float /*satz*/, float grenze, int16_t monate, int16_t modus,
                       int32_t svtage, float bisher) {
  const float u = Ueberschuss(zahlung, entgelt, grenze, monate, modus, svtage, bisher);
  const float rest = Sub(zahlung, u);
  if (rest < 0) return int16_t{0};
  return u > 0 ? rest : zahlung;
}

float EinmalUeberschuss(float zahlung, Currency entgelt, float grenze, int16_t monate, int16_t modus, int32_t svtage,
                        float bisher) {
  return Ueberschuss(zahlung, entgelt, grenze, monate, modus, svtage, bisher);
}

void Einmalanzeige(Rechenkontext& k) {
  auto& einmal = k.lohn.Einmal;
  if (!(k.rs.EZBetrag > 0)) {
    const std::string null = FestZweiStellen(Variant(int16_t{0}), k.rs);
    for (int i = 0; i <= 7; ++i) {
      einmal(i).SetVisible(false);
      einmal(i).SetCaption(null);
    }
    return;
  }
  for (int i = 0; i <= 7; ++i) einmal(i).SetVisible(true);
  einmal(0).SetCaption(FestZweiStellen(Variant(k.rs.EZBetrag), k.rs) + " +");
  const float teile[] = {k.lohn.EinmalSteuer, k.lohn.EinmalSoli, k.lohn.EinmalKiSt, k.lohn.EinmalKV,
                         k.lohn.EinmalRV,     k.lohn.EinmalAV,   k.lohn.EinmalPV};
  for (int i = 1; i <= 7; ++i) einmal(i).SetCaption(FestZweiStellen(Variant(teile[i - 1]), k.rs));
}

}  // namespace tarvex::core
