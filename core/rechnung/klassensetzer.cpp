#include "core/rechnung/klassensetzer.hpp"

#include <algorithm>

#include "core/rechnung/eingabewirkung.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/kalender.hpp"
#include "platform/forms/event.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/exact_decimal.hpp"

namespace tarvex::core {

namespace {

using platform::Mul;

constexpr int16_t kDezember = 12;

bool Konstantsatz(const Rechenstand& rs) { return rs.AnfSteuAktiv != 0; }

}  // namespace

int16_t ExistenzminimumAusInKlasse(const Rechenstand& rs, int16_t klasse) {
  if (klasse >= 5) return 1;
  return rs.LStKlasse <= 4 ? rs.ExistenzminimumAus : int16_t{0};
}

float Arbeitnehmerpauschbetrag(int16_t jahr, int16_t monat) {
  if (jahr < JC(2002)) return 2000.0f;  // DM
  if (jahr <= JC(2003)) return 1044.0f;
  if (jahr <= JC(2011)) return jahr == JC(2011) && monat == kDezember ? 1880.0f : 920.0f;
  if (jahr <= JC(2021)) return 1000.0f;
  if (jahr == JC(2022)) return monat > 5 ? 1200.0f : 1000.0f;
  return 1230.0f;
}

float MitVersorgungsanteil(float versorgung, Currency monatslohn, float grundbetrag) {
  if (versorgung == 0.0f) return grundbetrag;
  const float lohn = static_cast<float>(monatslohn.ToDouble());
  const float pauschbetrag = versorgung > 0.0f ? 102.0f : 0.0f;
  return lohn > versorgung ? grundbetrag + pauschbetrag : pauschbetrag;
}

void Klassenfreibetraegesetzen(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  const int16_t klasse = rs.LStKlasse;
  rs.KfbFaktor = KfbFaktorZuKlasse(klasse);
  rs.SAFaktor = SAFaktorZuKlasse(klasse, rs.JahrCode);
  rs.EntlastBetrag = EntlastBetragZuKlasse(klasse, rs.JahrCode);
  Werbungskostensetzen(k);

  // Basic allowance: doubled for the joint assessment of class III, none in V and VI.
  int16_t grundFaktor = klasse >= 5 ? 0 : klasse == 3 ? 2 : 1;
  if (Konstantsatz(rs)) {
    // The constant rate replaces the tariff: no allowance of any kind. The child option goes
    // to none first, with what choosing it states, before the allowances are cleared; the
    // option shows it without its click.
    if (!k.lohn.Kinder(0).value()) {
      rs.KfbZahl = 0;
      k.lohn.MehrKind.SetVisible(false);
      if (klasse != 5 && rs.KindergeldNetto == -1) rs.NettoBeAbzug[2] = Kindergeld(rs);
      k.lohn.PVP.SetEnabled(true);
      const platform::SilentEvents zeigen;
      k.lohn.Kinder(0).SetValue(true);
    }
    rs.GrundFBKlasse = 0.0f;
    rs.WKPauschbetrag = 0.0f;
    rs.EntlastBetrag = 0.0f;
    rs.SAFaktor = 0;
    rs.KfbFaktor = 0;
    grundFaktor = 0;
  }
  rs.GrundFBKlasse = Mul(grundFaktor, rs.GrundFB);

  // December 2015 shows the allowances of the whole year's retroactive computation.
  if (rs.JahrCode == JC(2015) && rs.RechenMonat == kDezember) {
    const int16_t entlastung = klasse == 2 ? 1908 : 0;
    k.lohn.Haushaltsfreibetrag.SetCaption(Betragstext_ganz(rs, entlastung));
    k.lohn.Grundfreibetrag.SetCaption(Betragstext_ganz(rs, int16_t{8472}));
  } else {
    k.lohn.Haushaltsfreibetrag.SetCaption(Betragstext_ganz(rs, rs.EntlastBetrag));
    k.lohn.Grundfreibetrag.SetCaption(Betragstext_ganz(rs, rs.GrundFBKlasse));
  }
  k.lohn.Sonderausgaben.SetCaption(Betragstext_ganz(rs, Mul(rs.SAFaktor, rs.SAPauschbetrag)));

  k.fenster.Kinderfreibetrag_anzeigen();
}

void Werbungskostensetzen(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  if (rs.LStKlasse == 6) {
    rs.WKPauschbetrag = 0.0f;
  } else {
    const float grundbetrag = Arbeitnehmerpauschbetrag(rs.JahrCode, rs.RechenMonat);
    rs.WKPauschbetrag =
        rs.JahrCode < JC(2005) ? grundbetrag : MitVersorgungsanteil(rs.VersorgBezug, rs.StPflMonatslohn, grundbetrag);
  }
  if (Konstantsatz(rs)) rs.WKPauschbetrag = 0.0f;
  k.lohn.Werbungskosten.SetCaption(Betragstext_ganz(rs, rs.WKPauschbetrag));
}

float PauschbetraegeMitVersorgung(int16_t jahr, float grundbetrag, Currency versorgungRest, Currency lohnRest) {
  // A capped lump sum takes whole euros as the official program of the year does: cut down
  // up to 2008; from 2009 the employee lump sum is rounded up, from 2010 the 102 as well.
  const auto gekappt = [](Currency betrag, float hoechst, bool aufrunden) {
    if (!(betrag > Currency{})) return 0.0f;
    const platform::ExactDecimal exakt = platform::ExactDecimal::FromCurrency(betrag);
    const double euro = (aufrunden ? exakt.Ceil(0) : exakt.Floor(0)).ToDouble();
    return static_cast<float>(std::min(euro, static_cast<double>(hoechst)));
  };
  return gekappt(versorgungRest, 102.0f, jahr >= JC(2010)) + gekappt(lohnRest, grundbetrag, jahr >= JC(2009));
}

void Werbungskosten_mitVersorgung(Rechenkontext& k, float pauschbetraege) {
  Rechenstand& rs = k.rs;
  if (rs.LStKlasse == 6 || Konstantsatz(rs)) return;
  rs.WKPauschbetrag = pauschbetraege;
  k.lohn.Werbungskosten.SetCaption(Betragstext_ganz(rs, rs.WKPauschbetrag));
}

}  // namespace tarvex::core
