#include "core/rechnung/uebergangsbereich.hpp"

#include <algorithm>
#include <iterator>

#include "core/rechnung/arbeitgeber.hpp"
#include "core/rechnung/beitragsgrenzen.hpp"
#include "core/rechnung/beschaeftigung.hpp"
#include "core/rechnung/einmalzahlung.hpp"
#include "core/rechnung/kammerbeitrag.hpp"
#include "core/rechnung/maerzklausel.hpp"
#include "core/rechnung/minijob.hpp"
#include "core/rechnung/neuberechnung_eingaben.hpp"
#include "core/rechnung/sv_beitraege.hpp"
#include "core/tarif/beitraege.hpp"
#include "core/tarif/gleitzone_grenzen.hpp"
#include "core/tarif/kalender.hpp"
#include "core/tarif/kammersatz.hpp"
#include "core/tarif/minijob_option.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/exact_decimal.hpp"
#include "platform/numeric/rounding.hpp"

namespace tarvex::core {

namespace {

using platform::Add;
using platform::Div;
using platform::ExactDecimal;
using platform::Int;
using platform::Mul;
using platform::Sub;

// ---- The reduced base ----------------------------------------------------------------

// The zone's formula of a period: factor F in ten-thousandths, lower bound G and upper
// bound U; the row holds up to and including month bisMonat of year bisJahr.
struct Formel {
  int16_t bisJahr;
  int16_t bisMonat;
  int16_t f;
  int16_t g;
  int16_t u;
};

constexpr Formel kFormeln[] = {
    {103, 12, 5995, 400, 800},  // April to December 2003
    {105, 12, 5952, 400, 800},  // 2004, 2005
    {106, 6, 5967, 400, 800},   // January to June 2006
    {106, 12, 7160, 400, 800},  // July to December 2006
    {107, 12, 7673, 400, 800},  {108, 12, 7732, 400, 800}, {109, 12, 7472, 400, 800}, {110, 12, 7585, 400, 800},
    {111, 12, 7435, 400, 800},  {112, 12, 7491, 400, 800}, {114, 12, 7605, 450, 850},  // 2013, 2014
    {115, 12, 7585, 450, 850},  {116, 12, 7547, 450, 850}, {117, 12, 7509, 450, 850}, {118, 12, 7547, 450, 850},
    {119, 6, 7566, 450, 850},                               // January to June 2019
    {119, 12, 7566, 450, 1300},                             // July to December 2019
    {120, 12, 7547, 450, 1300}, {122, 9, 7509, 450, 1300},  // 2021, January to September 2022
    {122, 12, 7009, 520, 1600},                             // October to December 2022
    {123, 12, 6922, 520, 2000},
};

// Which of the earlier law's formulas the box keeps for the month, as the kind of employment
// decided them on the regular pay, the month's pay without its one-off payment: the
// transitional rules keep the employments whose regular pay stays in their range, and the
// formula kept then takes the month's whole pay, a payment in it included.
struct Zonenregel {
  // 2013 and 2014: a regular pay up to 450 keeps the bounds of 2012 (§ 276b SGB VI, § 444
  // SGB III).
  bool grenzen2012 = false;
  // October 2022 to 2023: the protected employment ...
  bool bestandsschutz = false;
  // ... of one not insured in health and care on 30 September 2022.
  bool ohneKVPV = false;
};

Zonenregel ZonenregelDesMonats(const Beschaeftigungsart& art) {
  return {art.grenzen2012, art.Bestandsschutz(), art.ohneKVPV};
}

Formel FormelZu(const Rechenstand& rs, Zonenregel regel) {
  Formel formel = kFormeln[std::size(kFormeln) - 1];
  for (const Formel& f : kFormeln) {
    if (rs.JahrCode < f.bisJahr || (rs.JahrCode == f.bisJahr && rs.RechenMonat <= f.bisMonat)) {
      formel = f;
      break;
    }
  }
  if (regel.grenzen2012) {
    formel.g = 400;
    formel.u = 800;
  }
  // The protected employment of October 2022 to 2023 keeps the zone of September 2022 with a
  // factor of its own, 30 % over the year's total rate (§ 134 SGB IV): 0.7509 (30 / 39.95) for
  // October to December 2022, 0.7417 (30 / 40.45) for 2023.
  if (regel.bestandsschutz) {
    formel = {0, 0, rs.JahrCode == JC(2022) ? int16_t{7509} : int16_t{7417}, kBestandsschutzzoneVon,
              kBestandsschutzzoneBis};
  }
  return formel;
}

ExactDecimal Zahl(int32_t wert) { return ExactDecimal::FromInt(wert); }

// KaufmRunden(zaehler / nenner, 2) on the exact quotient (nenner a positive whole number):
// the count of cents is Int(zaehler × 100 / nenner + 0.5), the largest whole c with
// c × nenner ≤ zaehler × 100 + nenner / 2. A binary quotient gives the first guess, exact
// comparisons settle it, so a quotient that lies exactly on half a cent rounds up.
Currency QuotientAufCent(const ExactDecimal& zaehler, int32_t nenner) {
  const ExactDecimal n = Zahl(nenner);
  const ExactDecimal schranke = zaehler * Zahl(100) + n * ExactDecimal::Parse("0.5");
  auto cent = static_cast<int64_t>(Int(schranke.ToDouble() / nenner));
  while (ExactDecimal::FromInt(cent) * n > schranke) --cent;
  while (ExactDecimal::FromInt(cent + 1) * n <= schranke) ++cent;
  return ExactDecimal::FromInt(cent).DivPow10(2).ToCurrency();
}

// base = F × G + (U / (U − G) − G / (U − G) × F) × (pay − G)
//      = (F × G × (U − G) + (U − G × F) × (pay − G)) / (U − G),
// exact before its one rounding to cents. To 2012 the bounds 400 and 800 make the factor
// of pay − 400 exactly 2 − F. The formula meets the pay at U; a pay above U, which only the
// protected employment's month with a one-off payment reaches (its bound U 1300 lies below the
// month's upper limit, and the regular pay decides the protection), is its own base: the
// reduction is one of pay up to U (§ 20 Abs. 2a SGB IV).
Currency GeminderteBasis(const Rechenstand& rs, Currency entgelt, Zonenregel regel) {
  const Formel formel = FormelZu(rs, regel);
  if (entgelt >= Currency::FromInt(formel.u)) return entgelt;
  const ExactDecimal f = Zahl(formel.f).DivPow10(4);
  const ExactDecimal g = Zahl(formel.g);
  const ExactDecimal u = Zahl(formel.u);
  const int32_t spanne = formel.u - formel.g;
  const ExactDecimal ueberG = ExactDecimal::FromCurrency(entgelt - Currency::FromInt(formel.g));
  const ExactDecimal zaehler = f * g * Zahl(spanne) + (u - g * f) * ueberG;
  return QuotientAufCent(zaehler, spanne);
}

// From October 2022: U / (U − 520) × (pay − 520), rounded half up to cents.
Currency EigeneBasisAN(const Rechenstand& rs, Currency entgelt) {
  const Formel formel = FormelZu(rs, Zonenregel{});
  const int32_t spanne = formel.u - formel.g;
  const ExactDecimal ueberG = ExactDecimal::FromCurrency(entgelt - Currency::FromInt(formel.g));
  return QuotientAufCent(Zahl(formel.u) * ueberG, spanne);
}

// ---- Rates ---------------------------------------------------------------------------

int16_t Sonderbeitrag(const Rechenstand& rs) {
  return static_cast<int16_t>(rs.KVSonderbeitragAbJuli2005 * rs.KVSonderbeitragBis2014);
}

int16_t ZusatzAN(const Rechenstand& rs) { return static_cast<int16_t>(1 - rs.KVSonderbeitragBis2014); }

// The part of the health rate that the employee bears alone or shares from 2019: the 0.9
// points of the special contribution (July 2005 to 2014), from 2015 the extra rate.
double KVZusatzSatz(const Rechenstand& rs) {
  return Add(Mul(0.9, Sonderbeitrag(rs)), Mul(ZusatzAN(rs), rs.BeitrSatzKVZusatz));
}

// The health rate in the zone: the general rate and that part.
float KVSatzG(const Rechenstand& rs) {
  return static_cast<float>(
      Add(Add(rs.BeitrSatzKV, Mul(0.9, Sonderbeitrag(rs))), Mul(ZusatzAN(rs), rs.BeitrSatzKVZusatz)));
}

// The care adjustment of the employee in points, where it applies.
float PVAnpassung(const Rechenstand& rs) {
  const auto pflicht = static_cast<int16_t>(rs.PVKinderlosAb2005 * rs.PVZuschlagPflicht);
  return Mul(pflicht, rs.PVZuAbschlag);
}

double ANB(Currency entgelt, Currency grenze, double satz) {
  return AnteilBis(entgelt, grenze, static_cast<float>(satz));
}

double Doppelt(double anteil) { return Mul(int16_t{2}, anteil); }

// A part the employee bears alone: the whole contribution at its rate, rounded on its own.
double Allein(Currency entgelt, Currency grenze, double satz) {
  return VollBis(entgelt, grenze, static_cast<float>(satz));
}

void AbgewaehlteZweigeNullen(Rechenstand& rs, LohnBasis& lohn) {
  if (rs.BeitrSatzKV == 0) {
    lohn.ANBeitragKV = 0;
    rs.KVZusatzBeitragAN = Currency{};  // no part of a health contribution is the extra rate's
  }
  if (rs.BeitrSatzPV == 0) lohn.ANBeitragPV = 0;
}

// ---- Contributions from October 2022 --------------------------------------------------

// The employee's share on his own base, the total on the reduced base BE, and the employer's
// share as the difference.
void BeitraegeAbOktober2022(Rechenkontext& k, Currency be, Currency v, const Beitragsgrenzen& g) {
  Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  const Currency basisAN = rs.UebergangBasisAN;
  const float kvSatz = KVSatzG(rs);

  lohn.ANBeitragKV = ANB(basisAN, g.kv, kvSatz);
  const double gesamtKV = Doppelt(ANB(be, g.kv, kvSatz));
  // The extra-rate part of the employee's health share, as in an ordinary employment.
  rs.KVZusatzBeitragAN = Currency::FromDouble(ANB(basisAN, g.kv, KVZusatzSatz(rs)));

  // Care: with the Saxony split the SV tab states (FeiertagKomp 2, as every other branch reads
  // it) the employee's rate is one point higher. The childless surcharge is the employee's
  // alone, on BE, rounded on its own; from July 2023 a reduction for children lowers the
  // employee's rate, one product on his own base. The employer's share stays the total at the
  // general rate less the employee's share at it.
  const float satzAN = Add(rs.BeitrSatzPV, static_cast<int16_t>(rs.FeiertagKomp - 1));
  const double anteilOhneAnpassung = ANB(basisAN, g.pv, satzAN);
  const float anpassung = PVAnpassung(rs);
  if (anpassung > 0) {
    lohn.ANBeitragPV = Add(anteilOhneAnpassung, Allein(be, g.pv, anpassung));
  } else if (anpassung < 0) {
    lohn.ANBeitragPV = ANB(basisAN, g.pv, Add(satzAN, Mul(int16_t{2}, anpassung)));
  } else {
    lohn.ANBeitragPV = anteilOhneAnpassung;
  }
  const double zuAbschlag = Sub(lohn.ANBeitragPV, anteilOhneAnpassung);
  const double gesamtPV = Add(Doppelt(ANB(be, g.pv, rs.BeitrSatzPV)), zuAbschlag);

  AbgewaehlteZweigeNullen(rs, lohn);

  lohn.ANBeitragAV = ANB(basisAN, g.av, rs.BeitrSatzAV);
  const double gesamtAV = Doppelt(ANB(be, g.av, rs.BeitrSatzAV));

  // The quarter rate rounded to cents, then doubled.
  lohn.ANBeitragRV = Doppelt(ANB(basisAN, g.rv, Div(rs.BeitrSatzRV, int16_t{2})));
  const double gesamtRV = Doppelt(ANB(be, g.rv, rs.BeitrSatzRV));

  rs.UebergangAGRV = Currency::FromDouble(Sub(gesamtRV, lohn.ANBeitragRV));
  rs.UebergangAGAV = Currency::FromDouble(Sub(gesamtAV, lohn.ANBeitragAV));

  // An employee free of a branch by age or old-age pension pays nothing to it; whether he is
  // free the ticks and the rates in force decide, the pension tick alone does not (a clerk who
  // switches a rate back on has an insured employee). The reduced base is one of insured
  // employees only: for the free the employer pays its halves (§ 172 Abs. 1 SGB VI, § 346
  // Abs. 3 SGB III) on the pay, at the year's rates.
  const Arbeitgebersaetze saetze = ArbeitgebersaetzeAltersfrei(rs);
  const Altersfreiheit& frei = k.lauf.Altersfrei;
  if (frei.rentenversicherungsfrei) {
    lohn.ANBeitragRV = 0;
    rs.UebergangAGRV = Currency::FromDouble(ANB(v, g.rv, saetze.AGSatzRV));
  }
  if (frei.arbeitslosenversicherungsfrei) {
    lohn.ANBeitragAV = 0;
    rs.UebergangAGAV = Currency::FromDouble(ANB(v, g.av, saetze.AGSatzAV));
  }

  // Without statutory health insurance the employer has no health share either.
  rs.UebergangAGKV = rs.BeitrSatzKV == 0 ? Currency{} : Currency::FromDouble(Sub(gesamtKV, lohn.ANBeitragKV));
  rs.UebergangAGPV = Currency::FromDouble(Sub(gesamtPV, lohn.ANBeitragPV));
}

// ---- Contributions from April 2003 to September 2022 ----------------------------------

// The employee pays the total contribution on BE less the employer's half on the unreduced
// pay V. Health and care first, each branch without a rate in force left at 0.
void KVPVBisSeptember2022(Rechenkontext& k, Currency be, Currency v, const Beitragsgrenzen& g) {
  Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  if (rs.JahrCode < JC(2019)) {
    // Before 2019 the 0.9 points (July 2005 to 2014) and the extra rate (2015 to 2018) are
    // the employee's alone: on BE, rounded on their own, beside the shared rate.
    const double allein = Allein(be, g.kv, KVZusatzSatz(rs));
    rs.KVZusatzBeitragAN = Currency::FromDouble(allein);
    lohn.ANBeitragKV = Add(Sub(Doppelt(ANB(be, g.kv, rs.BeitrSatzKV)), ANB(v, g.kv, rs.BeitrSatzKV)), allein);
  } else {
    // From 2019 the employer pays half of the extra rate on V.
    rs.KVZusatzBeitragAN =
        Currency::FromDouble(Sub(Doppelt(ANB(be, g.kv, KVZusatzSatz(rs))), ANB(v, g.kv, rs.BeitrSatzKVZusatz)));
    lohn.ANBeitragKV =
        Sub(Doppelt(ANB(be, g.kv, KVSatzG(rs))), ANB(v, g.kv, Add(rs.BeitrSatzKV, rs.BeitrSatzKVZusatz)));
  }

  // The employer's care half on V is half a point lower in Saxony (FeiertagKomp 2); the
  // childless surcharge is the employee's alone, on BE. From July 2023 (the protected employment
  // keeps this procedure) a reduction for children takes its points off the employee's share on
  // the same base (§ 55 Abs. 3 SGB XI), one product rounded on its own.
  const float anpassung = PVAnpassung(rs);
  const double eigenerTeil = anpassung < 0 ? -Allein(be, g.pv, -anpassung) : Allein(be, g.pv, anpassung);
  lohn.ANBeitragPV = Add(Sub(Doppelt(ANB(be, g.pv, rs.BeitrSatzPV)), ANB(v, g.pv, PVSatzAG(rs))), eigenerTeil);

  AbgewaehlteZweigeNullen(rs, lohn);
}

double AVBisSeptember2022(const Rechenstand& rs, Currency be, Currency v, const Beitragsgrenzen& g) {
  return Sub(Doppelt(ANB(be, g.av, rs.BeitrSatzAV)), ANB(v, g.av, rs.BeitrSatzAV));
}

void BeitraegeBisSeptember2022(Rechenkontext& k, Currency be, Currency v, const Beitragsgrenzen& g) {
  Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  KVPVBisSeptember2022(k, be, v, g);
  lohn.ANBeitragAV = AVBisSeptember2022(rs, be, v, g);

  // With the top-up flag the employee waived the reduction and pays the ordinary half on V;
  // the waiver ended on 30 June 2019.
  if (rs.MiniJobRVAufstockung != 0 && !AbMonat(rs, 2019, 7)) {
    lohn.ANBeitragRV = ANB(v, g.rv, rs.BeitrSatzRV);
  } else {
    lohn.ANBeitragRV = Sub(Doppelt(ANB(be, g.rv, rs.BeitrSatzRV)), ANB(v, g.rv, rs.BeitrSatzRV));
  }
}

// ---- The protected employment of October 2022 to 2023 ---------------------------------

}  // namespace

// The pension contributions of the protected employment. Pension insurance knows no
// protection: from 1 October 2022 the employment is marginal there (§ 8 Abs. 1 Nr. 1 SGB IV,
// in a private household § 8a), so the mini-job option chosen gives its pension as it does
// below the limit: the employer's flat rate on the pay (15 %, 5 % in a household, § 168 Abs. 1
// Nr. 1b and 1c SGB VI) with the employee's top-up where he tops up; the regular
// contributions' halves on the pay; under the low-earner rule both halves the employer's
// (§ 20 Abs. 3 SGB IV); nothing where the option frees the employment. With the mini-job
// options not applied the pension is an ordinary employment's, as below the limit. A one-off
// payment is mini-job pay as below the limit: on the month's pay with it the same rules, and
// one the March clause takes into the previous December (a protected month too) on its own.
RenteImBestandsschutz BestandsschutzRente(const Rechenstand& rs, Currency v, Currency grenze) {
  const double haelfte = ANB(v, grenze, rs.BeitrSatzRV);
  if (rs.MiniJobOptionenAn == 0 || rs.MiniJobSVArt == kMiniJobRegelbeitraege) {
    return {haelfte, Currency::FromDouble(haelfte)};
  }
  if (rs.MiniJobSVArt == kMiniJobGeringverdiener) {
    return {0.0, Currency::FromDouble(GeringverdienerAnteileBerechnen(rs, v, {grenze, grenze, grenze, grenze}).rv)};
  }
  const MiniJobPauschalsaetze pauschal = Pauschalsaetze(rs);
  if (pauschal.rv == 0) return {};  // free of contributions, or an option unknown
  return {rs.MiniJobRVAufstockung != 0 ? RVAufstockung(rs, std::min(v, grenze)) : 0.0,
          Currency::FromDouble(Allein(v, grenze, pauschal.rv))};
}

namespace {

// Health, care and unemployment stay insured under the zone's procedure of September 2022
// (§ 134 SGB IV, § 249 Abs. 4 SGB V, § 58 Abs. 5 SGB XI, § 454 Abs. 2 SGB III): the employer
// pays his half on the pay v, the employee the total on BE less that half. The pension is the
// mini-job's.
void BeitraegeBestandsschutz(Rechenkontext& k, Currency be, Currency v, const Beitragsgrenzen& g, Zonenregel regel) {
  Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  // An employee privately insured or a civil servant (the flat pension rate only) was not
  // compulsorily insured in health and care on 30 September 2022: the protection has nothing
  // to keep there (§ 7 Abs. 2 SGB V, § 20 Abs. 1 SGB XI), no contribution on either side.
  const bool krankenUndPflegeversichert = !regel.ohneKVPV;
  if (krankenUndPflegeversichert) {
    KVPVBisSeptember2022(k, be, v, g);
  } else {
    lohn.ANBeitragKV = 0;
    lohn.ANBeitragPV = 0;
    rs.KVZusatzBeitragAN = {};
  }
  lohn.ANBeitragAV = AVBisSeptember2022(rs, be, v, g);
  const RenteImBestandsschutz rente = BestandsschutzRente(rs, v, g.rv);
  lohn.ANBeitragRV = rente.an;
  rs.UebergangAGKV = !krankenUndPflegeversichert || rs.BeitrSatzKV == 0
                         ? Currency{}
                         : Currency::FromDouble(ANB(v, g.kv, Add(rs.BeitrSatzKV, rs.BeitrSatzKVZusatz)));
  rs.UebergangAGPV = !krankenUndPflegeversichert || rs.BeitrSatzPV == 0
                         ? Currency{}
                         : Currency::FromDouble(ANB(v, g.pv, PVSatzAG(rs)));
  rs.UebergangAGAV = Currency::FromDouble(ANB(v, g.av, rs.BeitrSatzAV));
  rs.UebergangAGRV = rente.ag;
  // The employee's own base of the new zone does not apply; the reduced base is his.
  rs.UebergangBasisAN = be;
}

// Saarland's chamber contribution from 2004 is taken on the unreduced pay, without the
// threshold and maximum of the ordinary computation.
bool SaarlandAb2004(const Rechenstand& rs) { return rs.LandNeu == 0 && rs.LandIndex == 9 && rs.JahrCode > JC(2003); }

// The chamber's base in the zone is the unreduced pay v itself (its Arbeitsentgelt), not the
// reduced base the contributions take, less the pension payments it holds. A marginal
// employment (the protected one, judged on its regular pay whatever a payment adds) owes none.
float KammerbeitragImBereich(const Rechenstand& rs, const Beschaeftigungsart& art, Currency v) {
  const Currency basis = KammerbasisDesMonats(rs, v, v);
  if (KammerbeitragsfreiesEntgelt(rs, basis.ToDouble(), art.geringfuegig)) return 0.0f;
  return static_cast<float>(Kammerbeitragsanteil(basis, KammerHoechstbemessung(rs).value_or(0.0f), rs.KammerSatz));
}

void KammerbeitragSaarland(Rechenkontext& k, Currency v) {
  if (SaarlandAb2004(k.rs)) k.rs.KammerBeitragMonat = KammerbeitragImBereich(k.rs, k.lohn.Beschaeftigung, v);
}

// The zone's rule on the pay v: the reduced base, the employee's contributions, from October
// 2022 his own base and the employer's shares, Saarland's chamber contribution. The formula the
// earlier law keeps the caller has decided on the regular pay; v may hold a one-off payment
// beside it.
void Zonenrechnung(Rechenkontext& k, Currency v, Zonenregel regel, const Beitragsgrenzen& g) {
  Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  // While the contributions are computed SVEntgelt holds the reduced base.
  rs.GleitzoneVollEntgelt = v;
  const Currency be = GeminderteBasis(rs, v, regel);
  const bool bestandsschutz = regel.bestandsschutz;
  lohn.SVEntgelt = be;
  // From October 2022 the employee has a base of his own and the employer pays the rest.
  const bool eigeneBasis = AbMonat(rs, 2022, 10) && !bestandsschutz;
  if (eigeneBasis) rs.UebergangBasisAN = EigeneBasisAN(rs, v);
  rs.GleitzoneEntgeltAN = be;

  if (bestandsschutz) {
    BeitraegeBestandsschutz(k, be, v, g, regel);
  } else if (eigeneBasis) {
    BeitraegeAbOktober2022(k, be, v, g);
  } else {
    BeitraegeBisSeptember2022(k, be, v, g);
  }
  // A miner bears what he would bear in the general scheme; the employer bears the rest of
  // the miners' contribution on the reduced base (§ 168 Abs. 3 SGB VI), in every period. That
  // contribution is not shared in halves, so it is rounded once. The protected employment is
  // a mini-job in the pension branch.
  if (KnappschaftlicherZonenanteil(rs) && !bestandsschutz) {
    const float knappschaftssatz = Add(rs.BeitrSatzRV, rs.KnappZuschlagSatz);
    rs.UebergangAGRV = Currency::FromDouble(Sub(Allein(be, g.rv, knappschaftssatz), lohn.ANBeitragRV));
  }

  KammerbeitragSaarland(k, v);
  lohn.SVEntgelt = v;
}

// What the zone's rule gave on one pay.
struct Zonenbeitraege {
  double kv, rv, av, pv;
  Currency kvZusatz, agKV, agRV, agAV, agPV;
};

Zonenbeitraege Festhalten(const Rechenkontext& k) {
  const Rechenstand& rs = k.rs;
  const LohnBasis& lohn = k.lohn;
  return {lohn.ANBeitragKV, lohn.ANBeitragRV, lohn.ANBeitragAV, lohn.ANBeitragPV, rs.KVZusatzBeitragAN,
          rs.UebergangAGKV, rs.UebergangAGRV, rs.UebergangAGAV, rs.UebergangAGPV};
}

}  // namespace

Currency Zonenbasis(const Rechenstand& rs, const Beschaeftigungsart& art, Currency entgelt) {
  return GeminderteBasis(rs, entgelt, ZonenregelDesMonats(art));
}

float KammerbeitragOhneZahlung(const Rechenkontext& k, Currency steuerpflichtig, Currency sv) {
  const Rechenstand& rs = k.rs;
  const Beschaeftigungsart& art = k.lohn.Beschaeftigung;
  if (SaarlandAb2004(rs) && art.zonenverfahren) return KammerbeitragImBereich(rs, art, sv);
  return Kammerbeitrag(rs, KammerbasisDesMonats(rs, steuerpflichtig, sv), art.geringfuegig);
}

ZonenAGAnteile ArbeitgeberanteileImBereich(Rechenkontext& k, Currency entgelt, const Beschaeftigungsart& art) {
  Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  // What the zone's rule writes, put back afterwards.
  const Zonenbeitraege vorher = Festhalten(k);
  const Currency sv = lohn.SVEntgelt;
  const Currency voll = rs.GleitzoneVollEntgelt;
  const Currency basisAN = rs.UebergangBasisAN;
  const Currency entgeltAN = rs.GleitzoneEntgeltAN;
  const float kammer = rs.KammerBeitragMonat;

  // The pay holds no one-off payment: the regular pay, whose kind of employment decides.
  Zonenrechnung(k, entgelt, ZonenregelDesMonats(art), GrenzenDesMonats(rs));
  const Zonenbeitraege z = Festhalten(k);

  lohn.ANBeitragKV = vorher.kv;
  lohn.ANBeitragRV = vorher.rv;
  lohn.ANBeitragAV = vorher.av;
  lohn.ANBeitragPV = vorher.pv;
  rs.KVZusatzBeitragAN = vorher.kvZusatz;
  rs.UebergangAGKV = vorher.agKV;
  rs.UebergangAGRV = vorher.agRV;
  rs.UebergangAGAV = vorher.agAV;
  rs.UebergangAGPV = vorher.agPV;
  lohn.SVEntgelt = sv;
  rs.GleitzoneVollEntgelt = voll;
  rs.UebergangBasisAN = basisAN;
  rs.GleitzoneEntgeltAN = entgeltAN;
  rs.KammerBeitragMonat = kammer;
  return {z.agKV, z.agRV, z.agAV, z.agPV};
}

bool KnappschaftlicherZonenanteil(const Rechenstand& rs) {
  const bool verzicht = rs.MiniJobRVAufstockung != 0 && !AbMonat(rs, 2019, 7);
  // A pension rate in force: the employee is insured, with an old-age pension or without.
  return rs.KnappschaftVersichert == 1 && rs.KnappZuschlagSatz != 0 && rs.BeitrSatzRV != 0 && !verzicht;
}

bool UebergangsbereichBeitraege(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  rs.SVBruttoUngemindert = lohn.SVEntgelt;
  lohn.UebergangEinmal = {};
  const Beschaeftigungsart& art = lohn.Beschaeftigung;
  if (!art.zonenverfahren) return false;
  const Currency v = lohn.SVEntgelt;

  // The formula the earlier law keeps, and with it the protected employment of October 2022
  // to 2023, is the kind of employment's, decided on the regular pay: whether an employment is
  // marginal, and so whether the protection of one insured on 30 September 2022 holds, is judged
  // on the regular monthly pay (§ 8 Abs. 1 Nr. 1 SGB IV; § 7 Abs. 2 SGB V, § 20 Abs. 1 SGB XI,
  // § 454 SGB III), which a one-off payment does not change.
  const Zonenregel regel = ZonenregelDesMonats(art);

  // A one-off payment is part of the month's pay: while the whole stays within the zone's
  // upper limit the zone's rule takes it, above it the general rules do. The protected
  // employment stays protected whatever the payment: its rule takes the whole pay, which above
  // its bound U is its own base.
  // (In the net one-off mode the month's pay v holds the payment already.)
  if (art.zahlungUeberObergrenze) {
    lohn.UebergangEinmal.darueber = true;
    return false;
  }
  const Currency zahlung = EinmalzahlungImMonat(rs);
  if (zahlung == Currency{}) {
    Zonenrechnung(k, v, regel, GrenzenDesMonats(rs));
    return true;
  }
  const Currency ganz = v + zahlung;
  // The whole pay first, the month's pay last: what the state keeps of the zone is the
  // month's, and the payment's parts are the differences. The chamber levy is the whole
  // pay's.
  // The whole pay is charged up to the month's ceiling for the month's pay and the payment's room
  // in the year, as a payment is: only the protected employment's whole pay reaches it.
  Zonenrechnung(k, ganz, regel, GrenzenMitEinmalzahlung(rs, v, zahlung));
  const Zonenbeitraege mit = Festhalten(k);
  const Currency basisGanz = rs.GleitzoneEntgeltAN;
  const float kammer = rs.KammerBeitragMonat;
  Zonenrechnung(k, v, regel, GrenzenDesMonats(rs));
  const Zonenbeitraege ohne = Festhalten(k);
  rs.KammerBeitragMonat = kammer;
  LohnBasis::UebergangMitEinmalzahlung& e = lohn.UebergangEinmal;
  e.imBereich = true;
  e.basisGanz = basisGanz;
  e.anKV = Sub(mit.kv, ohne.kv);
  e.anRV = Sub(mit.rv, ohne.rv);
  e.anAV = Sub(mit.av, ohne.av);
  e.anPV = Sub(mit.pv, ohne.pv);
  e.anKVZusatz = mit.kvZusatz - ohne.kvZusatz;
  e.agKV = mit.agKV - ohne.agKV;
  e.agRV = mit.agRV - ohne.agRV;
  e.agAV = mit.agAV - ohne.agAV;
  e.agPV = mit.agPV - ohne.agPV;
  return true;
}

}  // namespace tarvex::core
