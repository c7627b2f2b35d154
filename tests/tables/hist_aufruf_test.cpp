// The statistics window from the main window: the menu runs the statistics; after a complete
// run the window shows the years with the raises in its caption, its calculator is the main
// window's, and closing it changes nothing of the profile; a run that stops shows no window.

#include <gtest/gtest.h>

#include <string>

#include "comparisons/arrays/variantenspalten.hpp"
#include "platform/services/message_service.hpp"
#include "tables/registrieren.hpp"
#include "tables/statistics/hist.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::tables {
namespace {

namespace pf = tarvex::platform;

// The main window with the tables registered; the run is answered with `eingabe` and Yes.
struct AmHauptfenster {
  mainwindow::testing::Hauptfenster h;
  comparisons::Variantenspalten spalten;
  explicit AmHauptfenster(const char* eingabe) {
    Registrieren(h.fenster, spalten);
    h.dienste.inputs.answers = {{eingabe, false}};
    h.dienste.messages.answers = {pf::msg::kYes};
  }
};

TEST(Hist, AusDemHauptfensterNachVollstaendigemLauf) {
  AmHauptfenster a("1000");
  auto& h = a.h;
  std::string titel, brutto2004;
  h.dienste.forms.whileModal = [&](pf::Form& form) {
    auto& f = dynamic_cast<Hist&>(form);
    titel = f.caption();
    brutto2004 = f.BruttoE(12).caption();
    f.Rech.Press();
    f.Befehl1(0).Click();
  };
  const mainwindow::testing::Protokoll protokoll(h);
  h.lohn.mnuStatistik.Click();
  EXPECT_EQ(titel,
            "Statistische Betrachtungen zur Einkommensentwicklung 1992 bis 2007 (mittlere tarifliche "
            "Entgelterhöhungen berücksichtigt)");
  // 2004: Int(134.4f x 1000) / 100 = 1343.99.
  EXPECT_EQ(brutto2004, "1.343,99  €");
  EXPECT_EQ(protokoll.Gelesen(),
            "MsgBox(Darstellung); InputBox(Bruttoentgelt in € (max. 12.000)); Start(kcalc); ShowModal(Hist); "
            "Unload(Hist)");
}

TEST(Hist, OhneErhoehungenBleibtDieUeberschriftWieEntworfen) {
  AmHauptfenster a("1000");
  a.h.dienste.messages.answers = {pf::msg::kNo};
  std::string titel, brutto2004;
  a.h.dienste.forms.whileModal = [&](pf::Form& form) {
    auto& f = dynamic_cast<Hist&>(form);
    titel = f.caption();
    brutto2004 = f.BruttoE(12).caption();
    f.Befehl1(0).Click();
  };
  a.h.lohn.mnuStatistik.Click();
  EXPECT_EQ(titel, "Statistische Betrachtungen zur Einkommensentwicklung 1992 bis 2007");
  EXPECT_EQ(brutto2004, "1.000,00  €");
}

TEST(Hist, AbgebrochenerLaufZeigtKeinFenster) {
  // 12301 with raises: 2001 would be 30001.15 DM.
  AmHauptfenster a("12301");
  auto& h = a.h;
  const mainwindow::testing::Protokoll protokoll(h);
  h.lohn.mnuStatistik.Click();
  EXPECT_EQ(protokoll.Gelesen(),
            "MsgBox(Darstellung); MsgBox(Berechnung nicht möglich); InputBox(Bruttoentgelt in € (max. 12.000))");
}

}  // namespace
}  // namespace tarvex::tables
