#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::mainwindow {
namespace {

using platform::Currency;
using platform::InputAnswer;
using platform::Variant;
using testing::Hauptfenster;
using testing::Protokoll;

const std::string kUngueltig = "Bitte geben Sie eine gültige Zahl ein!";

std::vector<std::string> Meldungen(const Hauptfenster& h) {
  std::vector<std::string> texte;
  for (const auto& m : h.dienste.messages.shown) texte.push_back(m.prompt);
  return texte;
}

// ---- Constant-rate mode ----------------------------------------------------------------------

TEST(Anfangssteuer, EinschaltenZeigtDenSatzDesJahres) {
  struct Fall {
    int16_t jahr;
    const char* feld;
  };
  // The rate x 100 as a single in plain text with the decimal comma.
  const Fall faelle[] = {
      {92, "19 %"},    {95, "19 %"},    {96, "25,9 %"}, {97, "25,9 %"}, {98, "25,9 %"}, {99, "23,9 %"}, {100, "22,9 %"},
      {101, "19,9 %"}, {103, "19,9 %"}, {104, "16 %"},  {105, "15 %"},  {108, "15 %"},  {109, "14 %"},  {123, "14 %"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.jahr);
    Hauptfenster h(f.jahr);
    h.lohn.mnuAnfSteu_Click();
    EXPECT_EQ(h.rs.AnfSteuAktiv, -1);
    EXPECT_EQ(h.lohn.Anfangsfeld.caption(), f.feld);
  }
}

TEST(Anfangssteuer, FensterImModusUndDanach) {
  Hauptfenster h;  // 2023: the factor field exists
  h.lohn.Steuerklassenwahl.DblClick();
  EXPECT_TRUE(h.lohn.Anfangsfeld.visible);
  EXPECT_TRUE(h.lohn.OhnSol.visible);
  EXPECT_EQ(h.lohn.OhnSol.value(), 0);
  EXPECT_FALSE(h.lohn.Kinderfreibetraegewahl.visible);
  EXPECT_FALSE(h.lohn.ZTAB.visible);
  EXPECT_FALSE(h.lohn.Faktorverf.visible);
  EXPECT_TRUE(h.lohn.mnuAnfSteu.checked);
  EXPECT_EQ(h.lohn.Steuerklassenwahl.caption, "Steuersatz");
  for (int i = 1; i <= 6; ++i) EXPECT_FALSE(h.lohn.Steuerklasse(i).visible) << i;
  EXPECT_FLOAT_EQ(h.rs.AnfSteuSatz, 0.14f);

  h.lohn.Steuerklassenwahl.DblClick();
  EXPECT_EQ(h.rs.AnfSteuAktiv, 0);
  EXPECT_FALSE(h.lohn.Anfangsfeld.visible);
  EXPECT_FALSE(h.lohn.OhnSol.visible);
  EXPECT_EQ(h.lohn.OhnSol.value(), 1);
  EXPECT_TRUE(h.lohn.Kinderfreibetraegewahl.visible);
  EXPECT_TRUE(h.lohn.Faktorverf.visible);
  EXPECT_FALSE(h.lohn.mnuAnfSteu.checked);
  EXPECT_EQ(h.lohn.Steuerklassenwahl.caption, "Steuerklasse");
  for (int i = 1; i <= 6; ++i) EXPECT_TRUE(h.lohn.Steuerklasse(i).visible) << i;
}

TEST(Anfangssteuer, FaktorfeldErstAb2010) {
  Hauptfenster h(109);
  h.lohn.mnuAnfSteu_Click();
  h.lohn.mnuAnfSteu_Click();
  EXPECT_FALSE(h.lohn.Faktorverf.visible);
}

// The tax-card amount of either sign: an allowance, or an amount added to the pay.
TEST(Anfangssteuer, FreibetragWirdGeparktUndZurueckgegeben) {
  struct Fall {
    float jahr;
    const char* feld;
  };
  for (const Fall& f : {Fall{1200.0f, "1200  €"}, Fall{-960.0f, "-960  €"}}) {
    SCOPED_TRACE(f.feld);
    Hauptfenster h;
    h.rs.JahresFreibetrag = f.jahr;
    h.lohn.mnuAnfSteu_Click();
    EXPECT_EQ(h.rs.JahresFreibetrag, 0.0f);
    EXPECT_EQ(h.rs.JahresFreibetragGemerkt, f.jahr);
    EXPECT_EQ(h.lohn.SonstFreiBetrag.caption(), "0  €");
    h.lohn.mnuAnfSteu_Click();
    EXPECT_EQ(h.rs.JahresFreibetrag, f.jahr);
    EXPECT_EQ(h.lohn.SonstFreiBetrag.caption(), f.feld);
    // The parked value stays for the next time.
    EXPECT_EQ(h.rs.JahresFreibetragGemerkt, f.jahr);
  }
}

// An amount typed while the mode applies replaces the parked one: it is parked too (the mode
// computes without it, as a profile saved in the mode and reopened does), and the mode's end
// puts it back, not the one before. The prompt offers the amount stated, 1.200 / 12 = 100.
// January 2023, 3.000 €: the mode's wage tax 3.000 x 14 % = 420,00 stays.
TEST(Anfangssteuer, ImModusGetippterBetragErsetztDenGeparkten) {
  Hauptfenster h;
  h.lohn.GeldEingabe.SetValue(3000);
  h.rs.JahresFreibetrag = 1200;
  h.lohn.mnuAnfSteu_Click();
  ASSERT_EQ(h.lohn.Steuern.caption(), "420,00  €");
  h.dienste.inputs.answers.push_back({"-80"});
  h.lohn.SonstFreiBetrag_Click();
  ASSERT_EQ(h.dienste.inputs.asked.size(), 1u);
  EXPECT_EQ(h.dienste.inputs.asked[0].defaultText, "100");
  EXPECT_EQ(h.rs.JahresFreibetrag, 0.0f);
  EXPECT_EQ(h.rs.JahresFreibetragGemerkt, -960.0f);
  EXPECT_EQ(h.lohn.SonstFreiBetrag.caption(), "0  €");
  EXPECT_EQ(h.lohn.Steuern.caption(), "420,00  €");
  EXPECT_EQ(h.rs.Geaendert, 1);
  h.lohn.mnuAnfSteu_Click();
  EXPECT_EQ(h.rs.JahresFreibetrag, -960.0f);
  EXPECT_EQ(h.lohn.SonstFreiBetrag.caption(), "-960  €");
}

TEST(Anfangssteuer, FreibetragEinesDMJahres) {
  // 1997: the rate 25.9 % of 1996-1998, and the allowance shown whole in DM.
  Hauptfenster h(97);
  h.rs.JahresFreibetrag = 1200;
  h.lohn.mnuAnfSteu_Click();
  EXPECT_FLOAT_EQ(h.rs.AnfSteuSatz, 0.259f);
  EXPECT_EQ(h.rs.JahresFreibetrag, 0.0f);
  EXPECT_EQ(h.rs.JahresFreibetragGemerkt, 1200.0f);
  EXPECT_EQ(h.lohn.SonstFreiBetrag.caption(), "0 DM");
  h.lohn.mnuAnfSteu_Click();
  EXPECT_EQ(h.rs.JahresFreibetrag, 1200.0f);
  EXPECT_EQ(h.lohn.SonstFreiBetrag.caption(), "1200 DM");
}

TEST(Anfangssteuer, OhneGeparktenFreibetragBleibtDerFreibetrag) {
  Hauptfenster h;
  h.rs.AnfSteuAktiv = -1;  // as a profile read in the mode sets it, with nothing parked
  h.rs.JahresFreibetrag = 600;
  h.rs.JahresFreibetragGemerkt = 0;
  h.lohn.mnuAnfSteu_Click();
  EXPECT_EQ(h.rs.AnfSteuAktiv, 0);
  EXPECT_EQ(h.rs.JahresFreibetrag, 600.0f);
  EXPECT_EQ(h.lohn.SonstFreiBetrag.caption(), "600  €");
}

// ---- Own constant rate -----------------------------------------------------------------------

TEST(Anfangsfeld, EigenerSatz) {
  struct Fall {
    const char* antwort;
    float satz;
    const char* feld;
  };
  const Fall faelle[] = {
      {"25,5", 0.255f, "25,5 %"},  // 25,5 / 100
      {"0", 0.0f, "0 %"},
      {"100", 1.0f, "100 %"},  // the most a rate can be
      {"7", 0.07f, "7 %"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.antwort);
    Hauptfenster h;
    h.lohn.GeldEingabe.SetValue(3000);
    h.lohn.mnuAnfSteu_Click();
    h.dienste.inputs.answers.push_back({f.antwort});
    h.lohn.Anfangsfeld.Click();
    ASSERT_EQ(h.dienste.inputs.asked.size(), 1u);
    EXPECT_EQ(h.dienste.inputs.asked[0].title, "Konstanter Steuersatz");
    EXPECT_EQ(h.dienste.inputs.asked[0].prompt,
              "Bitte geben Sie einen vom Anfangssteuersatz abweichenden konstanten Steuersatz in % ein!\n\n"
              "(Zurück zum Anfangssteuersatz durch Wechsel des Berechnungsjahres)");
    EXPECT_EQ(h.dienste.inputs.asked[0].defaultText, "14");
    EXPECT_FLOAT_EQ(h.rs.AnfSteuSatz, f.satz);
    EXPECT_EQ(h.lohn.Anfangsfeld.caption(), f.feld);
    EXPECT_TRUE(h.dienste.messages.shown.empty());
  }
}

TEST(Anfangsfeld, SatzNullMachtDieLohnsteuerNull) {
  Hauptfenster h;
  h.lohn.GeldEingabe.SetValue(3000);
  h.lohn.mnuAnfSteu_Click();
  h.dienste.inputs.answers.push_back({"0"});
  h.lohn.Anfangsfeld.Click();
  // 0 % of any pay is 0.
  EXPECT_EQ(h.lohn.Steuern.caption(), "0,00  €");
}

TEST(Anfangsfeld, AbgelehnteAntwortenAendernNichts) {
  struct Fall {
    const char* name;
    std::vector<InputAnswer> antworten;
    std::vector<std::string> meldungen;
  };
  const Fall faelle[] = {
      {"Abbrechen", {{"", true}}, {}},
      {"leer", {{""}}, {}},
      {"Buchstaben", {{"zehn"}, {"", true}}, {kUngueltig}},
      {"zweites Dezimalzeichen", {{"1,2,3"}, {"", true}}, {kUngueltig}},
      {"eingefügt negativ", {{"-5"}, {"", true}}, {kUngueltig}},
      {"Exponent", {{"1e1"}, {"", true}}, {kUngueltig}},
      {"Prozentzeichen", {{"20 %"}, {"", true}}, {kUngueltig}},
      {"über 100", {{"150"}, {"", true}}, {kUngueltig}},
      {"knapp über 100", {{"100,01"}, {"", true}}, {kUngueltig}},
      {"Überlauf", {{"99999999999999999999999999"}, {"", true}}, {kUngueltig}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h;
    h.lohn.mnuAnfSteu_Click();
    for (const InputAnswer& a : f.antworten) h.dienste.inputs.answers.push_back(a);
    h.lohn.Anfangsfeld.Click();
    EXPECT_EQ(h.dienste.inputs.asked.size(), f.antworten.size());
    EXPECT_EQ(Meldungen(h), f.meldungen);
    EXPECT_FLOAT_EQ(h.rs.AnfSteuSatz, 0.14f);
    EXPECT_EQ(h.lohn.Anfangsfeld.caption(), "14 %");
  }
}

// ---- The factor field --------------------------------------------------------------------------

struct Faktorfall {
  const char* getippt;
  const char* text;  // the field afterwards
  double faktor;     // FaktorverfWert afterwards
  bool meldung;      // "Faktor kann nicht größer als 1 sein!..."
};

TEST(Faktorverf, TexteImFeld) {
  const Faktorfall faelle[] = {
      {"0,5", "0,5", 0.5, false},
      {"0,755", "0,755", 0.755, false},
      {"1", "1", 1.0, false},
      {",9", ",9", 0.9, false},
      // 0 is no factor (§ 39f EStG: above 0): it counts as 1, as a profile's 0 is read.
      {"0", "0", 1.0, false},
      // Emptied: "1" once the box is left (below); while typing the factor stays.
      {"", "", 0.8, false},
      // Above 1: the message, then "1,000".
      {"1,5", "1,000", 1.0, true},
      {"1.000", "1,000", 1.0, true},  // grouped: one thousand
      {"99999999999999999999999", "1,000", 1.0, true},
  };
  for (const Faktorfall& f : faelle) {
    SCOPED_TRACE(std::string("\"") + f.getippt + "\"");
    Hauptfenster h;
    h.lohn.Steuerklasse(4).SetValue(true);
    h.lohn.Faktorverf.SetText("0,8");
    h.dienste.messages.shown.clear();
    h.lohn.Faktorverf.SetText(f.getippt);
    EXPECT_EQ(h.lohn.Faktorverf.text(), f.text);
    EXPECT_DOUBLE_EQ(h.rs.FaktorverfWert, f.faktor);
    if (f.meldung) {
      ASSERT_EQ(h.dienste.messages.shown.size(), 1u);
      EXPECT_EQ(h.dienste.messages.shown[0].prompt, "Faktor kann nicht größer als 1 sein! Bitte korrekt eingeben!");
      EXPECT_EQ(h.dienste.messages.shown[0].title, "Korrektur wird verlangt!");
      EXPECT_EQ(h.dienste.messages.shown[0].style, platform::msg::kCritical);
      // The replaced text is selected for typing over it.
      EXPECT_EQ(h.lohn.Faktorverf.selStart, 0);
      EXPECT_EQ(h.lohn.Faktorverf.selLength, 5);
    } else {
      EXPECT_TRUE(h.dienste.messages.shown.empty());
    }
  }
}

// A text that no further typing makes a factor (a second separator, a pasted negative, an
// exponent, letters) is refused at once: the message, and the factor in force shows again,
// selected for typing over it.
TEST(Faktorverf, KeinZahlwertWirdAbgewiesen) {
  for (const char* text : {"abc", "0,5,1", "-0,5", "1e-1", "x"}) {
    SCOPED_TRACE(text);
    Hauptfenster h;
    h.lohn.Steuerklasse(4).SetValue(true);
    h.lohn.Faktorverf.SetText("0,8");
    h.dienste.messages.shown.clear();
    h.lohn.Faktorverf.SetText(text);
    ASSERT_EQ(h.dienste.messages.shown.size(), 1u);
    EXPECT_EQ(h.dienste.messages.shown[0].prompt, "Bitte geben Sie eine gültige Zahl ein!");
    EXPECT_EQ(h.lohn.Faktorverf.text(), "0,8");
    EXPECT_DOUBLE_EQ(h.rs.FaktorverfWert, 0.8);
    EXPECT_EQ(h.lohn.Faktorverf.selStart, 0);
    EXPECT_EQ(h.lohn.Faktorverf.selLength, 3);
  }
}

TEST(Faktorverf, EinGeleertesFeldIstBeimVerlassenEins) {
  Hauptfenster h;
  h.lohn.Steuerklasse(4).SetValue(true);
  h.lohn.Faktorverf.SetText("0,8");
  h.lohn.Faktorverf.SetText("");
  h.lohn.Faktorverf.Validate();
  EXPECT_EQ(h.lohn.Faktorverf.text(), "1");
  EXPECT_DOUBLE_EQ(h.rs.FaktorverfWert, 1.0);
  EXPECT_TRUE(h.dienste.messages.shown.empty());
}

TEST(Faktorverf, GiltInKlasseVierAb2010) {
  struct Fall {
    int16_t jahr;
    int16_t klasse;
    double faktor;  // what the computation keeps of a typed 0,5
  };
  const Fall faelle[] = {{123, 4, 0.5}, {110, 4, 0.5}, {109, 4, 1.0}, {123, 1, 1.0}, {123, 3, 1.0}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.jahr) + " Klasse " + std::to_string(f.klasse));
    Hauptfenster h(f.jahr);
    h.lohn.Steuerklasse(f.klasse).SetValue(true);
    h.lohn.Faktorverf.SetText("0,5");
    EXPECT_DOUBLE_EQ(h.rs.FaktorverfWert, f.faktor);
  }
}

// A factor of 0 is none: class IV is taxed as with the factor 1, as the profile saved with it is
// read (once the window taxed 0,00 where the reopened profile taxed the pay).
TEST(Faktorverf, FaktorNullIstKeinFaktor) {
  Hauptfenster h;
  h.lohn.Steuerklasse(4).SetValue(true);
  h.lohn.GeldEingabe.SetValue(4000);
  const std::string mitEins = h.lohn.Steuern.caption();
  ASSERT_NE(mitEins, "0,00  €");  // with the factor 1 the pay is taxed
  h.lohn.Faktorverf.SetText("0");
  EXPECT_EQ(h.lohn.Steuern.caption(), mitEins);
  h.lohn.Faktorverf.LostFocus();
  EXPECT_EQ(h.lohn.Faktorverf.text(), "1,000");
}

TEST(Faktorverf, TastenFokusUndVerlassen) {
  Hauptfenster h;
  h.lohn.Steuerklasse(4).SetValue(true);
  h.lohn.Faktorverf.GotFocus();
  EXPECT_EQ(h.lohn.Faktorverf.selStart, 0);
  EXPECT_EQ(h.lohn.Faktorverf.selLength, 5);  // "1,000"
  // Typed over the selection: digits and the decimal comma pass, the rest is swallowed.
  for (char c : std::string("0a.,-7e5")) h.lohn.Faktorverf.TypeKey(c);
  EXPECT_EQ(h.lohn.Faktorverf.text(), "0,75");
  h.lohn.Faktorverf.TypeKey(8);  // backspace
  EXPECT_EQ(h.lohn.Faktorverf.text(), "0,7");
  h.lohn.Faktorverf.LostFocus();
  EXPECT_EQ(h.lohn.Faktorverf.text(), "0,7");
  EXPECT_DOUBLE_EQ(h.rs.FaktorverfWert, 0.7);
}

// ---- Tax class after a profile is read -------------------------------------------------------

TEST(Klassenwahl, SetztKlasseSoliBezeichnungUndKrankensatz) {
  struct Fall {
    int16_t klasse;
    float kvSatz;
    int16_t balken;  // the rate x 10, a half to the even neighbour
  };
  const Fall faelle[] = {{3, 13.7f, 137}, {5, 14.25f, 142}, {2, 14.75f, 148}, {6, 12.0f, 120}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.klasse);
    Hauptfenster h(105);  // before 2009 the health rate's bar is free
    h.rs.LStKlasse = f.klasse;
    h.rs.BeitrSatzKV = f.kvSatz;
    h.lohn.Bezeichnung22.SetCaption("");
    h.lohn.Klassenwahl_setzen();
    EXPECT_TRUE(h.lohn.Steuerklasse(f.klasse).value());
    EXPECT_EQ(h.rs.LStKlasse, f.klasse);
    EXPECT_EQ(h.lohn.Bezeichnung22.caption(), "Solidaritätszuschlag:");
    EXPECT_EQ(h.lohn.HBildlauf1.value(), f.balken);
  }
}

// ---- Panels and the icon that forward to the toolbar ----------------------------------------

TEST(Verweisfelder, KlicksUndEuroanzeige) {
  struct Fall {
    const char* name;
    std::function<void(Lohn&)> aktion;
    const char* normal;  // what it opens without the euro display
    const char* euro;    // and while it is on
  };
  const Fall faelle[] = {
      {"AlterWert", [](Lohn& l) { l.AlterWert.Click(); }, "Op_zeigen(4, Altersentlastung und Versorgungsbezüge)", ""},
      {"ArbeitslosBei links", [](Lohn& l) { l.ArbeitslosBei.MouseDown(platform::kLeftButton); },
       "Op_zeigen(0, Sozialversicherungen)", ""},
      {"ArbeitslosBei rechts", [](Lohn& l) { l.ArbeitslosBei.MouseDown(platform::kRightButton); }, "Aufrufen(Form3, 0)",
       ""},
      {"ArbeitslosBei Mitte", [](Lohn& l) { l.ArbeitslosBei.MouseDown(platform::kMiddleButton); }, "", ""},
      {"Einmal(0)", [](Lohn& l) { l.Einmal(0).Click(); }, "Op_zeigen(1, Einmalzahlungen 2023)",
       "Op_zeigen(1, Einmalzahlungen 2023)"},
      {"Einmal(6)", [](Lohn& l) { l.Einmal(6).Click(); }, "Op_zeigen(1, Einmalzahlungen 2023)",
       "Op_zeigen(1, Einmalzahlungen 2023)"},
  };
  for (const Fall& f : faelle) {
    for (const bool euro : {false, true}) {
      SCOPED_TRACE(std::string(f.name) + (euro ? " mit Euroanzeige" : ""));
      Hauptfenster h;
      h.rs.EuroAnzeige = euro ? -1 : 0;
      const Protokoll p(h);
      f.aktion(h.lohn);
      EXPECT_EQ(p.Gelesen(), euro ? f.euro : f.normal);
      for (int i = 0; i <= 25; ++i) EXPECT_FALSE(h.lohn.Button(i).value()) << i;  // released again
    }
  }
}

// The icon does what the toolbar's info button does, also during the euro display.
TEST(Verweisfelder, SymbolWieInfoKnopf) {
  for (const bool euro : {false, true}) {
    SCOPED_TRACE(euro ? "mit Euroanzeige" : "ohne");
    Hauptfenster knopf;
    const Protokoll vomKnopf(knopf);
    knopf.lohn.Knopf_druecken(9);
    Hauptfenster symbol;
    symbol.rs.EuroAnzeige = euro ? -1 : 0;
    const Protokoll vomSymbol(symbol);
    symbol.lohn.Anzeige1.Click();
    EXPECT_FALSE(vomSymbol.Gelesen().empty());
    EXPECT_EQ(vomSymbol.Gelesen(), vomKnopf.Gelesen());
    EXPECT_FALSE(symbol.lohn.Button(9).value());
  }
}

TEST(Verweisfelder, RechtsklickAufArbeitslosAuchBeiBruttoNull) {
  Hauptfenster h;
  ASSERT_EQ(h.lohn.GeldEingabe.value(), 0);
  const Protokoll p(h);
  h.lohn.ArbeitslosBei.MouseDown(platform::kRightButton);
  EXPECT_EQ(p.Gelesen(), "Aufrufen(Form3, 0)");
}

// ---- Employee or employer; percentages ---------------------------------------------------------

TEST(Arbeitgebersicht, JederKlickWechseltDieSicht) {
  Hauptfenster h;
  h.lohn.Command1.SetCaption("&Arbeitgeber");  // as the start-up writes it
  h.lohn.NettoE.SetVisible(true);
  h.lohn.NettoP.SetVisible(false);
  h.lohn.NettoE.SetCaption("1.950,00  €");
  h.lohn.NettoP.SetCaption("3.600,00  €");

  h.lohn.Command1.Click();
  EXPECT_EQ(h.lohn.Command1.caption, "Arbeitnehmer");
  EXPECT_EQ(h.lohn.Bezeichnung16.caption(), "Personalkosten:");
  EXPECT_TRUE(h.lohn.NettoP.visible);
  EXPECT_FALSE(h.lohn.NettoE.visible);

  h.lohn.Command1.Click();
  EXPECT_EQ(h.lohn.Command1.caption, "Arbeitgeber");
  EXPECT_EQ(h.lohn.Bezeichnung16.caption(), "Auszahlung:");
  EXPECT_FALSE(h.lohn.NettoP.visible);
  EXPECT_TRUE(h.lohn.NettoE.visible);
  // Nothing is recomputed: the panels keep their texts.
  EXPECT_EQ(h.lohn.NettoE.caption(), "1.950,00  €");
  EXPECT_EQ(h.lohn.NettoP.caption(), "3.600,00  €");
}

TEST(Arbeitgebersicht, NichtWaehrendDerEuroanzeige) {
  Hauptfenster h;
  h.lohn.Command1.SetCaption("Arbeitgeber");
  h.lohn.NettoE.SetVisible(true);
  h.lohn.NettoP.SetVisible(false);
  h.rs.EuroAnzeige = -1;
  h.lohn.Command1.Click();
  EXPECT_EQ(h.lohn.Command1.caption, "Arbeitgeber");
  EXPECT_TRUE(h.lohn.NettoE.visible);
  EXPECT_FALSE(h.lohn.NettoP.visible);
}

TEST(Tortenprozente, FolgenDemKaestchen) {
  Hauptfenster h;
  h.lohn.Check1.SetValue(1);
  EXPECT_EQ(h.lohn.ProzentAnzeige, 1);
  h.lohn.Check1.SetValue(0);
  EXPECT_EQ(h.lohn.ProzentAnzeige, 0);
}

// ---- The linked gross --------------------------------------------------------------------------

TEST(VerknuepftesBrutto, WirdUebernommen) {
  struct Fall {
    const char* text;
    int16_t ganze, hundertstel;
    double eingabe;
    const char* panel;
    Currency bruttoMonat;
    std::vector<std::string> meldungen;
  };
  const std::string regler = "Bei Betätigung des Reglers springt der eingegebene Wert zurück!";
  const Fall faelle[] = {
      {"1234,56", 1234, 56, 1234.56, "1.234,56  €", Currency::FromRaw(12345600), {}},
      {"1.234,5", 1234, 50, 1234.5, "1.234,50  €", Currency::FromRaw(12345000), {}},
      {"30000,99", 30000, 99, 30000.99, "30.000,99  €", Currency::FromRaw(300009900), {}},
      // Above the bars: they keep their values, the computation takes the linked 30001.
      {"30001", 0, 0, 30001.0, "30.001,00  €", Currency::FromInt(30001), {regler}},
      {"99999,99", 0, 0, 99999.99, "99.999,99  €", Currency::FromRaw(999999900), {regler}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    Hauptfenster h;
    h.rs.Geaendert = 0;
    h.lohn.DDE.SetText(f.text);
    EXPECT_EQ(h.lohn.GeldEingabe.value(), f.ganze);
    EXPECT_EQ(h.lohn.PfgEingabe.value(), f.hundertstel);
    EXPECT_EQ(h.rs.BruttoEingabe, Variant(f.eingabe));
    EXPECT_EQ(h.lohn.BruttoEinkommen.caption(), f.panel);
    EXPECT_EQ(h.rs.BruttoMonat, f.bruttoMonat);
    EXPECT_EQ(Meldungen(h), f.meldungen);
    EXPECT_EQ(h.rs.Geaendert, 1);
  }
}

// A refused linked gross leaves the previous one in force.
TEST(VerknuepftesBrutto, AbgelehnteTexteAendernNichts) {
  struct Fall {
    const char* text;
    const char* meldung;  // nullptr: none
  };
  const char* zuHoch = "Maximal ist Eingabe von 99.999,99  € möglich!!";
  const Fall faelle[] = {
      {"100000", zuHoch},
      {"99999999999999999999999999", zuHoch},
      {"zweitausend", "Bitte geben Sie eine gültige Zahl ein!"},
      {"12,3,4", "Bitte geben Sie eine gültige Zahl ein!"},
      {"-100", "Bitte geben Sie eine gültige Zahl ein!"},
      {"1e3", "Bitte geben Sie eine gültige Zahl ein!"},
      {"", nullptr},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    Hauptfenster h;
    h.lohn.GeldEingabe.SetValue(2100);
    h.lohn.DDE.SetText("unverändert");  // a text the box held before
    h.dienste.messages.shown.clear();
    h.rs.Geaendert = 0;
    h.lohn.DDE.SetText(f.text);
    EXPECT_EQ(h.lohn.GeldEingabe.value(), 2100);
    EXPECT_EQ(h.lohn.PfgEingabe.value(), 0);
    EXPECT_EQ(h.rs.BruttoEingabe, Variant(2100.0));
    EXPECT_EQ(h.lohn.BruttoEinkommen.caption(), "2.100,00  €");
    EXPECT_EQ(h.rs.BruttoMonat, Currency::FromInt(2100));
    EXPECT_EQ(h.rs.Geaendert, 0);
    if (f.meldung) {
      ASSERT_EQ(h.dienste.messages.shown.size(), 1u);
      EXPECT_EQ(h.dienste.messages.shown[0].prompt, f.meldung);
      EXPECT_EQ(h.dienste.messages.shown[0].title, "Brutto-Einkommen");
      EXPECT_EQ(h.dienste.messages.shown[0].style, platform::msg::kExclamation);
    } else {
      EXPECT_TRUE(h.dienste.messages.shown.empty());
    }
  }
}

// ---- The linked tax class ----------------------------------------------------------------------

TEST(VerknuepfteKlasse, GrenzenUndRundung) {
  struct Fall {
    const char* text;
    int16_t klasse;  // the option selected afterwards
    size_t meldungen;
  };
  // Halves go to the even neighbour: 2,5 is 2, 3,5 is 4. A text that is no number changes
  // nothing (the option shown stays), with the message unless it may still become one.
  const Fall faelle[] = {{"5", 5, 0},   {"9", 6, 0},   {"0", 1, 0},   {"-3", 1, 0},  {"2,5", 2, 0}, {"3,5", 4, 0},
                         {"6,4", 6, 0}, {"0,5", 1, 0}, {"abc", 1, 1}, {"1e1", 1, 1}, {"", 1, 0},    {"-", 1, 0}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    Hauptfenster h;
    h.lohn.Steuerklasse(3).SetValue(true);
    h.lohn.DDEStK.SetText("2");
    h.lohn.Steuerklasse(1).SetValue(true);  // the option shown differs from the class kept
    h.rs.LStKlasse = 3;
    h.dienste.messages.shown.clear();
    h.lohn.DDEStK.SetText(f.text);
    EXPECT_TRUE(h.lohn.Steuerklasse(f.klasse).value());
    EXPECT_EQ(h.dienste.messages.shown.size(), f.meldungen);
  }
}

}  // namespace
}  // namespace tarvex::mainwindow
