// Every amount a comparison, projection or conversion asks for, read as the main window's boxes
// read theirs: a text that is no amount is refused with a message and the box comes back with
// the text the user typed; the profile and the main window stay as they were. Cancel or an
// empty answer ends each prompt; what a negative answer does is each prompt's own.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "comparisons/registrieren.hpp"
#include "core/tarif/kalender.hpp"
#include "tests/comparisons/variants/hauptfensterabbild.hpp"

namespace tarvex::comparisons {
namespace {

namespace msg = platform::msg;
using mainwindow::Lohn;
using mainwindow::testing::Hauptfenster;
using variants::Hauptfensterabbild;

constexpr const char* kKeineZahl = "Bitte geben Sie eine gültige Zahl ein!";

// What a comparison may write of the profile: the state its window reads, the inputs of the
// before/after comparison as far as they were reached.
const std::vector<std::string> kFensterstand{"VergleichModus",   "VergleichBetrag",  "AusgangsNettoText",
                                             "VorNachVWLBleibt", "VorNachKVSatzNeu", "VorNachKVZusatzNeu",
                                             "VorNachBetrag",    "BAVZuschussAG"};

// What an answer of "-5" does at a prompt.
enum class Minus {
  Ende,         // the prompt ends without a word
  Vergleich0,   // the comparison is shown for 0
  Wieder,       // the box comes again without a word
  Unzulaessig,  // "Wert -5 nicht zulässig!", and the box again
};

struct Eingabe {
  const char* name;
  int jahr;
  std::function<void(core::Rechenstand&)> fragen;  // switches on the prompt's question
  std::function<void(Lohn&)> menue;
  Minus minus;
};

// The prompts: the five comparisons of the comparison window, the two projections, and the
// questions of the before/after comparison (each with its other questions off).
std::vector<Eingabe> Eingaben() {
  const auto ohne = [](core::Rechenstand&) {};
  const auto vornach = [](int16_t zuschuss, int16_t kasse) {
    return [zuschuss, kasse](core::Rechenstand& rs) {
      rs.VorNachFolgejahr = 0;
      rs.VorNachVWLweg = 0;
      rs.VorNachZuschuss = zuschuss;
      rs.VorNachGKV = kasse;
    };
  };
  const auto vn = [](Lohn& l) { l.mnuvornach_Click(); };
  return {
      {"Altersvorsorge brutto", 2023, ohne, [](Lohn& l) { l.mnualterver_Click(); }, Minus::Ende},
      // A negative waiver shows the comparison for 0.
      {"Altersvorsorge netto", 2023, ohne, [](Lohn& l) { l.Hochrech_nackig(); }, Minus::Vergleich0},
      {"Lohnerhöhungen", 2023, ohne, [](Lohn& l) { l.mnuerhoh_Click(); }, Minus::Ende},
      {"LAZ-Konto brutto", 2023, ohne, [](Lohn& l) { l.mnuLebensAZ_Click(); }, Minus::Ende},
      {"LAZ-Konto gesamt", 2023, ohne, [](Lohn& l) { l.mnuLAZnetto_Click(); }, Minus::Ende},
      {"Hochrechnung U-Kasse", 2023, ohne, [](Lohn& l) { l.mnuukasse_Click(0); }, Minus::Ende},
      {"Hochrechnung LAZ-Konto", 2023, ohne, [](Lohn& l) { l.mnuukasse_Click(1); }, Minus::Ende},
      // A subsidy below 0 is asked again without a message.
      {"Vorher/Nachher AG-Zuschuss", 2023, vornach(-1, 0), vn, Minus::Wieder},
      // No insurer charges a negative rate: refused as an extra rate outside 0 to 3 is.
      {"Vorher/Nachher Beitragssatz", 2008, vornach(0, -1), vn, Minus::Unzulaessig},
      {"Vorher/Nachher Zusatzbeitrag", 2023, vornach(0, -1), vn, Minus::Unzulaessig},
      {"Vorher/Nachher Anlagebetrag", 2023, vornach(0, 0), vn, Minus::Ende},
  };
}

// The profile of the worked example: class I, gross 3.500,00 €, extra health rate 1,6 %, net
// 2.286,09 € in 2023 (the other years with the same inputs).
struct Profil {
  explicit Profil(int jahr) : h(core::JC(jahr)) {
    Registrieren(h.fenster, spalten);
    h.lohn.KVPLUSCmb.SetText("1,6");
    h.lohn.GeldEingabe.SetValue(3500);
    h.rs.Geaendert = 0;
    h.dienste.messages.shown.clear();
  }
  std::vector<std::string> Meldungen() const {
    std::vector<std::string> texte;
    for (const auto& m : h.dienste.messages.shown) texte.push_back(m.prompt);
    return texte;
  }
  const std::vector<platform::ScriptedInputs::Asked>& Gefragt() const { return h.dienste.inputs.asked; }
  Hauptfenster h;
  Variantenspalten spalten;
};

TEST(Antworten, KeineZahlKommtMitDemGetipptenTextZurueck) {
  {
    Profil p(2023);
    ASSERT_EQ(p.h.lohn.NettoE.caption(), "2.286,09  €");
  }
  // The strict reading: no decimal point, no grouping but in threes, no exponent, no "+", no
  // currency, nothing beyond the Currency range.
  const char* const keineZahlen[] = {"100.00", "1.5", "1e2",   "1.2.3", "+5",
                                     "abc",    "7 €", "1,2,3", "12a",   "99999999999999999999"};
  for (const Eingabe& e : Eingaben()) {
    for (const char* antwort : keineZahlen) {
      SCOPED_TRACE(std::string(e.name) + ": " + antwort);
      Profil p(e.jahr);
      e.fragen(p.h.rs);
      Hauptfensterabbild vorher(p.h);
      p.h.dienste.inputs.answers = {{antwort, false}, {"", true}};
      e.menue(p.h.lohn);
      EXPECT_EQ(p.Meldungen(), std::vector<std::string>{kKeineZahl});
      ASSERT_EQ(p.Gefragt().size(), 2u);
      EXPECT_EQ(p.Gefragt()[1].defaultText, antwort);
      EXPECT_EQ(p.Gefragt()[1].title, p.Gefragt()[0].title);
      EXPECT_EQ(vorher.Unterschiede(kFensterstand), std::vector<std::string>{});
      EXPECT_TRUE(p.h.dienste.forms.calls.empty());
    }
  }
}

TEST(Antworten, LeerEndetUndMinusNachDerFrage) {
  for (const Eingabe& e : Eingaben()) {
    SCOPED_TRACE(e.name);
    {
      // An empty answer (as Cancel) ends every prompt, without a word.
      Profil p(e.jahr);
      e.fragen(p.h.rs);
      Hauptfensterabbild vorher(p.h);
      p.h.dienste.inputs.answers = {{"", false}};
      e.menue(p.h.lohn);
      EXPECT_EQ(p.Meldungen(), std::vector<std::string>{});
      EXPECT_EQ(p.Gefragt().size(), 1u);
      EXPECT_EQ(vorher.Unterschiede(kFensterstand), std::vector<std::string>{});
      EXPECT_TRUE(p.h.dienste.forms.calls.empty());
    }
    Profil p(e.jahr);
    e.fragen(p.h.rs);
    Hauptfensterabbild vorher(p.h);
    p.h.dienste.inputs.answers = {{"-5", false}, {"", true}};
    e.menue(p.h.lohn);
    const bool wieder = e.minus == Minus::Wieder || e.minus == Minus::Unzulaessig;
    EXPECT_EQ(p.Meldungen(), e.minus == Minus::Unzulaessig ? std::vector<std::string>{"Wert -5 nicht zulässig!"}
                                                           : std::vector<std::string>{});
    ASSERT_EQ(p.Gefragt().size(), wieder ? 2u : 1u);
    if (wieder) {
      EXPECT_EQ(p.Gefragt()[1].defaultText, "-5");
    }
    EXPECT_EQ(p.h.dienste.forms.calls.empty(), e.minus != Minus::Vergleich0);
    EXPECT_EQ(vorher.Unterschiede(kFensterstand), std::vector<std::string>{});
  }
}

TEST(Antworten, HochrechnungUeberDasNettoWirdAbgelehnt) {
  // Net 2.286,09 €: a waiver whose whole euros reach 2.286 would need a payment above the
  // gross (3000 once wrote 3.565,10 € and left a net of -713,91 €); 1e20 is no amount at all.
  struct Case {
    int16_t index;
    const char* verzicht;
    const char* meldung;
  };
  const Case faelle[] = {
      {0, "3000", "Keine sinnvolle Berechnung möglich!"},
      {1, "3000", "Keine sinnvolle Berechnung möglich!"},
      {0, "2286", "Keine sinnvolle Berechnung möglich!"},
      {0, "2286,09", "Keine sinnvolle Berechnung möglich!"},
      {0, "99999999999999999999", kKeineZahl},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(std::to_string(c.index) + ": " + c.verzicht);
    Profil p(2023);
    Hauptfensterabbild vorher(p.h);
    p.h.dienste.inputs.answers = {{c.verzicht, false}, {"", true}};
    p.h.lohn.mnuukasse_Click(c.index);
    EXPECT_EQ(p.Meldungen(), std::vector<std::string>{c.meldung});
    if (std::string(c.meldung) != kKeineZahl) {
      EXPECT_EQ(p.h.dienste.messages.shown[0].title, "Abbruch");
      EXPECT_EQ(p.h.dienste.messages.shown[0].style, msg::kCritical);
    }
    ASSERT_EQ(p.Gefragt().size(), 2u);
    EXPECT_EQ(p.Gefragt()[1].defaultText, c.verzicht);
    EXPECT_EQ(vorher.Unterschiede(), std::vector<std::string>{});
    EXPECT_EQ(p.h.lohn.NettoE.caption(), "2.286,09  €");
  }
}

TEST(Antworten, NettovergleichUeberDasNettoFragtWieder) {
  // December 2023, class III, two child allowances and two children under 25, extra rate
  // 1,6 %, church tax, gross 4.500,00 €: net 3.208,63 €. A waiver whose whole euros reach
  // the net's 3.208 would need a contribution above the gross (4000 once showed
  // "Verfügbar: -1.234,83 €", 5000 ended the comparison): refused, the prompt comes back
  // holding the typed text, and nothing is shown. 3.207,99 lies below and is searched.
  struct Case {
    const char* verzicht;
    bool abgelehnt;
  };
  const Case faelle[] = {{"4000", true}, {"5000", true}, {"3208", true}, {"3208,63", true}, {"3207,99", false}};
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.verzicht);
    Hauptfenster h(core::JC(2023));
    Variantenspalten spalten;
    Registrieren(h.fenster, spalten);
    h.lohn.Monatsgeber.SetValue(12);
    h.lohn.Steuerklasse(3).Click();
    h.lohn.Kinder(4).Click();  // "2"
    h.lohn.KVPLUSCmb.SetText("1,6");
    h.lohn.PflegeKinderCmb.SetText("2");
    h.lohn.GeldEingabe.SetValue(4500);
    ASSERT_EQ(h.lohn.NettoE.caption(), "3.208,63  €");
    h.rs.Geaendert = 0;
    h.dienste.messages.shown.clear();
    Hauptfensterabbild vorher(h);
    h.dienste.inputs.answers = {{c.verzicht, false}, {"", true}};
    h.lohn.Hochrech_nackig();
    if (c.abgelehnt) {
      ASSERT_EQ(h.dienste.messages.shown.size(), 1u);
      EXPECT_EQ(h.dienste.messages.shown[0].prompt, "Keine sinnvolle Berechnung möglich!");
      EXPECT_EQ(h.dienste.messages.shown[0].title, "Abbruch");
      EXPECT_EQ(h.dienste.messages.shown[0].style, msg::kCritical);
      ASSERT_EQ(h.dienste.inputs.asked.size(), 2u);
      EXPECT_EQ(h.dienste.inputs.asked[1].defaultText, c.verzicht);
      EXPECT_EQ(h.dienste.inputs.asked[1].title, h.dienste.inputs.asked[0].title);
      EXPECT_TRUE(h.dienste.forms.calls.empty());
      EXPECT_EQ(vorher.Unterschiede(kFensterstand), std::vector<std::string>{});
    } else {
      EXPECT_EQ(h.dienste.inputs.asked.size(), 1u);
      EXPECT_FALSE(h.dienste.forms.calls.empty());
      // The contribution found lies below the gross.
      EXPECT_LT(h.rs.VergleichBetrag.ToDouble(), 4500.0);
    }
    EXPECT_EQ(h.lohn.NettoE.caption(), "3.208,63  €");
  }
}

TEST(Antworten, ZielnettoUeber30000FragtWieder) {
  // 2023, class I, gross 30.000 € and a net addition of 20.000 €: the net without the addition
  // lies far above 10.000 € (wage tax under 42 % of the gross, contributions capped at the
  // ceilings), so the net less a waiver of 100 lies above 30.000 €, beyond the search's gross.
  // The net pension comparison and both projections refuse it and ask again.
  struct Case {
    const char* name;
    std::function<void(Lohn&)> menue;
  };
  const std::vector<Case> faelle{
      {"Altersvorsorge netto", [](Lohn& l) { l.Hochrech_nackig(); }},
      {"Hochrechnung U-Kasse", [](Lohn& l) { l.mnuukasse_Click(0); }},
      {"Hochrechnung LAZ-Konto", [](Lohn& l) { l.mnuukasse_Click(1); }},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Hauptfenster h(core::JC(2023));
    Variantenspalten spalten;
    Registrieren(h.fenster, spalten);
    h.rs.NettoBeAbzug[0] = 20000;
    h.lohn.GeldEingabe.SetValue(30000);
    h.rs.Geaendert = 0;
    h.dienste.messages.shown.clear();
    Hauptfensterabbild vorher(h);
    h.dienste.inputs.answers = {{"100", false}, {"", true}};
    c.menue(h.lohn);
    ASSERT_EQ(h.dienste.messages.shown.size(), 1u);
    EXPECT_EQ(h.dienste.messages.shown[0].prompt, "Brutto-Einkommen liegt über 30000  €!");
    EXPECT_EQ(h.dienste.messages.shown[0].title, "Berechnung nicht möglich");
    EXPECT_EQ(h.dienste.messages.shown[0].style, msg::kExclamation);
    ASSERT_EQ(h.dienste.inputs.asked.size(), 2u);
    EXPECT_EQ(h.dienste.inputs.asked[1].defaultText, "100");
    EXPECT_TRUE(h.dienste.forms.calls.empty());
    EXPECT_EQ(vorher.Unterschiede({"VergleichModus"}), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace tarvex::comparisons
