#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/tarif/rechenstand.hpp"
#include "platform/numeric/exact_decimal.hpp"
#include "platform/numeric/separators.hpp"
#include "tables/wagetax/tabellenwerte.hpp"

namespace tarvex::tables {

// The two kinds of table: all classes ("Stkl. 1+4" to "Stkl. 6"), or one class 1 to 4 with
// six columns of child allowances 0.5 to 3.0.
inline constexpr int16_t kAlleKlassen = 0;
inline constexpr int16_t kEinzelklasse = 1;

// What a cell shows: the tax, the solidarity surcharge, or the church tax at 8 % or 9 %.
inline constexpr int16_t kSteuer = 0, kSoli = 1, kKirche8 = 2, kKirche9 = 3;

// A table has 51 wage rows below its header row.
inline constexpr int kDatenzeilen = 51;
inline constexpr int kHoechstspalten = 7;

// The inputs of one table page, as the window holds them.
struct Tabelleneingaben {
  int16_t Tabellenart = kAlleKlassen;
  int16_t EinzelKlasse = 3;
  int16_t BesTabAktiv = 0;  // the special table: no pension part in the Vorsorgepauschale
  Zeitraum zeitraum = Zeitraum::Monat;
  platform::ExactDecimal StartWert;
  platform::ExactDecimal Sprung;
  int16_t TabAnzeige = kSteuer;
  // The care insurance's childless flag as the profile had it when the window opened.
  int16_t PVKinderlosBeiOeffnung = 0;
};

// One cell: its text as shown, and the value it shows (rounded as shown); a cell that
// shows no number keeps none.
struct Tabellenzelle {
  std::string text;
  std::optional<double> zahl;
};

// The 51 rows of a page: column 0 the row's wage, then the data columns (5 or 6).
struct Tabellenseite {
  int spalten = 6;  // columns including the wage column
  // Without a "{}" initialiser: every cell starts empty anyway, and clang 14 crashes on the
  // value-initialisation of nested arrays of structs holding strings.
  std::array<std::array<Tabellenzelle, kHoechstspalten>, kDatenzeilen> zeilen;
  double JahresBetrag = 0;  // the last row's annual amount on its table step
};

// Why a page cannot be computed: a step of 0 or less, or a last row beyond the largest
// annual amount. Nothing when the page can be computed.
std::optional<std::string> Tabelle_ablehnen(const Tabelleneingaben& e, int16_t jahrCode);

// The wage-tax table page of the inputs on the state `rs` (the window's copy of the
// calculation state, with the table's three annual allowances written in); the state is
// read, never written. `trenner` are the user's number separators.
// The inputs must pass Tabelle_ablehnen.
Tabellenseite Tabellenseite_berechnen(const core::Rechenstand& rs, const Tabelleneingaben& e,
                                      const platform::Separators& trenner);

}  // namespace tarvex::tables
