/*
 * Supplies the fixed figures behind the wage-tax tables, chosen by period and year: the annual
 * factors, default first wage and step, rounding step of annual amounts, and allowances. The first
 * three functions are pure lookups; Tabellenfreibetraege_setzen instead writes into the state it
 * is given and reads year and month from it, so both must be set beforehand.
 */
#include "tables/wagetax/tabellenwerte.hpp"

#include "core/tarif/kalender.hpp"

namespace tarvex::tables {

namespace {

using core::JC;
using platform::ExactDecimal;

ExactDecimal Betrag(const char* text) { return ExactDecimal::Parse(text); }

}  // namespace

// The factor stays a fraction because 360/7 has no exact decimal form: a weekly wage of 700
// becomes 700 * 360 / 7 = 36000 a year.
Periode Periodenparameter(Zeitraum zeitraum, int16_t jahrCode) {
  // The addends of the official tables up to 2007: a fraction of a cent that moves a wage
  // at the border of two steps into the upper one.
  const bool mitZuschlag = jahrCode <= JC(2007);
  switch (zeitraum) {
    case Zeitraum::Jahr:
      return {1, 1, 0.0f, 0, 0};
    case Zeitraum::Tag:
      return {360, 1, mitZuschlag ? 0.0056f : 0.0f, 1, 1};
    case Zeitraum::Woche:
      return {360, 7, mitZuschlag ? 0.0089f : 0.0f, 1, 1};
    case Zeitraum::Monat:
      break;
  }
  return {12, 1, mitZuschlag ? 0.0067f : 0.0f, 1, 1};
}

Periodenvorgabe Periodenvorgaben(Zeitraum zeitraum, int16_t jahrCode) {
  struct Zeile {
    const char *start, *sprung;
  };
  // Month, year, day, week; DM up to 2000, the DM steps of 2001, euro from 2002.
  static constexpr Zeile kBis2000[] = {{"4.65", "4.50"}, {"55.99", "54"}, {"0.14", "0.15"}, {"1.07", "1.05"}};
  static constexpr Zeile k2001[] = {{"4.50", "4.50"}, {"54", "54"}, {"0.15", "0.15"}, {"1.05", "1.05"}};
  static constexpr Zeile kAb2002[] = {{"3.00", "3.00"}, {"36", "36"}, {"0.10", "0.10"}, {"0.70", "0.70"}};
  const Zeile* tabelle = jahrCode <= JC(2000) ? kBis2000 : jahrCode == JC(2001) ? k2001 : kAb2002;
  // The enum value is the row index, so the rows must keep the order of Zeitraum: Tag is 2 and
  // picks the third row, 0.10 and 0.10 from 2002.
  const Zeile& z = tabelle[static_cast<int>(zeitraum)];
  return {Betrag(z.start), Betrag(z.sprung)};
}

int16_t Tabellenstufe(int16_t jahrCode) {
  if (jahrCode <= JC(2001)) return 54;
  if (jahrCode <= JC(2003)) return 36;
  return 1;
}

void Tabellenfreibetraege_setzen(core::Rechenstand& rs) {
  struct Zeile {
    int16_t bis;
    float entlast, sa, wk;
  };
  static constexpr Zeile kZeilen[] = {
      {JC(2001), 5616, 108, 2000}, {JC(2003), 2340, 36, 1044}, {JC(2011), 1308, 36, 920},  {JC(2014), 1308, 36, 1000},
      {JC(2021), 1908, 36, 1000},  {JC(2022), 4008, 36, 1000}, {JC(2023), 4260, 36, 1230},
  };
  // Years after the last row keep its values. The rows must ascend by `bis`, since the first match
  // wins: 2012 passes 2011 and stops at 2014.
  const Zeile* gefunden = &kZeilen[std::size(kZeilen) - 1];
  for (const Zeile& z : kZeilen) {
    if (rs.JahrCode <= z.bis) {
      gefunden = &z;
      break;
    }
  }
  rs.EntlastBetrag = gefunden->entlast;
  rs.SAPauschbetrag = gefunden->sa;
  rs.WKPauschbetrag = gefunden->wk;
  if (rs.JahrCode == JC(2022) && rs.RechenMonat >= 6) rs.WKPauschbetrag = 1200;
}

}  // namespace tarvex::tables
