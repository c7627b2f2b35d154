/*
 * Sends mouse presses and moves to the result panels of the main window and checks what follows:
 * logged calls, message boxes, captions and the text of the status line. Most tests are tables
 * whose loop builds a fresh window per row, sets captions and values, sends the event and compares
 * the outcome with the row's text. The setup has to precede the event, because the outcome depends
 * on year, flags and captions at that moment. Druecken sends a press, and Feld finds the panel
 * where a table gives its name. The last test builds the window without the fixture.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::mainwindow {
namespace {

using testing::Hauptfenster;
using testing::Protokoll;
namespace msg = platform::msg;

constexpr int16_t kLinks = platform::kLeftButton;
constexpr int16_t kRechts = platform::kRightButton;
constexpr int16_t kMitte = platform::kMiddleButton;

// NettoE is rewritten by every recomputation; this text shows whether one ran.
constexpr const char* kUnberuehrt = "unberührt";

// Searches the controls in order and returns the first whose name matches. An unknown name throws
// with that name in the text instead of yielding null, so a misspelled table row fails at the
// lookup.
platform::Control& Steuerelement(Lohn& lohn, const std::string& name) {
  for (platform::Control* c : lohn.controls()) {
    if (c->name() == name) return *c;
  }
  throw std::runtime_error("no control " + name);
}

// The cast to a reference throws std::bad_cast when the control exists but is no Panel, so a
// caller gets a usable panel or an exception.
platform::Panel& Feld(Lohn& lohn, const std::string& name) {
  return dynamic_cast<platform::Panel&>(Steuerelement(lohn, name));
}

// A press of a mouse button as the desktop reports it: mouse-down with the button, and for
// the left button the click after it.
void Druecken(platform::Panel& feld, int16_t taste) {
  // Right and middle presses reach the panel through MouseDown alone, so the rows that expect an
  // action for kRechts or kMitte exercise that handler.
  feld.MouseDown(taste);
  // A left press runs both handlers. An action started from MouseDown without checking for the
  // button would therefore show up in the kLinks rows too.
  if (taste == kLinks) feld.Click();
}

// Compares the whole log with the row's text, so a missing, extra or differently titled call
// fails. The rows without an action count as much as the others: the middle button does nothing on
// KirchSteuer but copies the text on NettoE.
TEST(Ergebnisfelder, JedeTasteErreichtIhreAktion) {
  constexpr const char* kUebersicht = "Aufrufen(Form3, 0)";
  constexpr const char* kSozial = "Op_zeigen(0, Sozialversicherungen)";
  constexpr const char* kVwl = "Op_zeigen(3, Vermögenswirksame Leistungen)";
  constexpr const char* kBav = "Op_zeigen(6, BAV, Weitere Be- und Abzüge, Kindergeld)";
  struct Fall {
    const char* feld;
    int16_t taste;
    // The same press can have two outcomes: KirchSteuer with kRechts opens the overview while this
    // is false and does nothing while it is true.
    bool euroAnzeige;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {"Steuern", kLinks, false, ""},
      {"Steuern", kRechts, false, kUebersicht},
      {"Steuern", kMitte, false, ""},
      {"SoliBei", kLinks, false, ""},
      {"SoliBei", kRechts, false, kUebersicht},
      {"KirchSteuer", kLinks, false, "Op_zeigen(2, Kirchensteuer)"},
      {"KirchSteuer", kRechts, false, kUebersicht},
      {"KirchSteuer", kMitte, false, ""},
      {"PauschAnz", kLinks, false, kBav},
      {"PauschAnz", kRechts, false, kUebersicht},
      {"KrankBei", kLinks, false, "Aufrufen(Form1, 0)"},
      {"KrankBei", kRechts, false, kUebersicht},
      {"KrankBei", kMitte, false, ""},
      {"RentBei", kLinks, false, kSozial},
      {"RentBei", kRechts, false, kUebersicht},
      {"PflegeBei", kLinks, false, kSozial},
      {"PflegeBei", kRechts, false, kUebersicht},
      {"VermLeistu", kLinks, false, kVwl},
      {"VermLeistu", kRechts, false, ""},
      {"VL", kLinks, false, kVwl},
      {"VL", kRechts, false, ""},
      {"VorteilsGeld", kLinks, false, "Op_zeigen(5, geldwerter Vorteil usw.)"},
      {"VorteilsGeld", kRechts, false, "Aufrufen(pkw, 0)"},
      {"VorteilsGeld", kMitte, false, ""},
      {"SonstigZuegli", kLinks, false, kBav},
      {"SonstigZuegli", kRechts, false, "MsgBox(Sonstiges)"},
      {"SonstigZuegli", kMitte, false, ""},
      {"NettoE", kLinks, false, "InputBox(Brutto für Wunschnetto)"},
      {"NettoE", kRechts, false, "Zwischenablage(1.950,00  €)"},
      {"NettoE", kMitte, false, "Zwischenablage(1.950,00  €)"},
      {"NettoP", kLinks, false, "InputBox(Brutto aus Personalkosten)"},
      {"NettoP", kRechts, false, "MsgBox(Personalkosten)"},
      {"NettoP", kMitte, false, ""},
      {"Prozent", kLinks, false, ""},
      {"Prozent", kRechts, false, ""},
      {"niftometer11", kLinks, false, ""},
      {"niftometer11", kRechts, false, ""},
      {"niftometer22", kLinks, false, ""},
      {"niftometer22", kRechts, false, ""},
      {"SummeFreibetraege", kLinks, false, ""},
      {"SummeFreibetraege", kRechts, false, ""},
      // The euro information display: only the two messages and the employer's VWL share.
      {"Steuern", kRechts, true, ""},
      {"SoliBei", kRechts, true, ""},
      {"KirchSteuer", kLinks, true, ""},
      {"KirchSteuer", kRechts, true, ""},
      {"PauschAnz", kLinks, true, ""},
      {"KrankBei", kLinks, true, ""},
      {"KrankBei", kRechts, true, ""},
      {"RentBei", kLinks, true, ""},
      {"RentBei", kRechts, true, ""},
      {"PflegeBei", kLinks, true, ""},
      {"VermLeistu", kLinks, true, ""},
      {"VL", kLinks, true, kVwl},
      {"VorteilsGeld", kLinks, true, ""},
      {"VorteilsGeld", kRechts, true, ""},
      {"SonstigZuegli", kLinks, true, ""},
      {"SonstigZuegli", kRechts, true, "MsgBox(Sonstiges)"},
      {"NettoE", kLinks, true, ""},
      {"NettoE", kRechts, true, ""},
      {"NettoE", kMitte, true, ""},
      {"NettoP", kLinks, true, ""},
      {"NettoP", kRechts, true, "MsgBox(Personalkosten)"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.feld) + " " + std::to_string(f.taste) + (f.euroAnzeige ? " euro" : ""));
    // A new window per row keeps captions, flags and queued answers of one row out of the next.
    Hauptfenster h;
    // The flag is -1 for on and 0 for off. It is set directly here, so no caption is converted on
    // the way.
    h.rs.EuroAnzeige = f.euroAnzeige ? -1 : 0;
    // Two rows expect an input box: the left presses on NettoE and NettoP without the euro
    // display. The loop queues the answer for the other rows as well, which expect none.
    h.dienste.inputs.answers.push_back({"", true});  // a search's input box is cancelled
    // The clipboard rows of NettoE expect exactly this text, including the two blanks before the
    // sign. No computation produced the amount, so the copy has to come from the displayed
    // caption.
    h.lohn.NettoE.SetCaption("1.950,00  €");
    const Protokoll p(h);
    Druecken(Feld(h.lohn, f.feld), f.taste);
    EXPECT_EQ(p.Gelesen(), f.erwartet);
    // Whichever action ran, none of the 26 buttons 0 to 25 may be set afterwards. EXPECT lets the
    // loop go on, so each offending number is reported.
    for (int16_t i = 0; i <= 25; ++i) EXPECT_FALSE(h.lohn.Button(i).value()) << "button " << i;
  }
}

TEST(Ergebnisfelder, KrankenversicherungWaehltAb2014DieKasse) {
  struct Fall {
    // Years count from 1900: 113 is 2013, 114 is 2014 and 123 is 2023. The first two rows sit on
    // both sides of the change, so moving the limit by a year fails one of them.
    int16_t jahr;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {113, ""},
      {114, "Aufrufen(Form1, 0)"},
      {123, "Aufrufen(Form1, 0)"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.jahr);
    Hauptfenster h(f.jahr);
    const Protokoll p(h);
    Druecken(h.lohn.KrankBei, kLinks);
    EXPECT_EQ(p.Gelesen(), f.erwartet);
  }
}

// Checks three effects of one call: the window opened, the mode for a net one-off payment and the
// recomputed levy. The button decides whether anything happens; after that, visibility and
// parentheses of the one-off panel decide the mode.
TEST(Ergebnisfelder, UebersichtRechnetDenArbeitgeberNeuUndErkenntNettoeinmalzahlung) {
  struct Fall {
    const char* name;
    // Parentheses count only on a visible panel: the hidden one with "(500,00  €)" still ends in
    // mode 0.
    bool einmalSichtbar;
    const char* einmalCaption;
    int16_t taste;
    int16_t modus;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {"net one-off payment in parentheses", true, "(500,00  €)", kRechts, -1, "Aufrufen(Form3, 0)"},
      {"ordinary one-off payment", true, "500,00  €", kRechts, 0, "Aufrufen(Form3, 0)"},
      {"hidden panel", false, "(500,00  €)", kRechts, 0, "Aufrufen(Form3, 0)"},
      {"left button: nothing at all", true, "(500,00  €)", kLinks, 0, ""},
      {"middle button: nothing at all", true, "(500,00  €)", kMitte, 0, ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h;
    h.lohn.Einmal(0).SetVisible(f.einmalSichtbar);
    h.lohn.Einmal(0).SetCaption(f.einmalCaption);
    // Starting from 0 means that the -1 of the first row must have been written by the call.
    h.rs.EinmalNettoModus = 0;
    // Levy 1 as a stale value: the employer computation of the plain profile (no levy
    // rates) makes it 0 before the overview opens.
    h.lohn.U1Monat = 999.0;
    const Protokoll p(h);
    // Called directly with the button, since the table of presses above already shows which panels
    // lead to the overview.
    h.lohn.Abgabenuebersicht_zeigen(f.taste);
    EXPECT_EQ(p.Gelesen(), f.erwartet);
    EXPECT_EQ(h.rs.EinmalNettoModus, f.modus);
    // The stale value serves as a trace: 0.0 after the right button shows that the employer
    // computation ran, 999.0 after the other two that it did not.
    EXPECT_EQ(h.lohn.U1Monat.ToDouble(), f.taste == kRechts ? 0.0 : 999.0);
  }
}

TEST(Ergebnisfelder, PersonalkostenNennenDieUmlagen) {
  // The prompt is compared character by character, so the line breaks and the blanks that align
  // the amounts are part of the expected result.
  const std::string kopf =
      "Weitere Personalkosten neben SV-Beiträgen\n"
      "und ggf. Pauschalsteuern betragen:\n"
      "(%-Werte in INI-Datei voreinstellen, oder\n"
      "in Einstellungen Sonst2 - Strg+I anpassen)\n";
  // Gross 3000, below every pension ceiling of these years, no one-off payment:
  // levy 1 at 1.6 %: 3000 x 1.6 % = 48.00; levy 2 at 0.44 %: 13.20;
  // accident insurance at 1.5 % of the pay (below the yearly 144000 / 12 = 12000): 45.00;
  // insolvency levy 0.1 % in 2009: 3.00, 0.06 % in 2023: 1.80; before 2009 none.
  const std::string umlagen =
      "Umlage 1:     48,00  €\n"
      "Umlage 2:     13,20  €\n"
      "Berufsgen.:   45,00  €\n";
  struct Fall {
    int16_t jahr;
    std::string text;
  };
  // The 2008 row expects no insolvency line at all, not one with 0,00; the two later years differ
  // in its amount alone.
  const Fall faelle[] = {
      {108, kopf + umlagen},  // seven lines
      {109, kopf + umlagen + "InsolvUml.:   3,00  €\n"},
      {123, kopf + umlagen + "InsolvUml.:   1,80  €\n"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.jahr);
    Hauptfenster h(f.jahr);
    // The plain profile has no levy rates, so they are switched on before the gross is entered and
    // the message requested.
    h.UmlagenAn();
    h.lohn.GeldEingabe.SetValue(3000);
    // Stale levies: the message brings them up to date first.
    h.lohn.U1Monat = 999.0;
    h.lohn.BGMonat = 999.0;
    // Drops whatever the setup may have shown, so that the count below covers the press alone.
    h.dienste.messages.shown.clear();
    Druecken(h.lohn.NettoP, kRechts);
    // ASSERT, not EXPECT: with an empty list the access to element 0 below would be out of bounds.
    // A failure ends the whole test, including the remaining rows.
    ASSERT_EQ(h.dienste.messages.shown.size(), 1u);
    EXPECT_EQ(h.dienste.messages.shown[0].prompt, f.text);
    EXPECT_EQ(h.dienste.messages.shown[0].style, msg::kInformation);
    EXPECT_EQ(h.dienste.messages.shown[0].title, "Personalkosten");
  }
}

TEST(Ergebnisfelder, SonstigesZeigtDieTeileOhneNeuberechnung) {
  struct Fall {
    const char* name;
    int16_t jahr;
    // These three appear with reversed sign, 1234.5 as "-1.234,50  €", while a zero is shown
    // without a minus.
    float vorteil, direkt, kammer;
    const char *text1, *text2, *text3;
    // These amounts keep their own sign: 100 stays "100,00" and -25.5 becomes "-25,50". An entry
    // without a name still gets its line, which then starts with the blank.
    float abzug1, abzug2, abzug3;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {"named additions and deductions", 123, 1234.5f, 40, 3.5f, "Vorschuss", "Pfändung", "", 100, -25.5f, 0,
       "Sonstige Be-/Abzüge enthalten:\n"
       "Abzug wg. geldw. Vorteil: -1.234,50  €\n"
       "Direktversicherung: -40,00  €\n"
       "Kammerbeitrag: -3,50  €\n"
       "Vorschuss 100,00  €\n"
       "Pfändung -25,50  €\n"
       " 0,00  €"},
      {"nothing named, a DM year", 99, 0, 0, 0, "", "", "", 0, 0, 0,
       "Sonstige Be-/Abzüge enthalten:\n"
       "Abzug wg. geldw. Vorteil: 0,00 DM\n"
       "Direktversicherung: 0,00 DM\n"
       "Kammerbeitrag: 0,00 DM\n"
       " 0,00 DM\n"
       " 0,00 DM\n"
       " 0,00 DM"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h(f.jahr);
    h.rs.GeldwVorteil = f.vorteil;
    h.rs.DVBeitrag = f.direkt;
    h.rs.KammerBeitragMonat = f.kammer;
    h.rs.NettoAbzugText1 = f.text1;
    h.rs.NettoAbzugText2 = f.text2;
    h.rs.NettoAbzugText3 = f.text3;
    // The first three of the five amounts pair with the three texts above; the last two have no
    // line in the expected message.
    h.rs.NettoBeAbzug = {f.abzug1, f.abzug2, f.abzug3, 0, 0};
    h.lohn.NettoE.SetCaption(kUnberuehrt);
    Druecken(h.lohn.SonstigZuegli, kRechts);
    ASSERT_EQ(h.dienste.messages.shown.size(), 1u);
    EXPECT_EQ(h.dienste.messages.shown[0].prompt, f.erwartet);
    EXPECT_EQ(h.dienste.messages.shown[0].style, msg::kExclamation);
    EXPECT_EQ(h.dienste.messages.shown[0].title, "Sonstiges");
    // The marker is still there, so showing the message did not trigger a recomputation.
    EXPECT_EQ(h.lohn.NettoE.caption(), kUnberuehrt);
  }
}

// Control runs from the right press to the registered window, which changes the benefit, and then
// back into a recomputation that must use the changed value.
TEST(Ergebnisfelder, DienstwagenRechnetNeuUndZeigtDenNeuenVorteil) {
  // A company-car window that sets a new benefit before it closes.
  Hauptfenster h;
  // The handler below holds this list by reference, so both must be alive during the press.
  std::vector<std::string> calls;
  h.fenster.Anmelden(Aufruf::pkw, [&calls](Lohn& lohn, const Aufrufdaten& d) {
    calls.push_back("Aufrufen(pkw, " + std::to_string(d.index) + ")");
    lohn.rs.GeldwVorteil = 312.5f;
  });
  // State and caption both start at 100, so the 312,50 at the end can only stem from what the
  // window set.
  h.rs.GeldwVorteil = 100;
  h.lohn.VorteilsGeld.SetCaption("100,00  €");
  h.lohn.NettoE.SetCaption(kUnberuehrt);
  Druecken(h.lohn.VorteilsGeld, kRechts);
  EXPECT_EQ(calls, (std::vector<std::string>{"Aufrufen(pkw, 0)"}));
  // The exact net does not matter here; a replaced marker is enough to show that the computation
  // ran after the window.
  EXPECT_NE(h.lohn.NettoE.caption(), kUnberuehrt);
  EXPECT_EQ(h.lohn.VorteilsGeld.caption(), "312,50  €");
}

// Moves the mouse over one panel per row and reads the status line. Neighbouring years pin the
// changes: SoliBei and KirchSteuer switch their hint between 1995 and 1996, KrankBei gains one
// between 2013 and 2014.
TEST(Ergebnisfelder, HinweiseInDerStatuszeile) {
  const char* const kUebersicht = "Klick rechts für Übersicht der Abgaben von AG und AN!";
  const char* const kKinder = "Hier werden Kinderfreibeträge berücksichtigt! - Klick rechts für Abgabenübersicht!";
  const char* const kVorher = "vorher";  // a panel without a hint leaves it
  struct Fall {
    const char* feld;
    int16_t jahr;
    int16_t vwlZuBrutto;
    // Percentages are shown with a decimal comma and no trailing zeros: 42 gives "42%", 41.5 gives
    // "41,5%" and 63.25 gives "63,25%". These values are exact in a float, so no stray digits can
    // appear.
    float grenzProzent, nettoProzent;
    const char* hinweis;
  };
  const Fall faelle[] = {
      {"Steuern", 95, 0, 0, 0,
       "Kinderfreibeträge werden ab 1996 nicht mehr berücksichtigt! - Klick rechts für Abgabenübersicht!"},
      {"Steuern", 123, 0, 0, 0,
       "Kinderfreibeträge werden ab 1996 nicht mehr berücksichtigt! - Klick rechts für Abgabenübersicht!"},
      {"SoliBei", 95, 0, 0, 0, kUebersicht},
      {"SoliBei", 96, 0, 0, 0, kKinder},
      {"KirchSteuer", 95, 0, 0, 0, kUebersicht},
      {"KirchSteuer", 96, 0, 0, 0, kKinder},
      {"PauschAnz", 123, 0, 0, 0, kUebersicht},
      {"KrankBei", 113, 0, 0, 0, kVorher},
      {"KrankBei", 114, 0, 0, 0, "Klick für Auswahl der Zusatzbeiträge ab 2015!"},
      {"RentBei", 123, 0, 0, 0, kUebersicht},
      {"PflegeBei", 123, 0, 0, 0, kUebersicht},
      {"VermLeistu", 123, 0, 0, 0, kVorher},
      {"VL", 123, 1, 0, 0,
       "Dieser Arbeitgeberanteil an den vermögenswirksamen Leistungen ist dem angezeigten Brutto hinzuzurechnen!"},
      {"VL", 123, 0, 0, 0,
       "Dieser Arbeitgeberanteil an den vermögenswirksamen Leistungen ist im angezeigten Brutto enthalten!"},
      {"VorteilsGeld", 123, 0, 0, 0, "Ist steuer- und SV-pflichtig!"},
      {"SonstigZuegli", 123, 0, 0, 0, kVorher},
      {"NettoE", 123, 0, 0, 0, "Klick links: Hochrechnung. Klick rechts: Netto in Zwischenablage"},
      {"NettoP", 123, 0, 0, 0, "Klicken für Hochrechnung auf Brutto bei begrenzten Personalkosten!"},
      {"Prozent", 123, 0, 0, 0, "Durchschnittssteuersatz (Lohnsteuer/Einkommen)"},
      {"niftometer11", 123, 0, 42, 0,
       "von 100  € mehr Einkommen werden 42% Steuern gezahlt (ohne Einmalzahlungen, Soli und KiSt)"},
      {"niftometer11", 95, 0, 41.5f, 0,
       "von 100 DM mehr Einkommen werden 41,5% Steuern gezahlt (ohne Einmalzahlungen, Soli und KiSt)"},
      {"niftometer22", 123, 0, 0, 63.25f, "Nach Abgaben verbleiben Netto: 63,25%, angezeigt wird ein gerundeter Wert."},
      {"SummeFreibetraege", 95, 0, 0, 0, "Dies Einkommen ist steuerfrei!"},
      {"SummeFreibetraege", 96, 0, 0, 0,
       "Dies Einkommen ist steuerfrei! Bei Kindern das Brutto so einstellen, daß Steuern dem Kindergeld "
       "entsprechen!"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.feld) + " " + std::to_string(f.jahr));
    Hauptfenster h(f.jahr);
    h.rs.VWLAGzuBrutto = f.vwlZuBrutto;
    h.rs.GrenzSteuerProzent = f.grenzProzent;
    h.rs.NettoAnteilProzent = f.nettoProzent;
    // Set right before the move, so an unchanged text means that the panel wrote nothing.
    h.lohn.lblStatus.SetCaption(kVorher);
    Feld(h.lohn, f.feld).MouseMove();
    EXPECT_EQ(h.lohn.lblStatus.caption(), f.hinweis);
  }
}

// The euro display blocks the presses on NettoE, as the first table shows, but not its hint.
TEST(Ergebnisfelder, HinweiseAuchMitEuroanzeige) {
  Hauptfenster h;
  h.rs.EuroAnzeige = -1;
  h.lohn.NettoE.MouseMove();
  EXPECT_EQ(h.lohn.lblStatus.caption(), "Klick links: Hochrechnung. Klick rechts: Netto in Zwischenablage");
}

// Requests three windows that were not registered with this Lohn. The prompt is the same for each,
// and only the title tells which window was wanted.
TEST(Ergebnisfelder, FehlendeFensterMeldenSichMitIhremNamen) {
  struct Fall {
    Aufruf aufruf;
    const char* titel;
  };
  const Fall faelle[] = {
      {Aufruf::Form1, "Gesetzliche Krankenversicherungen"},
      {Aufruf::pkw, "Private PKW-Nutzung (ab 1996)"},
      {Aufruf::Form3, "Aufteilung der Abgaben"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(Aufrufname(f.aufruf));
    // Locals are destroyed in reverse order, so lohn goes before the rs and dienste it was built
    // from; keep this order of declarations.
    platform::TestServices dienste;
    core::Rechenstand rs;
    Lohn lohn(rs, dienste.services);
    lohn.Aufrufen(f.aufruf);
    ASSERT_EQ(dienste.messages.shown.size(), 1u);
    EXPECT_EQ(dienste.messages.shown[0].prompt, kFunktionFehlt);
    EXPECT_EQ(dienste.messages.shown[0].title, f.titel);
  }
}

}  // namespace
}  // namespace tarvex::mainwindow
