#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/tarif/rechenstand.hpp"
#include "platform/numeric/decimal_digits.hpp"
#include "platform/numeric/variant.hpp"

namespace tarvex::tables {

// The couples' comparison of the wage-tax classes III/V, V/III and IV/IV: for each spouse
// and class the month's wage tax, surcharge and church tax of the calculation year, the sums
// per combination, and the cheapest combination marked. Pure functions of a calculation
// state: the state handed in is the window's own copy, on which the lump sum and, from 2010,
// the class and private-insurance values are set around the library calls.

// A spouse's annual income: the lower end of the wage-tax table step, from which the taxable
// income is taken from 2002 (up to 2001 from the wage itself), and the upper end on which the
// Vorsorgepauschale is computed: the wage before the yearly allowance, which lowers only the
// taxable income. Before 2010 both are singles; from 2010 the upper end is the exact amount in
// cents (currency) and the lower end the floor of the wage after the allowance.
struct Jahreseinkommen {
  double untergrenze = 0;
  // Up to 2001 the annual wage after the allowance itself, from which the taxable income
  // is taken before its rounding to the tariff's 54-DM step.
  double lohn = 0;
  platform::Variant obergrenze = 0.0f;
  // The lump sums for work expenses where the profile's pension payments set them (from 2005);
  // empty: the year's employee lump sum.
  std::optional<float> pauschbetraege;
};

// The annual income of a monthly gross `brutto`, an employer's capital-forming payment `vwl`
// on top of it and a yearly extra allowance `zusatz`, for the year of `rs`: before 2010
// 12 x (gross + VWL + 0.0067 up to 2007), less 2 up to 2000, on the table steps of 54 DM (+2
// up to 2000) and 36 euro (2002-2003), the lower end of the wage less the allowance's month
// cut to cents, the upper end of the wage without it; from 2004 the upper end cut to cents
// and the lower end the floor; from 2010 exact.
// `profil`: the spouse is the profile's employee, whose pension payments (with their allowance
// and its surcharge, from their start year and January payment) and age relief (the age tick
// of `rs` and its birth year, never on the pension payments) are deducted as the month's
// computation deducts them (core::MonatsversorgungBerechnen), with the lump sums they set: up
// to 2005 per month from the monthly wage; from 2006 his annual income is the month's, exact in
// cents, and the Vorsorgepauschale takes up to 2009 the wage after the allowance and the relief,
// from 2010 the wage before them.
Jahreseinkommen Jahreseinkommen_berechnen(const core::Rechenstand& rs, const platform::DecimalDigits& brutto, float vwl,
                                          const platform::DecimalDigits& zusatz, bool profil = false);

// The health and care insurance of the profile's employee as the profile holds it.
struct Profilversicherung {
  int16_t privKVAktiv = 0;
  double privKVPVBeitrag = 0;
  float privPVZuschuss = 0;
};
Profilversicherung ProfilversicherungAus(const core::Rechenstand& rs);

struct Ehegatte {
  Jahreseinkommen einkommen;
  float kfb = 0;       // child allowances, 0 to 4 in halves
  int16_t sonder = 0;  // 1: taxed by the special table (privately insured from 2010)
  int16_t kirche = 0;  // 1: liable to church tax
  // Set for the spouse who is the profile's employee: his Vorsorgepauschale takes the
  // profile's insurance and, from the pension-receipts tab's ticks and the rates in force, the
  // table the month's wage tax takes (core::AltersfreiheitBestimmen); his special-table box
  // chooses only the table, never a private insurance. So his figure in a class equals the
  // main window's in that class. Empty: the spouse is computed from the window's inputs alone.
  std::optional<Profilversicherung> profil;
};

struct Paareingaben {
  Ehegatte frau, mann;
  int16_t soliEin = 1;
  int16_t kirchEin = 0;
  int16_t kirchProzent = 8;
  int16_t zTabAus = 0;  // 1: the low-income relief of 1993-1995 is not applied
  double kindergeld = 0;
};

// The slots: 0 wife III, 1 wife IV, 2 husband III, 3 husband IV, 4 wife V, 5 husband V
// (row 1), 6-9 as 0-3 for row 2, 10 and 11 copies of 4 and 5.
inline constexpr int kSlots = 12;
inline constexpr int kSummen = 6;

// The Vorsorgepauschale of a spouse in class III (n = 2), IV and, from 2010, V.
struct Vorsorge {
  double klasse3 = 0, klasse4 = 0, klasse5 = 0;
};

struct Paarergebnis {
  std::array<float, 10> zvEOhneKfb{};   // taxable incomes that carry the wage tax
  std::array<float, 6> zvEMitKfb{};     // with the child allowances: surcharge and church tax
  std::array<float, 10> jahresteuer{};  // annual tax of zvEOhneKfb
  std::array<float, 6> steuerMitKfb{};  // annual tax of zvEMitKfb
  std::array<float, kSlots> steuer{};   // monthly tax, surcharge and church tax per slot
  std::array<float, kSummen> summen{};  // 0-2 row 1 III/V, V/III, IV/IV; 3-5 row 2, less the Kindergeld
  int markiert = 0;                     // the marked sum
  Vorsorge vorsorgeFrau, vorsorgeMann;
};

// The employee lump sum of the comparison's year, the month's (December 2011 1880, the
// month's catch-up of the whole year's rise to 1000).
float Arbeitnehmerpauschbetrag_paar(const core::Rechenstand& rs);

// One run of the comparison. Writes WKPauschbetrag into `rs`, and from 2010 LStKlasse,
// PrivKVAktiv, PrivKVPVBeitrag and PrivPVZuschuss around the Vorsorgepauschale (the wife's
// calls first, the values of the last call stay). The pension payments, ticks, birth year and
// rates of `rs` are the profile's, read for the spouse who is its employee; the other spouse
// has no pension payments.
Paarergebnis Steuerklassen_vergleichen(core::Rechenstand& rs, const Paareingaben& eingaben);

// The marked sum: the cheapest of row 1 (a tie between III/V and V/III goes to III/V, IV/IV
// wins a tie with the cell found before it); from 1996 the cheapest of row 2 likewise, and
// row 2 wins a tie between the rows.
int Guenstigste_Summe(const std::array<float, kSummen>& summen, int16_t jahrCode);

}  // namespace tarvex::tables
