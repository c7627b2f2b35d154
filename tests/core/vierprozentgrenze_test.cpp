#include "core/rechnung/vierprozentgrenze.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/rechnung/jahreswahl.hpp"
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

// § 3 Nr. 63 EStG: the extra amount of Satz 3 (1.800 € a year = 150 a month) exists from 2005
// and, up to 2017, only for a commitment made after 31.12.2004; before 2005 there is none.
// From 2018 the limit is 8 % of the ceiling for every commitment, so the amount beside the
// 4 % is another 4 % of the yearly ceiling: 2018 78.000 x 4 % = 3.120 / 12 = 260, 2023
// 87.600 x 4 % = 3.504 / 12 = 292 (the 1.800 € no longer exist).
TEST(VierProzentGrenze, AufstockungNachJahrUndZusage) {
  struct Case {
    int jahr;
    int16_t zusageAb2005;
    float monat;
  };
  const Case faelle[] = {
      {2004, 1, 0}, {2004, 0, 0},   {2005, 1, 150}, {2005, 0, 0},   {2017, 1, 150},
      {2017, 0, 0}, {2018, 1, 260}, {2018, 0, 260}, {2023, 1, 292}, {2023, 0, 292},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(std::to_string(c.jahr) + " Zusage ab 2005 " + std::to_string(c.zusageAb2005));
    testing::Rechenumgebung u;
    u.Grundprofil(JC(c.jahr), 6, 14.0f);
    AufstockungSetzen(u.rs);
    u.rs.ZusageAb2005 = c.zusageAb2005;
    EXPECT_FLOAT_EQ(AufstockungDerZusage(u.rs), c.monat);
    // Another year than the profile's: that year's amount and the same rule.
    const float imJahr = Aufstockung_im_Jahr(u.rs, JC(c.jahr)).monat;
    EXPECT_FLOAT_EQ(AufstockungDerZusage(JC(c.jahr), c.zusageAb2005 == 1, imJahr), c.monat);
  }
  // A profile of 2017 asking for 2018 (the following-year runs): 260 without a commitment from
  // 2005, where its own year has none.
  testing::Rechenumgebung u;
  u.Grundprofil(JC(2017), 6, 14.0f);
  EXPECT_FLOAT_EQ(AufstockungDerZusage(JC(2018), false, Aufstockung_im_Jahr(u.rs, JC(2018)).monat), 260);
}

}  // namespace
}  // namespace tarvex::core
