#pragma once

#include <cstdint>
#include <string>

#include "core/tarif/kalender.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::mainwindow::testing {

// A window opened at the main window over a plain profile of the period (the calendar year
// and the month; class I, West, Nordrhein-Westfalen, health rate 14.6), not loaded: its
// controls stand as designed and the tests drive them. A failure escaping a handler fails
// the test (Hauptfenster::strikt).
template <class Fenster>
struct FensterAmHauptfenster {
  explicit FensterAmHauptfenster(int jahr = 2023, int16_t monat = 1) : h(core::JC(jahr), monat) {}

  Hauptfenster h;
  Fenster fenster{h.lohn};
  core::Rechenstand& rs = h.rs;
  platform::TestServices& dienste = h.dienste;

  // The main window's status line, where the hints go.
  const std::string& Status() const { return h.lohn.lblStatus.caption(); }
};

}  // namespace tarvex::mainwindow::testing
