// The one-off payments tab of the settings dialog: the amount's clean-up and refusal, the
// transition zone's limit, the month with its question, the method, the Märzklausel and the
// values of the automatic method.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/tarif/betragstext.hpp"
#include "tests/dialogs/op_am_hauptfenster.hpp"
#include "tests/support/betraege.hpp"

namespace tarvex::dialogs {
namespace {

using platform::Currency;
using platform::InputAnswer;
using platform::Variant;
using testing::OpAmHauptfenster;

// ---- The amount -------------------------------------------------------------------------------

// Every payment is taken, none refused: a mini-job's under its options as mini-job pay, one
// in the transition zone by the zone's rule on the month's whole pay (from April 2003, the
// zone's first month, on). The limits by law: mini-jobs 325 € in 2002 and up to March 2003,
// 400 € from April 2003 to 2012; the zone's upper limit 800 € from April 2003 to 2012.
TEST(OpEinmal, EinmalzahlungWirdInJedemBereichGenommen) {
  struct Fall {
    const char* name;
    int16_t jahrCode, monat;
    int16_t minijob, gleitzone;
    double brutto;
  };
  const std::vector<Fall> faelle{
      {"2010 Minijob 300 unter 400", 110, 1, -1, 0, 300},
      {"2010 Brutto gleich Geringgrenze", 110, 1, -1, 0, 400},
      {"2010 Gleitzone 600", 110, 1, 0, -1, 600},
      {"2002 Minijob", 102, 6, -1, -1, 300},
      {"2003 Mai Gleitzone 600", 103, 5, 0, -1, 600},
      {"2003 Mai Gleitzone 600 mit Minijob-Optionen", 103, 5, -1, -1, 600},
      {"2003 Dezember Gleitzone gleich 800", 103, 12, 0, -1, 800},
      {"2003 Mai Gleitzone 400,01", 103, 5, 0, -1, 400.01},
      {"2003 Maerz vor der Gleitzone", 103, 3, -1, -1, 300},
      {"2023 November Minijob", 123, 11, -1, -1, 400},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    OpAmHauptfenster o(1900 + f.jahrCode, f.monat);
    o.rs.MiniJobOptionenAn = f.minijob;
    o.rs.GleitzoneAn = f.gleitzone;
    o.rs.BruttoEingabe = Variant(f.brutto);
    o.op.EinMalZahl.SetText("100");
    EXPECT_TRUE(o.dienste.messages.shown.empty());
    EXPECT_EQ(o.op.EinMalZahl.text(), "100");
    EXPECT_EQ(o.rs.EZBetrag, support::Euro(100.0));
  }
}

TEST(OpEinmal, BetragWirdBereinigtBisErEineZahlIst) {
  struct Fall {
    const char* eingabe;
    const char* text;
    float ezBetrag;
  };
  // Each text follows "250" (EZBetrag 250): a text on its way to a number keeps the last one.
  const Fall faelle[] = {
      {"12a", "12", 12.0f},   {"", "0", 0.0f},
      {"1,5", "1,5", 1.5f},   {"1,2,3", "1,2", 1.2f},
      {"abc", "0", 0.0f},     {"-5", "0", 0.0f},
      {"1,", "1,", 1.0f},     {",", ",", 250.0f},
      {"1.", "1.", 250.0f},   {"1.000,5", "1.000,5", 1000.5f},
      {"12 €", "12 ", 12.0f}, {"1e3", "1", 1.0f},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.eingabe);
    OpAmHauptfenster o(2010, 1);
    o.op.EinMalZahl.SetText("250");
    ASSERT_EQ(o.rs.EZBetrag, support::Euro(250.0));
    o.op.EinMalZahl.SetText(f.eingabe);
    EXPECT_EQ(o.op.EinMalZahl.text(), f.text);
    EXPECT_EQ(o.rs.EZBetrag, support::EuroWieGezeigt(f.ezBetrag));
    EXPECT_TRUE(o.dienste.messages.shown.empty());
  }
}

TEST(OpEinmal, BetragsaenderungSetztDieGleitzonenobergrenzeDesZeitraums) {
  struct Fall {
    int16_t jahrCode, monat, altRecht;
    float grenze;
  };
  const Fall faelle[] = {
      {112, 12, 0, 800.0f},                         // 800 up to 2012
      {113, 1, 0, 850.0f},                          // 850 from 2013
      {113, 1, 1, 800.0f},                          // the old law of 2012 keeps 800
      {119, 6, 0, 850.0f},  {119, 7, 0, 1300.0f},   // 1300 from July 2019
      {122, 9, 0, 1300.0f}, {122, 10, 0, 1600.0f},  // 1600 from October 2022
      {123, 1, 1, 2000.0f},                         // 2000 in 2023, whatever the law
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(1900 + f.jahrCode) + "/" + std::to_string(f.monat) + " alt " +
                 std::to_string(f.altRecht));
    OpAmHauptfenster o(1900 + f.jahrCode, f.monat);
    o.rs.GleitAltRecht = f.altRecht;
    o.rs.GleitzoneObergrenze = 0;
    o.op.EinMalZahl.SetText("5");
    EXPECT_EQ(o.rs.GleitzoneObergrenze, f.grenze);
  }
}

// ---- The month --------------------------------------------------------------------------------

constexpr const char* kMonatFrage =
    "Bitte geben Sie die Zahl für den Monat ein, für den die Berechnung durchgeführt werden soll!";

TEST(OpEinmal, MonatAusserhalbDesJahresWirdErfragt) {
  struct Fall {
    const char* name;
    const char* eingabe;
    std::deque<InputAnswer> antworten;
    const char* text;
    int16_t monat;
    size_t fragen;
  };
  // The system date is 15 June 2023: the default month is 6.
  const std::vector<Fall> faelle{
      {"13, Abbrechen nimmt den Monat des Systemdatums", "13", {{"", true}}, "6", 6, 1},
      {"13, leere Antwort ebenso", "13", {{"", false}}, "6", 6, 1},
      {"1,5 wird 2", "1,5", {}, "1,5", 2, 0},
      {"2,5 wird 2 (eine Hälfte zum geraden Nachbarn)", "2,5", {}, "2,5", 2, 0},
      {"12,4 fragt", "12,4", {{"9", false}}, "9", 9, 1},
      {"0 fragt, bis der ganze Teil ein Monat ist", "0", {{"13", false}, {"x", false}, {"3,9", false}}, "3", 3, 3},
      {"leer wird der Monat des Systemdatums", "", {}, "6", 6, 0},
      {"Text ohne Zahl fragt", "1a", {{"11", false}}, "11", 11, 1},
      {"der Anfang einer Zahl wartet", ",", {}, ",", 5, 0},
      {"12", "12", {}, "12", 12, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    OpAmHauptfenster o(2023, 1);
    o.op.Monat.SetText("5");
    ASSERT_EQ(o.rs.RechenMonat, 5);
    o.dienste.inputs.answers = f.antworten;
    o.op.Monat.SetText(f.eingabe);
    EXPECT_EQ(o.op.Monat.text(), f.text);
    EXPECT_EQ(o.rs.RechenMonat, f.monat);
    const auto& gefragt = o.dienste.inputs.asked;
    ASSERT_EQ(gefragt.size(), f.fragen);
    for (const auto& frage : gefragt) {
      EXPECT_EQ(frage.prompt, kMonatFrage);
      EXPECT_EQ(frage.title, "Eingabe");
      EXPECT_EQ(frage.defaultText, "6");
    }
  }
}

TEST(OpEinmal, MonatZeigtDenZusatzbeitragAbJuli2005) {
  struct Fall {
    int16_t jahrCode;
    const char* monat;
    bool sichtbar;
  };
  const Fall faelle[] = {{104, "12", false}, {105, "6", false}, {105, "7", true}, {106, "1", true}, {123, "3", true}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(1900 + f.jahrCode) + "/" + f.monat);
    OpAmHauptfenster o(1900 + f.jahrCode, 1);
    o.op.KVP.SetVisible(!f.sichtbar);
    o.op.Monat.SetText(f.monat);
    EXPECT_EQ(o.op.KVP.visible, f.sichtbar);
  }
}

// ---- Method and Märzklausel ---------------------------------------------------------------------

TEST(OpEinmal, MethodeZeigtDieFelderDerGenauenBerechnung) {
  OpAmHauptfenster o(2010, 6);
  auto& op = o.op;
  const std::vector<const pf::Control*> genauFelder{
      &op.Label3,  &op.Label4,   &op.Label5,        &op.Label6,        &op.Label12,      &op.Label15,
      &op.Label16, &op.Label17,  &op.SteuBisher,    &op.SVBisher,      &op.SVbisherAV,   &op.SVbisherRV,
      &op.SVtage,  &op.EZbisher, &op.svpflichtigKV, &op.svpflichtigAV, &op.svpflichtigRV};
  for (const int16_t index : {1, 0, 1}) {
    SCOPED_TRACE(index);
    op.variante(index).SetValue(true);
    EXPECT_EQ(o.rs.EZModus, index);
    EXPECT_EQ(op.B36.visible, index == 0);
    for (const pf::Control* c : genauFelder) EXPECT_EQ(c->visible, index == 1) << c->name();
  }
}

TEST(OpEinmal, MaerzklauselBeschriftetDieVorjahresfelder) {
  struct Fall {
    int16_t jahrCode;
    const char* kvText;
    const char* tageText;
    const char* svText;
    bool dmHinweis;       // "Angaben 2001 in DM!"
    const char* vorgabe;  // the box's text once ticked: the previous December's default
  };
  // From payments of 2006 (December 2005 had the 0,9 points) the rate is typed without the
  // employee's 0,9 points; from 2016 it is the insurer's whole rate with its extra rate, its
  // default the general rate 14,6 plus the year's average extra rate (0,9 for 2015, 1,3 for
  // 2022). December 2009 and 2010 had the general rate 14,0 by law; before 2009 the profile's
  // own rate stands (14,6).
  const Fall faelle[] = {
      {123, "KV% Dez 2022 inkl. Zusatzbeitrag", "SV-Tage 2022", "SV-pflichtig 2022", false, "15,9"},
      {116, "KV% Dez 2015 inkl. Zusatzbeitrag", "SV-Tage 2015", "SV-pflichtig 2015", false, "15,5"},
      {115, "KV% Dez 2014 +0,9%", "SV-Tage 2014", "SV-pflichtig 2014", false, "14,6"},
      {111, "KV% Dez 2010 +0,9%", "SV-Tage 2010", "SV-pflichtig 2010", false, "14"},
      {108, "KV% Dez 2007 +0,9%", "SV-Tage 2007", "SV-pflichtig 2007", false, "14,6"},
      {107, "KV% Dez 2006 +0,9%", "SV-Tage 2006", "SV-pflichtig 2006", false, "14,6"},
      {106, "KV% Dez 2005 +0,9%", "SV-Tage 2005", "SV-pflichtig 2005", false, "14,6"},
      {105, "KV% Dez 2004", "SV-Tage 2004", "SV-pflichtig 2004", false, "14,6"},
      {102, "KV% Dez 2001", "SV-Tage 2001", "SV-pflichtig 2001", true, "14,6"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(1900 + f.jahrCode);
    OpAmHauptfenster o(1900 + f.jahrCode, 3);
    auto& op = o.op;
    op.Monat.SetText("3");
    op.Bezeichnung25.SetValue(0);  // ticked at design; the loading unticks it for a state without it
    op.variante(1).SetValue(true);
    EXPECT_TRUE(op.Bezeichnung25.visible);
    op.AltKV.SetText("0");
    op.Bezeichnung25.SetValue(1);
    EXPECT_EQ(o.rs.MaerzKlausel, -1);
    EXPECT_EQ(op.AltKV.text(), f.vorgabe);
    EXPECT_EQ(op.Bezeichnung11.caption(), f.kvText);
    EXPECT_EQ(op.Label6.caption(), f.tageText);
    EXPECT_EQ(op.Label5.caption(), f.svText);
    EXPECT_TRUE(op.Bezeichnung11.visible);
    EXPECT_TRUE(op.AltKV.visible);
    EXPECT_EQ(op.Label19.visible, f.dmHinweis);
    // Unticked: the current year's labels; the DM note stays once shown.
    op.Bezeichnung25.SetValue(0);
    EXPECT_EQ(o.rs.MaerzKlausel, 0);
    EXPECT_FALSE(op.Bezeichnung11.visible);
    EXPECT_FALSE(op.AltKV.visible);
    EXPECT_EQ(op.Label5.caption(), "SV-pflichtig bisher (INCL. alter EZ)");
    EXPECT_EQ(op.Label6.caption(), "SV-Tage gesamt:");
    EXPECT_EQ(op.Label19.visible, f.dmHinweis);
  }
}

TEST(OpEinmal, MaerzklauselEndetMitApril) {
  OpAmHauptfenster o(2008, 3);
  auto& op = o.op;
  op.Monat.SetText("3");
  op.Bezeichnung25.SetValue(0);
  op.variante(1).SetValue(true);
  op.Bezeichnung25.SetValue(1);
  ASSERT_EQ(o.rs.MaerzKlausel, -1);
  op.Monat.SetText("4");
  EXPECT_FALSE(op.Bezeichnung25.visible);
  EXPECT_EQ(o.rs.MaerzKlausel, 0);
  EXPECT_FALSE(op.Bezeichnung11.visible);
  EXPECT_FALSE(op.AltKV.visible);
  EXPECT_EQ(op.Label5.caption(), "SV-pflichtig bisher (INCL. alter EZ)");
  EXPECT_EQ(op.Label6.caption(), "SV-Tage gesamt:");
}

// In January to March the law decides the box (§ 23a Abs. 4 SGB IV) in every path that fills
// or changes the payment or its values, in either method, and shows it; the status line says
// which way the payment is charged once the close has put it into the main window's figures. Where the decision moves the payment into the other year,
// the precise boxes get the automatic method's values of that year. 2023, 4.200 a month of
// contribution and taxable pay: the health ceiling 4.987,50 leaves 787,50 a month, 787,50 up
// to January, 1.575 up to February, 2.362,50 up to March. Settled in 2022: 12 x 4.200 =
// 50.400 over 360 days; in the current year (m - 1) x 4.200 over 30 x m days.
TEST(OpEinmal, MaerzklauselFolgtInJedemWegDemGesetz) {
  enum class Weg { Doppelklick, Betrag, Automatik, Monat };
  struct Fall {
    const char* name;
    Weg weg;
    int16_t monat;
    float zahlung;
    const char* zahltext;  // as typed
    bool vorjahr;
    const char* tage;  // the precise boxes after the path; nullptr: not filled by it
    const char* bisher;
  };
  const Fall faelle[] = {
      {"Doppelklick Januar im Raum", Weg::Doppelklick, 1, 787.5f, "787,5", false, "30", "0,00"},
      {"Doppelklick Februar darueber", Weg::Doppelklick, 2, 2500, "2500", true, "360", "50400,00"},
      {"Doppelklick Maerz im Raum", Weg::Doppelklick, 3, 2362.5f, "2362,5", false, "90", "8400,00"},
      {"Betrag Februar darueber", Weg::Betrag, 2, 2500, "2500", true, "360", "50400,00"},
      {"Betrag Maerz im Raum", Weg::Betrag, 3, 2000, "2000", false, nullptr, nullptr},
      {"Automatik Januar darueber", Weg::Automatik, 1, 1000, "1000", true, nullptr, nullptr},
      {"Automatik Maerz im Raum", Weg::Automatik, 3, 2362.5f, "2362,5", false, nullptr, nullptr},
      {"Monat Maerz darueber", Weg::Monat, 3, 2500, "2500", true, "360", "50400,00"},
      {"Monat Februar im Raum", Weg::Monat, 2, 1575, "1575", false, nullptr, nullptr},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    OpAmHauptfenster o(2023, f.weg == Weg::Monat ? 4 : f.monat);
    auto& rs = o.rs;
    auto& op = o.op;
    rs.LaufEntgelt = Currency::FromInt(4200);
    rs.StPflMonatslohn = rs.LaufEntgelt;
    o.h.lohn.SVEntgelt = rs.LaufEntgelt;  // the SV pay as the last recomputation found it
    op.Geladen = 1;                       // as after the loading: the handlers act
    op.Monat.SetText(std::to_string(f.weg == Weg::Monat ? 4 : f.monat));
    op.variante(1).SetValue(true);
    if (f.weg == Weg::Betrag) {
      op.EinMalZahl.SetText(f.zahltext);
    } else {
      rs.EZBetrag = support::EuroWieGezeigt(f.zahlung);
    }
    if (f.weg == Weg::Doppelklick) op.variante(1).DblClick();
    if (f.weg == Weg::Automatik) op.variante(0).SetValue(true);
    if (f.weg == Weg::Monat) op.Monat.SetText(std::to_string(f.monat));

    EXPECT_TRUE(op.Bezeichnung25.visible);
    EXPECT_EQ(op.Bezeichnung25.value() != 0, f.vorjahr);
    EXPECT_EQ(rs.MaerzKlausel, f.vorjahr ? -1 : 0);
    EXPECT_EQ(op.AltKV.visible, f.vorjahr);
    // The status line begins with the way the payment is charged (a note on boxes filled
    // again for the other year may follow).
    const std::string weg =
        f.vorjahr ? "Einmalzahlung nach Märzklausel im Dezember 2022 verbeitragt"
                  : "Einmalzahlung im " + core::Monatsname(f.monat) + " 2023 verbeitragt (ohne Märzklausel)";
    EXPECT_EQ(op.Einmalstatus().rfind(weg, 0), 0u) << op.Einmalstatus();
    // The main window's figures do not have the payment yet, nor does its status line.
    EXPECT_EQ(o.Status().find("verbeitragt"), std::string::npos) << o.Status();
    if (f.tage) {
      EXPECT_EQ(op.SVtage.text(), f.tage);
      EXPECT_EQ(op.SVBisher.text(), f.bisher);
      EXPECT_EQ(op.SVbisherAV.text(), f.bisher);
      EXPECT_EQ(op.SVbisherRV.text(), f.bisher);
    }
  }
}

// ---- Values of the automatic method -------------------------------------------------------------

TEST(OpEinmal, DoppelklickAufGenauFuelltDieWerteDerAutomatik) {
  struct Fall {
    const char* name;
    int16_t monat;
    bool maerz;
    Currency laufEntgelt, stPflMonatslohn;
    float grenzeKV, grenzeRV, grenzeAV;
    const char *steuBisher, *svKV, *svAV, *svRV, *tage, *altKV;
    float zahlung = 0;  // the payment the law's test weighs in January to March
  };
  const auto eur = [](int64_t hundertstel) { return Currency::FromRaw(hundertstel * 100); };
  const std::vector<Fall> faelle{
      // 2010 West: health ceiling 3750, pension and unemployment 5500. June: 5 months before.
      // Tax: 5 x 4800 = 24000; health 5 x min(5000, 3750) = 18750; the others 5 x 5000 =
      // 25000; days 30 x 6 = 180; the December rate stays as typed.
      {"Juni, Krankenversicherung gedeckelt", 6, false, eur(500000), eur(480000), 3750, 5500, 5500, "24000,00",
       "18750,00", "25000,00", "25000,00", "180", "13,5"},
      // Each branch its own ceiling: 5 x 3750 = 18750, unemployment 5 x 5500 = 27500, miners'
      // pension 5 x 6800 = 34000; tax 5 x 1234,5678 = 6172,839 -> 6172,84.
      {"jeder Zweig seine Grenze", 6, false, eur(700000), Currency::FromRaw(12345678), 3750, 6800, 5500, "6172,84",
       "18750,00", "27500,00", "34000,00", "180", "13,5"},
      // April: 3 x 1000,005 = 3000,015, shown half away from zero as 3000,02; 30 x 4 = 120 days.
      {"halber Cent", 4, false, Currency::FromRaw(10000050), Currency::FromRaw(10000050), 3750, 5500, 5500, "3000,02",
       "3000,02", "3000,02", "3000,02", "120", "13,5"},
      {"Januar", 1, false, eur(500000), eur(480000), 3750, 5500, 5500, "0,00", "0,00", "0,00", "0,00", "30", "13,5"},
      // Märzklausel in February: the pay above the health ceiling leaves no room, so the law
      // settles a payment of 1000 in December 2009. Tax 1 x 4800; the previous year's twelve
      // months without a ceiling, 12 x 5000 = 60000 in all three; 360 days; December 2009's
      // general rate 14,0 by law (not the current 14,9).
      {"Maerzklausel Februar", 2, true, eur(500000), eur(480000), 3750, 5500, 5500, "4800,00", "60000,00", "60000,00",
       "60000,00", "360", "14", 1000},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    OpAmHauptfenster o(2010, f.monat);
    auto& rs = o.rs;
    auto& op = o.op;
    if (f.grenzeRV == 5500) {
      // The year's ceilings as the year setter leaves them.
      ASSERT_EQ(rs.BemGrenzeKV, 3750.0f);
      ASSERT_EQ(rs.BemGrenzeRV, 5500.0f);
      ASSERT_EQ(rs.BemGrenzeAV, 5500.0f);
    }
    rs.BemGrenzeKV = f.grenzeKV;
    rs.BemGrenzeRV = f.grenzeRV;
    rs.BemGrenzeAV = f.grenzeAV;
    rs.LaufEntgelt = f.laufEntgelt;
    // The taxable pay before the allowances, which the fill counts, as the last recomputation
    // left it (no allowance here).
    rs.StPflMonatslohn = rs.StPflVorFreibetraegen = f.stPflMonatslohn;
    o.h.lohn.SVEntgelt = rs.LaufEntgelt;  // the SV pay as the last recomputation found it
    rs.BeitrSatzKV = 14.9f;
    rs.EZBetrag = support::EuroWieGezeigt(f.zahlung);
    op.Monat.SetText(std::to_string(f.monat));
    op.AltKV.SetText("13,5");
    op.Bezeichnung25.SetValue(f.maerz ? 1 : 0);
    op.variante(1).SetValue(true);
    op.variante(1).DblClick();
    EXPECT_EQ(op.SteuBisher.text(), f.steuBisher);
    EXPECT_EQ(op.SVBisher.text(), f.svKV);
    EXPECT_EQ(op.SVbisherAV.text(), f.svAV);
    EXPECT_EQ(op.SVbisherRV.text(), f.svRV);
    EXPECT_EQ(op.SVtage.text(), f.tage);
    EXPECT_EQ(op.AltKV.text(), f.altKV);
  }
}

TEST(OpEinmal, DoppelklickAufAutoTutNichts) {
  OpAmHauptfenster o(2010, 6);
  auto& op = o.op;
  o.rs.LaufEntgelt = Currency::FromInt(5000);
  op.variante(0).SetValue(true);
  op.SVBisher.SetText("7");
  op.SVtage.SetText("8");
  for (const int16_t index : {0, 1}) {
    op.variante(index).DblClick();
    EXPECT_EQ(op.SVBisher.text(), "7");
    EXPECT_EQ(op.SVtage.text(), "8");
  }
}

// ---- The boxes' key filter, empty-to-zero and focus; the hints ----------------------------------

TEST(OpEinmal, JedesFeldNimmtNurZiffernUndWirdLeerZuNull) {
  OpAmHauptfenster o(2010, 6);
  auto& op = o.op;
  struct Feld {
    pf::TextBox* feld;
    const char* leer;  // what an emptied box shows
  };
  const std::vector<Feld> felder{{&op.EinMalZahl, "0"}, {&op.Monat, "6"},    {&op.SteuBisher, "0"},
                                 {&op.EZbisher, "0"},   {&op.SVBisher, "0"}, {&op.SVbisherAV, "0"},
                                 {&op.SVbisherRV, "0"}, {&op.SVtage, "0"},   {&op.AltKV, "0"}};
  for (const Feld& f : felder) {
    SCOPED_TRACE(f.feld->name());
    f.feld->SetText("4");
    f.feld->GotFocus();
    EXPECT_EQ(f.feld->selStart, 0);
    EXPECT_EQ(f.feld->selLength, 1);
    // Letters, a sign and blanks are dropped; digits, the separators and backspace go in.
    for (const char taste : {'a', '-', ' ', '+', 'e'}) EXPECT_EQ(f.feld->KeyPress(taste), 0) << taste;
    for (const char taste : {'0', '9', ',', '.', '\b'}) EXPECT_EQ(f.feld->KeyPress(taste), taste) << taste;
    f.feld->SetText("");
    EXPECT_EQ(f.feld->text(), f.leer);
  }
  // The year-to-date boxes store nothing while they change: the close reads them.
  const float vorher = o.rs.SVBruttoBisherKV;
  op.SVBisher.SetText("12,5");
  EXPECT_EQ(o.rs.SVBruttoBisherKV, vorher);
  EXPECT_TRUE(o.dienste.messages.shown.empty());
}

TEST(OpEinmal, HinweiseImStatusfeld) {
  OpAmHauptfenster o(2010, 6);
  auto& op = o.op;
  struct Fall {
    pf::Control* ueber;
    const char* text;
  };
  const std::vector<Fall> faelle{
      {&op.Monat, "Monatszahl bei Zahlung, bis März: Märzklausel beachten! - genau: Basis für Hochrechnung auf Jahr!"},
      {&op.SVBisher, "ACHTUNG: Einschließlich der Anteile eventueller früherer Einmalzahlungen!"},
      {&op.SVtage, "Sämtliche SV-Tage bis Ende des Berechnungsmonats (voller Monat mit je 30 Tagen)!"},
      {&op.B39, "z. B. Weihnachtsgeld, Urlaubsgeld, Prämie"},
      {&op.variante(0),
       "z. B. Weihnachtsgeld; Steuer nach Jahrestabelle; als Jahreseinkommen wird 12x Monatslohn angenommen!!!"},
      {&op.variante(1), "Doppelklick für Automatik-Werte zur Ansicht"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.ueber->name());
    o.h.lohn.lblStatus.SetCaption("");
    f.ueber->MouseMove();
    EXPECT_EQ(o.Status(), f.text);
  }
}

}  // namespace
}  // namespace tarvex::dialogs
