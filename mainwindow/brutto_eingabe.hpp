#pragma once

#include <cstdint>
#include <optional>

#include "core/tarif/rechenstand.hpp"
#include "platform/numeric/decimal_digits.hpp"
#include "platform/numeric/variant.hpp"

namespace tarvex::mainwindow {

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
std::optional<platform::DecimalDigits> Dezimalwert(const core::Rechenstand& rs, const platform::Variant& wert);

// The same as a double (the nearest to the shown digits); 0 for a text that is no number.
double Zahlwert(const core::Rechenstand& rs, const platform::Variant& wert);

// The whole units of a non-negative amount (rounded down). Nothing for a negative amount or
// one of more than fifteen whole digits.
std::optional<int64_t> Ganzteil(const platform::DecimalDigits& betrag);

// The amount in hundredths, rounded to the nearest, a half to the even neighbour, on the
// decimal digits themselves, so that 1234,585 gives 123458 (no binary noise decides a
// cent). Nothing for a negative amount or one of more than thirteen whole digits.
std::optional<int64_t> Hundertstel(const platform::DecimalDigits& betrag);

}  // namespace tarvex::mainwindow
