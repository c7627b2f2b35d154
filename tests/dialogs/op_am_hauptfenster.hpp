#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tarif/kalender.hpp"
#include "dialogs/op.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::dialogs::testing {

// The settings dialog on the main window over a plain profile of the period (West,
// Nordrhein-Westfalen, class I, health rate 14.6, scheme "norm."), not loaded: its controls
// stand as designed and the tests drive them. A failure escaping a handler, which the
// program would only report to the user, fails the test.
struct OpAmHauptfenster {
  mainwindow::testing::Hauptfenster h;
  std::vector<std::string> fehler;
  platform::EventFailureReporter melder{[this](const std::string& m) { fehler.push_back(m); }};
  Op op{h.lohn};
  core::Rechenstand& rs = h.rs;

  explicit OpAmHauptfenster(int jahr = 2023, int16_t monat = 1) : h(core::JC(jahr), monat) {}
  ~OpAmHauptfenster() { EXPECT_TRUE(fehler.empty()) << fehler.front(); }

  // The main window's status line, where the hints go.
  const std::string& Status() const { return h.lohn.lblStatus.caption(); }
};

}  // namespace tarvex::dialogs::testing
