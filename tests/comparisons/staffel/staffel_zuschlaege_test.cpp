// The staffel on a month whose tax-free Sunday, holiday and night surcharges came from the
// hourly calculator: from July 2006 the part of them above the contribution-free hourly
// base stays liable at every stage, as it does in the month; before, every tax-free
// surcharge was free of contributions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comparisons/staffel/staffellauf.hpp"
#include "tests/comparisons/staffel/staffel_fixture.hpp"

namespace tarvex::comparisons {
namespace {

using testing::Staffelprofil;

constexpr int16_t kPensionskasse = 1;

// The hourly calculator's take-over: `steuerfrei` tax-free surcharges in the gross, of which
// `pflichtig` are liable to contributions all the same.
void StundenUebernommen(Staffelprofil& p, float steuerfrei, float pflichtig) {
  p.rs.SteuerfreiAllg = steuerfrei;
  p.rs.StdRechnerSteuerfrei = steuerfrei;
  p.rs.StdRechnerSVpflichtig = pflichtig;
  p.Neu_berechnen();
}

// The health insurer's extra rate 1,6 %, typed in its box.
void ExtraRate(Staffelprofil& p) { p.h.lohn.KVPLUSCmb.SetText("1,6"); }

struct Spaltenwerte {
  const char* rv;
  const char* av;
};

struct Zuschlagsfall {
  const char* name;
  int jahr;
  int16_t monat;
  int brutto;
  // Column 0 and the three stages (100/200/300 in 2023, 40/120/200 in 2006).
  Spaltenwerte spalten[4];
};

TEST(StaffelZuschlaege, LiablePartOfTheSurchargesStaysInEveryStage) {
  const Zuschlagsfall faelle[] = {
      // June 2023, class I, extra rate 1,6: 160 h at 40 = 6.400 plus 20 h at 50 % = 400
      // tax-free; free of contributions only 20 x 25 x 50 % = 250 (base at most 25 €/h), so
      // 150 stay liable. Pensionskasse § 3 Nr. 63: tax-free min(W, 8 % = 584), free of
      // contributions min(W, 4 % = 292).
      // Column 0: SV pay 6.800 - 400 + 150 = 6.550: pension 9,3 % = 609,15, unemployment
      //   1,3 % = 85,15.
      // Stage 100: 6.550 - 100 = 6.450: 599,85 / 83,85. Stage 200: 6.350: 590,55 / 82,55.
      // Stage 300: 6.550 - 292 = 6.258: 581,994 -> 581,99 / 81,354 -> 81,35.
      {"juni2023",
       2023,
       6,
       6800,
       {{"609,15  €", "85,15  €"}, {"599,85  €", "83,85  €"}, {"590,55  €", "82,55  €"}, {"581,99  €", "81,35  €"}}},
      // July 2006, class I: 3.400 with 400 tax-free surcharges of which 160 stay liable;
      // pension 19,5 %, unemployment 6,5 %: the employee's 9,75 % and 3,25 %. Stages 40, 120,
      // 200 (4 % = 210 in 2006: all free).
      // Column 0: 3.400 - 400 + 160 = 3.160: 308,10 / 102,70. Stages: 3.120: 304,20 / 101,40;
      // 3.040: 296,40 / 98,80; 2.960: 288,60 / 96,20.
      {"juli2006",
       2006,
       7,
       3400,
       {{"308,10  €", "102,70  €"}, {"304,20  €", "101,40  €"}, {"296,40  €", "98,80  €"}, {"288,60  €", "96,20  €"}}},
      // June 2006: every tax-free surcharge is free of contributions, whatever the hourly
      // calculator kept. Column 0: 3.000: 292,50 / 97,50. Stages: 2.960: 288,60 / 96,20;
      // 2.880: 280,80 / 93,60; 2.800: 273,00 / 91,00.
      {"juni2006",
       2006,
       6,
       3400,
       {{"292,50  €", "97,50  €"}, {"288,60  €", "96,20  €"}, {"280,80  €", "93,60  €"}, {"273,00  €", "91,00  €"}}},
  };
  for (const Zuschlagsfall& f : faelle) {
    SCOPED_TRACE(f.name);
    Staffelprofil p(f.jahr, f.monat, f.brutto, 1);
    if (f.jahr == 2023) {
      ExtraRate(p);
      StundenUebernommen(p, 400, 150);
      p.Stufen("100", "0", "200", "0", "300", "0", kPensionskasse);
    } else {
      StundenUebernommen(p, 400, 160);
      p.Stufen("40", "0", "120", "0", "200", "0", kPensionskasse);
    }
    // The month itself charges what column 0 shows.
    EXPECT_EQ(p.h.lohn.RentBei.caption(), f.spalten[0].rv);
    const Staffeltabelle t = p.Tabelle();
    for (size_t c = 0; c < 4; ++c) {
      SCOPED_TRACE(c);
      EXPECT_EQ(t.StaffelText[c][zeile::kRV].text, f.spalten[c].rv);
      EXPECT_EQ(t.StaffelText[c][zeile::kAV].text, f.spalten[c].av);
    }
  }
}

TEST(StaffelZuschlaege, NetAndCostOfTheFirstStage2023) {
  // June 2023, class I, West, church tax 9 %, a parent (care 1,525 %), extra rate 1,6:
  // health 8,1 % and care on the ceiling 4.987,50: 403,9875 -> 403,99 and 76,059 -> 76,06.
  // Column 0: taxable 6.400, a year 76.800. Vorsorgepauschale: pension 76.800 x 9,3 % =
  //   7.142,40; health and care 59.850 x (7 % + 0,8 % + 1,525 %) = 5.581,01; 12.723,41 ->
  //   12.724 (the 1.900 alternative gives 9.043). z = 76.800 - 1.230 - 36 - 12.724 = 62.810:
  //   0,42 x 62.810 - 9.972,98 = 16.407,22 -> 16.407; month 1.367,25; no surcharge (16.407
  //   below 17.543); church 1.367,25 x 9 % = 123,0525 -> 123,05.
  //   Net 6.800 - 1.367,25 - 123,05 - 403,99 - 609,15 - 85,15 - 76,06 = 4.135,35.
  // Stage 1 (100 tax-free and free of contributions): taxable 6.300, a year 75.600;
  //   pension part 7.030,80, 12.611,81 -> 12.612; z = 75.600 - 1.266 - 12.612 = 61.722,
  //   y = 4,5723: (192,59 y + 2.397) y + 966,53 = 15.952,61 -> 15.952; month 1.329,33;
  //   church 119,6397 -> 119,63. Net 6.800 - 1.329,33 - 119,63 - 403,99 - 599,85 - 83,85 -
  //   76,06 = 4.187,29; paid out less the own share 100: 4.087,29; cost 4.135,35 - 4.087,29 =
  //   48,06; saving 100 - 48,06 = 51,94.
  Staffelprofil p(2023, 6, 6800, 1);
  ExtraRate(p);
  StundenUebernommen(p, 400, 150);
  p.Stufen("100", "0", "200", "0", "300", "0", kPensionskasse);
  const Staffeltabelle t = p.Tabelle();
  const auto text = [&t](size_t c, int z) { return t.StaffelText[c][static_cast<size_t>(z)].text; };
  EXPECT_EQ(text(0, zeile::kLohnsteuer), "1.367,25  €");
  EXPECT_EQ(text(0, zeile::kKirche), "123,05  €");
  EXPECT_EQ(text(0, zeile::kKV), "403,99  €");
  EXPECT_EQ(text(0, zeile::kPV), "76,06  €");
  EXPECT_EQ(text(0, zeile::kNetto), "4.135,35  €");
  EXPECT_EQ(text(1, zeile::kLohnsteuer), "1.329,33  €");
  EXPECT_EQ(text(1, zeile::kKirche), "119,63  €");
  EXPECT_EQ(text(1, zeile::kNetto), "4.087,29  €");
  EXPECT_EQ(text(1, zeile::kAufwand), "48,06  €");
  EXPECT_EQ(text(1, zeile::kErsparnis), "51,94  €");
}

TEST(StaffelZuschlaege, AccidentInsuranceCountsTheSurchargesOnce) {
  // Accident insurance 1,25 % of the whole pay, tax-free surcharges included once: column 0
  // 6.550 - 150 + 400 = 6.800 -> 85,00. Stage 1's SV gross 6.450 holds the 150 as well;
  // with the tax-free 500 (surcharges and the conversion) the base stays 6.800 -> 85,00
  // (counting the 150 twice would give 6.950 -> 86,88).
  Staffelprofil p(2023, 6, 6800, 1);
  p.rs.SatzBG = 1.25f;
  p.rs.BGGrenze = 144000;
  StundenUebernommen(p, 400, 150);
  p.Stufen("100", "0", "200", "0", "300", "0", kPensionskasse);
  std::vector<double> bg;
  p.Tabelle([&bg](core::Rechenkopie& k) {
    k.Neuberechnen();
    bg.push_back(k.lohn.BGMonat.ToDouble());
  });
  ASSERT_EQ(bg.size(), 4u);
  EXPECT_EQ(bg[0], 85.0);
  EXPECT_EQ(bg[1], 85.0);
}

}  // namespace
}  // namespace tarvex::comparisons
