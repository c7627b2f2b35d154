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

#include "tables/wagetax/tabellenseite.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rechnung/grundprofil.hpp"
#include "core/tarif/jahr_setzen.hpp"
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

// The month one-class table of `klasse` from `start` in steps of 3.
Tabelleneingaben Einzelklasse(const char* start, int16_t klasse) {
  Tabelleneingaben e = Eingaben(start, "3");
  e.Tabellenart = kEinzelklasse;
  e.EinzelKlasse = klasse;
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

// Cells per rule of the month and period, class I/IV, plain profile (statutory insurance,
// West, extra health rate 0, no childless surcharge):
//  December 2011: annual 36000 (month 3000, week 700 x 360 / 7). Vorsorgepauschale 2011:
//   pension 44 % x 9.95 % = 1576.08, health and care 7.9 % + 0.975 % = 3195.00 -> 4772. The
//   month, day and week tables take the month's lump sum 1880: z = 36000 - 36 - 1880 - 4772 =
//   29312, (228.74 z + 2397) z + 1038 with z = 1.5843: 5409.71 -> 5409; month 450,75, week
//   5409 x 7 / 360 = 105.175 -> 105,17; surcharge min(5.5 % = 297.49, 20 % x (5409 - 972))
//   / 12 -> 24,79. November takes 920: z = 30272, 5711.55 -> 5711, 475,91. The year table of
//   December takes the whole year's 1000: z = 30192, z = 1.6723: 5686.19 -> 5686.
//  2023, year 22200: pension 22200 x 9.3 % = 2064.60; minimum 1900. The July month's care
//   rate 1.7 %: health and care 22200 x 8.7 % = 1931.40 -> 3996, z = 22200 - 1266 - 3996 =
//   16938, (192.59 z + 2397) z + 966.53 with z = 0.0939: 1193.31 -> 1193. The year table of
//   July takes the year's mean 1.6125 %: 22200 x 8.6125 % = 1911.975 -> 1911.97, 3976.57 ->
//   3977, z = 16957, z = 0.0958: 1197.83 -> 1197. January's year table (1.525 %): 1892.55,
//   max(1900 + 2064.60, 3957.15) -> 3965, z = 16969: 1200.85 -> 1200. The July month table
//   keeps the month's rate: 1850 a month is 22200 a year, 1193 / 12 -> 99,41.
//   Privately insured with a premium of 400 and an employer subsidy, July's year table: the
//   premium 4800 less the employer's 7.8 % + mean care 1.6125 % of 22200 (2089.575) =
//   2710.425 -> 2710.42; 2064.60 + 2710.42 = 4775.02 -> 4776; z = 16158, z = 0.0159: 1004.69
//   -> 1004 (with July's 1.7 %: 4756, 1009).
//  2021, week table, special table (privately insured without premiums: the minimum 1900
//   only), week 1673.67: annual Int(360 x 167367 / 7) / 100 = 86074.45, z = 86074 - 36 - 1000
//   - 1900 = 83138, 0.42 x 83138 - 9136.63 = 25781.33 -> 25781. Surcharge: min(5.5 % cut to
//   cents 1417.95, 11.9 % x (25781 - 16956) = 1050.175) = 1050.175, cut to cents 1050.17; the
//   week's share 105017 x 7 / 360 = 2041.99 -> 20,41 (from the uncut 1050.175: 20,42).
struct Regelzelle {
  const char* name;
  int jahr;
  int16_t monat;
  Zeitraum zeitraum;
  int16_t anzeige;
  bool privat;     // privately insured, premium 400, with an employer subsidy
  bool besondere;  // the special table
  const char* start;
  const char* erwartet;  // class I/IV
};

TEST(Tabellenseite, ZellenJeRegelDesMonatsUndZeitraums) {
  const Regelzelle faelle[] = {
      {"dezember2011_monat", 2011, 12, Zeitraum::Monat, kSteuer, false, false, "3000", "450,75"},
      {"dezember2011_woche", 2011, 12, Zeitraum::Woche, kSteuer, false, false, "700", "105,17"},
      {"dezember2011_soli", 2011, 12, Zeitraum::Monat, kSoli, false, false, "3000", "24,79"},
      {"november2011_monat", 2011, 11, Zeitraum::Monat, kSteuer, false, false, "3000", "475,91"},
      {"dezember2011_jahr", 2011, 12, Zeitraum::Jahr, kSteuer, false, false, "36000", "5686"},
      {"juli2023_jahr", 2023, 7, Zeitraum::Jahr, kSteuer, false, false, "22200", "1197"},
      {"januar2023_jahr", 2023, 1, Zeitraum::Jahr, kSteuer, false, false, "22200", "1200"},
      {"juli2023_monat", 2023, 7, Zeitraum::Monat, kSteuer, false, false, "1850", "99,41"},
      {"juli2023_jahr_privat", 2023, 7, Zeitraum::Jahr, kSteuer, true, false, "22200", "1004"},
      {"woche2021_soli_besondere", 2021, 1, Zeitraum::Woche, kSoli, false, true, "1673.67", "20,41"},
  };
  for (const Regelzelle& f : faelle) {
    SCOPED_TRACE(f.name);
    core::Rechenstand rs = Stand(f.jahr, f.monat);
    ASSERT_EQ(rs.BeitrSatzKVZusatz, 0.0f);
    ASSERT_EQ(rs.PVKinderlosZuschlag, 0);
    Tabelleneingaben e = Eingaben(f.start, "1", f.zeitraum);
    e.TabAnzeige = f.anzeige;
    if (f.privat) {
      rs.PrivKVAktiv = 1;
      rs.PrivKVPVBeitrag = 400;
      rs.PrivKVZuschuss = 1;
    }
    if (f.besondere) {
      rs.PrivKVAktiv = 1;
      rs.PrivKVPVBeitrag = 0;
      rs.PrivPVZuschuss = 0;
      e.BesTabAktiv = 1;
    }
    EXPECT_EQ(Tabellenseite_berechnen(rs, e, kDeutsch).zeilen[0][1].text, f.erwartet);
  }
}

TEST(Tabellenseite, AltersrentnerOhneRentenversicherungOhneRententeil) {
  // June 2022, extra health rate 1,3, row 3000,00: annual 36000. Tariff from June 2022: zone 3
  // (206,43 z + 2397) z + 869,32, z = (x - 14926) / 10000; zone 2 (1088,67 y + 1400) y,
  // y = (x - 10347) / 10000; lump sums 1200 + 36.
  // Health and care part 36000 x (7 % + 0,65 % + 1,525 %) = 3303,00.
  // An old-age pensioner free of the pension insurance (both ticks, pension rate off): no
  // pension part, Vorsorgepauschale max(1900 or 3000, 3303) = 3303, as the month takes it.
  //   I:   x = 36000 - 1236 - 3303 = 31461: z 1,6535 -> 5397,15 -> 5397 -> 449,75.
  //   III: x = Int(31461 / 2) = 15730: z 0,0804 -> 1063,37 -> 2 x 1063 = 2126 -> 177,16.
  // Insured (no ticks): pension part cut(cut(36000 x 88 %) x 9,3 %) = 2946,24; 2946,24 + 3303
  // -> 6250.
  //   I:   x = 36000 - 1236 - 6250 = 28514: z 1,3588 -> 4507,50 -> 4507 -> 375,58.
  //   III: x = 14257: y 0,391 -> 713,84 -> 2 x 713 = 1426 -> 118,83.
  struct Fall {
    const char* name;
    bool rentner;
    const char* klasse1;
    const char* klasse3;
  };
  for (const Fall& f : {Fall{"pensioner", true, "449,75", "177,16"}, Fall{"insured", false, "375,58", "118,83"}}) {
    SCOPED_TRACE(f.name);
    core::Rechenstand rs = Stand(2022, 6);
    rs.BeitrSatzKVZusatz = 1.3f;
    if (f.rentner) {
      rs.Alter64 = 1;
      rs.AltersrentenBezug = 1;
      rs.BeitrSatzRV = 0;
    }
    const Tabellenseite seite = Tabellenseite_berechnen(rs, Eingaben("3000", "3"), kDeutsch);
    EXPECT_EQ(seite.zeilen[0][0].text, "3000,00");
    EXPECT_EQ(seite.zeilen[0][1].text, f.klasse1);
    EXPECT_EQ(seite.zeilen[0][3].text, f.klasse3);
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
  const Tabellenseite seite = Tabellenseite_berechnen(rs, Einzelklasse("3500", 3), kDeutsch);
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

TEST(Tabellenseite, KlasseSechsBis2000AufDerStufeDesJahreslohns) {
  // 1996 month table from 1799.91 in steps of 0.09: the annual amounts 12 x (wage + 0.0067),
  // cut to cents: 21599.00, 21600.08, 21601.16. Class VI deducts nothing: Int(a / 54) x 54 =
  // 21546, 21600, 21600 (21600 = 400 x 54 is a step of its own). Tax 1996 (entry rate
  // 25.9 %): 2 x (T(1.25 X) - T(0.75 X)), tariff (86.63 y + 2590) y, y = (x - 12042) / 10000:
  //   21546: 2 x (4048 - 1081) = 5934, month Int(593400 / 12) / 100 = 494,50;
  //   21600: 2 x (4067 - 1091) = 5952, month 496,00 (the 2-DM allowance gave 494,50).
  const Tabellenseite seite = Tabellenseite_berechnen(Stand(1996, 6), Eingaben("1799.91", "0.09"), kDeutsch);
  EXPECT_EQ(seite.zeilen[0][5].text, "494,50");
  EXPECT_EQ(seite.zeilen[1][5].text, "496,00");
  EXPECT_EQ(seite.zeilen[2][5].text, "496,00");
}

TEST(Tabellenseite, Monatstabelle2001AufDerStufeDesTarifs) {
  // December 2001, month row 5000 reads 4999,99: annual 12 x (4999.99 + 0.0067) = 59999.96;
  // wage step 59994, upper end U = 60047. Vorsorgepauschale of U: n = 1 3915 -> 3888; n = 2:
  // A = 12009.40, V = 12000 - 9607.52 = 2392.48, M = 5220, H = (9616.92 - 5220) / 2 = 2198.46,
  // 9810.94 -> 181 x 54 = 9774. The taxable income starts from 59999.96, rounded to 54 after
  // the deductions, the tariff at its middle + 27: (142.49 z + 2300) z + 857,
  // z = (x - 18036) / 10000; V/VI above W2: Int((x - 53784) x 0.485 + 17848).
  //   I: 59999.96 - 2108 - 3888 = 54003.96 -> 54000, x = 54027: 10980, 915,00 (from the
  //     step 59994: 53946, 913,50);
  //   II: - 5616 more: 48387.96 -> 48384, x = 48411: 9157, 763,08;
  //   III: (59999.96 - 2216 - 9774) / 2 = 24004.98 -> 23976, x = 24003: 2 x 2280 = 4560,
  //     380,00;
  //   V: 57999.96 -> 57996, x = 58023: 19903, 1658,58;
  //   VI: 59999.96 -> 59994, x = 60021: 20872, 1739,33.
  const Tabellenseite seite = Tabellenseite_berechnen(Stand(2001, 12), Eingaben("5000", "4.5"), kDeutsch);
  EXPECT_EQ(Texte(seite, 1), (std::vector<std::string>{"4999,99", "915,00", "763,08", "380,00", "1658,58", "1739,33"}));
}

TEST(Tabellenseite, AllgemeineTabelle1993MitEntlastung) {
  // 1993 year table, wage 30000: R = Int(29998 / 54) x 54 + 2 = 29972, U = R + 53 = 30025.
  // Allowances: SA 108, WK 2000, E 5616. Vorsorgepauschale of U (s 0.18, r 0.16, pre-deduction
  // 6000, maximum 2610, half 1305), cut to 54-DM steps:
  //   n = 1: A = 5404.50, V = 6000 - 4804 = 1196, D = 4208.50, M = 2610, H = 799.25,
  //     S = 4605.25 < A: Int(4605.25 / 54) x 54 = 4590;
  //   n = 2: V = 12000 - 4804 = 7196, D = -1791.50 = M, H = 0, S = 5404.50 = A: 5400.
  // Tariff 1993 zone 2: y = (x - 8100) / 10000, Int((Int(151940 y) / 1000 + 1900) 1000 y) / 1000
  // + 472, floored.
  //   I: z = Int((29972 - 2108 - 4590) / 54) x 54 = 23274, y = 1.5174: 3704.90 -> 3704 (above
  //     the relief zone 1857).
  //   II: z = 29972 - 7724 - 4590 = 17658 (a multiple of 54), y = 0.9558: 2426.82 -> 2426.
  //   III: z = Int((29972 - 2216 - 5400) / 2 / 54) x 54 = 11178, y = 0.3078: 1071.21 -> 1071;
  //     the class-3 relief: 2T = 2142 within 2228, min(2142, (2142 - 1482) x 3 = 1980), halved
  //     990; T = 2 x 990 = 1980.
  //   V: z = 29972 - 2000 = 27972; 2 x (T(34965) - T(20979)) = 2 x (6672 - 3171) = 7002 above
  //     Int(0.19 x 27972) = 5314: 7002.
  //   VI: z = Int((29972 - 2) / 54) x 54 = 29970; 2 x (T(37462.5) - T(22477.5)) = 2 x (7360
  //     - 3517) = 7686 above Int(0.19 x 29970) = 5694: 7686.
  const core::Rechenstand rs = Stand(1993);
  ASSERT_EQ(rs.ExistenzminimumAus, 0);
  const Tabellenseite seite = Tabellenseite_berechnen(rs, Eingaben("30000", "54", Zeitraum::Jahr), kDeutsch);
  EXPECT_EQ(Texte(seite, 1), (std::vector<std::string>{"30000,00", "3704", "2426", "1980", "7002", "7686"}));
}

TEST(Tabellenseite, KlasseSechsMitSteuerDreiZeigtNullNur2002Und2003) {
  // 2002 and 2003, month table from 3 (official steps: the row reads 2,99): a = Int(1200 x
  // (0.0067 + 2.99)) / 100 = 35.96, R = Int(35.96 / 36) x 36 = 0, no class VI allowance from
  // 2002, z = 0; the class V/VI tax raises it by 18: Int(0.199 x 18) = Int(3.582) = 3 a year,
  // which these two years show as 0. Row 2 (5,99): a = 71.96, R = 36, z = 36 + 18 = 54:
  // Int(0.199 x 54) = 10, month Int(1000 / 12) / 100 = 0,83.
  // 2004, year table from 20: z = R = 20 (no Vorsorgepauschale for class VI before 2010),
  // Int(0.16 x 20) = Int(3.2) = 3, shown as 3.
  struct Fall {
    const char* name;
    int jahr;
    Zeitraum zeitraum;
    const char* start;
    const char* sprung;
    std::vector<std::string> erwartet;  // class VI in rows 1 and 2
  };
  const Fall faelle[] = {
      {"2002", 2002, Zeitraum::Monat, "3", "3", {"0,00", "0,83"}},
      {"2003", 2003, Zeitraum::Monat, "3", "3", {"0,00", "0,83"}},
      // Row 2 of 2004: z = 21, Int(3.36) = 3 again.
      {"2004_jahr", 2004, Zeitraum::Jahr, "20", "1", {"3", "3"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Tabellenseite seite =
        Tabellenseite_berechnen(Stand(f.jahr), Eingaben(f.start, f.sprung, f.zeitraum), kDeutsch);
    EXPECT_EQ((std::vector<std::string>{seite.zeilen[0][5].text, seite.zeilen[1][5].text}), f.erwartet);
  }
}

TEST(Tabellenseite, Versorgungsbezuege2005GleicheObergrenzeInJederSpalte) {
  // 2005, month 1500: a = Int(1200 x 1500.0067) / 100 = 18000.08, R = 18000, U = 18000.08.
  // With pension payments the Vorsorgepauschale of 2005 takes U + 900 = 18900.08 in every
  // column (never U + 900 + 900 in the next column). Allowances: I 36 + 920 = 956,
  // II 1308 + 920 + 36 = 2264.
  // Without: old law A = 0.2 W = 3600.016, V = 3068 - 0.16 W = 187.9872, D = A - V = 3412.03
  //   above 1334: V + 1334 + 667 (the half rest capped) = 2188.9872 -> Int(+ 0.99) = 2189;
  //   new law 1500 + W x 0.2 x 0.0975 = 1851.00 -> 1851; VSP 2189.
  // With: W = 18900.08: V = 43.9872, V + 2001 = 2044.9872 -> 2045; new law 1500 + 368.55
  //   -> 1869; VSP 2045 (the smaller pre-deduction lowers it).
  // Tariff 2005, zone 2: (228.74 y + 2397) y + 989, y = (z - 12739) / 10000:
  //   I without: z = 18000 - 956 - 2189 = 14855, y = 0.2116: 1506.44 -> 1506, month 125,50.
  //   I with: z = 14999, y = 0.226: 1542.40 -> 1542, month 128,50.
  //   II without: z = 18000 - 2264 - 2189 = 13547, y = 0.0808: 1184.17 -> 1184, month 98,66.
  //   II with: z = 13691, y = 0.0952: 1219.26 -> 1219, month 101,58.
  // (With U + 1800 in column 2, V would be 0 and the Vorsorgepauschale 2001.)
  core::Rechenstand rs = Stand(2005);
  const Tabellenseite ohne = Tabellenseite_berechnen(rs, Eingaben("1500", "3"), kDeutsch);
  rs.VersorgBezug = 100;
  const Tabellenseite mit = Tabellenseite_berechnen(rs, Eingaben("1500", "3"), kDeutsch);
  EXPECT_EQ((std::vector<std::string>{ohne.zeilen[0][1].text, ohne.zeilen[0][2].text}),
            (std::vector<std::string>{"125,50", "98,66"}));
  EXPECT_EQ((std::vector<std::string>{mit.zeilen[0][1].text, mit.zeilen[0][2].text}),
            (std::vector<std::string>{"128,50", "101,58"}));
  // From 2006 the Vorsorgepauschale adds no 900 for pensions: the table is the same.
  core::Rechenstand rs2007 = Stand(2007);
  const Tabellenseite ohne2007 = Tabellenseite_berechnen(rs2007, Eingaben("1500", "3"), kDeutsch);
  rs2007.VersorgBezug = 100;
  const Tabellenseite mit2007 = Tabellenseite_berechnen(rs2007, Eingaben("1500", "3"), kDeutsch);
  for (int c = 1; c <= 5; ++c)
    EXPECT_EQ(mit2007.zeilen[0][static_cast<size_t>(c)].text, ohne2007.zeilen[0][static_cast<size_t>(c)].text) << c;
}

TEST(Tabellenseite, KlasseDreiDoppelterTarifDerHaelfteSoliMitZweifacherGrenze) {
  // 2023, month 15000: annual 180000. Class III: Vorsorgepauschale with the pension part on the
  // ceiling 87600 x 9.3 % = 8146.80 and the health and care part 59850 x 8.525 % = 5102.21
  // (13249.01 against 3000 + 8146.80): 13250. z = Int((180000 - 1266 - 13250) / 2) = 82742,
  // T(z) = 0.42 x 82742 - 9972.98 = 24778.66 -> 24778, T = 2 x 24778 = 49556;
  // month Int(4955600 / 12) / 100 = 4129,66.
  // Surcharge with n = 2: limit 2 x 17543 = 35086; min(5.5 % x 49556 = 2725.58, 11.9 % x
  // (49556 - 35086) = 1721.93) = 1721.93; month 172193 / 12 = 14349.42 cents -> 143,49
  // (with n = 1 it would be 2725.58, 227,13).
  Tabelleneingaben e = Eingaben("15000", "3");
  EXPECT_EQ(Tabellenseite_berechnen(Stand(2023), e, kDeutsch).zeilen[0][3].text, "4129,66");
  e.TabAnzeige = kSoli;
  EXPECT_EQ(Tabellenseite_berechnen(Stand(2023), e, kDeutsch).zeilen[0][3].text, "143,49");
}

TEST(Tabellenseite, Einzelklasse2015MitKinderfreibetragPlus72) {
  // 2015, class 1, month 1500: annual 18000 (no addend from 2008), U = 18000. Vorsorgepauschale:
  // 12 % capped at 1900 + pension part 18000 x 60 % x 9.35 % = 1009.80, 2909.80 above the
  // health and care part's sum (below 1900 + 1009.80) -> 2910. A = 36 + 1000 = 1036; k = 2;
  // K = 3504 (child allowance and the allowance for care and education) + 72 = 3576.
  // Column "0,5": D = 1 x 2 x 3576 / 2 = 3576, z = 18000 - 1036 - 2910 - 3576 = 10478;
  // tariff 2015 zone 1: (997.6 y + 1400) y, y = 0.2006: 320.98 -> 320; month
  // Int(32000 / 12) / 100 = 26,66 (without the 72: z = 10550, y = 0.2078: 333, 27,75).
  // Column "1,0": D = 7152, z = 6902 below 8473: 0,00.
  const core::Rechenstand rs = Stand(2015);
  ASSERT_EQ(rs.KfbBetrag, 3504);
  const Tabellenseite seite = Tabellenseite_berechnen(rs, Einzelklasse("1500", 1), kDeutsch);
  EXPECT_EQ(seite.zeilen[0][1].text, "26,66");
  EXPECT_EQ(seite.zeilen[0][2].text, "0,00");
}

TEST(Tabellenseite, EinzelklasseKirchensteuerBis1995NieUnterNull) {
  // 1994, one-class table of class 1 at the month defaults (4,65 a month, 55.87 a year): the
  // tax is 0, and the church tax (0 - 1 x 2 x c / 2 x 12.5) x 9 % is negative in every column:
  // 0,00, never -1,13 to -6,75.
  for (int16_t anzeige : {kKirche8, kKirche9}) {
    SCOPED_TRACE(anzeige);
    Tabelleneingaben e = Einzelklasse("4.65", 1);
    e.Sprung = ExactDecimal::Parse("4.5");
    e.TabAnzeige = anzeige;
    const core::Rechenstand rs = Stand(1994);
    ASSERT_EQ(rs.KiStKinderabzug, 1);
    const Tabellenseite seite = Tabellenseite_berechnen(rs, e, kDeutsch);
    EXPECT_EQ(Texte(seite, 1), (std::vector<std::string>{"4,65", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00"}));
  }
}

TEST(Tabellenseite, BesondereTabelleOhneRententeil) {
  // 2023, month 3000 with the special table (the window makes the profile privately insured
  // without premiums): no pension part, no health and care part; the minimum 12 % capped at
  // 1900 remains. z = 36000 - 1266 - 1900 = 32834, y = 1.6835: (324.225 + 2397) x 1.6835
  // + 966.53 = 5547.71 -> 5547; month Int(554700 / 12) / 100 = 462,25.
  core::Rechenstand rs = Stand(2023);
  rs.PrivKVAktiv = 1;
  rs.PrivKVPVBeitrag = 0;
  rs.PrivPVZuschuss = 0;
  Tabelleneingaben e = Eingaben("3000", "3");
  e.BesTabAktiv = 1;
  EXPECT_EQ(Tabellenseite_berechnen(rs, e, kDeutsch).zeilen[0][1].text, "462,25");
}

// A member of the miners' scheme: the Vorsorgepauschale's pension part stops at the general
// pension ceiling of the area, not at the miners' one (8950 West, 8700 East in 2023).
// January 2023, month 10000, class I: annual 120000; health and care 59850 x 0.08525 =
// 5102.21.
//   West: pension 87600 x 9.3 % = 8146.80; 13249.01 -> 13250; z = 120000 - 1266 - 13250 =
//   105484, 0.42 z - 9972.98 = 34330.30 -> 34330; month 3433000 / 12 -> 2860,83 (the miners'
//   107400 would give 9988.20, 15091, z = 103643, 33557, 2796,41).
//   East: pension 85200 x 9.3 % = 7923.60; 13025.81 -> 13026; z = 105708, 44397.36 - 9972.98
//   = 34424.38 -> 34424; month 2868,66.
TEST(Tabellenseite, KnappschaftMitDerAllgemeinenRentengrenze) {
  struct Fall {
    int16_t ost;
    const char* erwartet;
  };
  for (const Fall& f : {Fall{0, "2860,83"}, Fall{1, "2868,66"}}) {
    SCOPED_TRACE(f.ost);
    core::Rechenstand rs = Stand(2023);
    rs.KnappschaftVersichert = 1;
    rs.LandNeu = f.ost;
    rs.BBGGebietRV = f.ost;
    core::Berechnungsjahrsetzen(rs, JC(2023));
    Tabellenfreibetraege_setzen(rs);
    EXPECT_EQ(Tabellenseite_berechnen(rs, Eingaben("10000", "3"), kDeutsch).zeilen[0][1].text, f.erwartet);
  }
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
