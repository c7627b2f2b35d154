/*
 * Runs Vornach_fragen on a prepared state with scripted answers and checks what it refuses, what
 * it asks and what it hands back. Every case builds a fresh fixture, changes a few settings,
 * queues the answers and only then calls Fragen, because the questions are answered from those
 * queues while the call runs. Message boxes and input boxes have separate queues, so an answer
 * must go into the queue of its own kind. Refusals come before the first input box, and the amount
 * is the last thing asked. The outcome is read from the returned optional, the messages shown, the
 * boxes asked and the values written back into the state.
 */
#include "comparisons/beforeafter/vornach_eingaben.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "core/tarif/kalender.hpp"
#include "tests/support/betraege.hpp"
#include "tests/support/kopienprofil.hpp"

namespace tarvex::comparisons {
namespace {

namespace msg = platform::msg;
using core::JC;
using support::Kopienprofil;

// A plain profile of the period with 3000 gross and every question of the comparison
// switched off.
struct Vornachfragen {
  // With the four switches at 0 the amount is the only input box left, so a test turns on just the
  // question it needs by setting its switch to -1.
  explicit Vornachfragen(int jahr = 2023, int16_t monat = 5) : h(JC(jahr), monat) {
    h.rs.BruttoEingabe = platform::Variant(3000.0);
    h.rs.VorNachFolgejahr = 0;
    h.rs.VorNachZuschuss = 0;
    h.rs.VorNachGKV = 0;
    h.rs.VorNachVWLweg = 0;
    // Starts the message count at zero, so that the tests can compare the exact number of
    // messages.
    h.dienste.messages.shown.clear();
  }
  // The result is empty both after a refusal and after a cancelled or empty box; the messages and
  // the number of boxes tell these apart.
  std::optional<Vornacheingaben> Fragen() { return Vornach_fragen(h.rs, h.dienste.messages, h.dienste.inputs); }
  // Queues texts confirmed with OK, in the order the boxes will ask for them. A cancelled box
  // needs an entry with true, pushed directly.
  void Antworten(std::initializer_list<const char*> texte) {
    for (const char* t : texte) h.dienste.inputs.answers.push_back({t, false});
  }
  const std::vector<platform::SilentMessages::Shown>& Meldungen() { return h.dienste.messages.shown; }
  // Counts every box shown, including the repeats after an answer that was not accepted.
  size_t Gefragt() const { return h.dienste.inputs.asked.size(); }
  Kopienprofil h;
};

// Five refusals can be set together. The sixth, a gross above 30000, needs the same field as the
// missing gross and so has its place in the next test.
TEST(VornachFragen, DieSechsAblehnungenInIhrerReihenfolge) {
  // Each row sets its own refusal and every later one; the earliest one speaks.
  const std::function<void(core::Rechenstand&)> setzen[] = {
      [](core::Rechenstand& rs) { rs.DVBeitragGekappt = 50; },
      [](core::Rechenstand& rs) { rs.NettoBeAbzug[1] = -5; },
      [](core::Rechenstand& rs) {
        // The fixed amount leads to the refusal only together with its active flag; with the flag
        // at 0 the comparison goes on, as the next test shows.
        rs.SVBruttoAbw = 100;
        rs.SVBruttoAbwAktiv = 1;
      },
      [](core::Rechenstand& rs) { rs.BruttoEingabe = platform::Variant(0.0); },
      [](core::Rechenstand& rs) { rs.EZBetrag = support::Euro(1); },
  };
  struct Case {
    const char* name;
    // With 2, for example, the fixed SV gross, the zero gross and the one-off payment are all set,
    // and the message about the SV gross must be the one shown.
    size_t ab;  // rows of `setzen` from this one on
    const char* anfang;
    const char* titel;
    int16_t stil;
  };
  const Case faelle[] = {
      {"Direktversicherung", 0, "Bitte vor der Berechnung Direktversicherung entfernen!\nAusgangswerte nur ohne",
       "Abbruch", msg::kCritical},
      {"Nettoabzug 2", 1, "Bitte vor der Berechnung steuerfreien Betrag und Nettoabzug 2 auf Null setzen!\n", "Abbruch",
       msg::kCritical},
      {"SV-Brutto", 2, "Vergleich bei fest vorgegebenem SV-Brutto nicht möglich!\nBitte Varianten", "Abbruch",
       msg::kCritical},
      {"kein Brutto", 3, "Bitte geben Sie zunächst einen Bruttobetrag und andere\nEckwerte ein",
       "Eingabe erforderlich!", msg::kCritical},
      {"Einmalzahlung", 4, "Vergleich nur ohne Einmalzahlungen möglich!", "Abbruch", msg::kCritical},
  };
  for (const Case& f : faelle) {
    Vornachfragen v;
    // Switches the subsidy question on, so that a box count of zero also covers a question that
    // comes before the amount.
    v.h.rs.VorNachZuschuss = -1;
    for (size_t i = f.ab; i < std::size(setzen); ++i) setzen[i](v.h.rs);
    EXPECT_FALSE(v.Fragen()) << f.name;
    ASSERT_EQ(v.Meldungen().size(), 1u) << f.name;
    // A match at position 0 means the prompt starts with this text; the rest of the message is
    // left open.
    EXPECT_EQ(v.Meldungen()[0].prompt.rfind(f.anfang, 0), 0u) << f.name << ": " << v.Meldungen()[0].prompt;
    EXPECT_EQ(v.Meldungen()[0].title, f.titel) << f.name;
    EXPECT_EQ(v.Meldungen()[0].style, f.stil) << f.name;
    EXPECT_EQ(v.Gefragt(), 0u) << f.name;  // refused before the first question
  }
}

// The limit itself is allowed: 30000 goes on to the amount, 30000,01 is refused. Either tax-free
// flag alone is enough for a refusal, with the same text for both.
TEST(VornachFragen, BruttoUeber30000UndDieSteuerfreienBetraege) {
  struct Case {
    const char* name;
    std::function<void(core::Rechenstand&)> setzen;
    const char* meldung;  // nullptr: no refusal, the amount is asked
  };
  const Case faelle[] = {
      {"30000,01", [](core::Rechenstand& rs) { rs.BruttoEingabe = platform::Variant(30000.01); },
       "Brutto-Einkommen liegt über 30000  €!"},
      {"genau 30000", [](core::Rechenstand& rs) { rs.BruttoEingabe = platform::Variant(30000.0); }, nullptr},
      {"steuerfrei BAV", [](core::Rechenstand& rs) { rs.SteuerfreiBAV = 1; },
       "Bitte vor der Berechnung steuerfreien Betrag und Nettoabzug 2 auf Null setzen!\nAusgangswerte nur ohne BAV "
       "möglich!"},
      {"steuerfrei DV", [](core::Rechenstand& rs) { rs.SteuerfreiDV = 1; },
       "Bitte vor der Berechnung steuerfreien Betrag und Nettoabzug 2 auf Null setzen!\nAusgangswerte nur ohne BAV "
       "möglich!"},
      {"SV-Brutto nicht aktiv",
       [](core::Rechenstand& rs) {
         rs.SVBruttoAbw = 100;
         rs.SVBruttoAbwAktiv = 0;
       },
       nullptr},
  };
  for (const Case& f : faelle) {
    Vornachfragen v;
    f.setzen(v.h.rs);
    // Ends the accepted cases at the amount, so Fragen returns nothing in every row and only the
    // message and box counts separate a refusal from a cancelled question. A refused row leaves
    // this entry unused.
    v.h.dienste.inputs.answers.push_back({"", true});  // the amount box cancelled
    EXPECT_FALSE(v.Fragen()) << f.name;
    if (f.meldung) {
      ASSERT_EQ(v.Meldungen().size(), 1u) << f.name;
      EXPECT_EQ(v.Meldungen()[0].prompt, f.meldung) << f.name;
      EXPECT_EQ(v.Gefragt(), 0u) << f.name;
    } else {
      EXPECT_TRUE(v.Meldungen().empty()) << f.name;
      EXPECT_EQ(v.Gefragt(), 1u) << f.name;
    }
  }
  // The table compares prompts only. Title and style are checked here, since this refusal is an
  // exclamation while those of the previous test are critical.
  Vornachfragen v;
  v.h.rs.BruttoEingabe = platform::Variant(30000.01);
  v.Fragen();
  EXPECT_EQ(v.Meldungen()[0].title, "Berechnung nicht möglich");
  EXPECT_EQ(v.Meldungen()[0].style, msg::kExclamation);
}

// Switching the warnings off silences the note but not the decision: December 2015 still ends
// before the amount, with or without the following year. For 2020 the note offers a choice, and
// only OK leads on to the amount.
TEST(VornachFragen, JahreswechselUndDezember2015) {
  struct Case {
    const char* name;
    int jahr;
    // Both switches use -1 for on and 0 for off.
    int16_t monat, folgejahr, warnungenAus;
    std::deque<int16_t> antworten;
    const char* titel;  // the one note shown, or nullptr
    bool gefragt;       // the comparison goes on to its amount
  };
  const Case faelle[] = {
      {"2001 Folgejahr", 2001, 5, -1, 0, {}, "Jahreswechselanalyse nicht möglich!", false},
      {"Dezember 2015", 2015, 12, 0, 0, {}, "Vergleich nicht sinnvoll möglich!", false},
      {"Dezember 2015 still", 2015, 12, 0, -1, {}, nullptr, false},
      {"Dezember 2015 Folgejahr still", 2015, 12, -1, -1, {}, nullptr, false},
      {"November 2015", 2015, 11, 0, 0, {}, nullptr, true},
      {"2020 Abbrechen", 2020, 5, -1, 0, {msg::kCancel}, "Achtung, wichtiger Hinweis! Jahreswechselanalyse!", false},
      {"2020 OK", 2020, 5, -1, 0, {msg::kOk}, "Achtung, wichtiger Hinweis! Jahreswechselanalyse!", true},
      {"2021 ohne Hinweis", 2021, 5, -1, 0, {}, nullptr, true},
      {"2001 ohne Folgejahr", 2001, 5, 0, 0, {}, nullptr, true},
  };
  for (const Case& f : faelle) {
    Vornachfragen v(f.jahr, f.monat);
    v.h.rs.VorNachFolgejahr = f.folgejahr;
    v.h.rs.WarnungenAus = f.warnungenAus;
    // Stays empty where the row expects no message or one that offers no choice.
    v.h.dienste.messages.answers = f.antworten;
    v.h.dienste.inputs.answers.push_back({"", true});
    v.Fragen();
    if (f.titel) {
      ASSERT_EQ(v.Meldungen().size(), 1u) << f.name;
      EXPECT_EQ(v.Meldungen()[0].title, f.titel) << f.name;
    } else {
      EXPECT_TRUE(v.Meldungen().empty()) << f.name;
    }
    EXPECT_EQ(v.Gefragt(), f.gefragt ? 1u : 0u) << f.name;
  }
  // Checks the whole note for one case: month 5 appears as Mai, and the profile's year 2020 is set
  // against 2021.
  Vornachfragen v(2020, 5);
  v.h.rs.VorNachFolgejahr = -1;
  v.h.dienste.messages.answers = {msg::kCancel};
  v.Fragen();
  EXPECT_EQ(
      v.Meldungen()[0].prompt,
      "Vergleichsmonat ist: Mai\n\nIm Vorher/Nachher-Vergleich werden die Werte von 2020\n (vorher) mit den Werten "
      "von 2021 (nachher) verglichen!\n\nSie können diese Option wieder ausschalten!\nEntfernen Sie dazu das "
      "Häkchen im Menü Ansicht bei\nAbfrage für Folgejahr Vorher/Nachher");
  EXPECT_EQ(v.Meldungen()[0].style, msg::kOkCancel + msg::kInformation);
}

// The result is 1 when the VWL is kept and 0 when it is dissolved. Only a Yes dissolves it; with
// no VWL amount or with the question switched off it is kept without asking.
TEST(VornachFragen, VWLAufloesenJaOderNein) {
  struct Case {
    const char* name;
    int16_t frage;
    float vwl;
    std::deque<int16_t> antworten;
    int16_t bleibt;
    size_t fragen;
  };
  const Case faelle[] = {
      {"Ja löst auf", -1, 40, {msg::kYes}, 0, 1},
      {"Nein behält", -1, 40, {msg::kNo}, 1, 1},
      {"ohne VWL keine Frage", -1, 0, {}, 1, 0},
      {"Frage abgeschaltet", 0, 40, {}, 1, 0},
  };
  for (const Case& f : faelle) {
    Vornachfragen v;
    v.h.rs.VorNachVWLweg = f.frage;
    v.h.rs.VWLBetrag = f.vwl;
    v.h.dienste.messages.answers = f.antworten;
    // Answers the amount box. The VWL question is a message box and takes its answer from the
    // other queue.
    v.Antworten({"100"});
    const auto e = v.Fragen();
    ASSERT_TRUE(e) << f.name;
    EXPECT_EQ(e->vwlBleibt, f.bleibt) << f.name;
    // The decision must reach both the returned inputs and the state.
    EXPECT_EQ(v.h.rs.VorNachVWLBleibt, f.bleibt) << f.name;
    EXPECT_EQ(v.Meldungen().size(), f.fragen) << f.name;
    if (f.fragen) {
      EXPECT_EQ(v.Meldungen()[0].style, msg::kYesNo + msg::kInformation) << f.name;
    }
  }
}

// A subsidy just under zero that is accepted comes back as it is, -0,003, and is not raised to
// zero. In the last row three texts are refused, then 20 is the subsidy and 100 the amount, which
// makes five boxes and three messages.
TEST(VornachFragen, ZuschussUnterMinusNullKommaNullNullVierWirdStillNeuGefragt) {
  struct Case {
    const char* name;
    float vwlAnteil;
    std::initializer_list<const char*> antworten;  // subsidy answers, then the amount
    float zuschuss;
    size_t gefragt;
    size_t keineZahlen = 0;
  };
  const Case faelle[] = {
      // without VWL the answer is the subsidy: -0,005 < -0,004 asked again, -0,003 taken
      {"ohne VWL", 0, {"-0,005", "-0,003", "100"}, -0.003f, 3},
      // with VWL the subsidy is the answer less the VWL part 40: 39,99 - 40 = -0,01 asked again;
      // 55,50 - 40 = 15,50
      {"mit VWL", 40, {"39,99", "55,50", "100"}, 15.5f, 3},
      {"Buchstaben, zwei Trenner, Exponent", 0, {"zehn", "1,2,3", "1E2", "20", "100"}, 20.0f, 5, 3},
  };
  for (const Case& f : faelle) {
    Vornachfragen v;
    v.h.rs.VorNachZuschuss = -1;
    // The VWL total is set only together with an employer's part, so a part of 0 means a profile
    // without VWL.
    v.h.rs.VWLBetrag = f.vwlAnteil > 0 ? 80 : 0;
    v.h.rs.VWLAGAnteil = f.vwlAnteil;
    v.Antworten(f.antworten);
    const auto e = v.Fragen();
    ASSERT_TRUE(e) << f.name;
    EXPECT_FLOAT_EQ(e->zuschuss, f.zuschuss) << f.name;
    EXPECT_EQ(v.Gefragt(), f.gefragt) << f.name;
    // A subsidy too low is asked again without a word, a text that is no number with one.
    for (const auto& m : v.Meldungen()) EXPECT_EQ(m.prompt, "Bitte geben Sie eine gültige Zahl ein!") << f.name;
    EXPECT_EQ(v.Meldungen().size(), f.keineZahlen) << f.name;
  }
  // With VWL present, the default text and the prompt show the employer's part of 40, not the
  // total of 80.
  Vornachfragen v;
  v.h.rs.VorNachZuschuss = -1;
  v.h.rs.VWLBetrag = 80;
  v.h.rs.VWLAGAnteil = 40;
  v.Antworten({""});
  EXPECT_FALSE(v.Fragen());  // an empty answer ends it
  EXPECT_EQ(v.h.dienste.inputs.asked[0].title, "AG-Zuschuss für BAV ändern");
  EXPECT_EQ(v.h.dienste.inputs.asked[0].defaultText, "40,00");
  EXPECT_EQ(v.h.dienste.inputs.asked[0].prompt,
            "Der Arbeitgeberzuschuss für die VWL in € entspricht derzeit dem angezeigten Wert.\nDieser Betrag wird als "
            "AG-Zuschuss zur VWL beibehalten.\n\nBitte geben Sie einen höheren Wert als 40,00  € ein, wenn Sie "
            "darüberhinaus auch einen Arbeitgeberzuschuss zur BAV eingeben möchten!");
}

// Four boxes are expected: 3,1 is above the limit, x is no number, 3 is accepted and 100 is the
// amount. The two refused texts give one message each, with different wording.
TEST(VornachFragen, ZusatzbeitragDreiGiltDreiKommaEinsWirdGenannt) {
  Vornachfragen v;
  v.h.rs.VorNachGKV = -1;
  v.h.rs.BeitrSatzKV = 14.6f;
  v.h.rs.BeitrSatzKVZusatz = 1.6f;
  v.Antworten({"3,1", "x", "3", "100"});
  const auto e = v.Fragen();
  ASSERT_TRUE(e);
  EXPECT_FLOAT_EQ(e->kvZusatzNeu, 3.0f);
  EXPECT_TRUE(e->kvZusatzGefragt);
  ASSERT_EQ(v.Meldungen().size(), 2u);
  EXPECT_EQ(v.Meldungen()[0].prompt, "Wert 3,1 nicht zulässig!");
  EXPECT_EQ(v.Meldungen()[0].style, msg::kOkOnly);
  EXPECT_EQ(v.Meldungen()[0].title, "");  // the program's title
  EXPECT_EQ(v.Meldungen()[1].prompt, "Bitte geben Sie eine gültige Zahl ein!");
  EXPECT_EQ(v.Gefragt(), 4u);
  // Each box after the first shows the text typed last.
  EXPECT_EQ(v.h.dienste.inputs.asked[0].defaultText, "1,60");
  EXPECT_EQ(v.h.dienste.inputs.asked[1].defaultText, "3,1");
  EXPECT_EQ(v.h.dienste.inputs.asked[2].defaultText, "x");
  // The length counts bytes: the text has 73 characters, and the ä takes two bytes in UTF-8.
  EXPECT_EQ(v.h.dienste.inputs.asked[0].prompt.substr(0, 74),
            "Der Zusatzbeitragssatz der gesetzlichen Krankenversicherung beträgt 1,6 %");
  // The labels drop trailing zeros, giving 1,6 and 3, while the box's default text shows two
  // decimals, 1,60.
  EXPECT_EQ(e->gkvVor, "14,6+1,6 %");
  EXPECT_EQ(e->gkvNach, "14,6+3 %");
  EXPECT_FLOAT_EQ(v.h.rs.VorNachKVZusatzNeu, 3.0f);
  EXPECT_FLOAT_EQ(v.h.rs.VorNachKVSatzNeu, 14.6f);
}

// What is asked depends on the year: 2007 asks for a whole new rate, where 0 keeps the current
// one, 2010 asks nothing, and 2014 asks for the extra rate only and leaves the base rate at 14,6.
TEST(VornachFragen, KassenwechselNachJahren) {
  struct Case {
    const char* name;
    int jahr;
    const char* antwort;  // nullptr: no rate box
    float satzNeu, zusatzNeu;
    const char* vor;
    const char* nach;
  };
  const Case faelle[] = {
      {"2007 neuer Satz", 2007, "13,9", 13.9f, 0, "14,6 %", "13,9 %"},
      {"2007 Null behält", 2007, "0", 14.6f, 0, "14,6 %", "14,6 %"},
      {"2010 keine Frage", 2010, nullptr, 14.6f, 0, "", ""},
      // 2014: the current extra rate is 0.9 whatever the profile holds
      {"2014", 2014, "0,5", 14.6f, 0.5f, "14,6+0,9 %", "14,6+0,5 %"},
  };
  for (const Case& f : faelle) {
    Vornachfragen v(f.jahr);
    v.h.rs.VorNachGKV = -1;
    v.h.rs.BeitrSatzKV = 14.6f;
    // The rate box comes before the amount box, so its answer has to be queued first.
    if (f.antwort) v.Antworten({f.antwort});
    v.Antworten({"100"});
    const auto e = v.Fragen();
    ASSERT_TRUE(e) << f.name;
    EXPECT_FLOAT_EQ(e->kvSatzNeu, f.satzNeu) << f.name;
    EXPECT_FLOAT_EQ(e->kvZusatzNeu, f.zusatzNeu) << f.name;
    // The flag for the labels is set exactly when a rate was asked; in 2010 both label texts stay
    // empty.
    EXPECT_EQ(e->kassenlabels, f.antwort != nullptr) << f.name;
    EXPECT_EQ(e->gkvVor, f.vor) << f.name;
    EXPECT_EQ(e->gkvNach, f.nach) << f.name;
    EXPECT_EQ(v.Gefragt(), f.antwort ? 2u : 1u) << f.name;
  }
}

// The amount must be at least the subsidy and must not exceed the gross in whole euros. Too low an
// amount is named and asked again: 49,99 against 50 gives one message, then 80 is taken. Too high
// an amount ends the comparison with a message, a negative or empty one ends it without.
TEST(VornachFragen, AnlagebetragGegenDenArbeitgeberanteil) {
  struct Case {
    const char* name;
    std::initializer_list<const char*> antworten;  // subsidy, then amounts
    bool angenommen;
    size_t meldungen;
    double betrag;
  };
  const Case faelle[] = {
      {"gleich dem Zuschuss", {"50", "50"}, true, 0, 50},
      {"ein Cent darunter", {"50", "49,99", "80"}, true, 1, 80},
      {"Buchstaben, zwei Trenner, Exponent", {"0", "hundert", "1,0,0", "1e2", "100"}, true, 3, 100},
      {"negativ endet still", {"0", "-1"}, false, 0, 0},
      {"leer endet", {"0", ""}, false, 0, 0},
      // Int(3000) < Int(3000,99) is false: accepted; 3001 ends the comparison
      {"ganzer Teil gleich dem Brutto", {"0", "3000,99"}, true, 0, 3000.99},
      {"über dem Brutto", {"0", "3001"}, false, 1, 0},
  };
  for (const Case& f : faelle) {
    Vornachfragen v;
    v.h.rs.VorNachZuschuss = -1;
    v.Antworten(f.antworten);
    const auto e = v.Fragen();
    EXPECT_EQ(e.has_value(), f.angenommen) << f.name;
    EXPECT_EQ(v.Meldungen().size(), f.meldungen) << f.name;
    if (e) {
      EXPECT_DOUBLE_EQ(e->betrag, f.betrag) << f.name;
      // The state keeps the amount as the text typed, such as 3000,99, while the result holds the
      // number. The amount is asked last, so it is the last text of the list.
      EXPECT_EQ(v.h.rs.VergleichBetrag, platform::Variant(std::string(*(f.antworten.end() - 1)))) << f.name;
    }
  }
  Vornachfragen v;
  v.h.rs.VorNachZuschuss = -1;
  // The empty third answer ends the comparison after the one message. The subsidy box is entry 0
  // of the asked boxes and the amount box entry 1.
  v.Antworten({"50", "49,99", ""});
  v.Fragen();
  ASSERT_EQ(v.Meldungen().size(), 1u);
  EXPECT_EQ(v.Meldungen()[0].prompt,
            "Der gesamte Anlagebetrag in Höhe von 49,99  € ist geringer\nals der AG-Zuschuss zur BAV in Höhe von "
            "50,00  €.\nDies führt zu keiner sinnvollen Berechnung.\nBitte korrigieren Sie den Anlagebetrag!");
  EXPECT_EQ(v.Meldungen()[0].style, msg::kOkOnly);
  EXPECT_EQ(v.h.dienste.inputs.asked[1].title, "Vorher/Nachher-Vergleich für BAV");
  EXPECT_EQ(v.h.dienste.inputs.asked[1].defaultText, "0,00");

  // The subsidy question is off here, so 3001 answers the amount box directly. The message is
  // critical because the comparison ends, whereas an amount below the subsidy can still be
  // corrected.
  Vornachfragen u;
  u.Antworten({"3001"});
  u.Fragen();
  ASSERT_EQ(u.Meldungen().size(), 1u);
  EXPECT_EQ(u.Meldungen()[0].prompt, "Keine sinnvolle Berechnung möglich!");
  EXPECT_EQ(u.Meldungen()[0].style, msg::kCritical);
}

}  // namespace
}  // namespace tarvex::comparisons
