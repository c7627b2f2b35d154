// The statistics run 1992-2007: its series, each year's gross, its refusals and stops and the
// texts it collects.
#include "tables/statistics/statistiklauf.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/betraege.hpp"
#include "tests/support/kopienprofil.hpp"
#include "tests/tables/statistiklauf_fixture.hpp"

namespace tarvex::tables {
namespace {

namespace pf = tarvex::platform;
namespace msg = tarvex::platform::msg;
using comparisons::Variantenspalten;
using testing::Lauf;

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
    std::function<void(support::Kopienprofil&)> profil;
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
       [](auto& h) { h.rs.EZBetrag = support::Euro(500); },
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
    support::Kopienprofil h;
    c.profil(h);
    Lauf l;
    l.eingaben.answers.assign(c.antworten.begin(), c.antworten.end());
    l.meldungen.answers.assign(c.knoepfe.begin(), c.knoepfe.end());
    const Statistiklauf lauf = l.Rechnen(h.rs, h.lohn);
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
  support::Kopienprofil h;
  h.rs.EuroAlsText = -1;
  Lauf l;
  l.eingaben.answers = {{"", true}};
  l.Rechnen(h.rs, h.lohn);
  ASSERT_EQ(l.eingaben.asked.size(), 1u);
  EXPECT_EQ(l.eingaben.asked[0].title, "Bruttoentgelt in EUR (max. 12.000)");
  EXPECT_EQ(l.eingaben.asked[0].prompt,
            "Geben Sie das monatliche Bruttoentgelt für 1992 in EUR ein, für das Sie die statistische Analyse "
            "durchführen möchten.\r\rEs gelten die momentanen Einstellungen!");
}

TEST(Statistiklauf, ZwoelftausenddreihundertMitErhoehungenLaeuftDurch) {
  support::Kopienprofil h;
  Lauf l;
  l.eingaben.answers = {{"12300", false}};
  l.meldungen.answers = {msg::kYes};
  const Statistiklauf lauf = l.Rechnen(h.rs, h.lohn);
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
  support::Kopienprofil h;
  h.rs.KfbZahl = 1;
  Lauf l;
  l.eingaben.answers = {{"0", false}};
  EXPECT_EQ(l.Rechnen(h.rs, h.lohn).ende, Statistikende::Fertig);
  for (size_t i = 0; i < kStatistikjahre; ++i) EXPECT_EQ(l.spalten.VglBrutto[i].text, "0,00  €") << i;
  // One child: 70 DM in 1992 -> 70 / 1.95583f = 35.7904 €; 270 DM in 2000 -> 138.0488 €;
  // 154 € from 2002.
  EXPECT_EQ(l.spalten.VglKindergeld[0].text, "35,79  €");
  EXPECT_EQ(l.spalten.VglKindergeld[8].text, "138,05  €");
  EXPECT_EQ(l.spalten.VglKindergeld[15].text, "154,00  €");
}

// A salary conversion runs through every year that offers its vehicle, also after the years
// without it (those years take the amount as a plain net deduction). 4.000 without raises,
// class I, church tax 9 %, 200 into a support fund. 2003: the conversion is no taxable pay,
// and up to 4 % of the pension ceiling (5.100 x 4 % = 204) no contribution pay; the average
// health rate 14,3 %, care 1,7 %, pension 19,5 %, unemployment 6,5 %; health and care ceiling
// 3.450. Wage tax 932,33 (2003 tariff on 3.800 a month), surcharge 5,5 % = 51,27, church 9 %
// = 83,90; health 3.450 x 7,15 % = 246,675 -> 246,68; pension 3.800 x 9,75 % = 370,50;
// unemployment 3.800 x 3,25 % = 123,50; care 3.450 x 0,85 % = 29,325 -> 29,33; payout 4.000 -
// 932,33 - 51,27 - 83,90 - 246,68 - 370,50 - 123,50 - 29,33 - 200 = 1.962,49. A Pensionsfonds
// in 2003 and a Pensionskasse in 2001 the same way.
TEST(Statistiklauf, EinDurchfuehrungswegBleibtUeberDieJahreOhneIhn) {
  struct Fall {
    const char* name;
    int16_t bavArt;
    size_t index;  // the year's row
    const char *steuer, *rente, *netto;
  } const faelle[] = {
      {"U-Kasse 2003", 1, 2003 - 1992, "932,33  €", "370,50  €", "1.962,49  €"},
      {"Pensionsfonds 2003", 4, 2003 - 1992, "932,33  €", "370,50  €", "1.962,49  €"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    support::Kopienprofil h;
    h.rs.WarnungenAus = 1;
    h.rs.BAVArt = f.bavArt;
    h.rs.NettoBeAbzug[1] = -200;
    h.Brutto(4000);
    Lauf l;
    l.eingaben.answers = {{"4000", false}};
    l.meldungen.answers = {msg::kNo};
    ASSERT_EQ(l.Rechnen(h.rs, h.lohn).ende, Statistikende::Fertig);
    EXPECT_EQ(l.spalten.VglSteuern[f.index].text, f.steuer);
    EXPECT_EQ(l.spalten.VglRentBei[f.index].text, f.rente);
    EXPECT_EQ(l.spalten.VglNettoE[f.index].text, f.netto);
    // The profile itself keeps its vehicle.
    EXPECT_EQ(h.rs.BAVArt, f.bavArt);
  }
}

}  // namespace
}  // namespace tarvex::tables
