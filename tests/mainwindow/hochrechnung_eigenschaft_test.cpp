// A property of every gross-up search: it ends silently with an amount whose result meets the
// target, or, with the message, with an amount no amount around comes closer than while none
// meets it (checked by computing every cent around it), or, for a gross, even the scroll bar's
// top falls short.
// Seeded targets over years, classes, the mini-job limit with and without the pension
// top-up, the zone and the ceilings.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/rechnung/betragssuche.hpp"
#include "core/rechnung/hochrechnung.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/forms/scroll_bar.hpp"
#include "tests/support/profil_am_hauptfenster.hpp"
#include "tests/support/scripted_dialogs.hpp"

namespace tarvex::mainwindow {
namespace {

namespace pf = tarvex::platform;

enum class Art { Netto, Personalkosten, Einmal };

// Every cent this far on either side of the amount a search ended with is computed when it
// reports that no amount meets the target.
constexpr int64_t kUmkreis = 300;
constexpr int64_t kSchieberObergrenze = 3000099;

// A profile's window with the searches' own dialog doubles: the search procedures run on the
// window's computation part as its menu items run them, with messages and answers of their own.
class Pruefer {
 public:
  explicit Pruefer(Lohn& lohn) : lohn_(lohn), k_{lohn.rs, lohn, lohn, meldungen_, eingaben_} {}

  // Runs one search for `ziel` cents, which it must meet exactly.
  void Genau(Art art, int64_t ziel) {
    Suchen(art, ziel);
    EXPECT_TRUE(meldungen_.shown.empty());
    EXPECT_EQ(Ergebnis(art), ziel) << "Betrag " << Betrag(art);
  }

  // Runs one search for `ziel` cents and checks the property.
  void Pruefen(Art art, int64_t ziel) {
    SCOPED_TRACE("Ziel " + std::to_string(ziel));
    Suchen(art, ziel);
    const int64_t betrag = Betrag(art);
    const int64_t erreicht = Ergebnis(art);
    if (meldungen_.shown.empty()) {
      EXPECT_EQ(erreicht, ziel) << "Betrag " << betrag;
    } else if (meldungen_.shown[0].title == "Berechnung nicht möglich") {
      // Refused: the scroll bar's top falls more than a cent short.
      EXPECT_LT(Rechnen(art, kSchieberObergrenze), ziel - 1);
    } else {
      EXPECT_EQ(meldungen_.shown[0].title, "Hochrechnung");
      EXPECT_NE(erreicht, ziel);
      for (int64_t b = std::max<int64_t>(0, betrag - kUmkreis); b <= betrag + kUmkreis; ++b) {
        if (art != Art::Einmal && b > kSchieberObergrenze) break;
        const int64_t e = Rechnen(art, b);
        EXPECT_GE(std::llabs(e - ziel), std::llabs(erreicht - ziel)) << "Betrag " << b << " ergibt " << e;
        if (std::llabs(e - ziel) < std::llabs(erreicht - ziel)) break;
      }
    }
    // Back to no one-off payment for the next search.
    if (art == Art::Einmal) {
      eingaben_.answers.clear();
      eingaben_.answers.push_back({"0", false});
      core::mnu_einnett_Click(k_);
    }
  }

 private:
  // The search for `ziel` cents as its menu item runs it; a question asked again is cancelled.
  void Suchen(Art art, int64_t ziel) {
    const std::string text =
        std::to_string(ziel / 100) + "," + (ziel % 100 < 10 ? "0" : "") + std::to_string(ziel % 100);
    meldungen_.shown.clear();
    eingaben_.answers.clear();
    eingaben_.answers.push_back({text, false});
    eingaben_.answers.push_back({"", true});
    netto0_ = lohn_.NettoAuszahlung;
    switch (art) {
      case Art::Netto:
        core::mnuVorweg_Click(k_);
        break;
      case Art::Personalkosten:
        core::mnupers_Click(k_);
        break;
      case Art::Einmal:
        core::mnu_einnett_Click(k_);
        break;
    }
  }

  int64_t Betrag(Art art) const {
    if (art == Art::Einmal) return core::AngezeigteCent(pf::Variant(lohn_.rs.EZBetrag));
    return int64_t{lohn_.GeldEingabe.value()} * 100 + lohn_.PfgEingabe.value();
  }
  int64_t Ergebnis(Art art) const {
    switch (art) {
      case Art::Netto:
        return core::AngezeigteCent(lohn_.NettoAuszahlung);
      case Art::Personalkosten:
        return core::AngezeigteCent(lohn_.rs.PersKosten);
      default:
        return core::AngezeigteCent(pf::Apply(pf::Op::Sub, lohn_.NettoAuszahlung, netto0_));
    }
  }
  // The forward computation: the amount put into force as the search does, recomputed.
  int64_t Rechnen(Art art, int64_t betrag) {
    if (art == Art::Einmal) {
      lohn_.rs.EZBetrag = platform::Currency::FromRaw(betrag * 100);
    } else {
      lohn_.GeldEingabe.SetValue(static_cast<int16_t>(betrag / 100));
      lohn_.PfgEingabe.SetValue(static_cast<int16_t>(betrag % 100));
    }
    core::Neuberechnung(lohn_.kontext());
    return Ergebnis(art);
  }

  Lohn& lohn_;
  pf::ScriptedMessages meldungen_;
  pf::ScriptedInputs eingaben_;
  core::Rechenkontext k_;
  pf::Variant netto0_;
};

// Targets in cents drawn from three ranges (units): small pay around the mini-job limits,
// the zone and ordinary pay, and high pay up to and beyond the ceilings.
std::vector<int64_t> Ziele(Art art, uint32_t saat, int anzahl) {
  std::mt19937 zufall(saat);
  struct Bereich {
    int64_t von, bis;
  };
  const std::vector<Bereich> bereiche =
      art == Art::Netto            ? std::vector<Bereich>{{5000, 80000}, {80000, 250000}, {250000, 1200000}}
      : art == Art::Personalkosten ? std::vector<Bereich>{{5000, 100000}, {100000, 300000}, {300000, 3200000}}
                                   : std::vector<Bereich>{{1000, 50000}, {50000, 500000}, {500000, 6000000}};
  std::vector<int64_t> ziele;
  for (int i = 0; i < anzahl; ++i) {
    const Bereich& b = bereiche[static_cast<size_t>(i) % bereiche.size()];
    ziele.push_back(std::uniform_int_distribution<int64_t>(b.von, b.bis)(zufall));
  }
  return ziele;
}

struct Profil {
  const char* name;
  std::string zeilen;
};

const std::string kNeu = "MiniJobOptionenAn=-1\nGleitzoneAn=-1\n";

const Profil kProfile[] = {
    {"2023 class I", kNeu + "JahrCode=123\nRechenMonat=1\nGeldEingabe=2000\n"},
    {"2023 top-up, one child", kNeu + "JahrCode=123\nRechenMonat=1\nKinder(2)=1\nMiniJobRVAufstockung=-1\n"},
    {"2020 zone, childless", kNeu + "JahrCode=120\nRechenMonat=3\nKVPLUSCmb=1,3\nPVP=1\n"},
    {"2022 class VI", kNeu + "JahrCode=122\nRechenMonat=8\nSteuerklasse(6)=1\nKiStSatz=0\nKVPLUSCmb=2,2\n"},
    {"2016 class V", kNeu + "JahrCode=116\nRechenMonat=3\nSteuerklasse(5)=1\nGeldEingabe=2221\n"},
    {"2013 class IV, top-up", kNeu + "JahrCode=113\nRechenMonat=6\nSteuerklasse(4)=1\nMiniJobRVAufstockung=-1\n"},
    {"2011 class V", kNeu + "JahrCode=111\nRechenMonat=5\nSteuerklasse(5)=1\n"},
    {"2009 without mini-job and zone rules", "JahrCode=109\nRechenMonat=11\nGeldEingabe=3000\n"},
    {"2006 East", kNeu + "LandNeu=1\nLandIndex=1\nBBGGebietKV=1\nBBGGebietRV=1\nJahrCode=106\nRechenMonat=9\n"
                         "KiStSatz=0\nHBildlauf1=150\nPVP=1\n"},
    {"2004 class III, two children", kNeu + "JahrCode=104\nRechenMonat=7\nSteuerklasse(3)=1\nKinder(4)=1\n"
                                            "HBildlauf1=140\nGeldEingabe=2500\n"},
    {"1999 class II", kNeu + "JahrCode=99\nRechenMonat=6\nSteuerklasse(2)=1\nKinder(2)=1\nHBildlauf1=135\n"},
    {"1994 class I", kNeu + "JahrCode=94\nRechenMonat=3\nHBildlauf1=125\nGeldEingabe=3000\n"},
};

// 12 profiles, 25 targets of each kind on each: 300 targets per kind.
TEST(HochrechnungEigenschaftTest, EverySearchEndsWithinACentOrNoAmountAroundMeetsTheTarget) {
  uint32_t saat = 24;
  for (const Profil& p : kProfile) {
    SCOPED_TRACE(p.name);
    pf::ScriptedInputs antworten;
    support::ProfilrechnerAmHauptfenster rechner;
    rechner.eingaben = &antworten;
    rechner.nachBerechnung = [&](Lohn& lohn) {
      Pruefer pruefer(lohn);
      for (Art art : {Art::Netto, Art::Personalkosten, Art::Einmal}) {
        SCOPED_TRACE(static_cast<int>(art));
        for (int64_t ziel : Ziele(art, ++saat, 25)) pruefer.Pruefen(art, ziel);
      }
    };
    std::istringstream ein(p.zeilen);
    std::ostringstream aus, fehler;
    EXPECT_EQ(rechner.Verarbeiten(ein, p.name, aus, fehler, false), 0) << fehler.str();
  }
}

// Where an amount meets the target exactly, the search ends on one that does: a result a cent
// off is not the target.
//   August 2014, class V, a § 3 Nr. 63 direct insurance of 100 by salary waiver (commitment
//   from 2005, cap box off): 1.913,76 gives a net of 1.012,56 (1.913,75 gives 1.012,55, the
//   wage tax stepping from 380,00 to 380,16 between 1.913,74 and 1.913,75); the search once
//   ended on 1.913,78 with 1.012,58, closing its bracket on the step.
TEST(HochrechnungEigenschaftTest, AReachableTargetIsReachedToTheCent) {
  pf::ScriptedInputs antworten;
  support::ProfilrechnerAmHauptfenster rechner;
  rechner.eingaben = &antworten;
  rechner.nachBerechnung = [&](Lohn& lohn) { Pruefer(lohn).Genau(Art::Netto, 101256); };
  std::istringstream ein(kNeu +
                         "JahrCode=114\nRechenMonat=8\nSteuerklasse(5)=1\nDVNeuesRecht=1\nDVVerzicht=1\nDVBeitrag=100\n"
                         "ZusageAb2005=1\nDVBegrenzen=0\n");
  std::ostringstream aus, fehler;
  EXPECT_EQ(rechner.Verarbeiten(ein, "2014", aus, fehler, false), 0) << fehler.str();
}

}  // namespace
}  // namespace tarvex::mainwindow
