// Tab 4 of the settings dialog: pension amounts, first-grant and birth year, the age tick and
// the old-age pension with the contribution rates they switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rechnung/neuberechnung.hpp"
#include "core/tarif/kalender.hpp"
#include "core/tarif/versorgung_kindergeld.hpp"
#include "dialogs/einstellungen.hpp"
#include "tests/dialogs/op_am_hauptfenster.hpp"

namespace tarvex::dialogs {
namespace {

using testing::OpAmHauptfenster;

int16_t Code(int jahr) { return static_cast<int16_t>(jahr - 1900); }

TEST(OpVersorgung, BetragsfelderNehmenNurZahlen) {
  struct Fall {
    const char* name;
    int feld;  // 0 Versorgung, 1 SonderVBezug, 2 JanVBezug
    const char* eingabe;
    const char* text;  // the box afterwards
    double wert;       // the state's field afterwards (it was 7 before)
  };
  const std::vector<Fall> faelle{
      {"Versorgung 1234,5", 0, "1234,5", "1234,5", 1234.5},
      {"Versorgung geleert", 0, "", "0", 0},
      {"Versorgung Buchstaben", 0, "abc", "0", 0},
      {"Versorgung Zahl mit Buchstabe", 0, "12a", "0", 0},
      {"Versorgung mit Komma am Ende", 0, "12,", "12,", 12},
      {"Sonderzahlung 1500,25", 1, "1500,25", "1500,25", 1500.25},
      {"Sonderzahlung Minus", 1, "-5", "0", 0},
      {"Sonderzahlung geleert", 1, "", "0", 0},
      {"Januar Buchstaben", 2, "Brief", "0", 0},
      {"Januar 980", 2, "980", "980", 980},
      {"Januar zwei Kommas", 2, "1,2,3", "0", 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    OpAmHauptfenster o(2010, 1);
    auto& op = o.op;
    auto& rs = o.rs;
    rs.VersorgBezug = 7;
    rs.VersorgSonderzahlung = platform::Currency::FromInt(7);
    rs.VersorgBezugJan = platform::Currency::FromInt(7);
    pf::TextBox* felder[] = {&op.Versorgung, &op.SonderVBezug, &op.JanVBezug};
    pf::TextBox& feld = *felder[f.feld];
    feld.SetText("7");
    feld.SetText(f.eingabe);
    EXPECT_EQ(feld.text(), f.text);
    const double wert[] = {rs.VersorgBezug, rs.VersorgSonderzahlung.ToDouble(), rs.VersorgBezugJan.ToDouble()};
    EXPECT_DOUBLE_EQ(wert[f.feld], f.wert);
  }
}

TEST(OpVersorgung, TastenfilterNurImVersorgungsbezug) {
  OpAmHauptfenster o(2010, 1);
  for (int16_t taste : {int16_t{'5'}, int16_t{','}, int16_t{'.'}, int16_t{8}}) {
    int16_t k = taste;
    o.op.Versorgung_KeyPress(k);
    EXPECT_EQ(k, taste);
  }
  for (int16_t taste : {int16_t{'a'}, int16_t{'-'}, int16_t{' '}}) {
    int16_t k = taste;
    o.op.Versorgung_KeyPress(k);
    EXPECT_EQ(k, 0);
  }
}

TEST(OpVersorgung, BruttoUebernehmenUndBeginnjahr) {
  OpAmHauptfenster o(2010, 1);
  o.rs.BruttoEingabe = platform::Currency::FromInt(2500);
  o.op.Command4.Click();
  EXPECT_EQ(o.op.Versorgung.text(), "2500");
  EXPECT_EQ(o.rs.VersorgBezug, 2500.0f);
  o.op.Combo2.SetListIndex(5);  // "2009"
  EXPECT_EQ(o.rs.VersorgBeginnIndex, 5);
}

// Rates by law: pension 19.9 % (2008-2010), 19.6 % (2012), 18.6 % (2023); unemployment
// 3.3 % (2008), 2.8 % (2009, 2010), 3.0 % (2012), 2.6 % (2023). The health rate from 2009 is
// the uniform rate without the employee's 0.9-point special contribution: general 15.5 - 0.9
// = 14.6, reduced (no sick pay, the pensioner's) 14.9 - 0.9 = 14.0; from July 2009 through
// 2010 both 0.6 lower, 14.9 - 0.9 = 14.0 and 14.3 - 0.9 = 13.4; from 2011 14.6 and 14.0 again.
TEST(OpVersorgung, AltersrenteSchaltetSaetze) {
  struct Fall {
    const char* name;
    int jahr;
    int16_t monat;
    bool beamter;
    float kvMit, kvOhne;          // health rate after ticking, after unticking again
    float rvOhne, avOhne;         // pension and unemployment rates after unticking
    const char *rvText, *avText;  // their labels on tab 0
  };
  constexpr float kVorher = 15.5f;  // the health rate before: only the years from 2009 change it
  const std::vector<Fall> faelle{
      {"2010", 2010, 1, false, 13.4f, 14.0f, 19.9f, 2.8f, "19,9", "2,8"},
      {"2009 Juli", 2009, 7, false, 13.4f, 14.0f, 19.9f, 2.8f, "19,9", "2,8"},
      {"2009 Juni", 2009, 6, false, 14.0f, 14.6f, 19.9f, 2.8f, "19,9", "2,8"},
      {"2008 Krankensatz bleibt", 2008, 1, false, kVorher, kVorher, 19.9f, 3.3f, "19,9", "3,3"},
      {"2012", 2012, 3, false, 14.0f, 14.6f, 19.6f, 3.0f, "19,6", "3"},
      // A civil servant keeps every rate 0, whatever the boxes do.
      {"Beamter 2012", 2012, 3, true, 0, 0, 0, 0, "0", "0"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    OpAmHauptfenster o(f.jahr, f.monat);
    auto& rs = o.rs;
    auto& op = o.op;
    rs.BeitrSatzKV = kVorher;
    rs.BeitrSatzRV = f.beamter ? 0 : 19.0f;
    rs.BeitrSatzAV = f.beamter ? 0 : 3.0f;
    if (f.beamter) {
      rs.BeamtenSVfrei = 2;
      rs.BeitrSatzKV = 0;
      rs.BeitrSatzKVZusatz = 0.9f;  // left from before; the restore clears it
    }
    op.AltersrenteChk.SetValue(1);
    EXPECT_EQ(rs.AltersrentenBezug, 1);
    EXPECT_EQ(rs.BeitrSatzRV, 0.0f);
    EXPECT_EQ(rs.BeitrSatzAV, 0.0f);
    EXPECT_EQ(rs.BeitrSatzKV, f.kvMit);
    if (!f.beamter) {
      EXPECT_EQ(rs.RVSatzAn, 0.0f);
      EXPECT_EQ(rs.AVSatzAn, 0.0f);
      EXPECT_EQ(op.SatzRente.caption(), "0");
    }

    op.AltersrenteChk.SetValue(0);
    EXPECT_EQ(rs.AltersrentenBezug, 0);
    EXPECT_EQ(rs.BeitrSatzKV, f.kvOhne);
    EXPECT_EQ(rs.BeitrSatzRV, f.rvOhne);
    EXPECT_EQ(rs.BeitrSatzAV, f.avOhne);
    EXPECT_EQ(op.SatzArbeitslos.caption(), f.avText);
    EXPECT_EQ(op.SatzRente.caption(), f.rvText);
    if (f.beamter) {
      EXPECT_EQ(rs.BeitrSatzKVZusatz, 0.0f);
      EXPECT_EQ(rs.KnappZuschlagSatz, 0.0f);
    } else {
      EXPECT_EQ(rs.RVSatzAn, 1.0f);
      EXPECT_EQ(rs.KnappSatzAn, 1.0f);
      EXPECT_EQ(rs.AVSatzAn, 1.0f);
    }
  }
}

TEST(OpVersorgung, RentensatzVon1999NachDemMonat) {
  // The pension rate fell from 20.3 % to 19.5 % on 1 April 1999; the state keeps the month's.
  for (const auto& [monat, satz] : {std::pair<int16_t, float>{3, 20.3f}, {4, 19.5f}}) {
    SCOPED_TRACE(monat);
    OpAmHauptfenster o(1999, monat);
    o.rs.RVSatz1999 = satz;
    o.op.AltersrenteChk.SetValue(1);
    o.op.AltersrenteChk.SetValue(0);
    EXPECT_EQ(o.rs.BeitrSatzRV, satz);
  }
}

TEST(OpVersorgung, Alter64UndRentnerZusammen) {
  struct Fall {
    const char* name;
    bool beamter;
    float kvRentner, kvDanach, rvDanach, avDanach;
  };
  // 2023: reduced health rate 14.0, general 14.6; pension 18.6, unemployment 2.6.
  const std::vector<Fall> faelle{
      {"Rentner 2023", false, 14.0f, 14.6f, 18.6f, 2.6f},
      // Unticking the age keeps the civil servant's health rate 0 too.
      {"Beamter 2023", true, 0, 0, 0, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    OpAmHauptfenster o(2023, 1);
    auto& rs = o.rs;
    auto& op = o.op;
    rs.AltersrentenBezug = 1;
    rs.BeitrSatzRV = f.beamter ? 0 : 18.6f;
    rs.BeitrSatzAV = f.beamter ? 0 : 2.6f;
    if (f.beamter) rs.BeamtenSVfrei = 2;
    op.Jahr64.SetValue(1);
    EXPECT_EQ(rs.Alter64, 1);
    EXPECT_TRUE(op.AltersrenteChk.visible);
    EXPECT_TRUE(op.Combo3.visible);
    EXPECT_TRUE(op.Bezeichnung17(6).visible);
    EXPECT_EQ(rs.BeitrSatzRV, 0.0f);
    EXPECT_EQ(rs.BeitrSatzAV, 0.0f);
    EXPECT_EQ(rs.BeitrSatzKV, f.kvRentner);

    op.AltersrenteChk.SetValue(1);
    op.Jahr64.SetValue(0);
    EXPECT_EQ(rs.Alter64, 0);
    EXPECT_EQ(rs.AltersrentenBezug, 0);
    EXPECT_EQ(op.AltersrenteChk.value(), 0);
    EXPECT_FALSE(op.AltersrenteChk.visible);
    EXPECT_FALSE(op.Combo3.visible);
    EXPECT_FALSE(op.Bezeichnung17(4).visible);
    EXPECT_FALSE(op.Bezeichnung17(6).visible);
    EXPECT_EQ(rs.BeitrSatzKV, f.kvDanach);
    EXPECT_EQ(rs.BeitrSatzRV, f.rvDanach);
    EXPECT_EQ(rs.BeitrSatzAV, f.avDanach);
  }
}

// The birth year decides the relief from 2005 on; the loading offers its list from 2006, while
// the user's tick shows it in any year.
TEST(OpVersorgung, GeburtsjahrBeimLadenAb2006BeimHakenImmer) {
  struct Fall {
    const char* name;
    int jahr;
    int16_t alter64;  // in the profile
    bool haken;       // the user ticks the age box after the loading
    bool liste;       // Combo3 and its label shown
  };
  const std::vector<Fall> faelle{
      {"2005 geladen mit 64", 2005, 1, false, false},
      {"2006 geladen mit 64", 2006, 1, false, true},
      {"2004 vom Benutzer angehakt", 2004, 0, true, true},
      {"2006 geladen ohne 64", 2006, 0, false, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    OpAmHauptfenster o(f.jahr, 1);
    o.rs.Alter64 = f.alter64;
    o.op.Load();
    if (f.haken) o.op.Jahr64.SetValue(1);
    EXPECT_EQ(o.rs.Alter64, f.alter64 != 0 || f.haken ? 1 : 0);
    EXPECT_EQ(o.op.Combo3.visible, f.liste);
    EXPECT_EQ(o.op.Bezeichnung17(4).visible, f.liste);
    o.op.Unload();
  }
}

// The birth year chosen stays with the age tick; the computation gives the age relief only in
// the years before which the employee had completed 64 (§ 24a EStG), that is from the year of
// the 65th birthday.
TEST(OpVersorgung, GeburtsjahrBleibtEntlastungNurWennAltGenug) {
  struct Fall {
    const char* name;
    int jahr;
    int index;    // Combo3: 0 "vor 1940", k the year 1939 + k
    bool relief;  // the year gives the relief
  };
  const std::vector<Fall> faelle{
      // 2010 - 1946 = 64: the 64th year was completed only within 2010.
      {"2010 Jahrgang 1946", 2010, 7, false},
      // 2010 - 1945 = 65: completed in 2009.
      {"2010 Jahrgang 1945", 2010, 6, true},
      // 2002 - 1940 = 62.
      {"2002 Jahrgang 1940", 2002, 1, false},
      // "vor 1940" stands for every earlier year and gives it in every year, also in 2002.
      {"2002 vor 1940", 2002, 0, true},
      {"2010 vor 1940", 2010, 0, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    OpAmHauptfenster o(f.jahr, 1);
    auto& op = o.op;
    op.Jahr64.SetValue(1);
    op.Combo3.SetListIndex(f.index);
    EXPECT_EQ(o.rs.Alter64, 1);
    EXPECT_EQ(op.Jahr64.value(), 1);
    EXPECT_EQ(o.rs.GeburtsjahrIndex, f.index);
    EXPECT_EQ(op.Combo3.listIndex(), f.index);
    EXPECT_EQ(core::AltersentlastungImJahr(o.rs.JahrCode, o.rs.Alter64, o.rs.GeburtsjahrIndex), f.relief ? 1 : 0);
  }
}

// The loading without a window keeps the age tick and the birth year as stated, whatever the
// year; the relief follows the year.
TEST(OpVersorgung, UnsichtbaresLadenBehaeltAlter64) {
  struct Fall {
    const char* name;
    int jahr;
    int16_t geburtsjahrIndex;
    int16_t relief;  // the year gives the relief
  };
  const std::vector<Fall> faelle{
      // A profile of 1992-2003 has no birth year: "vor 1940" keeps the relief.
      {"2002 vor 1940", 2002, 0, 1},
      {"1995 vor 1940", 1995, 0, 1},
      {"2010 Jahrgang 1945", 2010, 6, 1},
      // 2010 - 1946 = 64: no relief in 2010, the tick and the birth year kept.
      {"2010 Jahrgang 1946", 2010, 7, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    mainwindow::testing::Hauptfenster h(Code(f.jahr), 1);
    h.rs.Alter64 = 1;
    h.rs.GeburtsjahrIndex = f.geburtsjahrIndex;
    for (int ladung = 1; ladung <= 2; ++ladung) {
      Einstellungen_ableiten(h.lohn);
      EXPECT_EQ(h.rs.Alter64, 1) << ladung;
      EXPECT_EQ(h.rs.GeburtsjahrIndex, f.geburtsjahrIndex) << ladung;
    }
    EXPECT_EQ(core::AltersentlastungImJahr(h.rs.JahrCode, h.rs.Alter64, h.rs.GeburtsjahrIndex), f.relief);
  }
}

// The two ticks of a working old-age pensioner, June 2022, 3.000, extra rate 1,3, born 1955:
// the tab switches pension and unemployment off and sets the reduced health rate 14,0; the
// recomputation then takes the Vorsorgepauschale without a pension part (official program
// KRV 2): health and care part 36000 x (7 % + 0,65 % + 1,525 %) = 3303,00 -> 3.303 (above
// 1900); relief 16 % of 36000, at most 760; X = 36000 - 760 - 1200 - 36 - 3303 = 30701,
// (206,43 z + 2397) z + 869,32 with z = 1,5775: 5164,29 -> 5164, month 430,33, church tax
// Int(9 x 430,33) / 100 = 38,72; health 3000 x 7,65 % = 229,50, care 3000 x 1,525 % = 45,75.
TEST(OpVersorgung, AltersrentnerOhneRententeilDerVorsorgepauschale) {
  OpAmHauptfenster o(2022, 6);
  o.h.lohn.KVPLUSCmb.SetText("1,3");
  o.h.lohn.GeldEingabe.SetValue(3000);
  o.op.Jahr64.SetValue(1);
  o.op.Combo3.SetListIndex(16);  // 1955
  o.op.AltersrenteChk.SetValue(1);
  EXPECT_EQ(o.rs.BeitrSatzRV, 0.0f);
  EXPECT_EQ(o.rs.BeitrSatzKV, 14.0f);
  core::Neuberechnung(o.h.lohn.kontext());
  const mainwindow::Lohn& l = o.h.lohn;
  EXPECT_EQ(l.Vorsorgepauschale.caption(), "3303  €");
  EXPECT_EQ(l.Steuern.caption(), "430,33  €");
  EXPECT_EQ(l.KirchSteuer.caption(), "38,72  €");
  EXPECT_DOUBLE_EQ(l.ANBeitragKV, 229.5);
  EXPECT_DOUBLE_EQ(l.ANBeitragPV, 45.75);
  EXPECT_DOUBLE_EQ(l.ANBeitragRV, 0);
  EXPECT_DOUBLE_EQ(l.ANBeitragAV, 0);
}

}  // namespace
}  // namespace tarvex::dialogs
