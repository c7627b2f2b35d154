#include "core/rechnung/hochrechnung.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/tarif/betragstext.hpp"
#include "platform/numeric/number_format.hpp"
#include "rechen_fixture.hpp"
#include "tests/support/betraege.hpp"

namespace tarvex::core {
namespace {

using support::Euro;

namespace msg = platform::msg;
using platform::InputAnswer;

// A stand-in for the recomputation: net payout and personnel cost as simple functions of the
// gross on the scroll bars and of the one-off payment, so that every step of a search can
// be followed by hand. It records what each run saw.
struct Ersatzrechnung {
  std::function<Currency(Currency brutto, Currency einmal)> netto = [](Currency brutto, Currency) {
    return brutto - Euro(300);
  };
  std::function<Currency(Currency brutto)> kosten = [](Currency brutto) { return brutto + Euro(20); };
  std::vector<int32_t> bruttoCent;  // gross of each run in cents
  std::vector<double> einmal;       // one-off payment of each run

  void operator()(Rechenkontext& k) {
    LohnBasis& lohn = k.lohn;
    const int32_t cent = lohn.GeldEingabe.value() * 100 + lohn.PfgEingabe.value();
    const Currency brutto = Currency::FromRaw(int64_t{cent} * 100);
    const Currency ez = k.rs.EZBetrag;
    bruttoCent.push_back(cent);
    einmal.push_back(ez.ToDouble());
    lohn.NettoAuszahlung = netto(brutto, ez);
    k.rs.PersKosten = kosten(brutto);
    // Taxes and contributions of the month for the one-off panels: wage tax a fifth of the
    // gross, church tax 9 % of it, no surcharge, contributions 8, 9.3, 1.3 and 1.7 %.
    const Currency lst = Currency::FromRaw(brutto.Raw() / 5);
    lohn.LStMonat = lst;
    lohn.SoliMonat = int16_t{0};
    lohn.KiStMonat = Currency::FromRaw(lst.Raw() * 9 / 100);
    lohn.ANBeitragKV = brutto.ToDouble() * 0.08;
    lohn.ANBeitragRV = brutto.ToDouble() * 0.093;
    lohn.ANBeitragAV = brutto.ToDouble() * 0.013;
    lohn.ANBeitragPV = brutto.ToDouble() * 0.017;
  }
};

// One search's world: state, window part, scripted dialogs and the stand-in recomputation,
// with a gross of 2000.00 in June 2023 whose net the stand-in has computed once.
struct Suchumgebung {
  Suchumgebung() {
    u.rs.separators = platform::GermanSeparators();
    u.rs.JahrCode = 123;
    u.rs.RechenMonat = 6;
    u.rs.EuroKurs = 195583.0f / 100000.0f;
    u.Brutto(2000);
    Vorher();
  }

  // A first run gives the net of the current gross; then the records start empty.
  void Vorher() {
    rechnung(u.k);
    rechnung.bruttoCent.clear();
    rechnung.einmal.clear();
  }

  void Antworten(std::initializer_list<const char*> texte) {
    for (const char* t : texte) u.eingaben.answers.push_back(InputAnswer{t, false});
  }
  void Abbrechen() { u.eingaben.answers.push_back(InputAnswer{"", true}); }

  int32_t BruttoCent() const { return u.lohn.GeldEingabe.value() * 100 + u.lohn.PfgEingabe.value(); }

  testing::Rechenumgebung u;
  Ersatzrechnung rechnung;
  Neuberechnungsfunktion neu = [this](Rechenkontext& k) { rechnung(k); };
};

const std::string kNettoPrompt = std::string("Geben Sie bitte das Nettoeinkommen in € ein, \r") +
                                 "zu dem Sie das Brutto-Einkommen berechnen möchten.\r\r" +
                                 "Es gelten die momentanen Einstellungen!";

// ------------------------------------------------------------------ net search

TEST(HochrechnungTest, NetSearchAddsTheRemainingDifferenceUntilWithinACent) {
  struct Case {
    const char* name;
    std::function<Currency(Currency, Currency)> netto;
    const char* ziel;
    std::vector<int32_t> brutto;  // gross of every recomputation, cents
  };
  const Case cases[] = {
      // Net = gross - 300: 1500 gives 1200, 300 missing; 1800 gives 1500.
      {"flat deduction, two runs", [](Currency b, Currency) { return b - Euro(300); }, "1500", {150000, 180000}},
      // A mini-job whose flat taxes the employer bears: net equals gross, the start is the answer.
      {"net equals gross, one run", [](Currency b, Currency) { return b; }, "450,00", {45000}},
      // Net = gross - 300, cents in the answer: 1234.56 gives 934.56, then 1534.56 gives 1234.56.
      {"cents", [](Currency b, Currency) { return b - Euro(300); }, "1.234,56", {123456, 153456}},
      // Within a cent is close enough: net = gross - 0.005 gives 699.995 for 700, 0.005 < 0.01.
      {"half a cent is close enough", [](Currency b, Currency) { return b - Euro(0.005); }, "700", {70000}},
      // A whole cent is not: net = gross - 0.01 gives 699.99, so one cent more, 700.01 gives 700.
      {"a cent is not", [](Currency b, Currency) { return b - Euro(0.01); }, "700", {70000, 70001}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Suchumgebung s;
    s.rechnung.netto = c.netto;
    s.Vorher();
    s.Antworten({c.ziel});
    mnuVorweg_Click(s.u.k, s.neu);
    EXPECT_EQ(s.rechnung.bruttoCent, c.brutto);
    EXPECT_EQ(s.BruttoCent(), c.brutto.back());
    EXPECT_TRUE(s.u.meldungen.shown.empty());
    EXPECT_EQ(s.u.rs.Geaendert, 1);
    EXPECT_EQ(s.u.rs.EinmalNettoModus, 0);
    EXPECT_EQ(s.u.fenster.calls, (std::vector<std::string>{"Sanduhr an", "Sanduhr aus"}));
  }
}

TEST(HochrechnungTest, NetSearchAsksWithTheUnitAndTheCurrentNet) {
  struct Case {
    const char* name;
    int16_t jahr;
    int16_t euroAlsText;
    std::string einheit;
  };
  const Case cases[] = {
      {"DM year", 101, 0, "DM"},
      {"euro sign", 102, 0, "€"},
      {"EUR as text", 123, -1, "EUR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Suchumgebung s;
    s.u.rs.JahrCode = c.jahr;
    s.u.rs.EuroAlsText = c.euroAlsText;
    s.u.lohn.NettoAuszahlung = Euro(1234.5);
    s.Abbrechen();
    mnuVorweg_Click(s.u.k, s.neu);
    ASSERT_EQ(s.u.eingaben.asked.size(), 1u);
    EXPECT_EQ(s.u.eingaben.asked[0].prompt, "Geben Sie bitte das Nettoeinkommen in " + c.einheit +
                                                " ein, \rzu dem Sie das Brutto-Einkommen berechnen möchten.\r\r"
                                                "Es gelten die momentanen Einstellungen!");
    EXPECT_EQ(s.u.eingaben.asked[0].title, "Brutto für Wunschnetto");
    // Two decimals, no thousands separator.
    EXPECT_EQ(s.u.eingaben.asked[0].defaultText, "1234,50");
  }
}

TEST(HochrechnungTest, NetSearchEndsWithoutSearchingOnCancelNegativeOrRefusal) {
  struct Case {
    const char* name;
    std::vector<InputAnswer> antworten;
    size_t gefragt;
  };
  const Case cases[] = {
      {"cancel", {{"", true}}, 1},
      {"empty", {{"", false}}, 1},
      {"negative", {{"-100", false}}, 1},
      // Text that is no amount is asked for again, without a message.
      {"not a number, then cancel", {{"abc", false}, {"1e3", false}, {"", true}}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Suchumgebung s;
    s.u.rs.EinmalNettoModus = 0;
    for (const InputAnswer& a : c.antworten) s.u.eingaben.answers.push_back(a);
    mnuVorweg_Click(s.u.k, s.neu);
    EXPECT_EQ(s.u.eingaben.asked.size(), c.gefragt);
    EXPECT_TRUE(s.rechnung.bruttoCent.empty());
    EXPECT_EQ(s.BruttoCent(), 200000);
    EXPECT_TRUE(s.u.meldungen.shown.empty());
    // No search ran, so the pointer never changed.
    EXPECT_TRUE(s.u.fenster.calls.empty());
    EXPECT_EQ(s.u.rs.Geaendert, 0);
  }
}

TEST(HochrechnungTest, NetSearchRefusesWhileAOneOffPaymentIsSet) {
  struct Case {
    const char* name;
    float ezBetrag;
    bool einmalSichtbar;
    int16_t einmalNettoModus;
    std::string meldung;
  };
  const Case cases[] = {
      {"gross one-off payment entered", 500, true, 0, "Bitte zuerst normale Hochrechnung, dann Nettoeinmalzahlung!"},
      {"net one-off payment shown", 0, true, -1, "Bitte zuerst Nettoeinmalzahlung auf Null setzen!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Suchumgebung s;
    s.u.rs.EZBetrag = support::EuroWieGezeigt(c.ezBetrag);
    s.u.lohn.Einmal(0).visible = c.einmalSichtbar;
    s.u.rs.EinmalNettoModus = c.einmalNettoModus;
    mnuVorweg_Click(s.u.k, s.neu);
    ASSERT_EQ(s.u.meldungen.shown.size(), 1u);
    EXPECT_EQ(s.u.meldungen.shown[0].prompt, c.meldung);
    EXPECT_EQ(s.u.meldungen.shown[0].title, "Abbruch");
    EXPECT_EQ(s.u.meldungen.shown[0].style, msg::kCritical);
    EXPECT_TRUE(s.u.eingaben.asked.empty());
    EXPECT_TRUE(s.rechnung.bruttoCent.empty());
    EXPECT_EQ(s.u.rs.EinmalNettoModus, c.einmalNettoModus);
  }
}

// A wanted net of 0 sets the employee's own share of the capital-forming payment, whole
// units only: 40 - 13.5 = 26.5 becomes 26 (halves to even), hundredths 0.
TEST(HochrechnungTest, WantedNetOfZeroSetsTheOwnCapitalFormingShare) {
  Suchumgebung s;
  s.u.Brutto(2000, 55);
  s.u.rs.VWLBetrag = 40.0f;
  s.u.rs.VWLAGAnteil = 13.5f;
  s.Antworten({"0"});
  mnuVorweg_Click(s.u.k, s.neu);
  EXPECT_EQ(s.u.lohn.GeldEingabe.value(), 26);
  EXPECT_EQ(s.u.lohn.PfgEingabe.value(), 0);
  // The search itself does not recompute: the scroll bars' own handlers do.
  EXPECT_TRUE(s.rechnung.bruttoCent.empty());
  EXPECT_TRUE(s.u.fenster.calls.empty());
}

// Net = gross - 300 and a wanted net of 29900: 29900 gives 29600, the next gross 30200 is
// beyond the scroll bar; its top 30000.99 gives 29700.99, more than a cent short, so the
// gross that meets the target lies above the bar. The message comes with the normal
// pointer, the same input is shown again, and its answer 1500 starts a new search (1500,
// then 1800).
TEST(HochrechnungTest, GrossAboveTheScrollBarAsksAgain) {
  Suchumgebung s;
  s.u.lohn.NettoAuszahlung = Euro(1700);
  s.Antworten({"29900", "1500"});
  mnuVorweg_Click(s.u.k, s.neu);
  EXPECT_EQ(s.rechnung.bruttoCent, (std::vector<int32_t>{2990000, 3000099, 150000, 180000}));
  ASSERT_EQ(s.u.meldungen.shown.size(), 1u);
  EXPECT_EQ(s.u.meldungen.shown[0].prompt, "Brutto-Einkommen liegt über 30000  €!");
  EXPECT_EQ(s.u.meldungen.shown[0].title, "Berechnung nicht möglich");
  EXPECT_EQ(s.u.meldungen.shown[0].style, msg::kExclamation);
  ASSERT_EQ(s.u.eingaben.asked.size(), 2u);
  EXPECT_EQ(s.u.eingaben.asked[1].prompt, kNettoPrompt);
  EXPECT_EQ(s.u.eingaben.asked[1].defaultText, "1700,00");
  EXPECT_EQ(s.u.fenster.calls, (std::vector<std::string>{"Sanduhr an", "Sanduhr aus", "Sanduhr an", "Sanduhr aus"}));
  EXPECT_EQ(s.BruttoCent(), 180000);
}

TEST(HochrechnungTest, GrossAboveTheScrollBarThenCancelKeepsTheLastGross) {
  Suchumgebung s;
  s.Antworten({"29900"});
  s.Abbrechen();
  mnuVorweg_Click(s.u.k, s.neu);
  EXPECT_EQ(s.rechnung.bruttoCent, (std::vector<int32_t>{2990000, 3000099}));
  EXPECT_EQ(s.BruttoCent(), 3000099);
  EXPECT_EQ(s.u.meldungen.shown.size(), 1u);
  EXPECT_EQ(s.u.fenster.calls.back(), "Sanduhr aus");
}

// Net = twice the gross: the rounds alternate between 1000 (net 2000, 1000 too much) and 0
// (net 0, 1000 missing); coming back to an amount costs no recomputation. After the rounds
// the bracket [0, 1000] is halved once: 500.00 gives 1000.00, the target. The bracket
// computes without the panels' texts, so the amount it leaves is computed once more with them.
TEST(HochrechnungTest, AlternatingRoundsEndInTheBracket) {
  Suchumgebung s;
  s.rechnung.netto = [](Currency b, Currency) { return b + b; };
  s.Antworten({"1000"});
  mnuVorweg_Click(s.u.k, s.neu);
  EXPECT_EQ(s.rechnung.bruttoCent, (std::vector<int32_t>{100000, 0, 50000, 50000}));
  EXPECT_EQ(s.BruttoCent(), 50000);
  EXPECT_TRUE(s.u.meldungen.shown.empty());
}

// A net with a step at 1500: gross - 300 below, gross - 250 (or - 249.99) from 1500 on, so
// the nets 1199.99 (gross 1499.99) and 1250.00 (1500.00) are neighbours and no gross gives
// 1225.00 within a cent. Rounds: 1225 gives 925; 1525 gives 1275 (1275.01); 1475 (1474.99)
// gives 1175 (1174.99); then 1525 again, remembered. The bracket from 1475 (1474.99) to
// 1525 is halved down to 1499.99 / 1500.00 (first halving: 1500.00 for the step of 50.00,
// 1499.99 for 50.01); the grosses up to 256 units either side bring nothing closer (the net
// rises by a cent a cent on either side of the step, away from the target). Step 50.00:
// 1250.00 lies 25.00 above, 1199.99 25.01 below, so 1500.00 is put back;
// step 50.01: 1199.99 and 1250.01 lie 25.01 from the target, the one below wins: 1499.99.
// The limit message names the target, the closest net and the recomputations made.
TEST(HochrechnungTest, WithoutAGrossWithinACentTheClosestStaysAndTheMessageSaysSo) {
  struct Case {
    const char* name;
    double stufe;  // deduction from 1500 on
    int32_t brutto;
    std::vector<int32_t> anfang;  // the rounds and the first halving
    std::string erreicht;
  };
  const Case cases[] = {
      {"closer above", 250, 150000, {122500, 152500, 147500, 150000}, "1.250,00"},
      {"equally close: the one below", 249.99, 149999, {122500, 152500, 147499, 149999}, "1.199,99"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Suchumgebung s;
    const Currency stufe = Euro(c.stufe);
    s.rechnung.netto = [stufe](Currency b, Currency) { return b < Euro(1500) ? b - Euro(300) : b - stufe; };
    s.Antworten({"1225"});
    mnuVorweg_Click(s.u.k, s.neu);
    ASSERT_GT(s.rechnung.bruttoCent.size(), c.anfang.size());
    EXPECT_EQ(std::vector<int32_t>(s.rechnung.bruttoCent.begin(), s.rechnung.bruttoCent.begin() + 4), c.anfang);
    EXPECT_EQ(s.rechnung.bruttoCent.back(), c.brutto);
    EXPECT_EQ(s.BruttoCent(), c.brutto);
    ASSERT_EQ(s.u.meldungen.shown.size(), 1u);
    EXPECT_EQ(s.u.meldungen.shown[0].prompt, "Die Suche wurde nach " + std::to_string(s.rechnung.bruttoCent.size()) +
                                                 " Schritten beendet: Ziel 1.225,00  €, erreicht " + c.erreicht +
                                                 "  €. Das zuletzt berechnete Brutto bleibt eingestellt.");
    EXPECT_EQ(s.u.meldungen.shown[0].title, "Hochrechnung");
    EXPECT_EQ(s.u.meldungen.shown[0].style, msg::kExclamation);
    EXPECT_EQ(s.u.fenster.calls.back(), "Sanduhr aus");
    EXPECT_EQ(s.u.rs.EinmalNettoModus, 0);
  }
}

// ------------------------------------------------------------------ euro net in a DM year

// 1999: net 1955.83 DM shows as 1955.83 / 1.95583 = 1000.00 EUR. The answer 1000 EUR is
// 1000 x 1.95583 = 1955.83 DM; net = gross - 300 gives the runs 1955.83 and 2255.83.
TEST(HochrechnungTest, EuroNetIsConvertedAndSearchedInDM) {
  Suchumgebung s;
  s.u.rs.JahrCode = 99;
  s.u.lohn.NettoAuszahlung = Euro(1955.83);
  s.Antworten({"1000"});
  mnuneteur_Click(s.u.k, s.neu);
  ASSERT_EQ(s.u.eingaben.asked.size(), 1u);
  EXPECT_EQ(s.u.eingaben.asked[0].title, "Brutto aus Euro-Netto");
  EXPECT_EQ(s.u.eingaben.asked[0].prompt,
            "Geben Sie bitte das Nettoeinkommen in Euro ein, \rzu dem Sie das Brutto-Einkommen berechnen "
            "möchten.\r\rEs gelten die momentanen Einstellungen!");
  EXPECT_EQ(s.u.eingaben.asked[0].defaultText, "1000,00");
  EXPECT_EQ(s.u.lohn.EuroNettoZiel, Variant("1955,83"));
  EXPECT_EQ(s.rechnung.bruttoCent, (std::vector<int32_t>{195583, 225583}));
  EXPECT_EQ(s.u.lohn.EuroNettoModus, 0);
}

TEST(HochrechnungTest, EuroNetCancelNegativeAndZero) {
  struct Case {
    const char* name;
    const char* antwort;  // nullptr: cancel
    const char* ziel;     // nullptr: nothing kept
    int32_t brutto;
  };
  const Case cases[] = {
      {"cancel", nullptr, nullptr, 200000},
      {"negative: kept as typed, no search", "-5", "-5", 200000},
      // 0 EUR is "0,00" DM: the own capital-forming share, here 0.
      {"zero", "0", "0,00", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Suchumgebung s;
    s.u.rs.JahrCode = 99;
    if (c.antwort) {
      s.Antworten({c.antwort});
    } else {
      s.Abbrechen();
    }
    mnuneteur_Click(s.u.k, s.neu);
    EXPECT_EQ(s.u.lohn.EuroNettoZiel, c.ziel ? Variant(c.ziel) : Variant());
    EXPECT_EQ(s.u.lohn.EuroNettoModus, 0);
    EXPECT_EQ(s.BruttoCent(), c.brutto);
    EXPECT_TRUE(s.rechnung.bruttoCent.empty());
    EXPECT_EQ(s.u.eingaben.asked.size(), 1u);
  }
}

// ------------------------------------------------------------------ net one-off payment

TEST(HochrechnungTest, NetOneOffPromptNamesTheLimitOfTheMonthlyTreatment) {
  struct Case {
    const char* name;
    int16_t jahr;
    std::string kopf;
  };
  const Case cases[] = {
      {"DM years: 225", 101,
       "Geben Sie bitte die Nettoeinmalzahlung ein \r(bis 225 DM netto erfolgt Monatsberechnung!)"},
      {"2002 to 2005: 115", 105,
       "Geben Sie bitte die Nettoeinmalzahlung ein \r(bis 115  € netto erfolgt Monatsberechnung!)"},
      {"from 2006 none", 106, "Geben Sie bitte die Nettoeinmalzahlung ein!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Suchumgebung s;
    s.u.rs.JahrCode = c.jahr;
    s.Abbrechen();
    mnu_einnett_Click(s.u.k, s.neu);
    ASSERT_EQ(s.u.eingaben.asked.size(), 1u);
    EXPECT_EQ(s.u.eingaben.asked[0].prompt,
              c.kopf +
                  "\r\rBitte die momentanen Einstellungen beachten!\nSind Einstellungen für genaue "
                  "Berechnung korrekt?");
    EXPECT_EQ(s.u.eingaben.asked[0].title, "Nettoeinmalzahlung");
    EXPECT_EQ(s.u.eingaben.asked[0].defaultText, "0,00");
    // Cancel recomputes once and leaves the net one-off mode.
    EXPECT_EQ(s.rechnung.bruttoCent.size(), 1u);
    EXPECT_EQ(s.u.rs.EinmalNettoModus, 0);
    EXPECT_EQ(s.u.rs.EZModus, 0);
  }
}

// 2005, net 1700 at a gross of 2000, net = gross - 300: a net one-off payment of 100 aims at
// 1800 net: the runs 1800 (net 1500) and 2100 (net 1800), and 2100 once more in the net
// one-off mode, whose levies leave the payment out. The panels show what changed:
// gross 100; wage tax 2100 / 5 - 2000 / 5 = 20; surcharge 0; church tax 9 % of 20 = 1.80;
// contributions 8 % of 100 = 8, 9.3 % = 9.30, 1.3 % = 1.30, 1.7 % = 1.70.
TEST(HochrechnungTest, SmallNetOneOffPaymentRaisesTheMonthsPay) {
  Suchumgebung s;
  s.u.rs.JahrCode = 105;
  s.Antworten({"100"});
  mnu_einnett_Click(s.u.k, s.neu);
  EXPECT_EQ(s.rechnung.bruttoCent, (std::vector<int32_t>{180000, 210000, 210000}));
  EXPECT_EQ(s.BruttoCent(), 210000);
  const char* erwartet[] = {"(100,00)", "(20,00)", "(0,00)", "(1,80)", "(8,00)", "(9,30)", "(1,30)", "(1,70)"};
  for (int i = 0; i <= 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(s.u.lohn.Einmal(i).visible);
    EXPECT_EQ(s.u.lohn.Einmal(i).caption(), erwartet[i]);
  }
  EXPECT_EQ(s.u.eingaben.asked.size(), 1u);  // the net search takes its target without asking
  EXPECT_EQ(s.u.rs.EinmalNettoModus, 0);
  EXPECT_EQ(s.u.rs.EZBetrag, support::Euro(0.0));
  EXPECT_EQ(s.u.rs.EZModus, 0);
  EXPECT_EQ(s.u.lohn.EinmalNettoEingabe, Variant("100"));
}

// A net one-off payment still shown must be set to 0 first: the net search refuses, nothing
// is recomputed, and the panels show that nothing changed.
TEST(HochrechnungTest, SmallNetOneOffWhileAnotherIsShown) {
  Suchumgebung s;
  s.u.rs.JahrCode = 105;
  s.u.lohn.Einmal(0).visible = true;
  s.u.lohn.Einmal(0).SetCaption("(100,00)");
  s.Antworten({"50"});
  mnu_einnett_Click(s.u.k, s.neu);
  ASSERT_EQ(s.u.meldungen.shown.size(), 1u);
  EXPECT_EQ(s.u.meldungen.shown[0].prompt, "Bitte zuerst Nettoeinmalzahlung auf Null setzen!");
  EXPECT_TRUE(s.rechnung.bruttoCent.empty());
  EXPECT_EQ(s.BruttoCent(), 200000);
  EXPECT_EQ(s.u.lohn.Einmal(0).caption(), "(0,00)");
  EXPECT_EQ(s.u.rs.EinmalNettoModus, 0);
}

// Which amounts are paid with the month and which are searched as a one-off payment.
TEST(HochrechnungTest, LimitOfTheMonthlyTreatment) {
  struct Case {
    const char* name;
    int16_t jahr;
    const char* betrag;
    bool alsMonatslohn;
  };
  const Case cases[] = {
      {"DM: 225 with the month", 101, "225", true},
      {"DM: 225.01 as one-off payment", 101, "225,01", false},
      {"2005: 115 with the month", 105, "115", true},
      {"2005: 115.01 as one-off payment", 105, "115,01", false},
      {"2006: every amount as one-off payment", 106, "0,01", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Suchumgebung s;
    s.u.rs.JahrCode = c.jahr;
    s.rechnung.netto = [](Currency b, Currency ez) { return b - Euro(300) + ez; };
    s.Vorher();
    s.Antworten({c.betrag});
    mnu_einnett_Click(s.u.k, s.neu);
    EXPECT_EQ(s.u.lohn.Einmal(0).visible, c.alsMonatslohn);
    EXPECT_EQ(s.u.rs.EZBetrag > 0, !c.alsMonatslohn);
    EXPECT_EQ(s.u.rs.EZModus, c.alsMonatslohn ? 0 : 1);
    EXPECT_EQ(s.BruttoCent() != 200000, c.alsMonatslohn);
    EXPECT_EQ(s.u.rs.EinmalNettoModus, 0);
  }
}

// 2023, a one-off payment bears 50 (gain = payment - 50). The search first computes the net
// without a payment, 1700, and measures every payment's gain from it. Wanted 200:
//   200.00 gains 150.00, d = -50 -> -50.005, payment 250.005 -> 250.01;
//   250.01 gains 200.01, d = 0.01 -> 0.015, payment 249.995 -> 250.00;
//   250.00 gains 200.00, d = 0: done; the end recomputes once more.
// A payment of 999 already in the month (net 2649 shown) changes nothing of that: measured
// from the net shown, the search would have aimed at 2849 and set 1199.00.
TEST(HochrechnungTest, NetOneOffSearchCorrectsByTheDifferencePlusHalfACent) {
  for (const float vorher : {0.0f, 999.0f}) {
    SCOPED_TRACE(vorher);
    Suchumgebung s;
    s.rechnung.netto = [](Currency b, Currency ez) {
      return ez.Raw() > 0 ? b - Euro(300) + ez - Euro(50) : b - Euro(300);
    };
    s.u.rs.EZBetrag = support::EuroWieGezeigt(vorher);
    s.Vorher();
    s.u.rs.StPflMonatslohn = s.u.rs.StPflVorFreibetraegen = Euro(2000);
    s.u.rs.LaufEntgelt = Euro(2100.5);
    s.u.rs.BeitrSatzKV = 14.6f;
    s.u.rs.BemGrenzeKV = 4987.5f;  // 2023's ceilings a month, above the pay
    s.u.rs.BemGrenzeRV = s.u.rs.BemGrenzeAV = 7300;
    s.Antworten({"200"});
    mnu_einnett_Click(s.u.k, s.neu);
    EXPECT_EQ(s.rechnung.einmal, (std::vector<double>{0.00, 200.00, 250.01, 250.00, 250.00}));
    EXPECT_EQ(s.u.rs.EZBetrag, support::Euro(250.0));
    EXPECT_EQ(s.BruttoCent(), 200000);  // the month's gross stays
    EXPECT_TRUE(s.u.meldungen.shown.empty());
    EXPECT_EQ(s.u.rs.Geaendert, 1);
    EXPECT_EQ(s.u.rs.EinmalNettoModus, 0);
    EXPECT_EQ(s.u.fenster.calls, (std::vector<std::string>{"Sanduhr an", "Sanduhr aus"}));
    // June: the year so far from five equal months: 5 x 2000 = 10000, 5 x 2100.50 = 10502.50,
    // 6 x 30 = 180 days; the previous December's health rate its default, 14.6 + 2022's average
    // extra rate 1.3 = 15.9; exact mode.
    EXPECT_EQ(s.u.rs.SteuerBruttoBisher, 10000.0f);
    EXPECT_EQ(s.u.rs.SVBruttoBisherKV, 10502.5f);
    EXPECT_EQ(s.u.rs.SVBruttoBisherRV, 10502.5f);
    EXPECT_EQ(s.u.rs.SVBruttoBisherAV, 10502.5f);
    EXPECT_EQ(s.u.rs.SVTageAnzahl, 180);
    EXPECT_EQ(s.u.rs.KVSatzVorjahr, 15.9f);
    EXPECT_EQ(s.u.rs.MaerzKlausel, 0);
    EXPECT_EQ(s.u.rs.EZModus, 1);
  }
}

// The year so far when the exact mode is switched on by the net one-off payment. 2023: health
// ceiling 4987.50, pay 1999.99 a month, so each month up to this one leaves 2987.51 of room.
// In January to March the payment falls into the previous year only where that room cannot
// take it (March clause); otherwise it is the month's.
TEST(HochrechnungTest, YearSoFarFromEqualMonthlyPay) {
  struct Case {
    const char* name;
    int16_t monat;
    int16_t ezModus;
    float ezBetrag;
    float steuerBisher;
    float svBisher;
    int16_t tage;
    int16_t maerzKlausel;
  };
  const Case cases[] = {
      // January, no payment: nothing to settle elsewhere; no taxable pay so far, 30 days.
      {"January, no payment", 1, 0, 0, 0.0f, 0.0f, 30, 0},
      // January, 3000 above the room 2987.51: the previous year's twelve months settle it:
      // 12 x 1999.99 = 23999.88, 360 days, March clause set.
      {"January, above the room", 1, 0, 3000, 0.0f, 23999.88f, 360, -1},
      // March: 2 x 1800.33 = 3600.66 taxable so far; 3000 fits the room 3 x 2987.51 = 8962.53:
      // the month's, with 2 x 1999.99 = 3999.98 so far and 90 days.
      {"March, within the room", 3, 0, 3000, 3600.66f, 3999.98f, 90, 0},
      // 9000 does not fit: the previous year's 12 months.
      {"March, above the room", 3, 0, 9000, 3600.66f, 23999.88f, 360, -1},
      // April: 3 x 1800.33 = 5400.99 and 3 x 1999.99 = 5999.97, 4 x 30 = 120 days.
      {"April", 4, 0, 9000, 5400.99f, 5999.97f, 120, 0},
      // December: 11 x 1800.33 = 19803.63, 11 x 1999.99 = 21999.89, 360 days.
      {"December", 12, 0, 0, 19803.63f, 21999.89f, 360, 0},
      // Exact mode already on: the typed values stay.
      {"exact mode kept", 4, 1, 0, 111.0f, 222.0f, 33, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Suchumgebung s;
    s.u.rs.RechenMonat = c.monat;
    s.u.rs.EZModus = c.ezModus;
    s.u.rs.EZBetrag = support::EuroWieGezeigt(c.ezBetrag);
    s.u.rs.BeitrSatzKV = 14.6f;
    s.u.rs.BemGrenzeKV = 4987.5f;
    s.u.rs.BemGrenzeRV = s.u.rs.BemGrenzeAV = 7300;
    s.u.rs.SteuerBruttoBisher = 111.0f;
    s.u.rs.SVBruttoBisherKV = s.u.rs.SVBruttoBisherRV = s.u.rs.SVBruttoBisherAV = 222.0f;
    s.u.rs.SVTageAnzahl = 33;
    s.u.rs.StPflMonatslohn = s.u.rs.StPflVorFreibetraegen = Euro(1800.33);
    s.u.rs.LaufEntgelt = Euro(1999.99);
    s.Antworten({"-1"});  // a negative amount changes nothing else
    mnu_einnett_Click(s.u.k, s.neu);
    EXPECT_EQ(s.u.rs.SteuerBruttoBisher, c.steuerBisher);
    EXPECT_EQ(s.u.rs.SVBruttoBisherKV, c.svBisher);
    EXPECT_EQ(s.u.rs.SVBruttoBisherAV, c.svBisher);
    EXPECT_EQ(s.u.rs.SVBruttoBisherRV, c.svBisher);
    EXPECT_EQ(s.u.rs.SVTageAnzahl, c.tage);
    EXPECT_EQ(s.u.rs.MaerzKlausel, c.maerzKlausel);
    EXPECT_EQ(s.u.rs.EZModus, 1);
    EXPECT_EQ(s.u.rs.EZBetrag, support::EuroWieGezeigt(c.ezBetrag));
    EXPECT_EQ(s.rechnung.bruttoCent.size(), 1u);  // the end recomputes
    EXPECT_EQ(s.u.rs.EinmalNettoModus, 0);
    // The status line says which way a payment is charged, naming the month.
    const std::string status = s.u.lohn.lblStatus.caption();
    const std::string monat = "Einmalzahlung im " + Monatsname(c.monat) + " 2023 verbeitragt";
    if (c.ezBetrag == 0 || c.ezModus == 1) {
      EXPECT_EQ(status.find("Einmalzahlung"), std::string::npos) << status;
    } else if (c.maerzKlausel != 0) {
      EXPECT_EQ(status, "Einmalzahlung nach Märzklausel im Dezember 2022 verbeitragt");
    } else {
      EXPECT_EQ(status, c.monat > 3 ? monat : monat + " (ohne Märzklausel)");
    }
  }
}

// A net one-off payment of 0 removes the one-off payment and leaves the exact mode.
TEST(HochrechnungTest, NetOneOffOfZeroClearsThePayment) {
  Suchumgebung s;
  s.u.rs.EZBetrag = support::Euro(500.0);
  s.Antworten({"0"});
  mnu_einnett_Click(s.u.k, s.neu);
  EXPECT_EQ(s.u.rs.EZBetrag, support::Euro(0.0));
  EXPECT_EQ(s.u.rs.EZModus, 0);
  EXPECT_EQ(s.rechnung.einmal, (std::vector<double>{0.0}));
  EXPECT_EQ(s.u.rs.EinmalNettoModus, 0);
}

// A one-off payment that never gains anything (every effect 0.00): after the net without a
// payment, the 51 rounds move the payment up by 200.005 each, rounded to cents (200.00,
// 400.01, 600.02, ...). The stand-in names no limit, so the bracket has one piece, 0.00 to
// 9,999,999.00, and no pair of payments around the target: its ends (2), then the cents below
// the top as far as a fall-back of the payment's tax reaches: the stand-in leaves no tariff
// step, so one euro's, at most 60 % of 1.00 € = 60 cents, with 24 cents for the roundings,
// 84 cents of result, at a rise of at least a quarter cent a cent 336 cents of payment, every
// fourth of them (84), then the cents around those that come as near as the nearest, here
// all of them (the 252 others). No payment meets the target; of the equally close ones the
// lowest, 0.00, is put back (51 + 2 + 336 + 1 = 390 recomputations of the search), and the
// end recomputes once more.
TEST(HochrechnungTest, NetOneOffSearchStopsAfter51RunsAndSaysSo) {
  Suchumgebung s;
  s.rechnung.netto = [](Currency b, Currency) { return b - Euro(300); };
  s.Vorher();
  s.Antworten({"200"});
  mnu_einnett_Click(s.u.k, s.neu);
  ASSERT_EQ(s.rechnung.einmal.size(), 392u);
  EXPECT_EQ(s.rechnung.einmal[0], 0.00);
  EXPECT_EQ(s.rechnung.einmal[2], 400.01);
  EXPECT_EQ(s.rechnung.einmal[52], 0.00);
  EXPECT_EQ(s.rechnung.einmal[53], 9999999.00);
  EXPECT_EQ(s.rechnung.einmal[54], 9999998.96);
  EXPECT_EQ(s.rechnung.einmal.back(), 0.00);
  EXPECT_EQ(s.u.rs.EZBetrag, support::Euro(0.0));
  ASSERT_EQ(s.u.meldungen.shown.size(), 1u);
  EXPECT_EQ(s.u.meldungen.shown[0].prompt,
            "Die Suche wurde nach 390 Schritten beendet: Ziel 200,00  €, erreicht 0,00  €. "
            "Die zuletzt berechnete Einmalzahlung bleibt eingestellt.");
  EXPECT_EQ(s.u.meldungen.shown[0].title, "Hochrechnung");
  EXPECT_EQ(s.u.rs.EinmalNettoModus, 0);
  EXPECT_EQ(s.u.fenster.calls.back(), "Sanduhr aus");
}

// ------------------------------------------------------------------ personnel cost

TEST(HochrechnungTest, PersonnelCostSearch) {
  struct Case {
    const char* name;
    double zuschlag;  // cost = gross + zuschlag
    std::vector<int32_t> brutto;
    float schritt;
  };
  const Case cases[] = {
      // Wanted 1000 in all cases. 1000 costs 1020; 1000 x 0.98 = 980.00 costs 1000.
      {"one step down", 20, {100000, 98000}, 0.02f},
      // 980.00 costs 1000.01, an excess below 0.02: one cent down, 979.99 costs 1000.00.
      {"last cent from above", 20.01, {100000, 98000, 97999}, 0.02f},
      // 1000 costs 1029.80; 980.00 costs 1009.80; 980 x 0.98 = 960.40 costs 990.20, too little:
      // back to 980.00 (remembered, not recomputed) and the step halved to 0.01;
      // 980 x 0.99 = 970.20 costs 1000.00.
      {"step up halves the step", 29.8, {100000, 98000, 96040, 97020}, 0.01f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Suchumgebung s;
    const Currency zuschlag = Euro(c.zuschlag);
    s.rechnung.kosten = [zuschlag](Currency b) { return b + zuschlag; };
    s.Antworten({"1000"});
    mnupers_Click(s.u.k, s.neu);
    EXPECT_EQ(s.rechnung.bruttoCent, c.brutto);
    EXPECT_EQ(s.BruttoCent(), c.brutto.back());
    EXPECT_EQ(s.u.lohn.PersSchritt, c.schritt);
    EXPECT_TRUE(s.u.meldungen.shown.empty());
    EXPECT_EQ(s.u.fenster.calls, (std::vector<std::string>{"Sanduhr an", "Sanduhr aus"}));
  }
}

TEST(HochrechnungTest, PersonnelCostInput) {
  struct Case {
    const char* name;
    std::vector<InputAnswer> antworten;
    size_t gefragt;
    int32_t brutto;
  };
  const Case cases[] = {
      {"cancel", {{"", true}}, 1, 200000},
      {"negative", {{"-1", false}}, 1, 200000},
      {"not a number asks again", {{"viel", false}, {"", true}}, 2, 200000},
      // 0: the own capital-forming share, 0 here.
      {"zero", {{"0", false}}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Suchumgebung s;
    for (const InputAnswer& a : c.antworten) s.u.eingaben.answers.push_back(a);
    mnupers_Click(s.u.k, s.neu);
    ASSERT_EQ(s.u.eingaben.asked.size(), c.gefragt);
    EXPECT_EQ(s.u.eingaben.asked[0].title, "Brutto aus Personalkosten");
    EXPECT_EQ(s.u.eingaben.asked[0].prompt,
              "Geben Sie bitte die Personalkosten ein, \rzu denen Sie das Brutto-Einkommen berechnen "
              "möchten.\r\rEs gelten die momentanen Einstellungen!");
    EXPECT_EQ(s.u.eingaben.asked[0].defaultText, "0,00");
    EXPECT_EQ(s.BruttoCent(), c.brutto);
    EXPECT_TRUE(s.rechnung.bruttoCent.empty());
  }
}

// A wanted cost of 35000 starts beyond the scroll bar; the bar's top 30000.99 costs
// 30020.99 (cost = gross + 20), more than a cent short, so the gross that meets it lies
// above: the message, then the input again (here 1000, found at 980.00).
TEST(HochrechnungTest, PersonnelCostAboveTheScrollBarAsksAgain) {
  Suchumgebung s;
  s.Antworten({"35000", "1000"});
  mnupers_Click(s.u.k, s.neu);
  ASSERT_EQ(s.u.meldungen.shown.size(), 1u);
  EXPECT_EQ(s.u.meldungen.shown[0].prompt, "Brutto-Einkommen liegt über 30000  €!");
  EXPECT_EQ(s.u.meldungen.shown[0].title, "Berechnung nicht möglich");
  EXPECT_EQ(s.u.eingaben.asked.size(), 2u);
  EXPECT_EQ(s.rechnung.bruttoCent, (std::vector<int32_t>{3000099, 100000, 98000}));
}

// A cost that does not follow the gross (always 5000) is never reached: the 101 rounds step
// down from 1000 by 2 % each (1000.00, 980.00, 960.40, ...); the bracket's one piece (the
// stand-in names no limit), 0.00 to 30000.99, holds no pair of grosses around the target: its
// ends (2) and the cents below the top as far as a month's fall-back reaches (a twelfth of
// 60 cents, 5, and 24 for the roundings: 29 cents of result, 116 cents of gross at a quarter
// cent a cent), every fourth first, then all the others (219 recomputations). Every gross is
// equally far; the lowest, 0.00, is put back (220); the message names target and result.
TEST(HochrechnungTest, PersonnelCostSearchStopsAfter101RunsAndSaysSo) {
  Suchumgebung s;
  s.rechnung.kosten = [](Currency) { return Euro(5000); };
  s.Antworten({"1000"});
  mnupers_Click(s.u.k, s.neu);
  ASSERT_EQ(s.rechnung.bruttoCent.size(), 220u);
  EXPECT_EQ(s.rechnung.bruttoCent[2], 96040);
  EXPECT_EQ(s.rechnung.bruttoCent[101], 0);
  EXPECT_EQ(s.rechnung.bruttoCent[102], 3000099);
  EXPECT_EQ(s.rechnung.bruttoCent[103], 3000095);
  EXPECT_EQ(s.rechnung.bruttoCent.back(), 0);
  EXPECT_EQ(s.BruttoCent(), 0);
  ASSERT_EQ(s.u.meldungen.shown.size(), 1u);
  EXPECT_EQ(s.u.meldungen.shown[0].prompt,
            "Die Suche wurde nach 220 Schritten beendet: Ziel 1.000,00  €, erreicht 5.000,00  €. "
            "Das zuletzt berechnete Brutto bleibt eingestellt.");
  EXPECT_EQ(s.u.fenster.calls.back(), "Sanduhr aus");
}

// ------------------------------------------------------------------ the hourglass

// The hourglass pairs in the window's record: how many are set and not yet taken back, and
// whether a take-back ever came without one.
struct Sanduhrstand {
  int offen = 0;
  bool ohnePaar = false;
};
Sanduhrstand Sanduhren(const std::vector<std::string>& calls) {
  Sanduhrstand s;
  for (const std::string& c : calls) {
    if (c == "Sanduhr an") ++s.offen;
    if (c == "Sanduhr aus" && --s.offen < 0) s.ohnePaar = true;
  }
  return s;
}

// Messages that note whether the hourglass showed when each came.
class ZeigerMeldungen : public platform::ScriptedMessages {
 public:
  explicit ZeigerMeldungen(const testing::RecordingFenster& fenster) : fenster_(fenster) {}
  std::vector<bool> mitSanduhr;
  int16_t MsgBox(const std::string& prompt, int16_t style, const std::string& title) override {
    mitSanduhr.push_back(Sanduhren(fenster_.calls).offen > 0);
    return ScriptedMessages::MsgBox(prompt, style, title);
  }

 private:
  const testing::RecordingFenster& fenster_;
};

// Every search shows the hourglass while it recomputes and takes it back on every way out:
// the target reached, the iteration limit, a gross beyond the scroll bar and a failing
// recomputation. Its messages come with the normal pointer.
TEST(HochrechnungTest, HourglassWhileSearchingAndNeverAfter) {
  using Prozedur = void (*)(Rechenkontext&, const Neuberechnungsfunktion&);
  // A step no gross bridges within a cent (see above): 1225 is never reached.
  const auto nieErreicht = [](Currency b, Currency) { return b < Euro(1500) ? b - Euro(300) : b - Euro(250); };
  struct Case {
    const char* name;
    Prozedur prozedur;
    std::vector<InputAnswer> antworten;
    std::function<Currency(Currency, Currency)> netto;  // empty: the stand-in's gross - 300
    std::function<Currency(Currency)> kosten;           // empty: the stand-in's gross + 20
    int scheitertBeiLauf;                               // 0: every recomputation succeeds
    size_t meldungen;
    int16_t jahrCode = 123;
  };
  const Case cases[] = {
      {"net search reached", mnuVorweg_Click, {{"1500", false}}, {}, {}, 0, 0},
      {"net search at its limit", mnuVorweg_Click, {{"1225", false}}, nieErreicht, {}, 0, 1},
      {"net search beyond the scroll bar, then cancel", mnuVorweg_Click, {{"29900", false}, {"", true}}, {}, {}, 0, 1},
      {"net search fails", mnuVorweg_Click, {{"1500", false}}, {}, {}, 2, 0},
      // 2023: every net one-off amount is searched as a one-off payment.
      {"net one-off search at its limit", mnu_einnett_Click, {{"200", false}}, {}, {}, 0, 1},
      {"net one-off search fails", mnu_einnett_Click, {{"200", false}}, {}, {}, 3, 0},
      // 2005: a net one-off amount up to 115 is searched as part of the month's pay.
      {"net one-off within the month's pay fails", mnu_einnett_Click, {{"100", false}}, {}, {}, 2, 0, 105},
      {"personnel cost reached", mnupers_Click, {{"1000", false}}, {}, {}, 0, 0},
      {"personnel cost at its limit", mnupers_Click, {{"1000", false}}, {}, [](Currency) { return Euro(5000); }, 0, 1},
      {"personnel cost beyond the scroll bar, then cancel",
       mnupers_Click,
       {{"35000", false}, {"", true}},
       {},
       {},
       0,
       1},
      {"personnel cost fails", mnupers_Click, {{"1000", false}}, {}, {}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Suchumgebung s;
    s.u.rs.JahrCode = c.jahrCode;
    if (c.netto) s.rechnung.netto = c.netto;
    if (c.kosten) s.rechnung.kosten = c.kosten;
    for (const InputAnswer& a : c.antworten) s.u.eingaben.answers.push_back(a);
    ZeigerMeldungen meldungen(s.u.fenster);
    Rechenkontext k{s.u.rs, s.u.lohn, s.u.fenster, meldungen, s.u.eingaben};
    int laeufe = 0;
    bool ohneSanduhr = false;
    const Neuberechnungsfunktion neu = [&](Rechenkontext& kontext) {
      if (++laeufe == c.scheitertBeiLauf) throw std::runtime_error("Rechenfehler");
      if (Sanduhren(s.u.fenster.calls).offen == 0) ohneSanduhr = true;
      s.rechnung(kontext);
    };
    if (c.scheitertBeiLauf > 0) {
      EXPECT_THROW(c.prozedur(k, neu), std::runtime_error);
    } else {
      c.prozedur(k, neu);
    }
    EXPECT_FALSE(s.u.fenster.calls.empty());  // the search began
    EXPECT_FALSE(ohneSanduhr);
    const Sanduhrstand stand = Sanduhren(s.u.fenster.calls);
    EXPECT_EQ(stand.offen, 0);
    EXPECT_FALSE(stand.ohnePaar);
    EXPECT_EQ(meldungen.shown.size(), c.meldungen);
    for (bool mit : meldungen.mitSanduhr) EXPECT_FALSE(mit);
    // Every way out, a failed recomputation too, ends in the normal mode.
    EXPECT_EQ(s.u.rs.EinmalNettoModus, 0);
    EXPECT_EQ(s.u.lohn.EuroNettoModus, 0);
  }
}

// ------------------------------------------------------------------ the real recomputation

// The searches on the full recomputation of a plain profile (June 2023, class I, church tax
// 9 %, health rate 14.6 %). Each target is the result of a gross of 2500.00, so a gross with
// exactly that result exists; the search starts from 3000.00 and must reach it within its
// tolerance, near 2500.
struct Echtprofil {
  Echtprofil() {
    u.Grundprofil(123, 6, 14.6f);
    u.Brutto(2500);
    Neuberechnung(u.k);
    nettoBei2500 = u.lohn.NettoAuszahlung;
    kostenBei2500 = u.rs.PersKosten;
    u.Brutto(3000);
    Neuberechnung(u.k);
  }
  double Brutto() const { return u.lohn.GeldEingabe.value() + u.lohn.PfgEingabe.value() / 100.0; }
  std::string Text(const Variant& v) const { return platform::FormatNumber(v, "Fixed", u.rs.separators); }

  testing::Rechenumgebung u;
  Variant nettoBei2500;
  Variant kostenBei2500;
};

TEST(HochrechnungEchtTest, NetSearchReachesTheWantedNet) {
  Echtprofil p;
  ASSERT_FALSE(p.u.lohn.NettoE.caption().empty());
  const double ziel = p.nettoBei2500.ToDouble();
  ASSERT_GT(ziel, 1000.0);
  p.u.eingaben.answers.push_back({p.Text(p.nettoBei2500), false});
  mnuVorweg_Click(p.u.k);
  EXPECT_LT(std::fabs(p.u.lohn.NettoAuszahlung.ToDouble() - ziel), 0.01);
  EXPECT_NEAR(p.Brutto(), 2500.0, 1.0);
  EXPECT_TRUE(p.u.meldungen.shown.empty());
  // The result belongs to the gross left on the scroll bars.
  const Variant gefunden = p.u.lohn.NettoAuszahlung;
  Neuberechnung(p.u.k);
  EXPECT_EQ(p.u.lohn.NettoAuszahlung, gefunden);
}

TEST(HochrechnungEchtTest, PersonnelCostSearchReachesTheWantedCost) {
  Echtprofil p;
  const double ziel = p.kostenBei2500.ToDouble();
  ASSERT_GT(ziel, 2500.0);
  p.u.eingaben.answers.push_back({p.Text(p.kostenBei2500), false});
  mnupers_Click(p.u.k);
  EXPECT_LT(std::fabs(p.u.rs.PersKosten.ToDouble() - ziel), 0.003);
  EXPECT_NEAR(p.Brutto(), 2500.0, 1.0);
  EXPECT_TRUE(p.u.meldungen.shown.empty());
}

// The net one-off mode in February 2023, 3000 a month, health ceiling 4987.50: January and
// February leave 2 x (4987.50 - 3000) = 3975 of room. A net 500 needs a gross payment P below
// it, which belongs to February: January's 3000 so far, 60 days, 2023's rates (unemployment
// 2.6 %, health 14.6 %). A net 5000 needs more than the room: the March clause with 2022's
// twelve months of 3000 over 360 days, under every 2022 ceiling, and December 2022's rates
// (unemployment 2.4 %, health the default 15.9 %). Each part is P x rate / 200.
TEST(HochrechnungEchtTest, NetOneOffInFebruarySettlesWhereTheLawPutsIt) {
  struct Fall {
    const char* netto;
    int16_t maerzKlausel;
    float bisher;
    int16_t tage;
    double kvSatz, avSatz;
  };
  const Fall faelle[] = {{"500", 0, 3000, 60, 14.6, 2.6}, {"5000", -1, 36000, 360, 15.9, 2.4}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.netto);
    testing::Rechenumgebung u;
    u.Grundprofil(123, 2, 14.6f);
    u.Brutto(3000);
    Neuberechnung(u.k);
    const double netto0 = u.lohn.NettoAuszahlung.ToDouble();
    u.eingaben.answers.push_back({f.netto, false});
    mnu_einnett_Click(u.k);
    const double p = u.rs.EZBetrag.ToDouble();
    EXPECT_NEAR(u.lohn.NettoAuszahlung.ToDouble() - netto0, std::stod(f.netto), 0.003);
    EXPECT_EQ(u.rs.MaerzKlausel, f.maerzKlausel);
    EXPECT_EQ(u.rs.SVBruttoBisherKV, f.bisher);
    EXPECT_EQ(u.rs.SVTageAnzahl, f.tage);
    EXPECT_EQ(support::InCent(u.lohn.EinmalAV), std::llround(std::floor(p * f.avSatz / 2 + 0.5)));
    EXPECT_EQ(support::InCent(u.lohn.EinmalKV), std::llround(std::floor(p * f.kvSatz / 2 + 0.5)));
  }
}

// From 2006 every net one-off payment is searched as a gross one-off payment; 500 net more
// is reached within 0.003 while the month's gross stays.
TEST(HochrechnungEchtTest, NetOneOffSearchReachesTheWantedNetEffect) {
  Echtprofil p;
  const double netto0 = p.u.lohn.NettoAuszahlung.ToDouble();
  p.u.eingaben.answers.push_back({"500", false});
  mnu_einnett_Click(p.u.k);
  EXPECT_LT(std::fabs(p.u.lohn.NettoAuszahlung.ToDouble() - netto0 - 500.0), 0.003);
  EXPECT_GT(p.u.rs.EZBetrag, support::Euro(500.0));
  EXPECT_EQ(p.Brutto(), 3000.0);
  EXPECT_EQ(p.u.rs.EZModus, 1);
  EXPECT_EQ(p.u.rs.EinmalNettoModus, 0);
  EXPECT_TRUE(p.u.meldungen.shown.empty());
}

}  // namespace
}  // namespace tarvex::core
