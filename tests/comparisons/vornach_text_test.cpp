// The before/after table text on the clipboard, against the golden files whose header lines
// derive every figure; a text that cannot be built leaves the clipboard empty.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "comparisons/beforeafter/vornach2.hpp"
#include "tests/comparisons/vornach_fixture.hpp"
#include "tests/support/golden.hpp"

namespace tarvex::comparisons {
namespace {

using testing::Slotwerte;
using testing::Vornachfenster;

std::string Golden(const std::string& name) {
  return support::GoldenText(support::GoldenFolder("clipboard") / (name + ".txt"), "\r\n");
}

// Slot 0 with the flat tax of the capped §40b contribution (32,84) in its deductions.
void Pauschal40b(Vornachfenster& v) {
  testing::Werte w = Slotwerte(0);
  w.pausch = 32.84;
  w.netto = 1868.96;
  v.Slot(0, w);
}

TEST(VornachText, TabelleAlsGoldenFile) {
  struct Case {
    const char* datei;
    int jahr;
    double betrag;
    const char* wahl;
    std::function<void(Vornachfenster&)> einrichten;
    bool arbeitgeber = false;
  };
  const Case faelle[] = {
      {"vornach_2023_pensionskasse", 2023, 200, "2", [](Vornachfenster&) {}},
      {"vornach_2023_arbeitgebersicht", 2023, 200, "2", [](Vornachfenster&) {}, true},
      {"vornach_2004_dv40b", 2004, 200, "0", Pauschal40b},
      {"vornach_2010_dv40b", 2010, 200, "0", Pauschal40b},
      {"vornach_2023_vwl_aufgeloest", 2023, 200, "2",
       [](Vornachfenster& v) {
         v.h.rs.VWLBetrag = 40;
         v.h.rs.VWLAGAnteil = 40;
         v.h.rs.VWLAGzuBrutto = 0;
         v.h.rs.VorNachVWLBleibt = 0;
         v.stand.vwlBleibt = 0;
         v.stand.vwlVorher = v.Geld(40).text;
       }},
      {"vornach_2020_folgejahr", 2020, 600, "2", [](Vornachfenster& v) { v.h.rs.VorNachFolgejahr = -1; }},
      {"vornach_2017_jahreswechsel", 2017, 0, "1", [](Vornachfenster& v) { v.h.rs.VorNachFolgejahr = -1; }},
      {"vornach_2007_kassenwechsel", 2007, 200, "2",
       [](Vornachfenster& v) {
         v.h.rs.VorNachGKV = -1;
         v.h.rs.VorNachKVSatzNeu = 13.9f;
       }},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.datei);
    Vornachfenster v(c.jahr, 5, c.betrag);
    c.einrichten(v);
    Vornach2& f = v.Oeffnen(c.wahl);
    if (c.arbeitgeber) f.AGANschalt.Click();
    v.h.dienste.clipboard.text = "alt";
    f.Befehl1(1).Click();
    EXPECT_EQ(v.h.dienste.clipboard.text, Golden(c.datei) + "\r\n");
    EXPECT_EQ(f.Tabellentext, v.h.dienste.clipboard.text);
    EXPECT_EQ(f.Bundland.caption(), "Nordrhein-Westfalen");
  }
}

TEST(VornachText, EinBetragOhneBetragLaesstDieZwischenablageLeer) {
  Vornachfenster v;
  Vornach2& f = v.Oeffnen("2");
  // A result that shows no amount cannot be summed: nothing reaches the clipboard.
  v.spalten.VglSteuern[2] = Spaltenwert_lesen(v.h.rs, "--");
  v.h.dienste.clipboard.text = "alt";
  f.Befehl1(1).Click();
  EXPECT_EQ(v.h.dienste.clipboard.text, "");
  EXPECT_TRUE(v.h.dienste.messages.shown.empty());
}

}  // namespace
}  // namespace tarvex::comparisons
