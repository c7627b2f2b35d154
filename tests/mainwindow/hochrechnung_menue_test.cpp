// The gross-up searches driven through the main window's menu items, on profiles set up as
// the documented base profile with the lines of each case (Nordrhein-Westfalen, church tax
// 9 % unless the case says otherwise, the mini-job and the zone rules on, as a new profile
// has them).

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/rechnung/arbeitgeber.hpp"
#include "core/rechnung/betragssuche.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/forms/menu_item.hpp"
#include "platform/forms/scroll_bar.hpp"
#include "tests/support/profil_am_hauptfenster.hpp"
#include "tests/support/scripted_dialogs.hpp"
#include "tests/support/startumgebung.hpp"

namespace tarvex::mainwindow {
namespace {

namespace pf = tarvex::platform;

enum class Suche { Netto, Personalkosten, Nettoeinmalzahlung };

// What a search left: the amount it set (the gross, or the one-off payment) and its result
// (net, personnel costs, or the net gained by the payment), in cents as shown, and the
// messages of the run.
struct Ausgang {
  int64_t betrag = 0;
  int64_t ergebnis = 0;
  std::string ausgabe;  // the computed profile as tarvex-rechnen prints it, messages first
};

// Computes the profile, then answers the search's input box with `ziel` and clicks its menu
// item.
Ausgang Suchen(const std::string& profil, Suche suche, const std::string& ziel) {
  pf::ScriptedInputs antworten;
  support::ProfilrechnerAmHauptfenster rechner;
  rechner.eingaben = &antworten;
  Ausgang aus;
  rechner.nachBerechnung = [&](Lohn& lohn) {
    const pf::Variant netto0 = lohn.NettoAuszahlung;
    antworten.answers.push_back({ziel, false});
    switch (suche) {
      case Suche::Netto:
        lohn.mnuVorweg.Click();
        aus.ergebnis = core::AngezeigteCent(lohn.NettoAuszahlung);
        break;
      case Suche::Personalkosten:
        lohn.mnupers.Click();
        aus.ergebnis = core::AngezeigteCent(lohn.rs.PersKosten);
        break;
      case Suche::Nettoeinmalzahlung:
        lohn.mnu_einnett.Click();
        aus.ergebnis = core::AngezeigteCent(pf::Apply(pf::Op::Sub, lohn.NettoAuszahlung, netto0));
        aus.betrag = core::AngezeigteCent(pf::Variant(lohn.rs.EZBetrag));
        return;
    }
    aus.betrag = int64_t{lohn.GeldEingabe.value()} * 100 + lohn.PfgEingabe.value();
  };
  std::istringstream ein(profil);
  std::ostringstream ausgabe, fehler;
  EXPECT_EQ(rechner.Verarbeiten(ein, "beispiel", ausgabe, fehler, false), 0) << fehler.str();
  EXPECT_EQ(antworten.answers.size(), 0u);  // the search asked once
  aus.ausgabe = ausgabe.str();
  return aus;
}

// Each row is a worked example whose search used to end off the target (the described
// rounds alternate or stall where the result has steps, or compare sub-cent digits) while an
// amount within a cent exists; the expected amount and result are those of the example. Where
// no amount meets the target itself, the search ends on the closest and says so.
// The January 2023 row rests on the mini-job figures of the employer side (the pension top-up).
TEST(HochrechnungMenueTest, WorkedExamplesEndWithinACentOfTheTarget) {
  const std::string neu = "MiniJobOptionenAn=-1\nGleitzoneAn=-1\n";
  struct Case {
    const char* name;
    std::string profil;
    Suche suche;
    const char* ziel;
    int64_t betrag;                 // cents; -1: not given by the example
    int64_t ergebnis;               // cents
    int64_t betragBis = -1;         // when set: any amount from `betrag` to here, result within a cent
    const char* meldung = nullptr;  // where no amount meets the target: the message's figures
  };
  const Case cases[] = {
      // March 2020, class I, extra rate 1.3, childless: the net around 987 lies in the zone
      // (450.01-1300), where the rounds alternated around 1,267.49 (987.08); the gross
      // 1,267.48 gives 987.06.
      {"net, zone 2020", "JahrCode=120\nRechenMonat=3\nKVPLUSCmb=1,3\nPVP=1\n", Suche::Netto, "987,06", 126748, 98706},
      // August 2022, class VI, no church tax, extra rate 2.2: 602.91 gave 449.99, 602.95
      // gives 450.01; the net is not monotone in between, so the halving of the bracket may
      // end on another gross of that stretch whose net lies within a cent.
      {"net, class VI in the zone 2022", "JahrCode=122\nRechenMonat=8\nSteuerklasse(6)=1\nKiStSatz=0\nKVPLUSCmb=2,2\n",
       Suche::Netto, "450,01", 60291, 45001, 60295},
      // January 2023, class I, one child allowance, extra rate 2.2, pension top-up: at
      // 520.00 the top-up of 3.6 % (18.72) leaves 501.28, one cent more lies in the zone and
      // gives 520.01, within a cent of 520.00; the rounds ended at 525.21 (523.76).
      {"net at the mini-job limit with the top-up 2023",
       "JahrCode=123\nRechenMonat=1\nKinder(2)=1\nKVPLUSCmb=2,2\nMiniJobRVAufstockung=-1\n", Suche::Netto, "520,00",
       52001, 52001, -1, "Ziel 520,00  €, erreicht 520,01  €."},
      // September 2006, East (Brandenburg, East ceilings), class I, no church tax, health
      // rate 15.0 %, childless: 3,140.46 costs 3,810.93, 3,140.47 costs 3,810.97, within a
      // cent of 3,810.96 (no gross costs it exactly).
      {"personnel costs, East 2006",
       "LandNeu=1\nLandIndex=1\nBBGGebietKV=1\nBBGGebietRV=1\nJahrCode=106\nRechenMonat=9\nKiStSatz=0\n"
       "HBildlauf1=150\nPVP=1\n",
       Suche::Personalkosten, "3.810,96", 314047, 381097, -1, "Ziel 3.810,96  €, erreicht 3.810,97  €."},
      // March 1994, class I, health rate 12.5 %: 3,326.00 DM costs 3,961.28, 3,325.99 costs
      // 3,961.25, within a pfennig of 3,961.26.
      {"personnel costs 1994", "JahrCode=94\nRechenMonat=3\nHBildlauf1=125\n", Suche::Personalkosten, "3.961,26",
       332599, 396125, -1, "Ziel 3.961,26 DM, erreicht 3.961,25 DM."},
      // May 2011, class V: the gross 29,949.47 costs 30,886.43; a target above 30,000 is
      // no longer refused for itself.
      {"personnel costs above 30,000 with a gross below", "JahrCode=111\nRechenMonat=5\nSteuerklasse(5)=1\n",
       Suche::Personalkosten, "30.886,43", 2994947, 3088643},
      // March 2016, class V, gross 2,221, the year so far typed as 2015's (12 x 2,221 = 26,652
      // over 360 days) with the March clause ticked: the law settles a payment of this size in
      // March (3 x 4,237.50 - 3 x 2,221 = 6,049.50 of room), so the clause and 2015's values are
      // replaced by March's before the search; it must still end on the target's net gain
      // (the rounds once ended at 540.53, 231.98 gained).
      {"net one-off payment 2016",
       "JahrCode=116\nRechenMonat=3\nSteuerklasse(5)=1\nGeldEingabe=2221\nEZModus=1\nMaerzKlausel=-1\n"
       "SteuerBruttoBisher=4442\nSVTageAnzahl=360\nSVBruttoBisherKV=26652\nSVBruttoBisherRV=26652\n"
       "SVBruttoBisherAV=26652\nKVSatzVorjahr=15.5\n",
       Suche::Nettoeinmalzahlung, "230,06", -1, 23006},
      // December 1995, class IV, health rate 12.0 %, gross 3,262 DM: the payment lies above
      // 65,536, a single with digits below the pfennig, and so does the net; compared as
      // shown the net gained is 41,160.20 DM, the target (it used to read "Ziel 41.160,20
      // DM, erreicht 41.160,20 DM").
      {"net one-off payment above 65,536 DM",
       "JahrCode=95\nRechenMonat=12\nSteuerklasse(4)=1\nHBildlauf1=120\nGeldEingabe=3262\n", Suche::Nettoeinmalzahlung,
       "41.160,20", -1, 4116020},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Ausgang a = Suchen(neu + c.profil, c.suche, c.ziel);
    if (c.betragBis >= 0) {
      EXPECT_GE(a.betrag, c.betrag);
      EXPECT_LE(a.betrag, c.betragBis);
      EXPECT_NEAR(a.ergebnis, c.ergebnis, 1);
    } else {
      if (c.betrag >= 0) {
        EXPECT_EQ(a.betrag, c.betrag);
      }
      EXPECT_EQ(a.ergebnis, c.ergebnis);
    }
    if (c.meldung != nullptr) {
      EXPECT_NE(a.ausgabe.find(std::string("Meldung=Hochrechnung: ")), std::string::npos) << a.ausgabe.substr(0, 300);
      EXPECT_NE(a.ausgabe.find(c.meldung), std::string::npos) << a.ausgabe.substr(0, 300);
      continue;
    }
    // Reached: no limit message, no refusal.
    EXPECT_EQ(a.ausgabe.find("Meldung="), std::string::npos) << a.ausgabe.substr(0, 300);
  }
}

// The one-off column's parts of a mini-job's payment, in cents: the employee's pension top-up,
// the employer's health, pension, unemployment and care parts and his 2 % flat tax.
struct Teile {
  int64_t anRV, agKV, agRV, agAV, agPV, pauschEinmal;
  bool operator==(const Teile&) const = default;
};

void PrintTo(const Teile& t, std::ostream* os) {
  *os << "employee pension " << t.anRV << ", employer health " << t.agKV << ", pension " << t.agRV << ", unemployment "
      << t.agAV << ", care " << t.agPV << ", 2 % flat tax " << t.pauschEinmal;
}

// A mini-job's net one-off payment under the mini-job options (flat rates, the employer's 2 %
// flat tax, the employee's pension top-up, levies off): the payment the search finds gives the
// wanted net, and the overview's one-off column holds the mini-job's parts of it, each the
// amount on the pay with the payment less that on the pay without it.
TEST(HochrechnungMenueTest, NetOneOffPaymentOfAMiniJob) {
  const std::string minijob = "MiniJobOptionenAn=-1\nGleitzoneAn=-1\nMiniJobRVAufstockung=-1\n";
  struct Case {
    const char* name;
    std::string profil;
    const char* ziel;
    int64_t einmal, brutto, netto, personalkosten;  // cents
    Teile teile;
  };
  const Case cases[] = {
      // November 2023, 400: top-up 18,6 - 15 = 3,6 % of 400 = 14,40, net 385,60. The payment
      // 100,00 raises the top-up to 3,6 % of 500 = 18,00, so the net by 100 - 3,60 = 96,40 to
      // 482,00 (99,99 gains 96,39, 100,01 gains 96,41). Employer: 500 + 15 % of 500 = 75,00 +
      // 13 % = 65,00 + 2 % = 10,00: 650,00; on the payment 15,00, 13,00 and 2,00.
      {"2023, one-off payment",
       "JahrCode=123\nRechenMonat=11\nGeldEingabe=400\n",
       "96,40",
       10000,
       40000,
       48200,
       65000,
       {360, 1300, 1500, 0, 0, 200}},
      // May 2005, 300: up to 115 € net the payment is part of the month's pay. Top-up 19,5 - 12
      // = 7,5 %: 22,50 on 300, net 277,50; the wanted 327,50 is reached at 354,05 (7,5 % =
      // 26,55375, 26,55; 354,04 gives 327,49, 354,06 gives 327,51). The payment's parts:
      // top-up 26,55 - 22,50 = 4,05; health 11 % of 354,05 = 38,95 less 33,00 = 5,95; pension
      // 12 % = 42,49 less 36,00 = 6,49; 2 % flat tax 7,08 less 6,00 = 1,08. Costs 354,05 +
      // 42,49 + 38,95 + 7,08 = 442,57.
      {"2005, part of the month's pay",
       "JahrCode=105\nRechenMonat=5\nGeldEingabe=300\n",
       "50,00",
       0,
       35405,
       32750,
       44257,
       {405, 595, 649, 0, 0, 108}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pf::ScriptedInputs antworten;
    support::ProfilrechnerAmHauptfenster rechner;
    rechner.eingaben = &antworten;
    bool gerechnet = false;
    rechner.nachBerechnung = [&](Lohn& lohn) {
      gerechnet = true;
      antworten.answers.push_back({c.ziel, false});
      lohn.mnu_einnett.Click();
      core::Rechenstand& rs = lohn.rs;
      EXPECT_EQ(core::AngezeigteCent(pf::Variant(rs.EZBetrag)), c.einmal);
      EXPECT_EQ(int64_t{lohn.GeldEingabe.value()} * 100 + lohn.PfgEingabe.value(), c.brutto);
      EXPECT_EQ(core::AngezeigteCent(lohn.NettoAuszahlung), c.netto);
      EXPECT_EQ(core::AngezeigteCent(rs.PersKosten), c.personalkosten);
      // The overview's one-off column, as its opening computes it: a payment in parentheses
      // is a net one-off payment.
      if (lohn.Einmal(0).caption().front() == '(') rs.EinmalNettoModus = -1;
      core::Arbeitgeberrechnung(lohn.kontext());
      rs.EinmalNettoModus = 0;
      const Teile teile{core::AngezeigteCent(pf::Variant(lohn.UebANEinmalRV)),
                        core::AngezeigteCent(pf::Variant(lohn.AGEinmalKV)),
                        core::AngezeigteCent(pf::Variant(lohn.UebAGEinmalRV)),
                        core::AngezeigteCent(pf::Variant(lohn.UebAGEinmalAV)),
                        core::AngezeigteCent(pf::Variant(lohn.AGEinmalPV)),
                        core::AngezeigteCent(pf::Variant(lohn.AGPauschEinmal))};
      EXPECT_EQ(teile, c.teile);
      // The employee pays no wage tax on it.
      EXPECT_EQ(core::AngezeigteCent(pf::Variant(lohn.UebANEinmalSteuer)), 0);
      EXPECT_EQ(core::AngezeigteCent(pf::Variant(lohn.UebANEinmalKV)), 0);
    };
    std::istringstream ein(minijob + c.profil);
    std::ostringstream ausgabe, fehler;
    EXPECT_EQ(rechner.Verarbeiten(ein, "beispiel", ausgabe, fehler, false), 0) << fehler.str();
    EXPECT_TRUE(gerechnet);
    EXPECT_EQ(antworten.answers.size(), 0u);
    EXPECT_EQ(ausgabe.str().find("Meldung="), std::string::npos) << ausgabe.str().substr(0, 300);
  }
}

// A net panel's amount in cents: "201.464,69 DM" is 20146469.
int64_t PanelCent(const std::string& text) {
  int64_t cent = 0;
  for (const char c : text) {
    if (c >= '0' && c <= '9') cent = cent * 10 + (c - '0');
  }
  return cent;
}

// A clerk on a newly started program: the year button 1992, July, class IV, church tax (9 %,
// Nordrhein-Westfalen, as a new profile has it), the health rate scrolled to 12,4 %, 2.138 DM a
// month, then the net one-off payment of 200.000,00 DM through the menu. The payment's net is
// the net panel with it less the net panel without it (the payment less its wage tax, church
// tax and contributions). Above 262.144 the payment is a single
// held every 1/32 DM, and its net moves by 1/32 DM a step, so a stretch of the wage-tax table
// meets a given Pfennig only on some of them. At the next step of the table (54 DM of annual
// income) the payment's wage tax rises by 29 DM (53 % of 54, whole DM) and its church tax by
// 2,61 (9 %), 31,61 DM in all: the net falls back and the stretch beyond meets the same nets
// again about 31,6 DM of payment higher. The stretch the search brackets meets no 200.000,00: it
// used to end on the payment 446.893,84375 with a net of 200.000,01. The next stretch does:
// 446.925,4375 gives 31,59375 - 31,61 = 0,01625 less, 200.000,00. Contributions on the payment:
// the room to the pro-rata ceilings of July (7 x 6.800 less 7 x 2.138 = 32.634 for pension and
// unemployment, 7 x 5.100 less 14.966 = 20.734 for health) at 8,85 %, 3,15 % and 6,2 %:
// 2.888,11, 1.027,97 and 1.285,51.
TEST(HochrechnungMenueTest, NetOneOffPaymentOf1992ReachedOnTheNextStepOfTheTaxTable) {
  testing::Startumgebung u;
  u.doubles.clock.Set(2023, 7, 15, 9);
  Lohn* lohn = u.Starten();
  ASSERT_NE(lohn, nullptr);
  lohn->Option3D1(0).SetValue(true);
  lohn->Monatsgeber.SetValue(7);
  lohn->Steuerklasse(4).SetValue(true);
  lohn->HBildlauf1.SetValue(124);
  lohn->GeldEingabe.SetValue(2138);
  ASSERT_EQ(lohn->rs.JahrCode, 92);
  ASSERT_EQ(lohn->rs.KiStSatz, 9.0f);
  const int64_t ohne = PanelCent(lohn->NettoE.caption());
  u.doubles.messages.shown.clear();

  u.doubles.inputs.answers.push_back({"200000", false});
  lohn->mnu_einnett.Click();

  EXPECT_TRUE(u.doubles.inputs.answers.empty());
  EXPECT_TRUE(u.doubles.messages.shown.empty()) << u.doubles.messages.shown.front().prompt;
  EXPECT_EQ(PanelCent(lohn->NettoE.caption()) - ohne, 20000000) << lohn->NettoE.caption();
  EXPECT_EQ(lohn->Einmal(5).caption(), "2888,11");
  EXPECT_EQ(lohn->Einmal(6).caption(), "1027,97");
  EXPECT_EQ(lohn->Einmal(4).caption(), "1285,51");
}

}  // namespace
}  // namespace tarvex::mainwindow
