// The couples' window and the statistics window leave the main window's wish for the
// always-on-top layer alone, while they are open and after: the desktop alone takes the main
// window out of the layer while another window is open.
#include <gtest/gtest.h>

#include <functional>

#include "platform/services/message_service.hpp"
#include "tables/couples/paar.hpp"
#include "tables/registrieren.hpp"
#include "tables/statistics/hist.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::tables {
namespace {

namespace pf = platform;
using mainwindow::testing::Hauptfenster;

TEST(Vordergrund, DieFensterLassenDieEbeneDesHauptfenstersInRuhe) {
  struct Fall {
    const char* name;
    std::function<void(Hauptfenster&)> oeffnen;
    std::function<void(pf::Form&)> schliessen;
  };
  const Fall faelle[] = {
      {"Steuerklassenwahl", [](Hauptfenster& h) { h.lohn.mnuSteuerklasse.Click(); },
       [](pf::Form& f) { dynamic_cast<paar&>(f).Befehl1.Click(); }},
      // The statistics run asks for a gross (1000) and whether to count the raises (Yes).
      {"Statistik",
       [](Hauptfenster& h) {
         h.dienste.inputs.answers = {{"1000", false}};
         h.dienste.messages.answers = {pf::msg::kYes};
         h.lohn.mnuStatistik.Click();
       },
       [](pf::Form& f) { dynamic_cast<Hist&>(f).Befehl1(0).Click(); }},
  };
  for (const Fall& f : faelle) {
    for (const bool oben : {true, false}) {
      SCOPED_TRACE(std::string(f.name) + (oben ? " im Vordergrund" : " ohne Vordergrund"));
      Hauptfenster h;
      comparisons::Variantenspalten spalten;
      Registrieren(h.fenster, spalten);
      h.lohn.SetTopMost(oben);
      bool gezeigt = false;
      h.dienste.forms.whileModal = [&](pf::Form& form) {
        gezeigt = true;
        EXPECT_EQ(h.lohn.topMost(), oben);
        f.schliessen(form);
      };
      f.oeffnen(h);
      EXPECT_TRUE(gezeigt);
      EXPECT_EQ(h.lohn.topMost(), oben);
    }
  }
}

}  // namespace
}  // namespace tarvex::tables
