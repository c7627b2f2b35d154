// The rules of the staffel input dialog as pure functions: the clean-up of the amount boxes,
// the key filter, the own share with the subsidy percentage, the subsidy proposal and the
// hint over the regular pay.

#include "comparisons/staffel/stufenregeln.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/tarif/kalender.hpp"
#include "tests/support/kopienprofil.hpp"

namespace tarvex::comparisons {
namespace {

using platform::Currency;
using support::Kopienprofil;

const platform::Separators kDeutsch = platform::GermanSeparators();

TEST(Staffeleingabe, BereinigungKuerztBisZurZahl) {
  struct Case {
    const char* name;
    const char* eingabe;
    const char* ergebnis;
  };
  const Case faelle[] = {
      {"leer", "", "0"},
      {"Buchstabe", "12a", "12"},
      {"Exponent", "1e5", "1"},  // "1e" is no amount either; "1" is
      {"Minus", "-3", "0"},      // no key types a minus: a pasted one is no number
      {"MinusAllein", "-", "0"},
      {"MinusDahinter", "12-3", "12"},
      {"KommaAllein", ",", "0"},
      {"Tausenderpunkt", "1.000,5", "1.000,5"},
      {"PunktUnterwegs", "1.0", "1"},  // "1.0" is no finished grouping
      {"Dezimalkomma", "12,", "12,"},
      {"Nachkomma", "12,5x", "12,5"},
      // A stage is an amount of a month: above 99.999,99 (the profile's limit for it) a
      // number counts as none, so the box is cut back to it. 30 digits are cut to 5.
      {"DreissigStellen", "123456789012345678901234567890", "12345"},
      {"AmHoechstbetrag", "99999,99", "99999,99"},
      {"UeberDemHoechstbetrag", "99999,991", "99999,99"},
      {"HundertTausend", "100000", "10000"},
      {"Umlaut", "12ä", "12"},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Eingabe_bereinigen(c.eingabe, kDeutsch), c.ergebnis);
  }
}

TEST(Staffeleingabe, EigeneTexteBehaltenIhrMinus) {
  // What the dialog writes itself (a remembered stage, a proposal's negative subsidy) may be
  // negative; it is cut back only where it is no number.
  struct Case {
    const char* eingabe;
    const char* ergebnis;
  };
  const Case faelle[] = {{"-3", "-3"}, {"-2,16", "-2,16"}, {"-", "0"}, {"-1e5", "-1"}};
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.eingabe);
    EXPECT_EQ(Eingabe_bereinigen(c.eingabe, kDeutsch, true), c.ergebnis);
  }
}

TEST(Staffeleingabe, ProzentBereinigungNimmtKeinMinus) {
  // The percentage box takes what the amount boxes take, but no minus: its key filter
  // refuses one, so a pasted minus is cut back like a letter.
  struct Case {
    const char* name;
    const char* eingabe;
    const char* ergebnis;
  };
  const Case faelle[] = {
      {"MinusHundert", "-100", "0"},  // -100 would make 100 + p zero
      {"UnterMinusHundert", "-250,5", "0"},
      {"KleinesMinus", "-5", "0"},
      {"MinusHinten", "15-", "15"},
      {"MinusInDerMitte", "1-5", "1"},
      {"Buchstabe", "12a", "12"},
      {"Positiv", "12,5", "12,5"},
      {"leer", "", "0"},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Prozent_bereinigen(c.eingabe, kDeutsch), c.ergebnis);
  }
}

TEST(Staffeleingabe, TastenfilterLaesstZiffernKommaPunktUndRuecktaste) {
  for (char t = '0'; t <= '9'; ++t) EXPECT_TRUE(StaffeltasteErlaubt(t)) << t;
  for (int16_t t : {int16_t{8}, int16_t{','}, int16_t{'.'}}) EXPECT_TRUE(StaffeltasteErlaubt(t)) << t;
  for (char t : {'a', '-', '+', ' ', 'e', '%'}) EXPECT_FALSE(StaffeltasteErlaubt(t)) << t;
}

TEST(Staffeleingabe, EigenanteilUndZuschussprozent) {
  // 2023: 4 % of the West pension ceiling 7.300 = 292.
  struct Case {
    const char* name;
    const char *gesamt, *vwl;
    int16_t aufloesen;
    const char* zuschuss;
    const char *eigenanteil, *prozent;
    bool fett;
  };
  const Case faelle[] = {
      // Worked example: 5 - 0,45 = 4,55; 0,45 x 100 / 4,55 = 9,8901 -> 9,89 %.
      {"Beispiel", "5", "0", 0, "0,45", "4,55", "9,89%", false},
      // Own share 322 - 30 = 292 = the cap: the own share is the basis; 3000 / 292 = 10,2740 -> 10,27 %.
      {"GenauAmDeckel", "322", "0", 0, "30", "292", "10,27%", false},
      // One cent more: 292,01 > 292, the cap is the basis (10,27 %) and the percentage bold.
      {"EinCentDarueber", "322,01", "0", 0, "30", "292,01", "10,27%", true},
      // Above the cap without a subsidy: 0 %, never bold.
      {"OhneZuschuss", "500", "0", 0, "0", "500", "0%", false},
      // Own share 0 and negative: no percentage.
      {"EigenanteilNull", "45", "0", 0, "45", "0", "", false},
      {"ZuschussUeberGesamt", "10", "0", 0, "20", "-10", "", false},
      // Dissolved VWL: 100 - 26,59 - 10 = 63,41; 1000 / 63,41 = 15,7704 -> 15,77 %.
      {"VWLAufgeloest", "100", "+26,59", 1, "10", "63,41", "15,77%", false},
      // Not dissolved: the former part does not count; 100 - 10 = 90, 1000 / 90 = 11,1111 -> 11,11 %.
      {"VWLNichtAufgeloest", "100", "+26,59", 0, "10", "90", "11,11%", false},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    const Stufenanteil a = EigenanteilRechnen(c.gesamt, c.vwl, c.aufloesen, c.zuschuss, 292, kDeutsch);
    EXPECT_EQ(a.eigenanteil, c.eigenanteil);
    EXPECT_EQ(a.prozent, c.prozent);
    EXPECT_EQ(a.fett, c.fett);
  }
}

TEST(Staffeleingabe, ZuschussvorschlagNachBRSG) {
  // Cap 292 (2023); limit L = (1 + p/100) x 292.
  struct Case {
    const char* name;
    double prozent;
    const char *gesamt, *vwl;
    int16_t aufloesen;
    const char* vorschlag;
  };
  const Case faelle[] = {
      // Worked example: 10 x 5 / 110 = 0,4545 -> 0,45.
      {"Beispiel", 10, "5", "0", 0, "0,45"},
      {"NullGesamt", 15, "0", "0", 0, "0"},
      // 15 x 100 / 115 = 13,0435 -> 13,04.
      {"UnterDerGrenze", 15, "100", "0", 0, "13,04"},
      // 400 above L = 1,15 x 292 = 335,80: 15 x 335,80 / 115 = 5037 / 115 = 43,80.
      {"UeberDerGrenze", 15, "400", "0", 0, "43,8"},
      // Dissolved former part 26,59 above the total 20: 15 x (20 - 26,59) / 115 = -98,85 / 115
      // = -0,8596, half up at the cent: Int(-85,96 + 0,5) = -86 -> -0,86.
      {"VWLUeberGesamt", 15, "20", "+26,59", 1, "-0,86"},
      // Not dissolved, the former part does not count: 15 x 20 / 115 = 2,6087 -> 2,61.
      {"VWLNichtAufgeloest", 15, "20", "+26,59", 0, "2,61"},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Zuschussvorschlag(c.prozent, c.gesamt, c.vwl, c.aufloesen, 292, kDeutsch), c.vorschlag);
  }
}

TEST(Staffeleingabe, DeckelNachSchema) {
  Kopienprofil h(core::JC(2023), 1);
  // 7.300 x 0,04 = 292, also in the miners' scheme: its ceiling 8.950 limits only its
  // contributions (0,04 x 8.950 = 358 is no limit of a company pension).
  EXPECT_DOUBLE_EQ(VierProzentDeckel(h.rs), 292);
  h.rs.KnappschaftVersichert = 1;
  EXPECT_DOUBLE_EQ(VierProzentDeckel(h.rs), 292);
  // East employees take the West ceiling as well.
  h.rs.KnappschaftVersichert = 0;
  h.rs.LandNeu = 1;
  EXPECT_DOUBLE_EQ(VierProzentDeckel(h.rs), 292);
}

TEST(Staffeleingabe, EntgelthinweisNachBemessungsgrenzen) {
  // 2023: pension ceiling West 7.300, East 7.100; health ceiling 4.987,50.
  const std::string oben = "Maßgebliches Entgelt liegt oberhalb der Beitragsbemessungsgrenze der Rentenversicherung!";
  const std::string zwischen =
      "Maßgebliches Entgelt liegt zwischen den Beitragsbemessungsgrenzen von Krankenversicherung und "
      "Rentenversicherung!";
  const std::string unten =
      "Maßgebliches Entgelt liegt unterhalb der Beitragsbemessungsgrenze der gesetzlichen Krankenversicherung!";
  struct Case {
    const char* name;
    int16_t landNeu;
    int64_t cent;
    const std::string& hinweis;
  };
  const Case faelle[] = {
      {"GenauRVGrenze", 0, 730000, oben},     {"DarunterWest", 0, 729999, zwischen}, {"OstRVGrenze", 1, 710000, oben},
      {"GenauKVGrenze", 0, 498750, zwischen}, {"UnterKVGrenze", 0, 498749, unten},
  };
  Kopienprofil h(core::JC(2023), 1);
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    h.rs.LandNeu = c.landNeu;
    h.rs.LaufEntgelt = Currency::FromRaw(c.cent * 100);
    EXPECT_EQ(Entgelthinweis(h.rs), c.hinweis);
  }
}

}  // namespace
}  // namespace tarvex::comparisons
