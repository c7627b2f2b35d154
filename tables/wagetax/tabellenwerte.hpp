#pragma once

#include <cstdint>

#include "core/tarif/rechenstand.hpp"
#include "platform/numeric/exact_decimal.hpp"

namespace tarvex::tables {

// The four periods of a wage-tax table, numbered as the window's period options.
enum class Zeitraum : int16_t { Monat = 0, Jahr = 1, Tag = 2, Woche = 3 };

// What a period sets: its number of periods per year as the exact fraction
// `faktorZaehler` / `faktorNenner` (12, 1, 360, and 360/7 for the week), the small single
// addend put on the period wage before it is made annual (up to 2007), whether taxes are
// cut to cents (else whole units) and shown with two decimals.
struct Periode {
  int64_t faktorZaehler = 12;
  int64_t faktorNenner = 1;
  float Periodenzuschlag = 0;
  int16_t Centrundung = 1;
  int16_t Dezimalanzeige = 1;
};

Periode Periodenparameter(Zeitraum zeitraum, int16_t jahrCode);

// The default first wage and step of a period and era: the official steps of the tables.
struct Periodenvorgabe {
  platform::ExactDecimal StartStandard;
  platform::ExactDecimal SprungStandard;
};

Periodenvorgabe Periodenvorgaben(Zeitraum zeitraum, int16_t jahrCode);

// The step of the annual amounts: 54 DM up to 2001, 36 euro in 2002 and 2003, 1 from 2004.
int16_t Tabellenstufe(int16_t jahrCode);

// The three annual allowances of the tables (relief for single parents, special-expenses
// and employee lump sums), written into the state the tables compute on; the employee lump
// sum of 2022 follows the calculation month (1200 from June).
void Tabellenfreibetraege_setzen(core::Rechenstand& rs);

}  // namespace tarvex::tables
