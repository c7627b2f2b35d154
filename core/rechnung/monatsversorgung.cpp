#include "core/rechnung/monatsversorgung.hpp"

#include "core/rechnung/klassensetzer.hpp"
#include "core/tarif/kalender.hpp"
#include "core/tarif/versorgung_kindergeld.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/exact_decimal.hpp"
#include "platform/numeric/rounding.hpp"

namespace tarvex::core {

namespace {

using platform::Add;
using platform::Div;
using platform::Int;
using platform::Mul;
using platform::Sub;

// From 2006 the allowance, its surcharge and the age relief enter the year exact in cents, as
// the official program takes them, and with pension payments they set the lump sums.
void Ab2006(const Rechenstand& rs, int16_t klasse, int16_t alter64, Currency monatslohn, float jahresfreibetrag,
            Monatsversorgung& v) {
  const Versorgungsabzuege a =
      VersorgungsabzuegeAb2006(rs.JahrCode, klasse, alter64, rs.VersorgBezug, monatslohn, rs.VersorgBeginnIndex,
                               rs.GeburtsjahrIndex, rs.VersorgSonderzahlung, rs.VersorgBezugJan);
  v.exakt = true;
  v.abzugMonat = a.monatlich;
  v.abzugJahr = a.jaehrlich;
  v.zuschlag = a.zuschlag;
  if (!(rs.VersorgBezug > 0)) return;
  // The rest of the wage: the year's wage after the allowance, the relief and the tax-card
  // allowance, less the year's pension after the allowance.
  const float monatsZuschlag = rs.JahrCode < JC(2008) ? 0.0067f : 0.0f;
  const Currency monat = Sub(monatslohn, JahresfreibetragMonat(rs.JahrCode, jahresfreibetrag)) - a.monatlich;
  const Currency zwoelf = Mul(Add(monat, monatsZuschlag), int16_t{12});
  Currency jahr = platform::ExactDecimal::FromCurrency(zwoelf).Floor(2).ToCurrency() - a.jaehrlich;
  if (rs.JahrCode >= JC(2007)) jahr = Sub(jahr, jahresfreibetrag);
  const Currency versorgungRest = a.versorgungJahr - a.zuschlag;
  v.pauschbetraege = PauschbetraegeMitVersorgung(rs.JahrCode, Arbeitnehmerpauschbetrag(rs.JahrCode, rs.RechenMonat),
                                                 versorgungRest, jahr - a.versorgungJahr);
}

}  // namespace

float JahresfreibetragMonat(int16_t jahr, float jahresfreibetrag) {
  if (jahr >= JC(2007)) return 0.0f;
  return Div(Int(Div(Mul(jahresfreibetrag, int16_t{100}), int16_t{12})), int16_t{100});
}

Monatsversorgung MonatsversorgungBerechnen(const Rechenstand& rs, int16_t klasse, Currency monatslohn,
                                           float jahresfreibetrag) {
  Monatsversorgung v;
  // The age relief where the tick and the stated birth year give it in this year.
  const int16_t alter64 = AltersentlastungImJahr(rs.JahrCode, rs.Alter64, rs.GeburtsjahrIndex);
  if (!(rs.VersorgBezug > 0 || alter64 == 1)) return v;
  if (rs.JahrCode >= JC(2006)) Ab2006(rs, klasse, alter64, monatslohn, jahresfreibetrag, v);
  if (rs.JahrCode == JC(2005) && rs.VersorgBezug > 0) {
    v.pauschbetraege =
        MitVersorgungsanteil(rs.VersorgBezug, monatslohn, Arbeitnehmerpauschbetrag(rs.JahrCode, rs.RechenMonat));
  }
  v.alterFreiMonat = static_cast<float>(
      Versorgungsfreibetragrechnen(rs.JahrCode, klasse, alter64, rs.VersorgBezug, monatslohn, rs.VersorgBeginnIndex,
                                   rs.GeburtsjahrIndex, rs.VersorgSonderzahlung, rs.VersorgBezugJan));
  return v;
}

}  // namespace tarvex::core
