#include "core/rechnung/einmaljahreslohn.hpp"

#include <algorithm>

#include "core/rechnung/klassensetzer.hpp"
#include "core/tarif/jahreslohnsteuer.hpp"
#include "core/tarif/kalender.hpp"
#include "core/tarif/versorgung_kindergeld.hpp"
#include "platform/numeric/exact_decimal.hpp"

namespace tarvex::core {

namespace {

// A single amount as the cents it shows (its seven digits rounded to cents): a payment of
// 19230.52 is not the binary 19230.5195, a typed 5000 not 4999.9999.
Currency InCent(float betrag) { return platform::ExactDecimal::FromSingle(betrag).RoundHalfUp(2).ToCurrency(); }
Currency InCent(Currency betrag) { return platform::ExactDecimal::FromCurrency(betrag).RoundHalfUp(2).ToCurrency(); }

Currency Mal(int64_t n, Currency betrag) { return Currency::FromRaw(n * betrag.Raw()); }

// The year's wage tax takes one annual wage: its allowances, the wage left and the lump sums.
Jahreslohnteile Teile(const Rechenstand& rs, Currency brutto) {
  const int16_t jahr = rs.JahrCode;
  const Currency null{};
  const Currency versorgung = rs.VersorgBezug > 0 ? Mal(12, InCent(rs.VersorgBezug)) : null;
  Jahresabzuege a;
  const int16_t alter64 = AltersentlastungImJahr(jahr, rs.Alter64, rs.GeburtsjahrIndex);
  if (rs.VersorgBezug > 0 || alter64 == 1) {
    a = VersorgungsabzuegeDesJahres(jahr, rs.LStKlasse, alter64, brutto, versorgung, rs.VersorgBeginnIndex,
                                    rs.GeburtsjahrIndex, rs.VersorgSonderzahlung, rs.VersorgBezugJan);
  }
  // The tax-card allowance of the year, once.
  const Currency nachAbzug = std::max(brutto - a.freibetrag - a.entlastung - InCent(rs.JahresFreibetrag), null);

  Jahreslohnteile t;
  t.lohn = std::max(nachAbzug - a.zuschlag, null);
  t.vorsorgelohn = jahr >= JC(2010) ? brutto : std::max(brutto - a.freibetrag - a.entlastung, null);
  if (jahr >= JC(2005) && rs.VersorgBezug > 0 && rs.LStKlasse < 6) {
    // The 102 on the pensions left after the allowance and its surcharge, the employee lump sum
    // on the rest of the wage.
    const float grundbetrag = ArbeitnehmerpauschbetragDesJahres(rs, jahr);
    t.pauschbetraege = PauschbetraegeMitVersorgung(jahr, grundbetrag, a.versorgungRest - a.zuschlag,
                                                   std::max(nachAbzug - a.versorgungRest, null));
  }
  return t;
}

// The annual wage of the year without the payment, before the allowances.
Currency EinmalJahresbrutto(const Rechenstand& rs) {
  const Currency monat = rs.StPflVorFreibetraegen;
  if (rs.EZModus == 0) return Mal(12, monat);
  // The pay so far as typed, the months still to come at this month's pay and the earlier
  // one-off payments of the year.
  const int64_t kommend = 13 - std::clamp<int64_t>(rs.RechenMonat, 1, 12);
  return InCent(rs.SteuerBruttoBisher) + Mal(kommend, monat) + InCent(rs.EinmalBisher);
}

}  // namespace

Einmaljahreslohn EinmalJahreslohn(const Rechenstand& rs, double pauschalKorrektur) {
  const Currency ohne = EinmalJahresbrutto(rs);
  Currency mit = ohne + InCent(rs.EZBetrag);
  // A premium paid out of the payment under salary waiver has left the month's pay already.
  if (rs.DVVerzicht != 1) mit = mit + Currency::FromDouble(pauschalKorrektur);

  Einmaljahreslohn j;
  j.ohne = Teile(rs, ohne);
  j.mit = Teile(rs, mit);
  j.massstab = j.mit;
  const Currency kinder = InCent(rs.KfbSummeJahr);
  j.massstab.lohn = j.mit.lohn - kinder;
  j.massstab.vorsorgelohn = j.mit.vorsorgelohn - kinder;
  return j;
}

}  // namespace tarvex::core
