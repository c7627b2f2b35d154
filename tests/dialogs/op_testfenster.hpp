#pragma once

#include <cstdint>
#include <string>

#include "dialogs/op.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::dialogs::testing {

// A fresh settings dialog at its design state on the main window over a plain profile of
// the given period (class I, West, church tax 9 %), with the services' doubles. The tests of
// single tabs drive its handlers through the controls, as the user does, without the loading.
struct OpFenster {
  mainwindow::testing::Hauptfenster h;
  Op op{h.lohn};

  explicit OpFenster(int16_t jahrCode = 123, int16_t monat = 1) : h(jahrCode, monat) {}

  core::Rechenstand& rs() { return h.rs; }
  platform::TestServices& dienste() { return h.dienste; }
  // The status line's text, where the hints go.
  const std::string& Status() { return h.lohn.lblStatus.caption(); }
};

}  // namespace tarvex::dialogs::testing
