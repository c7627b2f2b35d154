#include "core/rechnung/klassensetzer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "rechen_fixture.hpp"
#include "tests/support/betraege.hpp"

namespace tarvex::core {
namespace {

using support::Cent;

using platform::Currency;

// ---- AnfangssteuersatzDesJahres ----------------------------------------------------------

TEST(AnfangssteuersatzDesJahresTest, DefaultConstantRates) {
  const std::pair<int16_t, float> cases[] = {{95, 0.19f},   {96, 0.259f}, {99, 0.239f}, {100, 0.229f},
                                             {103, 0.199f}, {104, 0.16f}, {108, 0.15f}, {123, 0.14f}};
  for (const auto& [jahr, satz] : cases) EXPECT_EQ(AnfangssteuersatzDesJahres(jahr), satz) << jahr;
}

// ---- Klassenfreibetraegesetzen -------------------------------------------------------------

// Class factors, relief, basic allowance and their panels. GrundFB comes from the year
// table: 14093 DM in 2001, 7235 in 2003, 7834 in 2009, 8004 in 2010, 8354 in 2015, 8652 in
// 2016, 9984 in May 2022, 10908 in 2023; the special-expenses lump sum is 108 DM up to 2001
// and 36 from 2002.
TEST(KlassenfreibetraegesetzenTest, ClassFactorsReliefAndBasicAllowance) {
  struct Case {
    const char* name;
    int16_t jahr;
    int16_t monat;
    int16_t klasse;
    int16_t kfbFaktor;
    int16_t saFaktor;
    float grundFBKlasse;
    float entlastBetrag;
    std::string grundfreibetrag;
    std::string sonderausgaben;
    std::string haushaltsfreibetrag;
  };
  const Case cases[] = {
      // Class III before 2010: the special-expenses lump sum twice, 2 x 36; GrundFB 2 x 7834.
      {"class III 2009", 109, 1, 3, 2, 2, 15668.0f, 0.0f, "15668  €", "72  €", "0  €"},
      // From 2010 one special-expenses lump sum in class III; 2 x 8004.
      {"class III 2010", 110, 1, 3, 2, 1, 16008.0f, 0.0f, "16008  €", "36  €", "0  €"},
      {"class IV 2010", 110, 1, 4, 1, 1, 8004.0f, 0.0f, "8004  €", "36  €", "0  €"},
      // Class V: no basic allowance, no child allowance; the lump sum only from 2010.
      {"class V 2009", 109, 1, 5, 0, 0, 0.0f, 0.0f, "0  €", "0  €", "0  €"},
      {"class V 2010", 110, 1, 5, 0, 1, 0.0f, 0.0f, "0  €", "36  €", "0  €"},
      {"class VI 2010", 110, 1, 6, 0, 0, 0.0f, 0.0f, "0  €", "0  €", "0  €"},
      // Relief for single parents by year: 5616 DM, 2340, 1308 (2004-2015), 1908 (2016-2021),
      // 4008 (2022), 4260 (2023).
      {"class II 2001", 101, 1, 2, 2, 1, 14093.0f, 5616.0f, "14093 DM", "108 DM", "5616 DM"},
      {"class II 2003", 103, 1, 2, 2, 1, 7235.0f, 2340.0f, "7235  €", "36  €", "2340  €"},
      {"class II November 2015", 115, 11, 2, 2, 1, 8354.0f, 1308.0f, "8354  €", "36  €", "1308  €"},
      {"class II 2016", 116, 1, 2, 2, 1, 8652.0f, 1908.0f, "8652  €", "36  €", "1908  €"},
      {"class II 2022", 122, 5, 2, 2, 1, 9984.0f, 4008.0f, "9984  €", "36  €", "4008  €"},
      {"class II 2023", 123, 1, 2, 2, 1, 10908.0f, 4260.0f, "10908  €", "36  €", "4260  €"},
      {"class I 2023 has no relief", 123, 1, 1, 2, 1, 10908.0f, 0.0f, "10908  €", "36  €", "0  €"},
  };
  for (const Case& c : cases) {
    testing::Rechenumgebung env;
    env.Grundprofil(c.jahr, c.monat, 14.9f);
    env.rs.LStKlasse = c.klasse;
    Klassenfreibetraegesetzen(env.k);
    EXPECT_EQ(env.rs.KfbFaktor, c.kfbFaktor) << c.name;
    EXPECT_EQ(env.rs.SAFaktor, c.saFaktor) << c.name;
    EXPECT_EQ(env.rs.GrundFBKlasse, c.grundFBKlasse) << c.name;
    EXPECT_EQ(env.rs.EntlastBetrag, c.entlastBetrag) << c.name;
    EXPECT_EQ(env.lohn.Grundfreibetrag.caption(), c.grundfreibetrag) << c.name;
    EXPECT_EQ(env.lohn.Sonderausgaben.caption(), c.sonderausgaben) << c.name;
    EXPECT_EQ(env.lohn.Haushaltsfreibetrag.caption(), c.haushaltsfreibetrag) << c.name;
  }
}

// December 2015 shows the allowances of the retroactive computation (relief 1908, basic
// allowance 8472) while the relief itself stays at the 2015 amount of 1308 here.
TEST(KlassenfreibetraegesetzenTest, December2015ShowsTheNewLawsAllowances) {
  testing::Rechenumgebung env;
  env.Grundprofil(115, 12, 14.6f);
  env.rs.LStKlasse = 2;
  Klassenfreibetraegesetzen(env.k);
  EXPECT_EQ(env.rs.EntlastBetrag, 1308.0f);
  EXPECT_EQ(env.lohn.Haushaltsfreibetrag.caption(), "1908  €");
  EXPECT_EQ(env.lohn.Grundfreibetrag.caption(), "8472  €");
  EXPECT_EQ(env.rs.GrundFBKlasse, 8354.0f);
}

// The constant rate replaces the tariff: every allowance is 0 and the children option
// "keine" is chosen; the child allowances are shown again and the profile recomputed last.
TEST(KlassenfreibetraegesetzenTest, ConstantRateModeClearsEveryAllowance) {
  testing::Rechenumgebung env;
  env.Grundprofil(112, 1, 15.5f);
  env.rs.LStKlasse = 3;
  env.rs.AnfSteuAktiv = -1;
  env.rs.StPflMonatslohn = Cent(300000);
  env.lohn.Kinder(4).SetValue(true);
  Klassenfreibetraegesetzen(env.k);

  EXPECT_EQ(env.rs.KfbFaktor, 0);
  EXPECT_EQ(env.rs.SAFaktor, 0);
  EXPECT_EQ(env.rs.GrundFBKlasse, 0.0f);
  EXPECT_EQ(env.rs.WKPauschbetrag, 0.0f);
  EXPECT_EQ(env.rs.EntlastBetrag, 0.0f);
  EXPECT_TRUE(env.lohn.Kinder(0).value());
  EXPECT_FALSE(env.lohn.Kinder(4).value());
  EXPECT_EQ(env.lohn.Grundfreibetrag.caption(), "0  €");
  EXPECT_EQ(env.lohn.Sonderausgaben.caption(), "0  €");
  EXPECT_EQ(env.lohn.Werbungskosten.caption(), "0  €");
  ASSERT_FALSE(env.fenster.calls.empty());
  EXPECT_EQ(env.fenster.calls.back(), "Kinderfreibetrag_anzeigen");
}

// ---- Werbungskostensetzen ------------------------------------------------------------------

// Employee lump sum: 2000 DM before 2002, 1044 in 2002 and 2003, 920 in 2004 to 2011 (1880 in
// December 2011), 1000 in 2012 to May 2022, 1200 from June 2022, 1230 in 2023; from 2005 102
// more with pension payments when the wage exceeds them, only the 102 when all pay is pension.
TEST(WerbungskostensetzenTest, LumpSumByYearClassAndPensionShare) {
  struct Case {
    const char* name;
    int16_t jahr;
    int16_t monat;
    int16_t klasse;
    int64_t lohnCent;
    float versorgung;
    float erwartet;
    std::string panel;
  };
  const Case cases[] = {
      {"2012 with pension below the wage", 112, 1, 1, 300000, 500.0f, 1102.0f, "1102  €"},
      {"2012 all pay is pension", 112, 1, 1, 300000, 3000.0f, 102.0f, "102  €"},
      {"2012 without pension", 112, 1, 1, 300000, 0.0f, 1000.0f, "1000  €"},
      // A wage below the pension payments is all pension: the pension lump sum alone.
      {"2012 wage below the pension", 112, 1, 1, 200000, 3000.0f, 102.0f, "102  €"},
      {"2001 DM", 101, 6, 1, 300000, 0.0f, 2000.0f, "2000 DM"},
      {"2002", 102, 6, 1, 300000, 0.0f, 1044.0f, "1044  €"},
      {"2003", 103, 6, 1, 300000, 0.0f, 1044.0f, "1044  €"},
      // No pension rule before 2005.
      {"2004 with pension", 104, 6, 1, 300000, 500.0f, 920.0f, "920  €"},
      {"2005 with pension", 105, 6, 1, 300000, 500.0f, 1022.0f, "1022  €"},
      {"November 2011", 111, 11, 1, 300000, 0.0f, 920.0f, "920  €"},
      // December 2011 catches up the rise to 1000 for the year: 1000 + 11 x 80 = 1880.
      {"December 2011", 111, 12, 1, 300000, 0.0f, 1880.0f, "1880  €"},
      {"December 2011 with pension", 111, 12, 1, 300000, 500.0f, 1982.0f, "1982  €"},
      {"May 2022", 122, 5, 1, 300000, 0.0f, 1000.0f, "1000  €"},
      {"June 2022", 122, 6, 1, 300000, 0.0f, 1200.0f, "1200  €"},
      {"2023", 123, 1, 4, 300000, 0.0f, 1230.0f, "1230  €"},
      {"class VI", 123, 1, 6, 300000, 500.0f, 0.0f, "0  €"},
  };
  for (const Case& c : cases) {
    testing::Rechenumgebung env;
    env.Grundprofil(c.jahr, c.monat, 14.9f);
    env.rs.LStKlasse = c.klasse;
    env.rs.StPflMonatslohn = Cent(c.lohnCent);
    env.rs.VersorgBezug = c.versorgung;
    env.rs.WKPauschbetrag = 555.0f;  // a previous run's value must not survive
    Werbungskostensetzen(env.k);
    EXPECT_EQ(env.rs.WKPauschbetrag, c.erwartet) << c.name;
    EXPECT_EQ(env.lohn.Werbungskosten.caption(), c.panel) << c.name;
  }
}

TEST(WerbungskostensetzenTest, ConstantRateModeHasNoLumpSum) {
  testing::Rechenumgebung env;
  env.Grundprofil(112, 1, 15.5f);
  env.rs.AnfSteuAktiv = -1;
  env.rs.StPflMonatslohn = Cent(300000);
  env.rs.VersorgBezug = 500.0f;
  Werbungskostensetzen(env.k);
  EXPECT_EQ(env.rs.WKPauschbetrag, 0.0f);
  EXPECT_EQ(env.lohn.Werbungskosten.caption(), "0  €");
}

// ---- Kirchenminipassung --------------------------------------------------------------------

TEST(KirchenminipassungTest, MinimumChurchTaxByStateAndEra) {
  struct Case {
    const char* name;
    int16_t landNeu;
    int16_t landIndex;
    int16_t jahr;
    float betrag;
    double mindest;  // as the settings dialog shows it
  };
  const Case cases[] = {
      {"Niedersachsen 2014", 0, 6, 114, 0.3f, 0},
      {"Niedersachsen 2015", 0, 6, 115, 0.0f, 0},
      {"Niedersachsen DM", 0, 6, 101, 0.6f, 0},
      {"Hessen 2001", 0, 5, 101, 0.3f, 0},
      {"Hessen 2002", 0, 5, 102, 0.15f, 0},
      {"Hessen 2023", 0, 5, 123, 0.15f, 0},
      {"Baden-Württemberg DM", 0, 0, 101, 0.6f, 0},
      // The state's announcements set 0,30 € where wage tax is withheld up to 2008.
      {"Baden-Württemberg 2002", 0, 0, 102, 0.3f, 0},
      {"Baden-Württemberg 2008", 0, 0, 108, 0.3f, 0},
      {"Baden-Württemberg 2009", 0, 0, 109, 0.0f, 0},
      {"Hamburg 2020", 0, 4, 120, 0.3f, 0},
      {"Schleswig-Holstein DM", 0, 10, 95, 0.6f, 0.6},
      {"Schleswig-Holstein 2015", 0, 10, 115, 0.3f, 0.3},
      {"Bayern", 0, 1, 101, 0.0f, 0},
      {"Berlin West list", 0, 2, 110, 0.0f, 0},
      {"Sachsen DM", 1, 3, 101, 0.6f, 0},
      {"Sachsen euro", 1, 3, 102, 0.3f, 0},
      {"Thüringen DM", 1, 5, 99, 0.6f, 0},
      {"Mecklenburg-Vorpommern DM", 1, 2, 101, 0.0f, 0},
      {"Mecklenburg-Vorpommern euro", 1, 2, 102, 0.3f, 0},
      {"Sachsen-Anhalt euro", 1, 4, 120, 0.3f, 0},
      {"Brandenburg euro", 1, 1, 110, 0.0f, 0},
      {"Berlin East list", 1, 0, 110, 0.0f, 0},
  };
  for (const Case& c : cases) {
    Rechenstand rs;
    rs.LandNeu = c.landNeu;
    rs.LandIndex = c.landIndex;
    rs.JahrCode = c.jahr;
    rs.KiStMindestBetrag = 9.0f;
    rs.KiStMindest = 9.0;
    Kirchenminipassung(rs);
    EXPECT_EQ(rs.KiStMindestBetrag, c.betrag) << c.name;
    EXPECT_EQ(rs.KiStMindest.ToDouble(), c.mindest) << c.name;
  }
}

}  // namespace
}  // namespace tarvex::core
