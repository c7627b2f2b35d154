// The settings editor's input rules: the key filters of the boxes (typed keys, control keys
// and pasted texts), the start-value boxes that are never empty, the extra rate up to 3 %,
// the state lists of the two groups of states, the hints and the tabs the user may open.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/settingseditor/setupform_fixture.hpp"
#include "tests/support/golden.hpp"

namespace tarvex::settingseditor {
namespace {

using testing::Editor;
using testing::Tippen;

using Feldwahl = std::function<platform::TextBox&(setupForm&)>;

// Each case opens its own editor, puts a starting text and a caret or selection into one box,
// sends the keys through Tippen and compares the text that is left. The starting state matters as
// much as the keys: the tax class box answers 5 with "5" when its text is selected, but drops a 4
// typed behind the 3.
TEST(SetupformRegeln, TastenfilterDerFelder) {
  struct Fall {
    const char* name;
    // A function rather than a reference, because the table is built before any form exists and
    // each case opens a new one.
    Feldwahl feld;
    const char* vorher;
    bool allesMarkiert;  // the box's text selected (as after the focus), else the caret at its end
    const char* tasten;
    const char* erwartet;
  };
  // Where a key is replaced by 1, the tax class starts at 3, so the expected "1" cannot be the old
  // text. In the backspace case "1,5" loses the 5 and the comma, and the 7 then lands behind the
  // 1, giving "17".
  const Fall faelle[] = {
      // Number boxes take digits, "," and "." and backspace; letters and control keys
      // (Ctrl+C gives 3, Ctrl+V 22) are dropped.
      {"Zahlenfeld", [](setupForm& f) -> platform::TextBox& { return f.Text2(0); }, "", false, "1a2,3.4\x03\x16-",
       "12,3.4"},
      {"Zahlenfeld Ruecktaste", [](setupForm& f) -> platform::TextBox& { return f.Kassensatz(3); }, "1,5", false,
       "\b\b7", "17"},
      {"Kammerbeitrag", [](setupForm& f) -> platform::TextBox& { return f.Kammab; }, "", false, "x 500 €", "500"},
      {"Stundenlohn", [](setupForm& f) -> platform::TextBox& { return f.StuLo(6); }, "", false, "12,50\r", "12,50"},
      {"Rand", [](setupForm& f) -> platform::TextBox& { return f.ObWert; }, "", false, "-5mm", "5"},
      // The tax class: 1 to 6 and backspace; any other key, control keys included, gives 1.
      {"Steuerklasse 7", [](setupForm& f) -> platform::TextBox& { return f.Text3(1); }, "3", true, "7", "1"},
      {"Steuerklasse Strg", [](setupForm& f) -> platform::TextBox& { return f.Text3(1); }, "3", true, "\x03", "1"},
      {"Steuerklasse ersetzt", [](setupForm& f) -> platform::TextBox& { return f.Text3(1); }, "3", true, "5", "5"},
      // After the first digit the box is selected whole: the next key replaces it.
      {"Steuerklasse zweimal", [](setupForm& f) -> platform::TextBox& { return f.Text3(1); }, "3", true, "45", "5"},
      // Typed behind the digit, the second one is cut off again.
      {"Steuerklasse dahinter", [](setupForm& f) -> platform::TextBox& { return f.Text3(1); }, "3", false, "4", "3"},
      // An emptied start value is 0 at once.
      {"Kinderfreibetraege geleert", [](setupForm& f) -> platform::TextBox& { return f.Text3(0); }, "2,5", true, "\b",
       "0"},
      {"Steuerklasse geleert", [](setupForm& f) -> platform::TextBox& { return f.Text3(1); }, "3", true, "\b", "0"},
      {"Kinderfreibetraege Buchstabe", [](setupForm& f) -> platform::TextBox& { return f.Text3(0); }, "1", false, "x,5",
       "1,5"},
      // Names, footer texts and the password take every key.
      {"Kasse", [](setupForm& f) -> platform::TextBox& { return f.Kasse(0); }, "", false, "AOK+ 1,3 %", "AOK+ 1,3 %"},
      {"Fusszeile", [](setupForm& f) -> platform::TextBox& { return f.Text7; }, "", false, "Muster & Co.",
       "Muster & Co."},
      {"Passwort", [](setupForm& f) -> platform::TextBox& { return f.Text5; }, "", false, "Ab9!x", "Ab9!x"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // A new editor for each case, so no text, selection or message carries over from the case
    // before.
    Editor e;
    setupForm& f = e.Oeffnen();
    platform::TextBox& feld = fall.feld(f);
    feld.SetText(fall.vorher);
    // The selection is set after the text because SetText itself runs the box's change rules, and
    // because the caret position is taken from the text that now stands in the box.
    if (fall.allesMarkiert) {
      feld.SelectAll();
    } else {
      // The size counts bytes; the starting texts used here are plain ASCII, so it is also the
      // position behind the last character.
      feld.selStart = static_cast<int>(feld.text().size());
      feld.selLength = 0;
    }
    Tippen(feld, fall.tasten);
    EXPECT_EQ(feld.text(), fall.erwartet);
  }
}

// Unlike the typing test, no key events occur here: the filters must work on a whole text that
// arrives at once. For the tax class the first character decides, so "45" gives "4", while "IV"
// and a leading line break give "1".
TEST(SetupformRegeln, EingefuegterTextGehtDurchDieselbenFilter) {
  // A paste reaches a box as one change of its whole text, as the renderer reports it.
  struct Fall {
    const char* name;
    Feldwahl feld;
    const char* eingefuegt;
    const char* erwartet;
  };
  // Number boxes drop line breaks, while the name and footer boxes turn each into one space:
  // "\r\n" counts as a single break, and a lone "\r" at the end still leaves a trailing space.
  // When the filter leaves nothing, an ordinary number box stays empty, but the child allowance
  // box falls back to "0".
  const Fall faelle[] = {
      {"Zahlenfeld", [](setupForm& f) -> platform::TextBox& { return f.Text2(4); }, "18,6 %\r\n", "18,6"},
      {"Zahlenfeld Buchstaben", [](setupForm& f) -> platform::TextBox& { return f.Text4(3); }, "abc", ""},
      {"Steuerklasse zwei Ziffern", [](setupForm& f) -> platform::TextBox& { return f.Text3(1); }, "45", "4"},
      {"Steuerklasse falsch", [](setupForm& f) -> platform::TextBox& { return f.Text3(1); }, "IV", "1"},
      {"Steuerklasse Zeilenumbruch", [](setupForm& f) -> platform::TextBox& { return f.Text3(1); }, "\n2", "1"},
      {"Kinderfreibetraege", [](setupForm& f) -> platform::TextBox& { return f.Text3(0); }, " 1,5\n", "1,5"},
      {"Kinderfreibetraege nichts", [](setupForm& f) -> platform::TextBox& { return f.Text3(0); }, "x", "0"},
      {"Kasse", [](setupForm& f) -> platform::TextBox& { return f.Kasse(2); }, "Techniker\r\nKrankenkasse",
       "Techniker Krankenkasse"},
      {"Haftung", [](setupForm& f) -> platform::TextBox& { return f.Haftung(1); }, "Ohne\nGewähr\r", "Ohne Gewähr "},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Editor e;
    setupForm& f = e.Oeffnen();
    platform::TextBox& feld = fall.feld(f);
    feld.SetText(fall.eingefuegt);
    // Read straight after SetText, with no change of focus between: the filtering has to be
    // finished within the change itself.
    EXPECT_EQ(feld.text(), fall.erwartet);
  }
}

// Checks the combo box text and the number held in werte together, since an input can change them
// differently: "1,1\r\n" leaves the text "1,1 " with a trailing space, yet the rate is 1.1.
TEST(SetupformRegeln, ZusatzbeitragBisDreiProzent) {
  struct Fall {
    const char* name;
    const char* eingabe;  // typed or pasted as the whole text
    const char* text;
    float wert;
    bool meldung;
  };
  // The limit belongs to the allowed range: 3 stays, 3,01 falls to 0 with a message. Letters and
  // an empty text also give 0, but silently, so the message marks only a rate that is too high.
  const Fall faelle[] = {
      {"drei", "3", "3", 3.0f, false},          {"knapp darueber", "3,01", "0", 0.0f, true},
      {"weit darueber", "12", "0", 0.0f, true}, {"gueltig", "1,3", "1,3", 1.3f, false},
      {"null", "0", "0", 0.0f, false},          {"Buchstaben", "abc", "0", 0.0f, false},
      {"leer", "", "0", 0.0f, false},           {"Zeilenumbruch", "1,1\r\n", "1,1 ", 1.1f, false},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Editor e;
    setupForm& f = e.Oeffnen();
    // Starting from 0,5 makes the cases that expect 0 meaningful: the rate must have been reset by
    // the input and not merely left at zero.
    f.KVPLUSCmb.SetText("0,5");
    ASSERT_FLOAT_EQ(f.werte.KVZusatzSatz, 0.5f);
    // Drops whatever was shown while opening and presetting, so the count below covers the tested
    // input alone.
    e.d.messages.shown.clear();
    f.KVPLUSCmb.SetText(fall.eingabe);
    EXPECT_EQ(f.KVPLUSCmb.text(), fall.text);
    EXPECT_FLOAT_EQ(f.werte.KVZusatzSatz, fall.wert);
    if (fall.meldung) {
      // An ASSERT because the next lines read the first entry; it ends the whole test if no
      // message, or more than one, was shown.
      ASSERT_EQ(e.d.messages.shown.size(), 1u);
      EXPECT_EQ(e.d.messages.shown[0].prompt, "Zusatzbeitrag über 3% wird nicht akzeptiert!");
      EXPECT_EQ(e.d.messages.shown[0].style, platform::msg::kOkOnly);
      EXPECT_EQ(e.d.messages.shown[0].title, "Tarvex: Starteinstellungen");
    } else {
      EXPECT_TRUE(e.d.messages.shown.empty());
    }
  }
}

TEST(SetupformRegeln, ZusatzbeitragAusDerListe) {
  Editor e;
  setupForm& f = e.Oeffnen();
  // Nineteen rates from 0,0 to 1,8 in tenths.
  ASSERT_EQ(f.KVPLUSCmb.items().size(), 19u);
  EXPECT_EQ(f.KVPLUSCmb.items().front(), "0,0");
  EXPECT_EQ(f.KVPLUSCmb.items().back(), "1,8");
  // The list index equals the rate in tenths, so index 13 is "1,3". Choosing an entry must update
  // the stored rate just as typed text does.
  f.KVPLUSCmb.SetListIndex(13);
  EXPECT_EQ(f.KVPLUSCmb.text(), "1,3");
  EXPECT_FLOAT_EQ(f.werte.KVZusatzSatz, 1.3f);
}

// The two options swap the whole list of states, and each swap must choose the first entry again.
// Berlin stands in both lists, third in the west and first in the east.
TEST(SetupformRegeln, LaenderlistenOstUndWest) {
  const std::vector<std::string> westen = {"Baden-Württemberg",
                                           "Bayern",
                                           "Berlin",
                                           "Bremen",
                                           "Hamburg",
                                           "Hessen",
                                           "Niedersachsen",
                                           "Nordrhein-Westfalen",
                                           "Rheinland-Pfalz",
                                           "Saarland",
                                           "Schleswig-Holstein"};
  const std::vector<std::string> osten = {"Berlin",  "Brandenburg",    "Mecklenburg-Vorpommern",
                                          "Sachsen", "Sachsen-Anhalt", "Thüringen"};
  Editor e;
  setupForm& f = e.Oeffnen();
  // Without a file the western states, the first one chosen.
  EXPECT_TRUE(f.LandStart(0).value());
  EXPECT_EQ(f.Kombi1.items(), westen);
  f.LandStart(1).Click();
  // OstWest follows the option clicked: 1 for the eastern list, 0 for the western one.
  EXPECT_EQ(f.OstWest, 1);
  EXPECT_EQ(f.Kombi1.items(), osten);
  EXPECT_EQ(f.Kombi1.listIndex(), 0);
  EXPECT_EQ(f.Kombi1.text(), "Berlin");
  // Moves to the last eastern state before switching back. An index carried over would show
  // "Hessen", the western entry at 5, instead of "Baden-Württemberg".
  f.Kombi1.SetListIndex(5);
  f.LandStart(0).Click();
  EXPECT_EQ(f.OstWest, 0);
  EXPECT_EQ(f.Kombi1.items(), westen);
  EXPECT_EQ(f.Kombi1.text(), "Baden-Württemberg");
}

// Distinguishes three outcomes of moving the mouse over a control: it writes its own hint, it
// clears the status line, or it leaves the line alone.
TEST(SetupformRegeln, HinweiseBeimUeberfahren) {
  struct Fall {
    const char* name;
    // Returns the common base type because the table mixes check boxes, options, text boxes,
    // labels and frames.
    std::function<platform::Control&(setupForm&)> steuerelement;
    const char* hinweis;
  };
  const char* const zeitraum = "Wird für Jahre bis einschließlich 2008 verwendet!";
  const Fall faelle[] = {
      {"Laeuter", [](setupForm& f) -> platform::Control& { return f.Laeuter; },
       "Unterste Zeile im Programm mit blau angezeigten Hilfstexten"},
      {"MarkKnapp", [](setupForm& f) -> platform::Control& { return f.MarkKnapp; }, "Beschäftigte im Bergbau"},
      {"Sondertab", [](setupForm& f) -> platform::Control& { return f.Sondertab; }, "Beamte, Berufssoldaten etc."},
      {"Symbol", [](setupForm& f) -> platform::Control& { return f.Symbol; }, "Buttonleiste im Programm"},
      {"ToolT", [](setupForm& f) -> platform::Control& { return f.ToolT; }, "Sprechblasenhilfe im Programm"},
      {"Uhrz", [](setupForm& f) -> platform::Control& { return f.Uhrz; },
       "Anzeige diverser Buttons und Felder, eine Uhr etc."},
      {"Rund 0", [](setupForm& f) -> platform::Control& { return f.Rund(0); },
       "Programm rundet auf ganze EUR/DM auf, AG-Beitrag 50% des genauen Wertes."},
      {"Rund 1", [](setupForm& f) -> platform::Control& { return f.Rund(1); },
       "Programm rundet auf ganze EUR/DM auf, AG-Beitrag davon 50%."},
      {"Rund 2", [](setupForm& f) -> platform::Control& { return f.Rund(2); },
       "Ohne Aufrundung (genauer Wert), AG-Beitrag davon 50%."},
      {"Text2 Anfang", [](setupForm& f) -> platform::Control& { return f.Text2(10); }, zeitraum},
      {"Text2 PKV", [](setupForm& f) -> platform::Control& { return f.Text2(14); }, zeitraum},
      {"Text3", [](setupForm& f) -> platform::Control& { return f.Text3(1); }, ""},
      {"Steuerklasse", [](setupForm& f) -> platform::Control& { return f.Beschriftung(4); }, ""},
      {"Kinderfreibetraege", [](setupForm& f) -> platform::Control& { return f.Beschriftung(5); }, ""},
      {"Bundesland", [](setupForm& f) -> platform::Control& { return f.Beschriftung(6); }, ""},
      {"Rahmen 0", [](setupForm& f) -> platform::Control& { return f.Rahmen(0); }, ""},
      {"Rahmen 6", [](setupForm& f) -> platform::Control& { return f.Rahmen(6); }, ""},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Editor e;
    setupForm& f = e.Oeffnen();
    // A placeholder text, so that an expected empty hint proves the line was actively cleared.
    f.lblstatus.SetCaption("vorher");
    fall.steuerelement(f).MouseMove();
    EXPECT_EQ(f.lblstatus.caption(), fall.hinweis);
  }
  // A control without a hint of its own leaves the last one standing.
  Editor e;
  setupForm& f = e.Oeffnen();
  // Symbol comes first to set a known hint, which the next two controls must not touch. Labels
  // differ here: Beschriftung(4) to (6) clear the line, Beschriftung(1) does not.
  f.Symbol.MouseMove();
  f.Kasse(0).MouseMove();
  f.Beschriftung(1).MouseMove();
  EXPECT_EQ(f.lblstatus.caption(), "Buttonleiste im Programm");
}

TEST(SetupformRegeln, GesperrteReiterLassenSichNichtWaehlen) {
  Editor e;
  setupForm& f = e.Oeffnen();
  EXPECT_EQ(f.SSTab1.tab(), 0);
  // Leaves tab 0 first, so a refused choice is seen to keep the current tab rather than fall back
  // to the first one.
  f.SSTab1.SetTab(6);
  f.SSTab1.SetTab(1);
  EXPECT_EQ(f.SSTab1.tab(), 6);
  f.SSTab1.SetTab(3);
  EXPECT_EQ(f.SSTab1.tab(), 6);
  // An allowed tab can still be chosen after the two refusals.
  f.SSTab1.SetTab(8);
  EXPECT_EQ(f.SSTab1.tab(), 8);
}

// Calls GotFocus directly, with the caret placed inside the text and nothing selected beforehand,
// so a full selection can only come from the box's focus handler.
TEST(SetupformRegeln, GanzerTextBeimBetreten) {
  Editor e;
  setupForm& f = e.Oeffnen();
  for (platform::TextBox* feld : {&f.Text2(5), &f.Text3(0), &f.Text4(1), &f.StuLo(2), &f.Kasse(4), &f.Kassensatz(4),
                                  &f.KammBei, &f.ObWert, &f.LiWert, &f.Text5, &f.Text6}) {
    SCOPED_TRACE(feld->name());
    // Digits pass the number filters, so all three characters remain and the expected length is 3.
    // The tax class box Text3(1) would not fit into this list, since it keeps a single digit.
    feld->SetText("123");
    feld->selStart = 1;
    feld->selLength = 0;
    feld->GotFocus();
    EXPECT_EQ(feld->selStart, 0);
    EXPECT_EQ(feld->selLength, 3);
  }
  // The footer texts keep the caret where it was.
  for (platform::TextBox* feld : {&f.Text7, &f.Haftung(0)}) {
    SCOPED_TRACE(feld->name());
    feld->SetText("123");
    feld->selStart = 1;
    feld->selLength = 0;
    feld->GotFocus();
    EXPECT_EQ(feld->selLength, 0);
  }
}

// The window as designed, before anything is read.
TEST(SetupformRegeln, Fensteraufbau) {
  Editor e;
  // Built directly instead of through Oeffnen, which the other tests use, so the comparison sees
  // the bare constructed form. An intended change to the layout therefore also needs the dump
  // named "setupForm" brought into line.
  const setupForm fenster(e.d.services, e.datei);
  EXPECT_TRUE(support::MatchesFormDump(fenster, "setupForm"));
}

}  // namespace
}  // namespace tarvex::settingseditor
