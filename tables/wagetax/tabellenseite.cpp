#include "tables/wagetax/tabellenseite.hpp"

#include <algorithm>

#include "core/rechnung/klassensetzer.hpp"
#include "core/rechnung/neuberechnung_steuern.hpp"
#include "core/tarif/altersfreiheit.hpp"
#include "core/tarif/einkommensteuertarif.hpp"
#include "core/tarif/jahreslohnsteuer.hpp"
#include "core/tarif/kalender.hpp"
#include "core/tarif/lohnsteuer56.hpp"
#include "core/tarif/solidaritaetszuschlag.hpp"
#include "core/tarif/vorsorgepauschale.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/rounding.hpp"

namespace tarvex::tables {

namespace {

using core::JC;
using core::Rechenstand;
using platform::Currency;
using platform::ExactDecimal;
using platform::Int;
using platform::Variant;

// The largest annual amount a table reaches, in cents: 99.999.999.
constexpr int64_t kHoechsterJahresbetragCent = 9'999'999'900;

// Int(x / d) for whole numbers, the largest whole number not above the quotient.
int64_t FloorDiv(int64_t x, int64_t d) {
  const int64_t q = x / d;
  return (x % d != 0 && (x < 0) != (d < 0)) ? q - 1 : q;
}

// Int(f × q) for an exact value q and the period factor f = zaehler / nenner, exactly:
// Int(x / n) = Int(Int(x) / n) for a whole n.
int64_t MalFaktor(const ExactDecimal& q, const Periode& p) {
  return FloorDiv((q * ExactDecimal::FromInt(p.faktorZaehler)).Floor(0).ToInt64(), p.faktorNenner);
}

// Int(q / f) for an exact value q.
int64_t DurchFaktor(const ExactDecimal& q, const Periode& p) {
  return FloorDiv((q * ExactDecimal::FromInt(p.faktorNenner)).Floor(0).ToInt64(), p.faktorZaehler);
}

bool Jahre2001bis2003(int16_t jahr) { return jahr >= JC(2001) && jahr <= JC(2003); }

// The wage of row r (1 to 51): the official tables of 2001 to 2003 read "up to X.99".
ExactDecimal Zeilenlohn(const Tabelleneingaben& e, int r, int16_t jahr) {
  ExactDecimal v = e.StartWert + ExactDecimal::FromInt(r - 1) * e.Sprung;
  if (Jahre2001bis2003(jahr)) v = v - ExactDecimal::Parse("0.01");
  return v;
}

// The annual amount of a period wage in cents: Int(f × 100 × (addend + v)).
int64_t JahresbetragCent(const ExactDecimal& v, const Periode& p) {
  return MalFaktor((ExactDecimal::FromSingle(p.Periodenzuschlag) + v) * ExactDecimal::FromInt(100), p);
}

// A row's annual amount on its table step (R) and the step's upper end (U), which the
// Vorsorgepauschale takes: up to 2000 the DM steps begin 2 above the multiples of 54; from
// 2004 every euro is a step and U is the exact annual amount, in cents from 2006. The
// taxable income starts from L: in the DM years the row's annual amount itself, whose
// deductions are rounded to the tariff's 54-DM step afterwards (the wage's step does not
// line up with them: 2001's steps begin at the multiples of 54, and class VI deducts
// nothing); from 2002 the step R.
struct Stufe {
  double R = 0;
  Variant U;
  double L = 0;
};

Stufe Tabellenstufe_der_Zeile(int64_t aCent, int16_t jahr) {
  const int64_t st = Tabellenstufe(jahr);
  const double betrag = static_cast<double>(aCent) / 100.0;
  // L by the same rule as the month's and the annual wage tax.
  const auto stufe = [&](double r, Variant u) { return Stufe{r, u, core::ZvEAusgangsbetrag(jahr, betrag, r)}; };
  if (jahr <= JC(2000)) {
    const int64_t r = FloorDiv(aCent - 200, 5400) * 54 + 2;
    return stufe(static_cast<double>(r), Variant(static_cast<double>(r + 53)));
  }
  if (jahr <= JC(2003)) {
    const int64_t r = FloorDiv(aCent, st * 100) * st;
    return stufe(static_cast<double>(r), Variant(static_cast<double>(r + st - 1)));
  }
  const double r = static_cast<double>(FloorDiv(aCent, 100));
  if (jahr >= JC(2006)) return stufe(r, Variant(Currency::FromRaw(aCent * 100)));
  return stufe(r, Variant(betrag));
}

// The state the Vorsorgepauschale reads, with the class and the childless flag a column
// computes it with. A year table takes the care rates the official program takes for a
// whole year (from July 2023 the year's mean); the other periods the month's. The table
// chosen here counts as the clerk's choice does in the month: an old-age pensioner free of
// the pension insurance has no pension part in the general table either.
class Vorsorge {
 public:
  Vorsorge(const Rechenstand& rs, int16_t tabelle, Zeitraum zeitraum)
      : rs_(rs),
        tabelle_(core::AltersfreiheitBestimmen(rs, tabelle).vorsorgetabelle),
        pflege_(zeitraum == Zeitraum::Jahr ? core::Pflegesaetze::Jahr : core::Pflegesaetze::Monat) {}
  double operator()(int16_t klasse, int16_t pvKinderlos, int16_t n, const Variant& u) {
    rs_.LStKlasse = klasse;
    rs_.PVKinderlosZuschlag = pvKinderlos;
    return core::Vorsorgepauschalerechnen(rs_, n, u, tabelle_, rs_.JahrCode, pflege_).betrag;
  }

 private:
  Rechenstand rs_;
  int16_t tabelle_;
  core::Pflegesaetze pflege_;
};

// Int(x / st) × st: a taxable income on the table step.
double AufStufe(double x, int16_t st) { return Int(x / st) * st; }

// The relief of 1993 to 1995 of a column's own class, whatever class the profile beside it has.
int16_t OhneEntlastung(const Rechenstand& rs, int16_t klasse) { return core::ExistenzminimumAusInKlasse(rs, klasse); }

// The basic table of the year for class `klasse`: the tables always show it without the class IV
// factor.
double Grundtarif(const Rechenstand& rs, double z, int16_t klasse) {
  return core::Einkommensteuertarif(rs, z, rs.JahrCode, OhneEntlastung(rs, klasse), 1.0).steuer;
}

// The annual tax of classes I to IV (class III: of half the couple's income): 1993 by its own
// wage-tax rule with the relief by class, the other years by the basic table.
double KlassenTarif(const Rechenstand& rs, double z, int16_t klasse) {
  if (rs.JahrCode == JC(1993)) return core::Lohnsteuer1993(rs, z, OhneEntlastung(rs, klasse), klasse);
  return Grundtarif(rs, z, klasse);
}

// The employee lump sum of the tables. December 2011: a year table takes the whole year's
// 1000, as every whole-year computation of that month does; the month, day and week tables
// take 1880, the month's catch-up of the rise for the whole year, as the month's computation
// does.
float Werbungskosten(const Rechenstand& rs, const Tabelleneingaben& e) {
  if (rs.JahrCode == JC(2011) && rs.RechenMonat == 12) return e.zeitraum == Zeitraum::Jahr ? 1000 : 1880;
  return rs.WKPauschbetrag;
}

// The annual tax T of a cell and the splitting factor n of its surcharge.
struct Zellsteuer {
  double T = 0;
  int16_t n = 1;
};

class Zellformat {
 public:
  Zellformat(const Rechenstand& rs, const Tabelleneingaben& e, const platform::Separators& trenner)
      : rs_(rs), e_(e), trenner_(trenner), periode_(Periodenparameter(e.zeitraum, rs.JahrCode)) {}

  // The display rule: the period tax cut to cents (or whole units in the year table), the
  // period's surcharge cut to cents, or the church tax of the period tax. `kinderabzug` is
  // the church tax's deduction per period of the one-class table up to 1995.
  Tabellenzelle Zelle(const Zellsteuer& s, double kinderabzug) const {
    const int64_t m = periode_.Centrundung == 1 ? 100 : 1;
    const double p =
        static_cast<double>(DurchFaktor(ExactDecimal::FromDouble(s.T) * ExactDecimal::FromInt(m), periode_)) /
        static_cast<double>(m);
    switch (e_.TabAnzeige) {
      case kSoli: {
        // The annual surcharge cut to cents, then the period's share of it cut to cents.
        const double soli = core::Solirechnen(Variant(s.T), s.n, rs_.SoliSatz, rs_.JahrCode);
        const ExactDecimal jahrCent = ExactDecimal::FromDouble(soli).Floor(0);
        const double euro = static_cast<double>(DurchFaktor(jahrCent, periode_)) / 100.0;
        return {Text(euro, "Standard"), euro};
      }
      case kKirche8:
      case kKirche9: {
        // The month's own church tax of the period tax: fractions of a cent dropped.
        const float satz = e_.TabAnzeige == kKirche8 ? 8.0f : 9.0f;
        const double x = std::max(core::KirchensteuerDerSteuer(Variant(p), kinderabzug, satz).ToDouble(), 0.0);
        return {Text(x, "####0.00"), x};
      }
      default:
        return {Text(p, periode_.Dezimalanzeige == 1 ? "####0.00" : "####0"), p};
    }
  }

  std::string Text(double x, const char* format) const { return platform::FormatNumber(Variant(x), format, trenner_); }

 private:
  const Rechenstand& rs_;
  const Tabelleneingaben& e_;
  const platform::Separators& trenner_;
  Periode periode_;
};

// The five class columns of a row of the general table.
void AlleKlassen(const Rechenstand& rs, const Tabelleneingaben& e, const Stufe& stufe, Vorsorge& vsp,
                 const Zellformat& format, std::array<Tabellenzelle, kHoechstspalten>& zeile) {
  const int16_t jahr = rs.JahrCode;
  const int16_t st = Tabellenstufe(jahr);
  const bool bis2009 = jahr <= JC(2009);
  const float sa = rs.SAPauschbetrag, wk = Werbungskosten(rs, e), entlast = rs.EntlastBetrag;
  const int16_t pv = e.PVKinderlosBeiOeffnung;
  const double L = stufe.L;
  // The column allowances: I/IV, II, III (the couple's special-expenses lump sum doubled up
  // to 2009), V (the employee lump sum only up to 2009), VI (none).
  const float f1 = sa + wk, f2 = entlast + wk + sa, f3 = bis2009 ? 2 * sa + wk : sa + wk;
  const float f4 = bis2009 ? wk : sa + wk;

  Zellsteuer s[5];
  {
    const double z = AufStufe(L - f1 - vsp(0, pv, 1, stufe.U), st);
    s[0].T = KlassenTarif(rs, z, 1);
  }
  {
    // Single parents pay no childless surcharge to the care insurance.
    const double z = AufStufe(L - f2 - vsp(0, 0, 1, stufe.U), st);
    s[1].T = KlassenTarif(rs, z, 2);
  }
  {
    const double z = AufStufe((L - f3 - vsp(3, pv, 2, stufe.U)) / 2, st);
    s[2].T = 2 * KlassenTarif(rs, z, 3);
    s[2].n = 2;
  }
  // Classes V and VI have a Vorsorgepauschale from 2010, each with its own class.
  for (int16_t klasse : {int16_t{5}, int16_t{6}}) {
    const float f = klasse == 5 ? f4 : 0.0f;
    const double z = bis2009 ? L - f : L - f - vsp(klasse, pv, 1, stufe.U);
    double t = core::Lohnsteuer56(rs, Variant(AufStufe(z, st)), jahr).steuer.ToDouble();
    // The official class VI tables of 2002 and 2003 show no tax of 3 euros a year.
    if (klasse == 6 && (jahr == JC(2002) || jahr == JC(2003)) && t == 3) t = 0;
    s[klasse - 2].T = t;
  }
  for (int c = 1; c <= 5; ++c) zeile[static_cast<size_t>(c)] = format.Zelle(s[c - 1], 0);
}

// The six child-allowance columns (0.5 to 3.0) of a row of the one-class table.
void Einzelklasse(const Rechenstand& rs, const Tabelleneingaben& e, const Stufe& stufe, Vorsorge& vsp,
                  const Zellformat& format, std::array<Tabellenzelle, kHoechstspalten>& zeile) {
  const int16_t jahr = rs.JahrCode;
  const int16_t st = Tabellenstufe(jahr);
  const float sa = rs.SAPauschbetrag, wk = Werbungskosten(rs, e), entlast = rs.EntlastBetrag;
  const int16_t klasse = e.EinzelKlasse;
  // Allowance A, splitting n and child factor k of the class; class III doubles the couple's
  // special-expenses lump sum up to 2009, as the general table does.
  double A = sa + wk;
  if (klasse == 2) A = entlast + wk + sa;
  if (klasse == 3 && jahr <= JC(2009)) A = 2 * sa + wk;
  const int16_t n = klasse == 3 ? 2 : 1;
  const int k = klasse == 4 ? 1 : 2;
  // The child allowance per parent; 2015 adds the year's rise of 72.
  const double K = rs.KfbBetrag + (jahr == JC(2015) ? 72 : 0);
  const int16_t pv = klasse == 2 ? int16_t{0} : e.PVKinderlosBeiOeffnung;
  const double s = klasse == 3 ? vsp(3, pv, 2, stufe.U) : vsp(0, pv, 1, stufe.U);
  for (int c = 1; c <= 6; ++c) {
    const double D = c * k * K / 2;
    Zellsteuer z;
    z.n = n;
    if (klasse == 3) {
      z.T = 2 * Grundtarif(rs, AufStufe((stufe.L - A - s - D) / 2, st), klasse);
    } else {
      z.T = Grundtarif(rs, AufStufe(stufe.L - A - s - D, st), klasse);
    }
    // Up to 1995 the church tax is reduced by 12.5 per child allowance, whatever the period.
    const double kinderabzug = rs.KiStKinderabzug * k * (c / 2.0) * 12.5;
    zeile[static_cast<size_t>(c)] = format.Zelle(z, kinderabzug);
  }
}

}  // namespace

std::optional<std::string> Tabelle_ablehnen(const Tabelleneingaben& e, int16_t jahrCode) {
  if (e.Sprung <= ExactDecimal::FromInt(0)) return "Die Schrittweite muss größer als 0 sein.";
  const ExactDecimal letzter = Zeilenlohn(e, kDatenzeilen, jahrCode);
  if (JahresbetragCent(letzter, Periodenparameter(e.zeitraum, jahrCode)) > kHoechsterJahresbetragCent) {
    return "Die Tabelle reicht höchstens bis zu einem Jahresbetrag von 99.999.999!";
  }
  return std::nullopt;
}

Tabellenseite Tabellenseite_berechnen(const Rechenstand& rs, const Tabelleneingaben& e,
                                      const platform::Separators& trenner) {
  const int16_t jahr = rs.JahrCode;
  const Periode periode = Periodenparameter(e.zeitraum, jahr);
  const Zellformat format(rs, e, trenner);
  Vorsorge vsp(rs, e.BesTabAktiv, e.zeitraum);

  Tabellenseite seite;
  seite.spalten = e.Tabellenart == kEinzelklasse ? 7 : 6;
  for (int r = 1; r <= kDatenzeilen; ++r) {
    auto& zeile = seite.zeilen[static_cast<size_t>(r - 1)];
    const ExactDecimal v = Zeilenlohn(e, r, jahr);
    const double lohn = v.ToDouble();
    zeile[0] = {format.Text(lohn, "0.00"), lohn};
    const Stufe stufe = Tabellenstufe_der_Zeile(JahresbetragCent(v, periode), jahr);
    seite.JahresBetrag = stufe.R;
    if (e.Tabellenart == kEinzelklasse) {
      Einzelklasse(rs, e, stufe, vsp, format, zeile);
    } else {
      AlleKlassen(rs, e, stufe, vsp, format, zeile);
    }
  }
  return seite;
}

}  // namespace tarvex::tables
