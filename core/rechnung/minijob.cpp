#include "core/rechnung/minijob.hpp"

#include <algorithm>
#include <utility>

#include "core/rechnung/einmalzahlung.hpp"
#include "core/rechnung/ergebnisse.hpp"
#include "core/rechnung/sv_beitraege.hpp"
#include "core/rechnung/uebergangsbereich.hpp"
#include "core/rechnung/umlagen.hpp"
#include "core/tarif/beitraege.hpp"
#include "core/tarif/jahr_setzen.hpp"
#include "core/tarif/kalender.hpp"
#include "core/tarif/minijob_option.hpp"
#include "core/tarif/solidaritaetszuschlag.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/exact_decimal.hpp"
#include "platform/numeric/rounding.hpp"

namespace tarvex::core {

namespace {

using platform::Add;
using platform::Apply;
using platform::Div;
using platform::ExactDecimal;
using platform::Mul;
using platform::Op;
using platform::Sub;

// ---- Employee's contributions ---------------------------------------------------------

void AlleBeitraegeNull(Rechenstand& rs, LohnBasis& lohn) {
  lohn.ANBeitragKV = 0;
  lohn.ANBeitragRV = 0;
  lohn.ANBeitragAV = 0;
  lohn.ANBeitragPV = 0;
  // Without a health contribution there is no extra-rate part of it either.
  rs.KVZusatzBeitragAN = Currency{};
}

// The minimum base of the pension top-up: 300 DM, 155 € from 2002, 175 € from 2013.
int16_t Mindestbasis(const Rechenstand& rs) {
  if (rs.JahrCode < JC(2002)) return 300;
  return rs.JahrCode < JC(2013) ? int16_t{155} : int16_t{175};
}

// base × percent / 100, exact, rounded half up to cents.
ExactDecimal ProzentAufCent(const ExactDecimal& basis, const ExactDecimal& prozent) {
  return (basis * prozent).DivPow10(2).RoundHalfUp(2);
}

// Regular contributions of a mini-job: health and care as in an ordinary employment, the
// pension share without the deduction for pension payments, and no unemployment contribution.
void RegelBeitraege(Rechenkontext& k) {
  KVPVBeitraege(k);
  k.lohn.ANBeitragRV = ANBeitragsanteil(k.lohn.SVEntgelt, k.rs.BemGrenzeRV, k.rs.BeitrSatzRV);
  k.lohn.ANBeitragAV = 0;
}

// ---- Personnel costs ------------------------------------------------------------------

// A gross less the tax-free pay, as a single.
Currency OhneSteuerfrei(const Rechenstand& rs, Currency brutto) {
  return Currency::FromSingle(Sub(arbeitgeber::AlsSingle(brutto), rs.SteuerfreiMonat));
}

Variant Summe(Variant a, const Variant& b) { return Apply(Op::Add, a, b); }

// An employer amount rounded to cents as it is shown (never through four decimals first,
// which would take 11.21497 to 11.2150 and then up to 11.22).
Currency AufCent(const Variant& betrag) { return Currency::FromDouble(ZweiStellen(betrag)); }
Currency AufCent(double betrag) { return AufCent(Variant(betrag)); }

// The employer's cost of the pay by the contribution option: the pay and each of the
// employer's amounts on the gross B as the employer side shows them, each rounded to cents on
// its own, so that the shown parts add up to the total. `t` is the month's pay with the
// one-off payment.
Variant Grundkosten(const Rechenstand& rs, const LohnBasis& lohn, Currency t) {
  const Currency b = MiniJobBasis(rs);
  const Beitragsgrenzen g = MiniJobGrenzen(rs, MiniJobMonatsbasis(rs), b);
  switch (rs.MiniJobSVArt) {
    case kMiniJobPauschalRVKV:
    case kMiniJobPauschalRV:
    case kMiniJobHaushalt: {  // flat rates
      const MiniJobPauschalsaetze s = Pauschalsaetze(rs);
      return t + AufCent(AnteilBis(b, g.rv, Mul(int16_t{2}, s.rv))) +
             AufCent(AnteilBis(b, g.kv, Mul(int16_t{2}, s.kv)));
    }
    case kMiniJobRegelbeitraege:  // the employer's ordinary shares
      return b + AufCent(lohn.AGSVSumme);
    case kMiniJobGeringverdiener: {  // the employer pays both halves of every branch
      const GeringverdienerAnteile a = GeringverdienerAnteileBerechnen(rs, b, g);
      return t + AufCent(a.kv) + AufCent(a.rv) + AufCent(a.av) + AufCent(a.pv);
    }
    case kMiniJobSVFrei:
      return t;
    default:  // an unknown option changes nothing
      return rs.PersKosten;
  }
}

// The levies as the employer side shows them: each of the month's with its one-off part,
// rounded to cents.
Variant MitUmlagen(Variant kosten, const LohnBasis& lohn) {
  const std::pair<const Variant*, const Variant*> umlagen[] = {{&lohn.U1Monat, &lohn.U1Einmal},
                                                               {&lohn.U2Monat, &lohn.U2Einmal},
                                                               {&lohn.U3Monat, &lohn.U3Einmal},
                                                               {&lohn.BGMonat, &lohn.BGEinmal}};
  for (const auto& [monat, einmal] : umlagen) {
    kosten = Summe(kosten, AufCent(Summe(*monat, *einmal)));
  }
  return kosten;
}

Variant MiniJobKosten(const Rechenstand& rs, const LohnBasis& lohn, Currency t) {
  // The employer pays the one-off payment as well as the month's pay.
  Variant kosten = Grundkosten(rs, lohn, t + rs.EZBetrag);
  kosten = MitUmlagen(Summe(kosten, rs.KammerBeitragMonat), lohn);
  // The employer's flat taxes on the pay as the employer side shows them, whatever the
  // contribution option: the 2 % of tax option 0 from April 2003 and the 20 % of option 2,
  // each on the month's pay and on the one-off payment.
  using Pauschalsteuer = Beschaeftigungsart::Pauschalsteuer;
  if (lohn.Beschaeftigung.pauschalsteuer == Pauschalsteuer::ZweiProzent) {
    const ZweiProzentSteuer zweiProzent = MiniJobZweiProzentSteuer(rs, lohn, t);
    kosten = Summe(Summe(kosten, zweiProzent.monat), zweiProzent.einmal);
  }
  if (lohn.Beschaeftigung.pauschalsteuer == Pauschalsteuer::MiniJob) {
    // The 20 % of the month's pay and of the one-off payment, as the employer side takes them.
    const arbeitgeber::PauschalEinmal einmal = arbeitgeber::PauschalEinmalTeile(rs, lohn);
    kosten = Summe(kosten, MiniJobPauschalsteuer(rs, Sub(t, Currency::FromDouble(einmal.imMonatslohn))));
    kosten = Summe(kosten, MiniJobPauschalsteuer(rs, Currency::FromDouble(einmal.zahlung)));
  }
  return kosten;
}

// Short-term employment: the net pay (the one-off payment in it, which bears no wage tax of
// the employee either), the employer's 25 % flat tax with its surcharge and church tax on the
// month's pay and on the payment as the employer side took them, the chamber contribution and
// the levies with the payment's.
Variant KurzfristKosten(const Rechenstand& rs, const LohnBasis& lohn) {
  Variant kosten = Summe(rs.PfandNetto, rs.KammerBeitragMonat);
  kosten = Summe(Summe(kosten, rs.AGPauschalsteuer), lohn.AGPauschEinmal);
  return MitUmlagen(kosten, lohn);
}

// ---- Range label ----------------------------------------------------------------------

void LabelSichtbar(LohnBasis& lohn, bool zeigen) {
  lohn.Gleittext.SetVisible(zeigen);
  lohn.Gleitshape.SetVisible(zeigen);
}

void LabelMitText(LohnBasis& lohn, const char* caption) {
  lohn.Gleittext.SetCaption(caption);
  LabelSichtbar(lohn, true);
}

}  // namespace

bool MiniJobPauschalbeitraegeGelten(const Rechenstand& rs) { return AbMonat(rs, 1999, 4); }

MiniJobPauschalsaetze Pauschalsaetze(const Rechenstand& rs) {
  if (!MiniJobPauschalbeitraegeGelten(rs)) return {};
  const bool abJuli2006 = AbMonat(rs, 2006, 7);
  const int16_t rv = abJuli2006 ? 15 : 12;
  switch (rs.MiniJobSVArt) {
    case kMiniJobPauschalRVKV:
      if (abJuli2006) return {rv, 13};
      return {rv, AbMonat(rs, 2003, 4) ? int16_t{11} : int16_t{10}};
    case kMiniJobPauschalRV:
      return {rv, 0};
    case kMiniJobHaushalt:
      return {5, 5};
    default:
      return {};
  }
}

double RVAufstockung(const Rechenstand& rs, Currency lohn) {
  // No pay, or no flat contribution to top up: no top-up.
  if (!(lohn > Currency{}) || !MiniJobPauschalbeitraegeGelten(rs)) return 0;
  const ExactDecimal p = ExactDecimal::FromCurrency(lohn);
  const ExactDecimal voll = ExactDecimal::FromSingle(rs.BeitrSatzRV);
  const ExactDecimal pauschal = ExactDecimal::FromInt(Pauschalsaetze(rs).rv);
  const int16_t mindestbasis = Mindestbasis(rs);
  ExactDecimal betrag;
  if (lohn > Currency::FromInt(mindestbasis)) {
    betrag = ProzentAufCent(p, voll - pauschal);
  } else {
    betrag = ProzentAufCent(ExactDecimal::FromInt(mindestbasis), voll) - ProzentAufCent(p, pauschal);
  }
  // A pension rate switched off leaves nothing to top up.
  return betrag > ExactDecimal{} ? betrag.ToDouble() : 0.0;
}

Currency MiniJobEinmalzahlung(const Rechenstand& rs) {
  if (!(rs.EZBetrag > 0)) return Currency{};
  return std::max(EinmalzahlungBeitragspflichtig(rs), Currency{});
}

void MiniJobEinmalbeitraege(Rechenkontext& k) {
  const Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  switch (rs.MiniJobSVArt) {
    case kMiniJobPauschalRVKV:
    case kMiniJobPauschalRV:
    case kMiniJobHaushalt: {  // the employer's flat rates: at most the pension top-up
      lohn.EinmalKV = lohn.EinmalKVZusatz = lohn.EinmalRV = lohn.EinmalAV = lohn.EinmalPV = 0;
      if (rs.MiniJobRVAufstockung == 0) break;
      const Currency monat = lohn.SVEntgelt;
      const Currency zahlung = MiniJobEinmalzahlung(rs);
      const Currency mitZahlung = std::min(monat + zahlung, GrenzenMitEinmalzahlung(rs, monat, zahlung).rv);
      const ExactDecimal mit = ExactDecimal::FromDouble(RVAufstockung(rs, mitZahlung));
      const ExactDecimal ohne = ExactDecimal::FromDouble(RVAufstockung(rs, monat));
      lohn.EinmalRV = static_cast<float>((mit - ohne).RoundHalfUp(2).ToDouble());
      break;
    }
    case kMiniJobRegelbeitraege:  // without unemployment insurance
      lohn.EinmalAV = 0;
      break;
    default:  // low-earner rule, free of contributions
      lohn.EinmalKV = lohn.EinmalKVZusatz = lohn.EinmalRV = lohn.EinmalAV = lohn.EinmalPV = 0;
      break;
  }
}

ZweiProzentSteuer MiniJobZweiProzentSteuer(const Rechenstand& rs, const LohnBasis& lohn, Currency monatslohn) {
  const arbeitgeber::PauschalEinmal einmal = arbeitgeber::PauschalEinmalTeile(rs, lohn);
  const ExactDecimal monat = ExactDecimal::FromCurrency(Sub(monatslohn, Currency::FromDouble(einmal.imMonatslohn)));
  const ExactDecimal zahlung = ExactDecimal::FromCurrency(Currency::FromDouble(einmal.zahlung));
  const ExactDecimal satz = ExactDecimal::FromInt(2);
  const ExactDecimal steuerMonat = ProzentAufCent(monat, satz);
  const ExactDecimal steuerGesamt = ProzentAufCent(monat + zahlung, satz);
  return {steuerMonat.ToDouble(), (steuerGesamt - steuerMonat).ToDouble()};
}

double MiniJobPauschalsteuer(const Rechenstand& rs, Currency betrag) {
  // The flat rate of part-time work rose from 15 % to 20 % in 1996.
  return PauschalsteuerMitZuschlaegen(rs, betrag, rs.JahrCode < JC(1996) ? int16_t{15} : int16_t{20});
}

double PauschalsteuerMitZuschlaegen(const Rechenstand& rs, Currency betrag, int16_t satz) {
  // The flat wage tax, its surcharge and its church tax, each cut to cents: the surcharge law
  // and the church-tax laws drop fractions of a cent. The rates as the decimals they show.
  const auto prozentAbgeschnitten = [](const ExactDecimal& basis, const ExactDecimal& prozent) {
    return (basis * prozent).DivPow10(2).Floor(2);
  };
  const ExactDecimal steuer = prozentAbgeschnitten(ExactDecimal::FromCurrency(betrag), ExactDecimal::FromInt(satz));
  const ExactDecimal soli = SolizuschlagAufSteuer(steuer, rs.SoliSatz);
  // An employee who proved he belongs to no church owes no flat church tax (KirchFrei), on this
  // flat tax as on the direct insurance's.
  const ExactDecimal kirche = rs.KiStPauschalPflicht == 0
                                  ? ExactDecimal{}
                                  : prozentAbgeschnitten(steuer, ExactDecimal::FromSingle(rs.KiStPauschalSatz));
  return (steuer + soli + kirche).ToDouble();
}

Currency MiniJobBasis(const Rechenstand& rs) { return OhneSteuerfrei(rs, BruttoGesamtsumme(rs)); }

Currency MiniJobMonatsbasis(const Rechenstand& rs) {
  return OhneSteuerfrei(rs, Sub(BruttoGesamtsumme(rs), rs.EZBetrag));
}

Beitragsgrenzen MiniJobGrenzen(const Rechenstand& rs, Currency monatsbasis, Currency basis) {
  return GrenzenMitEinmalzahlung(rs, monatsbasis, basis - monatsbasis);
}

GeringverdienerAnteile GeringverdienerAnteileBerechnen(const Rechenstand& rs, Currency lohn, const Beitragsgrenzen& g) {
  // From July 2005 with the 0.9 points the employee would otherwise bear alone.
  const float rvSatz = Add(rs.BeitrSatzRV, Mul(rs.KnappschaftVersichert, rs.KnappZuschlagSatz));
  const float kvSatz = AbMonat(rs, 2005, 7) ? static_cast<float>(Add(rs.BeitrSatzKV, 0.9)) : rs.BeitrSatzKV;
  auto beideHaelften = [lohn](Currency grenze, float satz) { return Mul(int16_t{2}, AnteilBis(lohn, grenze, satz)); };
  return {beideHaelften(g.kv, kvSatz), beideHaelften(g.rv, rvSatz), beideHaelften(g.av, rs.BeitrSatzAV),
          beideHaelften(g.pv, rs.BeitrSatzPV)};
}

bool MiniJobBeitraege(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  if (!lohn.Beschaeftigung.miniJobRegeln) return false;

  switch (rs.MiniJobSVArt) {
    case kMiniJobPauschalRVKV:
    case kMiniJobPauschalRV:
    case kMiniJobHaushalt:  // the employer's flat rates
      AlleBeitraegeNull(rs, lohn);
      if (rs.MiniJobRVAufstockung != 0) lohn.ANBeitragRV = RVAufstockung(rs, lohn.SVEntgelt);
      break;
    case kMiniJobRegelbeitraege:
      RegelBeitraege(k);
      break;
    default:  // low-earner rule, free of contributions
      AlleBeitraegeNull(rs, lohn);
      break;
  }
  return true;
}

void MiniJobPersonalkosten(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  const LohnBasis& lohn = k.lohn;
  const Currency t = rs.StPflMonatslohn;
  const Beschaeftigungsart& art = lohn.Beschaeftigung;
  const bool kurzfristig = art.kurzfristig;
  if (!art.miniJobRegeln && !kurzfristig) return;

  // The tax-free pay bears no flat rate; it is added back at the end.
  rs.BruttoGesamt = Sub(rs.BruttoGesamt, rs.SteuerfreiMonat);
  rs.PersKosten = kurzfristig ? KurzfristKosten(rs, lohn) : MiniJobKosten(rs, lohn, t);
  rs.PersKosten = Summe(rs.PersKosten, rs.SteuerfreiMonat);
}

void Bereichsanzeige(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  using Bereich = Beschaeftigungsart::Bereich;
  const Beschaeftigungsart& art = lohn.Beschaeftigung;
  const Currency p = art.regulaer;
  const Currency gering = Currency::FromSingle(rs.GeringGrenze);
  const Currency oben = Currency::FromSingle(rs.GleitzoneObergrenze);
  const bool abApril2003 = AbMonat(rs, 2003, 4);
  // The captions name the range of the regular pay and the switches as stated (a short-term
  // employment, free of contributions whatever the range, keeps them).
  const bool miniAn = rs.MiniJobOptionenAn != 0;
  const bool zoneAn = rs.GleitzoneAn != 0 || art.Bestandsschutz();

  if (art.bereich == Bereich::MiniJob) {
    if (miniAn) {
      LabelMitText(lohn, abApril2003 ? "Mini-Job" : "geringfügige Beschäftigung");
    } else {
      LabelMitText(lohn, abApril2003 ? "Mini-Job nicht angewandt!" : "geringf. Beschäft. nicht angew.!");
    }
  } else {
    LabelSichtbar(lohn, false);
  }

  SVTabellenfuellen(rs);

  // A pay equal to the upper limit computes as the zone's, but has no range of its own to show.
  const bool zone = art.bereich == Bereich::Uebergangsbereich || art.bereich == Bereich::Bestandsschutz;
  if (zone && p < oben) {
    const bool gleitzone = rs.JahrCode < JC(2020);
    if (art.zahlungUeberObergrenze) {
      // The general rules took the month: the zone's shading behind the contributions would
      // mark them as the zone's, so only the label stands.
      LabelMitText(lohn, kBereichMitEinmalzahlung);
      lohn.Gleitshape.SetVisible(false);
    } else if (zoneAn) {
      LabelMitText(lohn, gleitzone ? "Gleitzone" : "Übergangsbereich");
    } else {
      LabelMitText(lohn, gleitzone ? "Gleitzone nicht angewendet!" : "Übergangsber. nicht angewendet!");
    }
  } else {
    if (p < gering) LabelMitText(lohn, miniAn ? "MiniJob" : "MiniJob nicht angewendet");
    // A pay at or above the zone's upper limit has no range of its own.
    if (abApril2003) LabelSichtbar(lohn, p < oben);
  }

  if (p == Currency{}) LabelSichtbar(lohn, false);
}

}  // namespace tarvex::core
