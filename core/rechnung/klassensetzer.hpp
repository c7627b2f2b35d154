#pragma once

#include <cstdint>

#include "core/rechnung/rechenkontext.hpp"
#include "core/tarif/kirchensteuer_des_landes.hpp"
#include "core/tarif/klassenfaktoren.hpp"

namespace tarvex::core {

// Class factors, single-parent relief, employee lump sum and basic allowance of the class,
// with their panels; then the child allowances are shown and the profile recomputed. The
// click of the tax-class frame.
void Klassenfreibetraegesetzen(Rechenkontext& k);

// The 1993-1995 relief of the subsistence minimum switched off (1) or on (0) for a tax computed
// in class `klasse` beside the profile `rs`, as the tariff routines take it: classes V and VI
// have none; classes I to IV take the profile's box "Z-Tabelle" while the profile stands in one
// of them. A profile in class V or VI holds its own class's flag, which states nothing about
// the other classes: they take the relief the law gives them.
int16_t ExistenzminimumAusInKlasse(const Rechenstand& rs, int16_t klasse);

// Employee lump sum by year, class and pension share, with its panel.
void Werbungskostensetzen(Rechenkontext& k);

// Employee lump sum of the year without the pension addition. December 2011 catches up the
// rise to 1000 for the whole year in the month's regular pay: 1000 + 11 x 80 = 1880.
float Arbeitnehmerpauschbetrag(int16_t jahr, int16_t monat);

// 2005: pension payments bring their own lump sum of 102 instead of the employee one for the
// part of the month's pay that is pension. A wage not above the pension payments is all
// pension and gets only the 102.
float MitVersorgungsanteil(float versorgung, Currency monatslohn, float grundbetrag);

// From 2006 with pension payments, classes I to V: the lump sums `pauschbetraege` of the
// month's pension computation (core::MonatsversorgungBerechnen), with their panel.
void Werbungskosten_mitVersorgung(Rechenkontext& k, float pauschbetraege);

// From 2006 with pension payments, as the official program takes them: the 102 for pensions at
// most the pension left after the allowance and its surcharge (`versorgungRest`), the employee
// lump sum `grundbetrag` at most the rest of the wage (`lohnRest`), each in whole euros as the
// year's official program takes them: what the month and a one-off payment's annual wages take
// (class VI has none).
float PauschbetraegeMitVersorgung(int16_t jahr, float grundbetrag, Currency versorgungRest, Currency lohnRest);

// The minimum church tax on the computation's state.
inline void Kirchenminipassung(Rechenkontext& k) { Kirchenminipassung(k.rs); }

}  // namespace tarvex::core
