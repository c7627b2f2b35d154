// The minimum church tax where the month's wage tax falls on a one-off payment alone: the
// states levy it where wage tax is withheld, and wage tax withheld on a payment is withheld
// in the month. Baden-Württemberg's announcements of the church-tax rates set the minimum
// (0,60 DM, from 2002 0,30 €) up to 2008; 2009 has none.
//
// Class I, no children, church tax 9 % (Baden-Württemberg 8 %), a parent, automatic year.
//   November 2023, 700 a month, a bonus of 7.090 (official program of 2023: pension part
//   cut(J x 9,3 %), the larger of 12 % of J up to 1.900 and cut(J x (7 % + 1,7 %)), rounded
//   up; taxable J - 1.230 - 36 - VSP; tariff (979,18 y + 1.400) y, y = (x - 10.908) / 10.000):
//     8.400: 781,20 + 1.008,00 -> 1.790; 5.344: no tax.
//     15.490: 1.440,57 + 1.858,80 -> 3.300; 10.924: y = 0,0016, 2,24 -> 2.
//   The payment's wage tax 2,00 is the month's; its church tax Int(18) / 100 = 0,18.
//   November 2008, 700 a month, a bonus of 2.390 (official program of 2008: the old rule 20 %
//   of J less the pre-deduction 3.068 - 16 % of J, each cut to cents, the new rule cut(cut(32 %
//   J) x 9,95 %) + cut(11 % J) up to 1.500, the larger rounded up; taxable J - 920 - 36 - VSP;
//   tariff (883,74 y + 1.500) y, y = (x - 7.664) / 10.000):
//     8.400: old 1.680,00 (below the pre-deduction 1.724), new 267,45 + 924 -> 1.192: 1.680;
//     5.764: no tax.
//     10.790: old 2.158,00 (pre-deduction 1.341,60, rest 816,40 below 1.334), new 343,55 +
//     1.186,90 -> 1.531: 2.158; 7.676: y = 0,0012, 1,80 -> 1.
//   Church tax on the 1,00: 9 % 0,09, 8 % 0,08.
// The DM years take the same rule, but there a payment alone never bears a church tax below
// the minimum: the tariffs' 54-DM steps make the smallest wage tax on a payment 10 DM or
// more (1992-1995 0,19 x 5.670 - 1.067 = 10,30; 1996 and 1998 13, 1999 and 2000 12, 2001 16
// at their first taxed step), whose church tax of 0,80 DM or more lies above the 0,60 DM.
//   November 2008, Baden-Württemberg, 916 a month, no payment: 10.992: old 2.198,40 (pre-
//   deduction 1.309,28, rest 889,12), new 349,98 + 1.209,12 -> 1.560: 2.199; 7.837: y =
//   0,0173, 26,21 -> 26; the month 2,16, church Int(17,28) / 100 = 0,17.

#include <gtest/gtest.h>

#include "core/rechnung/neuberechnung.hpp"
#include "core/tarif/kirchensteuer_des_landes.hpp"
#include "rechen_fixture.hpp"
#include "tests/support/betraege.hpp"

namespace tarvex::core {
namespace {

using support::InCent;

struct Land {
  const char* name;
  int16_t neu;
  int16_t index;
};

void Rechnen(testing::Rechenumgebung& u, int16_t jahr, const Land& land, float kiSt, int16_t brutto, float zahlung) {
  u.Grundprofil(jahr, 11, 14.6f, kiSt);
  u.rs.PVKinderlosZuschlag = 0;
  u.rs.LandNeu = land.neu;
  u.rs.LandIndex = land.index;
  u.rs.BBGGebietKV = u.rs.BBGGebietRV = land.neu;
  Kirchenminipassung(u.rs);
  u.rs.EZBetrag = support::EuroWieGezeigt(zahlung);
  u.rs.EZModus = 0;
  u.Brutto(brutto);
  Neuberechnung(u.k);
}

TEST(MindestkirchensteuerEinmalzahlung, WageTaxOnThePaymentAloneLevelsTheMinimum) {
  struct Fall {
    int16_t jahr;
    Land land;
    float kiSt;
    float zahlung;
    double lst, kist;
  };
  const Fall faelle[] = {
      {JC(2023), {"Hamburg", 0, 4}, 9, 7090, 2.00, 0.30},
      {JC(2023), {"Schleswig-Holstein", 0, 10}, 9, 7090, 2.00, 0.30},
      {JC(2023), {"Sachsen", 1, 3}, 9, 7090, 2.00, 0.30},
      {JC(2023), {"Thüringen", 1, 5}, 9, 7090, 2.00, 0.30},
      {JC(2023), {"Mecklenburg-Vorpommern", 1, 2}, 9, 7090, 2.00, 0.30},
      {JC(2023), {"Sachsen-Anhalt", 1, 4}, 9, 7090, 2.00, 0.30},
      {JC(2008), {"Niedersachsen", 0, 6}, 9, 2390, 1.00, 0.30},
      {JC(2008), {"Baden-Württemberg", 0, 0}, 8, 2390, 1.00, 0.30},
      // Hessen's minimum (0,15) is below the payment's church tax; Nordrhein-Westfalen and,
      // from 2015, Niedersachsen have none.
      {JC(2023), {"Hessen", 0, 5}, 9, 7090, 2.00, 0.18},
      {JC(2023), {"Nordrhein-Westfalen", 0, 7}, 9, 7090, 2.00, 0.18},
      {JC(2023), {"Niedersachsen", 0, 6}, 9, 7090, 2.00, 0.18},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(::testing::Message() << 1900 + f.jahr << " " << f.land.name);
    testing::Rechenumgebung u;
    Rechnen(u, f.jahr, f.land, f.kiSt, 700, f.zahlung);
    EXPECT_EQ(InCent(u.lohn.LStMonat), InCent(f.lst));
    EXPECT_EQ(InCent(u.lohn.KiStMonat), InCent(f.kist));
  }
}

// Baden-Württemberg's minimum by year: 0,60 DM to 2001, 0,30 € from 2002 to 2008, none from
// 2009; and the month of 2008 whose own wage tax bears 0,17.
TEST(MindestkirchensteuerEinmalzahlung, BadenWuerttembergUpTo2008) {
  struct Jahr {
    int16_t jahr;
    float mindest;
  };
  for (const Jahr& j : {Jahr{JC(2001), 0.6f}, Jahr{JC(2002), 0.3f}, Jahr{JC(2008), 0.3f}, Jahr{JC(2009), 0.0f}}) {
    testing::Rechenumgebung u;
    u.Grundprofil(j.jahr, 11, 14.6f, 8);
    u.rs.LandIndex = 0;
    Kirchenminipassung(u.rs);
    EXPECT_EQ(u.rs.KiStMindestBetrag, j.mindest) << 1900 + j.jahr;
  }
  testing::Rechenumgebung u;
  Rechnen(u, JC(2008), {"Baden-Württemberg", 0, 0}, 8, 916, 0);
  EXPECT_EQ(InCent(u.lohn.LStMonat), InCent(2.16));
  EXPECT_EQ(InCent(u.lohn.KiStMonat), InCent(0.30));
}

}  // namespace
}  // namespace tarvex::core
