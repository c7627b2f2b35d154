#include "core/rechnung/vierprozentgrenze.hpp"

#include <gtest/gtest.h>

#include "core/tarif/kalender.hpp"
#include "rechen_fixture.hpp"

namespace tarvex::core {
namespace {

// Every 4 % company-pension limit is 4 % of the year's general West pension ceiling, whatever
// the area and the scheme: the East's and the miners' ceilings are contribution ceilings only.
// Ceilings (a month): 1992 6800 DM (East 4800, miners' 8400); 2001 8700 DM (miners' 10700);
// 2004 5150 €; 2016 6200 (miners' 7650); 2023 7300 (East 7100, miners' 8950, miners' East 8700).
TEST(VierProzentGrenze, AllgemeineWestgrenzeFuerJedesGebietUndJedenZweig) {
  struct Case {
    const char* name;
    int16_t jahr, ost, knappschaft;
    float decke;
    double grenze;
  };
  const Case faelle[] = {
      {"2023 West", JC(2023), 0, 0, 7300, 292},  // 0.04 x 7300
      {"2023 East (not 0.04 x 7100 = 284)", JC(2023), 1, 0, 7300, 292},
      {"2023 miners' West (not 0.04 x 8950 = 358)", JC(2023), 0, 1, 7300, 292},
      {"2023 miners' East (not 0.04 x 8700 = 348)", JC(2023), 1, 1, 7300, 292},
      {"2016 miners' (not 0.04 x 7650 = 306)", JC(2016), 0, 1, 6200, 248},
      {"2004", JC(2004), 0, 0, 5150, 206},
      {"2001 DM, miners' (not 0.04 x 10700 = 428)", JC(2001), 0, 1, 8700, 348},
      {"1992 DM, East", JC(1992), 1, 0, 6800, 272},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    testing::Rechenumgebung u;
    u.Grundprofil(c.jahr, 6, 14.0f);
    u.rs.LandNeu = c.ost;
    u.rs.BBGGebietRV = c.ost;
    u.rs.KnappschaftVersichert = c.knappschaft;
    EXPECT_EQ(RentenGrenzeWestAllgemein(u.rs, c.jahr), c.decke);
    EXPECT_DOUBLE_EQ(VierProzentGrenze(u.rs), c.grenze);
    EXPECT_DOUBLE_EQ(VierProzentGrenze(u.rs, c.jahr), c.grenze);
  }
}

// Another year's limit comes from that year's row; a year code outside the tables counts as
// the nearest year they hold (2023: 292, 1992: 0.04 x 6800 = 272).
TEST(VierProzentGrenze, AndereJahreUndCodesAusserhalbDerTabellen) {
  testing::Rechenumgebung u;
  u.Grundprofil(JC(2023), 6, 14.0f);
  EXPECT_DOUBLE_EQ(VierProzentGrenze(u.rs, JC(2016)), 248);
  EXPECT_DOUBLE_EQ(VierProzentGrenze(u.rs, JC(2024)), 292);
  EXPECT_DOUBLE_EQ(VierProzentGrenze(u.rs, JC(1991)), 272);
}

}  // namespace
}  // namespace tarvex::core
