#include "core/rechnung/minijob.hpp"

#include <optional>
#include <string>

#include "core/rechnung/sv_beitraege.hpp"
#include "core/rechnung/uebergangsbereich.hpp"
#include "core/tarif/beitraege.hpp"
#include "core/tarif/jahr_setzen.hpp"
#include "core/tarif/kalender.hpp"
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
using platform::RundenPerFormat;
using platform::Sub;

// "Fix" of the pension top-up: rounded to cents by formatting and reading back (not the
// truncation platform::Fix).
double FixAufCent(double x) { return RundenPerFormat(x, 2); }

// ---- Employee's contributions ---------------------------------------------------------

void AlleBeitraegeNull(Rechenstand& rs, LohnBasis& lohn) {
  lohn.ANBeitragKV = 0;
  lohn.ANBeitragRV = 0;
  lohn.ANBeitragAV = 0;
  lohn.ANBeitragPV = 0;
  // Without a health contribution there is no extra-rate part of it either.
  rs.KVZusatzBeitragAN = Currency{};
}

// The minimum base of the pension top-up and the employer's flat pension rate it replaces.
struct Aufstockung {
  int16_t mindestBasis;  // 300 DM, 155 or 175 euro
  double pauschalSatz;   // the employer's flat rate as a fraction
  int16_t pauschalProzent;
};

Aufstockung AufstockungZu(const Rechenstand& rs) {
  const bool haushalt = rs.MiniJobSVArt == 5;
  if (rs.JahrCode < 102) return {300, 0.12, 12};
  if (rs.JahrCode > 112) return haushalt ? Aufstockung{175, 0.05, 5} : Aufstockung{175, 0.15, 15};
  if (haushalt) return {155, 0.05, 5};
  return AbMonat(rs, 2006, 7) ? Aufstockung{155, 0.15, 15} : Aufstockung{155, 0.12, 12};
}

// The employee tops the employer's flat pension contribution up to the full rate. Up to the
// minimum base he pays the full contribution on that base (the rate as the decimal it shows,
// rounded half up to cents) less the employer's flat share of his pay.
double RVAufstockung(const Rechenstand& rs, Currency p) {
  if (p <= Currency{}) return 0;  // no pay, no top-up
  const Aufstockung a = AufstockungZu(rs);
  const float r = rs.BeitrSatzRV;
  const double mindestbeitrag =
      (ExactDecimal::FromSingle(r) * ExactDecimal::FromInt(a.mindestBasis)).DivPow10(2).RoundHalfUp(2).ToDouble();
  // Before 2002 a pay up to the minimum contribution itself bears no top-up.
  if (rs.JahrCode < 102 && p <= Currency::FromDouble(mindestbeitrag)) return 0;
  if (p <= Currency::FromInt(a.mindestBasis)) return Sub(mindestbeitrag, FixAufCent(Mul(p, a.pauschalSatz)));
  return FixAufCent(Div(Mul(p, Sub(r, a.pauschalProzent)), int16_t{100}));
}

// Regular contributions of a mini-job: health and care as in an ordinary employment, the
// pension share without the deduction for pension payments, and no unemployment contribution.
void RegelBeitraege(Rechenkontext& k) {
  KVPVBeitraege(k);
  k.lohn.ANBeitragRV = ANBeitragsanteil(k.lohn.SVEntgelt, k.rs.BemGrenzeRV, k.rs.BeitrSatzRV);
  k.lohn.ANBeitragAV = 0;
}

// ---- Personnel costs ------------------------------------------------------------------

// The employer's flat rate on the gross by the contribution option, the tax option and the
// period; none for the options that are not flat rates.
std::optional<double> Pauschalsatz(const Rechenstand& rs) {
  // Tax option 0: the employer's 2 % flat tax from April 2003, included in the flat rate.
  const bool steuer2Prozent = rs.MiniJobSteuerArt == 0;
  switch (rs.MiniJobSVArt) {
    case 0:
      if (AbMonat(rs, 2006, 7)) return steuer2Prozent ? 0.30 : 0.28;
      if (AbMonat(rs, 2003, 4)) return steuer2Prozent ? 0.25 : 0.23;
      return 0.22;
    case 1:
      if (AbMonat(rs, 2006, 7)) return steuer2Prozent ? 0.17 : 0.15;
      if (AbMonat(rs, 2003, 4)) return steuer2Prozent ? 0.14 : 0.12;
      return 0.12;
    case 5:
      if (AbMonat(rs, 2003, 4)) return steuer2Prozent ? 0.12 : 0.10;
      return 0.10;
    default:
      return std::nullopt;
  }
}

Variant Summe(Variant a, const Variant& b) { return Apply(Op::Add, a, b); }

// The employer's cost of the pay by the contribution option.
Variant Grundkosten(const Rechenstand& rs, const LohnBasis& lohn, Currency t) {
  const float b = rs.BruttoGesamt;
  if (const std::optional<double> r = Pauschalsatz(rs)) {
    return Add(t, Currency::FromDouble(Mul(b, *r)));
  }
  switch (rs.MiniJobSVArt) {
    case 2:  // regular contributions: the employer's ordinary shares
      return Add(b, lohn.AGSVSumme);
    case 3: {  // low-earner rule: the employer pays the whole contribution
      const float saetze = Add(Add(rs.BeitrSatzPV, rs.BeitrSatzRV), rs.BeitrSatzKV);
      if (AbMonat(rs, 2005, 7)) {
        return Add(t, Div(Mul(b, Add(Add(saetze, 0.9), rs.BeitrSatzAV)), int16_t{100}));
      }
      return Add(t, Div(Mul(b, Add(saetze, rs.BeitrSatzAV)), int16_t{100}));
    }
    case 4:  // free of contributions
      return t;
    default:  // an unknown option changes nothing
      return rs.PersKosten;
  }
}

Variant MitUmlagen(Variant kosten, const LohnBasis& lohn, bool mitEinmal) {
  kosten = Summe(kosten, lohn.U1Monat);
  kosten = Summe(kosten, lohn.U2Monat);
  kosten = Summe(kosten, lohn.U3Monat);
  kosten = Summe(kosten, lohn.BGMonat);
  if (!mitEinmal) return kosten;
  kosten = Summe(kosten, lohn.U1Einmal);
  kosten = Summe(kosten, lohn.U2Einmal);
  kosten = Summe(kosten, lohn.U3Einmal);
  return Summe(kosten, lohn.BGEinmal);
}

// Flat wage tax on the pay at `satz` percent.
double Pauschalsteuer(Currency t, int16_t satz) { return Div(Mul(t, satz), int16_t{100}); }

// Surcharge and church tax on that flat wage tax.
double PauschalsteuerZuschlaege(const Rechenstand& rs, Currency t, int16_t satz) {
  return Div(Mul(Mul(t, Add(rs.SoliSatz, rs.KiStPauschalSatz)), satz), int16_t{10000});
}

Variant MiniJobKosten(const Rechenstand& rs, const LohnBasis& lohn, Currency t) {
  Variant kosten = Grundkosten(rs, lohn, t);
  kosten = MitUmlagen(Summe(kosten, rs.KammerBeitragMonat), lohn, true);
  if (rs.MiniJobSteuerArt == 2) {
    kosten = Summe(kosten, Pauschalsteuer(t, rs.PauschalsteuerSatz));
    kosten = Summe(kosten, PauschalsteuerZuschlaege(rs, t, rs.PauschalsteuerSatz));
  }
  return kosten;
}

// Short-term employment: the net pay and the employer's 25 % flat tax with its surcharge
// and church tax, the chamber contribution and the monthly levies.
Variant KurzfristKosten(const Rechenstand& rs, const LohnBasis& lohn, Currency t) {
  constexpr int16_t kSatz = 25;
  Variant kosten = Summe(rs.PfandNetto, rs.KammerBeitragMonat);
  kosten = Summe(kosten, Pauschalsteuer(t, kSatz));
  kosten = MitUmlagen(kosten, lohn, false);
  return Summe(kosten, PauschalsteuerZuschlaege(rs, t, kSatz));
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

bool MiniJobBeitraege(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  if (lohn.SVEntgelt > Currency::FromSingle(rs.GeringGrenze) || rs.MiniJobOptionenAn == 0) return false;

  switch (rs.MiniJobSVArt) {
    case 0:
    case 1:
    case 5:  // the employer's flat rates
      AlleBeitraegeNull(rs, lohn);
      if (rs.MiniJobRVAufstockung != 0) lohn.ANBeitragRV = RVAufstockung(rs, lohn.SVEntgelt);
      break;
    case 2:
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
  const bool minijob = t <= Currency::FromSingle(rs.GeringGrenze) && rs.MiniJobOptionenAn != 0;
  const bool kurzfristig = rs.PauschalsteuerSatz == 25;
  if (!minijob && !kurzfristig) return;

  // The tax-free pay bears no flat rate; it is added back at the end.
  rs.BruttoGesamt = Sub(rs.BruttoGesamt, rs.SteuerfreiMonat);
  rs.PersKosten = kurzfristig ? KurzfristKosten(rs, lohn, t) : MiniJobKosten(rs, lohn, t);
  rs.PersKosten = Summe(rs.PersKosten, rs.SteuerfreiMonat);
}

void Bereichsanzeige(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  GleitzoneObergrenzeSetzen(rs);
  const Currency p = lohn.SVEntgelt;
  const Currency gering = Currency::FromSingle(rs.GeringGrenze);
  const Currency oben = Currency::FromSingle(rs.GleitzoneObergrenze);
  const bool abApril2003 = AbMonat(rs, 2003, 4);
  const bool miniAn = rs.MiniJobOptionenAn != 0;

  if (p <= gering) {
    if (miniAn) {
      LabelMitText(lohn, abApril2003 ? "Mini-Job" : "geringfügige Beschäftigung");
    } else {
      LabelMitText(lohn, abApril2003 ? "Mini-Job nicht angewandt!" : "geringf. Beschäft. nicht angew.!");
    }
  } else {
    LabelSichtbar(lohn, false);
  }

  SVTabellenfuellen(rs);

  if (p > gering && p < oben && abApril2003) {
    const bool gleitzone = rs.JahrCode < 120;
    if (rs.GleitzoneAn != 0) {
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
