// The couples' window opened from the main window: closing it leaves the live state and the
// main window as they were.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comparisons/arrays/variantenspalten.hpp"
#include "tables/couples/paar.hpp"
#include "tables/registrieren.hpp"
#include "tests/support/hauptfenster_fixture.hpp"
#include "tests/support/zustand.hpp"

namespace tarvex::tables {
namespace {

namespace pf = tarvex::platform;
using mainwindow::testing::Hauptfenster;

void Tippen(pf::TextBox& feld, const std::string& tasten) {
  feld.SetFocus();
  for (const char t : tasten) feld.TypeKey(t);
}

// The live state and the main window after a window that computed from 2010 with a special
// table and a class IV factor: nothing changed.
TEST(Paarfenster, ClosingLeavesTheLiveStateAndTheMainWindowAsTheyWere) {
  Hauptfenster h(123, 1);
  h.rs.FaktorverfWert = 0.9;
  h.rs.PrivKVAktiv = 1;
  h.rs.PrivKVPVBeitrag = 400;
  const std::vector<std::string> vorher = support::Zustand(h.rs);
  const std::string steuern = h.lohn.Steuern.caption();
  mainwindow::Fensterregister register_;
  comparisons::Variantenspalten spalten;
  tables::Registrieren(register_, spalten);
  bool gezeigt = false;
  h.dienste.forms.whileModal = [&](pf::Form& form) {
    auto& f = dynamic_cast<paar&>(form);
    gezeigt = true;
    Tippen(f.Frau, "4000");
    Tippen(f.Mann, "1500");
    f.Check3D1.SetValue(1);
    f.Kind(2).SetValue(true);
    f.Befehl1.Click();
  };
  register_.Aufrufen(h.lohn, mainwindow::Aufruf::paar, {});
  EXPECT_TRUE(gezeigt);
  EXPECT_EQ(support::Zustandsunterschiede(vorher, support::Zustand(h.rs)), "");
  EXPECT_EQ(h.lohn.Steuern.caption(), steuern);
}

}  // namespace
}  // namespace tarvex::tables
