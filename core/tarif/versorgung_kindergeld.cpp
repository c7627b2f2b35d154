#include "core/tarif/versorgung_kindergeld.hpp"

#include <algorithm>
#include <array>

#include "core/tarif/kalender.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/conversions.hpp"
#include "platform/numeric/exact_decimal.hpp"
#include "platform/numeric/rounding.hpp"

namespace tarvex::core {

namespace {

using platform::Add;
using platform::Div;
using platform::Int;
using platform::Mul;
using platform::Sub;

int16_t JahrImBereich(int16_t jahr) { return std::clamp(jahr, kErsterJahrCode, kLetzterJahrCode); }

// ---- Pension allowance and age relief -----------------------------------------------------

// Monthly rules up to 2004: 40 % of the month's pension and of the wage without it, with
// monthly caps in DM up to 2001 and in euro from 2002.
constexpr int16_t kErstesKohortenjahr = 105;
constexpr double kAnteilBis2004 = 0.4;

struct MonatsgrenzenBis2004 {
  double versorgungsfreibetrag;
  double altersentlastung;
};
constexpr MonatsgrenzenBis2004 kGrenzenDM{500, 310};    // up to 2001
constexpr MonatsgrenzenBis2004 kGrenzenEuro{256, 159};  // 2002-2004

// From 2005 the shares and caps of the year in which the pension began (or the relief first
// applied) hold for life. Index k stands for the start year 2004 + k; a pension that began
// before 2005 belongs to the 2005 cohort.
struct Kohorte {
  int jahr;
  double freibetragAnteil;
  double freibetragHoechst;  // per year
  double zuschlag;           // per year
  double entlastungAnteil;
  double entlastungHoechst;  // per year
};

constexpr std::array<Kohorte, 19> kKohorten{{
    {2005, 0.4, 3000, 900, 0.4, 1900},     {2006, 0.384, 2880, 864, 0.384, 1824}, {2007, 0.368, 2760, 828, 0.368, 1748},
    {2008, 0.352, 2640, 792, 0.352, 1672}, {2009, 0.336, 2520, 756, 0.336, 1596}, {2010, 0.32, 2400, 720, 0.32, 1520},
    {2011, 0.304, 2280, 684, 0.304, 1444}, {2012, 0.288, 2160, 648, 0.288, 1368}, {2013, 0.272, 2040, 612, 0.272, 1292},
    {2014, 0.256, 1920, 576, 0.256, 1216}, {2015, 0.24, 1800, 540, 0.24, 1140},   {2016, 0.224, 1680, 504, 0.224, 1064},
    {2017, 0.208, 1560, 468, 0.208, 988},  {2018, 0.192, 1440, 432, 0.192, 912},  {2019, 0.176, 1320, 396, 0.176, 836},
    {2020, 0.16, 1200, 360, 0.16, 760},    {2021, 0.152, 1140, 342, 0.152, 722},  {2022, 0.144, 1080, 324, 0.144, 684},
    {2023, 0.136, 1020, 306, 0.136, 646},
}};

// The row of a start-year index; before 2005 and 2005 share the first row. Start years
// after 2023 have no allowance yet (all parts 0).
Kohorte KohorteZu(int16_t index) {
  const int jahr = std::max(2004 + index, 2005);
  for (const Kohorte& k : kKohorten) {
    if (k.jahr == jahr) return k;
  }
  return Kohorte{jahr, 0, 0, 0, 0, 0};
}

// The wage without the pension payments; never below 0, so the relief is never negative.
Currency EntlastungsBasis(Currency lohn, float versorgung) {
  const Currency basis = Sub(lohn, versorgung);
  return std::max(basis, Currency{});
}

// 40 % rounded up to cents, capped; `hundertfach` is 100 x the amount (single or currency).
template <class Zahl>
double VierzigProzentAufgerundet(Zahl hundertfach, double hoechst) {
  return std::min(Div(Int(Add(Mul(hundertfach, kAnteilBis2004), 0.99)), int16_t{100}), hoechst);
}

double FreibetraegeBis2004(int16_t jahr, int16_t alter64, float versorgung, Currency lohn) {
  const MonatsgrenzenBis2004& grenzen = jahr < JC(2002) ? kGrenzenDM : kGrenzenEuro;
  double freibetrag = 0;
  if (versorgung != 0) {
    const float hundertfach = Mul(versorgung, int16_t{100});
    freibetrag = VierzigProzentAufgerundet(hundertfach, grenzen.versorgungsfreibetrag);
  }
  double entlastung = 0;
  if (alter64 != 0) {
    const Currency hundertfach = Mul(EntlastungsBasis(lohn, versorgung), int16_t{100});
    entlastung = VierzigProzentAufgerundet(hundertfach, grenzen.altersentlastung);
  }
  return freibetrag + entlastung;
}

using platform::ExactDecimal;

ExactDecimal Dez(Currency betrag) { return ExactDecimal::FromCurrency(betrag); }
ExactDecimal Dez(double konstante) { return ExactDecimal::FromDouble(konstante); }

// From 2005 the pension allowance of the year: the cohort's share of the first month's pension
// for the year (with the special payment), rounded up to cents and capped; and its surcharge,
// capped by what of that pension the allowance leaves, as it is in 2005 and rounded up to whole
// euros from 2006. Class VI is granted none from 2008 (the programs of 2006 and 2007 still
// grant it).
struct Jahresfreibetrag {
  ExactDecimal freibetrag = ExactDecimal::FromInt(0);
  ExactDecimal zuschlag = ExactDecimal::FromInt(0);
};
Jahresfreibetrag VersorgungsfreibetragDesJahres(int16_t jahr, int16_t klasse, const Kohorte& kohorte,
                                                Currency januarbezug, Currency sonderzahlung) {
  const ExactDecimal jahresbezug = Dez(januarbezug) * ExactDecimal::FromInt(12) + Dez(sonderzahlung);
  Jahresfreibetrag f;
  f.freibetrag = std::min((jahresbezug * Dez(kohorte.freibetragAnteil)).Ceil(2), Dez(kohorte.freibetragHoechst));
  if (klasse < 6 || jahr < JC(2008)) {
    f.zuschlag = Dez(kohorte.zuschlag);
    const ExactDecimal rest = jahresbezug - f.freibetrag;
    if (f.zuschlag > rest) {
      f.zuschlag = std::max(jahr == kErstesKohortenjahr ? rest : rest.Ceil(0), ExactDecimal::FromInt(0));
    }
  }
  return f;
}

// From 2005 the age relief of a year's wage without its pension payments (`jahresbasis`): the
// cohort's share, rounded up to cents 2006-2009 and to whole units in 2005 and from 2010, at
// most the cohort's cap.
ExactDecimal AltersentlastungDesJahres(int16_t jahr, int16_t geburtsindex, const ExactDecimal& jahresbasis) {
  const Kohorte rk = KohorteZu(geburtsindex);
  const int stellen = jahr >= JC(2006) && jahr <= JC(2009) ? 2 : 0;
  return std::min((jahresbasis * Dez(rk.entlastungAnteil)).Ceil(stellen), Dez(rk.entlastungHoechst));
}

}  // namespace

Versorgungsabzuege VersorgungsabzuegeAb2006(int16_t jahr, int16_t klasse, int16_t alter64, float versorgung,
                                            Currency lohn, int16_t beginnindex, int16_t geburtsindex,
                                            Currency sonderzahlung, Currency januarbezug) {
  const ExactDecimal null = ExactDecimal::FromInt(0);
  const ExactDecimal zwoelf = ExactDecimal::FromInt(12);
  const Kohorte kohorte = KohorteZu(beginnindex);
  const ExactDecimal bezug = ExactDecimal::FromSingle(versorgung);
  const bool jahr2006 = jahr <= JC(2006);
  const bool entlastungMonatlich = jahr <= JC(2007);

  // Allowance and surcharge of the year; 2006 deducts a twelfth of the allowance each month,
  // rounded up to cents.
  Jahresfreibetrag jf;
  if (versorgung > 0) jf = VersorgungsfreibetragDesJahres(jahr, klasse, kohorte, januarbezug, sonderzahlung);
  const ExactDecimal freibetrag = jf.freibetrag;
  ExactDecimal zuschlag = jf.zuschlag;
  ExactDecimal monatFreibetrag = null;
  if (jahr2006) {
    // A twelfth rounded up to cents: Ceil(100 F / 12) / 100.
    const int64_t cent = (freibetrag * ExactDecimal::FromInt(100)).ToInt64();
    monatFreibetrag = ExactDecimal::FromInt((cent + 11) / 12).DivPow10(2);
  }

  // This month's pension for the year, less the allowance: it caps the lump sum for pensions.
  const ExactDecimal versorgungsbasis =
      jahr2006 ? ((bezug - monatFreibetrag + Dez(0.0067)) * zwoelf).Floor(2) : bezug * zwoelf - freibetrag;
  const ExactDecimal versorgungRest = std::max(versorgungsbasis, null);

  // The surcharge, as the official program takes it, is capped again where the lump sums are
  // taken, by this month's pension left, cut to whole euros. Where this month pays the first
  // month's pension this cap cuts the euro the first rounded up.
  if (versorgungRest < zuschlag) zuschlag = versorgungRest.Floor(0);

  // Age relief: the share of the wage without pensions; 2006 and 2007 per month rounded up to
  // cents with a twelfth of the cap rounded up (158.34 of 1900), 2008-2009 per year to cents,
  // later to whole euros.
  ExactDecimal entlastung = null;
  ExactDecimal monatEntlastung = null;
  if (alter64 != 0) {
    const Kohorte rk = KohorteZu(geburtsindex);
    // The pension as the decimal it shows: its binary noise would round a whole euro up.
    const ExactDecimal basis = std::max(Dez(lohn) - bezug, null);
    if (entlastungMonatlich) {
      const int64_t capCent = static_cast<int64_t>(rk.entlastungHoechst) * 100;
      const ExactDecimal kappe = ExactDecimal::FromInt((capCent + 11) / 12).DivPow10(2);
      monatEntlastung = std::min((basis * Dez(rk.entlastungAnteil)).Ceil(2), kappe);
      entlastung = monatEntlastung * zwoelf;
    } else {
      entlastung = AltersentlastungDesJahres(jahr, geburtsindex, basis * zwoelf);
    }
  }

  Versorgungsabzuege a;
  a.monatlich = (monatFreibetrag + monatEntlastung).ToCurrency();
  a.jaehrlich = ((jahr2006 ? null : freibetrag) + (entlastungMonatlich ? null : entlastung)).ToCurrency();
  a.zuschlag = zuschlag.ToCurrency();
  a.versorgungJahr = versorgungRest.ToCurrency();
  a.entlastungJahr = entlastung.ToCurrency();
  return a;
}

int16_t AltersentlastungImJahr(int16_t jahr, int16_t alter64, int16_t geburtsindex) {
  constexpr int kVorErstemGeburtsjahr = 1939;  // index k is the birth year 1939 + k
  if (alter64 != 1) return 0;
  if (geburtsindex <= 0) return 1;
  return Kalenderjahr(jahr) - (kVorErstemGeburtsjahr + geburtsindex) >= 65 ? int16_t{1} : int16_t{0};
}

Jahresabzuege VersorgungsabzuegeDesJahres(int16_t jahr, int16_t klasse, int16_t alter64, Currency jahreslohn,
                                          Currency versorgung, int16_t beginnindex, int16_t geburtsindex,
                                          Currency sonderzahlung, Currency januarbezug) {
  jahr = JahrImBereich(jahr);
  const ExactDecimal null = ExactDecimal::FromInt(0);
  const ExactDecimal pension = std::max(Dez(versorgung), null);
  const ExactDecimal basis = std::max(Dez(jahreslohn) - pension, null);
  ExactDecimal freibetrag = null;
  ExactDecimal zuschlag = null;
  ExactDecimal entlastung = null;
  if (jahr < kErstesKohortenjahr) {
    const MonatsgrenzenBis2004& grenzen = jahr < JC(2002) ? kGrenzenDM : kGrenzenEuro;
    const ExactDecimal anteil = Dez(kAnteilBis2004);
    const ExactDecimal zwoelf = ExactDecimal::FromInt(12);
    if (pension > null) {
      freibetrag = std::min((pension * anteil).Ceil(2), Dez(grenzen.versorgungsfreibetrag) * zwoelf);
    }
    if (alter64 != 0) entlastung = std::min((basis * anteil).Ceil(2), Dez(grenzen.altersentlastung) * zwoelf);
  } else {
    if (pension > null) {
      const Jahresfreibetrag jf =
          VersorgungsfreibetragDesJahres(jahr, klasse, KohorteZu(beginnindex), januarbezug, sonderzahlung);
      freibetrag = jf.freibetrag;
      zuschlag = jf.zuschlag;
      // From 2006 also capped by this wage's pension left, as the month's (none left: none).
      const ExactDecimal versorgungRest = std::max(pension - freibetrag, null);
      if (jahr > kErstesKohortenjahr && versorgungRest < zuschlag) zuschlag = versorgungRest.Floor(0);
    }
    if (alter64 != 0) entlastung = AltersentlastungDesJahres(jahr, geburtsindex, basis);
  }
  Jahresabzuege a;
  a.freibetrag = freibetrag.ToCurrency();
  a.zuschlag = zuschlag.ToCurrency();
  a.entlastung = entlastung.ToCurrency();
  a.versorgungRest = std::max(pension - freibetrag, null).ToCurrency();
  return a;
}

namespace {

double FreibetraegeAb2005(int16_t alter64, float versorgung, Currency lohn, int16_t beginnindex, int16_t geburtsindex,
                          Currency sonderzahlung, Currency januarbezug) {
  const Kohorte versorgungsKohorte = KohorteZu(beginnindex);
  const Currency jahresbezug = Add(Mul(januarbezug, int16_t{12}), sonderzahlung);

  // Allowance: the share of the annual pension rounded up to cents, capped.
  const double anteil = Mul(Mul(jahresbezug, int16_t{100}), versorgungsKohorte.freibetragAnteil);
  const double freibetrag = std::min(Div(Int(Add(anteil, 0.99)), int16_t{100}), versorgungsKohorte.freibetragHoechst);

  // Surcharge: never more than the pension left after the allowance.
  const Currency rest = Sub(jahresbezug, freibetrag);
  // The 2005 rule grants it in every class (the exclusion in class VI starts in 2008).
  const double zuschlag = std::min(versorgungsKohorte.zuschlag, rest.ToDouble());

  // Age relief: the share of the annual wage without pensions, rounded up to whole units.
  double entlastung = 0;
  if (alter64 != 0) {
    const Kohorte entlastungsKohorte = KohorteZu(geburtsindex);
    const Currency basis = Mul(EntlastungsBasis(lohn, versorgung), int16_t{12});
    const double roh = Int(Add(Mul(basis, entlastungsKohorte.entlastungAnteil), 0.99));
    entlastung = std::min(roh, entlastungsKohorte.entlastungHoechst);
  }
  return Div(freibetrag + zuschlag + entlastung, int16_t{12});
}

// ---- Child benefit ---------------------------------------------------------------------------

// Monthly rates per child (first, second, third, fourth and every further child): DM up to
// 2001, euro from 2002. In 2019 the rates rose in July.
struct KindergeldSaetze {
  int16_t jahrVon;
  int16_t jahrBis;
  int16_t monatVon;
  std::array<int16_t, 4> satz;
};

constexpr std::array<KindergeldSaetze, 17> kKindergeld{{
    {92, 95, 1, {70, 130, 220, 240}},
    {96, 96, 1, {200, 200, 300, 350}},
    {97, 98, 1, {220, 220, 300, 350}},
    {99, 99, 1, {250, 250, 300, 350}},
    {100, 101, 1, {270, 270, 300, 350}},
    {102, 108, 1, {154, 154, 154, 179}},
    {109, 109, 1, {164, 164, 170, 195}},
    {110, 114, 1, {184, 184, 190, 215}},
    {115, 115, 1, {188, 188, 194, 219}},
    {116, 116, 1, {190, 190, 196, 221}},
    {117, 117, 1, {192, 192, 198, 223}},
    {118, 118, 1, {194, 194, 200, 225}},
    {119, 119, 1, {194, 194, 200, 225}},
    {119, 119, 7, {204, 204, 210, 235}},
    {120, 120, 1, {204, 204, 210, 235}},
    {121, 122, 1, {219, 219, 225, 250}},
    {123, 123, 1, {250, 250, 250, 250}},
}};

std::array<int16_t, 4> KindergeldSaetzeZu(int16_t jahr, int16_t monat) {
  std::array<int16_t, 4> saetze{};
  for (const KindergeldSaetze& zeile : kKindergeld) {
    const bool passt = jahr >= zeile.jahrVon && jahr <= zeile.jahrBis && monat >= zeile.monatVon;
    if (passt) saetze = zeile.satz;
  }
  return saetze;
}

}  // namespace

double Versorgungsfreibetragrechnen(int16_t jahr, int16_t klasse, int16_t alter64, float versorgung, Currency lohn,
                                    int16_t beginnindex, int16_t geburtsindex, Currency sonderzahlung,
                                    Currency januarbezug) {
  jahr = JahrImBereich(jahr);
  if (jahr < kErstesKohortenjahr) return FreibetraegeBis2004(jahr, alter64, versorgung, lohn);
  if (jahr == kErstesKohortenjahr) {
    return FreibetraegeAb2005(alter64, versorgung, lohn, beginnindex, geburtsindex, sonderzahlung, januarbezug);
  }
  const Versorgungsabzuege a = VersorgungsabzuegeAb2006(jahr, klasse, alter64, versorgung, lohn, beginnindex,
                                                        geburtsindex, sonderzahlung, januarbezug);
  return a.monatlich.ToDouble() + (a.jaehrlich + a.zuschlag).ToDouble() / 12;
}

Variant Kindergeldrechnen(const Rechenstand& rs, float kinder, int16_t anspruch, int16_t jahr) {
  jahr = JahrImBereich(jahr);
  // Half a child allowance counts as a whole child.
  const int16_t anzahl = platform::ToInt16(Int(Add(kinder, 0.5)));
  if (anspruch != -1 || anzahl <= 0) return Variant(int16_t{0});

  const std::array<int16_t, 4> satz = KindergeldSaetzeZu(jahr, rs.RechenMonat);
  // 16-bit sums that grow beyond 16 bits (many children in DM years) continue in 32 bits.
  using platform::Op;
  Variant summe(int16_t{0});
  for (int16_t kind = 1; kind <= std::min<int16_t>(anzahl, 3); ++kind) {
    summe = platform::Apply(Op::Add, summe, Variant(satz[kind - 1]));
  }
  if (anzahl > 3) {
    const auto weitereKinder = static_cast<int16_t>(anzahl - 3);
    const Variant weitere = platform::Apply(Op::Mul, Variant(weitereKinder), Variant(satz[3]));
    summe = platform::Apply(Op::Add, summe, weitere);
  }
  return summe;
}

}  // namespace tarvex::core
