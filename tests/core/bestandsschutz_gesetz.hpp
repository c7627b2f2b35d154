#pragma once

// The law of the protected employment of October 2022 to December 2023, written out on its own
// for the tests: an employee insured on 30 September 2022 in the zone with a regular pay of
// 450,01 to 520 €, whose employment became marginal when the mini-job limit rose to 520 €
// (§ 8 Abs. 1 Nr. 1 SGB IV), stays insured in health, care and unemployment under the zone's
// procedure of September 2022 until 31 December 2023 (§ 7 Abs. 2 SGB V, § 20 Abs. 1 SGB XI,
// § 454 SGB III; contributions § 134 SGB IV); the pension is a mini-job's. Every figure is
// computed here in whole cents from the statutes' rates and formulas; nothing of the program is
// called. A rate is written in thousandths of a percent (15,9 % is 15900).

#include <algorithm>
#include <cstdint>

namespace tarvex::core::testing::bestandsschutz {

using Cent = int64_t;
using Milli = int64_t;

// ---- Rounding ---------------------------------------------------------------------------

// betrag × satz %, half up to cents: a contribution, a levy, the 2 % flat tax.
inline Cent Prozent(Cent betrag, Milli satz) { return (betrag * satz + 50000) / 100000; }

// Half the contribution at the total rate `satz`, half up to cents: each side's share.
inline Cent Haelfte(Cent betrag, Milli satz) { return (betrag * satz + 100000) / 200000; }

// betrag × satz %, fractions of a cent dropped: the flat wage tax of § 40a Abs. 2a EStG, its
// surcharge (§ 4 SolZG) and its church tax.
inline Cent ProzentAbgeschnitten(Cent betrag, Milli satz) { return betrag * satz / 100000; }

// ---- The law of the month ---------------------------------------------------------------

struct Recht {
  int jahr = 0, monat = 0;
  // The protected zone's factor F in ten-thousandths, 30 % over the year's average total rate
  // (§ 134 SGB IV): 0,7509 for October to December 2022, 0,7417 for 2023.
  int64_t faktor = 0;
  Milli kv = 14600;  // general health rate, § 241 SGB V
  Milli rv = 18600;  // pension, 2022 and 2023
  Milli av = 0;      // unemployment, § 341 Abs. 2 SGB III: 2,4 % in 2022, 2,6 % from 2023
  Milli pv = 0;      // care, § 55 Abs. 1 SGB XI: 3,05 %, 3,4 % from July 2023
  // The childless surcharge of § 55 Abs. 3 SGB XI: 0,35 points, 0,6 from July 2023.
  Milli kinderlos = 0;
  // From July 2023 the employee's care rate falls by 0,25 points for the second to the fifth
  // child under 25 (§ 55 Abs. 3 Satz 4 SGB XI).
  bool kinderabschlag = false;
  Cent bbgKV = 0;       // the month's ceiling of health and care (West)
  Cent bbgRV = 0;       // the month's ceiling of pension and unemployment (West)
  Milli insolvenz = 0;  // the insolvency levy, § 360 SGB III: 0,09 % in 2022, 0,06 % in 2023

  static Recht Des(int jahr, int monat) {
    Recht r;
    r.jahr = jahr;
    r.monat = monat;
    const bool ab2023 = jahr >= 2023;
    const bool abJuli2023 = ab2023 && monat >= 7;
    r.faktor = ab2023 ? 7417 : 7509;
    r.av = ab2023 ? 2600 : 2400;
    r.pv = abJuli2023 ? 3400 : 3050;
    r.kinderlos = abJuli2023 ? 600 : 350;
    r.kinderabschlag = abJuli2023;
    // 58.050 / 59.850 € a year in health and care, 84.600 / 87.600 € in pension (West).
    r.bbgKV = ab2023 ? 498750 : 483750;
    r.bbgRV = ab2023 ? 730000 : 705000;
    r.insolvenz = ab2023 ? 60 : 90;
    return r;
  }
};

// ---- What the clerk states ---------------------------------------------------------------

// The mini-job options' contribution choice, as the window numbers them.
enum Option : int { kPauschal = 0, kNurRV = 1, kRegel = 2, kGeringverdiener = 3, kFrei = 4, kHaushalt = 5 };

constexpr int kKinderlos = -1;

struct Angaben {
  int jahr = 2023, monat = 1;
  Cent lohn = 0;     // the regular pay of the month
  Cent zahlung = 0;  // a one-off payment of the month, its year so far projected ("auto")
  bool optionenAn = true;
  int option = kPauschal;
  int steuer = 0;  // 0 the 2 % flat tax, 1 the tax card, 2 the 20 % flat tax
  bool aufstockung = false;
  int kinder = 0;  // kKinderlos, or a parent's children under 25
  bool sachsenSplit = false;
  Milli zusatz = 0;  // the insurer's extra health rate
  // The previous December's extra rate ("KV% Dez"), which a payment the March clause takes into
  // that month bears: by default the year's average extra rate (§ 242a SGB V), 1,3 % for 2022.
  Milli zusatzDezember = 1300;
  Milli u1 = 0, u2 = 0, bg = 0;
  Milli kirchePauschal = 7000;  // the flat church tax rate of the state
};

// ---- The figures ----------------------------------------------------------------------------

struct Zweige {
  Cent kv = 0, rv = 0, av = 0, pv = 0;
  bool operator==(const Zweige&) const = default;
};

struct Zahlen {
  Zweige an{}, ag{};              // the month's totals, the payment's parts in them
  Zweige anEinmal{}, agEinmal{};  // the payment's parts
  Cent kvZusatz = 0;              // the extra rate's part of the employee's health, the month alone
  Cent kvZusatzEinmal = 0;        // ... and what the payment adds to it
  Cent u1 = 0, u2 = 0, u3 = 0, u3Einmal = 0, bg = 0, bgEinmal = 0;
  Cent pauschMonat = 0, pauschEinmal = 0;  // the employer's flat taxes on the month and the payment
  Cent netto = 0;
  Cent personalkosten = 0;
  bool operator==(const Zahlen&) const = default;
};

namespace detail {

constexpr Cent kUntergrenze = 45000;  // the protected zone's bounds G and U
constexpr Cent kObergrenze = 130000;

// The zone's reduced base of September 2022 with the protected factor (§ 20 Abs. 2a SGB IV as
// of then, § 134 SGB IV): BE = F × 450 + (1300 / 850 − 450 / 850 × F) × (AE − 450), half up to
// cents. At 1300 the formula meets the pay; a month whose pay lies above it (a one-off payment
// in it) is charged on the pay itself.
inline Cent GeminderteBasis(const Recht& r, Cent ae) {
  if (ae >= kObergrenze) return ae;
  // BE × 10000 × 850 = F × 450 × 850 × 100 + (1300 × 10000 − 450 × F) × (AE − 450), in cents.
  const int64_t nenner = 10000 * 850;
  const int64_t zaehler = r.faktor * 450 * 850 * 100 + (1300 * 10000 - 450 * r.faktor) * (ae - kUntergrenze);
  return (2 * zaehler + nenner) / (2 * nenner);
}

// The part of a one-off payment liable in a branch (§ 23a Abs. 3 SGB IV): what the year's
// pro-rata ceiling leaves above the year's pay so far and this month's, the year so far taken
// as the months before at this month's pay.
inline Cent Pflichtteil(const Angaben& a, Cent monatsgrenze) {
  const Cent raum = a.monat * monatsgrenze - a.monat * a.lohn;
  return std::clamp(raum, Cent{0}, a.zahlung);
}

// One pay of the month as the branches charge it: the whole (which decides the formula) and
// what health and care, pension and unemployment take of it.
struct Entgelt {
  Cent ganz, kv, rv;
};

// The employee's care adjustment in thousandths of a point: the childless surcharge, or from
// July 2023 the reduction for the second to the fifth child under 25.
inline Milli PVAnpassung(const Recht& r, const Angaben& a) {
  if (a.kinder == kKinderlos) return r.kinderlos;
  if (!r.kinderabschlag || a.kinder < 2) return 0;
  return -250 * (std::min(a.kinder, 5) - 1);
}

// Health, care and unemployment under the zone's procedure of September 2022: the employer
// pays his half on the pay (§ 249 Abs. 4 SGB V, § 58 Abs. 5 SGB XI, § 346 Abs. 1a SGB III, each
// as then in force), the employee the contribution on the reduced base less that half. The
// care surcharge for the childless and the reductions for children are the employee's alone,
// on the reduced base that bears them, rounded on their own. The Saxony split (§ 58 Abs. 3
// SGB XI) takes a point off the employer's half-rate total.
struct KVPVAV {
  Zweige an, ag;
  Cent kvZusatz = 0;
};

inline KVPVAV Geschuetzt(const Recht& r, const Angaben& a, const Entgelt& e) {
  KVPVAV z;
  const bool unter = e.ganz < kObergrenze;
  const Cent beKV = unter ? GeminderteBasis(r, e.ganz) : e.kv;
  const Cent beRV = unter ? GeminderteBasis(r, e.ganz) : e.rv;
  // The privately insured or civil servant (the flat pension rate only) was not compulsorily
  // insured in health and care on 30 September 2022: nothing is kept there.
  const bool krankenversichert = !(a.optionenAn && a.option == kNurRV);
  if (krankenversichert) {
    const Milli kv = r.kv + a.zusatz;
    z.ag.kv = Haelfte(e.kv, kv);
    z.an.kv = 2 * Haelfte(beKV, kv) - z.ag.kv;
    z.kvZusatz = 2 * Haelfte(beKV, a.zusatz) - Haelfte(e.kv, a.zusatz);
    z.ag.pv = Haelfte(e.kv, r.pv - (a.sachsenSplit ? 1000 : 0));
    const Milli anpassung = PVAnpassung(r, a);
    const Cent eigen = Prozent(beKV, anpassung < 0 ? -anpassung : anpassung);
    z.an.pv = 2 * Haelfte(beKV, r.pv) - z.ag.pv + (anpassung < 0 ? -eigen : eigen);
  }
  z.ag.av = Haelfte(e.rv, r.av);
  z.an.av = 2 * Haelfte(beRV, r.av) - z.ag.av;
  return z;
}

// The pension of the protected employment is a mini-job's (it has no protection there) by the
// option stated: the employer's flat 15 % (§ 168 Abs. 1 Nr. 1b SGB VI), 5 % in a private
// household (Nr. 1c), with the employee's top-up to the full 18,6 % where he tops up (the pay
// lies above the minimum base of 175 €, § 163 Abs. 8 SGB VI); the regular contributions'
// halves; under the low-earner rule both halves the employer's (§ 20 Abs. 3 SGB IV); nothing
// where the employment is free. With the options not applied, an ordinary employment's halves.
inline void Rente(const Recht& r, const Angaben& a, Cent rv, Zweige& an, Zweige& ag) {
  const auto aufstockung = [&](Milli pauschal) { return a.aufstockung ? Prozent(rv, r.rv - pauschal) : 0; };
  if (!a.optionenAn || a.option == kRegel) {
    an.rv = ag.rv = Haelfte(rv, r.rv);
    return;
  }
  switch (a.option) {
    case kPauschal:
    case kNurRV:
      ag.rv = Prozent(rv, 15000);
      an.rv = aufstockung(15000);
      break;
    case kHaushalt:
      ag.rv = Prozent(rv, 5000);
      an.rv = aufstockung(5000);
      break;
    case kGeringverdiener:
      ag.rv = 2 * Haelfte(rv, r.rv);
      break;
    default:
      break;
  }
}

// All contributions of both sides on one pay.
struct Beitraege {
  Zweige an, ag;
  Cent kvZusatz = 0;
};

inline Beitraege AufEntgelt(const Recht& r, const Angaben& a, const Entgelt& e) {
  const KVPVAV z = Geschuetzt(r, a, e);
  Beitraege b{z.an, z.ag, z.kvZusatz};
  Rente(r, a, e.rv, b.an, b.ag);
  return b;
}

// March clause (§ 23a Abs. 4 SGB IV): a one-off payment of January to March that exceeds this
// year's pro-rata room belongs to the previous December, measured on the health ceiling where the
// employee is insured in health, else on the pension ceiling.
inline bool Maerzklausel(const Recht& r, const Angaben& a) {
  if (a.monat > 3 || a.zahlung == 0) return false;
  const bool krankenversichert = !(a.optionenAn && a.option == kNurRV);
  return a.zahlung > Pflichtteil(a, krankenversichert ? r.bbgKV : r.bbgRV);
}

// A payment the March clause took into the previous December, charged on its own by that
// month's law (its rates, its ceilings, the year so far as twelve months of this month's pay):
// December 2022 was a protected month too, whose whole pay with the payment lies above U, so
// health, care and unemployment take their ordinary halves, the care surcharge the
// employee's, the pension the mini-job's by the option.
inline Beitraege ImVorjahr(const Angaben& a) {
  Angaben dezember = a;
  dezember.jahr = a.jahr - 1;
  dezember.monat = 12;
  dezember.zusatz = a.zusatzDezember;
  const Recht r = Recht::Des(dezember.jahr, 12);
  const Cent kv = Pflichtteil(dezember, r.bbgKV);
  const Cent rv = Pflichtteil(dezember, r.bbgRV);
  Beitraege b;
  if (!(a.optionenAn && a.option == kNurRV)) {
    const Milli satzKV = r.kv + dezember.zusatz;
    b.an.kv = b.ag.kv = Haelfte(kv, satzKV);
    b.kvZusatz = Haelfte(kv, dezember.zusatz);
    const Milli sachsen = a.sachsenSplit ? 1000 : 0;
    b.an.pv = Haelfte(kv, r.pv + sachsen + 2 * PVAnpassung(r, dezember));
    b.ag.pv = Haelfte(kv, r.pv - sachsen);
  }
  b.an.av = b.ag.av = Haelfte(rv, r.av);
  Rente(r, dezember, rv, b.an, b.ag);
  return b;
}

inline Zweige Differenz(const Zweige& x, const Zweige& y) {
  return {x.kv - y.kv, x.rv - y.rv, x.av - y.av, x.pv - y.pv};
}

inline Zweige Plus(const Zweige& x, const Zweige& y) { return {x.kv + y.kv, x.rv + y.rv, x.av + y.av, x.pv + y.pv}; }

inline Cent Summe(const Zweige& z) { return z.kv + z.rv + z.av + z.pv; }

// The flat wage tax of § 40a Abs. 2a EStG (20 %) with its surcharge (5,5 %, § 3 SolZG) and its
// flat church tax, each with fractions of a cent dropped.
inline Cent ZwanzigProzent(const Angaben& a, Cent lohn) {
  const Cent steuer = ProzentAbgeschnitten(lohn, 20000);
  return steuer + ProzentAbgeschnitten(steuer, 5500) + ProzentAbgeschnitten(steuer, a.kirchePauschal);
}

}  // namespace detail

// Every figure of a protected month: the contributions on the regular pay alone, on the month's
// whole pay with its payment, the payment's parts the difference; the levies; the flat taxes;
// the net and the employer's costs. The chamber levies of Saarland and Bremen are 0 here: the
// employment is marginal under § 8 SGB IV, judged on its regular pay, and both chambers exempt
// marginal employment.
inline Zahlen Rechnen(const Angaben& a) {
  using namespace detail;
  const Recht r = Recht::Des(a.jahr, a.monat);
  const Entgelt allein{a.lohn, a.lohn, a.lohn};
  const Beitraege monat = AufEntgelt(r, a, allein);
  Zahlen z;
  const bool maerzklausel = Maerzklausel(r, a);
  // The payment's liable part in pension and unemployment, where the insolvency levy follows it.
  Cent pflichtRV = 0;
  if (maerzklausel) {
    const Beitraege vorjahr = ImVorjahr(a);
    z.anEinmal = vorjahr.an;
    z.agEinmal = vorjahr.ag;
    z.kvZusatzEinmal = vorjahr.kvZusatz;
    pflichtRV = std::min(a.zahlung, 12 * (Recht::Des(a.jahr - 1, 12).bbgRV - a.lohn));
  } else {
    pflichtRV = Pflichtteil(a, r.bbgRV);
    const Entgelt ganz{a.lohn + a.zahlung, a.lohn + Pflichtteil(a, r.bbgKV), a.lohn + pflichtRV};
    const Beitraege mit = AufEntgelt(r, a, ganz);
    z.anEinmal = Differenz(mit.an, monat.an);
    z.agEinmal = Differenz(mit.ag, monat.ag);
    z.kvZusatzEinmal = mit.kvZusatz - monat.kvZusatz;
  }
  z.an = Plus(monat.an, z.anEinmal);
  z.ag = Plus(monat.ag, z.agEinmal);
  z.kvZusatz = monat.kvZusatz;

  // The levies of the employer's compensation funds follow the pay the pension contributions
  // are assessed on, the month's regular pay, a one-off payment left out (§ 7 Abs. 2 AAG); the
  // insolvency levy that pay and the payment within the pension's room (§ 358 Abs. 2 SGB III),
  // none in a private household (§ 358 Abs. 1 Satz 2 SGB III). The accident insurer charges the
  // pay and the whole payment.
  z.u1 = Prozent(a.lohn, a.u1);
  z.u2 = Prozent(a.lohn, a.u2);
  const bool haushalt = a.optionenAn && a.option == kHaushalt;
  z.u3 = haushalt ? 0 : Prozent(a.lohn, r.insolvenz);
  // A payment the March clause took into the previous December bears that year's rate.
  const Milli insolvenzEinmal = maerzklausel ? Recht::Des(a.jahr - 1, 12).insolvenz : r.insolvenz;
  z.u3Einmal = haushalt ? 0 : Prozent(pflichtRV, insolvenzEinmal);
  z.bg = Prozent(a.lohn, a.bg);
  z.bgEinmal = Prozent(a.zahlung, a.bg);

  // The employer's flat tax the clerk chose for the marginal employment's pay: the 2 % of § 40a
  // Abs. 2 EStG (surcharge and church tax in it) on the month's whole pay, the payment's part
  // what it adds; the 20 % of § 40a Abs. 2a EStG on the month's pay and on the payment, each on
  // its own. The tax card leaves the employer none.
  if (a.optionenAn && a.steuer == 0) {
    z.pauschMonat = Prozent(a.lohn, 2000);
    z.pauschEinmal = Prozent(a.lohn + a.zahlung, 2000) - z.pauschMonat;
  } else if (a.optionenAn && a.steuer == 2) {
    z.pauschMonat = ZwanzigProzent(a, a.lohn);
    z.pauschEinmal = a.zahlung > 0 ? ZwanzigProzent(a, a.zahlung) : 0;
  }

  z.netto = a.lohn + a.zahlung - Summe(z.an);
  z.personalkosten = a.lohn + a.zahlung + Summe(z.ag) + z.pauschMonat + z.pauschEinmal + z.u1 + z.u2 + z.u3 +
                     z.u3Einmal + z.bg + z.bgEinmal;
  return z;
}

}  // namespace tarvex::core::testing::bestandsschutz
