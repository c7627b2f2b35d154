// The statistics run 1992-2007: its series, each year's gross, its refusals and stops, the
// texts it collects, and that it computes every year as the main window's own sequence of
// year buttons, gross bars and euro display would while the profile, its changed flag and
// the window stay exactly as they were.
#include "tables/statistics/statistiklauf.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/rechnung/neuberechnung.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/conversions.hpp"
#include "platform/numeric/rounding.hpp"
#include "tests/support/hauptfenster_fixture.hpp"
#include "tests/support/profil_am_hauptfenster.hpp"
#include "tests/support/scripted_dialogs.hpp"
#include "tests/support/zustand.hpp"

namespace tarvex::tables {
namespace {

namespace pf = tarvex::platform;
namespace msg = tarvex::platform::msg;
using comparisons::Variantenspalten;

// A run's questions answered from a script; element 16 of every array carries a mark that no
// run may touch.
struct Lauf {
  pf::ScriptedMessages meldungen;
  pf::ScriptedInputs eingaben;
  Variantenspalten spalten;

  Lauf() {
    for (auto* texte : {&spalten.VglBrutto, &spalten.VglNettoE, &spalten.VglKindergeld}) (*texte)[16].text = "frei";
    spalten.HistKVSatz[16] = -1.0f;
  }
  Statistiklauf Rechnen(const mainwindow::Lohn& lohn) {
    return Statistik_rechnen(lohn.rs, lohn, lohn.Warnfarbe(), meldungen, eingaben, spalten);
  }
  std::vector<std::string> Meldungen() const {
    std::vector<std::string> m;
    for (const auto& s : meldungen.shown) m.push_back(s.title + ": " + s.prompt);
    return m;
  }
};

TEST(Statistiklauf, ReihenMitDemSatzVon2005NachDemRechenmonat) {
  struct Case {
    int16_t monat;
    float kv2005;
  };
  for (const Case c : {Case{1, 14.2f}, Case{6, 14.2f}, Case{7, 13.3f}, Case{12, 13.3f}}) {
    SCOPED_TRACE(c.monat);
    Variantenspalten s;
    s.HistKVSatz[16] = -1.0f;
    Statistikreihen_schreiben(s, c.monat);
    EXPECT_EQ(s.HistKVSatz[13], c.kv2005);
    EXPECT_EQ(s.HistKVSatz[0], 12.74f);
    EXPECT_EQ(s.HistKVSatz[15], 14.3f);
    EXPECT_EQ(s.HistTarifIndex[12], 134.4f);
    EXPECT_EQ(s.HistPreisIndex[15], 130.2f);
    EXPECT_EQ(s.HistKVSatz[16], -1.0f);
  }
}

TEST(Statistiklauf, JahresbruttoAusDerEingabe) {
  Variantenspalten s;
  Statistikreihen_schreiben(s, 1);
  // The stored singles: 124.7f = 124.69999694824219, 146.3f = 146.30000305175781,
  // 134.4f = 134.39999389648438, DM rate 1.95583f = 1.9558299779891968.
  struct Case {
    const char* name;
    double eingabe;
    int jahr;
    bool erhoehungen;
    double erwartet;
  } const faelle[] = {
      // 12300 x 124.69999694824219 x 1.9558299779891968 / 100 = 29998.715051243613
      {"2001 mit Erhöhungen", 12300, 2001, true, 29998.715051243613},
      // 12301 x ... = 30001.153971166477: above the bars
      {"2001 mit Erhöhungen knapp darüber", 12301, 2001, true, 30001.153971166477},
      // Int(146.30000305175781 x 12300 = 1799490.0375) / 100 = 17994.90
      {"2007 mit Erhöhungen", 12300, 2007, true, 17994.90},
      // Int(134.39999389648438 x 1000 = 134399.9939) / 100 = 1343.99, not 1344.00
      {"2004 mit Erhöhungen", 1000, 2004, true, 1343.99},
      // 15338.76 x 1.9558299779891968 = 30000.006633181572: above the bars already
      {"1992 ohne Erhöhungen", 15338.76, 1992, false, 30000.006633181572},
      {"2002 ohne Erhöhungen", 15338.76, 2002, false, 15338.76},
      {"1992 aus 0", 0, 1992, true, 0},
  };
  for (const auto& c : faelle) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(Jahresbrutto(c.eingabe, c.jahr - 1992, c.erhoehungen, s, 1.95583f), c.erwartet);
  }
}

// Refusals before the first question, leaving the input, and stops at a year above the
// bars: which boxes appear, how far the run gets, and that element 16 stays untouched.
TEST(Statistiklauf, AblehnungenUndAbbrueche) {
  const std::string grenze = "Berechnung nicht möglich: ";
  struct Case {
    const char* name;
    std::function<void(mainwindow::testing::Hauptfenster&)> profil;
    std::vector<pf::InputAnswer> antworten;
    std::vector<int16_t> knoepfe;
    Statistikende ende;
    int16_t jahre;
    size_t gefragt;
    std::vector<std::string> meldungen;
  } const faelle[] = {
      {"Brutto über 30000",
       [](auto& h) { h.rs.BruttoEingabe = pf::Variant(30000.01); },
       {},
       {},
       Statistikende::Abgelehnt,
       0,
       0,
       {grenze + "Brutto-Einkommen liegt über 30000  €!"}},
      {"Einmalzahlung",
       [](auto& h) { h.rs.EZBetrag = 500; },
       {},
       {},
       Statistikende::Abgelehnt,
       0,
       0,
       {"Abbruch: Vergleich nur ohne Einmalzahlungen möglich!"}},
      {"Abbrechen", [](auto&) {}, {{"", true}}, {}, Statistikende::Verlassen, 0, 1, {}},
      {"leer bestätigt", [](auto&) {}, {{"", false}}, {}, Statistikende::Verlassen, 0, 1, {}},
      {"negativ", [](auto&) {}, {{"-5", false}}, {}, Statistikende::Verlassen, 0, 1, {}},
      {"keine Zahl fragt noch einmal",
       [](auto&) {},
       {{"abc", false}, {"", true}},
       {},
       Statistikende::Verlassen,
       0,
       2,
       {}},
      // The strict parser: an exponent is no number (never 2000 or 100000).
      {"Exponent fragt noch einmal",
       [](auto&) {},
       {{"2E3", false}, {"1e5", false}, {"", true}},
       {},
       Statistikende::Verlassen,
       0,
       3,
       {}},
      // 2001 would be 30001.15 DM: 1992 to 2000 are collected; the suffix is that of 2000.
      {"12301 mit Erhöhungen",
       [](auto&) {},
       {{"12301", false}},
       {msg::kYes},
       Statistikende::Ueberschritten,
       9,
       1,
       {"Darstellung: Sollen mittlere tarifliche Entgelterhöhungen berücksichtigt werden?",
        grenze + "Ein Brutto-Einkommen liegt über 30000 DM!"}},
      // 1992 would be 30000.01 DM; the year in force is still 2008.
      {"15338,76 ohne Erhöhungen",
       [](auto&) {},
       {{"15338,76", false}},
       {msg::kNo},
       Statistikende::Ueberschritten,
       0,
       1,
       {"Darstellung: Sollen mittlere tarifliche Entgelterhöhungen berücksichtigt werden?",
        grenze + "Ein Brutto-Einkommen liegt über 30000  €!"}},
      // 15338.75 x 1.9558299779891968 = 29999.987: every year passes.
      {"15338,75 ohne Erhöhungen",
       [](auto&) {},
       {{"15338,75", false}},
       {msg::kNo},
       Statistikende::Fertig,
       16,
       1,
       {"Darstellung: Sollen mittlere tarifliche Entgelterhöhungen berücksichtigt werden?"}},
  };
  for (const auto& c : faelle) {
    SCOPED_TRACE(c.name);
    mainwindow::testing::Hauptfenster h;
    c.profil(h);
    Lauf l;
    l.eingaben.answers.assign(c.antworten.begin(), c.antworten.end());
    l.meldungen.answers.assign(c.knoepfe.begin(), c.knoepfe.end());
    const Statistiklauf lauf = l.Rechnen(h.lohn);
    EXPECT_EQ(lauf.ende, c.ende);
    EXPECT_EQ(lauf.jahre, c.jahre);
    EXPECT_EQ(l.Meldungen(), c.meldungen);
    ASSERT_EQ(l.eingaben.asked.size(), c.gefragt);
    for (const auto& frage : l.eingaben.asked) {
      EXPECT_EQ(frage.defaultText, "1000,00");
      EXPECT_EQ(frage.title, "Bruttoentgelt in € (max. 12.000)");
    }
    // The series are written whatever happens; the years only as far as the run got.
    EXPECT_EQ(l.spalten.HistTarifIndex[15], 146.3f);
    for (int16_t i = 0; i < kStatistikjahre; ++i)
      EXPECT_EQ(l.spalten.VglBrutto[static_cast<size_t>(i)].leer(), i >= c.jahre);
    EXPECT_EQ(l.spalten.VglBrutto[16].text, "frei");
    EXPECT_EQ(l.spalten.HistKVSatz[16], -1.0f);
  }
}

TEST(Statistiklauf, FrageNenntDieWaehrungUndDieGeltendenEinstellungen) {
  mainwindow::testing::Hauptfenster h;
  h.rs.EuroAlsText = -1;
  Lauf l;
  l.eingaben.answers = {{"", true}};
  l.Rechnen(h.lohn);
  ASSERT_EQ(l.eingaben.asked.size(), 1u);
  EXPECT_EQ(l.eingaben.asked[0].title, "Bruttoentgelt in EUR (max. 12.000)");
  EXPECT_EQ(l.eingaben.asked[0].prompt,
            "Geben Sie das monatliche Bruttoentgelt für 1992 in EUR ein, für das Sie die statistische Analyse "
            "durchführen möchten.\r\rEs gelten die momentanen Einstellungen!");
}

TEST(Statistiklauf, ZwoelftausenddreihundertMitErhoehungenLaeuftDurch) {
  mainwindow::testing::Hauptfenster h;
  Lauf l;
  l.eingaben.answers = {{"12300", false}};
  l.meldungen.answers = {msg::kYes};
  const Statistiklauf lauf = l.Rechnen(h.lohn);
  EXPECT_EQ(lauf.ende, Statistikende::Fertig);
  EXPECT_TRUE(lauf.erhoehungen);
  const auto& brutto = l.spalten.VglBrutto;
  // 1992: 12300 x 100 x 1.95583f / 100 = 24056.7087 DM: bars 24056 and CInt(70.87) = 71,
  // "24.056,71 DM"; in euro 24056.71 / 1.95583f = 12300.0006 -> "12.300,00  €".
  EXPECT_EQ(brutto[0].text, "12.300,00  €");
  // 2001: 29998.715 DM: bars 29998 and CInt(71.505) = 72, "29.998,72 DM"; in euro
  // 29998.72 / 1.95583f = 15338.1022 -> "15.338,10  €".
  EXPECT_EQ(brutto[9].text, "15.338,10  €");
  // 2007: 17994.90 € as computed.
  EXPECT_EQ(brutto[15].text, "17.994,90  €");
  // No child allowance: no Kindergeld in any year.
  EXPECT_EQ(l.spalten.VglKindergeld[0].text, "0,00  €");
  EXPECT_EQ(l.spalten.VglKindergeld[16].text, "frei");
  for (size_t i = 0; i < kStatistikjahre; ++i) {
    for (const auto* texte : {&l.spalten.VglSteuern, &l.spalten.VglNettoE, &l.spalten.VglNettoP}) {
      EXPECT_TRUE((*texte)[i].text.ends_with("  €")) << i << " " << (*texte)[i].text;
    }
  }
}

TEST(Statistiklauf, EingabeNullRechnetAlleJahreUndZeigtDasKindergeld) {
  mainwindow::testing::Hauptfenster h;
  h.rs.KfbZahl = 1;
  Lauf l;
  l.eingaben.answers = {{"0", false}};
  EXPECT_EQ(l.Rechnen(h.lohn).ende, Statistikende::Fertig);
  for (size_t i = 0; i < kStatistikjahre; ++i) EXPECT_EQ(l.spalten.VglBrutto[i].text, "0,00  €") << i;
  // One child: 70 DM in 1992 -> 70 / 1.95583f = 35.7904 €; 270 DM in 2000 -> 138.0488 €;
  // 154 € from 2002.
  EXPECT_EQ(l.spalten.VglKindergeld[0].text, "35,79  €");
  EXPECT_EQ(l.spalten.VglKindergeld[8].text, "138,05  €");
  EXPECT_EQ(l.spalten.VglKindergeld[15].text, "154,00  €");
}

// ---- The profile untouched, each year as the main window's own sequence -------------------

// Every control of the window as one line, and a count of what the renderer would redraw.
std::vector<std::string> Steuerelemente(const mainwindow::Lohn& lohn) {
  std::vector<std::string> z;
  for (const pf::Control* c : lohn.controls()) {
    std::ostringstream s;
    s << c->name() << "(" << c->index() << ") " << c->left << "," << c->top << "," << c->width << "," << c->height
      << " v" << c->visible << " e" << c->enabled << " f" << c->foreColour << " b" << c->backColour << " [" << c->hint
      << "]";
    if (const auto* p = dynamic_cast<const pf::Panel*>(c)) s << " " << p->caption();
    if (const auto* l = dynamic_cast<const pf::Label*>(c)) s << " " << l->caption();
    if (const auto* b = dynamic_cast<const pf::ScrollBar*>(c)) s << " =" << b->value();
    if (const auto* o = dynamic_cast<const pf::OptionButton*>(c)) s << " =" << o->value();
    if (const auto* k = dynamic_cast<const pf::CheckBox*>(c)) s << " =" << k->value();
    if (const auto* t = dynamic_cast<const pf::TextBox*>(c)) s << " " << t->text();
    if (const auto* m = dynamic_cast<const pf::MenuItem*>(c)) s << " c" << m->checked;
    z.push_back(s.str());
  }
  return z;
}

// The statistics' sequence on the main window itself: 2008 with amounts converting, then
// each year through its button, the year's average rate (a rate of 0 kept), the gross bars,
// a recomputation, and in the DM years the euro display while the panels are read.
void FolgeImHauptfenster(mainwindow::Lohn& m, double eingabe, bool erhoehungen, Variantenspalten& soll) {
  m.rs.WarnungenAus = 1;
  m.rs.VergleichLaeuft = 1;
  m.WechselAnpassen = -1;
  m.Option3D1(16).SetValue(true);
  for (int16_t i = 0; i < kStatistikjahre; ++i) {
    const double g = Jahresbrutto(eingabe, i, erhoehungen, soll, m.rs.EuroKurs);
    m.Option3D1(i).SetValue(true);
    if (m.rs.BeitrSatzKV > 0) m.rs.BeitrSatzKV = soll.HistKVSatz[static_cast<size_t>(i)];
    m.GeldEingabe.SetValue(pf::ToInt16(pf::Int(g)));
    m.PfgEingabe.SetValue(pf::ToInt16(pf::Mul(pf::Sub(g, m.GeldEingabe.value()), int16_t{100})));
    core::Neuberechnung(m.kontext());
    if (i <= 9) {
      m.EURO_Knopf_Click(-1);
      soll.Datensammlung2(i, m.rs, m);
      m.EURO_Knopf_Click(0);
    } else {
      soll.Datensammlung2(i, m.rs, m);
    }
  }
}

struct Profil {
  const char* name;
  const char* zeilen;
  bool wechsel;  // amounts convert at 2001/2002
};

class StatistikProfil : public ::testing::TestWithParam<Profil> {};

TEST_P(StatistikProfil, LaesstDasProfilUnberuehrtUndRechnetJedesJahrWieDasHauptfenster) {
  for (const int16_t geaendert : {int16_t{0}, int16_t{1}}) {
    SCOPED_TRACE(geaendert);
    std::istringstream ein(GetParam().zeilen);
    std::ostringstream aus, fehler;
    support::ProfilrechnerAmHauptfenster rechner;
    int gerechnet = 0;
    rechner.nachBerechnung = [&](mainwindow::Lohn& lohn) {
      ++gerechnet;
      lohn.rs.Geaendert = geaendert;
      lohn.WechselAnpassen = GetParam().wechsel ? int16_t{-1} : int16_t{0};
      const std::vector<std::string> zustand = support::Zustand(lohn.rs);
      const std::vector<std::string> steuerelemente = Steuerelemente(lohn);
      const float vwl = lohn.rs.VWLBetrag;
      int neuGezeichnet = 0;
      lohn.changed = [&] { ++neuGezeichnet; };
      for (pf::Control* c : lohn.controls()) c->changed = [&](const pf::Control&) { ++neuGezeichnet; };

      Lauf l;
      l.eingaben.answers = {{"4000", false}};
      l.meldungen.answers = {msg::kYes};
      ASSERT_EQ(l.Rechnen(lohn).ende, Statistikende::Fertig);
      EXPECT_EQ(l.Meldungen(), std::vector<std::string>{
                                   "Darstellung: Sollen mittlere tarifliche Entgelterhöhungen berücksichtigt werden?"});
      EXPECT_EQ(neuGezeichnet, 0);
      EXPECT_EQ(support::Zustand(lohn.rs), zustand)
          << support::Zustandsunterschiede(zustand, support::Zustand(lohn.rs));
      EXPECT_EQ(Steuerelemente(lohn), steuerelemente);
      EXPECT_EQ(lohn.rs.Geaendert, geaendert);
      EXPECT_EQ(lohn.rs.VWLBetrag, vwl);

      lohn.changed = nullptr;
      for (pf::Control* c : lohn.controls()) c->changed = nullptr;
      Variantenspalten soll;
      Statistikreihen_schreiben(soll, lohn.rs.RechenMonat);
      FolgeImHauptfenster(lohn, 4000, true, soll);
      const std::pair<const char*, Variantenspalten::Texte Variantenspalten::*> reihen[] = {
          {"VglBrutto", &Variantenspalten::VglBrutto},       {"VglSteuern", &Variantenspalten::VglSteuern},
          {"VglSoliBei", &Variantenspalten::VglSoliBei},     {"VglKirchSteuer", &Variantenspalten::VglKirchSteuer},
          {"VglPauschAnz", &Variantenspalten::VglPauschAnz}, {"VglKrankBei", &Variantenspalten::VglKrankBei},
          {"VglRentBei", &Variantenspalten::VglRentBei},     {"VglArbeitslosBei", &Variantenspalten::VglArbeitslosBei},
          {"VglPflegeBei", &Variantenspalten::VglPflegeBei}, {"VglNettoE", &Variantenspalten::VglNettoE},
          {"VglNettoP", &Variantenspalten::VglNettoP},
      };
      for (const auto& [name, reihe] : reihen) {
        for (size_t i = 0; i < kStatistikjahre; ++i) {
          EXPECT_EQ((l.spalten.*reihe)[i].text, (soll.*reihe)[i].text) << name << " " << 1992 + i;
        }
      }
    };
    EXPECT_EQ(rechner.Verarbeiten(ein, GetParam().name, aus, fehler, false), 0) << fehler.str();
    EXPECT_EQ(gerechnet, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Statistik, StatistikProfil,
    ::testing::Values(Profil{"euro", "GeldEingabe=3100\nKfbZahl=1\nSteuerklasse(3)=1\n", false},
                      // 100,01 DM would come back as 100,00 through euro.
                      Profil{"dm_mit_umrechnung", "JahrCode=99\nGeldEingabe=4000\nVWLBetrag=100.01\n", true},
                      Profil{"betriebsrente_minijob",
                             "JahrCode=107\nGeldEingabe=520\nMiniJobOptionenAn=-1\nMiniJobSVArt=0\nMiniJobSteuerArt=0\n"
                             "MiniJobRVAufstockung=-1\nDVBeitrag=100\nDVBeitragGekappt=100\nBAVArt=1\n"
                             "SteuerfreiBAV=50\n",
                             false},
                      Profil{"ohne_gesetzliche_kv", "SVPflicht=0\nGeldEingabe=3000\n", false}),
    [](const ::testing::TestParamInfo<Profil>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvex::tables
