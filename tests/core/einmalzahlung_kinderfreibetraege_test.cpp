// 1992 to 1995 the wage tax granted the child allowances on the tax card, and § 39b Abs. 3
// EStG of those years takes the annual tax of the class and the allowances on the card with
// and without the one-off payment: the payment's tax is the difference of two annual taxes
// that both deduct them.
//
// Every case: June, 8.000 DM a month, a bonus of 12.000 DM with the year so far (40.000 DM in
// five months): the year without the payment is 12 x 48.000 / 6 = 96.000, with it 108.000.
// The annual taxes, as the month's:
//   the wage's table step of 54 DM from 2 DM: 96.000 lies in 95.960-96.013, 108.000 in
//   107.948-108.001; the Vorsorgepauschale (§ 10c Abs. 2) of the step's upper end: 18 % of it,
//   the pre-deduction (1992 4.000 less 12 % of the wage, 1993-1995 6.000 less 16 %; couples
//   twice) gone, the maximum (1992 2.340, 1993-1995 2.610; couples twice) plus half the rest up
//   to half the maximum, rounded down to 54: 1992 3.510 (couples 7.020), 1993-1995 3.915 ->
//   3.888 (couples 7.830);
//   taxable income: the wage less 2.000 (employee lump sum), 108 (couples 216) special
//   expenses, the Vorsorgepauschale, class II's 5.616 household allowance and the child
//   allowances (4.104 a child for classes II and III, 2.052 for class IV), rounded down to
//   54; class III taxes each half, itself rounded down to 54, and doubles;
//   tariff (§ 32a, 1990-1995) (151,94 y + 1.900) y + 472, y = (x - 8.100) / 10.000 (the
//   official method: Int(151.940 y) / 1.000, Int((. + 1.900) x 1.000 y) / 1.000), floored.
// The 54-DM step is the taxable income's, as the month's tax takes it; the wage's table step
// would give other amounts (class III, 2 allowances: 3.538 instead of 3.506).
// 1993-1995:
//   Class II:  0: 84.348 -> 23.792, 96.336 -> 29.066: 5.274.
//              1: 80.244 -> 22.087, 92.232 -> 27.211: 5.124.
//              2: 76.140 -> 20.433, 88.128 -> 25.408: 4.975.
//   Class III: 0: 85.914 (42.930) -> 17.864, 97.902 (48.924) -> 21.520: 3.656.
//              1: 81.810 (40.878) -> 16.664, 93.798 (46.872) -> 20.244: 3.580.
//              2: 77.706 (38.826) -> 15.488, 89.694 (44.820) -> 18.994: 3.506.
//   Class IV:  0: 89.964 -> 26.208, 101.952 -> 31.687: 5.479.
//              1: 87.912 -> 25.314, 99.900 -> 30.718: 5.404.
//              2: 85.860 -> 24.433, 97.848 -> 29.762: 5.329.
// 1992:
//   Class II:  0: 84.726 -> 23.952, 96.714 -> 29.239: 5.287.
//              1: 80.622 -> 22.242, 92.610 -> 27.380: 5.138.
//              2: 76.518 -> 20.583, 88.506 -> 25.572: 4.989.
//   Class III: 0: 86.724 (43.362) -> 18.122, 98.712 (49.356) -> 21.792: 3.670.
//              1: 82.620 (41.310) -> 16.914, 94.608 (47.304) -> 20.512: 3.598.
//              2: 78.516 (39.258) -> 15.734, 90.504 (45.252) -> 19.256: 3.522.
//   Class IV:  0: 90.342 -> 26.374, 102.330 -> 31.866: 5.492.
//              1: 88.290 -> 25.478, 100.278 -> 30.895: 5.417.
//              2: 86.238 -> 24.594, 98.226 -> 29.937: 5.343.
// The payment's church tax is Int(9 x tax) / 100.

#include <gtest/gtest.h>

#include <vector>

#include "core/rechnung/neuberechnung.hpp"
#include "rechen_fixture.hpp"
#include "tests/support/betraege.hpp"

namespace tarvex::core {
namespace {

using support::InCent;

TEST(EinmalzahlungKinderfreibetraege, DMYearsTakeTheAllowancesOnTheCard) {
  struct Fall {
    int16_t klasse;
    float kinder;
    double steuer, kist;
  };
  struct Jahre {
    std::vector<int16_t> jahre;
    std::vector<Fall> faelle;
  };
  const Jahre gruppen[] = {
      {{JC(1992)},
       {{2, 0, 5287, 475.83},
        {2, 1, 5138, 462.42},
        {2, 2, 4989, 449.01},
        {3, 0, 3670, 330.30},
        {3, 1, 3598, 323.82},
        {3, 2, 3522, 316.98},
        {4, 0, 5492, 494.28},
        {4, 1, 5417, 487.53},
        {4, 2, 5343, 480.87}}},
      {{JC(1993), JC(1994), JC(1995)},
       {{2, 0, 5274, 474.66},
        {2, 1, 5124, 461.16},
        {2, 2, 4975, 447.75},
        {3, 0, 3656, 329.04},
        {3, 1, 3580, 322.20},
        {3, 2, 3506, 315.54},
        {4, 0, 5479, 493.11},
        {4, 1, 5404, 486.36},
        {4, 2, 5329, 479.61}}},
  };
  for (const Jahre& g : gruppen) {
    for (const int16_t jahr : g.jahre) {
      for (const Fall& f : g.faelle) {
        SCOPED_TRACE(::testing::Message() << 1900 + jahr << " class " << f.klasse << ", " << f.kinder << " allowances");
        testing::Rechenumgebung u;
        u.Grundprofil(jahr, 6, 13.4f);
        u.rs.LStKlasse = f.klasse;
        u.rs.KfbZahl = f.kinder;
        u.rs.KfbInLSt = 1;  // up to 1995 always
        u.rs.EZBetrag = support::Euro(12000);
        u.rs.EZModus = 1;
        u.rs.SteuerBruttoBisher = 40000;
        u.rs.SVTageAnzahl = 180;
        u.rs.SVBruttoBisherKV = u.rs.SVBruttoBisherRV = u.rs.SVBruttoBisherAV = 40000;
        u.Brutto(8000);
        Neuberechnung(u.k);
        EXPECT_EQ(InCent(u.lohn.EinmalSteuer), InCent(f.steuer));
        EXPECT_EQ(InCent(u.lohn.EinmalKiSt), InCent(f.kist));
      }
    }
  }
}

}  // namespace
}  // namespace tarvex::core
