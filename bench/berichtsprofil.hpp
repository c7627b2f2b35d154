#pragma once

#include <cstdint>

#include "core/rechnung/grundprofil.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "core/tarif/kalender.hpp"
#include "mainwindow/lohn.hpp"

namespace tarvex::bench {

// The base profile put into force as a profile is opened and computed: class I, no children,
// 2023 and `monat` through their choice, a gross of 3000.
inline void Berichtsprofil(core::Rechenstand& rs, mainwindow::Lohn& lohn, int16_t monat) {
  core::Grundprofil(rs, lohn, 123, 1, 14.6f);
  rs.WarnungenAus = 1;
  lohn.Steuerklasse(1).SetValue(true);
  lohn.Kinder(0).SetValue(true);
  lohn.Option3D1(core::kLetzterJahrCode - core::kErsterJahrCode).SetValue(true);
  lohn.Monatsgeber.SetValue(monat);
  lohn.GeldEingabe.SetValue(3000);
  core::Neuberechnung(lohn.kontext());
}

}  // namespace tarvex::bench
