// The church-tax pages of the wage-tax tables show the church tax the month withholds at the
// row's wage: the rate on the period tax with fractions of a cent (Pfennig) dropped, as the
// church-tax laws and the monthly computation have it, never rounded half up.

#include <gtest/gtest.h>

#include <string>

#include "core/tarif/kalender.hpp"
#include "tables/wagetax/tabellenseite.hpp"
#include "tests/support/betraege.hpp"
#include "tests/support/kopienprofil.hpp"

namespace tarvex::tables {
namespace {

namespace pf = tarvex::platform;
using support::InCent;

// The general month table of a plain profile of the period (June, class columns I/IV, II,
// III, V, VI) from `start` in steps of `sprung`, showing `anzeige`.
Tabellenseite Seite(support::Kopienprofil& h, const char* start, const char* sprung, int16_t anzeige) {
  core::Rechenstand rs = h.rs;
  Tabellenfreibetraege_setzen(rs);
  Tabelleneingaben e;
  e.StartWert = pf::ExactDecimal::Parse(start);
  e.Sprung = pf::ExactDecimal::Parse(sprung);
  e.TabAnzeige = anzeige;
  return Tabellenseite_berechnen(rs, e, rs.separators);
}

constexpr int16_t kKlassen[5] = {1, 2, 3, 5, 6};

struct Seitenfall {
  const char* name;
  int jahr;
  float kiSt;
  int16_t anzeige;
  const char* start;
  const char* sprung;
};

TEST(TabellenseiteKirche, EveryCellIsTheMonthsChurchTaxAtTheRowsWage) {
  const Seitenfall faelle[] = {
      {"1992_dm_9", 1992, 9.0f, kKirche9, "999.15", "9"},
      {"2023_euro_9", 2023, 9.0f, kKirche9, "3000", "7"},
      {"2023_euro_8", 2023, 8.0f, kKirche8, "3000", "7"},
  };
  for (const Seitenfall& f : faelle) {
    SCOPED_TRACE(f.name);
    support::Kopienprofil h(core::JC(f.jahr), 6);
    h.rs.KiStSatz = f.kiSt;
    h.kopie.TafeltexteSetzen(false);
    const Tabellenseite seite = Seite(h, f.start, f.sprung, f.anzeige);
    for (size_t c = 1; c <= 5; ++c) {
      h.Steuerklasse(kKlassen[c - 1]);
      for (size_t r = 0; r < static_cast<size_t>(kDatenzeilen); ++r) {
        const Tabellenzelle& zelle = seite.zeilen[r][c];
        h.Brutto(*seite.zeilen[r][0].zahl);
        SCOPED_TRACE(seite.zeilen[r][0].text + " Klasse " + std::to_string(kKlassen[c - 1]));
        ASSERT_TRUE(zelle.zahl.has_value());
        EXPECT_EQ(InCent(*zelle.zahl), InCent(h.lohn.KiStMonat));
      }
    }
  }
}

TEST(TabellenseiteKirche, CellsByHand) {
  struct Zelle {
    const char* name;
    int jahr;
    const char* start;
    size_t spalte;
    const char* steuer;  // the tax page's cell
    const char* kirche;  // the 9 % page's cell
  };
  const Zelle zellen[] = {
      // 1992, class I, 999,15 DM: tax 33,33; 33,33 x 9 % = 2,9997 -> 2,99 (half up: 3,00).
      {"1992_klasse1", 1992, "999.15", 1, "33,33", "2,99"},
      // 2023, class V, 3.000: tax 677,50 (derived in tabellenseite_test.cpp); 677,50 x 9 % =
      // 60,975 -> 60,97 (half up: 60,98).
      {"2023_klasse5", 2023, "3000", 4, "677,50", "60,97"},
      // 2023, class I, 3.000: 350,91 x 9 % = 31,5819 -> 31,58.
      {"2023_klasse1", 2023, "3000", 1, "350,91", "31,58"},
  };
  for (const Zelle& z : zellen) {
    SCOPED_TRACE(z.name);
    support::Kopienprofil h(core::JC(z.jahr), 6);
    EXPECT_EQ(Seite(h, z.start, "1", kSteuer).zeilen[0][z.spalte].text, z.steuer);
    EXPECT_EQ(Seite(h, z.start, "1", kKirche9).zeilen[0][z.spalte].text, z.kirche);
  }
}

}  // namespace
}  // namespace tarvex::tables
