#include "core/tarif/vorsorgepauschale.hpp"

#include <algorithm>

#include "core/tarif/beitraege.hpp"
#include "core/tarif/jahrestabellen.hpp"
#include "core/tarif/kalender.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/exact_decimal.hpp"
#include "platform/numeric/rounding.hpp"

namespace tarvex::core {

namespace {

using platform::Apply;
using platform::Div;
using platform::ExactDecimal;
using platform::Int;
using platform::Mul;
using platform::Op;

constexpr int16_t kAllgemeineTabelle = 0;
constexpr int16_t kBesondereTabelle = 1;

// ---- The caller's wage -----------------------------------------------------------------

// A new value written into the caller's wage keeps the type of the caller's variable.
Variant InDerArtVon(const Variant& lohn, double wert) {
  switch (lohn.kind()) {
    case Variant::Kind::Single:
      return static_cast<float>(wert);
    case Variant::Kind::Currency:
      return Currency::FromDouble(wert);
    default:
      return wert;
  }
}

Variant InDerArtVon(const Variant& lohn, const ExactDecimal& wert) {
  if (lohn.kind() == Variant::Kind::Currency) return wert.ToCurrency();
  return InDerArtVon(lohn, wert.ToDouble());
}

// The wage as an exact decimal: a currency amount exactly, a single as it shows with 7
// significant digits, a double with 15.
ExactDecimal Exakt(const Variant& lohn) {
  switch (lohn.kind()) {
    case Variant::Kind::Empty:
      return ExactDecimal::FromInt(0);
    case Variant::Kind::Int16:
      return ExactDecimal::FromInt(lohn.AsInt16());
    case Variant::Kind::Int32:
      return ExactDecimal::FromInt(lohn.AsInt32());
    case Variant::Kind::Single:
      return ExactDecimal::FromSingle(lohn.AsSingle());
    case Variant::Kind::Currency:
      return ExactDecimal::FromCurrency(lohn.AsCurrency());
    default:
      return ExactDecimal::FromDouble(lohn.ToDouble());
  }
}

// A rate written as an integer count of 10^-stellen.
ExactDecimal Satz(int32_t wert, int stellen) { return ExactDecimal::FromInt(wert).DivPow10(stellen); }

// ---- 1992-2003: share of the wage with pre-deduction, maximum and half maximum ------------

struct AltesRecht {
  int16_t bis;          // last year code of the row
  double anteil;        // s: share of the wage
  double kuerzung;      // r: reduction of the pre-deduction per unit of wage
  int16_t vorwegabzug;  // money limits per person (DM to 2001, euro from 2002)
  int16_t hoechstbetrag;
  int16_t halberHoechstbetrag;
  int16_t besondereTabelle;  // cap of the special table
};

constexpr AltesRecht kAltesRecht[] = {
    {92, 0.18, 0.12, 4000, 2340, 1170, 2000},
    {95, 0.18, 0.16, 6000, 2610, 1305, 2000},
    {101, 0.2, 0.16, 6000, 2610, 1305, 2214},
    {103, 0.2, 0.16, 3068, 1334, 667, 1134},
};

const AltesRecht& AltesRechtZu(int16_t jahr) {
  for (const AltesRecht& r : kAltesRecht) {
    if (jahr <= r.bis) return r;
  }
  return kAltesRecht[std::size(kAltesRecht) - 1];
}

double BetragBis2003(const AltesRecht& r, int16_t n, double w, int16_t tabelle) {
  const double a = r.anteil * w;
  if (tabelle == kBesondereTabelle) return std::min(a, static_cast<double>(r.besondereTabelle * n));
  if (tabelle != kAllgemeineTabelle) return 0;

  const double v = std::max(r.vorwegabzug * n - r.kuerzung * w, 0.0);
  const double d = a - v;
  const double m = std::min(d, static_cast<double>(r.hoechstbetrag * n));
  const double h = std::min((d - m) / 2, static_cast<double>(r.halberHoechstbetrag * n));
  const double s = v + m + h;
  return a < s ? a : s;
}

// The tables ran in steps of 54 DM, and of 36 euro while the calculation year is 2002-2003.
double Bis2003(const Rechenstand& rs, int16_t n, double w, int16_t tabelle, int16_t jahr) {
  const double betrag = std::max(BetragBis2003(AltesRechtZu(jahr), n, w, tabelle), 0.0);
  if (jahr <= JC(2001)) return Int(betrag / 54) * 54;
  if (rs.JahrCode == JC(2002) || rs.JahrCode == JC(2003)) return Int(betrag / 36) * 36;
  return Int(betrag);
}

// ---- 2004: the same law computed in cents --------------------------------------------------

double Cent(double x) { return Int(x * 100) / 100; }
float CentSingle(float x) { return Div(Int(Mul(x, int16_t{100})), int16_t{100}); }

double Betrag2004(int16_t n, double w, int16_t tabelle) {
  const double a = Cent(0.2 * w);
  if (tabelle == kBesondereTabelle) return a > 1134 * n ? 1134 * n : Int(a);
  if (tabelle != kAllgemeineTabelle) return 0;

  const double v = std::max(Cent(3068 * n - 0.16 * w), 0.0);
  if (a <= v) return a;
  const double d = Cent(a - v);
  if (d <= 1334 * n) return Int(v + d);
  // The half of the rest is rounded up to cents.
  const double h = std::min(Int((d - 1334 * n) / 2 * 100 + 0.99) / 100, 667.0 * n);
  return Int(v + 1334 * n + h);
}

VorsorgepauschaleErgebnis Jahr2004(int16_t n, const Variant& jahreslohn, int16_t tabelle) {
  const float w = CentSingle(static_cast<float>(jahreslohn.ToDouble()));
  return {std::max(Betrag2004(n, w, tabelle), 0.0), InDerArtVon(jahreslohn, w)};
}

// ---- 2005-2009: pension part and minimum lump, at least the old-law amount ---------------

struct Rentenanteil0509 {
  int16_t jahr;
  int32_t rentenGrenze;   // annual pension ceiling that caps the wage
  int16_t anteilProzent;  // taxable share of the pension contribution, percent
  int16_t satz;           // employee's pension rate in 10^-4
};

constexpr Rentenanteil0509 kRentenanteil0509[] = {
    {105, 62400, 20, 975}, {106, 63000, 24, 975}, {107, 63000, 28, 995}, {108, 63600, 32, 995}, {109, 64800, 36, 995},
};

// The amount of the law before 2005, which still applied where it was higher (2005, in
// binary arithmetic).
double AltesRecht2005(int16_t n, double w, int16_t tabelle) {
  const double a = 0.2 * w;
  const double v = std::max(3068 * n - 0.16 * w, 0.0);
  double betrag;
  if (tabelle == kAllgemeineTabelle) {
    if (a <= v) {
      betrag = a;
    } else {
      const double d = a - v;
      if (d <= 1334 * n) {
        betrag = v + d;
      } else {
        const double h = std::min(Int((d - 1334 * n) / 2 * 100 + 0.99) / 100, 667.0 * n);
        betrag = v + 1334 * n + h;
      }
    }
  } else if (tabelle == kBesondereTabelle) {
    betrag = a > 1134 * n ? 1134 * n : a;
  } else {
    return 0;
  }
  return Int(betrag + 0.99);
}

VorsorgepauschaleErgebnis Jahr2005(const Rechenstand& rs, int16_t n, const Variant& jahreslohn, int16_t tabelle) {
  Variant lohn = jahreslohn;
  // Pension payments bring the employee lump sum of 900 for pensions into the base.
  if (rs.VersorgBezug > 0) lohn = Apply(Op::Add, lohn, int16_t{900});
  double w = lohn.ToDouble();
  const double altesRecht = AltesRecht2005(n, w, tabelle);

  double rententeil = 0;
  if (tabelle == kAllgemeineTabelle) {
    const Rentenanteil0509& r = kRentenanteil0509[0];
    const double begrenzt = std::clamp(w, 0.0, static_cast<double>(r.rentenGrenze));
    if (begrenzt != w) lohn = InDerArtVon(lohn, begrenzt);
    w = begrenzt;
    rententeil = w * (r.anteilProzent / 100.0) * (r.satz / 10000.0);
  }
  const double mindest = std::min(0.11 * w, 1500.0 * n);
  const double neuesRecht = Int(mindest + rententeil + 0.99);
  return {std::max({neuesRecht, altesRecht, 0.0}), lohn};
}

// From 2008 the official program cuts the minimum lump, the old law's 20 % amount and its
// pre-deduction to cents before it compares and sums them; 2006 and 2007 keep every digit.
ExactDecimal InCentAb2008(const ExactDecimal& betrag, int16_t jahr) {
  return jahr >= JC(2008) ? betrag.Floor(2) : betrag;
}

// 2006-2009 as the official program computes them, in exact decimals. The old law: the
// halved rest above the maximum is rounded up to cents; the amount is rounded up to whole
// euros in 2006 and cut down from 2007.
ExactDecimal AltesRecht0609(int16_t n, const ExactDecimal& w, int16_t tabelle, int16_t jahr) {
  const ExactDecimal a = InCentAb2008(w * Satz(20, 2), jahr);
  const ExactDecimal hoechst = ExactDecimal::FromInt(1334 * n);
  ExactDecimal betrag;
  if (tabelle == kAllgemeineTabelle) {
    const ExactDecimal vorweg = InCentAb2008(ExactDecimal::FromInt(3068 * n) - w * Satz(16, 2), jahr);
    const ExactDecimal v = std::max(vorweg, ExactDecimal::FromInt(0));
    if (a <= v) {
      betrag = a;
    } else if (const ExactDecimal d = a - v; d <= hoechst) {
      betrag = v + d;
    } else {
      const ExactDecimal h = std::min(((d - hoechst) * Satz(5, 1)).Ceil(2), ExactDecimal::FromInt(667 * n));
      betrag = v + hoechst + h;
    }
  } else if (tabelle == kBesondereTabelle) {
    betrag = std::min(a, ExactDecimal::FromInt(1134 * n));
  } else {
    return ExactDecimal::FromInt(0);
  }
  return jahr <= JC(2006) ? betrag.Ceil(0) : betrag.Floor(0);
}

// The new law: the wage times the taxable share cut to cents, times the rate cut to cents,
// plus the minimum lump, rounded up to whole euros.
VorsorgepauschaleErgebnis Jahre0609(int16_t n, const Variant& jahreslohn, int16_t tabelle, int16_t jahr) {
  // The caller's wage is already the one after the pension allowance and the age relief.
  Variant lohn = jahreslohn;
  ExactDecimal w = Exakt(lohn);
  const ExactDecimal altesRecht = AltesRecht0609(n, w, tabelle, jahr);

  ExactDecimal rententeil = ExactDecimal::FromInt(0);
  if (tabelle == kAllgemeineTabelle) {
    const Rentenanteil0509& r = kRentenanteil0509[jahr - JC(2005)];
    const ExactDecimal begrenzt = std::clamp(w, ExactDecimal::FromInt(0), ExactDecimal::FromInt(r.rentenGrenze));
    if (begrenzt != w) lohn = InDerArtVon(lohn, begrenzt);
    w = begrenzt;
    rententeil = ((w * Satz(r.anteilProzent, 2)).Floor(2) * Satz(r.satz, 4)).Floor(2);
  }
  const ExactDecimal mindest = std::min(InCentAb2008(w * Satz(11, 2), jahr), ExactDecimal::FromInt(1500 * n));
  const ExactDecimal neuesRecht = (mindest + rententeil).Ceil(0);
  return {std::max({neuesRecht, altesRecht, ExactDecimal::FromInt(0)}).ToDouble(), lohn};
}

// ---- 2010-2023: pension part plus the minimum lump or the health and care part ------------

struct Rentenanteil {
  int16_t jahr;
  int16_t anteilProzent;  // taxable share of the pension contribution, percent
  int16_t satz;           // employee's pension rate in 10^-4
};

constexpr Rentenanteil kRentenanteil[] = {
    {110, 40, 995}, {111, 44, 995}, {112, 48, 980}, {113, 52, 945}, {114, 56, 945}, {115, 60, 935}, {116, 64, 935},
    {117, 68, 935}, {118, 72, 930}, {119, 76, 930}, {120, 80, 930}, {121, 84, 930}, {122, 88, 930}, {123, 100, 930},
};

// A health share: a fixed rate, or 7 % plus the extra rate (fully to 2018, half from 2019).
enum class Zusatz { Ohne, Voll, Halb };
struct KVAnteil {
  Zusatz zusatz;
  int32_t satz;  // in 10^-5
};

// Rates in 10^-5; care rates normal and Saxony split.
struct KVPVSaetze {
  int16_t jahr;
  int16_t abMonat;
  int32_t kvGrenze;  // annual health ceiling
  KVAnteil kvAN;
  int32_t pvAN, pvANSachsen, kinderlos;
  int32_t pvAG, pvAGSachsen;
  KVAnteil kvAG;
};

constexpr KVPVSaetze kKVPVSaetze[] = {
    {110, 1, 45000, {Zusatz::Ohne, 7600}, 975, 1475, 250, 975, 475, {Zusatz::Ohne, 6700}},
    {111, 1, 44550, {Zusatz::Ohne, 7900}, 975, 1475, 250, 975, 475, {Zusatz::Ohne, 7000}},
    {112, 1, 45900, {Zusatz::Ohne, 7900}, 975, 1475, 250, 975, 475, {Zusatz::Ohne, 7000}},
    {113, 1, 47250, {Zusatz::Ohne, 7900}, 1025, 1525, 250, 1025, 525, {Zusatz::Ohne, 7000}},
    {114, 1, 48600, {Zusatz::Ohne, 7900}, 1025, 1525, 250, 1025, 525, {Zusatz::Ohne, 7000}},
    {115, 1, 49500, {Zusatz::Voll, 7000}, 1175, 1675, 250, 1175, 675, {Zusatz::Ohne, 7000}},
    {116, 1, 50850, {Zusatz::Voll, 7000}, 1175, 1675, 250, 1175, 675, {Zusatz::Ohne, 7000}},
    {117, 1, 52200, {Zusatz::Voll, 7000}, 1275, 1775, 250, 1275, 775, {Zusatz::Ohne, 7000}},
    {118, 1, 53100, {Zusatz::Voll, 7000}, 1275, 1775, 250, 1275, 775, {Zusatz::Ohne, 7000}},
    // The employer's health share that reduces a private premium: 7 % plus half the year's
    // average extra rate (0.9, 1.1, 1.3, 1.3 %), fixed whatever rate the profile holds.
    {119, 1, 54450, {Zusatz::Halb, 7000}, 1525, 2025, 250, 1525, 1025, {Zusatz::Ohne, 7450}},
    {120, 1, 56250, {Zusatz::Halb, 7000}, 1525, 2025, 250, 1525, 1025, {Zusatz::Ohne, 7550}},
    {121, 1, 58050, {Zusatz::Halb, 7000}, 1525, 2025, 250, 1525, 1025, {Zusatz::Ohne, 7650}},
    {122, 1, 58050, {Zusatz::Halb, 7000}, 1525, 2025, 350, 1525, 1025, {Zusatz::Ohne, 7650}},
    {123, 1, 59850, {Zusatz::Halb, 7000}, 1525, 2025, 350, 1525, 1025, {Zusatz::Ohne, 7800}},
    {123, 7, 59850, {Zusatz::Halb, 7000}, 1700, 2200, 600, 1700, 1200, {Zusatz::Ohne, 7800}},
};

const KVPVSaetze& KVPVSaetzeZu(int16_t jahr, int16_t monat) {
  const KVPVSaetze* gefunden = &kKVPVSaetze[0];
  for (const KVPVSaetze& s : kKVPVSaetze) {
    if (s.jahr == jahr && monat >= s.abMonat) gefunden = &s;
  }
  return *gefunden;
}

ExactDecimal Anteil(const KVAnteil& a, const ExactDecimal& zusatzsatz) {
  const ExactDecimal fest = Satz(a.satz, 5);
  switch (a.zusatz) {
    case Zusatz::Voll:
      return fest + zusatzsatz.DivPow10(2);
    case Zusatz::Halb:
      return fest + (zusatzsatz * ExactDecimal::FromInt(5)).DivPow10(3);
    case Zusatz::Ohne:
      break;
  }
  return fest;
}

// The care rates of employee (with the childless surcharge where it is due) and employer.
struct Pflegeanteile {
  ExactDecimal an, ag;
};

Pflegeanteile PflegeanteileZu(const Rechenstand& rs, const KVPVSaetze& s) {
  const bool sachsen = rs.FeiertagKomp == 2;
  int32_t an = sachsen ? s.pvANSachsen : s.pvAN;
  if (rs.PVKinderlosZuschlag == 1) an += s.kinderlos;
  return {Satz(an, 5), Satz(sachsen ? s.pvAGSachsen : s.pvAG, 5)};
}

// A year's care rates: the month's, or where they changed in July of the year (2023) and
// the month is in the second half, the mean of both halves, as the official program of July
// 2023 computes a whole year (3.225 % in all, childless surcharge 0.475 %).
Pflegeanteile PflegeanteileDesZeitraums(const Rechenstand& rs, const KVPVSaetze& s, int16_t jahr, Pflegesaetze pflege) {
  const Pflegeanteile monat = PflegeanteileZu(rs, s);
  const KVPVSaetze& januar = KVPVSaetzeZu(jahr, 1);
  if (pflege == Pflegesaetze::Monat || &januar == &s) return monat;
  const Pflegeanteile erste = PflegeanteileZu(rs, januar);
  const ExactDecimal halb = ExactDecimal::FromInt(5).DivPow10(1);
  return {(erste.an + monat.an) * halb, (erste.ag + monat.ag) * halb};
}

// Health and care part, cut to cents: the employee's statutory shares of the wage up to the
// health ceiling, or the private premium less the employer's statutory shares.
ExactDecimal KVPVTeil(const Rechenstand& rs, const ExactDecimal& w, int16_t jahr,
                      Pflegesaetze pflege = Pflegesaetze::Monat) {
  const KVPVSaetze& s = KVPVSaetzeZu(jahr, rs.RechenMonat);
  const ExactDecimal wk = std::min(w, ExactDecimal::FromInt(s.kvGrenze));
  const ExactDecimal zusatz = ExactDecimal::FromSingle(rs.BeitrSatzKVZusatz);
  const Pflegeanteile pv = PflegeanteileDesZeitraums(rs, s, jahr, pflege);

  if (rs.PrivKVAktiv == 0) return (wk * (Anteil(s.kvAN, zusatz) + pv.an)).Floor(2);
  if (rs.LStKlasse == 6) return ExactDecimal::FromInt(0);
  const ExactDecimal praemie = ExactDecimal::FromDouble(rs.PrivKVPVBeitrag) * ExactDecimal::FromInt(12);
  if (rs.PrivPVZuschuss + rs.PrivKVZuschuss <= 0) return praemie.Floor(2);
  const ExactDecimal agAnteil = pv.ag + Anteil(s.kvAG, zusatz);
  return (praemie - wk * agAnteil).Floor(2);
}

VorsorgepauschaleErgebnis Ab2010(const Rechenstand& rs, int16_t n, const Variant& jahreslohn, int16_t tabelle,
                                 int16_t jahr, Pflegesaetze pflege) {
  ExactDecimal w = Exakt(jahreslohn);
  Variant lohn = jahreslohn;
  const ExactDecimal kvpv = KVPVTeil(rs, w, jahr, pflege);

  ExactDecimal rententeil = ExactDecimal::FromInt(0);
  if (tabelle != kBesondereTabelle) {
    // The wage the pension part takes stops at the general pension ceiling of the year and
    // area (§ 39b Abs. 2 Satz 5 Nr. 3 Buchst. a EStG), also for members of the miners' scheme.
    const ExactDecimal grenze = ExactDecimal::FromSingle(RentenGrenzeAllgemein(rs)) * ExactDecimal::FromInt(12);
    if (w > grenze) {
      w = grenze;
      lohn = InDerArtVon(jahreslohn, w);
    }
    const Rentenanteil& r = kRentenanteil[jahr - JC(2010)];
    rententeil = ((w * Satz(r.anteilProzent, 2)).Floor(2) * Satz(r.satz, 4)).Floor(2);
  }
  if (w == ExactDecimal::FromInt(0)) return {0, lohn};

  // The minimum lump is 12 % of the wage, capped higher for the joint assessment.
  const bool verheiratet = rs.LStKlasse == 3 || (jahr == JC(2010) && n == 2);
  const ExactDecimal mindest = std::min((w * Satz(12, 2)).Floor(2), ExactDecimal::FromInt(verheiratet ? 3000 : 1900));
  const ExactDecimal betrag = std::max((mindest + rententeil).Ceil(0), (rententeil + kvpv).Ceil(0));
  return {betrag.ToDouble(), lohn};
}

}  // namespace

VorsorgepauschaleErgebnis Vorsorgepauschalerechnen(const Rechenstand& rs, int16_t faktor, const Variant& jahreslohn,
                                                   int16_t tabelle, int16_t jahr, Pflegesaetze pflege) {
  jahr = std::clamp(jahr, kErsterJahrCode, kLetzterJahrCode);
  if (jahr <= JC(2003)) return {Bis2003(rs, faktor, jahreslohn.ToDouble(), tabelle, jahr), jahreslohn};
  if (jahr == JC(2004)) return Jahr2004(faktor, jahreslohn, tabelle);
  if (jahr == JC(2005)) return Jahr2005(rs, faktor, jahreslohn, tabelle);
  if (jahr <= JC(2009)) return Jahre0609(faktor, jahreslohn, tabelle, jahr);
  return Ab2010(rs, faktor, jahreslohn, tabelle, jahr, pflege);
}

double VorsorgeteilKVPV(const Rechenstand& rs, int16_t faktor, const Variant& jahreslohn, int16_t tabelle,
                        int16_t jahr) {
  jahr = std::clamp(jahr, kErsterJahrCode, kLetzterJahrCode);
  if (jahr <= JC(2004)) return 0;
  if (jahr == JC(2005)) return AltesRecht2005(faktor, jahreslohn.ToDouble(), tabelle);
  if (jahr <= JC(2009)) return AltesRecht0609(faktor, Exakt(jahreslohn), tabelle, jahr).ToDouble();
  return KVPVTeil(rs, Exakt(jahreslohn), jahr).ToDouble();
}

}  // namespace tarvex::core
