#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::mainwindow {
namespace {

using testing::Hauptfenster;
namespace msg = platform::msg;

// Year parameters used below, as the law sets them (annual amounts):
//   basic allowance 10908 (2023), 8354 (2015), 7834 (2009), 5616 DM (1992-1995);
//   child allowance per parent (with the care and education part) 4476 (2023), 3504 (2010
//   to 2015), 2052 DM (1995); special-expenses lump sum 36 from 2002, 108 DM before;
//   employee lump sum 1230 (2023), 920 (2005-2011), 2000 DM (before 2002);
//   single-parent relief (class II) 4260 (2023), 1308 (2004-2015), 5616 DM (up to 2001);
//   child benefit 250 a month for every child (2023).
// Whole money texts: the amount without decimals and "  €" (euro years) or " DM".

void Klasse(Hauptfenster& h, int k) { h.lohn.Steuerklasse(k).Click(); }

// ---- Tax class ------------------------------------------------------------------------------

TEST(KlassenKinder, DieKlasseSetztIhreFreibetraegeUndDasFaktorfeld) {
  // Special expenses: lump sum x factor (before 2010: 2 in III, 0 in V and VI; from 2010:
  // 0 only in VI). Employee lump sum: none in VI. Relief: class II only. Basic allowance:
  // doubled in III, none in V and VI. Child factor 2 in I-III, 1 in IV, 0 in V and VI.
  struct Fall {
    int16_t jahr;
    int klasse;
    const char* sonderausgaben;
    const char* werbungskosten;
    const char* haushalt;
    const char* grund;
    int16_t kfbFaktor;
    bool faktorfeld;
  };
  const Fall faelle[] = {
      {123, 1, "36  €", "1230  €", "0  €", "10908  €", 2, false},
      {123, 2, "36  €", "1230  €", "4260  €", "10908  €", 2, false},
      {123, 3, "36  €", "1230  €", "0  €", "21816  €", 2, false},  // 2 x 10908
      {123, 4, "36  €", "1230  €", "0  €", "10908  €", 1, true},
      {123, 5, "36  €", "1230  €", "0  €", "0  €", 0, false},
      {123, 6, "0  €", "0  €", "0  €", "0  €", 0, false},
      {109, 2, "36  €", "920  €", "1308  €", "7834  €", 2, false},
      {109, 3, "72  €", "920  €", "0  €", "15668  €", 2, false},  // 2 x 36, 2 x 7834
      {109, 4, "36  €", "920  €", "0  €", "7834  €", 1, true},
      {109, 5, "0  €", "920  €", "0  €", "0  €", 0, false},
      {95, 2, "108 DM", "2000 DM", "5616 DM", "5616 DM", 2, false},
      {95, 3, "216 DM", "2000 DM", "0 DM", "11232 DM", 2, false},  // 2 x 108, 2 x 5616
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(::testing::Message() << "Jahr " << f.jahr << ", Klasse " << f.klasse);
    Hauptfenster h(f.jahr, 1);
    Klasse(h, 1);
    Klasse(h, f.klasse);
    EXPECT_EQ(h.rs.LStKlasse, f.klasse);
    EXPECT_EQ(h.lohn.Sonderausgaben.caption(), f.sonderausgaben);
    EXPECT_EQ(h.lohn.Werbungskosten.caption(), f.werbungskosten);
    EXPECT_EQ(h.lohn.Haushaltsfreibetrag.caption(), f.haushalt);
    EXPECT_EQ(h.lohn.Grundfreibetrag.caption(), f.grund);
    EXPECT_EQ(h.rs.KfbFaktor, f.kfbFaktor);
    EXPECT_EQ(h.lohn.Faktorverf.enabled, f.faktorfeld);
  }
}

TEST(KlassenKinder, KlasseFuenfUndSechsLassenKeineKinderZu) {
  for (int klasse : {5, 6}) {
    SCOPED_TRACE(klasse);
    Hauptfenster h;
    Klasse(h, 1);
    h.lohn.Kinder(4).Click();  // "2"
    ASSERT_EQ(h.rs.KfbZahl, 2.0f);

    Klasse(h, klasse);
    EXPECT_TRUE(h.lohn.Kinder(0).value());
    EXPECT_FALSE(h.lohn.Kinder(4).value());
    EXPECT_EQ(h.rs.KfbZahl, 0.0f);
    EXPECT_EQ(h.lohn.Kinderfreibetraege.caption(), "0  €");
    EXPECT_FALSE(h.lohn.Kinderfreibetraegewahl.enabled);
    EXPECT_TRUE(h.lohn.Kinder(0).enabled);
    for (int i = 1; i <= 9; ++i) EXPECT_FALSE(h.lohn.Kinder(i).enabled) << i;

    // Back in class I everything may be chosen again; "keine" stays selected.
    Klasse(h, 1);
    EXPECT_TRUE(h.lohn.Kinderfreibetraegewahl.enabled);
    for (int i = 0; i <= 9; ++i) EXPECT_TRUE(h.lohn.Kinder(i).enabled) << i;
    EXPECT_TRUE(h.lohn.Kinder(0).value());
    EXPECT_EQ(h.rs.KfbZahl, 0.0f);
  }
}

TEST(KlassenKinder, DerKinderfreibetragFolgtDerKlasse) {
  // Two child allowances: factor x count x 4476.
  struct Fall {
    int klasse;
    const char* panel;
  };
  const Fall faelle[] = {
      {1, "17904  €"},  // 2 x 2 x 4476
      {3, "17904  €"},
      {4, "8952  €"},  // 1 x 2 x 4476
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.klasse);
    Hauptfenster h;
    Klasse(h, 1);
    h.lohn.Kinder(4).Click();
    Klasse(h, f.klasse);
    EXPECT_EQ(h.lohn.Kinderfreibetraege.caption(), f.panel);
  }
}

TEST(KlassenKinder, DerKlassenrahmenOrdnetSichNachDemJahr) {
  // From 2010 the class IV factor field takes the place of class V, which moves beside VI;
  // the enlarged window multiplies every measure by 1.5 (1455 x 1.5 = 2182.5 twips, kept
  // as 2182).
  struct Fall {
    int16_t jahr;
    bool vergroessert;
    bool faktorfeld;
    int breite, links5, oben5, links6, oben6;
  };
  const Fall faelle[] = {
      {109, false, false, 1330, 780, 570, 780, 870},  {110, false, true, 1455, 570, 870, 1020, 870},
      {123, false, true, 1455, 570, 870, 1020, 870},  {92, true, false, 1995, 1170, 855, 1170, 1305},
      {110, true, true, 2182, 855, 1305, 1530, 1305},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(::testing::Message() << "Jahr " << f.jahr << (f.vergroessert ? ", vergrößert" : ""));
    Hauptfenster h(f.jahr, 1);
    h.lohn.mnuFenstergross.SetChecked(f.vergroessert);
    h.lohn.Klassenrahmen_anordnen();
    EXPECT_EQ(h.lohn.Faktorverf.visible, f.faktorfeld);
    EXPECT_EQ(h.lohn.Steuerklassenwahl.width, f.breite);
    EXPECT_EQ(h.lohn.Steuerklasse(5).left, f.links5);
    EXPECT_EQ(h.lohn.Steuerklasse(5).top, f.oben5);
    EXPECT_EQ(h.lohn.Steuerklasse(6).left, f.links6);
    EXPECT_EQ(h.lohn.Steuerklasse(6).top, f.oben6);
  }
}

TEST(KlassenKinder, EinKlickAufDenKlassenrahmenSetztDieFreibetraegeNeu) {
  Hauptfenster h;
  Klasse(h, 1);
  h.rs.LStKlasse = 3;  // as a link or a profile reader leaves it
  h.lohn.Steuerklassenwahl.Click();
  EXPECT_EQ(h.lohn.Grundfreibetrag.caption(), "21816  €");  // 2 x 10908
}

// ---- Child options ------------------------------------------------------------------------

TEST(KlassenKinder, JedeKinderoptionZaehltHalbeFreibetraege) {
  // Class I in 2023: panel = 2 x count x 4476 = option index x 4476. Child benefit paid with
  // the net pay: 250 for every child begun (a half counts as a whole).
  struct Fall {
    int index;
    float zahl;
    const char* panel;
    float kindergeld;
  };
  const Fall faelle[] = {
      {0, 0.0f, "0  €", 0.0f},       {1, 0.5f, "4476  €", 250.0f},   {3, 1.5f, "13428  €", 500.0f},
      {4, 2.0f, "17904  €", 500.0f}, {8, 4.0f, "35808  €", 1000.0f},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.index);
    Hauptfenster h;
    Klasse(h, 1);
    h.lohn.Kinder(9).Click();  // opens the number box, which the other options close again
    h.rs.KindergeldNetto = -1;
    h.rs.Geaendert = 0;
    h.lohn.Kinder(f.index).Click();
    EXPECT_EQ(h.rs.KfbZahl, f.zahl);
    EXPECT_EQ(h.lohn.Kinderfreibetraege.caption(), f.panel);
    EXPECT_EQ(h.rs.NettoBeAbzug[2], f.kindergeld);
    EXPECT_FALSE(h.lohn.MehrKind.visible);
    EXPECT_EQ(h.rs.Geaendert, 1);
    // Parents pay no care surcharge for the childless.
    EXPECT_EQ(h.lohn.PVP.enabled, f.zahl == 0.0f);
    if (f.zahl > 0) {
      EXPECT_EQ(h.lohn.PVP.value(), 0);
      EXPECT_EQ(h.rs.PVKinderlosZuschlag, 0);
    }
  }
}

TEST(KlassenKinder, InKlasseFuenfBleibtDerNettobezugUnberuehrt) {
  Hauptfenster h;
  Klasse(h, 1);
  h.rs.KindergeldNetto = -1;
  h.rs.NettoBeAbzug[2] = 123.0f;
  Klasse(h, 5);  // selects "keine", whose click skips the benefit in class V
  EXPECT_EQ(h.rs.NettoBeAbzug[2], 123.0f);
  EXPECT_EQ(h.rs.KindergeldNetto, -1);
}

TEST(KlassenKinder, MehrOeffnetDasZahlenfeldMitDerZahlMarkiert) {
  Hauptfenster h;
  Klasse(h, 1);
  h.lohn.Kinder(4).Click();
  h.lohn.Kinder(9).Click();
  EXPECT_TRUE(h.lohn.MehrKind.visible);
  EXPECT_EQ(h.lohn.MehrKind.text(), "2,0");
  EXPECT_EQ(h.lohn.MehrKind.selStart, 0);
  EXPECT_EQ(h.lohn.MehrKind.selLength, 3);
  EXPECT_EQ(h.rs.KfbZahl, 2.0f);
  EXPECT_EQ(h.lohn.Kinderfreibetraege.caption(), "17904  €");
}

// ---- The number box for more children ---------------------------------------------------

TEST(KlassenKinder, DasZahlenfeldNimmtHalbeBisNeunundneunzigEinhalb) {
  // The count is the number rounded down to halves: Int(2 x number) / 2. Panel in class I:
  // 2 x count x 4476. Leaving the box shows the count with one decimal.
  struct Fall {
    const char* text;
    float zahl;
    const char* panel;
    const char* nachVerlassen;
  };
  const Fall faelle[] = {
      {"2,7", 2.5f, "22380  €", "2,5"},  // Int(5.4) = 5
      {"0,4", 0.0f, "0  €", "0,0"},      // Int(0.8) = 0
      {"0,5", 0.5f, "4476  €", "0,5"},       {"5", 5.0f, "44760  €", "5,0"},
      {"12,25", 12.0f, "107424  €", "12,0"},  // Int(24.5) = 24
      {"99,5", 99.5f, "890724  €", "99,5"},   // 2 x 99.5 x 4476
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    Hauptfenster h;
    Klasse(h, 1);
    h.lohn.Kinder(9).Click();
    h.rs.Geaendert = 0;
    h.lohn.MehrKind.SetText(f.text);
    EXPECT_EQ(h.rs.KfbZahl, f.zahl);
    EXPECT_EQ(h.lohn.Kinderfreibetraege.caption(), f.panel);
    EXPECT_EQ(h.rs.Geaendert, 1);
    EXPECT_TRUE(h.lohn.Kinder(9).value());
    EXPECT_TRUE(h.dienste.messages.shown.empty());

    // The rewrite on leaving runs no change handling of its own.
    h.rs.Geaendert = 0;
    h.lohn.MehrKind.LostFocus();
    EXPECT_EQ(h.lohn.MehrKind.text(), f.nachVerlassen);
    EXPECT_EQ(h.rs.KfbZahl, f.zahl);
    EXPECT_EQ(h.rs.Geaendert, 0);
  }
}

TEST(KlassenKinder, DasZahlenfeldWeistUngueltigesUndZuVieleZurueck) {
  // Above 99.5, letters, a sign, an exponent or a misplaced grouping point: what no further
  // typing makes a count gets the message at once, and the count of 3 stays, shown again
  // when the box is left.
  for (const char* text : {"100", "99,6", "1.000", "abc", "2a", "-1", "1.5,", "1e1", "3 Kinder"}) {
    SCOPED_TRACE(text);
    Hauptfenster h;
    Klasse(h, 1);
    h.lohn.Kinder(9).Click();
    h.lohn.MehrKind.SetText("3");
    h.dienste.messages.shown.clear();
    h.rs.Geaendert = 0;

    h.lohn.MehrKind.SetText(text);
    ASSERT_EQ(h.dienste.messages.shown.size(), 1u);
    EXPECT_EQ(h.dienste.messages.shown[0].prompt, "Bitte geben Sie eine gültige Zahl ein!");
    EXPECT_EQ(h.dienste.messages.shown[0].style, msg::kExclamation);
    EXPECT_EQ(h.rs.KfbZahl, 3.0f);
    EXPECT_EQ(h.lohn.Kinderfreibetraege.caption(), "26856  €");  // 2 x 3 x 4476
    EXPECT_EQ(h.rs.Geaendert, 0);

    h.lohn.MehrKind.LostFocus();
    EXPECT_EQ(h.lohn.MehrKind.text(), "3,0");
    EXPECT_EQ(h.dienste.messages.shown.size(), 1u);
  }
}

TEST(KlassenKinder, EinGeleertesZahlenfeldZaehltNull) {
  Hauptfenster h;
  Klasse(h, 1);
  h.lohn.Kinder(9).Click();
  h.lohn.MehrKind.SetText("3");
  h.lohn.MehrKind.SetText("");
  EXPECT_EQ(h.rs.KfbZahl, 3.0f);  // typing may go on
  h.lohn.MehrKind.Validate();     // the box is left or Enter pressed
  EXPECT_EQ(h.lohn.MehrKind.text(), "0");
  EXPECT_EQ(h.lohn.MehrKind.selStart, 0);
  EXPECT_EQ(h.lohn.MehrKind.selLength, 1);
  EXPECT_EQ(h.rs.KfbZahl, 0.0f);
  EXPECT_EQ(h.lohn.Kinderfreibetraege.caption(), "0  €");
  EXPECT_TRUE(h.dienste.messages.shown.empty());
}

TEST(KlassenKinder, EineVerknuepfteZahlWaehltMehrUndGilt) {
  // The children link writes the box while another option is selected.
  Hauptfenster h;
  Klasse(h, 1);
  h.lohn.Kinder(2).Click();
  h.lohn.MehrKind.SetText("3");
  EXPECT_TRUE(h.lohn.Kinder(9).value());
  EXPECT_FALSE(h.lohn.Kinder(2).value());
  EXPECT_TRUE(h.lohn.MehrKind.visible);
  EXPECT_EQ(h.rs.KfbZahl, 3.0f);
  EXPECT_EQ(h.lohn.Kinderfreibetraege.caption(), "26856  €");  // 2 x 3 x 4476
  EXPECT_FALSE(h.lohn.PVP.enabled);
}

TEST(KlassenKinder, DezemberZweitausendfuenfzehnHoltZweiundsiebzigJeElternteilNach) {
  // December 2015 shows the allowance of the whole year after the retroactive rise:
  // (3504 + 72) per parent.
  struct Fall {
    int16_t monat;
    int klasse;
    const char* panel;
  };
  const Fall faelle[] = {
      {12, 1, "7152  €"},  // 2 x 1 x 3576
      {12, 4, "3576  €"},  // 1 x 1 x 3576
      {11, 1, "7008  €"},  // 2 x 1 x 3504
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(::testing::Message() << "Monat " << f.monat << ", Klasse " << f.klasse);
    Hauptfenster h(115, f.monat);
    Klasse(h, 1);
    h.lohn.Kinder(2).Click();
    Klasse(h, f.klasse);
    EXPECT_EQ(h.lohn.Kinderfreibetraege.caption(), f.panel);
  }
}

TEST(KlassenKinder, EinKlickAufDenKinderrahmenZeigtDenFreibetragNeu) {
  Hauptfenster h;
  Klasse(h, 1);
  h.rs.KfbZahl = 1.0f;  // as a profile reader leaves it
  h.rs.Geaendert = 0;
  h.lohn.Kinderfreibetraegewahl.Click();
  EXPECT_EQ(h.lohn.Kinderfreibetraege.caption(), "8952  €");  // 2 x 1 x 4476
  EXPECT_EQ(h.rs.Geaendert, 1);
}

// ---- Child benefit or allowances, subsistence-minimum table ------------------------------

TEST(KlassenKinder, DieKindergeldwahlRichtetSichNachJahrUndKlasse) {
  // Up to 1995 the allowances always reduce the wage tax; 1993-1995 classes I-IV have the
  // subsistence-minimum table ticked. From 1996 the child benefit is chosen (ticked) and the
  // box shows only with children or in class V, never in class VI; without it the benefit
  // is not paid with the net pay.
  struct Fall {
    int16_t jahr;
    int klasse;
    int kinderOption;
    bool kgSichtbar;
    bool ztabSichtbar;
    int16_t ztabWert;
    int16_t kfbInLSt;
    int16_t existenzminimumAus;  // -1: not looked at
    int16_t kindergeldNetto;     // -1 before, as the settings dialog may leave it
  };
  const Fall faelle[] = {
      {92, 1, 2, false, false, 0, 1, -1, -1}, {93, 3, 2, false, true, 1, 1, 0, -1},
      {94, 3, 0, false, true, 1, 1, 0, -1},   {94, 5, 0, false, false, 0, 1, 1, -1},
      {95, 4, 0, false, true, 1, 1, 0, -1},   {95, 5, 0, false, false, 0, 1, 1, -1},
      {95, 6, 0, false, false, 0, 1, 1, -1},  {96, 1, 0, false, false, 0, 1, -1, 0},
      {96, 1, 2, true, false, 0, 0, -1, -1},  {96, 5, 0, true, false, 0, 0, -1, -1},
      {96, 6, 0, false, false, 0, 1, -1, 0},  {123, 1, 0, false, false, 0, 1, -1, 0},
      {123, 3, 4, true, false, 0, 0, -1, -1}, {123, 6, 0, false, false, 0, 1, -1, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(::testing::Message() << "Jahr " << f.jahr << ", Klasse " << f.klasse);
    Hauptfenster h(f.jahr, 1);
    Klasse(h, 1);  // ticks the subsistence-minimum table in 1993-1995
    Klasse(h, f.klasse);
    h.rs.KindergeldNetto = -1;
    h.lohn.Kinder(f.kinderOption).Click();
    EXPECT_EQ(h.lohn.Kindgeldwahl.visible, f.kgSichtbar);
    EXPECT_EQ(h.lohn.Kindgeldwahl.value(), 1);
    EXPECT_EQ(h.lohn.ZTAB.visible, f.ztabSichtbar);
    EXPECT_EQ(h.lohn.ZTAB.value(), f.ztabWert);
    EXPECT_EQ(h.rs.KfbInLSt, f.kfbInLSt);
    if (f.existenzminimumAus >= 0) {
      EXPECT_EQ(h.rs.ExistenzminimumAus, f.existenzminimumAus);
    }
    EXPECT_EQ(h.rs.KindergeldNetto, f.kindergeldNetto);
  }
}

TEST(KlassenKinder, ImKonstantenSteuersatzSindBeideKaestchenVerborgen) {
  // 1995: the subsistence-minimum box shown in class III goes.
  Hauptfenster h95(95, 1);
  Klasse(h95, 3);
  ASSERT_TRUE(h95.lohn.ZTAB.visible);
  h95.lohn.mnuAnfSteu_Click();
  EXPECT_FALSE(h95.lohn.ZTAB.visible);
  EXPECT_FALSE(h95.lohn.Kindgeldwahl.visible);

  // 2023 with a child: the box goes, and the flags stay as they were, though the mode
  // selects "keine" (outside the mode no children would set them to 1 and 0).
  Hauptfenster h;
  Klasse(h, 1);
  h.lohn.Kinder(2).Click();
  h.rs.KindergeldNetto = -1;
  ASSERT_TRUE(h.lohn.Kindgeldwahl.visible);
  ASSERT_EQ(h.rs.KfbInLSt, 0);
  h.lohn.mnuAnfSteu_Click();
  EXPECT_EQ(h.rs.KfbZahl, 0.0f);
  EXPECT_FALSE(h.lohn.Kindgeldwahl.visible);
  EXPECT_FALSE(h.lohn.ZTAB.visible);
  EXPECT_EQ(h.rs.KfbInLSt, 0);
  EXPECT_EQ(h.rs.KindergeldNetto, -1);
}

TEST(KlassenKinder, DasZTabellenkaestchenSchaltetDieEntlastung) {
  Hauptfenster h(94, 1);
  Klasse(h, 1);
  ASSERT_EQ(h.lohn.ZTAB.value(), 1);
  h.lohn.ZTAB.Click();
  EXPECT_EQ(h.rs.ExistenzminimumAus, 1);
  h.lohn.ZTAB.Click();
  EXPECT_EQ(h.rs.ExistenzminimumAus, 0);
}

TEST(KlassenKinder, OhneKindergeldWarntDieMassstabsteuer) {
  // Unticking the child benefit computes the shown tax with the allowances; from 1996 with
  // children in classes I-IV that is worth a warning, unless warnings are off.
  struct Fall {
    int16_t jahr;
    int klasse;
    int kinderOption;
    int16_t warnungenAus;
    bool warnt;
  };
  const Fall faelle[] = {
      {110, 3, 4, 0, true},  {123, 1, 1, 0, true},
      {110, 3, 4, 1, false}, {110, 5, 0, 0, false},  // class V has no allowances
      {110, 4, 0, 0, false},                         // no children
      {95, 3, 4, 0, false},                          // before the child benefit became the rule
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(::testing::Message() << "Jahr " << f.jahr << ", Klasse " << f.klasse << ", Option " << f.kinderOption);
    Hauptfenster h(f.jahr, 1);
    Klasse(h, f.klasse);
    h.lohn.Kinder(f.kinderOption).Click();
    h.rs.WarnungenAus = f.warnungenAus;
    h.rs.KindergeldNetto = -1;
    h.rs.NettoBeAbzug[2] = 500.0f;
    ASSERT_EQ(h.lohn.Kindgeldwahl.value(), 1);
    h.dienste.messages.shown.clear();

    h.lohn.Kindgeldwahl.Click();
    EXPECT_EQ(h.rs.KfbInLSt, 1);
    EXPECT_EQ(h.rs.KindergeldNetto, 0);
    EXPECT_EQ(h.rs.NettoBeAbzug[2], 0.0f);
    EXPECT_EQ(h.rs.NettoAbzugText3, "Netto-Be-/Abzug 3:");
    ASSERT_EQ(h.dienste.messages.shown.size(), f.warnt ? 1u : 0u);
    if (f.warnt) {
      EXPECT_EQ(h.dienste.messages.shown[0].title, "Achtung: Anzeige der Maßstabsteuer für Soli u. Kirchensteuer");
      EXPECT_EQ(h.dienste.messages.shown[0].style, msg::kExclamation);
    }

    // Ticked again: the wage tax without allowances, no message.
    h.lohn.Kindgeldwahl.Click();
    EXPECT_EQ(h.rs.KfbInLSt, 0);
    EXPECT_EQ(h.dienste.messages.shown.size(), f.warnt ? 1u : 0u);
  }
}

TEST(KlassenKinder, DerWarntextSteht) {
  Hauptfenster h(110, 1);
  Klasse(h, 3);
  h.lohn.Kinder(4).Click();
  h.lohn.Kindgeldwahl.Click();
  ASSERT_EQ(h.dienste.messages.shown.size(), 1u);
  EXPECT_EQ(h.dienste.messages.shown[0].prompt,
            "Die gleich angezeigte Steuer wird mit Kinderfreibeträgen berechnet.\r"
            "Es ist dies NICHT die Lohnsteuer, sondern die Maßstabsteuer\r"
            "für die Berechnung des Solizuschlags und der Kirchensteuer\r"
            "und wird zur Information mitgeteilt!\n\n"
            "Für korrekte Berechnungen muß das Kästchen IMMER angekreuzt sein!\r"
            "Sollte beim Familienleistungsausgleich die Berücksichtigung von\r"
            "Kinderfreibeträgen günstiger als die Zahlung von Kindergeld sein,\r"
            "dann wird dies von Amts wegen im Rahmen der Einkommensteuererklärung\r"
            "festgestellt und angewendet!");
}

TEST(KlassenKinder, OhneSoliMerktSichDenWertDesKaestchens) {
  Hauptfenster h;
  h.lohn.mnuAnfSteu_Click();  // the constant rate unticks the box
  ASSERT_EQ(h.lohn.OhnSol.value(), 0);
  h.lohn.OhnSol.Click();
  EXPECT_EQ(h.rs.OhneSoliWert, h.lohn.OhnSol.value());
  EXPECT_NE(h.rs.OhneSoliWert, 0);
  h.lohn.OhnSol.Click();
  EXPECT_EQ(h.rs.OhneSoliWert, 0);
}

// ---- Wage-tax table ------------------------------------------------------------------------

// A left press and the click that follows it, as the mouse does on an option.
void Links(Hauptfenster& h, int index) {
  h.lohn.VorPausch(index).MouseDown(platform::kLeftButton);
  h.lohn.VorPausch(index).Click();
}

TEST(KlassenKinder, DieBesondereTabelleNulltDieRentenUndArbeitslosenbeitraege) {
  // January 2023, gross 3000, class I: pension 18.6 %, unemployment 2.6 %, care 3.05 %, each
  // half for the employee: 3000 x 0.186 / 2 = 279.00, 3000 x 0.026 / 2 = 39.00. The special
  // table (no statutory pension insurance) sets these rates to 0; health stays:
  // 3000 x 0.146 / 2 = 219.00.
  Hauptfenster h;
  Klasse(h, 1);
  h.lohn.GeldEingabe.SetValue(3000);
  Links(h, 0);
  EXPECT_EQ(h.rs.LStTabelle, 0);
  EXPECT_EQ(h.lohn.RentBei.caption(), "279,00  €");
  EXPECT_EQ(h.lohn.ArbeitslosBei.caption(), "39,00  €");

  h.rs.Geaendert = 0;
  Links(h, 1);
  EXPECT_EQ(h.rs.LStTabelle, 1);
  EXPECT_TRUE(h.lohn.VorPausch(1).value());
  EXPECT_EQ(h.rs.BeitrSatzRV, 0.0f);
  EXPECT_EQ(h.rs.BeitrSatzAV, 0.0f);
  EXPECT_EQ(h.rs.BeitrSatzPV, 0.0f);
  EXPECT_EQ(h.lohn.RentBei.caption(), "0,00  €");
  EXPECT_EQ(h.lohn.ArbeitslosBei.caption(), "0,00  €");
  EXPECT_EQ(h.lohn.KrankBei.caption(), "219,00  €");
  EXPECT_EQ(h.rs.Geaendert, 1);

  Links(h, 0);
  EXPECT_EQ(h.rs.LStTabelle, 0);
  EXPECT_EQ(h.rs.BeitrSatzRV, 18.6f);
  EXPECT_EQ(h.rs.BeitrSatzAV, 2.6f);
  EXPECT_EQ(h.rs.BeitrSatzPV, 3.05f);
  EXPECT_EQ(h.lohn.RentBei.caption(), "279,00  €");
  EXPECT_EQ(h.lohn.ArbeitslosBei.caption(), "39,00  €");
}

TEST(KlassenKinder, RechtsSchaltetAlleBeitraegeAbUndLinksDieDesJahresWiederAn) {
  // Right press: civil servant, no social insurance, privately insured; the health scroll
  // bar shows 0 from 2009 and stays before. Left press: the year's rates again (2023: health
  // 14.6, pension 18.6, unemployment 2.6, care 3.05 until June, 3.4 from July; 2005 has the
  // rate the bar held, 13.5, and pension 19.5, unemployment 6.5, care 1.7).
  struct Fall {
    int16_t jahr, monat;
    int option;
    int16_t reglerRechts;
    float kv, rv, av, pv;
  };
  const Fall faelle[] = {
      {123, 1, 0, 0, 14.6f, 18.6f, 2.6f, 3.05f},
      {123, 7, 1, 0, 14.6f, 18.6f, 2.6f, 3.4f},
      {105, 3, 0, 135, 13.5f, 19.5f, 6.5f, 1.7f},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(::testing::Message() << "Jahr " << f.jahr << ", Monat " << f.monat);
    Hauptfenster h(f.jahr, f.monat);
    Klasse(h, 1);
    h.lohn.HBildlauf1.SetValue(135);  // before 2009 the bar sets the rate, 13.5
    Links(h, 0);
    h.rs.KVSatzVorjahr = 15.5f;
    h.rs.SVAutoModus = 1;

    h.lohn.VorPausch(f.option).MouseDown(platform::kRightButton);
    EXPECT_EQ(h.rs.BeamtenSVfrei, 2);
    EXPECT_TRUE(h.lohn.VorPausch(f.option).value());
    EXPECT_EQ(h.rs.LStTabelle, f.option);
    EXPECT_EQ(h.rs.SVPflicht, 0);
    EXPECT_EQ(h.rs.BeitrSatzKV, 0.0f);
    EXPECT_EQ(h.rs.BeitrSatzRV, 0.0f);
    EXPECT_EQ(h.rs.BeitrSatzAV, 0.0f);
    EXPECT_EQ(h.rs.BeitrSatzPV, 0.0f);
    EXPECT_EQ(h.rs.KnappZuschlagSatz, 0.0f);
    EXPECT_EQ(h.rs.KnappSatzAn, 0.0f);
    EXPECT_EQ(h.rs.PrivKVAktiv, 1);
    EXPECT_EQ(h.rs.KVSatzVorjahr, 0.0f);
    EXPECT_EQ(h.rs.KVSatzVorjahrMerk, 15.5f);
    EXPECT_FALSE(h.lohn.KVPLUSCmb.visible);
    EXPECT_EQ(h.lohn.HBildlauf1.value(), f.reglerRechts);
    if (f.jahr >= 110) {
      EXPECT_FALSE(h.lohn.PVP.visible);
    }
    if (f.jahr == 123 && f.monat >= 7) {
      EXPECT_FALSE(h.lohn.PflegeKinderCmb.visible);
    }
    EXPECT_EQ(h.rs.Geaendert, 1);

    Links(h, 0);
    EXPECT_EQ(h.rs.BeamtenSVfrei, 0);
    EXPECT_EQ(h.rs.LStTabelle, 0);
    EXPECT_EQ(h.rs.SVPflicht, 1);
    EXPECT_EQ(h.rs.PrivKVAktiv, 0);
    EXPECT_EQ(h.rs.SVAutoModus, 3);
    EXPECT_EQ(h.rs.RVSatzAn, 1.0f);
    EXPECT_EQ(h.rs.AVSatzAn, 1.0f);
    EXPECT_EQ(h.rs.PVSatzAn, 1.0f);
    EXPECT_EQ(h.rs.KnappSatzAn, 1.0f);
    EXPECT_EQ(h.rs.BeitrSatzKV, f.kv);
    EXPECT_EQ(h.rs.BeitrSatzRV, f.rv);
    EXPECT_EQ(h.rs.BeitrSatzAV, f.av);
    EXPECT_EQ(h.rs.BeitrSatzPV, f.pv);
    EXPECT_EQ(h.lohn.HBildlauf1.value(), f.jahr >= 109 ? 146 : 135);
    EXPECT_EQ(h.rs.KVSatzVorjahr, 15.5f);
    if (f.jahr >= 110) {
      EXPECT_TRUE(h.lohn.PVP.visible);
    }
    if (f.jahr >= 115) {
      EXPECT_TRUE(h.lohn.KVPLUSCmb.visible);
    }
    if (f.jahr == 123 && f.monat >= 7) {
      EXPECT_TRUE(h.lohn.PflegeKinderCmb.visible);
    }
  }
}

TEST(KlassenKinder, LinksGiltAbZweitausendneunDerGesetzlicheKrankenSatz) {
  // The general rate fixed by law, whatever the bar showed: 2009 January-June 14.6, July
  // 2009 to 2010 14.0, from 2011 14.6; pensioners drawing the old-age pension 0.6 points
  // less and no pension or unemployment contributions.
  struct Fall {
    int16_t jahr, monat;
    bool rentner;
    float kv;
    int16_t regler;
  };
  const Fall faelle[] = {
      {109, 6, false, 14.6f, 146}, {109, 7, false, 14.0f, 140}, {110, 1, true, 13.4f, 134},
      {111, 1, true, 14.0f, 140},  {123, 1, false, 14.6f, 146},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(::testing::Message() << "Jahr " << f.jahr << ", Monat " << f.monat << (f.rentner ? ", Rentner" : ""));
    Hauptfenster h(f.jahr, f.monat);
    Klasse(h, 1);
    h.rs.Alter64 = f.rentner ? 1 : 0;
    h.rs.AltersrentenBezug = f.rentner ? 1 : 0;
    h.lohn.VorPausch(0).MouseDown(platform::kRightButton);
    Links(h, 0);
    EXPECT_EQ(h.rs.BeitrSatzKV, f.kv);
    EXPECT_EQ(h.lohn.HBildlauf1.value(), f.regler);
    const float an = f.rentner ? 0.0f : 1.0f;
    EXPECT_EQ(h.rs.RVSatzAn, an);
    EXPECT_EQ(h.rs.AVSatzAn, an);
    EXPECT_EQ(h.rs.KnappSatzAn, an);
    if (f.rentner) {
      EXPECT_EQ(h.rs.BeitrSatzRV, 0.0f);
      EXPECT_EQ(h.rs.BeitrSatzAV, 0.0f);
    }
  }
}

TEST(KlassenKinder, DiePflegeKinderlisteKommtLinksNurOhneKinderlosenzuschlag) {
  Hauptfenster h(123, 8);
  Klasse(h, 1);
  h.lohn.VorPausch(0).MouseDown(platform::kRightButton);
  ASSERT_FALSE(h.lohn.PflegeKinderCmb.visible);
  h.rs.PVKinderlosZuschlag = 1;
  Links(h, 0);
  EXPECT_FALSE(h.lohn.PflegeKinderCmb.visible);
}

// ---- Hints ----------------------------------------------------------------------------------

TEST(KlassenKinder, HinweiseInDerStatuszeile) {
  struct Fall {
    const char* name;
    int16_t jahr;
    bool konstanterSatz;
    std::function<void(Lohn&)> ueber;
    const char* text;
  };
  const Fall faelle[] = {
      {"Klasse 1", 123, false, [](Lohn& l) { l.Steuerklasse(1).MouseMove(); },
       "z. B. Ledige oder Verheiratete mit nur einem Einkommen, wenn Ehegatte nicht einkommensteuerpflichtig"},
      {"Klasse 2 bis 2003", 103, false, [](Lohn& l) { l.Steuerklasse(2).MouseMove(); }, "Alleinerziehende mit Kindern"},
      {"Klasse 2 ab 2004", 104, false, [](Lohn& l) { l.Steuerklasse(2).MouseMove(); },
       "echte Alleinerziehende mit Kindern (nur ein Erwachsener im Haushalt)"},
      {"Klasse 3", 123, false, [](Lohn& l) { l.Steuerklasse(3).MouseMove(); },
       "z.B. bei Doppelverdienern für den >60% verdienenden; oder wenn Ehegatte steuerpfltg. ohne Einkommen"},
      {"Klasse 4", 123, false, [](Lohn& l) { l.Steuerklasse(4).MouseMove(); },
       "z. B. doppelverdienende Verheiratete mit etwa gleich hohem Einkommen"},
      {"Klasse 5", 123, false, [](Lohn& l) { l.Steuerklasse(5).MouseMove(); },
       "z. B. bei verheirateten Doppelverdienern für den weniger verdienenden (< 40% des Gesamteinkommens)"},
      {"Klasse 6", 123, false, [](Lohn& l) { l.Steuerklasse(6).MouseMove(); },
       "z. B. bei zweitem oder weiterem Arbeitsverhältnis mit Lohnsteuerkarte"},
      {"Klassenrahmen", 123, false, [](Lohn& l) { l.Steuerklassenwahl.MouseMove(); },
       "Siehe Lohnsteuerkarte - Doppelklick für konstanten Steuersatz, auch Null."},
      {"Klassenrahmen, konstanter Satz", 123, true, [](Lohn& l) { l.Steuerklassenwahl.MouseMove(); },
       "Doppelklick zum Einschalten der Lohnsteuerklassen"},
      {"Kinderrahmen", 123, false, [](Lohn& l) { l.Kinderfreibetraegewahl.MouseMove(); }, "Siehe Lohnsteuerkarte!"},
      {"Kinderfreibeträge", 123, false, [](Lohn& l) { l.Kinderfreibetraege.MouseMove(); },
       "Kinderfreibeträge werden bei der Lohnsteuerberechnung nicht berücksichtigt!"},
      {"Kindergeld", 123, false, [](Lohn& l) { l.Kindgeldwahl.MouseMove(); },
       "Lohnsteuerberechnung immer ohne Kinderfreibeträge! Familienleistungsausgleich erfolgt über das "
       "Kindergeld!"},
      {"allgemeine", 123, false, [](Lohn& l) { l.VorPausch(0).MouseMove(); },
       "Arbeitnehmer mit gesetzlicher Rentenversicherungspflicht  -  Klick rechts für SV-Werte NULL"},
      {"besondere", 123, false, [](Lohn& l) { l.VorPausch(1).MouseMove(); },
       "Arbeitnehmer ohne Rentenversicherungspflicht: z. B. Beamte, GS/GF  -  Klick rechts für SV-Werte NULL"},
      {"allgemeine, konstanter Satz", 123, true, [](Lohn& l) { l.VorPausch(0).MouseMove(); },
       "Klick rechts für SV-Werte NULL --- Klick links für Vorgabe-Beitragssätze!"},
      {"besondere, konstanter Satz", 123, true, [](Lohn& l) { l.VorPausch(1).MouseMove(); },
       "Klick rechts für SV-Werte NULL --- Klick links für Vorgabe-Beitragssätze!"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h(f.jahr, 1);
    if (f.konstanterSatz) h.lohn.mnuAnfSteu_Click();
    h.lohn.lblStatus.SetCaption("");
    f.ueber(h.lohn);
    EXPECT_EQ(h.lohn.lblStatus.caption(), f.text);
  }
}

TEST(KlassenKinder, FesteHinweiseDerFelder) {
  Hauptfenster h;
  EXPECT_EQ(h.lohn.MehrKind.hint, "Anzahl nicht begrenzt, ggf. erfolgt Rundung auf --,5.");
  EXPECT_EQ(h.lohn.ZTAB.hint, "Zur Freistellung des Existenzminimums.");
  EXPECT_EQ(h.lohn.Sorge.hint, "Art der zu verwendenden Lohnsteuertabelle!");
}

}  // namespace
}  // namespace tarvex::mainwindow
