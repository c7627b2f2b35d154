#pragma once

#include <string>

#include "core/rechnung/rechenkontext.hpp"

namespace tarvex::core {

// The calculation month. Several rules of payroll law changed inside a year (the surcharge
// of 1992, the care rates of 1996, 2008 and 2023, the pension rate and East mini-job limits
// of 1999, the mini-job limits of 2003 and 2022, the health contribution of July 2005 and
// July 2009, the wage tax of December 2015), so moving the month scroll bar applies every
// month rule of the current year and recomputes.

// The law of the month in force (RechenMonat) applied to what the user stated: the care
// adjustments, the month's table entries and mini-job limit, the old flat-tax law, the rules of
// single years and the health rate, with the controls that follow them shown without their
// handlers. No recomputation, no status line, no notice: the month scroll bar and the profile's
// reader each apply it once and go on from there.
void MonatsrechtAnwenden(Rechenkontext& k);
// The month label ("7-2023") for the month in force, shown without its change handler: showing
// the month states no month text.
void MonatZeigen(LohnBasis& lohn, const Rechenstand& rs);
// Scroll event of the month scroll bar: sets RechenMonat from Monatsgeber, takes the label's
// text as the profile's month text, applies the month's law and recomputes.
void Monatsgeber_Scroll(Rechenkontext& k);
// Change event of the month scroll bar (also raised when code sets its value).
void Monatsgeber_Change(Rechenkontext& k);
// Change of the month label: the profile is changed, MonatText follows the caption.
void Monat_Change(Rechenkontext& k);
// Mouse over the month label: its hint in the status line.
void Monat_MouseMove(Rechenkontext& k);

// Rules the year choice shares with the month choice.

// The December 2015 notice on the cumulative catch-up of that year's tax cuts: once during
// start-up, on every later switch into December 2015, never with warnings off.
void Dezember2015Hinweis(Rechenkontext& k);
// From July 2023 the children under 25 count: the count stated (PVKinderMerk) comes back into
// the list, shown without its handler (it is no new statement), with the parent's step.
void PflegeKinderZurueck(Rechenkontext& k);
// Care-children list hidden for a period without children steps: its text "0", the combo
// invisible, the count stated (PVKinderMerk) kept for the period that takes it again.
void PflegeKinderlisteAusblenden(Rechenkontext& k);
// Caption of the childless check box from 2023: "+0,6%", "0%", "-0,25%" ...
std::string PVZuAbschlagMitVorzeichen(const Rechenstand& rs, float zuAbschlag);
// The general health rate by law from 2009; pensioners drawing the statutory old-age pension
// with the age relief pay the reduced one.
float KrankenSatzNachGesetz(const Rechenstand& rs);
// The health rate fixed by law from 2009 (0 stays 0) with its scroll bar and label.
void KrankenSatzAb2009(Rechenkontext& k);
// Whether the before/after comparison may ask for a switch of statutory health insurer: while
// the insurers' rates differ, each its own general rate up to 2008 and its own extra rate
// from 2015 (asked from 2014, whose following year has them); not 2009 to 2013, when one
// legal rate held for every insurer.
bool GKVWechselAbfrageSichtbar(int16_t JahrCode);
// The menu entry "Abfrage GKV-Wechsel Vorher/Nachher" shown or hidden by that rule of the
// year. The year choice, the month choice and the health-rate bar each end with it, so the
// entry is the same whichever of them moved last.
void GKVWechselAbfrageZeigen(Rechenkontext& k);

}  // namespace tarvex::core
