// What the settings editor saves is what the main program uses: for every key the main
// program reads at its start and the editor's boxes edit, the values at the ends of the key's
// rule and beyond them, 0, one decimal too many, one character too many and an empty box are
// typed key by key into the box; the editor either refuses the text when the box is left,
// with the message the key's rule gives, or saves it, and the main program's reader then uses
// it exactly as saved, without naming it. A text the editor refuses the reader refuses too.
// The keys read when their windows open are read back by those windows as well: the hourly
// window's default rate and the insurers' window's name and rate show what was saved.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "dialogs/form1.hpp"
#include "hourly/form4.hpp"
#include "hourly/registrieren.hpp"
#include "platform/ini/text_encoding.hpp"
#include "platform/numeric/decimal_digits.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/number_parse.hpp"
#include "platform/numeric/variant.hpp"
#include "startsettings/startschluessel.hpp"
#include "tests/settingseditor/setupform_fixture.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::settingseditor {
namespace {

namespace pf = tarvex::platform;
namespace ss = tarvex::startsettings;
using testing::Editor;
using testing::Tippen;

const pf::Separators kDeutsch = pf::GermanSeparators();

// What a window of the main program shows of the file `ini` for the key.
using Fensterwert = std::string (*)(const std::filesystem::path& ini);

// The first row of the hourly window (its default rate, with two decimals) and of the
// insurers' window, opened on the main window over the file.
template <class Zeigen>
std::string ImFenster(const std::filesystem::path& ini, Zeigen zeigen) {
  mainwindow::testing::Hauptfenster h;
  h.rs.IniPfad = ini.string();
  return zeigen(h);
}
std::string Stundenfenster(const std::filesystem::path& ini) {
  return ImFenster(ini, [](mainwindow::testing::Hauptfenster& h) {
    hourly::Form4 f(h.rs, h.lohn.dienste, hourly::Anschluss_am_Hauptfenster(h.lohn));
    f.Load();
    return f.Text2(0).text();
  });
}
std::string Kassenfenster(const std::filesystem::path& ini, bool satz) {
  return ImFenster(ini, [satz](mainwindow::testing::Hauptfenster& h) {
    dialogs::Form1 f(h.lohn);
    f.Load();
    return satz ? f.Bei(0).caption() : f.Kass(0).caption();
  });
}

// The boxes the user types a value of the main program into, with the tab each lies on, and
// the window that reads the key when it opens.
struct Feld {
  const char* name;
  int reiter;
  pf::TextBox& (*feld)(setupForm&);
  ss::Start schluessel;
  Fensterwert fenster = nullptr;
};

const Feld kFelder[] = {
    {"Text2(10)", 0, [](setupForm& f) -> pf::TextBox& { return f.Text2(10); }, ss::Start::KVB},
    {"Text3(0)", 0, [](setupForm& f) -> pf::TextBox& { return f.Text3(0); }, ss::Start::Kinderfreibetraege},
    {"Text3(1)", 0, [](setupForm& f) -> pf::TextBox& { return f.Text3(1); }, ss::Start::Steuerklasse},
    {"KammBei", 2, [](setupForm& f) -> pf::TextBox& { return f.KammBei; }, ss::Start::KammerProzent},
    {"Kammab", 2, [](setupForm& f) -> pf::TextBox& { return f.Kammab; }, ss::Start::KammerAb},
    {"Kammmax", 2, [](setupForm& f) -> pf::TextBox& { return f.Kammmax; }, ss::Start::KammerMaximal},
    {"Text2(11)", 4, [](setupForm& f) -> pf::TextBox& { return f.Text2(11); }, ss::Start::FB},
    {"Text2(12)", 4, [](setupForm& f) -> pf::TextBox& { return f.Text2(12); }, ss::Start::AGE},
    {"Text2(13)", 4, [](setupForm& f) -> pf::TextBox& { return f.Text2(13); }, ss::Start::FBP},
    {"Text2(14)", 4, [](setupForm& f) -> pf::TextBox& { return f.Text2(14); }, ss::Start::AGEP},
    {"Text4(0)", 6, [](setupForm& f) -> pf::TextBox& { return f.Text4(0); }, ss::Start::U1},
    {"Text4(1)", 6, [](setupForm& f) -> pf::TextBox& { return f.Text4(1); }, ss::Start::U2},
    {"Text4(2)", 6, [](setupForm& f) -> pf::TextBox& { return f.Text4(2); }, ss::Start::BGG},
    {"Text4(3)", 6, [](setupForm& f) -> pf::TextBox& { return f.Text4(3); }, ss::Start::BGGrenze},
    {"ObWert", 7, [](setupForm& f) -> pf::TextBox& { return f.ObWert; }, ss::Start::RandOben},
    {"LiWert", 7, [](setupForm& f) -> pf::TextBox& { return f.LiWert; }, ss::Start::RandLinks},
    {"Text7", 7, [](setupForm& f) -> pf::TextBox& { return f.Text7; }, ss::Start::Anfangstext},
    {"Haftung(0)", 7, [](setupForm& f) -> pf::TextBox& { return f.Haftung(0); }, ss::Start::Zeile1},
    {"Haftung(3)", 7, [](setupForm& f) -> pf::TextBox& { return f.Haftung(3); }, ss::Start::Zeile4},
    {"Kasse(0)", 5, [](setupForm& f) -> pf::TextBox& { return f.Kasse(0); }, ss::Kasse(0),
     [](const std::filesystem::path& ini) { return Kassenfenster(ini, false); }},
    {"Kassensatz(0)", 5, [](setupForm& f) -> pf::TextBox& { return f.Kassensatz(0); }, ss::Kassenbeitrag(0),
     [](const std::filesystem::path& ini) { return Kassenfenster(ini, true); }},
    {"StuLo(0)", 6, [](setupForm& f) -> pf::TextBox& { return f.StuLo(0); }, ss::Stundenlohn(0), Stundenfenster},
};

// A window's text and the text saved as the same value: equal texts, or equal numbers where
// the window writes its number with two decimals ("12,5" shows as "12,50").
bool GleicherWert(const std::string& gezeigt, const std::string& gespeichert) {
  if (gezeigt == gespeichert) return true;
  const auto a = pf::ParseStrictAmount(gezeigt, kDeutsch, false);
  const auto b = pf::ParseStrictAmount(gespeichert, kDeutsch, false);
  return a && b && pf::ToDouble(*a) == pf::ToDouble(*b);
}

std::string Zahltext(double wert) { return pf::PlainNumberText(pf::Variant(wert), kDeutsch); }

// A case of a key's rule and whether the editor must take it: nothing when the key filter
// makes another text of it (a minus the box does not take), whose fate the rule decides.
struct Eingabe {
  std::string text;
  std::optional<bool> genommen;
};

// The cases of a key: its range's ends and one step beyond each, 0, one decimal more than the
// key keeps, one character more than its length, and nothing at all.
std::vector<Eingabe> Eingaben(const ss::StartSchluessel& k) {
  const size_t laenge = ss::Regel(k).laenge;
  if (k.bereich == ss::Bereich::Zeichen) {
    return {{std::string(laenge, 'x'), true}, {std::string(laenge + 1, 'y'), std::nullopt}, {"", true}};
  }
  const ss::Zahlregel regel = ss::Regel(k);
  // One step of the key: a half, or one unit of its last decimal.
  double schritt = regel.halbe ? 0.5 : 1;
  for (int i = 0; i < regel.stellen; ++i) schritt /= 10;
  const bool nullDrin = regel.von <= 0 && regel.bis >= 0;
  return {
      {Zahltext(regel.von), true},
      {Zahltext(regel.bis), true},
      {"0", nullDrin},
      // The box takes no minus: below a range from 0 the user types the positive number.
      {Zahltext(regel.von - schritt), regel.von > 0 ? std::optional<bool>(false) : std::nullopt},
      {Zahltext(regel.bis + schritt), false},
      // One decimal more than the key keeps ("1,235" for cents, "2,25" for halves).
      {Zahltext(1 + schritt / (regel.halbe ? 2 : 10)), false},
      // The box holds at most the key's length; what is typed beyond is not taken.
      {std::string(laenge + 1, '1'), std::nullopt},
      {"", std::nullopt},
  };
}

TEST(SetupformHauptprogramm, WasDerEditorNimmtGiltWieGespeichertDerRestWirdBeimTippenAbgelehnt) {
  for (const Feld& z : kFelder) {
    const ss::StartSchluessel& k = ss::Schluessel(z.schluessel);
    for (const Eingabe& e : Eingaben(k)) {
      SCOPED_TRACE(std::string(z.name) + " [" + k.abschnitt + "] " + k.name + " getippt „" + e.text + "“");
      Editor ed;
      setupForm& f = ed.Oeffnen("[Warnungen]\r\nMUS=0\r\n");
      pf::TextBox& feld = z.feld(f);
      f.SSTab1.SetTab(z.reiter);
      f.SetFocus(feld);
      feld.SelectAll();
      Tippen(feld, e.text.empty() ? std::string(1, '\b') : e.text);
      // The box keeps no more than the key's length.
      EXPECT_EQ(pf::FirstCharacters(feld.text(), ss::Regel(k).laenge).size(), feld.text().size());
      const std::string imFeld = feld.text();
      // Where the box's key filter made another text of what was typed, the rule decides.
      const std::optional<bool> genommen = imFeld == e.text ? e.genommen : std::nullopt;
      ed.d.messages.shown.clear();
      f.SSTab1.SetTab(8);  // the user goes on and clicks a colour button
      f.SetFocus(f.Command1(0));
      const std::string vorher = ed.Datei();
      f.Befehl1_Click();

      // What the main program's reader makes of the text as it stands in the box.
      const ss::StartSettings probe =
          ss::StartSettings::Lesen(std::string("[") + k.abschnitt + "]\n" + k.name + "=" + imFeld, kDeutsch, "/daten");
      const bool leer = imFeld.empty();
      if (ed.d.messages.shown.empty()) {
        if (genommen) {
          EXPECT_TRUE(*genommen) << "taken: „" << imFeld << "“";
        }
        // Saved, and used exactly as saved, without a word.
        const ss::StartSettings s = ss::StartSettings::Laden(ed.datei, kDeutsch, "/daten");
        EXPECT_EQ(s.Text(z.schluessel), imFeld);
        EXPECT_TRUE(s.Abweichungen().empty()) << ss::Abweichungsmeldung(s, "tarvex.ini");
        if (z.fenster) {
          const std::string gezeigt = z.fenster(ed.datei);
          EXPECT_TRUE(GleicherWert(gezeigt, imFeld)) << "the window shows „" << gezeigt << "“";
        }
        continue;
      }
      if (genommen) {
        EXPECT_FALSE(*genommen) << "refused: „" << imFeld << "“";
      }
      // Refused when the box was left, with the rule's words; the save refuses it again and
      // writes nothing; the focus is back in the box.
      ASSERT_GE(ed.d.messages.shown.size(), 1u);
      EXPECT_EQ(ed.d.messages.shown[0].prompt, ss::Eingabefehler(k, imFeld, kDeutsch));
      EXPECT_EQ(ed.Datei(), vorher);
      EXPECT_EQ(f.activeControl(), &feld);
      // The reader would not have used it either: an empty value is the default, anything
      // else is named.
      EXPECT_TRUE(leer || !probe.Abweichungen().empty()) << "the reader takes „" << imFeld << "“";
    }
  }
}

// The extra health rate is typed into its combo box: up to 3 with two decimals it is saved as
// typed and used so; a third decimal or more than 3 is refused with its message and gives 0.
TEST(SetupformHauptprogramm, ZusatzbeitragWieGespeichert) {
  struct Fall {
    const char* getippt;
    const char* gespeichert;
    const char* meldung;
  };
  const Fall faelle[] = {
      {"1,25", "1,25", nullptr},
      {"3", "3", nullptr},
      {"0", "0", nullptr},
      {"1,255", "0", "Bitte geben Sie einen zulässigen Wert ein (0 bis 3 mit höchstens 2 Nachkommastellen)!"},
      {"3,01", "0", "Zusatzbeitrag über 3% wird nicht akzeptiert!"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.getippt);
    Editor ed;
    setupForm& f = ed.Oeffnen("[Starteinstellungen]\r\nKVzusatzB=1,6\r\n");
    ed.d.messages.shown.clear();
    f.KVPLUSCmb.SetText("");
    for (const char t : std::string(fall.getippt)) f.KVPLUSCmb.SetText(f.KVPLUSCmb.text() + t);
    if (fall.meldung) {
      ASSERT_FALSE(ed.d.messages.shown.empty());
      EXPECT_EQ(ed.d.messages.shown.back().prompt, fall.meldung);
    } else {
      EXPECT_TRUE(ed.d.messages.shown.empty()) << ed.d.messages.shown.front().prompt;
    }
    f.Befehl1_Click();
    const ss::StartSettings s = ss::StartSettings::Laden(ed.datei, kDeutsch, "/daten");
    EXPECT_EQ(s.Text(ss::Start::KVZusatzB), fall.gespeichert);
    EXPECT_TRUE(s.Abweichungen().empty()) << ss::Abweichungsmeldung(s, "tarvex.ini");
  }
}

// Every value the editor composes from its check boxes, options and lists (church tax, region
// and state, the bars, the rounding rule, the special table, miners, the insolvency levy, the
// font size, the footer, the extended surface), in each state, is one the main program takes.
TEST(SetupformHauptprogramm, ZusammengesetzteWerteNimmtDasHauptprogramm) {
  for (int runde = 0; runde < 5; ++runde) {
    SCOPED_TRACE(runde);
    Editor ed;
    setupForm& f = ed.Oeffnen("[Warnungen]\r\nMUS=0\r\n");
    const bool an = runde % 2 == 1;
    for (pf::CheckBox* box : {&f.StartKirchenwert, &f.Symbol, &f.Laeuter, &f.ToolT, &f.Sondertab, &f.MarkKnapp,
                              &f.Insocheck, &f.Fusszeigen, &f.Uhrz}) {
      if ((box->value() == 1) != an) box->Click();
    }
    f.LandStart(an ? 1 : 0).Click();
    f.Kombi1.SetListIndex(static_cast<int>(f.Kombi1.items().size()) - 1 - runde);
    f.Rund(runde % 3).Click();
    f.SGO(runde).Click();
    f.Befehl1_Click();
    ASSERT_TRUE(ed.d.messages.shown.empty()) << ed.d.messages.shown.front().prompt;
    const ss::StartSettings s = ss::StartSettings::Laden(ed.datei, kDeutsch, "/daten");
    EXPECT_TRUE(s.Abweichungen().empty()) << ss::Abweichungsmeldung(s, "tarvex.ini");
    EXPECT_EQ(s.Text(ss::Start::Fontsize), std::to_string(8 + runde));
    EXPECT_EQ(s.Text(ss::Start::Neuland), an ? "1" : "0");
  }
}

}  // namespace
}  // namespace tarvex::settingseditor
