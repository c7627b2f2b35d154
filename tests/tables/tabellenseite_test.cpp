// The wage-tax table page: the cells of every column of the general table and of the
// one-class table against figures derived by hand from the tariff of the year, the exact
// annual amounts of the periods, and the refusals of a step of 0 and of a table beyond the
// largest annual amount.
//
// Hand derivations of 2023 (January, West, statutory insurance, extra health rate 0, no
// childless surcharge), used below:
//   Vorsorgepauschale of an annual wage W up to the ceilings: pension part W x 100 % x 9.3 %,
//   health and care part W x (7 % + 1.525 %), each cut to cents; the larger of
//   (12 % of W, at most 1900, or 3000 in class III) + pension part and pension part + health
//   and care part, rounded up to euros.
//   Tariff 2023: 10909-15999: (979.18 y + 1400) y, y = (x - 10908) / 10000;
//   16000-62809: (192.59 z + 2397) z + 966.53, z = (x - 15999) / 10000; 62810-277825:
//   0.42 x - 9972.98; each floored.
//   Classes V/VI: W1 12485, W2 31404; step value max(2 x (T(1.25 x) - T(0.75 x)), Int(0.14 x));
//   between W1 and W2 the smaller of it and step(W1) + Int(0.42 (x - W1)).

#include "tables/tabellenseite.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rechnung/grundprofil.hpp"
#include "core/tarif/kalender.hpp"

namespace tarvex::tables {
namespace {

namespace pf = tarvex::platform;
using core::JC;
using pf::ExactDecimal;

const pf::Separators kDeutsch = pf::GermanSeparators();

// The window's copy of a plain profile of the year and month, with the table's allowances.
core::Rechenstand Stand(int jahr, int16_t monat = 1) {
  core::Rechenstand rs;
  core::LohnBasis lohn;
  core::Grundprofil(rs, lohn, JC(jahr), monat, 13.5f);
  Tabellenfreibetraege_setzen(rs);
  rs.FaktorverfWert = 1.0;
  return rs;
}

Tabelleneingaben Eingaben(const char* start, const char* sprung, Zeitraum zeitraum = Zeitraum::Monat) {
  Tabelleneingaben e;
  e.StartWert = ExactDecimal::Parse(start);
  e.Sprung = ExactDecimal::Parse(sprung);
  e.zeitraum = zeitraum;
  return e;
}

std::vector<std::string> Texte(const Tabellenseite& seite, int zeile) {
  std::vector<std::string> texte;
  for (int c = 0; c < seite.spalten; ++c)
    texte.push_back(seite.zeilen[static_cast<size_t>(zeile - 1)][static_cast<size_t>(c)].text);
  return texte;
}

TEST(Tabellenseite, AlleKlassenEinerMonatszeile2023) {
  // Row 3000,00: annual amount 12 x 3000 = 36000, step 36000, upper end 36000.00.
  // Vorsorgepauschale: pension 3348.00, health and care 36000 x 0.08525 = 3069.00;
  // max(1900 + 3348, 3348 + 3069 = 6417) = 6417 (class III: max(3000 + 3348, 6417) = 6417).
  // I/IV: z = 36000 - 36 - 1230 - 6417 = 28317, T = (192.59 x 1.2318 + 2397) x 1.2318 + 966.53
  //   = 4211.37 -> 4211; month Int(421100 / 12) / 100 = 350,91.
  // II: z = 28317 - 4260 = 24057, T = 3023 -> 251,91.
  // III: z = Int(28317 / 2) = 14158, T = 2 x Int((979.18 x 0.325 + 1400) x 0.325) = 2 x 558 = 1116 -> 93,00.
  // V: z = 28317: step value 2 x (T(35396.25) - T(21237.75)) = 8130 -> 677,50.
  // VI: z = 36000 - 6417 = 29583, T = 8640 -> 720,00.
  const Tabellenseite seite = Tabellenseite_berechnen(Stand(2023), Eingaben("3000", "3"), kDeutsch);
  EXPECT_EQ(seite.spalten, 6);
  EXPECT_EQ(Texte(seite, 1), (std::vector<std::string>{"3000,00", "350,91", "251,91", "93,00", "677,50", "720,00"}));
  EXPECT_EQ(seite.zeilen[0][1].zahl, 350.91);
  // Row 51: 3000 + 50 x 3 = 3150,00.
  EXPECT_EQ(seite.zeilen[50][0].text, "3150,00");
  EXPECT_EQ(seite.JahresBetrag, 37800);
}

struct Zellfall {
  const char* name;
  int jahr;
  Zeitraum zeitraum;
  int16_t anzeige;
  const char* start;
  int spalte;
  const char* erwartet;
};

TEST(Tabellenseite, ZellenNachZeitraumUndAnzeige) {
  const Zellfall faelle[] = {
      // The week's factor is exactly 360/7: 700 x 360 / 7 = 36000 (the single 51.428569 would
      // give 35999.99 and the class V tax of z = 28316, 8132, 158,12). Class V of 36000 as
      // above: 8130 x 7 / 360 = 158.083 -> 158,08, as the official program shows.
      {"woche_klasse5", 2023, Zeitraum::Woche, kSteuer, "700", 4, "158,08"},
      // The year table shows whole numbers: class I of 36000 is 4211.
      {"jahr_ganz", 2023, Zeitraum::Jahr, kSteuer, "36000", 1, "4211"},
      // Church tax 9 % of the period tax: 350,91 x 0.09 = 31.5819 -> 31,58.
      {"kirche9", 2023, Zeitraum::Monat, kKirche9, "3000", 1, "31,58"},
      // Surcharge, month 10000: annual 120000; Vorsorgepauschale: pension 87600 x 0.093 = 8146.80,
      // health and care 59850 x 0.08525 = 5102.21, 13249.01 -> 13250; z = 120000 - 1266 - 13250
      // = 105484, T = 0.42 x 105484 - 9972.98 = 34330.30 -> 34330; surcharge min(5.5 % = 1888.15,
      // 11.9 % x (34330 - 17543) = 1997.65) = 1888.15; month 188815 / 12 = 15734.58 -> 157,34.
      {"soli_monat", 2023, Zeitraum::Monat, kSoli, "10000", 1, "157,34"},
      // The same in the year table with the thousands separator: 1.888,15.
      {"soli_jahr", 2023, Zeitraum::Jahr, kSoli, "120000", 1, "1.888,15"},
      // Below the exemption limit no surcharge: 0,00.
      {"soli_null", 2023, Zeitraum::Monat, kSoli, "3000", 1, "0,00"},
  };
  for (const Zellfall& f : faelle) {
    SCOPED_TRACE(f.name);
    Tabelleneingaben e = Eingaben(f.start, "1", f.zeitraum);
    e.TabAnzeige = f.anzeige;
    const Tabellenseite seite = Tabellenseite_berechnen(Stand(f.jahr), e, kDeutsch);
    EXPECT_EQ(seite.zeilen[0][static_cast<size_t>(f.spalte)].text, f.erwartet);
  }
}

TEST(Tabellenseite, KlasseSechsPrivatVersichertOhneVorsorgeteilFuerKrankenUndPflege) {
  // A privately insured profile with a premium of 400: class VI has no health and care part,
  // so its Vorsorgepauschale on 24000 is max(1900 + 24000 x 0.093 = 4132, 2232) = 4132;
  // z = 24000 - 4132 = 19868 between W1 and W2: the smaller of step(19868) = 2 x (T(24835)
  // - T(14901)) = 2 x (3234 - 715) = 5038 and step(12485) + Int(0.42 x 7383) = 2 x (873 - 0)
  // + 3100 = 4847; month 484700 / 12 -> 403,91, as the official program shows.
  core::Rechenstand rs = Stand(2023);
  rs.PrivKVAktiv = 1;
  rs.PrivKVPVBeitrag = 400;
  const Tabellenseite seite = Tabellenseite_berechnen(rs, Eingaben("2000", "3"), kDeutsch);
  EXPECT_EQ(seite.zeilen[0][5].text, "403,91");
}

TEST(Tabellenseite, EinzelklasseDreiMitEinemKinderfreibetrag2023) {
  // Month 3500: annual 42000. Class III: A = 36 + 1230 = 1266 (from 2010 as the general table);
  // Vorsorgepauschale with n = 2: max(3000 + 3906, 3906 + 3580.50) = 7486.50 -> 7487.
  // Column "1,0" (c = 2): D = 2 x 2 x 4476 / 2 = 8952; z = Int((42000 - 1266 - 7487 - 8952) / 2)
  // = 12147; T = 2 x Int((979.18 x 0.1239 + 1400) x 0.1239) = 2 x 188 = 376;
  // month 37600 / 12 -> 31,33, as the official program shows.
  const core::Rechenstand rs = Stand(2023);
  ASSERT_EQ(rs.KfbBetrag, 4476);
  Tabelleneingaben e = Eingaben("3500", "3");
  e.Tabellenart = kEinzelklasse;
  e.EinzelKlasse = 3;
  const Tabellenseite seite = Tabellenseite_berechnen(rs, e, kDeutsch);
  EXPECT_EQ(seite.spalten, 7);
  EXPECT_EQ(seite.zeilen[0][0].text, "3500,00");
  EXPECT_EQ(seite.zeilen[0][2].text, "31,33");
}

TEST(Tabellenseite, KlasseSechsDesJahres2001OhneZweiMarkFreibetrag) {
  // 2001 year table, start 40000: the row reads 39999,99 (the official tables' "up to"); step
  // Int(39999.99 / 54) x 54 = 39960, no allowance in class VI from 2001, so the tax is the
  // annual class VI tax of 40000 DM: 11698.
  Tabelleneingaben e = Eingaben("40000", "54", Zeitraum::Jahr);
  const Tabellenseite seite = Tabellenseite_berechnen(Stand(2001), e, kDeutsch);
  EXPECT_EQ(seite.zeilen[0][0].text, "39999,99");
  EXPECT_EQ(seite.zeilen[0][5].text, "11698");
}

TEST(Tabellenseite, LehntSchrittweiteUndJahresgrenzeAb) {
  struct Fall {
    const char* name;
    const char* start;
    const char* sprung;
    Zeitraum zeitraum;
    std::optional<std::string> meldung;
  };
  const std::string schritt = "Die Schrittweite muss größer als 0 sein.";
  const std::string grenze = "Die Tabelle reicht höchstens bis zu einem Jahresbetrag von 99.999.999!";
  const Fall faelle[] = {
      {"null", "3", "0", Zeitraum::Monat, schritt},
      {"negativ", "3", "-1", Zeitraum::Monat, schritt},
      // Last row 99999949 + 50 = 99999999 a year: the largest table.
      {"jahr_genau", "99999949", "1", Zeitraum::Jahr, std::nullopt},
      {"jahr_darueber", "99999949", "1.01", Zeitraum::Jahr, grenze},
      // Month: the last row 8333283.25 + 50 x 1 = 8333333.25, x 12 = 99999999.00.
      {"monat_genau", "8333283.25", "1", Zeitraum::Monat, std::nullopt},
      {"monat_darueber", "8333283.26", "1", Zeitraum::Monat, grenze},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(Tabelle_ablehnen(Eingaben(f.start, f.sprung, f.zeitraum), JC(2023)), f.meldung);
  }
}

}  // namespace
}  // namespace tarvex::tables
