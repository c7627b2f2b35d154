// The printed overview's figures from the main window's own computation: every row adds up
// (month + plus = sum), and from 2015 the two health rows split the employee's health
// contribution of each column into its base and its additional contribution, also when the
// one-off payment reaches the ceiling or falls under the March clause.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/tarif/beitraege.hpp"
#include "core/tarif/kalender.hpp"
#include "tests/tables/abgabendruck_monat.hpp"

namespace tarvex::tables {
namespace {

using testing::Betraege;
using testing::Druck;
using testing::Monat;

// Amount fields of 14 characters, right-aligned.
std::string Feld(const std::string& betrag) { return std::string(14 - 3 - betrag.size(), ' ') + betrag + "  €"; }
std::string KVZeilen(const std::array<const char*, 3>& basis, const std::array<const char*, 3>& zusatz) {
  return "KV-Basisbeitrag       " + Feld(basis[0]) + Feld(basis[1]) + Feld(basis[2]) + "\n" + "KV-Zusatzbeitrag      " +
         Feld(zusatz[0]) + Feld(zusatz[1]) + Feld(zusatz[2]);
}
std::string KVZeilen(const Druck& d) { return d.zeilen.Abgabenzeilen[6] + "\n" + d.zeilen.Abgabenzeilen[7]; }

TEST(AbgabendruckKV, TeilungDerKrankenversicherungVonHandGerechnet) {
  struct Case {
    const char* name;
    int16_t jahr, monat;
    double brutto;
    float zusatz, einmal;
    std::array<const char*, 3> basis, zusatz_;
  };
  const Case faelle[] = {
      // December 2023, 4.500 with 2.000 one-off, extra rate 1,6 % (0,8 % the employee's), all
      // under the ceiling 4.987,50 (12 x 4.500 + 2.000 = 56.000 <= 12 x 4.987,50 = 59.850):
      // month 4.500 x 7,3 % = 328,50 and 4.500 x 0,8 % = 36,00 (together 8,1 % = 364,50);
      // payment 2.000 x 7,3 % = 146,00 and 2.000 x 0,8 % = 16,00 (8,1 % = 162,00);
      // sums 328,50 + 146,00 = 474,50 and 36,00 + 16,00 = 52,00 (526,50).
      {"2023, the reported month",
       123,
       12,
       4500,
       1.6f,
       2000,
       {"328,50", "146,00", "474,50"},
       {"36,00", "16,00", "52,00"}},
      // December 2023, 4.321,09 with 9.000: 12 x 4.321,09 + 9.000 - 59.850 = 1.003,08 lies
      // above the ceiling, so 9.000 - 1.003,08 = 7.996,92 of the payment is liable.
      // Month: 8,1 % of 4.321,09 = 350,00829 -> 350,01; 0,8 % = 34,56872 -> 34,57; base
      // 350,01 - 34,57 = 315,44. Payment: 8,1 % of 7.996,92 = 647,75052 -> 647,75; 0,8 % =
      // 63,97536 -> 63,98; base 647,75 - 63,98 = 583,77. Sums 899,21 and 98,55 (997,76).
      {"2023, payment over the ceiling",
       123,
       12,
       4321.09,
       1.6f,
       9000,
       {"315,44", "583,77", "899,21"},
       {"34,57", "63,98", "98,55"}},
      // December 2017: the extra rate 1,1 % is the employee's alone, the base is the
      // employer's 7,3 %. Month 3.500 x 8,4 % = 294,00, employer 3.500 x 7,3 % = 255,50,
      // additional 38,50; payment 2.000 x 8,4 % = 168,00, employer 146,00, additional 22,00
      // (12 x 3.500 + 2.000 = 44.000 under 12 x 4.350 = 52.200); sums 401,50 and 60,50.
      {"2017, the employee's extra rate",
       117,
       12,
       3500,
       1.1f,
       2000,
       {"255,50", "146,00", "401,50"},
       {"38,50", "22,00", "60,50"}},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Monat m(c.jahr, c.monat, c.brutto, c.zusatz, c.einmal);
    EXPECT_EQ(KVZeilen(m.Drucken()), KVZeilen(c.basis, c.zusatz_));
  }
}

// March clause: a payment in February 2023 settled in December 2022, the year so far 12 x
// 4.500 = 54.000 over 360 days against the 2022 ceiling 12 x 4.837,50 = 58.050, so of 9.000
// only 9.000 - (54.000 + 9.000 - 58.050) = 4.050 is liable. The payment is charged the
// insurer's whole rate of December 2022, 15,9 % (14,6 and the extra rate 1,3, half of it the
// employee's since 2019): 4.050 x 7,95 % = 321,975 -> 321,98, of which 4.050 x 0,65 % =
// 26,325 -> 26,33 is the additional part and 321,98 - 26,33 = 295,65 the base. The month:
// 4.500 x 7,3 % = 328,50 and 4.500 x 0,8 % = 36,00; sums 624,15 and 62,33.
TEST(AbgabendruckKV, MaerzklauselTeiltDenBerechnetenBeitrag) {
  Monat m(123, 2, 4500, 1.6f, 9000);
  m.h.rs.MaerzKlausel = -1;
  m.h.rs.EZModus = 1;
  m.h.rs.SVTageAnzahl = 360;
  m.h.rs.SVBruttoBisherKV = m.h.rs.SVBruttoBisherRV = m.h.rs.SVBruttoBisherAV = 54000;
  m.h.rs.KVSatzVorjahr = 15.9f;
  const Druck d = m.Drucken();
  EXPECT_EQ(d.kv[1], 32198);
  EXPECT_EQ(KVZeilen(d), KVZeilen({"328,50", "295,65", "624,15"}, {"36,00", "26,33", "62,33"}));
}

// Ticked, the employer bears the payment's contributions: the employee's plus column holds
// none, and the health rows' sums are the month's, as the employee's health cell shows.
// 3.500 a month: base 3.500 x 7,3 % = 255,50 in both years; additional 3.500 x 1,1 % = 38,50
// in 2017 (the employee's alone), 3.500 x 0,8 % = 28,00 in 2023 (half of 1,6 %).
TEST(AbgabendruckKV, NettoEinmalzahlungAngekreuzt) {
  for (int16_t jahr : {117, 123}) {
    SCOPED_TRACE(jahr);
    Monat m(jahr, 12, 3500, jahr == 117 ? 1.1f : 1.6f, 2000);
    const char* zusatz = jahr == 117 ? "38,50" : "28,00";
    EXPECT_EQ(KVZeilen(m.Drucken(true)), KVZeilen({"255,50", "0,00", "255,50"}, {zusatz, "0,00", zusatz}));
  }
}

// Every year from 2013 to 2023, with a one-off payment (wide) and without (month only): each
// printed row adds up, and from 2015 the health rows add up to the employee's health cell of
// each column.
TEST(AbgabendruckKV, JedeZeileGehtAufInJedemJahr) {
  for (int16_t jahr = core::JC(2013); jahr <= core::JC(2023); ++jahr) {
    for (const float einmal : {0.0f, 2000.0f}) {
      SCOPED_TRACE(std::to_string(1900 + jahr) + (einmal > 0 ? " wide" : " month only"));
      Monat m(jahr, 12, 3500, core::DurchschnittlicherZusatzbeitrag(jahr), einmal);
      const Druck d = m.Drucken();
      ASSERT_EQ(d.breit, einmal > 0);
      const size_t spalten = d.breit ? 3 : 1;
      int zeilen = 0;
      for (int i = 0; i < d.zeilen.tabellenzeilen; ++i) {
        const std::string& zeile = d.zeilen.Abgabenzeilen[static_cast<size_t>(i)];
        const std::vector<int64_t> b = Betraege(zeile);
        if (b.size() != 3) continue;
        ++zeilen;
        if (d.breit) {
          EXPECT_EQ(b[0] + b[1], b[2]) << zeile;
        } else {
          // Month only, from 2019: the health total of both sides "= base + additional".
          EXPECT_EQ(b[0], b[1] + b[2]) << zeile;
        }
      }
      // Up to 2014 23 rows of amounts and 29 from 2015 (the totals block) in the wide table;
      // month only just the split health total from 2019.
      EXPECT_EQ(zeilen, d.breit ? (jahr < core::JC(2015) ? 23 : 29) : (jahr < core::JC(2019) ? 0 : 1));
      if (jahr < core::JC(2015)) continue;
      const std::vector<int64_t> basis = Betraege(d.zeilen.Abgabenzeilen[6]);
      const std::vector<int64_t> zusatz = Betraege(d.zeilen.Abgabenzeilen[7]);
      ASSERT_EQ(basis.size(), spalten);
      ASSERT_EQ(zusatz.size(), spalten);
      for (size_t s = 0; s < spalten; ++s) EXPECT_EQ(basis[s] + zusatz[s], d.kv[s]) << "column " << s;
      // The additional part on the payment: 2.000 x the employee's share of the extra rate
      // (the whole rate up to 2018, half of it from 2019).
      if (d.breit) {
        const double anteil = core::DurchschnittlicherZusatzbeitrag(jahr) / (jahr < core::JC(2019) ? 1 : 2);
        EXPECT_EQ(zusatz[1], std::lround(2000 * anteil));
      }
    }
  }
}

// Without statutory health insurance (the health rate switched off, the extra rate still in
// its box) neither side pays health, on the month nor on the payment: the overview shows the
// employer's health cells as 0,00 and its SV sum without health, and the printout's health
// rows split nothing. June 2023, 3.500 with 2.000 paid once: employer pension 3.500 x 9,3 % =
// 325,50, unemployment 3.500 x 1,3 % = 45,50, care 3.500 x 1,525 % = 53,375 -> 53,38:
// 424,38; on the payment 2.000 x 9,3 % = 186,00, 26,00 and 30,50: 242,50; together 666,88
// (the employer's 3.500 x 0,8 % = 28,00 and 16,00 of health before, and the split rows showed
// the employee's 28,00 of extra rate beside a base of -28,00).
TEST(AbgabendruckKV, OhneGesetzlicheKrankenversicherung) {
  Monat m(123, 6, 3500, 1.6f, 2000);
  m.h.rs.BeitrSatzKV = 0;
  std::array<int64_t, 3> kv{}, sv{};
  const Druck d = m.Drucken(false, [&](Form3& f) {
    for (int i = 0; i < 3; ++i) {
      const platform::Label& zelleKV = i == 0 ? f.MAG(0) : i == 1 ? f.JAG(0) : f.SAG(0);
      const platform::Label& zelleSV = i == 0 ? f.MAG(4) : i == 1 ? f.JAG(4) : f.SAG(4);
      kv[static_cast<size_t>(i)] = Betraege(std::string(22, ' ') + zelleKV.caption()).at(0);
      sv[static_cast<size_t>(i)] = Betraege(std::string(22, ' ') + zelleSV.caption()).at(0);
    }
  });
  EXPECT_EQ(kv, (std::array<int64_t, 3>{0, 0, 0}));
  EXPECT_EQ(sv, (std::array<int64_t, 3>{42438, 24250, 66688}));
  EXPECT_EQ(d.kv, (std::array<int64_t, 3>{0, 0, 0}));
  EXPECT_EQ(KVZeilen(d), KVZeilen({"0,00", "0,00", "0,00"}, {"0,00", "0,00", "0,00"}));
}

// The same in the transition zone without a payment: the employer's health share is 0,00 and
// the printed health total "0,00 = 0,00 + 0,00" (the employer's half of the extra rate on the
// pay, 1.500 x 0,8 % = 12,00, stood there before as "-12,00 + 12,00"); no printed amount is
// negative.
TEST(AbgabendruckKV, OhneGesetzlicheKrankenversicherungImUebergangsbereich) {
  Monat m(123, 6, 1500, 1.6f, 0);
  m.h.rs.BeitrSatzKV = 0;
  m.h.rs.GleitzoneAn = -1;
  int64_t kv = -1;
  const Druck d = m.Drucken(false, [&](Form3& f) { kv = Betraege(std::string(22, ' ') + f.MAG(0).caption()).at(0); });
  EXPECT_EQ(kv, 0);
  int geteilt = 0;
  for (int i = 0; i < d.zeilen.tabellenzeilen; ++i) {
    const std::string& zeile = d.zeilen.Abgabenzeilen[static_cast<size_t>(i)];
    const std::vector<int64_t> b = Betraege(zeile);
    for (const int64_t betrag : b) EXPECT_GE(betrag, 0) << zeile;
    if (zeile.find(" = ") != std::string::npos) {
      ++geteilt;
      EXPECT_EQ(b, (std::vector<int64_t>{0, 0, 0})) << zeile;
    }
  }
  EXPECT_EQ(geteilt, 1);
}

// March clause, February of 2017 to 2023: 10.000 on 2.500 a month, the previous year's
// 30.000 over 360 days leave the whole payment liable, the previous December's rate at its
// default (14,6 + that year's average extra rate). The part beyond the general rate is what
// December charged: the extra rate the employee's alone up to December 2018 (1,1 % in 2016
// and 2017: 110,00; 1,0 % in 2018: 100,00), half of it from 2019 (0,45 %: 45,00; 0,55 %:
// 55,00; 0,65 % in 2021 and 2022: 65,00); the base is 10.000 x 7,3 % = 730,00 in every year.
// Each health row adds up: month + plus = sum.
TEST(AbgabendruckKV, MaerzklauselZeigtDenGezahltenZusatzbeitrag) {
  const struct {
    int16_t jahr;
    int64_t zusatz;
  } faelle[] = {{117, 11000}, {118, 11000}, {119, 10000}, {120, 4500}, {121, 5500}, {122, 6500}, {123, 6500}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(1900 + f.jahr);
    Monat m(f.jahr, 2, 2500, core::DurchschnittlicherZusatzbeitrag(f.jahr), 10000);
    m.h.rs.MaerzKlausel = -1;
    m.h.rs.EZModus = 1;
    m.h.rs.SVTageAnzahl = 360;
    m.h.rs.SVBruttoBisherKV = m.h.rs.SVBruttoBisherRV = m.h.rs.SVBruttoBisherAV = 30000;
    m.h.rs.KVSatzVorjahr = 0;
    const Druck d = m.Drucken();
    const std::vector<int64_t> basis = Betraege(d.zeilen.Abgabenzeilen[6]);
    const std::vector<int64_t> zusatz = Betraege(d.zeilen.Abgabenzeilen[7]);
    ASSERT_EQ(basis.size(), 3u);
    ASSERT_EQ(zusatz.size(), 3u);
    EXPECT_EQ(zusatz[1], f.zusatz);
    EXPECT_EQ(basis[1], 73000);
    EXPECT_EQ(basis[1] + zusatz[1], d.kv[1]);
    EXPECT_EQ(basis[0] + basis[1], basis[2]);
    EXPECT_EQ(zusatz[0] + zusatz[1], zusatz[2]);
  }
}

// A privately insured employee's premium has no extra-rate part: the additional row holds
// 0,00 in every column and the base the whole premium less the subsidy (400,00 - 200,00),
// with a payment or without, at 2.500 and at 6.500 (2019: extra rate 0,9 %; 2023: 1,6 %).
TEST(AbgabendruckKV, PrivatVersichertOhneZusatzbeitrag) {
  for (const int16_t jahr : {119, 123}) {
    for (const double brutto : {2500.0, 6500.0}) {
      for (const float einmal : {0.0f, 2000.0f}) {
        SCOPED_TRACE(std::to_string(1900 + jahr) + " " + std::to_string(brutto) + " " + std::to_string(einmal));
        Monat m(jahr, 12, brutto, core::DurchschnittlicherZusatzbeitrag(jahr), einmal);
        m.h.rs.PrivKVAktiv = 1;
        m.h.rs.PrivKVImmer = 1;
        m.h.rs.SVAutoModus = 0;
        m.h.rs.PrivKVBeitrag = 400;
        m.h.rs.PrivKVZuschuss = 200;
        m.h.rs.PrivPVBeitrag = 50;
        m.h.rs.PrivPVZuschuss = 25;
        const Druck d = m.Drucken();
        const std::vector<int64_t> basis = Betraege(d.zeilen.Abgabenzeilen[6]);
        const std::vector<int64_t> zusatz = Betraege(d.zeilen.Abgabenzeilen[7]);
        ASSERT_EQ(zusatz.size(), einmal > 0 ? 3u : 1u);
        for (const int64_t z : zusatz) EXPECT_EQ(z, 0);
        EXPECT_EQ(basis[0], 20000);
        EXPECT_EQ(basis.back(), d.kv[basis.size() - 1]);
      }
    }
  }
}

}  // namespace
}  // namespace tarvex::tables
