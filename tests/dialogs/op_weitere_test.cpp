// Tabs 3 to 6 of the settings dialog as far as they are built: the employer's part of the
// capital-forming payments and the buttons to the windows behind the tabs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwindow/fensterregister.hpp"
#include "tests/dialogs/op_testfenster.hpp"

namespace tarvex::dialogs {
namespace {

using testing::OpFenster;

TEST(OpWeitere, KnoepfeNochNichtGebauterFensterMeldenDas) {
  OpFenster o(110, 1);
  auto& op = o.op;
  struct Fall {
    pf::CommandButton* knopf;
    const char* titel;
  };
  const std::vector<Fall> faelle{
      {&op.Command2, "Private PKW-Nutzung (ab 1996)"},
      {&op.Command3, "Hinweis"},
      {&op.Command1, "Pfändungstabelle nach §850 ZPO"},
      {&op.Befehl3(0), "Arbeitnehmerfinanzierte Unterstützungskasse"},
      {&op.Befehl3(1), "Zahlung auf ein Lebensarbeitszeit-Konto"},
      {&op.Befehl3(2), "Pensionskasse"},
      {&op.Befehl3(3), "Pensionsfonds"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.titel);
    // Shown and enabled as the loading leaves them in 2010.
    f.knopf->visible = true;
    f.knopf->enabled = true;
    auto& gezeigt = o.dienste().messages.shown;
    gezeigt.clear();
    f.knopf->Click();
    ASSERT_EQ(gezeigt.size(), 1u);
    EXPECT_EQ(gezeigt[0].prompt, mainwindow::kFunktionFehlt);
    EXPECT_EQ(gezeigt[0].title, f.titel);
  }
}

}  // namespace
}  // namespace tarvex::dialogs
