// The mini-job options window: its captions and offered variants by period, the early
// years' remaps and stored variants outside the option arrays (both stand on cancel), the
// pension top-up's display and its clearing, the refused combinations, the take-over with the
// mini-job limit, the boxes' colours and immediate writes, the enlargement, the modal life
// cycle and the layout as designed.

#include "dialogs/gering.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/tarif/gleitzone_grenzen.hpp"
#include "core/tarif/kalender.hpp"
#include "platform/services/message_service.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::dialogs {
namespace {

namespace pf = tarvex::platform;
using core::JC;
using mainwindow::testing::Hauptfenster;
using mainwindow::testing::Protokoll;

constexpr pf::Colour kSchwarz = 0x00000000;
constexpr pf::Colour kRot = 0x000000FF;
constexpr pf::Colour kFenstertext = 0x80000008;

// The index of the option that is set, -1 when none.
int Gewaehlt(pf::ControlArray<pf::OptionButton>& optionen) {
  for (int i = optionen.first(); i <= optionen.last(); ++i) {
    if (optionen(i).value()) return i;
  }
  return -1;
}

TEST(Geringfuegigkeit, BeschriftungenNachZeitraum) {
  struct Fall {
    int jahr, monat;
    float grenze;  // the state's mini-job limit
    const char* grenzText;
    const char* titel;
    const char* sv0;
    const char* sv1;
    const char* st0;
    const char* st2;
    const char* hinweisSt0;
    const char* hinweisSt2;
    bool haushaltFrei;  // SVvar(5) enabled
    bool gleitzoneSichtbar;
    const char* gleitzoneText;
    bool altRechtSichtbar;
    bool hinweisGleitzone;  // "wirkt auch in der Gleitzone!" under the top-up box
    const char* aufstockung;
  };
  // Stored variants 0 and 0 (the top-up box shows for option 0), pension rate 18.6 %: the
  // top-up is 18.6 - 12 = 6.6 before July 2006 and 18.6 - 15 = 3.6 from then on. The zone's
  // upper limit of the captions: 800 up to 2012, 850 from 2013, 1300 from July 2019, 1600 from
  // October 2022, 2000 in 2023. Amounts as whole numbers with the year's suffix (" DM" before
  // 2002, then "  €").
  const char* kFrei = "Freistellung des Finanzamtes (gilt für ein Jahr) liegt vor";
  const char* kOhneFreistellung = "keine Freistellung des FA und keine Lohnsteuerkarte, Zahlung durch AG";
  const char* kDurchAG = "Zahlung durch AG";
  const char* kOhneKarte = "keine Lohnsteuerkarte, Zahlung durch AG";
  const char* kAlt0 = "pauschal 12% RV und 10% KV";
  const char* kAlt1 = "pauschal 12% nur RV";
  const char* k2003 = "pausch. 12% RV, 11% KV";
  const char* k2006_0 = "pausch. 15% RV, 13% KV";
  const char* k2006_1 = "pauschal 15% nur RV";
  const char* kStFrei = "steuerfrei";
  const char* kPauschal = "Pauschalbesteuerung";
  const char* kZwei = "Pauschalsteuer 2%";
  const char* kZwanzig = "Pauschalsteuer 20%";
  const char* k400 = "SV-Gleitzone anwenden von 400 bis 800 €";
  const char* k66 = "zusätzlich 6,6% RV durch AN";
  const char* k36 = "zusätzlich 3,6% RV durch AN";
  // clang-format off
  const Fall faelle[] = {
      // 1998: the stored 0 becomes "SV-frei", which hides the top-up box and its note
      {1998, 1, 620, "620 DM", "1998: Optionen unterhalb 620 DM", kAlt0, kAlt1, kStFrei, kPauschal, kFrei,
       kOhneFreistellung, false, false, k400, false, false, k66},
      // before April 2003 there is no transition zone for the note to name
      {2003, 3, 325, "325  €", "2003: Optionen unterhalb 325  €", kAlt0, kAlt1, kStFrei, kPauschal, kFrei,
       kOhneFreistellung, false, false, k400, false, false, k66},
      {2003, 4, 400, "400  €", "2003: Optionen unterhalb 400  €", k2003, kAlt1, kZwei, kZwanzig, kDurchAG, kOhneKarte,
       true, true, k400, false, true, k66},
      {2005, 6, 400, "400  €", "2005: Optionen unterhalb 400  €", k2003, kAlt1, kZwei, kZwanzig, kDurchAG, kOhneKarte,
       true, true, k400, false, true, k66},
      {2005, 7, 400, "400  €", "2005: Optionen unterhalb 400  € bzw. 800  €", k2003, kAlt1, kZwei, kZwanzig, kDurchAG,
       kOhneKarte, true, true, k400, false, true, k66},
      {2006, 6, 400, "400  €", "2006: Optionen unterhalb 400  € bzw. 800  €", k2003, kAlt1, kZwei, kZwanzig, kDurchAG,
       kOhneKarte, true, true, k400, false, true, k66},
      {2006, 7, 400, "400  €", "2006: Optionen unterhalb 400  € bzw. 800  €", k2006_0, k2006_1, kZwei, kZwanzig,
       kDurchAG, kOhneKarte, true, true, k400, false, true, k36},
      {2012, 12, 400, "400  €", "2012: Optionen unterhalb 400  € bzw. 800  €", k2006_0, k2006_1, kZwei, kZwanzig,
       kDurchAG, kOhneKarte, true, true, k400, false, true, k36},
      {2013, 1, 450, "450  €", "2013: Optionen unterhalb 450  € bzw. 850  €", k2006_0, k2006_1, kZwei, kZwanzig,
       kDurchAG, kOhneKarte, true, true, "SV-Gleitzone anwenden von 450 bis 850 €", true, true, k36},
      // the earlier law's box only where its law stood: 2013 and 2014, October 2022 to 2023
      {2014, 12, 450, "450  €", "2014: Optionen unterhalb 450  € bzw. 850  €", k2006_0, k2006_1, kZwei, kZwanzig,
       kDurchAG, kOhneKarte, true, true, "SV-Gleitzone anwenden von 450 bis 850 €", true, true, k36},
      {2015, 1, 450, "450  €", "2015: Optionen unterhalb 450  € bzw. 850  €", k2006_0, k2006_1, kZwei, kZwanzig,
       kDurchAG, kOhneKarte, true, true, "SV-Gleitzone anwenden von 450 bis 850 €", false, true, k36},
      {2019, 6, 450, "450  €", "2019: Optionen unterhalb 450  € bzw. 850  €", k2006_0, k2006_1, kZwei, kZwanzig,
       kDurchAG, kOhneKarte, true, true, "SV-Gleitzone anwenden von 450 bis 850 €", false, true, k36},
      {2019, 7, 450, "450  €", "2019: Optionen unterhalb 450  € bzw. 1300  €", k2006_0, k2006_1, kZwei, kZwanzig,
       kDurchAG, kOhneKarte, true, true, "SV-Gleitzone anwenden von 450 bis 1300 €", false, true, k36},
      {2022, 9, 450, "450  €", "2022: Optionen unterhalb 450  € bzw. 1300  €", k2006_0, k2006_1, kZwei, kZwanzig,
       kDurchAG, kOhneKarte, true, true, "SV-Gleitzone anwenden von 450 bis 1300 €", false, true, k36},
      {2022, 10, 520, "520  €", "2022: Optionen unterhalb 520  € bzw. 1600  €", k2006_0, k2006_1, kZwei, kZwanzig,
       kDurchAG, kOhneKarte, true, true, "SV-Gleitzone anwenden von 520 bis 1600 €", true, false, k36},
      {2023, 1, 520, "520  €", "2023: Optionen unterhalb 520  € bzw. 2000  €", k2006_0, k2006_1, kZwei, kZwanzig,
       kDurchAG, kOhneKarte, true, true, "SV-Gleitzone anwenden von 520 bis 2000 €", true, false, k36},
      {2023, 12, 520, "520  €", "2023: Optionen unterhalb 520  € bzw. 2000  €", k2006_0, k2006_1, kZwei, kZwanzig,
       kDurchAG, kOhneKarte, true, true, "SV-Gleitzone anwenden von 520 bis 2000 €", true, false, k36},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.jahr) + "/" + std::to_string(f.monat));
    Hauptfenster h(JC(f.jahr), static_cast<int16_t>(f.monat));
    h.rs.GeringGrenze = f.grenze;
    h.rs.BeitrSatzRV = 18.6f;
    h.rs.MiniJobSVArt = 0;
    h.rs.MiniJobSteuerArt = 0;
    gering g(h.lohn);
    g.Load();
    EXPECT_EQ(g.caption(), f.titel);
    EXPECT_EQ(g.SteuerFrame.caption, std::string("Steuer unter ") + f.grenzText);
    EXPECT_EQ(g.SVFrame.caption, std::string("Sozialversicherung unter ") + f.grenzText);
    EXPECT_EQ(g.SVvar(0).caption, f.sv0);
    EXPECT_EQ(g.SVvar(1).caption, f.sv1);
    EXPECT_EQ(g.SVvar(2).caption, "Regelbeiträge zu RV, KV und PV");
    EXPECT_EQ(g.SVvar(5).caption, "pausch. 5% RV, 5% KV");
    EXPECT_EQ(g.Steuervar(0).caption, f.st0);
    EXPECT_EQ(g.Steuervar(1).caption, "Regelbesteuerung");
    EXPECT_EQ(g.Steuervar(2).caption, f.st2);
    EXPECT_EQ(g.Bezeichnung1(0).caption(), f.hinweisSt0);
    EXPECT_EQ(g.Bezeichnung1(1).caption(), "Lohnsteuerkarte liegt vor, Zahlung erfolgt durch AN");
    EXPECT_EQ(g.Bezeichnung1(2).caption(), f.hinweisSt2);
    EXPECT_EQ(g.SVvar(5).enabled, f.haushaltFrei);
    EXPECT_EQ(g.CkMiniJob.visible, f.gleitzoneSichtbar);
    EXPECT_EQ(g.CkMiniJob.caption, f.gleitzoneText);
    EXPECT_EQ(g.GleitMiniAltChk.visible, f.altRechtSichtbar);
    // Where it is offered the box says what it keeps (the captions by box in
    // GrenzenNachDemGesetzDesMonatsUndDemKaestchen); elsewhere it keeps its designed caption.
    if (!f.altRechtSichtbar) {
      EXPECT_EQ(g.GleitMiniAltChk.caption, "400-450 €, 800-850 € nach altem Recht (2012) ");
    }
    EXPECT_EQ(g.Bezeichnung2(5).visible, f.hinweisGleitzone);
    EXPECT_EQ(g.Rente75.caption, f.aufstockung);
  }
}

// The limits the window names, by the month's law and the earlier-law box, at the loading
// (the box as stored) and after a click on the box, which changes them at once and states
// nothing before the take-over. The law: the mini-job limit of § 8 Abs. 1 Nr. 1 SGB IV is
// 400 € to 2012, 450 € from 2013, 520 € from October 2022; the zone's upper limit 800 € to
// 2012, 850 € from 2013, 1300 € from July 2019, 1600 € from October 2022, 2000 € in 2023. The
// window's caption names those two whatever the box.
//   2013 and 2014 (§ 276b SGB VI, § 444 SGB III): ticked, pay of 400,01 to 450 € stays in the
//   zone of 2012 (400 to 800 €) and 800,01 to 850 € outside any zone; the options take pay up
//   to 400 € only, tax and contributions alike: both frames "unter 400 €".
//   October 2022 to 2023 (§ 7 Abs. 2 SGB V, § 20 Abs. 1 SGB XI, § 454 SGB III): ticked, pay of
//   450,01 to 520 € is marginal (§ 8 Abs. 1 Nr. 1 SGB IV with 520 €), so its tax and pension
//   follow the options (tax frame "unter 520 €"), while its health, care and unemployment take
//   the zone of September 2022, 450 to 1300 €: the social-insurance options take every branch
//   only up to 450 € (frame "unter 450 €").
//   Elsewhere the box is hidden and a stored tick changes no limit.
TEST(Geringfuegigkeit, GrenzenNachDemGesetzDesMonatsUndDemKaestchen) {
  struct Fall {
    int jahr, monat;
    bool angekreuzt;  // stored in the state, shown at the loading
    const char* titel;
    const char* steuer;  // the frames' limits, as loaded
    const char* sv;
    const char* kaestchen;       // the box's caption, nullptr: hidden
    const char* steuerGeklickt;  // the frames' limits after one click on the box
    const char* svGeklickt;
  };
  const char* k2012 = "Recht 2012: 400-450 € nach Gleitzone 400-800 €, 800-850 € ohne Gleitzone";
  const char* kSchutz = "Bestandsschutz 450-520 €: RV nach Auswahl, KV/PV/AV nach Gleitzone 450-1300 €";
  // clang-format off
  const Fall faelle[] = {
      {2012, 6,  true,  "2012: Optionen unterhalb 400  € bzw. 800  €",  "400  €", "400  €", nullptr, "400  €", "400  €"},
      {2013, 1,  false, "2013: Optionen unterhalb 450  € bzw. 850  €",  "450  €", "450  €", k2012,   "400  €", "400  €"},
      {2013, 6,  true,  "2013: Optionen unterhalb 450  € bzw. 850  €",  "400  €", "400  €", k2012,   "450  €", "450  €"},
      {2014, 12, true,  "2014: Optionen unterhalb 450  € bzw. 850  €",  "400  €", "400  €", k2012,   "450  €", "450  €"},
      {2015, 1,  true,  "2015: Optionen unterhalb 450  € bzw. 850  €",  "450  €", "450  €", nullptr, "450  €", "450  €"},
      {2022, 9,  true,  "2022: Optionen unterhalb 450  € bzw. 1300  €", "450  €", "450  €", nullptr, "450  €", "450  €"},
      {2022, 10, false, "2022: Optionen unterhalb 520  € bzw. 1600  €", "520  €", "520  €", kSchutz, "520  €", "450  €"},
      {2022, 10, true,  "2022: Optionen unterhalb 520  € bzw. 1600  €", "520  €", "450  €", kSchutz, "520  €", "520  €"},
      {2023, 1,  true,  "2023: Optionen unterhalb 520  € bzw. 2000  €", "520  €", "450  €", kSchutz, "520  €", "520  €"},
      {2023, 12, false, "2023: Optionen unterhalb 520  € bzw. 2000  €", "520  €", "520  €", kSchutz, "520  €", "450  €"},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.jahr) + "/" + std::to_string(f.monat) + (f.angekreuzt ? " ticked" : ""));
    Hauptfenster h(JC(f.jahr), static_cast<int16_t>(f.monat));
    h.rs.GleitAltRecht = f.angekreuzt ? 1 : 0;
    core::GeringGrenzeAltRechtAnwenden(h.rs);  // as the year setter leaves a ticked box
    const float zustandsgrenze = h.rs.GeringGrenze;
    h.rs.Geaendert = 0;
    gering g(h.lohn);
    h.dienste.forms.Show(g);
    EXPECT_EQ(g.caption(), f.titel);
    EXPECT_EQ(g.SteuerFrame.caption, std::string("Steuer unter ") + f.steuer);
    EXPECT_EQ(g.SVFrame.caption, std::string("Sozialversicherung unter ") + f.sv);
    EXPECT_EQ(g.GleitMiniAltChk.visible, f.kaestchen != nullptr);
    if (f.kaestchen != nullptr) {
      EXPECT_EQ(g.GleitMiniAltChk.caption, f.kaestchen);
    }
    // The options' own captions stay: each holds for the pay its frame names.
    EXPECT_EQ(g.SVvar(0).caption, "pausch. 15% RV, 13% KV");

    g.GleitMiniAltChk.Click();
    EXPECT_EQ(g.GleitMiniAltChk.value(), f.angekreuzt ? 0 : 1);
    EXPECT_EQ(g.caption(), f.titel);
    EXPECT_EQ(g.SteuerFrame.caption, std::string("Steuer unter ") + f.steuerGeklickt);
    EXPECT_EQ(g.SVFrame.caption, std::string("Sozialversicherung unter ") + f.svGeklickt);
    // A second click gives back the loading's limits.
    g.GleitMiniAltChk.Click();
    EXPECT_EQ(g.SteuerFrame.caption, std::string("Steuer unter ") + f.steuer);
    EXPECT_EQ(g.SVFrame.caption, std::string("Sozialversicherung unter ") + f.sv);
    g.GleitMiniAltChk.Click();
    g.Befehl1(0).Click();
    EXPECT_EQ(h.rs.GleitAltRecht, f.angekreuzt ? 1 : 0);
    EXPECT_EQ(h.rs.GeringGrenze, zustandsgrenze);
    EXPECT_EQ(h.rs.Geaendert, 0);
  }
}

TEST(Geringfuegigkeit, FruehereJahreUndUngueltigeVariantenBleibenNachAbbruch) {
  struct Fall {
    const char* name;
    int jahr, monat;
    int16_t svGespeichert, stGespeichert;
    int svGewaehlt, stGewaehlt;  // shown; the state keeps the stored choices after cancel
    bool vor1999;                // before April 1999: tax option 0 and social-insurance options 0-2 disabled
    bool aufstockung;            // the top-up box shown (it exists from April 1999, for the flat variants)
    int16_t geaendert;
  };
  const Fall faelle[] = {
      // Before 1999 pay below the limit was free of contributions and taxed flat.
      {"1998 flat variants become SV-free and flat taxation", 1998, 1, 0, 0, 4, 2, true, false, 1},
      {"1998 variant 1 stays though disabled", 1998, 1, 1, 1, 1, 1, true, false, 0},
      {"1998 variant 2 stays, the tax option 0 becomes 2", 1998, 1, 2, 0, 2, 2, true, false, 1},
      {"1998 low-earner rule and flat taxation unchanged", 1998, 1, 3, 2, 3, 2, true, false, 0},
      // The flat contributions, the exemption and with them the top-up begin in April 1999.
      {"March 1999 flat variants become SV-free and flat taxation", 1999, 3, 0, 0, 4, 2, true, false, 1},
      {"April 1999 keeps the flat variants", 1999, 4, 0, 0, 0, 0, false, true, 0},
      // The household variant exists from April 2003.
      {"March 2003 household variant becomes 0", 2003, 3, 5, 1, 0, 1, false, true, 1},
      {"2002 household variant becomes 0", 2002, 6, 5, 0, 0, 0, false, true, 1},
      {"April 2003 household variant stays", 2003, 4, 5, 1, 5, 1, false, true, 0},
      // Outside the option arrays: the design's options 0 and 0, then the year's remaps.
      {"2023 variants 6 and 3", 2023, 1, 6, 3, 0, 0, false, true, 1},
      {"2023 negative variants", 2023, 1, -1, -1, 0, 0, false, true, 1},
      {"1998 variants 9 and 5, then the early-year remaps", 1998, 1, 9, 5, 4, 2, true, false, 1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h(JC(f.jahr), static_cast<int16_t>(f.monat));
    h.rs.MiniJobSVArt = f.svGespeichert;
    h.rs.MiniJobSteuerArt = f.stGespeichert;
    h.rs.Geaendert = 0;
    gering g(h.lohn);
    g.Load();
    EXPECT_EQ(Gewaehlt(g.SVvar), f.svGewaehlt);
    EXPECT_EQ(Gewaehlt(g.Steuervar), f.stGewaehlt);
    EXPECT_EQ(g.SVWahl, f.svGewaehlt);
    EXPECT_EQ(g.SteuerWahl, f.stGewaehlt);
    EXPECT_EQ(g.Steuervar(0).enabled, !f.vor1999);
    for (int i = 0; i <= 2; ++i) EXPECT_EQ(g.SVvar(i).enabled, !f.vor1999) << "SVvar " << i;
    EXPECT_TRUE(g.SVvar(3).enabled && g.SVvar(4).enabled && g.Steuervar(1).enabled && g.Steuervar(2).enabled);
    EXPECT_EQ(g.Rente75.visible, f.aufstockung);
    // Opening and cancelling states nothing: the stored choices stay for the years that offer
    // them, and the profile stays unchanged.
    g.Befehl1(0).Click();
    EXPECT_FALSE(g.loaded());
    EXPECT_EQ(h.rs.MiniJobSVArt, f.svGespeichert);
    EXPECT_EQ(h.rs.MiniJobSteuerArt, f.stGespeichert);
    EXPECT_EQ(h.rs.Geaendert, 0);
    // "Übernehmen" takes what the window shows.
    gering uebernehmen(h.lohn);
    uebernehmen.Load();
    uebernehmen.Befehl1(1).Click();
    EXPECT_EQ(h.rs.MiniJobSVArt, f.svGewaehlt);
    EXPECT_EQ(h.rs.MiniJobSteuerArt, f.stGewaehlt);
    EXPECT_EQ(h.rs.Geaendert, f.geaendert);
  }
}

TEST(Geringfuegigkeit, AufstockungsprozentNachVarianteUndZeitraum) {
  struct Fall {
    const char* name;
    int jahr, monat;
    float rvSatz;
    int16_t variante;
    bool deutsch;
    const char* text;
  };
  // p = pension rate - r, r = 5 for the household variant, else 12 before July 2006 and 15
  // from then on, rounded to two decimals with halves to the even cent.
  const Fall faelle[] = {
      {"2023 variant 0: 18.6 - 15", 2023, 1, 18.6f, 0, true, "zusätzlich 3,6% RV durch AN"},
      {"2023 variant 1: 18.6 - 15", 2023, 1, 18.6f, 1, true, "zusätzlich 3,6% RV durch AN"},
      {"2023 household: 18.6 - 5", 2023, 1, 18.6f, 5, true, "zusätzlich 13,6% RV durch AN"},
      {"June 2006: 19.5 - 12", 2006, 6, 19.5f, 0, true, "zusätzlich 7,5% RV durch AN"},
      {"June 2006 household: 19.5 - 5", 2006, 6, 19.5f, 5, true, "zusätzlich 14,5% RV durch AN"},
      {"July 2006: 19.5 - 15", 2006, 7, 19.5f, 1, true, "zusätzlich 4,5% RV durch AN"},
      {"2002: 19.1 - 12 (the single 7.1000004 shows as 7,1)", 2002, 1, 19.1f, 0, true, "zusätzlich 7,1% RV durch AN"},
      {"half a cent down to even: 15.125 - 15 = 0.125", 2023, 1, 15.125f, 0, true, "zusätzlich 0,12% RV durch AN"},
      {"half a cent up to even: 15.375 - 15 = 0.375", 2023, 1, 15.375f, 0, true, "zusätzlich 0,38% RV durch AN"},
      {"the user's decimal point", 2023, 1, 18.6f, 0, false, "zusätzlich 3.6% RV durch AN"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h(JC(f.jahr), static_cast<int16_t>(f.monat));
    h.rs.BeitrSatzRV = f.rvSatz;
    if (!f.deutsch) h.rs.separators = pf::Separators{".", ","};
    h.rs.MiniJobSVArt = 2;  // the top-up box starts hidden
    gering g(h.lohn);
    g.Load();
    g.SVvar(f.variante).SetValue(true);
    EXPECT_TRUE(g.Rente75.visible);
    EXPECT_EQ(g.Rente75.caption, f.text);
  }
}

TEST(Geringfuegigkeit, VariantenOhneAufstockungLoeschenSieSofort) {
  struct Fall {
    const char* name;
    int jahr, monat;
    std::vector<int16_t> klicks;
    bool sichtbar, hinweis;
    int16_t aufstockungNachAbbruch, geaendert;
  };
  // Stored: variant 0 with the top-up (-1).
  const Fall faelle[] = {
      {"2002 flat variant 1 keeps it, no zone for the note yet", 2002, 1, {1}, true, false, -1, 0},
      {"2022/9 flat variant 1 keeps it", 2022, 9, {1}, true, true, -1, 0},
      {"2022/9 household variant keeps it", 2022, 9, {5}, true, true, -1, 0},
      {"2022/9 regular contributions clear it", 2022, 9, {2}, false, false, 0, 1},
      {"2022/9 cleared stays cleared back on variant 0", 2022, 9, {2, 0}, true, true, 0, 1},
      {"2023 low-earner rule clears it", 2023, 1, {3}, false, false, 0, 1},
      {"2023 SV-free clears it", 2023, 1, {4}, false, false, 0, 1},
      // From October 2022 the note on the transition zone stays hidden after a choice too.
      {"2023 variant 1: the note stays hidden", 2023, 1, {1}, true, false, -1, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h(JC(f.jahr), static_cast<int16_t>(f.monat));
    h.rs.MiniJobSVArt = 0;
    h.rs.MiniJobRVAufstockung = -1;
    h.rs.Geaendert = 0;
    gering g(h.lohn);
    g.Load();
    ASSERT_EQ(g.Rente75.value(), 1);
    for (int16_t k : f.klicks) g.SVvar(k).SetValue(true);
    EXPECT_EQ(g.Rente75.visible, f.sichtbar);
    EXPECT_EQ(g.Rente75.value(), f.aufstockungNachAbbruch != 0 ? 1 : 0);
    EXPECT_EQ(g.Bezeichnung2(5).visible, f.hinweis);
    g.Befehl1(0).Click();
    EXPECT_EQ(h.rs.MiniJobRVAufstockung, f.aufstockungNachAbbruch);
    EXPECT_EQ(h.rs.MiniJobSVArt, 0);
    EXPECT_EQ(h.rs.Geaendert, f.geaendert);
  }
}

TEST(Geringfuegigkeit, UnvereinbareWahlWirdAbgelehntUndNichtsGeschrieben) {
  struct Fall {
    int jahr, monat;
    int16_t sv;
    const char* grund;
  };
  // Tax option 0 (the exemption until March 2003, then the employer's 2 % flat tax) with the
  // low-earner rule (3) or freedom from contributions (4).
  const Fall faelle[] = {
      {2010, 1, 3, "2% Pauschalsteuer bei Geringverdienerregelung nicht möglich!"},
      {2010, 1, 4, "2% Pauschalsteuer und SV-Freiheit nicht möglich!"},
      {2002, 1, 3, "Steuerfreiheit bei Geringverdienerregelung nicht möglich!"},
      {2002, 1, 4, "Steuerfreiheit und SV-Freiheit nicht möglich!"},
      {2003, 3, 4, "Steuerfreiheit und SV-Freiheit nicht möglich!"},
      {2003, 4, 3, "2% Pauschalsteuer bei Geringverdienerregelung nicht möglich!"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.jahr) + "/" + std::to_string(f.monat) + " SV " + std::to_string(f.sv));
    Hauptfenster h(JC(f.jahr), static_cast<int16_t>(f.monat));
    h.rs.MiniJobSVArt = 1;
    h.rs.MiniJobSteuerArt = 1;
    h.rs.MiniJobOptionenAn = 0;
    h.rs.GeringGrenze = 123;
    h.rs.Geaendert = 0;
    gering g(h.lohn);
    g.Load();
    g.SVvar(f.sv).SetValue(true);
    g.Steuervar(0).SetValue(true);
    g.geringanwenden.SetValue(1);
    g.Befehl1(1).Click();
    ASSERT_EQ(h.dienste.messages.shown.size(), 1u);
    EXPECT_EQ(h.dienste.messages.shown[0].prompt, std::string(f.grund) + "\nBitte Eingabe korrigieren!");
    EXPECT_EQ(h.dienste.messages.shown[0].style, pf::msg::kCritical);
    EXPECT_EQ(h.dienste.messages.shown[0].title, "Abbruch");
    EXPECT_TRUE(g.loaded());
    EXPECT_EQ(h.rs.MiniJobSVArt, 1);
    EXPECT_EQ(h.rs.MiniJobSteuerArt, 1);
    EXPECT_EQ(h.rs.MiniJobOptionenAn, 0);
    EXPECT_EQ(h.rs.GeringGrenze, 123.0f);
    EXPECT_EQ(h.rs.Geaendert, 0);
  }
}

TEST(Geringfuegigkeit, UebernahmeSchreibtDieWahl) {
  struct Haken {
    int16_t anwenden, gleitzone, rente, altRecht;  // box values 0/1
  };
  struct Fall {
    const char* name;
    int16_t sv, st;
    Haken gespeichert;  // as the state holds them: -1/0, the old law 1/0
    Haken gesetzt;      // the boxes before the take-over
    int16_t geaendert;
  };
  // Ticked boxes are written -1, the old law's plain box 1.
  const Fall faelle[] = {
      {"SV-free with regular taxation", 4, 1, {0, 0, 0, 0}, {0, 0, 0, 0}, 1},
      {"low-earner rule with the 20 % flat tax", 3, 2, {0, 0, 0, 0}, {0, 0, 0, 0}, 1},
      {"every box ticked", 0, 0, {0, 0, 0, 0}, {1, 1, 1, 1}, 1},
      {"every box cleared", 1, 2, {-1, -1, -1, 1}, {0, 0, 0, 0}, 1},
      {"nothing changed", 0, 0, {-1, -1, -1, 1}, {1, 1, 1, 1}, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h(JC(2023), 1);
    h.rs.MiniJobSVArt = 0;
    h.rs.MiniJobSteuerArt = 0;
    h.rs.MiniJobOptionenAn = f.gespeichert.anwenden;
    h.rs.GleitzoneAn = f.gespeichert.gleitzone;
    h.rs.MiniJobRVAufstockung = f.gespeichert.rente;
    h.rs.GleitAltRecht = f.gespeichert.altRecht;
    h.rs.Geaendert = 0;
    gering g(h.lohn);
    h.dienste.forms.Show(g);
    g.SVvar(f.sv).SetValue(true);
    g.Steuervar(f.st).SetValue(true);
    g.geringanwenden.SetValue(f.gesetzt.anwenden);
    g.CkMiniJob.SetValue(f.gesetzt.gleitzone);
    g.Rente75.SetValue(f.gesetzt.rente);
    g.GleitMiniAltChk.SetValue(f.gesetzt.altRecht);
    g.Befehl1(1).Click();
    EXPECT_TRUE(h.dienste.messages.shown.empty());
    EXPECT_FALSE(g.loaded());
    EXPECT_FALSE(g.visible);
    EXPECT_EQ(h.rs.MiniJobSVArt, f.sv);
    EXPECT_EQ(h.rs.MiniJobSteuerArt, f.st);
    EXPECT_EQ(h.rs.MiniJobOptionenAn, -f.gesetzt.anwenden);
    EXPECT_EQ(h.rs.GleitzoneAn, -f.gesetzt.gleitzone);
    EXPECT_EQ(h.rs.MiniJobRVAufstockung, -f.gesetzt.rente);
    EXPECT_EQ(h.rs.GleitAltRecht, f.gesetzt.altRecht);
    EXPECT_EQ(h.rs.Geaendert, f.geaendert);
  }
}

TEST(Geringfuegigkeit, UebernahmeSetztDieGeringfuegigkeitsgrenzeAb2013) {
  struct Fall {
    const char* name;
    int jahr, monat;
    int16_t landNeu, knappschaft;
    bool altRecht;
    int spaeterMonat;  // the month set without the year setter before opening (0: none)
    float grenze;
  };
  // Up to 2012 the limit the state holds stays (here the marker 123). From 2013 the law's
  // limit, the same for every region and scheme: 450, from October 2022 520. The old law of
  // 2012 keeps the lower limit: 450 - 50 = 400 from 2013, 520 - 70 = 450 from October 2022.
  const Fall faelle[] = {
      {"2012 unchanged", 2012, 6, 0, 0, false, 0, 123},
      {"2013 West, general scheme", 2013, 1, 0, 0, false, 0, 450},
      {"2013 East, miners' scheme", 2013, 1, 1, 1, false, 0, 450},
      {"2013 old law", 2013, 1, 0, 0, true, 0, 400},
      {"2022 opened in October after September's tables", 2022, 9, 0, 0, false, 10, 520},
      {"2023", 2023, 1, 0, 0, false, 0, 520},
      {"2023 old law", 2023, 1, 0, 0, true, 0, 450},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h(JC(f.jahr), static_cast<int16_t>(f.monat));
    if (f.spaeterMonat != 0) h.rs.RechenMonat = static_cast<int16_t>(f.spaeterMonat);
    h.rs.LandNeu = f.landNeu;
    h.rs.KnappschaftVersichert = f.knappschaft;
    h.rs.GleitAltRecht = 0;
    h.rs.GeringGrenze = 123;
    gering g(h.lohn);
    g.Load();
    g.GleitMiniAltChk.SetValue(f.altRecht ? 1 : 0);
    g.Befehl1(1).Click();
    EXPECT_EQ(h.rs.GleitAltRecht, f.altRecht ? 1 : 0);
    EXPECT_EQ(h.rs.GeringGrenze, f.grenze);
  }
}

// A box saved where its law stood stays as stated in a year that does not offer it: hidden,
// the take-over writes it back unchanged, no change of the profile, and the year's mini-job
// limit stands (2016: 450, the box changes nothing). In 2014 and in 2023 it is offered and
// lowers the limit (400, 450).
TEST(Geringfuegigkeit, AltesRechtNurWoEsGaltUndDieAngabeBleibt) {
  struct Fall {
    int jahr, monat;
    bool angeboten;
    float grenze;
  };
  const Fall faelle[] = {{2014, 12, true, 400}, {2016, 6, false, 450}, {2022, 9, false, 450}, {2023, 12, true, 450}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.jahr) + "/" + std::to_string(f.monat));
    Hauptfenster h(JC(f.jahr), static_cast<int16_t>(f.monat));
    h.rs.MiniJobSVArt = 0;
    h.rs.MiniJobSteuerArt = 0;
    h.rs.MiniJobOptionenAn = -1;
    h.rs.GleitzoneAn = -1;
    h.rs.MiniJobRVAufstockung = 0;
    h.rs.GleitAltRecht = 1;
    h.rs.Geaendert = 0;
    gering g(h.lohn);
    h.dienste.forms.Show(g);
    EXPECT_EQ(g.GleitMiniAltChk.visible, f.angeboten);
    EXPECT_EQ(g.GleitMiniAltChk.value(), 1);
    g.Befehl1(1).Click();
    EXPECT_EQ(h.rs.GleitAltRecht, 1);
    EXPECT_EQ(h.rs.Geaendert, 0);
    EXPECT_EQ(h.rs.GeringGrenze, f.grenze);
  }
}

// The earlier-law box through the windows, against the law (class I, the flat rates and the
// 2 % flat tax, the zone on; the derivations in tests/core/altrecht_minijob_test.cpp):
// ticked in June 2014 and carried by the year buttons to June 2015 and June 2019, where its law
// had ended: 420 € is a mini-job (0,00 each, net 420,00), 820 € lies in the zone of 2015
// (pension 75,15, health 58,68 without an extra rate). Ticked in October 2022 and in December
// 2023: 450,01 € is the protected employment, health 17,94 / 17,63, care 3,44 / 3,69,
// unemployment 2,72 / 2,83, pension 0,00 (a mini-job without the top-up), net 425,91 / 425,86.
TEST(Geringfuegigkeit, AltesRechtDurchDieFensterNachDemGesetz) {
  auto ankreuzen = [](Hauptfenster& h) {
    h.rs.MiniJobOptionenAn = -1;
    h.rs.MiniJobSVArt = 0;
    h.rs.MiniJobSteuerArt = 0;
    h.rs.MiniJobRVAufstockung = 0;
    h.rs.GleitzoneAn = -1;
    gering g(h.lohn);
    h.dienste.forms.Show(g);
    ASSERT_TRUE(g.GleitMiniAltChk.visible);
    g.GleitMiniAltChk.SetValue(1);
    g.Befehl1(1).Click();
    EXPECT_EQ(h.rs.GleitAltRecht, 1);
  };
  auto abzuege = [](Hauptfenster& h) {
    return h.lohn.KrankBei.caption() + " " + h.lohn.RentBei.caption() + " " + h.lohn.ArbeitslosBei.caption() + " " +
           h.lohn.PflegeBei.caption() + " " + h.lohn.NettoE.caption();
  };
  {
    Hauptfenster h(JC(2014), 6);
    ankreuzen(h);
    h.lohn.GeldEingabe.SetValue(420);
    h.lohn.Option3D1(23).SetValue(true);  // 2015
    ASSERT_EQ(h.rs.JahrCode, JC(2015));
    h.lohn.KVPLUSCmb.SetText("0");
    h.lohn.GeldEingabe.SetValue(420);
    EXPECT_EQ(abzuege(h), "0,00  € 0,00  € 0,00  € 0,00  € 420,00  €");
    EXPECT_EQ(h.lohn.NettoP.caption(), "546,00  €");  // 420 + 30 % flat (15 pension, 13 health, 2 tax)
    h.lohn.GeldEingabe.SetValue(820);
    EXPECT_EQ(h.lohn.RentBei.caption(), "75,15  €");
    EXPECT_EQ(h.lohn.KrankBei.caption(), "58,68  €");
    h.lohn.Option3D1(27).SetValue(true);  // 2019
    ASSERT_EQ(h.rs.JahrCode, JC(2019));
    h.lohn.GeldEingabe.SetValue(420);
    EXPECT_EQ(abzuege(h), "0,00  € 0,00  € 0,00  € 0,00  € 420,00  €");
    EXPECT_EQ(h.rs.GleitAltRecht, 1);  // the statement stays
  }
  struct Fall {
    int jahr, monat;
    const char* zusatz;
    const char* erwartet;
    const char* personalkosten;
  };
  // The employer: his halves on the pay in health, care and unemployment, 15 % flat in pension,
  // and with that flat pension contribution the 2 % flat tax of the marginal employment (§ 40a
  // Abs. 2 EStG), 450,01 × 2 % = 9,0002 -> 9,00: 2022 450,01 + 35,78 + 6,86 + 5,40 + 67,50 +
  // 9,00 = 574,55; 2023 450,01 + 36,45 + 7,65 + 5,85 + 67,50 + 9,00 = 576,46.
  const Fall faelle[] = {
      {2022, 10, "1,3", "17,94  € 0,00  € 2,72  € 3,44  € 425,91  €", "574,55  €"},
      {2023, 12, "1,6", "17,63  € 0,00  € 2,83  € 3,69  € 425,86  €", "576,46  €"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.jahr) + "/" + std::to_string(f.monat));
    Hauptfenster h(JC(f.jahr), static_cast<int16_t>(f.monat));
    ankreuzen(h);
    h.lohn.KVPLUSCmb.SetText(f.zusatz);
    h.lohn.GeldEingabe.SetValue(450);
    h.lohn.PfgEingabe.SetValue(1);
    EXPECT_EQ(abzuege(h), f.erwartet);
    EXPECT_EQ(h.lohn.NettoP.caption(), f.personalkosten);
  }
}

// The protected employment through the window's keys, October 2022, 450,01 €, extra rate 1,3,
// the zone's switch cleared (it names the zone from 520 €; the box alone decides the protected
// range): health 17,94, unemployment 2,72, care 3,44 by the procedure of September 2022 as
// with the switch set, the pension by the option chosen (the derivations in
// tests/core/altrecht_minijob_test.cpp). The employer: his halves 35,78 + 6,86 + 5,40, and the
// 2 % flat tax of tax option 0, 450,01 × 2 % = 9,0002 -> 9,00.
//   Household with the top-up: the employee 450,01 × 13,6 % = 61,20, net 425,91 − 61,20 =
//   364,71; the employer 5 %, 22,50: 450,01 + 48,04 + 22,50 + 9,00 = 529,55.
//   Regular contributions: 41,85 each, net 384,06; 450,01 + 48,04 + 41,85 + 9,00 = 548,90.
TEST(Geringfuegigkeit, BestandsschutzNachDerOptionAuchOhneGleitzone) {
  struct Fall {
    const char* name;
    int16_t option;
    bool aufstocken;
    const char* erwartet;
    const char* personalkosten;
  };
  const Fall faelle[] = {
      {"household, top-up", 5, true, "17,94  € 61,20  € 2,72  € 3,44  € 364,71  €", "529,55  €"},
      {"regular contributions", 2, false, "17,94  € 41,85  € 2,72  € 3,44  € 384,06  €", "548,90  €"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h(JC(2022), 10);
    h.rs.MiniJobOptionenAn = -1;
    h.rs.MiniJobSVArt = 0;
    h.rs.MiniJobSteuerArt = 0;
    h.rs.MiniJobRVAufstockung = 0;
    h.rs.GleitzoneAn = -1;
    h.lohn.KVPLUSCmb.SetText("1,3");
    {
      gering g(h.lohn);
      h.dienste.forms.Show(g);
      g.SVvar(f.option).Click();
      if (f.aufstocken) {
        ASSERT_TRUE(g.Rente75.visible);
        g.Rente75.Click();
      }
      g.CkMiniJob.Click();
      ASSERT_EQ(g.CkMiniJob.value(), 0);
      g.GleitMiniAltChk.Click();
      g.Befehl1(1).Click();
    }
    ASSERT_EQ(h.rs.GleitAltRecht, 1);
    ASSERT_EQ(h.rs.GleitzoneAn, 0);
    ASSERT_EQ(h.rs.MiniJobSVArt, f.option);
    h.lohn.GeldEingabe.SetValue(450);
    h.lohn.PfgEingabe.SetValue(1);
    EXPECT_EQ(h.lohn.KrankBei.caption() + " " + h.lohn.RentBei.caption() + " " + h.lohn.ArbeitslosBei.caption() + " " +
                  h.lohn.PflegeBei.caption() + " " + h.lohn.NettoE.caption(),
              f.erwartet);
    EXPECT_EQ(h.lohn.NettoP.caption(), f.personalkosten);
    EXPECT_EQ(h.lohn.Gleittext.caption(), "Übergangsbereich");
  }
}

TEST(Geringfuegigkeit, KaestchenFaerbenSichUndNurDieGleitzoneWirktSofort) {
  struct Fall {
    const char* name;
    std::function<pf::CheckBox&(gering&)> kaestchen;
    int16_t core::Rechenstand::*feld;
    int16_t gespeichert, wert;
    pf::Colour farbe;
    int16_t feldNachAbbruch, geaendert;
  };
  auto gleitzone = [](gering& g) -> pf::CheckBox& { return g.CkMiniJob; };
  auto anwenden = [](gering& g) -> pf::CheckBox& { return g.geringanwenden; };
  auto altRecht = [](gering& g) -> pf::CheckBox& { return g.GleitMiniAltChk; };
  using RS = core::Rechenstand;
  const Fall faelle[] = {
      {"zone ticked: written at once", gleitzone, &RS::GleitzoneAn, 0, 1, kRot, -1, 1},
      {"zone cleared: written at once", gleitzone, &RS::GleitzoneAn, -1, 0, kSchwarz, 0, 1},
      {"zone as stored: red from the loading", gleitzone, &RS::GleitzoneAn, -1, 1, kRot, -1, 0},
      {"apply ticked: only on take-over", anwenden, &RS::MiniJobOptionenAn, 0, 1, kRot, 0, 0},
      {"apply cleared: only on take-over", anwenden, &RS::MiniJobOptionenAn, -1, 0, kSchwarz, -1, 0},
      {"old law ticked", altRecht, &RS::GleitAltRecht, 0, 1, kRot, 0, 0},
      {"old law cleared: window text", altRecht, &RS::GleitAltRecht, 1, 0, kFenstertext, 1, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h(JC(2023), 1);
    h.rs.*f.feld = f.gespeichert;
    h.rs.Geaendert = 0;
    gering g(h.lohn);
    g.Load();
    pf::CheckBox& box = f.kaestchen(g);
    box.SetValue(f.wert);
    EXPECT_EQ(box.foreColour, f.farbe);
    if (&box == &g.CkMiniJob) {
      EXPECT_EQ(g.Bezeichnung2(5).foreColour, f.farbe);
    }
    g.Befehl1(0).Click();
    EXPECT_EQ(h.rs.*f.feld, f.feldNachAbbruch);
    EXPECT_EQ(h.rs.Geaendert, f.geaendert);
  }
}

TEST(Geringfuegigkeit, VergroesserungNurWennSiePasstDannZentriert) {
  struct Fall {
    const char* name;
    bool vergroessert;
    int bildschirmHoehe;
    int innenBreite, innenHoehe, rahmenBreite;
    int links, oben;
  };
  // Inner area 8520 x 5745, outer 8610 x 6135; 6135 x 3 / 2 = 9202 twips must fit on the
  // screen. Enlarged: 8520 x 3 / 2 = 12780, 5745 x 3 / 2 = 8617 (whole twips), outer
  // 12870 x 9007; the social-insurance frame 4560 x 12780 / 8520 = 6840 wide. Centred on a
  // screen 28800 twips wide, half twips to the even neighbour:
  //   normal: (28800 - 8610) / 2 = 10095, (16200 - 6135) / 2 = 5032.5 -> 5032
  //   enlarged: (28800 - 12870) / 2 = 7965, (16200 - 9007) / 2 = 3596.5 -> 3596
  //   screen 9202 high, just fits: (9202 - 9007) / 2 = 97.5 -> 98
  //   screen 9201 high, too low: (9201 - 6135) / 2 = 1533
  const Fall faelle[] = {
      {"normal", false, 16200, 8520, 5745, 4560, 10095, 5032},
      {"enlarged", true, 16200, 12780, 8617, 6840, 7965, 3596},
      {"enlarged, screen just high enough", true, 9202, 12780, 8617, 6840, 7965, 98},
      {"enlarged, screen a twip too low", true, 9201, 8520, 5745, 4560, 10095, 1533},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h;
    h.dienste.screen.info.heightTwips = f.bildschirmHoehe;
    h.lohn.mnuFenstergross.SetChecked(f.vergroessert);
    gering g(h.lohn);
    g.Load();
    const bool gross = f.innenBreite != 8520;
    EXPECT_EQ(g.scaleWidth, f.innenBreite);
    EXPECT_EQ(g.scaleHeight, f.innenHoehe);
    EXPECT_EQ(g.SVFrame.width, f.rahmenBreite);
    EXPECT_EQ(g.borderStyle, gross ? pf::BorderStyle::Sizable : pf::BorderStyle::FixedDialog);
    EXPECT_EQ(g.autoScale(), gross);
    EXPECT_EQ(g.left, f.links);
    EXPECT_EQ(g.top, f.oben);
  }
}

TEST(Geringfuegigkeit, ModalOhneSchliessfeldNurUeberSeineKnoepfe) {
  struct Fall {
    const char* name;
    std::function<void(gering&)> benutzer;
    const char* protokoll;
    int16_t svNachher;
  };
  const Fall faelle[] = {
      {"take-over", [](gering& g) { g.Befehl1(1).Click(); }, "ShowModal(gering); Unload(gering)", 0},
      {"cancel after choosing SV-free",
       [](gering& g) {
         g.SVvar(4).SetValue(true);
         g.Befehl1(0).Click();
       },
       "ShowModal(gering); Unload(gering)", 0},
      {"refused, corrected, taken over",
       [](gering& g) {
         g.SVvar(4).SetValue(true);
         g.Steuervar(0).SetValue(true);
         g.Befehl1(1).Click();
         g.Steuervar(1).SetValue(true);
         g.Befehl1(1).Click();
       },
       "MsgBox(Abbruch); ShowModal(gering); Unload(gering)", 4},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h;
    h.rs.MiniJobSVArt = 0;
    h.rs.MiniJobSteuerArt = 0;
    h.dienste.forms.whileModal = [&f](pf::Form& form) { f.benutzer(dynamic_cast<gering&>(form)); };
    const Protokoll p(h);
    gering g(h.lohn);
    EXPECT_FALSE(g.controlBox);
    h.dienste.forms.ShowModal(g);
    EXPECT_EQ(p.Gelesen(), f.protokoll);
    EXPECT_TRUE(h.dienste.forms.leftOpen.empty());
    EXPECT_FALSE(g.visible);
    EXPECT_EQ(h.rs.MiniJobSVArt, f.svNachher);
  }
}

TEST(Geringfuegigkeit, LayoutWieEntworfen) {
  Hauptfenster h;
  gering g(h.lohn);
  EXPECT_TRUE(support::MatchesFormDump(g, "gering"));
}

}  // namespace
}  // namespace tarvex::dialogs
