#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/numeric/separators.hpp"

namespace tarvex::hourly {

// The hourly wage calculator's rows and totals, from the texts of its fields: seven rows of
// hours and an hourly rate, each with surcharge hours in five columns of a percentage, and
// five fixed parts of the month. Nothing here is rounded: rows and totals keep double
// precision, only the money text shows two decimals.

inline constexpr int kZeilen = 7;
inline constexpr int kSpalten = 5;
inline constexpr int kFestteile = 5;

// § 3b EStG frees a surcharge of at most 150 % (24 December from 14 h, 25 and 26 December,
// 1 May) together with 40 % for night work begun before midnight: 190 % of the base wage.
inline constexpr double kHoechsterFreierProzentsatz = 190;
// The rates § 3b EStG frees, as the window tells them.
inline constexpr const char* kFreiHinweis =
    "Steuerfrei nach § 3b EStG: Nacht 25 % (0-4 Uhr 40 %), Sonntag 50 %, Feiertag und 31.12. ab 14 Uhr 125 %, "
    "24.12. ab 14 Uhr, 25./26.12. und 1. Mai 150 %; je Stunde höchstens 190 %. Höhere Zuschläge teilen "
    "(Sonntag 100 % = 50 % frei + 50 % pflichtig)!";

// A number beyond this in magnitude counts as no number in every field of the calculator.
inline constexpr double kGroessterWert = 9999999.99;

// Hours and surcharge hours, one reading for the amounts and the surcharge-hours check alike:
// digits with one decimal sign, the user's or a point ("2.5" and "2,5" are two and a half
// hours), blanks around; no grouping, no sign. Empty text, letters and overflow are none.
std::optional<double> Stundenwert(std::string_view text, const platform::Separators& trenner);

// Rates and fixed amounts (no sign) and percentages (`vorzeichen`: a leading "-") by the
// strict amount parser of the user's locale. Empty text, letters and overflow are none.
std::optional<double> Betragswert(std::string_view text, const platform::Separators& trenner, bool vorzeichen = false);
inline std::optional<double> Prozentwert(std::string_view text, const platform::Separators& trenner) {
  return Betragswert(text, trenner, true);
}

// One row's field texts.
struct Stundenzeile {
  std::string stunden;
  std::string lohn;
  std::array<std::string, kSpalten> zuschlag{};  // surcharge hours of columns 1 to 5
};

// The five surcharge columns: percentage texts and tax-free boxes.
struct Zuschlagspalten {
  std::array<std::string, kSpalten> prozent{};
  std::array<bool, kSpalten> frei{};
};

// The amount of a row: rate × hours plus rate × percentage × surcharge hours / 100 for every
// column (the surcharge hours are part of the row's hours). None when the hours or the rate
// is no number; surcharge hours and percentages that are none count 0.
std::optional<double> Zeilenbrutto(const Stundenzeile& zeile, const Zuschlagspalten& spalten,
                                   const platform::Separators& trenner);

// The hourly base on which a surcharge for Sunday, holiday or night work stays free, by the
// law of the month the pay belongs to; none is no cap.
struct Grundlohngrenzen {
  // Tax: from 2004 the base counts with at most 50 € an hour; before, the whole base.
  std::optional<double> steuer;
  // Contributions: from July 2006 only the surcharges on at most 25 € an hour; before, every
  // tax-free surcharge was free of contributions too.
  std::optional<double> beitrag;
};
Grundlohngrenzen Grundlohngrenzen_des_Monats(int16_t jahrCode, int16_t monat);

// The free shares of a row: the capped rate × percentage × surcharge hours / 100, over the
// columns whose tax-free box is ticked (0 with none), once for tax and once for
// contributions; a column's percentage counts at most 190 (the highest holiday rate with
// night work). None when the hours or the rate is no number.
struct Zeilenfreiheit {
  double steuerfrei = 0;
  double beitragsfrei = 0;
};
std::optional<Zeilenfreiheit> Zeilensteuerfrei(const Stundenzeile& zeile, const Zuschlagspalten& spalten,
                                               const Grundlohngrenzen& grenzen, const platform::Separators& trenner);

// Whether the surcharge hours of a row add up to more than its hours (hours that are no
// number count 0, and so do surcharge hours that are none).
bool ZuschlaegeZuHoch(const Stundenzeile& zeile, const platform::Separators& trenner);

// A fixed part: its amount (0 when the text is no number) and its tax-free share (the amount
// when its box is ticked, else 0).
struct Festteil {
  double betrag = 0;
  double steuerfrei = 0;
};
Festteil Festteil_berechnen(std::string_view betrag, bool frei, const platform::Separators& trenner);

// The month's gross or its tax-free share: the seven rows (a row without an amount counts 0)
// and the five parts, added in this order.
double Monatssumme(const std::array<std::optional<double>, kZeilen>& zeilen,
                   const std::array<double, kFestteile>& festteile);

// The whole table at once, as the window's fields hold it.
struct Stundentabelle {
  std::array<Stundenzeile, kZeilen> zeilen{};
  Zuschlagspalten spalten;
  std::array<std::string, kFestteile> festBetrag{};
  std::array<bool, kFestteile> festFrei{};
};

struct Stundenergebnis {
  std::array<std::optional<double>, kZeilen> zeilenbrutto{};
  std::array<std::optional<double>, kZeilen> zeilensteuerfrei{};
  std::array<std::optional<double>, kZeilen> zeilenbeitragsfrei{};
  std::array<Festteil, kFestteile> festteile{};
  double monatsbrutto = 0;
  double monatssteuerfrei = 0;
  // The part of the tax-free share that is free of contributions too: the rows' surcharges on
  // the capped base, and the tax-free fixed parts whole.
  double monatsbeitragsfrei = 0;
  std::vector<int> warnzeilen;  // rows (0 to 6) whose surcharge hours exceed their hours, in order
};

Stundenergebnis Berechnen(const Stundentabelle& tabelle, const Grundlohngrenzen& grenzen,
                          const platform::Separators& trenner);

}  // namespace tarvex::hourly
