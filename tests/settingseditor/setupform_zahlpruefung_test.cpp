// The settings editor's number boxes refuse text that can never be a number, pasted or left
// over from a double-click ("15,5,6"): when the user leaves the box and when saving, the
// message "Bitte geben Sie eine gültige Zahl ein!", the box's tab in front, the focus back in
// the box and nothing saved.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/message_service.hpp"
#include "tests/settingseditor/setupform_fixture.hpp"

namespace tarvex::settingseditor {
namespace {

namespace pf = tarvex::platform;
using testing::Editor;

constexpr const char* kMeldung = "Bitte geben Sie eine gültige Zahl ein!";

// Every insurer named with its rate, so that none of the rates may be emptied.
std::string Datei() {
  std::string datei = "[folgender Zeitraum]\r\nKVB=14,6\r\n[Krankenkassenbeitr\xe4ge]\r\n";
  for (int i = 1; i <= 8; ++i) {
    datei +=
        "Kasse" + std::to_string(i) + "=Kasse " + std::to_string(i) + "\r\nBeitrag" + std::to_string(i) + "=1,1\r\n";
  }
  return datei;
}

// Every number box the user can reach (the tabs of the ceilings and of the child allowance
// cannot be opened), with the tab it lies on.
struct Zahlfeld {
  std::string name;
  int reiter;
  pf::TextBox& (*feld)(setupForm&, int);
  int index;
};

std::vector<Zahlfeld> Zahlfelder() {
  using F = pf::TextBox& (*)(setupForm&, int);
  const F text2 = [](setupForm& f, int i) -> pf::TextBox& { return f.Text2(i); };
  const F text3 = [](setupForm& f, int i) -> pf::TextBox& { return f.Text3(i); };
  const F kasse = [](setupForm& f, int i) -> pf::TextBox& { return f.Kassensatz(i); };
  const F lohn = [](setupForm& f, int i) -> pf::TextBox& { return f.StuLo(i); };
  const F text4 = [](setupForm& f, int i) -> pf::TextBox& { return f.Text4(i); };
  std::vector<Zahlfeld> felder = {
      {"Text2(10)", 0, text2, 10},
      {"Text3(0)", 0, text3, 0},
      {"Text2(4)", 2, text2, 4},
      {"Text2(5)", 2, text2, 5},
      {"Text2(6)", 2, text2, 6},
      {"Text2(20)", 2, text2, 20},
      {"KammBei", 2, [](setupForm& f, int) -> pf::TextBox& { return f.KammBei; }, 0},
      {"Kammab", 2, [](setupForm& f, int) -> pf::TextBox& { return f.Kammab; }, 0},
      {"Kammmax", 2, [](setupForm& f, int) -> pf::TextBox& { return f.Kammmax; }, 0},
      {"Text2(11)", 4, text2, 11},
      {"Text2(12)", 4, text2, 12},
      {"Text2(13)", 4, text2, 13},
      {"Text2(14)", 4, text2, 14},
      {"ObWert", 7, [](setupForm& f, int) -> pf::TextBox& { return f.ObWert; }, 0},
      {"LiWert", 7, [](setupForm& f, int) -> pf::TextBox& { return f.LiWert; }, 0},
  };
  for (int i = 0; i <= 7; ++i) felder.push_back({"Kassensatz(" + std::to_string(i) + ")", 5, kasse, i});
  for (int i = 0; i <= 6; ++i) felder.push_back({"StuLo(" + std::to_string(i) + ")", 6, lohn, i});
  for (int i = 0; i <= 3; ++i) felder.push_back({"Text4(" + std::to_string(i) + ")", 6, text4, i});
  return felder;
}

// A pasted text and what the box makes of it: "abc" loses its letters to the paste filter,
// which leaves the box empty (the start-value box turns that into "0", a number).
struct Eingabe {
  const char* text;
  bool abgelehnt;
  bool abgelehntImStartwert;
};
constexpr Eingabe kEingaben[] = {{"15,5,6", true, true}, {"1,2,3", true, true}, {"abc", true, false}};

TEST(SetupformZahlpruefung, VerlassenMeldetUndHoltDenFokusZurueck) {
  for (const Zahlfeld& z : Zahlfelder()) {
    for (const Eingabe& e : kEingaben) {
      SCOPED_TRACE(z.name + " \"" + e.text + "\"");
      Editor ed;
      setupForm& f = ed.Oeffnen(Datei());
      pf::TextBox& feld = z.feld(f, z.index);
      f.SSTab1.SetTab(z.reiter);
      f.SetFocus(feld);
      feld.SetText(e.text);
      ed.d.messages.shown.clear();
      f.SSTab1.SetTab(8);  // the user goes on to the colours and clicks a colour button
      f.SetFocus(f.Command1(0));
      const bool abgelehnt = z.name == "Text3(0)" ? e.abgelehntImStartwert : e.abgelehnt;
      if (!abgelehnt) {
        EXPECT_TRUE(ed.d.messages.shown.empty());
        EXPECT_EQ(feld.text(), "0");
        continue;
      }
      ASSERT_EQ(ed.d.messages.shown.size(), 1u);
      EXPECT_EQ(ed.d.messages.shown[0].prompt, kMeldung);
      EXPECT_EQ(ed.d.messages.shown[0].title, kAnwendungstitel);
      EXPECT_EQ(f.activeControl(), &feld);
      EXPECT_EQ(f.SSTab1.tab(), z.reiter);
      EXPECT_EQ(feld.selStart, 0);
      EXPECT_EQ(feld.selLength, static_cast<int>(feld.text().size()));
    }
  }
}

TEST(SetupformZahlpruefung, SpeichernSchreibtNichts) {
  const struct Knopf {
    const char* name;
    void (setupForm::*klick)();
  } knoepfe[] = {{"Speichern", &setupForm::Befehl1_Click}, {"Speichern und Schließen", &setupForm::Befehl3_Click}};
  for (const Knopf& k : knoepfe) {
    for (const Zahlfeld& z : Zahlfelder()) {
      for (const Eingabe& e : kEingaben) {
        SCOPED_TRACE(std::string(k.name) + " " + z.name + " \"" + e.text + "\"");
        Editor ed;
        setupForm& f = ed.Oeffnen(Datei());
        const std::string vorher = ed.Datei();
        pf::TextBox& feld = z.feld(f, z.index);
        feld.SetText(e.text);
        f.Text7.SetText("Lohnbüro");  // a change that a save would write
        ed.d.messages.shown.clear();
        (f.*k.klick)();
        const bool abgelehnt = z.name == "Text3(0)" ? e.abgelehntImStartwert : e.abgelehnt;
        if (!abgelehnt) {
          EXPECT_NE(ed.Datei(), vorher);
          continue;
        }
        ASSERT_EQ(ed.d.messages.shown.size(), 1u);
        EXPECT_EQ(ed.d.messages.shown[0].prompt, kMeldung);
        EXPECT_EQ(ed.Datei(), vorher);
        EXPECT_EQ(f.activeControl(), &feld);
        EXPECT_EQ(f.SSTab1.tab(), z.reiter);
        EXPECT_TRUE(f.loaded()) << "the window stays open with the edits";
      }
    }
  }
}

// What the boxes hold after opening, and numbers typed in any form the parser takes, save
// without a word; an insurer's rate of a row without a name may stay empty.
TEST(SetupformZahlpruefung, ZahlenUndLeereFreieKassenGehenDurch) {
  const struct Fall {
    const char* name;
    void (*aendern)(setupForm&);
  } faelle[] = {
      {"unverändert", [](setupForm&) {}},
      {"Zahl mit Tausenderpunkt", [](setupForm& f) { f.Text4(3).SetText("144.000"); }},
      {"Komma am Ende", [](setupForm& f) { f.StuLo(0).SetText("12,"); }},
      {"freie Kasse ohne Satz", [](setupForm& f) { f.Kassensatz(3).SetText(""); }},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Editor ed;
    setupForm& f = ed.Oeffnen();
    fall.aendern(f);
    f.Text7.SetText("Lohnbüro");
    ed.d.messages.shown.clear();
    f.Befehl1_Click();
    EXPECT_TRUE(ed.d.messages.shown.empty());
    EXPECT_NE(ed.Datei().find("Lohnb\xfcro"), std::string::npos);
  }
}

// Every number box of a value only the editor reads (the following period's values) takes
// the amount of a year (9.999.999) and refuses the next larger one when the user leaves it.
// (The boxes of the main program's keys, the insurers' rates and the hourly rates among them,
// hold their keys' rules: setupform_hauptprogramm_test.cpp.)
TEST(SetupformZahlpruefung, JedesFeldBisZurGroesstenZahlSeinerArt) {
  for (const Zahlfeld& z : Zahlfelder()) {
    const bool eigen = z.name == "Text2(4)" || z.name == "Text2(5)" || z.name == "Text2(6)" || z.name == "Text2(20)";
    if (!eigen) continue;
    const char* groesster = "9.999.999";
    const char* naechster = "9.999.999,01";
    for (const char* text : {groesster, naechster}) {
      SCOPED_TRACE(z.name + " \"" + text + "\"");
      Editor ed;
      setupForm& f = ed.Oeffnen(Datei());
      pf::TextBox& feld = z.feld(f, z.index);
      f.SSTab1.SetTab(z.reiter);
      f.SetFocus(feld);
      feld.SetText(text);
      ed.d.messages.shown.clear();
      f.SSTab1.SetTab(8);
      f.SetFocus(f.Command1(0));
      if (text == groesster) {
        EXPECT_TRUE(ed.d.messages.shown.empty());
        continue;
      }
      ASSERT_EQ(ed.d.messages.shown.size(), 1u);
      EXPECT_EQ(ed.d.messages.shown[0].prompt, kMeldung);
      EXPECT_EQ(f.activeControl(), &feld);
    }
  }
}

}  // namespace
}  // namespace tarvex::settingseditor
