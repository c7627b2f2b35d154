#include "mainwindow/brutto_eingabe.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/numeric/number_parse.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::mainwindow {
namespace {

using platform::Currency;
using platform::InputAnswer;
using platform::Variant;
using testing::Hauptfenster;

constexpr int16_t kDMJahr = 99;  // 1999: amounts in DM

// What a test reads of the gross after an input.
struct Brutto {
  int16_t ganze;
  int16_t hundertstel;
  double eingabe;     // BruttoEingabe, a double after every input here
  const char* panel;  // caption of BruttoEinkommen
};

void ErwarteBrutto(const Hauptfenster& h, const Brutto& b) {
  EXPECT_EQ(h.lohn.GeldEingabe.value(), b.ganze);
  EXPECT_EQ(h.lohn.PfgEingabe.value(), b.hundertstel);
  EXPECT_EQ(h.rs.BruttoEingabe, Variant(b.eingabe));
  EXPECT_EQ(h.lohn.BruttoEinkommen.caption(), b.panel);
}

std::vector<std::string> Meldungen(const Hauptfenster& h) {
  std::vector<std::string> texte;
  for (const auto& m : h.dienste.messages.shown) texte.push_back(m.prompt);
  return texte;
}

const std::string kUngueltig = "Bitte geben Sie eine gültige Zahl ein!";
const std::string kReglerWarnung = "Bei Betätigung des Reglers springt der eingegebene Wert zurück!";

// ---- The two scroll bars ------------------------------------------------------------------

TEST(BruttoRegler, GanzeUndHundertstelSindDasBrutto) {
  Hauptfenster h;
  h.lohn.GeldEingabe.SetValue(2500);
  ErwarteBrutto(h, {2500, 0, 2500.0, "2.500,00  €"});
  EXPECT_EQ(h.rs.BruttoMonat, Currency::FromInt(2500));
  EXPECT_EQ(h.rs.Geaendert, 1);

  // 100 hundredths are a whole unit more: 2500 + 100 / 100 = 2501.
  h.lohn.PfgEingabe.SetValue(100);
  ErwarteBrutto(h, {2500, 100, 2501.0, "2.501,00  €"});
  EXPECT_EQ(h.rs.BruttoMonat, Currency::FromInt(2501));

  // An arrow of the hundredths: 2500 + 99 / 100 = 2500.99.
  h.lohn.PfgEingabe.Scroll(99);
  ErwarteBrutto(h, {2500, 99, 2500.99, "2.500,99  €"});
  EXPECT_EQ(h.rs.BruttoMonat, Currency::FromRaw(25009900));
}

TEST(BruttoRegler, EinBalkenVerwirftEinBruttoUeberDenReglern) {
  Hauptfenster h;
  h.lohn.GeldEingabe.SetValue(1200);
  h.rs.BruttoEingabe = 45000.0;  // typed beyond the bars
  h.lohn.GeldEingabe.SetValue(1300);
  ErwarteBrutto(h, {1300, 0, 1300.0, "1.300,00  €"});
  EXPECT_EQ(h.rs.BruttoMonat, Currency::FromInt(1300));
}

TEST(BruttoRegler, ZiehenVerwirftDenGetipptenBetragErstAmEnde) {
  Hauptfenster h;
  h.rs.BruttoEingabe = 45000.0;
  // The first step of a drag does not drop the typed gross: the recomputation of that step
  // still uses 45000; the step then makes the bars' amount the entered gross.
  h.lohn.GeldEingabe.Drag(1000);
  EXPECT_EQ(h.rs.BruttoMonat, Currency::FromInt(45000));
  ErwarteBrutto(h, {1000, 0, 1000.0, "1.000,00  €"});
  // Every later step and the end of the drag compute with the bars.
  h.lohn.GeldEingabe.Drag(1001);
  EXPECT_EQ(h.rs.BruttoMonat, Currency::FromInt(1001));
  h.lohn.GeldEingabe.EndDrag();
  ErwarteBrutto(h, {1001, 0, 1001.0, "1.001,00  €"});
}

// ---- The input box ----------------------------------------------------------------------

struct Eingabefall {
  const char* name;
  int16_t jahr;
  std::vector<InputAnswer> antworten;
  Brutto erwartet;
  std::vector<std::string> meldungen;
  Currency bruttoMonat;
};

TEST(BruttoAbfragen, GetippteBetraege) {
  const Eingabefall faelle[] = {
      {"ganz", 123, {{"2500"}}, {2500, 0, 2500.0, "2.500,00  €"}, {}, Currency::FromInt(2500)},
      {"gruppiert", 123, {{"1.234,56"}}, {1234, 56, 1234.56, "1.234,56  €"}, {}, Currency::FromRaw(12345600)},
      {"Blanks um den Betrag", 123, {{" 800 "}}, {800, 0, 800.0, "800,00  €"}, {}, Currency::FromInt(800)},
      // 30000,99 is the most the bars hold: no warning.
      {"Reglergrenze", 123, {{"30000,99"}}, {30000, 99, 30000.99, "30.000,99  €"}, {}, Currency::FromRaw(300009900)},
      // Above it the bars keep their values, the typed amount is the gross.
      {"über den Reglern",
       123,
       {{"30001"}},
       {0, 0, 30001.0, "30.001,00  €"},
       {kReglerWarnung},
       Currency::FromInt(30001)},
      {"Eingabegrenze",
       123,
       {{"99999,99"}},
       {0, 0, 99999.99, "99.999,99  €"},
       {kReglerWarnung},
       Currency::FromRaw(999999900)},
      // 1234,565 x 100 = 123456,5: a half goes to the even hundredth, 56.
      {"halber Cent abwärts", 123, {{"1234,565"}}, {1234, 56, 1234.56, "1.234,56  €"}, {}, Currency::FromRaw(12345600)},
      // 123457,5 goes up to 58, and 123458,5 down to 58 (a binary 1234,585 would give 59).
      {"halber Cent aufwärts",
       123,
       {{"1234,575"}},
       {1234, 58, 1234.58, "1.234,58  €"},
       {},
       Currency::FromRaw(12345800)},
      {"halber Cent auf gerade",
       123,
       {{"1234,585"}},
       {1234, 58, 1234.58, "1.234,58  €"},
       {},
       Currency::FromRaw(12345800)},
      // 0,995 x 100 = 99,5 goes to 100: the bars hold 0 and 100, a gross of 1,00.
      {"hundert Hundertstel", 123, {{"0,995"}}, {0, 100, 1.0, "1,00  €"}, {}, Currency::FromInt(1)},
      // Above the limit: the message with the limit as money text of the year, then the box again.
      {"über der Grenze",
       123,
       {{"1.000.000"}, {"2000"}},
       {2000, 0, 2000.0, "2.000,00  €"},
       {"Maximal ist Eingabe von 99.999,99  € möglich!!"},
       Currency::FromInt(2000)},
      {"knapp über der Grenze",
       123,
       {{"100000"}, {"12"}},
       {12, 0, 12.0, "12,00  €"},
       {"Maximal ist Eingabe von 99.999,99  € möglich!!"},
       Currency::FromInt(12)},
      {"DM-Jahr", kDMJahr, {{"4321,09"}}, {4321, 9, 4321.09, "4.321,09 DM"}, {}, Currency::FromRaw(43210900)},
      {"DM-Jahr über der Grenze",
       kDMJahr,
       {{"123456"}, {"5"}},
       {5, 0, 5.0, "5,00 DM"},
       {"Maximal ist Eingabe von 99.999,99 DM möglich!!"},
       Currency::FromInt(5)},
      // A negative amount is asked again.
      {"negativ", 123, {{"-500"}, {"500"}}, {500, 0, 500.0, "500,00  €"}, {kUngueltig}, Currency::FromInt(500)},
  };
  for (const Eingabefall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h(f.jahr);
    h.rs.EinmalNettoModus = -1;
    for (const InputAnswer& a : f.antworten) h.dienste.inputs.answers.push_back(a);
    h.lohn.mnuDirekt.Click();
    EXPECT_EQ(h.dienste.inputs.asked.size(), f.antworten.size());
    ErwarteBrutto(h, f.erwartet);
    EXPECT_EQ(Meldungen(h), f.meldungen);
    EXPECT_EQ(h.rs.BruttoMonat, f.bruttoMonat);
    EXPECT_EQ(h.rs.Geaendert, 1);
    EXPECT_EQ(h.rs.EinmalNettoModus, 0);  // a typed gross ends the net one-off mode
  }
}

TEST(BruttoAbfragen, AufforderungTitelUndVorgabeNachJahr) {
  struct Fall {
    int16_t jahr;
    const char* aufforderung;
    const char* titel;
  };
  const Fall faelle[] = {
      {123,
       "Bitte geben Sie Ihr Brutto-Monatseinkommen\rin EUR und Cent ein.\r(OHNE Sonderzahlungen!)\r\r"
       "Beispiel: EEEE,CC\r(maximal 99.999,99 EUR!)",
       "Eingabe in Euro"},
      {kDMJahr,
       "Bitte geben Sie Ihr Brutto-Monatseinkommen\rin DM und Pfg ein.\r(OHNE Sonderzahlungen!)\r\r"
       "Beispiel: MMMM,PP\r(maximal 99.999,99 DM!)",
       "Eingabe in DM"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.jahr);
    Hauptfenster h(f.jahr);
    h.lohn.GeldEingabe.SetValue(2500);
    h.lohn.PfgEingabe.SetValue(5);
    h.dienste.inputs.answers.push_back({"", true});
    h.lohn.BruttoEinkommen.MouseDown(platform::kLeftButton);
    ASSERT_EQ(h.dienste.inputs.asked.size(), 1u);
    EXPECT_EQ(h.dienste.inputs.asked[0].prompt, f.aufforderung);
    EXPECT_EQ(h.dienste.inputs.asked[0].title, f.titel);
    // The gross with two decimals, no grouping: 2500 + 5 / 100.
    EXPECT_EQ(h.dienste.inputs.asked[0].defaultText, "2500,05");
  }
}

TEST(BruttoAbfragen, VorgabeIstDasGeltendeBruttoAuchUeberDenReglern) {
  Hauptfenster h;
  h.lohn.GeldEingabe.SetValue(2500);
  h.dienste.inputs.answers.push_back({"45000,5"});
  h.lohn.mnuDirekt.Click();
  h.dienste.inputs.answers.push_back({"", true});
  h.lohn.mnuDirekt.Click();
  ASSERT_EQ(h.dienste.inputs.asked.size(), 2u);
  EXPECT_EQ(h.dienste.inputs.asked[1].defaultText, "45000,50");
}

// Cancel, an empty answer and every refused text leave the gross, the bars, the changed
// flag and the net one-off mode as they were.
TEST(BruttoAbfragen, AbbruchUndAbgelehnteTexteAendernNichts) {
  struct Fall {
    const char* name;
    std::vector<InputAnswer> antworten;
    std::vector<std::string> meldungen;
  };
  const std::string zuHoch = "Maximal ist Eingabe von 99.999,99  € möglich!!";
  const Fall faelle[] = {
      {"Abbrechen", {{"", true}}, {}},
      {"leer bestätigt", {{"", false}}, {}},
      {"Buchstaben", {{"zweitausend"}, {"", true}}, {kUngueltig}},
      {"zweites Dezimalzeichen", {{"12,3,4"}, {"", true}}, {kUngueltig}},
      {"Gruppen falsch", {{"1.23,4"}, {"", true}}, {kUngueltig}},
      {"eingefügt negativ", {{"-1.500,00"}, {"", true}}, {kUngueltig}},
      {"Exponent", {{"1e3"}, {"", true}}, {kUngueltig}},
      {"Währungszeichen", {{"1500 €"}, {"", true}}, {kUngueltig}},
      {"Pluszeichen", {{"+1500"}, {"", true}}, {kUngueltig}},
      {"Überlauf", {{"999999999999999999999999999999"}, {"", true}}, {zuHoch}},
      {"mehrmals", {{"x"}, {"1e9"}, {"", true}}, {kUngueltig, kUngueltig}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h;
    h.lohn.GeldEingabe.SetValue(1800);
    h.lohn.PfgEingabe.SetValue(40);
    h.rs.Geaendert = 0;
    h.rs.EinmalNettoModus = -1;
    for (const InputAnswer& a : f.antworten) h.dienste.inputs.answers.push_back(a);
    h.lohn.mnuDirekt.Click();
    EXPECT_EQ(h.dienste.inputs.asked.size(), f.antworten.size());
    EXPECT_EQ(Meldungen(h), f.meldungen);
    ErwarteBrutto(h, {1800, 40, 1800.4, "1.800,40  €"});
    EXPECT_EQ(h.rs.Geaendert, 0);
    EXPECT_EQ(h.rs.EinmalNettoModus, -1);
  }
}

TEST(BruttoAbfragen, MeldungenMitTitelUndStil) {
  Hauptfenster h;
  h.dienste.inputs.answers = {{"abc"}, {"100000"}, {"30500"}};
  h.lohn.mnuDirekt.Click();
  ASSERT_EQ(h.dienste.messages.shown.size(), 3u);
  for (const auto& m : h.dienste.messages.shown) EXPECT_EQ(m.title, "Brutto-Einkommen");
  EXPECT_EQ(h.dienste.messages.shown[0].style, platform::msg::kExclamation);  // no number
  EXPECT_EQ(h.dienste.messages.shown[1].style, platform::msg::kCritical);     // above the limit
  EXPECT_EQ(h.dienste.messages.shown[2].style, platform::msg::kExclamation);  // above the bars
}

TEST(BruttoAbfragen, NachDerEingabeUeberDenReglernGiltWiederDerRegler) {
  Hauptfenster h;
  h.lohn.GeldEingabe.SetValue(1000);
  h.dienste.inputs.answers.push_back({"30001"});
  h.lohn.mnuDirekt.Click();
  EXPECT_EQ(h.rs.BruttoMonat, Currency::FromInt(30001));
  EXPECT_EQ(h.lohn.GeldEingabe.value(), 1000);  // the bars kept their values
  h.lohn.PfgEingabe.SetValue(50);
  ErwarteBrutto(h, {1000, 50, 1000.5, "1.000,50  €"});
  EXPECT_EQ(h.rs.BruttoMonat, Currency::FromRaw(10005000));
}

// ---- The euro entry of the DM years (right mouse button on the gross panel) ---------------

TEST(BruttoAbfragen, EuroEingabeImDMJahr) {
  const std::string euroZuHoch = "Maximal ist Eingabe von 51.129,18 EUR möglich!!";
  const Eingabefall faelle[] = {
      // 1000 x 1,95583 = 1955,83 DM.
      {"tausend Euro", kDMJahr, {{"1000"}}, {1955, 83, 1955.83, "1.955,83 DM"}, {}, Currency::FromRaw(19558300)},
      // 12,34 x 1,95583 = 23,46996 + 0,6649822 = 24,1349422, written "0.00": 24,13 DM.
      {"gerundet", kDMJahr, {{"12,34"}}, {24, 13, 24.13, "24,13 DM"}, {}, Currency::FromRaw(241300)},
      // 500 x 1,95583 = 977,915 exactly; "0.00" takes the half away from zero: 977,92 DM.
      {"halber Pfennig", kDMJahr, {{"500"}}, {977, 92, 977.92, "977,92 DM"}, {}, Currency::FromRaw(9779200)},
      // 51129,18 x 1,95583 = 102258,36 - 2258,3758806 = 99999,9841194: 99999,98 DM, above the bars.
      {"höchster Betrag",
       kDMJahr,
       {{"51129,18"}},
       {0, 0, 99999.98, "99.999,98 DM"},
       {kReglerWarnung},
       Currency::FromRaw(999999800)},
      // 51129,19 gives 99999,9841194 + 0,0195583 = 100000,0036777: 100000,00 DM, refused; then
      // 1 x 1,95583 = 1,96 DM.
      {"einen Cent zu viel",
       kDMJahr,
       {{"51129,19"}, {"1"}},
       {1, 96, 1.96, "1,96 DM"},
       {euroZuHoch},
       Currency::FromRaw(19600)},
      {"Überlauf",
       kDMJahr,
       {{"999999999999999999999999"}, {"1"}},
       {1, 96, 1.96, "1,96 DM"},
       {euroZuHoch},
       Currency::FromRaw(19600)},
      {"negativ", kDMJahr, {{"-1"}, {"1"}}, {1, 96, 1.96, "1,96 DM"}, {kUngueltig}, Currency::FromRaw(19600)},
      {"Exponent", kDMJahr, {{"1E2"}, {"1"}}, {1, 96, 1.96, "1,96 DM"}, {kUngueltig}, Currency::FromRaw(19600)},
  };
  for (const Eingabefall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h(f.jahr);
    h.rs.EinmalNettoModus = -1;
    for (const InputAnswer& a : f.antworten) h.dienste.inputs.answers.push_back(a);
    h.lohn.BruttoEinkommen.MouseDown(platform::kRightButton);
    ASSERT_EQ(h.dienste.inputs.asked.size(), f.antworten.size());
    EXPECT_EQ(h.dienste.inputs.asked[0].title, "Euro-Eingabe!!!");
    ErwarteBrutto(h, f.erwartet);
    EXPECT_EQ(Meldungen(h), f.meldungen);
    EXPECT_EQ(h.rs.BruttoMonat, f.bruttoMonat);
    EXPECT_EQ(h.rs.EinmalNettoModus, 0);
  }
}

TEST(BruttoAbfragen, EuroEingabeAufforderungUndVorgabe) {
  Hauptfenster h(kDMJahr);
  h.lohn.GeldEingabe.SetValue(1955);
  h.lohn.PfgEingabe.SetValue(83);
  h.rs.Geaendert = 0;
  h.dienste.inputs.answers.push_back({"", true});
  h.lohn.BruttoEinkommen.MouseDown(platform::kRightButton);
  ASSERT_EQ(h.dienste.inputs.asked.size(), 1u);
  EXPECT_EQ(h.dienste.inputs.asked[0].prompt,
            "Bitte geben Sie Ihr Brutto-Monatseinkommen\rin Euro ein.\r(OHNE Sonderzahlungen!)\r\r"
            "Beispiel: EEEE,CC\r(maximal 51.129,18 EUR!)");
  // 1955,83 DM / 1,95583 = 1000 euro.
  EXPECT_EQ(h.dienste.inputs.asked[0].defaultText, "1000,00");
  // Cancel: the gross stays as it was and nothing is marked changed.
  ErwarteBrutto(h, {1955, 83, 1955.83, "1.955,83 DM"});
  EXPECT_EQ(h.rs.Geaendert, 0);
}

// ---- Without a dialog -----------------------------------------------------------------------

TEST(BruttoAbfragen, AndereTastenWendenDasGespeicherteBruttoErneutAn) {
  struct Fall {
    const char* name;
    int16_t jahr;
    int16_t taste;
    Variant eingabe;
    Brutto erwartet;
    std::vector<std::string> meldungen;
  };
  const Fall faelle[] = {
      // The middle button puts a gross the bars do not show on them.
      {"Mitte", 123, platform::kMiddleButton, Variant(1500.25), {1500, 25, 1500.25, "1.500,25  €"}, {}},
      // The right button of a euro year asks nothing either.
      {"rechts im Eurojahr", 123, platform::kRightButton, Variant(640.0), {640, 0, 640.0, "640,00  €"}, {}},
      {"Mitte über den Reglern",
       kDMJahr,
       platform::kMiddleButton,
       Variant(45000.0),
       {0, 0, 45000.0, "45.000,00 DM"},
       {kReglerWarnung}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h(f.jahr);
    h.rs.BruttoEingabe = f.eingabe;
    h.rs.EinmalNettoModus = -1;
    h.lohn.BruttoEinkommen.MouseDown(f.taste);
    EXPECT_TRUE(h.dienste.inputs.asked.empty());
    ErwarteBrutto(h, f.erwartet);
    EXPECT_EQ(Meldungen(h), f.meldungen);
    EXPECT_EQ(h.rs.Geaendert, 1);
    EXPECT_EQ(h.rs.EinmalNettoModus, 0);
  }
}

TEST(BruttoAbfragen, WaehrendDerEuroanzeigeKeinDialog) {
  Hauptfenster h(kDMJahr);
  h.lohn.GeldEingabe.SetValue(700);
  h.rs.Geaendert = 0;
  h.rs.EuroAnzeige = -1;
  h.lohn.mnuDirekt_Click();
  h.lohn.BruttoEinkommen.MouseDown(platform::kLeftButton);
  h.lohn.BruttoEinkommen.MouseDown(platform::kRightButton);
  h.lohn.BruttoEinkommen.MouseDown(platform::kMiddleButton);
  EXPECT_TRUE(h.dienste.inputs.asked.empty());
  EXPECT_TRUE(h.dienste.messages.shown.empty());
  EXPECT_EQ(h.rs.Geaendert, 0);
  ErwarteBrutto(h, {700, 0, 700.0, "700,00 DM"});
}

// ---- The decimal helpers --------------------------------------------------------------------

TEST(BruttoBetrag, GanzteilUndHundertstelAufDenZiffern) {
  struct Fall {
    const char* text;
    int64_t ganze;
    int64_t hundertstel;
  };
  // Hundredths: the amount x 100, a half to the even neighbour.
  const Fall faelle[] = {
      {"0", 0, 0},
      {"0,004", 0, 0},
      {"0,005", 0, 0},
      {"0,015", 0, 2},
      {"0,0051", 0, 1},
      {"12", 12, 1200},
      {"12,3", 12, 1230},
      {"1234,565", 1234, 123456},
      {"1234,5651", 1234, 123457},
      {"30000,99", 30000, 3000099},
      {"30000,995", 30000, 3000100},
      {"99999,99", 99999, 9999999},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    const auto d = platform::ParseLocaleNumber(f.text, platform::GermanSeparators());
    ASSERT_TRUE(d);
    EXPECT_EQ(Ganzteil(*d), f.ganze);
    EXPECT_EQ(Hundertstel(*d), f.hundertstel);
  }
  const auto negativ = platform::ParseLocaleNumber("-1,5", platform::GermanSeparators());
  EXPECT_FALSE(Ganzteil(*negativ));
  EXPECT_FALSE(Hundertstel(*negativ));
}

TEST(BruttoBetrag, ZahlwertSiehtDieAngezeigtenZiffern) {
  core::Rechenstand rs;
  // A single of 30000,99 is 30000.990234375 in binary; it counts as the 30000,99 it shows.
  EXPECT_EQ(Zahlwert(rs, Variant(30000.99f)), 30000.99);
  EXPECT_EQ(Zahlwert(rs, Variant("30.001,5")), 30001.5);
  EXPECT_EQ(Zahlwert(rs, Variant("kein Betrag")), 0.0);
  EXPECT_EQ(Zahlwert(rs, Variant()), 0.0);
  EXPECT_EQ(Zahlwert(rs, Variant(Currency::FromRaw(12345))), 1.2345);
}

}  // namespace
}  // namespace tarvex::mainwindow
