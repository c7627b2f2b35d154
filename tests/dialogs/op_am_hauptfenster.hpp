#pragma once

#include "dialogs/op.hpp"
#include "tests/support/fenster_am_hauptfenster.hpp"

namespace tarvex::dialogs::testing {

// The settings dialog on the main window over a plain profile of the period (West,
// Nordrhein-Westfalen, class I, health rate 14.6, scheme "norm."), not loaded: its controls
// stand as designed and the tests drive them. A failure escaping a handler fails the test.
struct OpAmHauptfenster : mainwindow::testing::FensterAmHauptfenster<Op> {
  using FensterAmHauptfenster::FensterAmHauptfenster;
  Op& op = fenster;
};

}  // namespace tarvex::dialogs::testing
