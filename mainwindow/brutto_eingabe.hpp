#pragma once

#include "core/rechnung/eingabewirkung.hpp"

namespace tarvex::mainwindow {

// The gross limits and amount readers of the gross input, shared with the computation.
using core::Dezimalwert;
using core::Ganzteil;
using core::Hundertstel;
using core::kBruttoHoechstwert;
using core::kReglerGanzeHoechst;
using core::kReglerGrenze;
using core::kReglerHundertstelHoechst;
using core::Zahlwert;

}  // namespace tarvex::mainwindow
