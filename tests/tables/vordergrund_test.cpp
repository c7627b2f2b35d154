// The couples' window and the statistics window take the main window out of the
// always-on-top layer while they are open, so that they are not hidden behind it; once they
// are closed the main window is in the layer it was in before.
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

TEST(Vordergrund, DasHauptfensterKehrtNachDemSchliessenInSeineEbeneZurueck) {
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
        EXPECT_FALSE(h.lohn.topMost());  // out of the layer while the window is open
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
