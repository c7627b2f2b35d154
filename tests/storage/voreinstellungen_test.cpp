// The start settings and the start values of a new profile as a whole program start makes
// them: ranges, defaults and the keys of the other sections.

#include <gtest/gtest.h>

#include <string>

#include "core/tarif/kalender.hpp"
#include "tests/support/betraege.hpp"
#include "tests/support/startumgebung.hpp"

namespace tarvex::mainwindow {
namespace {

using testing::Startumgebung;

TEST(Programmstart, StartwerteDerEinstellungenGeltenFuerDasNeueProfil) {
  Startumgebung u;
  // "1.5" written with a point is rewritten to the German decimal comma before it is read.
  u.Ini("[Starteinstellungen]\nSteuerklasse=1\nKinderfreibeträge=1.5\nKirchensteuerpflicht=0");
  Lohn* lohn = u.Starten();
  ASSERT_NE(lohn, nullptr);
  EXPECT_EQ(lohn->rs.LStKlasse, 1);
  EXPECT_TRUE(lohn->Steuerklasse(1).value());
  EXPECT_FLOAT_EQ(lohn->rs.KfbZahl, 1.5f);
  EXPECT_TRUE(lohn->Kinder(3).value());  // 1.5 allowances = option 3 of the halves
  EXPECT_FLOAT_EQ(lohn->rs.KiStSatz, 0.0f);
}

// Knappschaft selects the scheme column of the year tables; a value the settings editor never
// writes (it writes -1 or 0) counts as the default 0, so the new profile is insured in the
// general scheme: June 2023 West, pension ceiling 7300 (miners' 8950), and a gross of 3000
// pays 3000 x 9.3 % = 279.00 pension contribution.
TEST(Programmstart, KnappschaftAusserhalbIhresBereichsGiltAlsVorgabe) {
  struct Case {
    const char* wert;
    int16_t versichert;
    float bemessungsgrenze;
  };
  // A value outside -1 to 1 is named in the start's message.
  const Case cases[] = {
      {"7", 0, 7300}, {"2", 0, 7300},  {"32767", 0, 7300}, {"-2", 0, 7300},
      {"x", 0, 7300}, {"-1", 1, 8950}, {"1", 1, 8950},     {"0", 0, 7300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wert);
    Startumgebung u;
    u.Ini(std::string("[Starteinstellungen]\nKnappschaft=") + c.wert);
    Lohn* lohn = u.Starten();
    ASSERT_NE(lohn, nullptr);
    const bool abgelehnt = c.versichert == 0 && std::string(c.wert) != "0";
    EXPECT_EQ(u.doubles.messages.shown.size(), abgelehnt ? 1u : 0u);
    EXPECT_EQ(lohn->rs.KnappschaftVersichert, c.versichert);
    EXPECT_EQ(lohn->rs.BemGrenzeRV, c.bemessungsgrenze);
    lohn->GeldEingabe.SetValue(3000);
    EXPECT_DOUBLE_EQ(lohn->ANBeitragRV, 279.00);
  }
}

// The other start values that select something take their key's default outside their range
// (no number, or not in the list): Kinderfreibeträge 0 to 99.5 in halves, Steuerklasse 1 to
// 6, Neuland 0 or 1, Land in its group's list (East 0 to 5, West 0 to 10), SV-Automatik 0 to
// 3, Sonder 0 or 1.
TEST(Programmstart, StartwerteAusserhalbIhresBereichsGeltenAlsVorgabe) {
  struct Case {
    const char* ini;
    size_t index;
    const char* expected;
  };
  const Case cases[] = {
      {"Kinderfreibeträge=0,25", 0, "0"},
      {"Kinderfreibeträge=100", 0, "0"},
      {"Kinderfreibeträge=99,5", 0, "99,5"},
      {"Steuerklasse=7", 1, "3"},
      {"Steuerklasse=0", 1, "3"},
      {"Steuerklasse=6", 1, "6"},
      {"Neuland=2", 3, "0"},
      {"Neuland=1", 3, "1"},
      {"Land=11", 4, "6"},
      {"Land=10", 4, "10"},
      // The West default 6 lies outside the East list (0 to 5): its first entry.
      {"Neuland=1\nLand=6", 4, "0"},
      {"Neuland=1\nLand=5", 4, "5"},
      {"Neuland=1\nLand=9", 4, "0"},
      {"SV-Automatik=4", 8, "3"},
      {"SV-Automatik=1", 8, "1"},
      {"Sonder=5", 9, "0"},
      {"Sonder=1", 9, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ini);
    Startumgebung u;
    u.Ini(std::string("[Starteinstellungen]\n") + c.ini);
    Lohn* lohn = u.Starten();
    ASSERT_NE(lohn, nullptr);
    EXPECT_EQ(lohn->rs.StartWerte[c.index], platform::Variant(c.expected));
  }
  // A class outside 1 to 6 gives the default class III to the new profile.
  Startumgebung u;
  u.Ini("[Starteinstellungen]\nSteuerklasse=9\nSV-Automatik=9");
  Lohn* lohn = u.Starten();
  ASSERT_NE(lohn, nullptr);
  EXPECT_EQ(lohn->rs.LStKlasse, 3);
  EXPECT_EQ(lohn->rs.SVAutoModus, 3);
}

// A start applies the mini-job rules and the transition zone. August 2023, 520 (the mini-job
// limit of 2023): the employer pays the flat 13 % health and 15 % pension contributions and
// the 2 % flat tax; the employee pays no wage tax and, with the pension top-up off as a new
// profile starts, no contribution at all: net 520.00.
TEST(Programmstart, EinNeuesProfilWendetMiniJobUndUebergangsbereichAn) {
  Startumgebung u;
  u.doubles.clock.Set(2023, 8, 15);
  Lohn* lohn = u.Starten();
  ASSERT_NE(lohn, nullptr);
  EXPECT_EQ(lohn->rs.MiniJobOptionenAn, -1);
  EXPECT_EQ(lohn->rs.GleitzoneAn, -1);
  lohn->GeldEingabe.SetValue(520);
  EXPECT_EQ(lohn->Gleittext.caption(), "Mini-Job");
  EXPECT_EQ(lohn->Steuern.caption(), "0,00  €");
  EXPECT_EQ(lohn->KrankBei.caption(), "0,00  €");
  EXPECT_EQ(lohn->PflegeBei.caption(), "0,00  €");
  EXPECT_EQ(lohn->ArbeitslosBei.caption(), "0,00  €");
  EXPECT_EQ(lohn->rs.MiniJobRVAufstockung, 0);
  EXPECT_EQ(lohn->RentBei.caption(), "0,00  €");
  EXPECT_EQ(lohn->NettoE.caption(), "520,00  €");

  // Above the limit, up to 2000: the transition zone applies.
  lohn->GeldEingabe.SetValue(1000);
  EXPECT_EQ(lohn->Gleittext.caption(), "Übergangsbereich");

  // Every new profile starts so, whatever the last one chose.
  lohn->rs.MiniJobOptionenAn = 0;
  lohn->rs.GleitzoneAn = 0;
  lohn->Startwerte_setzen();
  EXPECT_EQ(lohn->rs.MiniJobOptionenAn, -1);
  EXPECT_EQ(lohn->rs.GleitzoneAn, -1);
}

TEST(Programmstart, VoreinstellungenDerUebrigenAbschnitte) {
  Startumgebung u;
  u.Ini(
      "[Farben]\nAuswahl=3\n"
      "[Kammerbeitrag]\nProzent=0.2\nab=1.234.5\n"
      "[Randeinstellung]\noben=250\nlinks=100\nFontsize=9\nFusszeile=1\nZeile2=Abteilung Lohn\n"
      "[Arbeitgeber]\nU1=1.5\nBGG=.\nBG-Grenze=90000\n"
      "[Ordner]\nDaten=/srv/lohn\n");
  Lohn* lohn = u.Starten();
  ASSERT_NE(lohn, nullptr);
  const core::Rechenstand& rs = lohn->rs;
  EXPECT_EQ(rs.FarbAuswahl, 3);
  EXPECT_TRUE(lohn->mnuFarben(3).checked);
  EXPECT_FALSE(lohn->mnuFarben(0).checked);
  // "0.2" becomes "0,2" under the German decimal comma; "1.234.5" is read whole and is no
  // number, also with its first point rewritten ("1,234.5"): named, and the default 0.
  EXPECT_FLOAT_EQ(rs.KammerSatzIni, 0.2f);
  EXPECT_FLOAT_EQ(rs.KammerAbIni, 0.0f);
  EXPECT_FLOAT_EQ(rs.KammerMaxIni, 0.0f);  // missing: "0"
  EXPECT_EQ(rs.DruckRandOben, 100);        // 250 is capped
  EXPECT_EQ(rs.DruckRandLinks, 100);
  EXPECT_EQ(rs.DruckSchrift, 9);
  EXPECT_EQ(rs.FusszeileDrucken, "1");
  EXPECT_EQ(rs.FussZeilen[1], "Abteilung Lohn");
  EXPECT_EQ(rs.SatzU1, platform::Variant("1,5"));
  // A lone character is not rewritten, so "." is no number and the default "0" stands.
  EXPECT_EQ(rs.SatzBG, platform::Variant("0"));
  EXPECT_FLOAT_EQ(rs.BGGrenzeStart, 90000.0f);
  EXPECT_FLOAT_EQ(rs.BGGrenze, 90000.0f);  // a euro year takes the start value
  EXPECT_EQ(rs.OrdnerDaten, "/srv/lohn");
  EXPECT_EQ(rs.OrdnerAutos, (u.Datenordner() / "Autos").string());
  EXPECT_FLOAT_EQ(rs.EuroKurs, 1.95583f);
}

// Bremen's chamber levy of June 2023 after a start: the year's rate 0,14 % unless the file
// sets a rate that is taken. An empty value, one that is no number and a missing key set
// none: 4.000 x 0,14 % = 5,60. A rate of 0,15 written in the file is the clerk's: 4.000 x
// 0,15 % = 6,00.
TEST(Programmstart, KammersatzNurAusEinemGenommenenWert) {
  struct Case {
    const char* zeile;  // in [Kammerbeitrag], or nothing
    int64_t cent;
    size_t meldungen;
  };
  const Case cases[] = {
      {nullptr, 560, 0},
      {"Prozent=", 560, 0},
      {"Prozent=abc", 560, 1},  // named at start
      {"Prozent=0,15", 600, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zeile ? c.zeile : "(kein Schlüssel)");
    Startumgebung u;
    u.doubles.clock.Set(2023, 6, 15);
    std::string ini = "[Starteinstellungen]\nNeuland=0\nLand=3\n[Kammerbeitrag]";
    if (c.zeile) ini += std::string("\n") + c.zeile;
    u.Ini(ini);
    Lohn* lohn = u.Starten();
    ASSERT_NE(lohn, nullptr);
    EXPECT_EQ(u.doubles.messages.shown.size(), c.meldungen);
    ASSERT_EQ(lohn->rs.JahrCode, core::JC(2023));
    ASSERT_EQ(lohn->rs.RechenMonat, 6);
    lohn->GeldEingabe.SetValue(4000);
    EXPECT_EQ(support::InCent(lohn->rs.KammerBeitragMonat), c.cent);
  }
}

TEST(Programmstart, FusszeilenanfangOhneEintragNenntProgrammUndVersion) {
  Startumgebung u;
  Lohn* lohn = u.Starten();
  ASSERT_NE(lohn, nullptr);
  // The second load sees the caption of the first new profile: the edition's prefix, the
  // year and the profile name, of which the first 27 characters count.
  EXPECT_EQ(lohn->rs.FussAnfangstext, "\"Kelso  Zalvo 2023 [Neue Dat V 31.59\"");
  EXPECT_EQ(lohn->rs.FusszeileDrucken, "True");  // no footer: only "1" prints one
}

TEST(Programmstart, LeereFarbauswahlGiltAlsVorgabe) {
  // A value that is no whole number takes its key's default; the start goes on silently.
  Startumgebung u;
  u.Ini("[Farben]\nAuswahl=");
  Lohn* lohn = u.Starten();
  ASSERT_NE(lohn, nullptr);
  EXPECT_TRUE(u.doubles.messages.shown.empty());
  EXPECT_EQ(lohn->rs.FarbAuswahl, 0);
  EXPECT_TRUE(lohn->mnuFarben(0).checked);
}

}  // namespace
}  // namespace tarvex::mainwindow
