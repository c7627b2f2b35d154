#include <gtest/gtest.h>

#include <string>

#include "core/rechnung/neuberechnung.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::mainwindow {
namespace {

using testing::Hauptfenster;
using testing::Protokoll;
namespace msg = platform::msg;

// ---- The rate scroll bar ----------------------------------------------------------------------

TEST(Krankenversicherung, AbDemJahr2009SetztDasGesetzDenSatzUndSperrtDenRegler) {
  // The legal general rates: 2009 January to June 14.6 (pensioners 14.0), July 2009 to 2010
  // 14.0 (13.4), from 2011 14.6 (14.0). The bar shows rate x 10; the label the rate with one
  // decimal, with the employee's 0.9 points up to 2014 and without them from 2015. The
  // insurer-switch question stays the year's: hidden up to 2013, shown from 2014.
  struct Fall {
    int16_t jahr, monat;
    bool rentner;
    float satz;
    int16_t regler;
    const char* text;
  };
  const Fall faelle[] = {
      {109, 6, false, 14.6f, 146, "14,6%+0,9%"}, {109, 7, false, 14.0f, 140, "14,0%+0,9%"},
      {109, 1, true, 14.0f, 140, "14,0%+0,9%"},  {109, 12, true, 13.4f, 134, "13,4%+0,9%"},
      {110, 3, false, 14.0f, 140, "14,0%+0,9%"}, {110, 3, true, 13.4f, 134, "13,4%+0,9%"},
      {111, 5, true, 14.0f, 140, "14,0%+0,9%"},  {114, 12, false, 14.6f, 146, "14,6%+0,9%"},
      {115, 1, false, 14.6f, 146, "14,6%"},      {123, 8, true, 14.0f, 140, "14,0%"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.jahr) + "/" + std::to_string(f.monat) + (f.rentner ? " Rentner" : ""));
    Hauptfenster h(f.jahr, f.monat);
    h.rs.Alter64 = f.rentner ? 1 : 0;
    h.rs.AltersrentenBezug = f.rentner ? 1 : 0;
    h.lohn.mnuGKVWechsel.SetVisible(f.jahr < 114);  // the other way round before the bar moves
    h.rs.Geaendert = 0;
    // 12.0 % is never a legal rate, so the bar always has to come back.
    h.lohn.HBildlauf1.Scroll(120);
    EXPECT_FLOAT_EQ(h.rs.BeitrSatzKV, f.satz);
    EXPECT_EQ(h.lohn.HBildlauf1.value(), f.regler);
    EXPECT_FALSE(h.lohn.HBildlauf1.enabled);
    EXPECT_EQ(h.lohn.SatzKrankK.caption(), f.text);
    EXPECT_EQ(h.lohn.mnuGKVWechsel.visible, f.jahr >= 114);
    EXPECT_EQ(h.rs.Geaendert, 1);
  }
}

TEST(Krankenversicherung, EinProgrammSiehtSeinenWertAb2009Ersetzt) {
  Hauptfenster h(112, 4);
  h.lohn.HBildlauf1.SetValue(200);
  EXPECT_EQ(h.lohn.HBildlauf1.value(), 146);
  EXPECT_FLOAT_EQ(h.rs.BeitrSatzKV, 14.6f);
}

TEST(Krankenversicherung, OhneGesetzlicheVersicherungBleibtDerSatzAb2009Null) {
  Hauptfenster h(112, 4);
  h.rs.BeitrSatzKV = 0;
  h.lohn.HBildlauf1.Scroll(50);
  EXPECT_EQ(h.rs.BeitrSatzKV, 0.0f);
  EXPECT_EQ(h.lohn.HBildlauf1.value(), 0);
  EXPECT_FALSE(h.lohn.HBildlauf1.enabled);
  EXPECT_EQ(h.lohn.SatzKrankK.caption(), "0%");
}

TEST(Krankenversicherung, VorDemJahr2009StelltDerReglerDenSatzFrei) {
  // Rate = bar / 10; the label adds the employee's 0.9 points from July 2005.
  struct Fall {
    int16_t jahr, monat, regler;
    float satz;
    const char* text;
  };
  const Fall faelle[] = {
      {99, 1, 135, 13.5f, "13,5%"},  {104, 12, 0, 0.0f, "0,0%"},         {105, 3, 142, 14.2f, "14,2%"},
      {105, 6, 300, 30.0f, "30,0%"}, {105, 7, 142, 14.2f, "14,2%+0,9%"}, {108, 3, 149, 14.9f, "14,9%+0,9%"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.jahr) + "/" + std::to_string(f.monat));
    Hauptfenster h(f.jahr, f.monat);
    h.lohn.HBildlauf1.SetEnabled(false);
    h.lohn.mnuGKVWechsel.SetVisible(false);
    h.rs.Geaendert = 0;
    h.lohn.HBildlauf1.Scroll(f.regler);
    EXPECT_FLOAT_EQ(h.rs.BeitrSatzKV, f.satz);
    EXPECT_EQ(h.lohn.HBildlauf1.value(), f.regler);
    EXPECT_TRUE(h.lohn.HBildlauf1.enabled);
    EXPECT_EQ(h.lohn.SatzKrankK.caption(), f.text);
    EXPECT_TRUE(h.lohn.mnuGKVWechsel.visible);  // each insurer had its own rate
    EXPECT_EQ(h.rs.Geaendert, 1);
  }
}

// Up to 2008 the program knows the profile's own rate only: the previous December's rate of
// a payment under the March clause is that rate while it is the one the program filled, and
// follows the bar; a rate the clerk stated otherwise stays. January 2004 from 14,6.
TEST(Krankenversicherung, VorDem2009FolgtDerGefuellteDezembersatzDemRegler) {
  struct Fall {
    const char* name;
    float dezember;  // before the bar moves
    float danach;
  };
  const Fall faelle[] = {
      {"filled: the rate in force", 14.6f, 13.9f},
      {"stated otherwise", 14.2f, 14.2f},
      {"none (civil servant)", 0.0f, 0.0f},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h(104, 1);
    h.lohn.HBildlauf1.Scroll(146);
    ASSERT_FLOAT_EQ(h.rs.BeitrSatzKV, 14.6f);
    h.rs.KVSatzVorjahr = f.dezember;
    h.lohn.HBildlauf1.Scroll(139);
    EXPECT_FLOAT_EQ(h.rs.BeitrSatzKV, 13.9f);
    EXPECT_FLOAT_EQ(h.rs.KVSatzVorjahr, f.danach);
  }
}

TEST(Krankenversicherung, DerReglerRechnetDieHoechstbeitraegeUndDasProfilNeu) {
  Hauptfenster h(108, 3);
  h.rs.KVSonderbeitragBis2014 = 1;
  h.rs.KVSonderbeitragAbJuli2005 = 1;  // March 2008: the 0.9 points exist
  h.lohn.GeldEingabe.SetValue(3000);
  h.lohn.HBildlauf1.Scroll(149);
  // Scheme 3 at the 2008 health ceiling of 3600: the employer's refund is half of 14.9 %,
  // 3600 x 14.9 / 200 = 268.20; the premium twice the employee's half of 14.9 + 0.9 = 15.8 %,
  // 2 x 3600 x 15.8 / 200 = 2 x 284.40 = 568.80.
  EXPECT_FLOAT_EQ(h.rs.PrivKVZuschuss, 268.2f);
  EXPECT_FLOAT_EQ(h.rs.PrivKVBeitrag, 568.8f);
  // The employee's health contribution on 3000 below the ceiling: half of 14.9 %,
  // 3000 x 14.9 / 200 = 223.50, and the special 0.9 % the employee bears alone, 27.00: 250.50.
  EXPECT_EQ(h.lohn.KrankBei.caption(), "250,50  €");
}

TEST(Krankenversicherung, DerReglerZeigtSeinenHinweis) {
  Hauptfenster h;
  EXPECT_EQ(h.lohn.HBildlauf1.hint,
            "Einstellen des korrekten Krankenversicherungsbeitrags (Freiw. + priv. Vers. über Einstellungen!)");
  EXPECT_EQ(h.lohn.HBildlauf1.largeChange, 10);  // one per cent a page
  EXPECT_EQ(h.lohn.HBildlauf1.smallChange, 1);   // 0.1 per cent an arrow
}

TEST(Krankenversicherung, DerSatzTextErklaertDenSatzDesZeitraums) {
  struct Fall {
    int16_t jahr, monat;
    bool rentner;
    const char* text;
  };
  const Fall faelle[] = {
      {99, 4, false, "Änderung des Beitragssatzes über den Regler: Pfeil +/- 0,1%, Zwischenraum +/- 1%"},
      {105, 6, false, "Änderung des Beitragssatzes über den Regler: Pfeil +/- 0,1%, Zwischenraum +/- 1%"},
      {105, 7, false, "Änderung des Beitragssatzes (AN+AG hälftig) über den Regler, Sonderbeitrag nur für AN von 0,9%"},
      {108, 12, true, "Änderung des Beitragssatzes (AN+AG hälftig) über den Regler, Sonderbeitrag nur für AN von 0,9%"},
      {109, 6, true, "Ab 2009 geminderter Beitragssatz von 14,9% (7,9% AN + 7,0% AG) bei Altersrentnern (alle GKV)!"},
      {109, 6, false,
       "Ab 2009 fester Beitragssatz von 15,5% (8,2% AN + 7,3% AG) für alle gesetzlichen Krankenversicherungen!"},
      {109, 7, true,
       "Ab 1.7.2009 geminderter Beitragssatz von 14,3% (7,6% AN + 6,7% AG) bei Altersrentnern (alle GKV)!"},
      {110, 12, false,
       "Ab 1.7.2009 fester Beitragssatz von 14,9% (7,9% AN + 7,0% AG) für alle gesetzlichen "
       "Krankenversicherungen!"},
      {111, 1, true,
       "Ab 1.1.2011 geminderter Beitragssatz von 14,9% (7,9% AN + 7,0% AG) bei Altersrentnern (alle GKV)!"},
      {114, 12, false,
       "Ab 1.1.2011 fester Beitragssatz von 15,5% (8,2% AN + 7,3% AG) für alle gesetzlichen "
       "Krankenversicherungen!"},
      {115, 1, true, "Abweichenden Zusatzbeitrag einfach in das Feld eingeben!"},
      {123, 9, false, "Abweichenden Zusatzbeitrag einfach in das Feld eingeben!"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.jahr) + "/" + std::to_string(f.monat));
    Hauptfenster h(f.jahr, f.monat);
    // Only both marks make a pensioner; one of them alone does not.
    h.rs.Alter64 = f.rentner ? 1 : 0;
    h.rs.AltersrentenBezug = 1;
    h.lohn.SatzKrankK.MouseMove();
    EXPECT_EQ(h.lohn.lblStatus.caption(), f.text);
  }
}

// ---- The extra-rate combo ---------------------------------------------------------------------

TEST(Krankenversicherung, DieListeBietetDieUeblichenZusatzbeitraege) {
  Hauptfenster h;
  const auto& liste = h.lohn.KVPLUSCmb.items();
  ASSERT_EQ(liste.size(), 24u);
  EXPECT_EQ(liste.front(), "0,0");
  EXPECT_EQ(liste[13], "1,3");
  EXPECT_EQ(liste.back(), "2,3");
  EXPECT_EQ(h.lohn.KVPLUSCmb.text(), "0");
}

TEST(Krankenversicherung, GueltigerZusatzbeitragWirdUebernommen) {
  struct Fall {
    const char* text;
    float satz;
  };
  const Fall faelle[] = {
      {"1,6", 1.6f}, {"0", 0.0f}, {"3", 3.0f}, {"3,00", 3.0f}, {",9", 0.9f}, {" 2,5 ", 2.5f}, {"1,", 1.0f},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    Hauptfenster h;
    h.rs.BeitrSatzKVZusatz = 0.7f;
    h.lohn.KVPLUSCmb.SetText("0,7");
    h.rs.Geaendert = 0;
    const Protokoll p(h);
    h.lohn.KVPLUSCmb.SetText(f.text);
    EXPECT_FLOAT_EQ(h.rs.BeitrSatzKVZusatz, f.satz);
    EXPECT_EQ(h.lohn.KVPLUSCmb.text(), f.text);
    EXPECT_EQ(h.rs.Geaendert, 1);
    EXPECT_EQ(p.Gelesen(), "");  // no message
  }
}

TEST(Krankenversicherung, EinListeneintragGiltWieGetippt) {
  Hauptfenster h;
  h.rs.Geaendert = 0;
  h.lohn.KVPLUSCmb.SetListIndex(16);
  EXPECT_EQ(h.lohn.KVPLUSCmb.text(), "1,6");
  EXPECT_FLOAT_EQ(h.rs.BeitrSatzKVZusatz, 1.6f);
  EXPECT_EQ(h.rs.Geaendert, 1);
}

TEST(Krankenversicherung, DerZusatzbeitragGehtInDieNeuberechnungEin) {
  Hauptfenster h(123, 3);
  h.lohn.GeldEingabe.SetValue(3000);
  h.lohn.KVPLUSCmb.SetText("1,6");
  // 2023, 3000 below the ceiling: the employee's half of 14.6 % and of the extra 1.6 %,
  // 3000 x 14.6 / 200 = 219.00 and 3000 x 1.6 / 200 = 24.00, together 243.00.
  EXPECT_EQ(h.lohn.KrankBei.caption(), "243,00  €");
}

TEST(Krankenversicherung, EinGeleertesFeldZeigtWiederNull) {
  Hauptfenster h;
  h.lohn.KVPLUSCmb.SetText("1,2");
  h.lohn.KVPLUSCmb.SetText("");
  EXPECT_FLOAT_EQ(h.rs.BeitrSatzKVZusatz, 1.2f);  // typing may go on
  h.lohn.KVPLUSCmb.Validate();                    // the box is left or Enter pressed
  EXPECT_EQ(h.lohn.KVPLUSCmb.text(), "0");
  EXPECT_EQ(h.rs.BeitrSatzKVZusatz, 0.0f);
  EXPECT_TRUE(h.dienste.messages.shown.empty());
}

TEST(Krankenversicherung, AbgelehnterZusatzbeitragLaesstAllesWieEsWar) {
  // Refused text: a message, the last accepted text back in the box, the rate, the results
  // and the changed flag as they were.
  struct Fall {
    const char* text;
    const char* meldung;
    int16_t stil;
  };
  const char* kZahl = "Bitte geben Sie eine gültige Zahl ein!";
  const char* kUeber3 = "Zusatzbeitrag über 3% wird nicht akzeptiert!";
  const Fall faelle[] = {
      {"abc", kZahl, msg::kExclamation},
      {"1,2,3", kZahl, msg::kExclamation},  // a second decimal separator
      {"1.5,", kZahl, msg::kExclamation},   // a grouping separator inside a small number
      {"-0,5", kZahl, msg::kExclamation},   // a pasted negative
      {"1e0", kZahl, msg::kExclamation},    // an exponent
      {"1,5%", kZahl, msg::kExclamation},
      {"+1", kZahl, msg::kExclamation},
      {"3,01", kUeber3, msg::kOkOnly},
      {"3,4", kUeber3, msg::kOkOnly},
      {"1.000", kUeber3, msg::kOkOnly},                                      // a thousand, grouped
      {"99999999999999999999999999999999999999999", kUeber3, msg::kOkOnly},  // an overflow
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    Hauptfenster h(123, 3);
    h.lohn.GeldEingabe.SetValue(3000);
    h.lohn.KVPLUSCmb.SetText("1,6");
    const std::string krank = h.lohn.KrankBei.caption();
    h.rs.Geaendert = 0;
    h.lohn.KVPLUSCmb.SetText(f.text);
    ASSERT_EQ(h.dienste.messages.shown.size(), 1u);
    EXPECT_EQ(h.dienste.messages.shown[0].prompt, f.meldung);
    EXPECT_EQ(h.dienste.messages.shown[0].style, f.stil);
    EXPECT_EQ(h.dienste.messages.shown[0].title, "");  // the program's own title
    EXPECT_EQ(h.lohn.KVPLUSCmb.text(), "1,6");
    EXPECT_FLOAT_EQ(h.rs.BeitrSatzKVZusatz, 1.6f);
    EXPECT_EQ(h.lohn.KrankBei.caption(), krank);
    EXPECT_EQ(h.rs.Geaendert, 0);
    // A later recomputation reads the box and still finds the accepted rate.
    core::Neuberechnung(h.lohn.kontext());
    EXPECT_FLOAT_EQ(h.rs.BeitrSatzKVZusatz, 1.6f);
  }
}

TEST(Krankenversicherung, DasFeldMitFokusZeigtSeinenHinweis) {
  Hauptfenster h(115, 1);
  h.lohn.KVPLUSCmb.GotFocus();
  EXPECT_EQ(h.lohn.lblStatus.caption(), "Abweichende Werte bitte direkt eingeben!");
}

TEST(Krankenversicherung, DieListeFolgtDemDezimaltrennerUndBehaeltDenText) {
  Hauptfenster h;
  h.lohn.KVPLUSCmb.SetText("1,2");
  h.rs.separators = platform::Separators{".", ","};  // an English desktop
  h.rs.Geaendert = 0;
  h.lohn.KVPLUSCmb.GotFocus();
  EXPECT_EQ(h.lohn.KVPLUSCmb.items().front(), "0.0");
  EXPECT_EQ(h.lohn.KVPLUSCmb.items().back(), "2.3");
  EXPECT_EQ(h.lohn.KVPLUSCmb.text(), "1,2");
  EXPECT_EQ(h.rs.Geaendert, 0);
  h.lohn.KVPLUSCmb.SetListIndex(5);
  EXPECT_FLOAT_EQ(h.rs.BeitrSatzKVZusatz, 0.5f);
}

}  // namespace
}  // namespace tarvex::mainwindow
