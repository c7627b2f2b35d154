// The start settings and the start values of a new profile, through a whole program start.

#include "storage/startwerte.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/rechnung/neuberechnung.hpp"
#include "storage/formate/profil.hpp"
#include "storage/profil_zustand.hpp"
#include "storage/voreinstellungen.hpp"
#include "tests/support/betraege.hpp"
#include "tests/support/hauptfenster_fixture.hpp"
#include "tests/support/startumgebung.hpp"
#include "tests/support/zustand.hpp"

namespace tarvex::storage {
namespace {

using mainwindow::Lohn;
using mainwindow::testing::Startumgebung;
namespace msg = platform::msg;

// A program started at `jahr`-`monat`-15 with the start settings `ini`.
struct Gestartet {
  Gestartet(int jahr, int monat, const std::string& ini = "") {
    u.doubles.clock.Set(jahr, monat, 15, 9);
    if (!ini.empty()) u.Ini(ini);
    lohn = u.Starten();
  }
  Startumgebung u;
  Lohn* lohn = nullptr;
};

// Year, month and the compulsory-insurance limit by the clock: the program computes 1992 to
// 2023, so a later clock gives 2023 and an earlier one 1992.
TEST(Startwerte, JahrUndMonatNachDerUhr) {
  struct Fall {
    int jahr, monat;
    int16_t jahrCode, rechenMonat;
    const char* monatText;
    float pflichtgrenze;  // 0: not checked
    const char* satzText;
  };
  const Fall faelle[] = {
      {2023, 8, 123, 8, "8-2023", 5550.0f, "14,6%"},
      // January: the steps before the month choice see December; the profile is January's.
      {2023, 1, 123, 1, "1-2023", 5550.0f, "14,6%"},
      {2031, 3, 123, 3, "3-2023", 5550.0f, "14,6%"},
      {2014, 5, 114, 5, "5-2014", 4462.5f, "14,6%+0,9%"},  // the employee's 0.9 points until 2014
      {2016, 11, 116, 11, "11-2016", 4687.5f, "14,6%"},
      {2003, 2, 103, 2, "2-2003", 3825.0f, nullptr},
      {1985, 6, 92, 6, "6-1992", 0, nullptr},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.jahr) + "-" + std::to_string(f.monat));
    Gestartet g(f.jahr, f.monat);
    ASSERT_NE(g.lohn, nullptr);
    const core::Rechenstand& rs = g.lohn->rs;
    EXPECT_EQ(rs.JahrCode, f.jahrCode);
    EXPECT_EQ(rs.RechenMonat, f.rechenMonat);
    EXPECT_EQ(g.lohn->Monat.caption(), f.monatText);
    EXPECT_EQ(g.lohn->Monatsgeber.value(), f.rechenMonat);
    EXPECT_TRUE(g.lohn->Option3D1(f.jahrCode - 92).value());
    if (f.pflichtgrenze > 0) {
      EXPECT_FLOAT_EQ(rs.KVPflichtgrenze, f.pflichtgrenze);
    }
    if (f.satzText) {
      EXPECT_EQ(g.lohn->SatzKrankK.caption(), f.satzText);
    }
    EXPECT_EQ(g.lohn->caption(), "Kelso  Zalvo " + std::to_string(1900 + f.jahrCode) + " [Neue Datei]");
  }
}

TEST(Startwerte, KlasseKinderUndTabelleAusDenStarteinstellungen) {
  struct Fall {
    const char* ini;
    int16_t klasse;
    float kinder;
    int kinderOption;
    const char* mehrKind;  // nullptr: not checked
  };
  const Fall faelle[] = {
      {"Steuerklasse=1\nKinderfreibeträge=1.5", 1, 1.5f, 3, nullptr},  // 1.5 x 2 = option 3
      {"Steuerklasse=4\nKinderfreibeträge=4", 4, 4.0f, 8, nullptr},
      {"Steuerklasse=3\nKinderfreibeträge=4,5", 3, 4.5f, 9, "4,5"},  // from 4.5 the number box
      {"Steuerklasse=2\nKinderfreibeträge=5", 2, 5.0f, 9, "5"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.ini);
    Gestartet g(2023, 8, std::string("[Starteinstellungen]\n") + f.ini);
    ASSERT_NE(g.lohn, nullptr);
    EXPECT_EQ(g.lohn->rs.LStKlasse, f.klasse);
    EXPECT_TRUE(g.lohn->Steuerklasse(f.klasse).value());
    EXPECT_FLOAT_EQ(g.lohn->rs.KfbZahl, f.kinder);
    EXPECT_TRUE(g.lohn->Kinder(f.kinderOption).value());
    if (f.mehrKind) {
      EXPECT_EQ(g.lohn->MehrKind.text(), f.mehrKind);
    }
  }
}

TEST(Startwerte, SondertabelleOhneSozialversicherung) {
  Gestartet g(2023, 8, "[Starteinstellungen]\nSonder=1");
  ASSERT_NE(g.lohn, nullptr);
  const core::Rechenstand& rs = g.lohn->rs;
  EXPECT_EQ(rs.LStTabelle, 1);
  EXPECT_TRUE(g.lohn->VorPausch(1).value());
  EXPECT_EQ(rs.SVPflicht, 0);
  EXPECT_EQ(rs.BeitrSatzKV, 0.0f);
  EXPECT_EQ(rs.BeitrSatzPV, 0.0f);
  EXPECT_EQ(rs.BeitrSatzAV, 0.0f);
  EXPECT_EQ(rs.BeitrSatzRV, 0.0f);
  EXPECT_EQ(rs.KVSatzVorjahr, 0.0f);
  EXPECT_EQ(rs.PrivKVAktiv, 1);
}

// Church tax and chamber levy by region and state, in 2023 (year code above 100). Without a
// chamber rate in the file Bremen takes its rate of 2023, 0,14 %, Saarland 0,15 %; a rate the
// file sets is the clerk's.
TEST(Startwerte, KirchensteuerUndKammerNachLand) {
  struct Fall {
    const char* ini;
    float kiSt, pauschal, kammer;
  };
  const Fall faelle[] = {
      {"Neuland=1\nLand=3\nKirchensteuerpflicht=1", 9, 5, 0},
      {"Neuland=1\nLand=3\nKirchensteuerpflicht=0", 0, 5, 0},
      {"Neuland=0\nLand=0\nKirchensteuerpflicht=1", 8, 5.5f, 0},   // Baden-Württemberg from 2018: 5.5
      {"Neuland=0\nLand=1\nKirchensteuerpflicht=1", 8, 7, 0},      // Bayern
      {"Neuland=0\nLand=2\nKirchensteuerpflicht=1", 9, 5, 0},      // Berlin
      {"Neuland=0\nLand=3\nKirchensteuerpflicht=1", 9, 7, 0.14f},  // Bremen: 9 after 2000, chamber levy
      {"Neuland=0\nLand=3\nKirchensteuerpflicht=1\n[Kammerbeitrag]\nProzent=0,15", 9, 7, 0.15f},
      {"Neuland=0\nLand=9\nKirchensteuerpflicht=1\n[Kammerbeitrag]\nProzent=0,2", 9, 7, 0.2f},
      {"Neuland=0\nLand=4\nKirchensteuerpflicht=1", 9, 4, 0},      // Hamburg: 9 and flat 4 after 2000
      {"Neuland=0\nLand=6\nKirchensteuerpflicht=1", 9, 6, 0},      // Niedersachsen
      {"Neuland=0\nLand=10\nKirchensteuerpflicht=1", 9, 6, 0},     // Schleswig-Holstein: flat 6 after 2000
      {"Neuland=0\nLand=9\nKirchensteuerpflicht=1", 9, 7, 0.15f},  // Saarland: chamber levy
      {"Neuland=0\nLand=9\nKirchensteuerpflicht=0", 0, 7, 0.15f},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.ini);
    Gestartet g(2023, 8, std::string("[Starteinstellungen]\n") + f.ini);
    ASSERT_NE(g.lohn, nullptr);
    const core::Rechenstand& rs = g.lohn->rs;
    EXPECT_FLOAT_EQ(rs.KiStSatz, f.kiSt);
    EXPECT_FLOAT_EQ(rs.KiStPauschalSatz, f.pauschal);
    EXPECT_FLOAT_EQ(rs.KammerSatz, f.kammer);
    EXPECT_EQ(rs.BBGGebietKV, rs.LandNeu);
    EXPECT_EQ(rs.BBGGebietRV, rs.LandNeu);
  }
}

TEST(Startwerte, ZusatzbeitragAusDenStarteinstellungen) {
  // "1,30" gives 1.3; "12,345" is longer than the four characters the key keeps and above
  // the 3 % the settings editor takes: named at the start, and no extra rate.
  Gestartet gut(2023, 8, "[Starteinstellungen]\nKVZusatzB=1,30");
  ASSERT_NE(gut.lohn, nullptr);
  EXPECT_FLOAT_EQ(gut.lohn->rs.BeitrSatzKVZusatz, 1.3f);
  EXPECT_TRUE(gut.u.doubles.messages.shown.empty());

  Gestartet zuViel(2023, 8, "[Starteinstellungen]\nKVZusatzB=12,345");
  ASSERT_NE(zuViel.lohn, nullptr);
  EXPECT_EQ(zuViel.lohn->rs.BeitrSatzKVZusatz, 0.0f);
  ASSERT_EQ(zuViel.u.doubles.messages.shown.size(), 1u);
  EXPECT_NE(zuViel.u.doubles.messages.shown[0].prompt.find(
                "[Starteinstellungen] KVZusatzB = „12,34…“: länger als 4 Zeichen; es gilt „0“."),
            std::string::npos)
      << zuViel.u.doubles.messages.shown[0].prompt;
}

// Saarland with a chamber rate of 0 in the start settings: no chamber levy at all, not the
// default 0,15 % (4,50 € on 3.000 €).
// Class I, no children, church tax, June 2023, 3.000 € a month:
// Annual wage 12 x 3000 = 36000; lump sums: employee 1230, special expenses 36.
// Vorsorgepauschale: pension 36000 x 9,3 % = 3348; health and care 36000 x (7 % + 0 / 2 extra
// + 1,525 %) = 3069; the minimum 12 % capped at 1900 is less; ceil(3348 + 3069) = 6417.
// Taxable 36000 - 1230 - 36 - 6417 = 28317; § 32a 2023, zone 16000-62809:
// z = (28317 - 15999) / 10000 = 1,2318; (192,59 z + 2397) z + 966,53 = 4211,377 -> 4211 a year;
// the month Int(4211 / 12 x 100) / 100 = 350,91. Surcharge: 4211 below 17543 -> 0.
// Church tax in Saarland 9 % x 350,91 = 31,58.
// Contributions, half of each rate on 3000: health 14,6 % -> 219,00, pension 18,6 % -> 279,00,
// unemployment 2,6 % -> 39,00, care 3,05 % -> 45,75. Chamber levy 0 % -> 0,00.
// Net 3000 - 350,91 - 31,58 - 219,00 - 279,00 - 39,00 - 45,75 - 0 = 2034,76.
TEST(Startwerte, KammerbeitragNullIstKeinKammerbeitrag) {
  Gestartet g(2023, 6,
              "[Starteinstellungen]\nSteuerklasse=1\nKinderfreibeträge=0\nKirchensteuerpflicht=1\nNeuland=0\nLand=9\n"
              "[Kammerbeitrag]\nProzent=0\n");
  ASSERT_NE(g.lohn, nullptr);
  EXPECT_TRUE(g.u.doubles.messages.shown.empty()) << g.u.doubles.messages.shown.front().prompt;
  Lohn& lohn = *g.lohn;
  EXPECT_EQ(lohn.rs.KammerSatzIni, 0.0f);
  EXPECT_EQ(lohn.rs.KammerSatz, 0.0f);
  lohn.GeldEingabe.SetValue(3000);
  core::Neuberechnung(lohn.kontext());
  EXPECT_EQ(lohn.Steuern.caption(), "350,91  €");
  EXPECT_EQ(lohn.KirchSteuer.caption(), "31,58  €");
  EXPECT_EQ(lohn.NettoE.caption(), "2.034,76  €");
}

// A chamber rate the start settings hold as no number is refused; the rate of the state and the
// year stands, and the start message names that one: Bremen's Arbeitnehmerkammer 0,15 % up to
// 2022 and 0,14 % from 2023, Saarland's Arbeitskammer 0,15 %, a state without a chamber none.
// Bremen has no cap: 4.000 € a month give 4000 x 0,14 % = 5,60 in 2023 and 4000 x 0,15 % =
// 6,00 in 2022.
TEST(Startwerte, AbgelehnterKammersatzNenntDenSatzDesLandesUndJahres) {
  struct Fall {
    int jahr;
    int16_t land;
    const char* satzText;
    float satz;
    int kammerCent;  // on 4.000 € a month
  };
  const Fall faelle[] = {
      {2023, 3, "0,14", 0.14f, 560},
      {2022, 3, "0,15", 0.15f, 600},
      {2023, 9, "0,15", 0.15f, 600},  // Saarland, far below its cap of 10,95
      {2023, 6, "0", 0.0f, 0},        // Niedersachsen levies none
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.jahr) + " Land " + std::to_string(f.land));
    Gestartet g(f.jahr, 6,
                "[Starteinstellungen]\nNeuland=0\nLand=" + std::to_string(f.land) + "\n[Kammerbeitrag]\nProzent=abc\n");
    ASSERT_NE(g.lohn, nullptr);
    ASSERT_EQ(g.u.doubles.messages.shown.size(), 1u);
    EXPECT_EQ(g.u.doubles.messages.shown[0].prompt,
              "Die Starteinstellungen in „" + g.u.IniDatei().string() +
                  "“ enthalten Werte, die nicht übernommen werden:\n[Kammerbeitrag] Prozent = „abc“: keine Zahl; es "
                  "gilt „" +
                  f.satzText + "“.");
    Lohn& lohn = *g.lohn;
    EXPECT_EQ(lohn.rs.KammerSatz, f.satz);
    lohn.GeldEingabe.SetValue(4000);
    core::Neuberechnung(lohn.kontext());
    EXPECT_EQ(std::lround(lohn.rs.KammerBeitragMonat * 100), f.kammerCent);
  }
}

TEST(Startwerte, NeuesProfilIstLeerUndBenannt) {
  Gestartet g(2023, 8, "[Starteinstellungen]\nKnappschaft=-1\nTooltips=0");
  ASSERT_NE(g.lohn, nullptr);
  Lohn& lohn = *g.lohn;
  core::Rechenstand& rs = lohn.rs;
  // Leftovers of a previous profile.
  rs.StdRechnerFixText = {"Nacht", "a", "b", "c", "d"};
  rs.StdRechnerTitel = "Titel";
  rs.ProfilName = "muster.ein";
  rs.KommentarText = "alt";
  lohn.Kommentar.SetText("alt");
  rs.BAVArt = 2;
  rs.EZBetrag = support::Euro(500);
  rs.AnfSteuAktiv = 1;
  lohn.mnualterver.SetEnabled(false);
  rs.ProfilReserve6 = 7;
  rs.ProfilReserve8 = 5;
  rs.ProfilReserve27 = 9;
  lohn.Startwerte_setzen();

  EXPECT_EQ(rs.ProfilName, "Neue Datei");
  // Two reserved profile items start anew, the others keep what was read last.
  EXPECT_EQ(rs.ProfilReserve6, 1.0f);
  EXPECT_EQ(rs.ProfilReserve27, 2);
  EXPECT_EQ(rs.ProfilReserve8, 5);
  EXPECT_EQ(rs.DruckBericht, 1);
  EXPECT_EQ(lohn.caption(), "Kelso  Zalvo 2023 [Neue Datei]");
  EXPECT_FALSE(lohn.mnuDat(2).enabled);
  // The hourly calculator's own labels of its fixed parts start empty.
  EXPECT_EQ(rs.StdRechnerFixText, (std::array<std::string, 5>{"", "", "", "", ""}));
  EXPECT_EQ(rs.StdRechnerTitel, "");
  EXPECT_EQ(rs.KommentarText, "");
  EXPECT_EQ(lohn.Kommentar.text(), "");
  EXPECT_EQ(rs.BAVArt, 0);
  EXPECT_EQ(rs.EZBetrag, support::Euro(0.0));
  EXPECT_EQ(rs.AnfSteuAktiv, 0);
  EXPECT_TRUE(lohn.mnualterver.enabled);
  EXPECT_EQ(rs.KnappschaftVersichert, 1);  // -1 of the settings editor counts as 1
  EXPECT_EQ(rs.TooltipsAn, 0);
  // The mini-job rules and the transition zone apply to a new profile.
  EXPECT_EQ(rs.MiniJobOptionenAn, -1);
  EXPECT_EQ(rs.GleitzoneAn, -1);
  EXPECT_EQ(rs.SteuerfreiText, "davon steuerfrei im Monat:");
  EXPECT_EQ(rs.NettoAbzugText3, "Netto-Be-/Abzug 3:");
  EXPECT_EQ(lohn.ID.text(), "1");
  EXPECT_EQ(lohn.Command1.caption, "Arbeitgeber");
  EXPECT_TRUE(lohn.NettoE.visible);
  EXPECT_FALSE(lohn.NettoP.visible);
  EXPECT_EQ(lohn.Einmal(3).caption(), "0,00");  // written by the one recomputation

  // Saved at once: item 6 is 1, item 27 is 2, and line 2 ends in five empty items.
  const std::string datei = WriteProfile(ProfilAusZustand(lohn));
  const size_t zeile1 = datei.find("\r\n");
  ASSERT_NE(zeile1, std::string::npos);
  std::vector<std::string> posten;
  size_t anfang = 0;
  for (size_t i = 0; i <= zeile1; ++i) {
    if (i == zeile1 || datei[i] == ',') {
      posten.push_back(datei.substr(anfang, i - anfang));
      anfang = i + 1;
    }
  }
  ASSERT_GE(posten.size(), 27u);
  EXPECT_EQ(posten[5], "1");
  EXPECT_EQ(posten[26], "2");
  EXPECT_EQ(datei.substr(datei.size() - 7), ",,,,,\r\n");
}

TEST(Startwerte, EinmalNeuberechnet) {
  Gestartet g(2023, 8, "[Starteinstellungen]\nSteuerklasse=4\nKinderfreibeträge=2\nNeuland=1\nLand=2");
  ASSERT_NE(g.lohn, nullptr);
  Lohn& lohn = *g.lohn;
  // A profile far from the start values, so that every control the reset sets changes.
  lohn.Steuerklasse(1).SetValue(true);
  lohn.Kinder(0).SetValue(true);
  lohn.Option3D1(20).SetValue(true);
  lohn.Monatsgeber.SetValue(3);
  int laeufe = 0;
  const auto vorher = lohn.kontext().nachNeuberechnung;
  lohn.kontext().nachNeuberechnung = [&] {
    ++laeufe;
    if (vorher) vorher();
  };
  lohn.Startwerte_setzen();
  EXPECT_EQ(laeufe, 1);
  EXPECT_EQ(lohn.rs.LStKlasse, 4);
  EXPECT_EQ(lohn.rs.JahrCode, 123);
  EXPECT_EQ(lohn.rs.RechenMonat, 8);
  EXPECT_FLOAT_EQ(lohn.rs.KfbZahl, 2.0f);
}

// The handlers the reset triggers skip their recomputations: nothing they leave depends on
// one, so a further recomputation changes no member of the state and no result panel.
TEST(Startwerte, EineNeuberechnungGenuegt) {
  for (const char* ini :
       {"", "[Starteinstellungen]\nSonder=1\nSteuerklasse=5", "[Starteinstellungen]\nNeuland=1\nKinderfreibeträge=6"}) {
    SCOPED_TRACE(ini);
    Gestartet g(2023, 8, ini);
    ASSERT_NE(g.lohn, nullptr);
    Lohn& lohn = *g.lohn;
    lohn.Steuerklasse(2).SetValue(true);
    lohn.Option3D1(10).SetValue(true);
    lohn.Startwerte_setzen();
    const std::vector<std::string> einmal = support::Zustand(lohn.rs);
    const std::string netto = lohn.NettoE.caption();
    core::Neuberechnung(lohn.kontext());
    EXPECT_EQ(support::Zustand(lohn.rs), einmal) << support::Zustandsunterschiede(einmal, support::Zustand(lohn.rs));
    EXPECT_EQ(lohn.NettoE.caption(), netto);
  }
}

// A start health rate above the 30 % the rate bar holds; before 2009 the rate is not fixed by
// law. The settings editor takes no such rate, and the reading names one and takes the
// default 14,6 (in place of setting the rate to 0 with a message of its own).
TEST(Voreinstellungen, KrankenversicherungUeber30Prozent) {
  Gestartet zuGross(2008, 6, "[folgender Zeitraum]\nKVB=30.5");
  ASSERT_NE(zuGross.lohn, nullptr);
  ASSERT_EQ(zuGross.u.doubles.messages.shown.size(), 1u);
  const auto& meldung = zuGross.u.doubles.messages.shown[0];
  EXPECT_EQ(meldung.title, "Starteinstellungen");
  EXPECT_NE(meldung.prompt.find("[folgender Zeitraum] KVB = „30,5“: kein zulässiger Wert (0 bis 30 mit höchstens "
                                "einer Nachkommastelle); es gilt „14,6“."),
            std::string::npos)
      << meldung.prompt;

  Gestartet grenze(2008, 6, "[folgender Zeitraum]\nKVB=30");
  ASSERT_NE(grenze.lohn, nullptr);
  EXPECT_TRUE(grenze.u.doubles.messages.shown.empty());
  EXPECT_FLOAT_EQ(grenze.lohn->rs.BeitrSatzKV, 30.0f);
  EXPECT_EQ(grenze.lohn->HBildlauf1.value(), 300);
  EXPECT_FLOAT_EQ(zuGross.lohn->rs.BeitrSatzKV, 14.6f);
  EXPECT_EQ(zuGross.lohn->HBildlauf1.value(), 146);
}

TEST(Voreinstellungen, KrankenversicherungWeitJenseitsDesBalkens) {
  // A rate beyond 0 to 30 % is no rate: the reading names it and takes the default 14,6;
  // from 2009 the year's legal rate holds, before the default is the profile's rate; the
  // start goes on.
  Gestartet ab2009(2023, 6, "[folgender Zeitraum]\nKVB=3300");
  ASSERT_NE(ab2009.lohn, nullptr);
  ASSERT_EQ(ab2009.u.doubles.messages.shown.size(), 1u);
  EXPECT_NE(ab2009.u.doubles.messages.shown[0].prompt.find(
                "[folgender Zeitraum] KVB = „3300“: kein zulässiger Wert (0 bis 30 mit höchstens einer "
                "Nachkommastelle); es gilt „14,6“."),
            std::string::npos);
  EXPECT_FLOAT_EQ(ab2009.lohn->rs.BeitrSatzKV, 14.6f);

  Gestartet vor2009(2008, 6, "[folgender Zeitraum]\nKVB=-3300");
  ASSERT_NE(vor2009.lohn, nullptr);
  EXPECT_EQ(vor2009.lohn->ProfilLaedt, 0);
  EXPECT_EQ(vor2009.u.doubles.messages.shown.size(), 1u);
  EXPECT_FLOAT_EQ(vor2009.lohn->rs.BeitrSatzKV, 14.6f);
  EXPECT_TRUE(vor2009.lohn->caption().ends_with("[Neue Datei]"));

  // The special wage-tax table has no health rate; the start value beyond the rule is named
  // all the same, once.
  Gestartet sonder(2008, 6, "[folgender Zeitraum]\nKVB=35\n[Starteinstellungen]\nSonder=1");
  ASSERT_NE(sonder.lohn, nullptr);
  EXPECT_EQ(sonder.u.doubles.messages.shown.size(), 1u);
  EXPECT_EQ(sonder.lohn->rs.BeitrSatzKV, 0.0f);
}

TEST(Voreinstellungen, LetzteDateienImDateimenue) {
  Gestartet g(2023, 8, "[Dateien]\n1=\n3=/home/a&b/Lohn Mai.ein\n5=/home/jürgen/größe.EIN\n");
  ASSERT_NE(g.lohn, nullptr);
  Lohn& lohn = *g.lohn;
  EXPECT_EQ(lohn.LetzteDateien[3], "/home/a&b/Lohn Mai.ein");  // the exact path
  EXPECT_FALSE(lohn.mnuDat(11).visible);                       // no separator without entry 1
  EXPECT_FALSE(lohn.mnuDat(12).visible);
  EXPECT_TRUE(lohn.mnuDat(14).visible);
  EXPECT_EQ(lohn.mnuDat(14).caption, "/home/a&&b/Lohn Mai.ein");  // as saved, "&" shown as itself
  EXPECT_EQ(lohn.mnuDat(16).caption, "/home/jürgen/größe.EIN");
}

TEST(Voreinstellungen, DateiWirdEinmalJeStartGelesen) {
  Gestartet g(2023, 8, "[Starteinstellungen]\nKVZusatzB=1,3\nSteuerklasse=1");
  ASSERT_NE(g.lohn, nullptr);
  // The file changes while the program runs: the start's reading stays in force for new
  // profiles and for the loader.
  g.u.Ini("[Starteinstellungen]\nKVZusatzB=2\nSteuerklasse=5");
  g.lohn->Startwerte_setzen();
  EXPECT_FLOAT_EQ(g.lohn->rs.BeitrSatzKVZusatz, 1.3f);
  g.lohn->Voreinstellungen_laden();
  EXPECT_EQ(g.lohn->rs.LStKlasse, 1);
  EXPECT_EQ(g.lohn->rs.StartWerte[1], platform::Variant("1"));
}

TEST(Voreinstellungen, StarteinstellungenGelangenInDenZustand) {
  Gestartet g(2023, 8,
              "[Farben]\nAuswahl=2\n"
              "[folgender Zeitraum]\nKVB=15.5\nFB=400\n"
              "[Randeinstellung]\nFontsize=9\nEuro=1\n"
              "[Arbeitgeber]\nU1=1.6\nU2=0,44\nBGG=1,3\n"
              "[Feldtrenner]\nZeichen=2\n"
              "[Passwort]\nPass=\n");
  ASSERT_NE(g.lohn, nullptr);
  const Lohn& lohn = *g.lohn;
  const core::Rechenstand& rs = lohn.rs;
  EXPECT_EQ(rs.FarbAuswahl, 2);
  EXPECT_TRUE(lohn.mnuFarben(2).checked);
  EXPECT_EQ(rs.VorgabeKVSatz, platform::Variant("15,5"));
  EXPECT_EQ(rs.VorgabeFreiBeitrag, platform::Variant("400"));
  EXPECT_EQ(lohn.DruckSchriftStart, 9);
  EXPECT_EQ(rs.DruckSchrift, 9);
  EXPECT_EQ(rs.DruckMitEuro, 1);
  EXPECT_EQ(lohn.StartSatzU1, platform::Variant("1,6"));
  EXPECT_EQ(rs.SatzU1, platform::Variant("1,6"));
  EXPECT_EQ(rs.SatzU2, platform::Variant("0,44"));
  EXPECT_EQ(rs.SatzBG, platform::Variant("1,3"));
  EXPECT_EQ(rs.FeldtrennerWahl, 2);
  EXPECT_EQ(rs.PassGespeichert, "");
  EXPECT_EQ(rs.StaffelArt, 5);
  EXPECT_EQ(rs.IniPfad, (g.u.Datenordner() / "tarvex.ini").string());
  EXPECT_EQ(rs.OrdnerStunden, (g.u.Datenordner() / "Stunden").string());
}

// What the loader's own steps cannot handle ends the program with one message that names
// the step and the settings file.
TEST(Voreinstellungen, FehlerBeimAnwendenBeendetMitMeldung) {
  Startumgebung u;
  u.fenster.AbleitungAnmelden([](Lohn&) -> mainwindow::Einstellungstexte { throw std::runtime_error("Testfehler"); });
  EXPECT_EQ(u.Starten(), nullptr);
  ASSERT_EQ(u.doubles.messages.shown.size(), 1u);
  const auto& meldung = u.doubles.messages.shown[0];
  EXPECT_EQ(meldung.title, "Fehler");
  EXPECT_EQ(meldung.style, msg::kCritical);
  // The description is the runtime's German one, never the library's English text.
  EXPECT_NE(meldung.prompt.find("wurde ausgelöst beim:  Schreiben von Voreinstellungen 3 ,\n"
                                "wegen: Ungültiger Prozeduraufruf oder ungültiges Argument\n"
                                "Einstellungsdatei: " +
                                (u.Datenordner() / "tarvex.ini").string() + "\n"),
            std::string::npos)
      << meldung.prompt;
}

// The first failed write of a start setting in a run says so; later ones stay silent.
TEST(Starteinstellungen, GescheiterterSchreibvorgangWirdEinmalGemeldet) {
  mainwindow::testing::Hauptfenster h;
  // The folder of the file is a file, so nothing can be written there (also as root).
  support::WriteBytes(h.ordner / "datei", "x");
  h.rs.IniPfad = (h.ordner / "datei" / "tarvex.ini").string();
  h.lohn.mnuwechsel.Click();
  ASSERT_EQ(h.dienste.messages.shown.size(), 1u);
  const auto& meldung = h.dienste.messages.shown[0];
  // The common form of a failed file operation, with what follows from it.
  EXPECT_EQ(meldung.prompt, "Die Starteinstellungen konnten nicht gespeichert werden:\n„" + h.rs.IniPfad +
                                "“\nEin Teil des Pfades ist eine Datei, kein Ordner.\n\n"
                                "Die Änderung gilt bis zum Programmende.");
  EXPECT_EQ(meldung.style, msg::kCritical);
  EXPECT_EQ(meldung.title, "Fehler");
  h.lohn.mnuwechsel.Click();
  h.lohn.mnuagukk.Click();
  EXPECT_EQ(h.dienste.messages.shown.size(), 1u);
  // A write that works shows nothing.
  mainwindow::testing::Hauptfenster gut;
  gut.lohn.mnuagukk.Click();
  EXPECT_TRUE(gut.dienste.messages.shown.empty());
  EXPECT_EQ(gut.Ini("Warnungen", "AG"), "1");
}

}  // namespace
}  // namespace tarvex::storage
