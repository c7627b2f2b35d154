// The before/after table text on the clipboard, against the golden files whose header lines
// derive every figure; a text that cannot be built leaves the clipboard empty.

#include <gtest/gtest.h>

#include <string>

#include "comparisons/beforeafter/vornach2.hpp"
#include "tests/comparisons/beforeafter/vornach_faelle.hpp"
#include "tests/support/golden.hpp"

namespace tarvex::comparisons {
namespace {

using testing::Vornachfenster;

std::string Golden(const std::string& name) {
  return support::GoldenText(support::GoldenFolder("clipboard") / (name + ".txt"), "\r\n");
}

TEST(VornachText, TabelleAlsGoldenFile) {
  for (const testing::Goldfall& c : testing::Goldfaelle()) {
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
