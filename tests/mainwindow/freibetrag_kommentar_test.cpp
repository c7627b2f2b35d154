/*
 * Drives the main window through its controls and checks the monthly further allowance, the ID and
 * comment texts, the status-line hints and the label that marks the low-wage rules. Each test
 * builds a fresh Hauptfenster, sets up its calculation state h.rs and the fake services, then
 * fires a click, key or mouse event. The effects are read back from that state, from the captions
 * and from the services' records of boxes asked and messages shown. Answers for the input box must
 * be queued before the click that asks for them. Vorbereiten belongs between setup and event,
 * since NeuBerechnet relies on the text it plants.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/rechnung/beschaeftigung.hpp"
#include "core/rechnung/minijob.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::mainwindow {
namespace {

using testing::Hauptfenster;
using testing::Protokoll;
namespace msg = platform::msg;

// NettoE is rewritten by every recomputation; this text shows whether one ran.
constexpr const char* kUnberuehrt = "unberührt";

// Brings both traces of an action to a known start: the change flag and the caption of NettoE.
// Setup that could set the flag or recompute must come before this call, or it would be counted as
// an effect of the event under test.
void Vorbereiten(Hauptfenster& h) {
  h.rs.Geaendert = 0;
  h.lohn.NettoE.SetCaption(kUnberuehrt);
}

// Meaningful only after Vorbereiten: without the planted text this returns true even when nothing
// was computed.
bool NeuBerechnet(const Hauptfenster& h) { return h.lohn.NettoE.caption() != kUnberuehrt; }

// ---- Further allowance ----------------------------------------------------------------------

TEST(FreibetragEingabe, NimmtDenMonatsbetragZwoelffachUndZeigtIhnGanz) {
  // Years count from 1900, so 110 is 2010 and 99 is 1999. Flags in the state use -1 for on and 0
  // for off, as euroAlsText does here.
  struct Fall {
    const char* name;
    int16_t jahr;
    int16_t euroAlsText;
    const char* eingabe;
    // A float, because EXPECT_EQ compares exactly with the stored single: 14814.72f is the same
    // rounded value, while the double 14814.72 would differ from it.
    float jahresFreibetrag;
    // The blanks belong to the expected text: two before the euro sign, one before DM, none before
    // EUR.
    const char* caption;
    const char* naechsteVorgabe;  // the next input box offers the yearly amount / 12
  };
  const Fall faelle[] = {
      // 100 x 12 = 1200.
      {"100 a month", 123, 0, "100", 1200.0f, "1200  €", "100"},
      // -50.5 x 12 = -606: an amount added back, accepted with its sign.
      {"add-back amount in 2010", 110, 0, "-50,5", -606.0f, "-606  €", "-50,5"},
      // 1234.56 x 12 = 14814.72; the panel shows the whole part 14814; the single
      // 14814.7197.. / 12 shows as 1234,56 with seven digits.
      {"grouped thousands", 123, 0, "1.234,56", 14814.72f, "14814  €", "1234,56"},
      // 99999.99 x 12 = 1199999.88, held as the single 1199999.875 (steps of 1/8 there);
      // whole part 1199999; / 12 = 99999.9896 -> single 99999.9921875 -> 99999,99.
      {"the largest allowance", 123, 0, "99999,99", 1199999.875f, "1199999  €", "99999,99"},
      // Rounded down: Int(-1199999.875) = -1200000.
      {"the largest add-back amount", 123, 0, "-99999,99", -1199999.875f, "-1200000  €", "-99999,99"},
      // Before 2000 the prompt names no add-back amount, but a negative entry is taken.
      {"negative before 2000, DM", 99, 0, "-20", -240.0f, "-240 DM", "-20"},
      {"blanks around the number", 123, 0, " 7 ", 84.0f, "84  €", "7"},
      // 0.1 x 12 = 1.2, shown rounded down as 1.
      {"a tenth", 123, 0, "0,1", 1.2f, "1  €", "0,1"},
      {"EUR instead of the euro sign", 115, -1, "250", 3000.0f, "3000EUR", "250"},
      {"zero clears the allowance", 123, 0, "0", 0.0f, "0  €", "0"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h(f.jahr);
    h.rs.EuroAlsText = f.euroAlsText;
    // Starting from a non-zero amount lets the "0" row prove that a zero is stored and not treated
    // like an empty entry.
    h.rs.JahresFreibetrag = 2400;  // 200 a month before
    Vorbereiten(h);
    h.dienste.inputs.answers.push_back({f.eingabe, false});
    h.lohn.SonstFreiBetrag_Click();
    EXPECT_EQ(h.rs.JahresFreibetrag, f.jahresFreibetrag);
    EXPECT_EQ(h.lohn.SonstFreiBetrag.caption(), f.caption);
    EXPECT_EQ(h.rs.Geaendert, 1);
    EXPECT_TRUE(NeuBerechnet(h));
    EXPECT_TRUE(h.dienste.messages.shown.empty());

    // The second click is cancelled at once; it only serves to read the offer built from the
    // amount just stored, such as 1200 / 12 = "100".
    h.dienste.inputs.answers.push_back({"", true});
    h.lohn.SonstFreiBetrag_Click();
    // Must be an ASSERT, as the next two lines index both recorded boxes.
    ASSERT_EQ(h.dienste.inputs.asked.size(), 2u);
    EXPECT_EQ(h.dienste.inputs.asked[0].defaultText, "200");
    EXPECT_EQ(h.dienste.inputs.asked[1].defaultText, f.naechsteVorgabe);
  }
}

// The wording and the unit change in different years. From 100 (2000) on the prompt speaks of
// allowance or add-back amount, but the unit stays DM through 101; in the rows from 102 on,
// EuroAlsText chooses between the euro sign and EUR.
TEST(FreibetragEingabe, FrageNenntDieWaehrungDesJahres) {
  const std::string bisher =
      "Bitte geben Sie den zusätzlichen und auf Ihrer Lohnsteuerkarte eingetragenen und auf den Monat bezogenen "
      "Freibetrag in DM ein.";
  // Stops before the unit and keeps its trailing blank, so that each row can append its unit and
  // the closing words.
  const std::string ab2000 =
      "Bitte geben Sie den zusätzlichen und auf Ihrer Lohnsteuerkarte eingetragenen und auf den Monat bezogenen "
      "(+)Frei/(-)Hinzurechnungs- Betrag in ";
  struct Fall {
    int16_t jahr;
    int16_t euroAlsText;
    std::string prompt;
    const char* titel;
  };
  const Fall faelle[] = {
      {99, 0, bisher, "Eingabe Monats-Freibetrag"},
      {100, 0, ab2000 + "DM ein.", "Monats-Frei/Hinzurechnungsbetrag"},
      {101, -1, ab2000 + "DM ein.", "Monats-Frei/Hinzurechnungsbetrag"},  // DM decides before EUR
      {102, 0, ab2000 + "€ ein.", "Monats-Frei/Hinzurechnungsbetrag"},
      {115, -1, ab2000 + "EUR ein.", "Monats-Frei/Hinzurechnungsbetrag"},
      {115, 0, ab2000 + "€ ein.", "Monats-Frei/Hinzurechnungsbetrag"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.jahr);
    Hauptfenster h(f.jahr);
    h.rs.EuroAlsText = f.euroAlsText;
    h.dienste.inputs.answers.push_back({"", true});
    h.lohn.SonstFreiBetrag_Click();
    ASSERT_EQ(h.dienste.inputs.asked.size(), 1u);
    EXPECT_EQ(h.dienste.inputs.asked[0].prompt, f.prompt);
    EXPECT_EQ(h.dienste.inputs.asked[0].title, f.titel);
    EXPECT_EQ(h.dienste.inputs.asked[0].defaultText, "0");
  }
}

// A refused entry leads to the message and then back to the same box within one click. The
// dialogue ends with a valid number, an empty text or Cancel, so a test that queues a bad entry
// also has to queue an answer that ends it.
TEST(FreibetragEingabe, UngueltigeEingabeWirdGemeldetUndNeuErfragt) {
  struct Fall {
    const char* name;
    // Owns its text because the last row builds it at run time; a plain pointer into that
    // temporary string would dangle.
    std::string eingabe;
  };
  // The limit applies to the monthly amount before it is multiplied by 12: 99999,99 is accepted in
  // the test above, 99999,995 is refused here and so not rounded or cut to fit first. A point
  // counts only as a grouping separator with three digits behind it, so 1.00 is neither 1 nor 100.
  // The last entry, 10 to the power of 400, exceeds even the range of a double and must still end
  // in the ordinary message.
  const Fall faelle[] = {
      {"letters", "abc"},
      {"a letter after the digits", "12a"},
      {"a second decimal separator", "1,2,3"},
      {"a grouping separator after the decimals", "1,2.3"},
      {"a group of two digits", "1.00"},
      {"an exponent", "1e3"},
      {"an exponent, capital", "1E3"},
      {"a plus sign", "+5"},
      {"a minus sign behind", "5-"},
      {"two minus signs", "--5"},
      {"only a minus sign", "-"},
      {"a currency sign", "5 €"},
      {"one unit above the limit", "100000"},
      {"one unit below minus the limit", "-100000"},
      {"half a cent above the limit", "99999,995"},
      {"a number too long for any type", "1" + std::string(400, '0')},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h;
    h.rs.JahresFreibetrag = 2400;
    // Set by hand to fit the 2400 above, which gives the check for an unchanged caption a known
    // text.
    h.lohn.SonstFreiBetrag.SetCaption("2400  €");
    Vorbereiten(h);
    h.dienste.inputs.answers.push_back({f.eingabe, false});
    h.dienste.inputs.answers.push_back({"", true});  // the box asked again is cancelled
    h.lohn.SonstFreiBetrag_Click();

    ASSERT_EQ(h.dienste.messages.shown.size(), 1u);
    EXPECT_EQ(h.dienste.messages.shown[0].prompt, "Bitte geben Sie eine gültige Zahl ein!");
    EXPECT_EQ(h.dienste.messages.shown[0].title, "Monats-Frei/Hinzurechnungsbetrag");
    EXPECT_EQ(h.dienste.messages.shown[0].style, msg::kExclamation);
    ASSERT_EQ(h.dienste.inputs.asked.size(), 2u);
    EXPECT_EQ(h.dienste.inputs.asked[1].defaultText, "200");  // the same offer again
    // Nothing changed.
    EXPECT_EQ(h.rs.JahresFreibetrag, 2400.0f);
    EXPECT_EQ(h.lohn.SonstFreiBetrag.caption(), "2400  €");
    EXPECT_EQ(h.rs.Geaendert, 0);
    EXPECT_FALSE(NeuBerechnet(h));
  }
}

// The refused text must not spoil the retry: the second answer of the same click is stored, marks
// the profile changed and reaches the panel.
TEST(FreibetragEingabe, NachDerMeldungGiltDieRichtigeEingabe) {
  Hauptfenster h;
  Vorbereiten(h);
  h.dienste.inputs.answers.push_back({"fünfzig", false});
  h.dienste.inputs.answers.push_back({"50", false});
  h.lohn.SonstFreiBetrag_Click();
  EXPECT_EQ(h.dienste.messages.shown.size(), 1u);
  EXPECT_EQ(h.dienste.inputs.asked.size(), 2u);
  EXPECT_EQ(h.rs.JahresFreibetrag, 600.0f);  // 50 x 12
  EXPECT_EQ(h.lohn.SonstFreiBetrag.caption(), "600  €");
  EXPECT_EQ(h.rs.Geaendert, 1);
}

// An emptied box confirmed with OK counts as Cancel, not as zero and not as an invalid number.
// Clearing the allowance therefore takes an explicit 0.
TEST(FreibetragEingabe, AbbrechenOderLeerAendertNichts) {
  struct Fall {
    const char* name;
    platform::InputAnswer antwort;
  };
  const Fall faelle[] = {
      {"Cancel", {"", true}},
      {"OK with the box emptied", {"", false}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h;
    // -606 / 12 = -50.5, so the offer must carry the sign and a decimal comma.
    h.rs.JahresFreibetrag = -606;
    h.lohn.SonstFreiBetrag.SetCaption("-606  €");
    Vorbereiten(h);
    h.dienste.inputs.answers.push_back(f.antwort);
    h.lohn.SonstFreiBetrag_Click();
    EXPECT_EQ(h.dienste.inputs.asked.size(), 1u);
    EXPECT_EQ(h.dienste.inputs.asked[0].defaultText, "-50,5");
    EXPECT_TRUE(h.dienste.messages.shown.empty());
    EXPECT_EQ(h.rs.JahresFreibetrag, -606.0f);
    EXPECT_EQ(h.lohn.SonstFreiBetrag.caption(), "-606  €");
    EXPECT_EQ(h.rs.Geaendert, 0);
    EXPECT_FALSE(NeuBerechnet(h));
  }
}

// With EuroAnzeige on, both the panel and toolbar button 14 must stop before the input box is
// asked. A new way into the dialogue needs the same condition.
TEST(FreibetragEingabe, MitEuroanzeigeGeschiehtNichts) {
  Hauptfenster h;
  h.rs.EuroAnzeige = -1;
  Vorbereiten(h);
  h.lohn.SonstFreiBetrag.Click();
  h.lohn.Knopf_druecken(14);
  EXPECT_TRUE(h.dienste.inputs.asked.empty());
  EXPECT_EQ(h.rs.Geaendert, 0);
}

// Three triggers, one dialogue: each asks exactly once and stores 100 x 12 = 1200. A second box
// would show that a trigger fires the handler twice.
TEST(FreibetragEingabe, PanelSymbolknopfUndMenueFragenGleich) {
  struct Fall {
    const char* name;
    std::function<void(Hauptfenster&)> ausloesen;
  };
  const Fall faelle[] = {
      {"click on the panel", [](Hauptfenster& h) { h.lohn.SonstFreiBetrag.Click(); }},
      {"toolbar button 14", [](Hauptfenster& h) { h.lohn.Knopf_druecken(14); }},
      {"menu item and Ctrl+F", [](Hauptfenster& h) { h.MitKuerzel("Ctrl+F")->Click(); }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h;
    h.dienste.inputs.answers.push_back({"100", false});
    f.ausloesen(h);
    EXPECT_EQ(h.dienste.inputs.asked.size(), 1u);
    EXPECT_EQ(h.rs.JahresFreibetrag, 1200.0f);
    // Checked for each trigger, since the toolbar button must not stay pressed once the dialogue
    // is over.
    EXPECT_FALSE(h.lohn.Button(14).value());
  }
}

// ---- ID and comment ---------------------------------------------------------------------------

TEST(IDUndKommentar, TexteWerdenBehaltenOhneNeuberechnung) {
  Hauptfenster h;
  Vorbereiten(h);
  h.lohn.ID.SetText("4711");
  EXPECT_EQ(h.rs.IDText, "4711");
  EXPECT_EQ(h.rs.Geaendert, 1);

  // Only the flag is reset. Calling Vorbereiten again would plant the text anew and hide a
  // recomputation caused by the ID, while this way the final check covers all three edits.
  h.rs.Geaendert = 0;
  h.lohn.Kommentar.SetText("Zeile 1\r\nZeile 2");
  EXPECT_EQ(h.rs.KommentarText, "Zeile 1\r\nZeile 2");
  EXPECT_EQ(h.rs.Geaendert, 1);

  // Set by a profile reader the same way; an empty comment is kept as empty.
  h.lohn.Kommentar.SetText("");
  EXPECT_EQ(h.rs.KommentarText, "");
  EXPECT_FALSE(NeuBerechnet(h));
}

// KeyPress returns the character to be inserted, so the quotation mark is replaced before it
// reaches the box. Other keys, Enter and backspace among them, must come back unchanged, or line
// breaks and corrections would stop working.
TEST(IDUndKommentar, DoppeltesAnfuehrungszeichenWirdApostroph) {
  struct Fall {
    char taste;
    int16_t heraus;
  };
  const Fall faelle[] = {
      {'"', '\''}, {'\'', '\''}, {'a', 'a'}, {'\r', '\r'}, {8, 8},  // backspace
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(static_cast<int>(f.taste));
    Hauptfenster h;
    EXPECT_EQ(h.lohn.Kommentar.KeyPress(f.taste), f.heraus);
  }
  Hauptfenster h;
  // Typed key by key, because the replacement belongs to the key handling; box and state must then
  // agree on the result.
  for (char c : std::string("Er sagte \"ja\"")) h.lohn.Kommentar.TypeKey(c);
  EXPECT_EQ(h.lohn.Kommentar.text(), "Er sagte 'ja'");
  EXPECT_EQ(h.rs.KommentarText, "Er sagte 'ja'");
}

// ---- Hints --------------------------------------------------------------------------------------

TEST(FreibetragHinweise, StatuszeileNachJahr) {
  struct Fall {
    const char* steuerelement;
    int16_t jahr;
    const char* hinweis;
  };
  const Fall faelle[] = {
      {"SonstFreiBetrag", 99, "Klicken für Eingabe des Freibetrages!"},
      {"SonstFreiBetrag", 100, "Klicken für Eingabe des Freibetrages(+) oder Hinzurechnungsbetrages(-)!"},
      {"ID", 123, "Nummer, frei von Ihnen zu vergeben, z. B. Personalnummer etc."},
      {"Kommentar", 123,
       "Diese Erläuterung wird gespeichert! Zeilenende mit 'enter' abschließen! Tabulator mit Strg+TAB!"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.steuerelement) + " " + std::to_string(f.jahr));
    Hauptfenster h(f.jahr);
    // Emptied first, so that a hint already standing there cannot pass for the result of the mouse
    // move.
    h.lohn.lblStatus.SetCaption("");
    // The rows name their control by text, so it is searched among the window's controls. A
    // renamed control leaves the pointer null, which the ASSERT catches before it is used.
    platform::Control* c = nullptr;
    for (platform::Control* x : h.lohn.controls()) {
      if (x->name() == f.steuerelement) c = x;
    }
    ASSERT_NE(c, nullptr);
    c->MouseMove();
    EXPECT_EQ(h.lohn.lblStatus.caption(), f.hinweis);
  }
}

// The hint depends on the period and the pay together. Through March 2003 the old text holds even
// at 1000; from April 2003 a pay of 400 against a limit of 400 is still a mini-job, and 400.01 is
// in the zone. The zone's name changes between December 2019 and January 2020.
TEST(Gleittext, HinweisNachZeitraumUndGrenze) {
  const char* const kAlt = "geringfügige Beschäftigung; nicht für Azubis; Klick für Optionen";
  const char* const kMini =
      "Mini-Job-Bereich; bei Azubis KEIN Mini-Job! Linksklick Optionen; per Rechtsklick ein- und ausschalten";
  const char* const kGleit =
      "Gleitzone; bei Azubis KEINE Gleitzone! Linksklick Optionen; per Rechtsklick ein- und ausschalten";
  const char* const kUeberg =
      "Übergangsbereich; bei Azubis NICHT anwenden! Linksklick Optionen; per Rechtsklick ein- und ausschalten";
  // The pay in the zone but above its upper limit with the one-off payment.
  const char* const kGleitEinmal =
      "Monatslohn mit Einmalzahlung über der Gleitzone: allgemeine Beitragsregeln; per Rechtsklick Gleitzone ein- und "
      "ausschalten";
  const char* const kUebergEinmal =
      "Monatslohn mit Einmalzahlung über dem Übergangsbereich: allgemeine Beitragsregeln; per Rechtsklick "
      "Übergangsbereich ein- und ausschalten";
  struct Fall {
    const char* name;
    int16_t jahr, monat;
    float grenze;
    double brutto;
    const char* hinweis;
    // The two rows for December 2019 with a pay of 600 differ only in this caption, which shows
    // that the hint also follows the label and not the pay alone.
    const char* aufschrift = "Gleitzone!";  // the label's caption, the design's unless given
  };
  const Fall faelle[] = {
      {"December 2019, above with the payment", 119, 12, 450, 600, kGleitEinmal, core::kBereichMitEinmalzahlung},
      {"December 2023, above with the payment", 123, 12, 520, 1500, kUebergEinmal, core::kBereichMitEinmalzahlung},
      {"2002", 102, 6, 325, 300, kAlt},
      {"March 2003, above the limit", 103, 3, 325, 1000, kAlt},
      {"April 2003, exactly the limit", 103, 4, 400, 400, kMini},
      {"April 2003, a cent above", 103, 4, 400, 400.01, kGleit},
      {"December 2019", 119, 12, 450, 600, kGleit},
      {"January 2020", 120, 1, 450, 600, kUeberg},
      {"2023, exactly the limit", 123, 1, 520, 520, kMini},
      {"2023, no gross", 123, 1, 520, 0, kMini},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h(f.jahr, f.monat);
    h.rs.GeringGrenze = f.grenze;
    // Written straight into the state instead of through the pay field, which is why the kind of
    // employment is worked out by hand next.
    h.rs.BruttoEingabe = f.brutto;
    // The kind of employment the recomputation decides on that pay.
    h.lohn.Beschaeftigung = core::BeschaeftigungBestimmen(h.rs, platform::Currency::FromDouble(f.brutto), {});
    h.lohn.Gleittext.SetCaption(f.aufschrift);
    h.lohn.Gleittext.MouseMove();
    EXPECT_EQ(h.lohn.lblStatus.caption(), f.hinweis);
  }
}

// ---- Low-wage marker ------------------------------------------------------------------------------

TEST(Gleittext, RechtsklickSchaltetNachDerAufschrift) {
  struct Fall {
    const char* caption;
    int16_t gleitVorher, miniVorher;
    int16_t gleitNachher, miniNachher;
    bool geschaltet;
  };
  const Fall faelle[] = {
      {"Gleitzone", -1, -1, 0, -1, true},
      {"Gleitzone nicht angewendet!", 0, -1, -1, -1, true},
      {"Gleitzone!", -1, 0, 0, 0, true},  // the design caption
      {"Übergangsbereich", -1, 0, 0, 0, true},
      {"Übergangsber. nicht angewendet!", 0, 0, -1, 0, true},
      // Above the upper limit with the one-off payment: the switch stays the zone's.
      {core::kBereichMitEinmalzahlung, -1, -1, 0, -1, true},
      {"Mini-Job", -1, -1, -1, 0, true},
      {"Mini-Job nicht angewandt!", 0, 0, 0, -1, true},
      {"MiniJob nicht angewendet", -1, 0, -1, -1, true},
      {"geringfügige Beschäftigung", -1, -1, -1, -1, false},
      {"geringf. Beschäft. nicht angew.!", -1, 0, -1, 0, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.caption);
    Hauptfenster h;
    h.rs.GleitzoneAn = f.gleitVorher;
    h.rs.MiniJobOptionenAn = f.miniVorher;
    h.lohn.Gleittext.SetCaption(f.caption);
    Vorbereiten(h);
    const Protokoll p(h);
    h.lohn.Gleittext.MouseDown(platform::kRightButton);
    EXPECT_EQ(h.rs.GleitzoneAn, f.gleitNachher);
    EXPECT_EQ(h.rs.MiniJobOptionenAn, f.miniNachher);
    // Switching the rule marks the profile changed and recomputes.
    EXPECT_EQ(h.rs.Geaendert, f.geschaltet ? 1 : 0);
    EXPECT_EQ(NeuBerechnet(h), f.geschaltet);
    // The right click must not open the options as the left one does, so the record stays empty.
    EXPECT_EQ(p.Gelesen(), "");
  }
}

// Only the left button opens the options, and neither button here may touch the switch or the
// change flag.
TEST(Gleittext, LinksOeffnetDieSozialversicherungenMitteNichts) {
  struct Fall {
    int16_t taste;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {platform::kLeftButton, "Op_zeigen(0, Sozialversicherungen)"},
      {platform::kMiddleButton, ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.taste);
    Hauptfenster h;
    h.rs.GleitzoneAn = -1;
    h.lohn.Gleittext.SetCaption("Gleitzone");
    Vorbereiten(h);
    const Protokoll p(h);
    h.lohn.Gleittext.MouseDown(f.taste);
    EXPECT_EQ(p.Gelesen(), f.erwartet);
    EXPECT_EQ(h.rs.GleitzoneAn, -1);
    EXPECT_EQ(h.rs.Geaendert, 0);
    EXPECT_FALSE(h.lohn.Button(3).value());
  }
}

// Runs the full circle with real captions: entering the pay computes and writes the label, the
// right click reads it, flips the switch and recomputes, and the next click reads the new label. A
// pay of 1000 in 2023 lies between 520 and 2000, so the label goes from "Übergangsbereich" to
// "Übergangsber. nicht angewendet!" and back. If the click did not recognise the "off" text, the
// rule could not be switched on again.
TEST(Gleittext, ZweimalRechtsHinUndZurueckMitDerAufschriftDerRechnung) {
  struct Fall {
    const char* name;
    int16_t jahr;
    int16_t brutto;
    const char* an;
    const char* aus;
  };
  // 2023: mini-job up to 520, transition zone up to 2000; 2010: Gleitzone from 400 to 800.
  // A pay exactly at the mini-job limit is marked "Mini-Job", one below it "MiniJob".
  const Fall faelle[] = {
      {"transition zone 2023", 123, 1000, "Übergangsbereich", "Übergangsber. nicht angewendet!"},
      {"Gleitzone 2010", 110, 600, "Gleitzone", "Gleitzone nicht angewendet!"},
      {"mini-job at the limit 2023", 123, 520, "Mini-Job", "Mini-Job nicht angewandt!"},
      {"mini-job below the limit 2023", 123, 400, "MiniJob", "MiniJob nicht angewendet"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h(f.jahr);
    h.rs.GleitzoneAn = -1;
    h.rs.MiniJobOptionenAn = -1;
    // Comes after the switches are set, because entering the pay recomputes and the label depends
    // on them.
    h.lohn.GeldEingabe.SetValue(f.brutto);
    // An ASSERT, since both clicks act on this caption and would prove nothing from a wrong start.
    ASSERT_EQ(h.lohn.Gleittext.caption(), f.an);
    h.lohn.Gleittext.MouseDown(platform::kRightButton);
    EXPECT_EQ(h.lohn.Gleittext.caption(), f.aus);
    h.lohn.Gleittext.MouseDown(platform::kRightButton);
    EXPECT_EQ(h.lohn.Gleittext.caption(), f.an);
    // The switch concerned has gone -1, 0, -1; the other must also still be on.
    EXPECT_EQ(h.rs.GleitzoneAn, -1);
    EXPECT_EQ(h.rs.MiniJobOptionenAn, -1);
  }
}

}  // namespace
}  // namespace tarvex::mainwindow
