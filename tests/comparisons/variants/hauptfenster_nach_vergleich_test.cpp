// Each comparison of the comparison window, started from its menu item, leaves the main window
// as it was: profile, controls, captions and the changed flag, without a recomputation of the
// main window in between; it writes only what the comparison window reads.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "comparisons/variants/registrieren.hpp"
#include "tests/comparisons/variants/hauptfensterabbild.hpp"

namespace tarvex::comparisons::variants {
namespace {

using mainwindow::Lohn;
using mainwindow::testing::Hauptfenster;

TEST(Vergleichsmenues, HauptfensterBleibtWieVorher) {
  struct Case {
    const char* name;
    std::function<void(Lohn&)> menue;
    const char* antwort;
    bool ausgangsnetto;  // the comparison shows the entry net
  };
  const std::vector<Case> faelle{
      {"Altersvorsorge brutto", [](Lohn& l) { l.mnualterver_Click(); }, "100", true},
      {"Altersvorsorge netto", [](Lohn& l) { l.Hochrech_nackig(); }, "100", true},
      {"Lohnerhöhungen", [](Lohn& l) { l.mnuerhoh_Click(); }, "200", false},
      {"LAZ-Konto brutto", [](Lohn& l) { l.mnuLebensAZ_Click(); }, "200", true},
      {"LAZ-Konto gesamt", [](Lohn& l) { l.mnuLAZnetto_Click(); }, "100", true},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Hauptfenster h;
    Variantenspalten spalten;
    Registrieren(h.fenster, spalten);
    // A profile with a direct insurance (§ 40b: nothing tax-free, which the comparisons
    // refuse), a negative net item 2 and unsaved changes.
    h.rs.DVNeuesRecht = 0;
    h.rs.DVBeitrag = 50;
    h.rs.NettoBeAbzug[1] = -20;
    h.lohn.GeldEingabe.SetValue(3000);
    ASSERT_EQ(h.rs.Geaendert, 1);
    Hauptfensterabbild vorher(h);
    h.dienste.inputs.answers.push_back({c.antwort, false});
    c.menue(h.lohn);
    EXPECT_EQ(vorher.Unterschiede({"VergleichModus", "VergleichBetrag", "AusgangsNettoText"}),
              std::vector<std::string>{});
    // The window was shown and closed again.
    ASSERT_FALSE(h.dienste.forms.calls.empty());
    EXPECT_EQ(h.dienste.forms.calls.front().what, "ShowModal");
    EXPECT_EQ(h.dienste.forms.calls.front().form, "vergl");
    if (c.ausgangsnetto) {
      EXPECT_EQ(h.rs.AusgangsNettoText, h.lohn.NettoE.caption());
    }
  }
}

}  // namespace
}  // namespace tarvex::comparisons::variants
