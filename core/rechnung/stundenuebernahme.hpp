#pragma once

#include <optional>

#include "core/tarif/rechenstand.hpp"

namespace tarvex::core {

// The hourly wage calculator's take-over: the tax-free share it sets as the general tax-free
// pay, and the part of that share which stays liable to contributions. The take-over is kept
// in euros, the currency every year that charges the part counts in (from July 2006), so that
// a trip across the change from DM to euro, which shows the tax-free pay in the other currency,
// neither loses nor moves it; it counts while the general tax-free pay is, in euros, still the
// amount taken over.

// An amount of the calculator as it is paid: in whole cents, rounded half up (in magnitude) as
// the window's money text shows it (2.499,375 is paid as 2.499,38, 1,005 as 1,01), so that no
// pay, tax-free share or liable part keeps a fraction of a cent that a later crossing of the
// currency would round away.
double GezahlterBetrag(double betrag);

// The take-over of the window's tax-free share `steuerfrei`, of which `beitragsfrei` is free
// of contributions too, both in the currency of the year shown: the general tax-free pay
// becomes the tax-free share paid, and the liable part is what of it the share free of
// contributions, paid, leaves (never below 0).
void StundenuebernahmeSetzen(Rechenstand& rs, double steuerfrei, double beitragsfrei);

// The liable part in the currency of the year shown while the general tax-free pay is still
// the amount taken over; nothing else (no take-over, another amount typed since).
std::optional<double> StundenpflichtteilImJahr(const Rechenstand& rs);

// A profile's liable part `pflichtig`, in the currency of its year, for the general tax-free
// pay it was read with.
void StundenpflichtteilGelesen(Rechenstand& rs, double pflichtig);

}  // namespace tarvex::core
