// The comparison's table text on the clipboard: per mode as golden files, the employer rows
// without the employer effect, the euro texts of a DM year while the euro display is on.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "tests/comparisons/variants/vergl_fixture.hpp"
#include "tests/support/golden.hpp"

namespace tarvex::comparisons::variants {
namespace {

using testing::GefuellterVergleich;

TEST(Vergleichstabellentext, JeModusAlsGoldeneDatei) {
  struct Case {
    const char* datei;
    int jahr;
    int16_t modus;
    std::function<void(GefuellterVergleich&)> fuellen;
    int16_t ohneArbeitgeber;
    bool euro;
  };
  const Case faelle[] = {
      {"vergl_vorsorge_2023", 2023, kVorsorge, testing::Vorsorge2023, 0, false},
      {"vergl_lohnerhoehung_2023_ohne_ag", 2023, kLohnerhoehung, testing::Lohnerhoehung2023, 1, false},
      {"vergl_laz_2023_ohne_ag", 2023, kLAZ, testing::LAZ2023, 1, false},
      {"vergl_vorsorge_2001_euro", 2001, kVorsorge, testing::Vorsorge2001, 0, true},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.datei);
    GefuellterVergleich v(c.jahr, c.modus);
    v.h.rs.AGEffektAus = c.ohneArbeitgeber;
    c.fuellen(v);
    vergl& f = v.Laden();
    if (c.euro) f.EURO_Knopf.SetValue(true);
    f.Befehl1(1).Click();
    const std::string text = v.h.dienste.clipboard.text;
    EXPECT_TRUE(support::MatchesGolden(text, support::GoldenFolder("clipboard") / (std::string(c.datei) + ".txt")));
    // Sixteen entries, each ended by CR LF; two more inside entry 0 (after the title and the
    // tax-class line), two inside entry 1 (one in the raise mode): 20 (19); no bare LF.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), c.modus == kLohnerhoehung ? 19 : 20);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), std::count(text.begin(), text.end(), '\n'));
    EXPECT_TRUE(text.ends_with("\r\n"));
  }
}

}  // namespace
}  // namespace tarvex::comparisons::variants
