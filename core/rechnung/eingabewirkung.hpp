#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/rechnung/neuberechnung.hpp"
#include "core/rechnung/rechenkontext.hpp"
#include "platform/numeric/decimal_digits.hpp"

namespace tarvex::core {

// What the inputs of the main window's computation part do to the state when they change:
// the handlers of the gross bars, the tax class, the child-benefit and subsistence boxes and
// the constant-rate mode. The main window connects its controls to them, and so does the
// computation copy, so both keep the same state effects.

// ---- Gross pay ---------------------------------------------------------------------------
// The largest gross the two gross scroll bars hold (30000 whole units and 99 hundredths);
// above it BruttoEingabe alone holds the gross.
inline constexpr double kReglerGrenze = 30000.99;
// The largest monthly gross that may be entered or linked.
inline constexpr double kBruttoHoechstwert = 99999.99;
// The ranges of the two gross scroll bars: whole units 0 to 30000, hundredths 0 to 100 (100
// is legal: 1234 and 100 make 1235,00).
inline constexpr int16_t kReglerGanzeHoechst = 30000;
inline constexpr int16_t kReglerHundertstelHoechst = 100;

// The number a variant holds as decimal digits: a single as the 7 significant digits it
// shows, a double as its 15, currency and whole numbers exactly, empty as 0, a text as the
// user's locale reads it. Nothing for a text that is no number.
std::optional<platform::DecimalDigits> Dezimalwert(const Rechenstand& rs, const platform::Variant& wert);

// The same as a double (the nearest to the shown digits); 0 for a text that is no number.
double Zahlwert(const Rechenstand& rs, const platform::Variant& wert);

// The whole units of a non-negative amount (rounded down). Nothing for a negative amount or
// one of more than fifteen whole digits.
std::optional<int64_t> Ganzteil(const platform::DecimalDigits& betrag);

// The amount in hundredths, rounded to the nearest, a half to the even neighbour, on the
// decimal digits themselves, so that 1234,585 gives 123458 (no binary noise decides a
// cent). Nothing for a negative amount or one of more than thirteen whole digits.
std::optional<int64_t> Hundertstel(const platform::DecimalDigits& betrag);

// The gross the two bars hold: whole units plus hundredths, the double nearest the cents.
double Reglerbetrag(const LohnBasis& lohn);
// One step of either bar: the profile changes and recomputes by `neuberechnung` (the
// program's, or the one a search repeats), then the bars' amount is the entered gross and
// shows. A moved bar (Regleraenderung) first drops an amount typed beyond the bars.
void Reglerschritt(Rechenkontext& k, const std::function<void(Rechenkontext&)>& neuberechnung = Neuberechnung);
void Regleraenderung(Rechenkontext& k, const std::function<void(Rechenkontext&)>& neuberechnung = Neuberechnung);
// A search's gross of `cent` on the two bars, then the step of a moved bar once, by
// `neuberechnung`: the bars' own change handlers stay silent meanwhile, so a search computes
// each gross once, not once more for every bar that moves.
void ReglerbruttoSetzen(Rechenkontext& k, int64_t cent, const std::function<void(Rechenkontext&)>& neuberechnung);
// Puts `betrag` into force as the gross typed into the gross box: the panel shows it; up to
// 30000.99 the bars take its whole units and hundredths, above it they stay and
// BruttoEingabe alone holds it; the net one-off mode ends; a recomputation.
void BruttoInKraftSetzen(Rechenkontext& k, const platform::DecimalDigits& betrag);
// The closing steps of every gross entry, on the gross already in BruttoEingabe; `betrag`
// empty leaves the bars.
void BruttoAnwenden(Rechenkontext& k, const std::optional<platform::DecimalDigits>& betrag);

// ---- Tax class, child allowances, child benefit ---------------------------------------------
// Tax-class option Index (1..6): the class, the child options and the factor field by class,
// a recomputation and the class allowances.
void Steuerklasse_Click(Rechenkontext& k, int16_t Index);
// The class stated in LStKlasse (held to 1..6) shown: its option selected and the child
// options and the factor field opened by class, without a click; in classes V and VI no child
// allowance. The class allowances are the caller's to derive.
void KlasseZeigen(Rechenkontext& k);
// Child option Index (0..9), Value -1 when it became selected: i / 2 allowances, 9 "mehr"
// with its number box; parents pay no childless surcharge.
void Kinder_Click(Rechenkontext& k, int16_t Index, int16_t Value);
// The monthly child benefit for the allowances entered, when it is paid out with the net pay
// (KindergeldNetto -1), else 0.
float Kindergeld(const Rechenstand& rs);
// Marks the profile changed, shows the child allowances, sets the child-benefit checks
// (through the window's routine), recomputes.
void Kinderfreibetrag_anzeigen(Rechenkontext& k);
// Visibility and value of the child-benefit and subsistence checks by year and class; sets
// KfbInLSt and KindergeldNetto.
void Kindergeldwahl_zeigen(Rechenkontext& k);
// The child-benefit box (Value 0 unticked), the subsistence-minimum box and the "ohne Soli"
// box of the constant-rate mode.
void Kindgeldwahl_Click(Rechenkontext& k, int16_t Value);
void ZTAB_Click(Rechenkontext& k, int16_t Value);
void OhnSol_Click(Rechenkontext& k, int16_t Value);
// The health-rate bar: from 2009 the legal rate, before the bar's rate; the ceilings'
// maximum contributions, a recomputation.
void HBildlauf1_Scroll(Rechenkontext& k);
// The childless-surcharge box: the surcharge, the parent flag and, in 2023, the care
// children list and the surcharge or discount shown on the box.
void PVP_Click(Rechenkontext& k);
// A count of care children under 25 (July 2023 on) taken over: its step, the discount shown
// on the surcharge box, a recomputation; the profile changed.
void PflegeKinderUebernehmen(Rechenkontext& k, int16_t kinder);
// The constant-rate mode's display and allowances after AnfSteuAktiv changed: the mode on parks
// the tax-card allowance and clears "ohne Soli", the mode off brings the allowance back.
void Anfangssteuer_umschalten(Rechenkontext& k);
// The tax-card allowance parked while the constant rate applies, back without it: an amount of
// either sign (one added to the pay is negative).
void AnfangssteuerFreibetragUmschalten(Rechenstand& rs);
// The tax-card amount a year as the clerk stated it: while the constant rate applies, the one
// parked.
float JahresFreibetragAngegeben(const Rechenstand& rs);
// A tax-card amount a year the clerk typed: in force, or parked while the constant rate applies.
void JahresFreibetragSetzen(Rechenstand& rs, float jahresbetrag);
// The mode's display and the year's constant rate, as the year and the currency show them;
// the statements (the parked allowance, "ohne Soli") stay as they are.
void Anfangssteuer_zeigen(Rechenkontext& k);

// ---- Wage-tax table, ID and comment --------------------------------------------------------
// A wage-tax table option clicked: the special table (VorPausch(1)) or the general one, a
// recomputation, the profile changed. The recomputation setting the options to the table in
// force states nothing.
void VorPausch_Click(Rechenkontext& k);
// The profile's ID and comment as typed, kept with the profile; no recomputation.
void ID_Change(Rechenkontext& k);
void Kommentar_Change(Rechenkontext& k);

}  // namespace tarvex::core
